// Menus: the data and its operations, the menu bar drawn at the top of a window's framebuffer,
// and the menu loop that runs while a popup is open (mouse and keyboard).
// Index: menu objects; layout and drawing; the menu loop; API.
#include <algorithm>
#include <deque>

#include "platform/internal.h"

namespace plat {

namespace {

// PopupRect and DrawPopup use it too, as the gap beside popup text and around the right-hand
// column.
constexpr int kPad = 8;           // beside each bar item
constexpr int kCheckColumn = 18;  // left of popup items
// Row height of a separator. PopupRect, PopupItemAt, DrawPopup and PopupItemCenter each walk the
// rows with it, so a change to the row rule must reach all four.
constexpr int kSeparator = 8;

// State of one run of TrackMenu, living on its stack. The handlers change it and set done;
// TrackMenu alone acts on the result, after its loop has ended.
struct Tracker {
    HWND top = nullptr;
    HMENU bar = nullptr;
    // Index into the bar of the highlighted item. While open is true it also names the popup's
    // owner, and the popup functions index the bar's items with it directly.
    int bar_item = -1;
    bool open = false;
    // Marked row of the popup, -1 for none. It may rest on a grayed item; Choose is what refuses
    // those.
    int sel = -1;
    // In framebuffer pixels. It keeps its old value after closing, so it means something only
    // while open is true.
    RECT popup{};
    bool done = false;
    // Command id to post when the loop ends, or -1 when the menu was dismissed.
    int chosen = -1;
    std::deque<Event> events;
};
// Set only while TrackMenu runs. It blocks a second menu loop and tells DrawMenuBarInto which item
// to highlight.
Tracker* g_track = nullptr;

// Looks the menu up afresh each time, and gives null once the window or its menu is gone. Callers
// repeat the lookup after sending messages, since a handler may have changed either.
Menu* MenuOf(HWND top) {
    Window* w = Win(top);
    return w ? GetMenuObj(w->menu) : nullptr;
}

// Text is drawn one pixel below the row's top, so the two extra pixels leave one above and one
// below.
int ItemHeight() {
    return SystemFont().tm.tmHeight + 2;
}

// The text as drawn, with the prefix marks removed. underline receives the index of the mnemonic
// in the returned codes, or a negative number when there is none.
std::vector<uint32_t> Shown(const std::string& s, int* underline) {
    return StripPrefix(DecodeText(s.c_str(), -1), underline);
}

// Lower-cased mnemonic of an item, or 0 for none. Callers search only for nonzero characters, so
// an item without a mnemonic cannot match.
uint32_t Mnemonic(const std::string& s) {
    int u;
    auto codes = Shown(s, &u);
    if (u < 0) return 0;
    const uint32_t c = codes[u];
    return c < 0x80 ? static_cast<uint32_t>(std::tolower(static_cast<int>(c))) : c;
}

// Folds ASCII letters only; other characters must match exactly. Mnemonic folds the same way, and
// the two must agree for the comparisons to work.
uint32_t Fold(uint32_t c) {
    return c < 0x80 ? static_cast<uint32_t>(std::tolower(static_cast<int>(c))) : c;
}

// A DC on the whole framebuffer of a top-level window.
HDC FrameDC(HWND top) {
    HDC hdc = GetDC(top);
    if (DC* dc = GetDCObj(hdc)) {
        // Moves the origin to the framebuffer's corner and drops the clipping, since the bar and
        // popups lie outside or across the client area. The caller must hand the DC back with
        // ReleaseDC.
        dc->org_x = dc->org_y = 0;
        dc->clip.reset();
        dc->drawable.reset();
    }
    return hdc;
}

void FillPx(HDC hdc, RECT r, COLORREF c) {
    if (DC* dc = GetDCObj(hdc))
        FillRegionColor(*dc, Region::FromRect(r.left, r.top, r.right, r.bottom), c);
}

// Splits at the first tab: "Open\tCtrl+O" gives "Open" and "Ctrl+O". Without a tab the second part
// is empty.
std::pair<std::string, std::string> SplitTab(const std::string& s) {
    const size_t t = s.find('\t');
    if (t == std::string::npos) return {s, ""};
    return {s.substr(0, t), s.substr(t + 1)};
}

// Measures the popup from its current items and places it under its bar item. Returns an empty
// rectangle if the window, the bar item or its popup does not exist.
RECT PopupRect(HWND top, int bar_item) {
    Menu* bar = MenuOf(top);
    Window* w = Win(top);
    Menu* pm = bar && bar_item >= 0 && bar_item < static_cast<int>(bar->items.size())
                   ? GetMenuObj(bar->items[bar_item].popup)
                   : nullptr;
    if (!pm || !w) return RECT{0, 0, 0, 0};
    Font& f = SystemFont();
    // Height starts at 2 for the one-pixel border above and below the rows.
    int left_w = 0, right_w = 0, height = 2;
    int u;
    for (const MenuItem& it : pm->items) {
        if (it.flags & MF_SEPARATOR) {
            height += kSeparator;
            continue;
        }
        auto [l, r] = SplitTab(it.text);
        left_w = std::max(left_w, LineWidth(f, Shown(l, &u), nullptr));
        right_w = std::max(right_w, LineWidth(f, Shown(r, &u), nullptr));
        height += ItemHeight();
    }
    // With a left column of 60 and a right column of 40 the width is 18 + 60 + 16 + 40 + 16 = 150;
    // with no right column it is 18 + 60 + 16 = 94.
    const int width = kCheckColumn + left_w + (right_w ? 2 * kPad + right_w : 0) + 2 * kPad;
    RECT item = MenuBarItemRect(top, bar_item);
    int x = item.left;
    // Shifts a popup that would pass the right edge to the left: at x 120, 150 wide in a frame of
    // 200, it moves to 50. One wider than the frame starts at 0.
    if (x + width > w->fb.width) x = std::max(0, w->fb.width - width);
    // The top row overlaps the black line under the bar, so the two borders merge.
    return RECT{x, MenuBarHeight() - 1, x + width, MenuBarHeight() - 1 + height};
}

// Maps a framebuffer y to a row by the same walk DrawPopup makes. Separators and grayed rows are
// returned as well; the border and anything outside the rows give -1.
int PopupItemAt(const Tracker& t, int y) {
    Menu* bar = MenuOf(t.top);
    Menu* pm = bar ? GetMenuObj(bar->items[t.bar_item].popup) : nullptr;
    if (!pm) return -1;
    int cy = t.popup.top + 1;
    for (int i = 0; i < static_cast<int>(pm->items.size()); ++i) {
        const int h = (pm->items[i].flags & MF_SEPARATOR) ? kSeparator : ItemHeight();
        if (y >= cy && y < cy + h) return i;
        cy += h;
    }
    return -1;
}

// Paints the whole popup each time, straight into the framebuffer, so it can be called after any
// change of mark and after other painting has gone over it.
void DrawPopup(const Tracker& t) {
    Menu* bar = MenuOf(t.top);
    Menu* pm = bar ? GetMenuObj(bar->items[t.bar_item].popup) : nullptr;
    if (!pm) return;
    HDC hdc = FrameDC(t.top);
    const RECT r = t.popup;
    FillPx(hdc, r, RGB(255, 255, 255));
    FrameRect(hdc, &r, GetStockObject(BLACK_BRUSH));
    SetBkMode(hdc, TRANSPARENT);
    int y = r.top + 1;
    for (int i = 0; i < static_cast<int>(pm->items.size()); ++i) {
        const MenuItem& it = pm->items[i];
        if (it.flags & MF_SEPARATOR) {
            // A one-pixel line, four pixels down in the eight-pixel row and clear of the side
            // borders.
            FillPx(hdc, RECT{r.left + 1, y + kSeparator / 2, r.right - 1, y + kSeparator / 2 + 1},
                   0);
            y += kSeparator;
            continue;
        }
        const bool sel = i == t.sel;
        const bool gray = it.flags & (MF_GRAYED | MF_DISABLED);
        if (sel) FillPx(hdc, RECT{r.left + 1, y, r.right - 1, y + ItemHeight()}, RGB(0, 0, 128));
        // Gray wins over the mark: a disabled item under the selection keeps gray ink on the dark
        // blue bar.
        const COLORREF ink = gray ? RGB(128, 128, 128) : sel ? RGB(255, 255, 255) : RGB(0, 0, 0);
        SetTextColor(hdc, ink);
        if (it.flags & MF_CHECKED) {
            // Seven columns of two pixels each, drawn from 6 to 12 pixels inside the popup and so
            // within the check column. With rows 18 high, the lowest point {2, 5} lands 11 and 12
            // pixels below the row's top.
            static constexpr int kTick[7][2] = {{0, 3}, {1, 4}, {2, 5}, {3, 4},
                                                {4, 3}, {5, 2}, {6, 1}};
            for (const auto& p : kTick)
                for (int k = 0; k < 2; ++k)
                    SetPixel(hdc, r.left + 6 + p[0], y + ItemHeight() / 2 - 3 + p[1] + k, ink);
        }
        auto [l, rt] = SplitTab(it.text);
        int u;
        auto left = Shown(l, &u);
        DrawTextLine(hdc, r.left + kCheckColumn, y + 1, left, u, nullptr);
        if (!rt.empty()) {
            int u2;
            auto right = Shown(rt, &u2);
            const int w = LineWidth(SystemFont(), right, nullptr);
            // Right-aligned to end kPad short of the edge; -1 asks for no underline here.
            DrawTextLine(hdc, r.right - kPad - w, y + 1, right, -1, nullptr);
        }
        y += ItemHeight();
    }
    ReleaseDC(t.top, hdc);
}

// Tells whether an item can be chosen. Marking is looser: the keyboard skips separators but stops
// on grayed items.
bool Selectable(const MenuItem& it) {
    return !(it.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED));
}

// Invalidates the covered area so that what lay beneath is painted again. bar_item is kept, so the
// bar's highlight stays, and a call with no popup open does nothing.
void ClosePopup(Tracker& t) {
    if (!t.open) return;
    t.open = false;
    t.sel = -1;
    InvalidateTopLevelArea(t.top, t.popup);
}

// Opened by the mouse, an item without a popup is chosen at once and a popup opens with nothing
// marked; opened by the keyboard, the popup's first item is marked.
void OpenItem(Tracker& t, int index, MenuInput by) {
    Menu* bar = MenuOf(t.top);
    if (!bar || index < 0 || index >= static_cast<int>(bar->items.size())) return;
    ClosePopup(t);
    // Must be set before the bar is drawn, because DrawMenuBarInto takes the highlight from the
    // tracker.
    t.bar_item = index;
    DrawMenuBarInto(t.top);
    const MenuItem& it = bar->items[index];
    if (!it.popup) {
        // By keyboard such an item is just highlighted; callers that want it chosen pass
        // MenuInput::Mouse.
        if (by == MenuInput::Mouse && Selectable(it)) {
            t.chosen = static_cast<int>(it.id);
            t.done = true;
        }
        return;
    }
    if (it.flags & (MF_GRAYED | MF_DISABLED)) return;
    // Sent before the popup is measured and drawn, so that items the window enables, checks or
    // adds in its handler show up at once.
    SendMessage(t.top, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(it.popup), MAKELONG(index, 0));
    // The handler may have destroyed the window or taken its menu away; then the loop has to end.
    if (!Win(t.top) || !MenuOf(t.top)) {
        t.done = true;
        return;
    }
    t.open = true;
    t.sel = -1;
    if (by == MenuInput::Keyboard) {
        Menu* pm = GetMenuObj(it.popup);
        // The first row that is not a separator is marked, even if it is grayed.
        for (int i = 0; pm && i < static_cast<int>(pm->items.size()); ++i)
            if (!(pm->items[i].flags & MF_SEPARATOR)) {
                t.sel = i;
                break;
            }
    }
    t.popup = PopupRect(t.top, index);
    DrawPopup(t);
}

void MoveSel(Tracker& t, int dir) {
    Menu* bar = MenuOf(t.top);
    Menu* pm = bar ? GetMenuObj(bar->items[t.bar_item].popup) : nullptr;
    if (!pm || pm->items.empty()) return;
    const int n = static_cast<int>(pm->items.size());
    int i = t.sel;
    for (int k = 0; k < n; ++k) {
        // Steps with wrap-around. In a popup of 4 with nothing marked, Down gives (-1 + 1 + 4) % 4
        // = 0 and Up gives (0 - 1 + 4) % 4 = 3. At most n steps are taken, so a popup of nothing
        // but separators still ends the loop.
        i = ((i < 0 ? (dir > 0 ? -1 : 0) : i) + dir + n) % n;
        if (!(pm->items[i].flags & MF_SEPARATOR)) break;
    }
    t.sel = i;
    DrawPopup(t);
}

// Accepts any index, including the -1 of "no row". A row that cannot be chosen leaves the menu
// open and unchanged.
void Choose(Tracker& t, int i) {
    Menu* bar = MenuOf(t.top);
    Menu* pm = bar ? GetMenuObj(bar->items[t.bar_item].popup) : nullptr;
    if (!pm || i < 0 || i >= static_cast<int>(pm->items.size()) || !Selectable(pm->items[i]))
        return;
    t.chosen = static_cast<int>(pm->items[i].id);
    t.done = true;
}

// Stops short of the black line, which is the popup's top row, so no point is both in the bar and
// in the popup.
bool InBar(const Event& ev) {
    return ev.y >= 0 && ev.y < MenuBarHeight() - 1;
}

bool InPopup(const Tracker& t, const Event& ev) {
    return t.open && ev.x >= t.popup.left && ev.x < t.popup.right && ev.y >= t.popup.top &&
           ev.y < t.popup.bottom;
}

// A press on the bar opens its item (or, on the open one, ends the menu); in the popup it
// marks an item, which the release chooses; anywhere else it ends the menu. Moving over the bar
// with a popup open opens the item under the mouse.
void OnMouse(Tracker& t, const Event& ev) {
    const bool in_bar = InBar(ev), in_popup = InPopup(t, ev);
    switch (ev.type) {
        case Event::MouseDown:
            if (in_bar) {
                const int item = MenuBarItemAt(t.top, ev.x);
                // A negative item means the empty stretch to the right of the last one.
                if (item < 0 || (item == t.bar_item && t.open))
                    t.done = true;
                else
                    OpenItem(t, item, MenuInput::Mouse);
            } else if (in_popup) {
                t.sel = PopupItemAt(t, ev.y);
                DrawPopup(t);
            } else {
                t.done = true;
            }
            return;
        case Event::MouseUp:
            // A release over the bar does nothing, so a click there leaves the popup open.
            // Releasing on a separator or grayed row also keeps it open, through Choose.
            if (in_popup) Choose(t, PopupItemAt(t, ev.y));
            return;
        case Event::MouseMove:
            if (in_popup) {
                const int i = PopupItemAt(t, ev.y);
                // Redraws only when the row changes. On the border the row is -1, which clears the
                // mark; leaving the popup altogether keeps it.
                if (i != t.sel) {
                    t.sel = i;
                    DrawPopup(t);
                }
            } else if (in_bar && t.open) {
                const int item = MenuBarItemAt(t.top, ev.x);
                if (item >= 0 && item != t.bar_item) OpenItem(t, item, MenuInput::Mouse);
            }
            return;
        default:
            return;
    }
}

// A letter chooses the open popup's item with that mnemonic, else opens the bar item with it;
// a letter that names nothing beeps.
void OnMnemonic(Tracker& t, Menu& bar, uint32_t ch) {
    const uint32_t c = Fold(ch);
    if (t.open) {
        Menu* pm = GetMenuObj(bar.items[t.bar_item].popup);
        for (int i = 0; pm && i < static_cast<int>(pm->items.size()); ++i)
            if (Mnemonic(pm->items[i].text) == c) {
                t.sel = i;
                Choose(t, i);
                // The item matched but cannot be chosen: show it marked and keep the popup open.
                if (!t.done) DrawPopup(t);
                return;
            }
    }
    for (int i = 0; i < static_cast<int>(bar.items.size()); ++i)
        if (Mnemonic(bar.items[i].text) == c) {
            // OpenItem chooses an item without a popup only for the mouse, hence the switch.
            OpenItem(t, i, bar.items[i].popup ? MenuInput::Keyboard : MenuInput::Mouse);
            return;
        }
    MessageBeep(0);
}

// Esc closes the popup, then the menu; Alt and F10 end it; the arrows walk the bar and the
// popup; Enter opens or chooses; a letter goes by mnemonic.
void OnKey(Tracker& t, Menu& bar, const Event& ev) {
    const int n = static_cast<int>(bar.items.size());
    switch (ev.vk) {
        case VK_ESCAPE:
            if (t.open) {
                // The bar item stays highlighted, so the arrows go on from it and a second Esc
                // ends the menu.
                ClosePopup(t);
                DrawMenuBarInto(t.top);
            } else {
                t.done = true;
            }
            return;
        case VK_MENU:
        case VK_F10:
            t.done = true;
            return;
        case VK_LEFT:
        case VK_RIGHT: {
            // Wraps at both ends: with 3 items, Left from 0 gives (0 - 1 + 3) % 3 = 2. n must not
            // be 0, which is why TrackMenu refuses an empty bar.
            const int next = (t.bar_item + (ev.vk == VK_LEFT ? -1 : 1) + n) % n;
            // An open popup is carried along to the next item. If that item has none, the old
            // popup closes and later arrows move just the highlight.
            if (t.open)
                OpenItem(t, next, MenuInput::Keyboard);
            else {
                t.bar_item = next;
                DrawMenuBarInto(t.top);
            }
            return;
        }
        case VK_DOWN:
        case VK_UP:
            if (!t.open)
                OpenItem(t, t.bar_item, MenuInput::Keyboard);
            else
                MoveSel(t, ev.vk == VK_DOWN ? 1 : -1);
            return;
        case VK_RETURN:
            if (!t.open) {
                // An item without a popup is chosen as a click chooses it.
                const MenuItem& it = bar.items[t.bar_item];
                OpenItem(t, t.bar_item, it.popup ? MenuInput::Keyboard : MenuInput::Mouse);
            } else {
                Choose(t, t.sel);
            }
            return;
        default:
            break;
    }
    // Reached only by keys not handled above; ch is 0 when the key carries no character.
    if (ev.ch) OnMnemonic(t, bar, ev.ch);
}

void HandleEvent(Tracker& t, const Event& ev) {
    // Looked up for each event, because a message dispatched in between may have removed the menu.
    Menu* bar = MenuOf(t.top);
    if (!bar) {
        t.done = true;
        return;
    }
    switch (ev.type) {
        case Event::MouseDown:
        case Event::MouseUp:
        case Event::MouseMove:
            OnMouse(t, ev);
            return;
        case Event::KeyDown:
            OnKey(t, *bar, ev);
            return;
        default:
            return;
    }
}

}  // namespace

// The menu table owns the object; the pointer is good until DestroyMenu erases the entry. Unknown
// and destroyed handles give null.
Menu* GetMenuObj(HMENU h) {
    auto it = S().menus.find(Key(h));
    return it == S().menus.end() ? nullptr : it->second.get();
}

HMENU NewMenu(MenuKind kind) {
    HMENU h = MakeHandle<HMENU>(NewHandle());
    auto m = std::make_unique<Menu>();
    m->is_popup = kind == MenuKind::Popup;
    S().menus[Key(h)] = std::move(m);
    return h;
}

// Two pixels above the text and two below it, the last being the black line. A font 16 high gives
// 20: rows 0 to 18 for the items, row 19 for the line.
int MenuBarHeight() {
    return SystemFont().tm.tmHeight + 4;
}

// Middle of a popup row in framebuffer coordinates, or {-1, -1} if there is no such row. bar_item
// must be a valid index when the window has a menu. The popup need not be open, since its place is
// computed.
POINT PopupItemCenter(HWND top, int bar_item, int index) {
    const RECT r = PopupRect(top, bar_item);
    Menu* bar = MenuOf(top);
    Menu* pm = bar ? GetMenuObj(bar->items[bar_item].popup) : nullptr;
    int y = r.top + 1;
    for (int i = 0; pm && i < static_cast<int>(pm->items.size()); ++i) {
        const int h = (pm->items[i].flags & MF_SEPARATOR) ? kSeparator : ItemHeight();
        if (i == index) return POINT{(r.left + r.right) / 2, y + h / 2};
        y += h;
    }
    return POINT{-1, -1};
}

// Items sit side by side from x 0, so the left edge is the sum of the widths before it. Texts 24
// and 30 wide give 0 to 40 and 40 to 86. A bad index gives an empty rectangle.
RECT MenuBarItemRect(HWND top, int index) {
    Menu* m = MenuOf(top);
    if (!m) return RECT{0, 0, 0, 0};
    int x = 0, u;
    for (int i = 0; i < static_cast<int>(m->items.size()); ++i) {
        const int w = LineWidth(SystemFont(), Shown(m->items[i].text, &u), nullptr) + 2 * kPad;
        if (i == index) return RECT{x, 0, x + w, MenuBarHeight() - 1};
        x += w;
    }
    return RECT{0, 0, 0, 0};
}

int MenuBarItemAt(HWND top, int x) {
    Menu* m = MenuOf(top);
    for (int i = 0; m && i < static_cast<int>(m->items.size()); ++i) {
        RECT r = MenuBarItemRect(top, i);
        if (x >= r.left && x < r.right) return i;
    }
    return -1;
}

void DrawMenuBarInto(HWND top) {
    Window* w = Win(top);
    Menu* m = MenuOf(top);
    if (!w || !m || !w->visible) return;
    HDC hdc = FrameDC(top);
    const int h = MenuBarHeight();
    FillPx(hdc, RECT{0, 0, w->fb.width, h - 1}, RGB(255, 255, 255));
    FillPx(hdc, RECT{0, h - 1, w->fb.width, h}, 0);
    SetBkMode(hdc, TRANSPARENT);
    for (int i = 0; i < static_cast<int>(m->items.size()); ++i) {
        RECT r = MenuBarItemRect(top, i);
        // Highlighted only while the menu loop runs for this very window; TrackMenu clears g_track
        // and draws again to remove it.
        const bool hot = g_track && g_track->top == top && g_track->bar_item == i;
        if (hot) FillPx(hdc, r, RGB(0, 0, 128));
        const bool gray = m->items[i].flags & (MF_GRAYED | MF_DISABLED);
        SetTextColor(hdc, gray ? RGB(128, 128, 128) : hot ? RGB(255, 255, 255) : RGB(0, 0, 0));
        int u;
        auto text = Shown(m->items[i].text, &u);
        DrawTextLine(hdc, r.left + kPad, 2, text, u, nullptr);
    }
    ReleaseDC(top, hdc);
}

// Input messages taken by the menu loop, turned back into framebuffer events of the window.
static bool ToEvent(const Tracker& t, const MSG& m, Event* ev) {
    Window* w = Win(t.top);
    if (!w) return false;
    *ev = Event{};
    ev->surface = w->surface;
    const int menu = MenuBarHeight();
    switch (m.message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MOUSEMOVE:
            ev->type = m.message == WM_MOUSEMOVE ? Event::MouseMove
                       : (m.message == WM_LBUTTONUP || m.message == WM_RBUTTONUP)
                           ? Event::MouseUp
                           : Event::MouseDown;
            // A message without a window skips this test and is placed by its screen position.
            if (m.hwnd && TopLevelOf(m.hwnd) != t.top) {
                ev->x = ev->y = -10000;  // elsewhere: a press there ends the menu
                return true;
            }
            ev->x = m.pt.x - w->client.left;
            // The bar lies just above the client area, so its height is added: with the client top
            // at 120 and a bar of 20, a press at screen y 110 becomes framebuffer y 10.
            ev->y = m.pt.y - w->client.top + menu;
            return true;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYUP:
            ev->type = (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) ? Event::KeyDown
                                                                               : Event::KeyUp;
            ev->vk = static_cast<int>(m.wParam);
            // Key messages carry their character in bits 16 to 28 of lParam, just below the Alt
            // bit.
            ev->ch = static_cast<uint32_t>((m.lParam >> 16) & 0x1FFF);
            ev->alt = (m.lParam >> 29) & 1;
            return true;
        default:
            return false;
    }
}

// Wider than what ToEvent converts: WM_CHAR, for one, counts as input but yields no event, so the
// loop drops it and the window never sees it.
static bool IsInput(UINT message) {
    return (message >= WM_KEYDOWN && message <= WM_SYSCHAR) ||
           (message >= WM_MOUSEMOVE && message <= WM_RBUTTONUP) || message == WM_NCLBUTTONDOWN;
}

// The menu loop: input for the window goes to the menu; everything else is dispatched as
// usual (painting, posted messages), and the popup is drawn again on top afterwards.
void TrackMenu(HWND top, int start_item, uint32_t mnemonic, MenuInput by) {
    // One menu at a time: a call made while a menu is open returns at once.
    if (g_track || !MenuOf(top)) return;
    Tracker t;
    t.top = top;
    SendMessage(top, WM_INITMENU, reinterpret_cast<WPARAM>(Win(top) ? Win(top)->menu : nullptr), 0);
    // Fetched after WM_INITMENU, whose handler may have replaced or emptied the menu.
    Menu* bar = MenuOf(top);
    if (!bar || bar->items.empty()) return;
    // A mnemonic overrides start_item. If no bar item has it, the loop is not entered.
    if (mnemonic) {
        const uint32_t c = Fold(mnemonic);
        start_item = -1;
        for (int i = 0; i < static_cast<int>(bar->items.size()); ++i)
            if (Mnemonic(bar->items[i].text) == c) start_item = i;
        if (start_item < 0) {
            MessageBeep(0);
            return;
        }
    }
    // Points at a local, so it must be cleared before this function returns. It is set before the
    // first drawing, which needs it for the highlight.
    g_track = &t;
    S().menu_tracking = true;
    // No item given: highlight the first and wait, with no popup open.
    if (start_item < 0) {
        t.bar_item = 0;
        DrawMenuBarInto(top);
    } else {
        // A letter for an item without a popup chooses it, as a click does.
        const bool chosen_at_once = mnemonic && !bar->items[start_item].popup;
        OpenItem(t, start_item,
                 by == MenuInput::Mouse || chosen_at_once ? MenuInput::Mouse : MenuInput::Keyboard);
    }
    ++S().modal_depth;
    while (!t.done && Win(top)) {
        if (!t.events.empty()) {
            Event ev = t.events.front();
            t.events.pop_front();
            HandleEvent(t, ev);
            continue;
        }
        MSG m;
        if (!GetMessage(&m, nullptr, 0, 0)) {
            // GetMessage took the quit message out of the queue; it is posted again so the outer
            // loop sees it too.
            PostQuitMessage(static_cast<int>(m.wParam));
            break;
        }
        if (IsInput(m.message)) {
            Event ev;
            if (ToEvent(t, m, &ev)) HandleEvent(t, ev);
            // Input is consumed even when it made no event; it must not reach the window behind
            // the menu.
            continue;
        }
        DispatchMessage(&m);
        // The dispatched message may have painted over the popup or destroyed the window.
        if (t.open && Win(top)) DrawPopup(t);
    }
    --S().modal_depth;
    ClosePopup(t);
    // Cleared before the bar is drawn below, or the highlight would remain.
    g_track = nullptr;
    S().menu_tracking = false;
    if (Win(top)) {
        DrawMenuBarInto(top);
        // Posted, not sent, so the command is handled after the menu state has been taken down and
        // may open a menu or dialog of its own.
        if (t.chosen >= 0) PostMessage(top, WM_COMMAND, static_cast<WPARAM>(t.chosen), 0);
    }
}

}  // namespace plat

using namespace plat;

// ---- API
HMENU CreateMenu() {
    return NewMenu(MenuKind::Bar);
}
HMENU CreatePopupMenu() {
    return NewMenu(MenuKind::Popup);
}

BOOL AppendMenu(HMENU menu, UINT flags, uintptr_t id_or_popup, LPCSTR text) {
    Menu* m = GetMenuObj(menu);
    if (!m) return FALSE;
    MenuItem it;
    it.flags = flags;
    // The same parameter is a menu handle with MF_POPUP and a command id otherwise. A menu made by
    // CreateMenu becomes a popup by being appended.
    if (flags & MF_POPUP) {
        it.popup = reinterpret_cast<HMENU>(id_or_popup);
        if (Menu* pm = GetMenuObj(it.popup)) pm->is_popup = true;
    } else {
        it.id = static_cast<UINT>(id_or_popup);
    }
    if (!(flags & MF_SEPARATOR) && text) it.text = text;
    m->items.push_back(std::move(it));
    return TRUE;
}

BOOL DestroyMenu(HMENU menu) {
    Menu* m = GetMenuObj(menu);
    if (!m) return FALSE;
    // The submenu handles are copied first, because erasing the entry frees the menu and its
    // items. Erasing before the recursion also ends it if a menu contains itself.
    std::vector<HMENU> subs;
    for (const MenuItem& it : m->items)
        if (it.popup) subs.push_back(it.popup);
    S().menus.erase(Key(menu));
    for (HMENU s : subs) DestroyMenu(s);
    return TRUE;
}

HMENU GetMenu(HWND hwnd) {
    Window* w = Win(hwnd);
    return w ? w->menu : nullptr;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
    Window* w = Win(hwnd);
    // Only top-level windows carry a menu. A null handle removes the bar; the previous menu is not
    // destroyed.
    if (!w || !IsTopLevel(*w) || (menu && !GetMenuObj(menu))) return FALSE;
    w->menu = menu;
    RecomputeLayout(hwnd);
    return TRUE;
}

void DrawMenuBar(HWND hwnd) {
    DrawMenuBarInto(hwnd);
}

HMENU GetSubMenu(HMENU menu, int position) {
    Menu* m = GetMenuObj(menu);
    if (!m || position < 0 || position >= static_cast<int>(m->items.size())) return nullptr;
    return m->items[position].popup;
}

int GetMenuItemCount(HMENU menu) {
    Menu* m = GetMenuObj(menu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

// By position, looks in this menu alone; by id, searches submenus too, depth first, and the first
// match wins. An item that opens a popup is not matched by id. The pointer is good only until the
// menu's items change.
static MenuItem* FindItem(HMENU menu, UINT id, UINT flags) {
    Menu* m = GetMenuObj(menu);
    if (!m) return nullptr;
    if (flags & MF_BYPOSITION) return id < m->items.size() ? &m->items[id] : nullptr;
    for (MenuItem& it : m->items) {
        if (!it.popup && !(it.flags & MF_SEPARATOR) && it.id == id) return &it;
        if (it.popup)
            if (MenuItem* sub = FindItem(it.popup, id, flags)) return sub;
    }
    return nullptr;
}

UINT GetMenuState(HMENU menu, UINT id, UINT flags) {
    MenuItem* it = FindItem(menu, id, flags);
    return it ? (it->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP))
              : static_cast<UINT>(-1);
}

// Returns the old gray and disabled bits, 0 if the item was enabled, or -1 if it is not found.
// Nothing is redrawn, so a change to a bar item shows at the next DrawMenuBar.
BOOL EnableMenuItem(HMENU menu, UINT id, UINT flags) {
    MenuItem* it = FindItem(menu, id, flags);
    if (!it) return -1;
    const BOOL old = static_cast<BOOL>(it->flags & (MF_GRAYED | MF_DISABLED));
    it->flags = (it->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return old;
}

BOOL CheckMenuItem(HMENU menu, UINT id, UINT flags) {
    MenuItem* it = FindItem(menu, id, flags);
    if (!it) return -1;
    const BOOL old = static_cast<BOOL>(it->flags & MF_CHECKED);
    // Only the check bit is taken from flags, so MF_BYPOSITION is not stored in the item.
    it->flags = (it->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return old;
}

HMENU GetSystemMenu(HWND, BOOL) {
    return nullptr;
}  // the host window manager keeps it
