// What the parts of the layer share behind the API: handles, regions, surfaces, GDI objects,
// windows, device contexts and the one state object of the layer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend.h"
#include "platform/win.h"

namespace plat {

// ---- Regions: sorted, disjoint spans per scan line
struct Span {
    int x0, x1;  // [x0, x1)
};
class Region {
  public:
    static Region FromRect(int left, int top, int right, int bottom);
    static Region FromPolygon(const POINT* points, int count, int fill_mode);
    bool Empty() const;
    bool Contains(int x, int y) const;
    RECT Bounds() const;
    void Offset(int dx, int dy);
    const std::vector<Span>* Row(int y) const {
        if (y < top_ || y >= top_ + static_cast<int>(rows_.size())) return nullptr;
        return &rows_[y - top_];
    }
    void Union(const Region& other);
    void Intersect(const Region& other);
    void Subtract(const Region& other);
    // Calls fn(y, x0, x1) for every span moved by (dx, dy) and cut to the clip region.
    template <typename F>
    void ForEachSpanClipped(int dx, int dy, const Region& clip, F fn) const {
        for (size_t i = 0; i < rows_.size(); ++i) {
            const int y = top_ + static_cast<int>(i) + dy;
            const std::vector<Span>* c = clip.Row(y);
            if (!c) continue;
            size_t j = 0;
            for (const Span& s : rows_[i]) {
                const int a = s.x0 + dx, b = s.x1 + dx;
                while (j < c->size() && (*c)[j].x1 <= a) ++j;
                for (size_t k = j; k < c->size() && (*c)[k].x0 < b; ++k) {
                    const int x0 = std::max(a, (*c)[k].x0), x1 = std::min(b, (*c)[k].x1);
                    if (x1 > x0) fn(y, x0, x1);
                }
            }
        }
    }
    // The same for a rectangle, without building a region.
    template <typename F>
    static void ForEachRectSpanClipped(int left, int top, int right, int bottom, const Region& clip,
                                       F fn) {
        for (int y = top; y < bottom; ++y) {
            const std::vector<Span>* c = clip.Row(y);
            if (!c) continue;
            for (const Span& s : *c) {
                const int x0 = std::max(left, s.x0), x1 = std::min(right, s.x1);
                if (x1 > x0) fn(y, x0, x1);
            }
        }
    }
    // Calls fn(y, x0, x1) for every span.
    template <typename F>
    void ForEachSpan(F fn) const {
        for (size_t i = 0; i < rows_.size(); ++i)
            for (const Span& s : rows_[i]) fn(top_ + static_cast<int>(i), s.x0, s.x1);
    }

  private:
    template <typename Op>
    void Combine(const Region& other, Op op);
    void Trim();
    int top_ = 0;
    std::vector<std::vector<Span>> rows_;
};

// ---- Surfaces: top-level framebuffers and bitmaps
inline uint32_t ToPixel(COLORREF c) {  // 0x00RRGGBB in the framebuffer
    return (static_cast<uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}
inline COLORREF ToColor(uint32_t p) {
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

struct Bitmap {
    int width = 0, height = 0;
    bool mono = true;
    std::vector<uint8_t> bits;     // mono: one byte per pixel, 0 or 1
    std::vector<uint32_t> pixels;  // colour
};

// ---- GDI objects
enum class ObjKind { Brush, Pen, Font, Bitmap, Region };
struct Font;
struct GdiObject {
    ObjKind kind;
    bool stock = false;
    COLORREF color = 0;
    bool null_style = false;  // NULL_BRUSH, NULL_PEN
    int pen_width = 1;
    std::shared_ptr<Font> font;
    std::shared_ptr<Bitmap> bitmap;
    Region region;
    HDC selected_in = nullptr;  // a bitmap is in at most one memory DC
};

// ---- Fonts
struct Glyph {
    int advance = 0;
    int left = 0, top = 0;  // bitmap offset from the pen position on the baseline
    int width = 0, rows = 0;
    std::vector<uint8_t> coverage;  // 0..255
};
struct Font {
    std::string file;
    int pixel_height = 0;  // requested cell height
    TEXTMETRIC tm{};
    void* face = nullptr;  // FT_Face
    std::unordered_map<uint32_t, Glyph> glyphs;
};
std::shared_ptr<Font> OpenFont(int height, int weight, BYTE pitch_and_family, const char* face);
const Glyph& GetGlyph(Font& font, uint32_t code);
std::vector<uint32_t> DecodeText(const char* text, int length);
int TextWidth(Font& font, const std::vector<uint32_t>& codes);
void ShutdownFonts();
// Checks that the font files exist; prints what is missing and returns false otherwise.
bool FontsAvailable();
Font& SystemFont();
Font& FontOf(HGDIOBJ font);  // the system font for anything that is not a font
// Draws one line of text at the cell's top-left corner (client coordinates of the DC), with
// the DC's colours and mode; underline marks one character index (-1 none); tabs expands tab
// characters to the given stops (pixels from x; empty: every 8 average characters).
int DrawTextLine(HDC hdc, int x, int y, const std::vector<uint32_t>& codes, int underline,
                 const std::vector<int>* tabs);
// Removes '&' prefixes; returns the index of the underlined character or -1.
std::vector<uint32_t> StripPrefix(const std::vector<uint32_t>& codes, int* underline);
int LineWidth(Font& font, const std::vector<uint32_t>& codes, const std::vector<int>* tabs);

// ---- Device contexts
struct DC {
    HWND hwnd = nullptr;                     // window DC; null for a memory DC
    HBITMAP bitmap = nullptr;                // memory DC's selected bitmap
    std::shared_ptr<Bitmap> default_bitmap;  // the 1 x 1 mono bitmap of a fresh memory DC
    int org_x = 0, org_y = 0;                // client origin in the target
    std::optional<Region> clip;              // in target coordinates; none means the whole target
    std::optional<Region> drawable;  // clip and target bounds, worked out once; reset with clip
    bool paint_dc = false;
    int marked = -1;  // the present of the top-level window after which this DC marked it dirty
    HGDIOBJ brush, pen, font;
    COLORREF text_color = RGB(0, 0, 0);
    COLORREF bk_color = RGB(255, 255, 255);
    int bk_mode = OPAQUE;
    int fill_mode = ALTERNATE;
    POINT brush_org{0, 0};
    POINT pos{0, 0};
};
// The pixels a DC draws on: a colour framebuffer or a bitmap.
struct Target {
    int width = 0, height = 0;
    uint32_t* pixels = nullptr;  // colour
    uint8_t* bits = nullptr;     // mono
    bool mono() const { return bits != nullptr; }
};
Target TargetOf(DC& dc);
DC* GetDCObj(HDC hdc);
GdiObject* GetObj(HGDIOBJ h, ObjKind kind);
// The region a DC may draw into, in target coordinates (clip and target bounds).
const Region& DrawableRegion(DC& dc);
void FillRegionColor(DC& dc, const Region& region_client, COLORREF color);
void MarkDirty(DC& dc);

// ---- Menus
struct MenuItem {
    UINT flags = 0;
    UINT id = 0;
    std::string text;
    HMENU popup = nullptr;
};
struct Menu {
    bool is_popup = false;
    std::vector<MenuItem> items;
};
Menu* GetMenuObj(HMENU h);
enum class MenuKind { Bar, Popup };
HMENU NewMenu(MenuKind kind);
int MenuBarHeight();
void DrawMenuBarInto(HWND top);
// How the menu was entered: a click on the bar, or the keyboard (Alt, F10, Alt+letter).
enum class MenuInput { Mouse, Keyboard };
// Runs the menu of a top-level window; start_item -1 with a mnemonic letter, or the bar item
// clicked.
void TrackMenu(HWND top, int start_item, uint32_t mnemonic, MenuInput by);
int MenuBarItemAt(HWND top, int x);
RECT MenuBarItemRect(HWND top, int index);
POINT PopupItemCenter(HWND top, int bar_item, int index);

// ---- Windows
struct WindowClass {
    WNDCLASS wc{};
    std::string name;
    std::string menu_name;
    bool has_menu_name = false;
    int menu_number = -1;
};
// The characters an edit takes until EM_LIMITTEXT sets a limit (and when it sets 0).
constexpr int kEditDefaultLimit = 30000;
// Per-control state of the standard controls.
struct ControlState {
    // Button.
    bool checked = false, pushed = false, space_down = false;
    // Edit.
    std::vector<uint32_t> text;
    int limit = kEditDefaultLimit, sel_start = 0, sel_end = 0, scroll = 0;  // scroll in pixels
    // ListBox.
    std::vector<std::string> items;
    int cursel = -1, top = 0;
    std::vector<int> tabs;   // pixels
    HGDIOBJ font = nullptr;  // WM_SETFONT; none: the system font
};
// State of a dialog box.
struct DialogState {
    DLGPROC proc = nullptr;
    bool modal = false;
    bool ended = false;
    int result = 0;
    int def_id = IDOK;
};
struct Window {
    HWND handle = nullptr;
    WindowClass* cls = nullptr;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    std::string text;
    HWND parent = nullptr;  // children
    HWND owner = nullptr;   // owned popups
    int id = 0;             // child id
    HMENU menu = nullptr;   // top-level menu bar
    HINSTANCE instance = nullptr;
    RECT rect{};    // window rectangle: parent client coordinates (children) or screen
    RECT client{};  // client rectangle in the same coordinates as rect
    std::vector<HWND> children;
    bool visible = false;
    bool enabled = true;
    bool minimized = false;
    bool destroyed = false;
    bool redraw = true;            // WM_SETREDRAW
    int paint_serial = 0;          // counts BeginPaint calls
    std::optional<Region> update;  // client coordinates
    bool erase = false;
    HWND last_focus = nullptr;  // top-level: the child that had the focus
    std::vector<uint8_t> extra;
    std::unique_ptr<ControlState> control;
    std::unique_ptr<DialogState> dialog;
    // Top-level only.
    uint32_t surface = 0;
    Framebuffer fb;
    bool dirty = false;
    PixelRect dirty_area;            // what changed since the last present, framebuffer pixels
    int presents = 0;                // counts presents
    bool hidden_with_owner = false;  // the host window is hidden while the owner is minimised
    HICON icon = nullptr;
    ~Window();
};
Window* Win(HWND h);  // null for an unknown or destroyed handle
bool IsTopLevel(const Window& w);
HWND TopLevelOf(HWND h);
// The window and every parent up to its top-level window are shown.
bool ShownWithAncestors(const Window* w);
// Client origin of a window inside its top-level framebuffer.
POINT FramebufferOrigin(HWND h);
// The part of a window's client area that is visible in the framebuffer (framebuffer
// coordinates), children clipped out when asked, cut to `within` when given: painting a few
// squares need not work through the whole window.
enum class ChildWindows { Included, ClippedOut };
Region VisibleClientRegion(HWND h, ChildWindows children, const RECT* within = nullptr);
void InvalidateTopLevelArea(HWND top, const RECT& fb_rect);
// Adds an area of the framebuffer (the whole of it when null) to what the next present shows.
void MarkTopDirty(Window& top, const RECT* fb_rect);
void Present(Window& top);  // when dirty and shown
void PresentDirty();
// The host minimised or restored a top-level window; owned windows hide and come back with it.
void MinimizedByHost(HWND top, bool minimized);
// A top-level window's owner, its owner's owner and so on: true when owner is among them.
bool IsOwnedBy(HWND top, HWND owner);
// The host gives a shown top-level window the keyboard focus (nothing when it has it).
void ActivateOnHost(HWND top);
LRESULT CallWindowProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
HWND WindowAtPoint(HWND top, int fb_x, int fb_y);
void DestroyAllWindows();
// After a menu change: client rectangle, framebuffer, repaint.
void RecomputeLayout(HWND h);

// ---- Controls and dialogs
inline constexpr const char* kDialogClassName = "BrisaneDialog";
void RegisterControlClasses();
enum class DialogMode { Modeless, Modal };
HWND CreateDialogFromTemplate(HINSTANCE hInstance, const DialogResource& tmpl, HWND owner,
                              DLGPROC proc, LPARAM param, DialogMode mode);
int RunModalLoop(HWND dialog);
bool IsDialogWindow(HWND h);
bool IsModalDialog(HWND h);
bool IsRadioButton(HWND h);
// The controls of a dialog group around a child: from the nearest WS_GROUP control at or before
// it up to the control before the next WS_GROUP control, as [first, last) indices of the
// parent's children.
std::pair<size_t, size_t> GroupRange(HWND child);
// Checks an automatic radio button and clears the others of its group.
void CheckRadioInGroup(HWND radio);
bool ButtonIsPush(HWND h);
bool IsGroupBox(HWND h);
int DialogBaseUnitX();
int DialogBaseUnitY();
void DrawControlText(HDC hdc, const std::string& text, RECT rect, UINT format);

// ---- Resources
const DialogResource* FindDialog(HINSTANCE hInstance, const ResId& id);
std::shared_ptr<Bitmap> IconImage(HICON icon);
HICON StockIcon(int number);

// ---- Queue
void PostInput(const MSG& msg);  // an input message, behind posted messages
// The coarse monotonic clock of the queue in milliseconds (a few nanoseconds a read, steps of a
// few milliseconds).
int64_t CoarseMs();
// A destroyed window's timers go with it.
void KillTimersOf(HWND hwnd);
// The timers' clock at coarse time `now`: `now` itself, or the headless tests' clock.
int64_t TimerNow(int64_t now);
// How NextMessage takes a message: a look that leaves it queued, a look that takes it, or a
// wait until there is one to take.
enum class Fetch { Peek, PeekAndRemove, WaitAndRemove };
bool NextMessage(MSG* msg, HWND filter, UINT first, UINT last, Fetch how);
void TranslateEvent(const Event& ev);

// ---- The state of the layer
struct State {
    std::unique_ptr<Backend> backend;
    // Modal loops running now (dialogs, message boxes, menus), and the range of messages they
    // leave in the queue for the program's own loop (none when first > last).
    int modal_depth = 0;
    UINT held_first = 1, held_last = 0;
    uint32_t next_handle = 1;
    std::unordered_map<uintptr_t, std::unique_ptr<Window>> windows;
    std::vector<std::unique_ptr<Window>> graveyard;
    std::vector<HWND> top_levels;  // creation order
    std::unordered_map<uintptr_t, std::unique_ptr<GdiObject>> objects;
    std::unordered_map<uintptr_t, std::unique_ptr<DC>> dcs;
    std::unordered_map<uintptr_t, std::unique_ptr<Menu>> menus;
    std::map<std::string, std::unique_ptr<WindowClass>> classes;  // lower-case names
    std::deque<MSG> posted;
    std::deque<Event> raw;  // input events not yet turned into messages
    std::deque<MSG> input;
    // The idle test of PeekMessage reads only these and the queues above. paint_pending is set
    // by every invalidation and cleared when a full search finds nothing to paint; poll_now
    // asks for the backend's input at the next look (headless input is seen at once); the
    // input is otherwise polled once a clock step and dirty windows presented every
    // kPresentMs while a program pumps, and always before it waits.
    bool paint_pending = false;
    bool poll_now = true;
    int64_t next_poll = 0, next_present = 0;
    bool quit = false;
    int quit_code = 0;
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
    int cursor_count = 0;
    HCURSOR cursor = nullptr;
    bool menu_tracking = false;
    int dispatch_depth = 0;
    std::unordered_map<uintptr_t, ResourceTables> resources;
    std::vector<HGDIOBJ> stock;
    std::unordered_map<uintptr_t, std::vector<ACCEL>> accelerators;
    std::unordered_map<uintptr_t, std::shared_ptr<Bitmap>> icons;  // HICON -> image
    bool alt_alone = false;  // Alt pressed with no other key yet
    // Timers, and the earliest time one is due (on the coarse clock).
    struct Timer {
        HWND hwnd;
        UINT id;
        int64_t interval, due;
    };
    std::vector<Timer> timers;
    int64_t next_timer_due = INT64_MAX;
    // The headless tests' clock of the timers: it stands still until a test moves it on, so a
    // timer fires when a test says and never because the machine was slow.
    bool fake_time = false;
    int64_t fake_now = 0;
};
State& S();
uint32_t NewHandle();
// The WM_TIMER of the first timer due at `now`, rescheduled; false when none is due.
bool TakeDueTimer(State& s, int64_t now, HWND filter, UINT first, UINT last, bool remove, MSG* msg);
template <typename H>
H MakeHandle(uint32_t n) {
    return reinterpret_cast<H>(static_cast<uintptr_t>(n));
}
inline uintptr_t Key(const void* h) {
    return reinterpret_cast<uintptr_t>(h);
}
void InitState(std::unique_ptr<Backend> backend);
void ShutdownState();
HINSTANCE DefaultInstance();

}  // namespace plat
