// The standard controls in the old look: shared helpers, Static and Button (push, default,
// radio, check, group box), and the registration of all control classes. Edit and ListBox
// live in edit.cpp and listbox.cpp.
#include <algorithm>
#include <cstring>

#include "platform/controls_shared.h"

namespace plat::ctl {

// The state is made on first use, so a window that never asks for it carries none. h must be a
// live window, because the pointer from Win is used at once, and the reference is good only while
// that window keeps its control state.
ControlState& St(HWND h) {
    Window* w = Win(h);
    if (!w->control) w->control = std::make_unique<ControlState>();
    return *w->control;
}

// The parent gets the control's id in wParam, the handle word in the low half of lParam and the
// code in the high half. SendMessage returns only after the parent has handled it, and the handler
// may destroy the control, so callers should not touch the window or its state afterwards.
void Notify(HWND h, WORD code) {
    Window* w = Win(h);
    if (!w) return;
    SendMessage(w->parent, WM_COMMAND, w->id, MAKELONG(HandleWord(h), code));
}

// Whoever answers WM_CTLCOLOR may also set the text and background colours in hdc. Call this
// before choosing a text colour of your own, such as the grey of a disabled control, or the answer
// overwrites it. A missing parent and a zero answer both lead to DefWindowProc.
HBRUSH ControlBrush(HWND h, HDC hdc, WORD kind) {
    Window* w = Win(h);
    LRESULT r = 0;
    if (w && Win(w->parent))
        r = SendMessage(w->parent, WM_CTLCOLOR, reinterpret_cast<WPARAM>(hdc),
                        MAKELONG(HandleWord(h), kind));
    if (!r)
        r = DefWindowProc(h, WM_CTLCOLOR, reinterpret_cast<WPARAM>(hdc),
                          MAKELONG(HandleWord(h), kind));
    return reinterpret_cast<HBRUSH>(r);
}

// Right and bottom lie outside the filled area: a line one pixel high at y goes from y to y + 1. A
// handle without a DC draws nothing.
void Fill(HDC hdc, RECT r, COLORREF c) {
    DC* dc = GetDCObj(hdc);
    if (dc) FillRegionColor(*dc, Region::FromRect(r.left, r.top, r.right, r.bottom), c);
}

// A pixel is black where x + y is even, so the four sides agree at the corners they share. For {0,
// 0, 4, 3} the top and bottom rows get x = 0 and 2, the left column y = 0 and 2, and the right
// column (x = 3) only y = 1.
void DottedRect(HDC hdc, RECT r) {
    for (int x = r.left; x < r.right; ++x) {
        if ((x + r.top) % 2 == 0) SetPixel(hdc, x, r.top, 0);
        if ((x + r.bottom - 1) % 2 == 0) SetPixel(hdc, x, r.bottom - 1, 0);
    }
    for (int y = r.top; y < r.bottom; ++y) {
        if ((r.left + y) % 2 == 0) SetPixel(hdc, r.left, y, 0);
        if ((r.right - 1 + y) % 2 == 0) SetPixel(hdc, r.right - 1, y, 0);
    }
}

// hdc must be a live DC, since its font is read at once. StripPrefix also reports where the
// mnemonic stands; only the width matters here, so u is dropped.
int TextW(HDC hdc, const std::string& s) {
    DC* dc = GetDCObj(hdc);
    Font& f = FontOf(dc->font);
    int u;
    return LineWidth(f, StripPrefix(DecodeText(s.c_str(), -1), &u), nullptr);
}

}  // namespace plat::ctl

namespace plat {

namespace {

using namespace ctl;

// ---- Static
LRESULT StaticProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = Win(h);
    // The low four bits are one number, the kind, and not separate flags. Flags such as
    // SS_NOPREFIX lie above them and are tested on their own.
    const DWORD kind = w->style & 0x0F;
    switch (msg) {
        case WM_CREATE:
            // For an icon the window text is the name of the resource. The handle is kept as raw
            // bytes in extra for WM_PAINT, and the control becomes 32 by 32 whatever size it was
            // created with.
            if (kind == SS_ICON) {
                HICON icon = LoadIcon(w->instance, w->text.c_str());
                w->extra.resize(sizeof(HICON));
                std::memcpy(w->extra.data(), &icon, sizeof icon);
                SetWindowPos(h, nullptr, 0, 0, 32, 32, SWP_NOMOVE | SWP_NOZORDER);
            }
            return 0;
        case WM_SETTEXT:
            // The text must be stored first, because the repaint forced below reads it from the
            // window.
            DefWindowProc(h, msg, wp, lp);
            InvalidateRect(h, nullptr, TRUE);
            UpdateWindow(h);  // status texts show at once, also in the middle of a search
            return TRUE;
        case WM_ERASEBKGND:
            // Nothing is erased here because WM_PAINT covers the client area itself. The exception
            // is SS_BLACKFRAME, which draws only its border and leaves the inside as it was.
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC hdc = BeginPaint(h, &ps);
            RECT rc;
            GetClientRect(h, &rc);
            if (kind == SS_BLACKFRAME) {
                FrameRect(hdc, &rc, GetStockObject(BLACK_BRUSH));
            } else if (kind == SS_BLACKRECT) {
                FillRect(hdc, &rc, GetStockObject(BLACK_BRUSH));
            } else {
                // This sets the text colour in hdc too, so it has to come before the grey for
                // disabled text further down.
                HBRUSH b = ControlBrush(h, hdc, CTLCOLOR_STATIC);
                FillRect(hdc, &rc, b);
                if (kind == SS_ICON) {
                    HICON icon = nullptr;
                    // If the handle was not stored when the control was created, icon stays null
                    // instead of being read from too few bytes.
                    if (w->extra.size() >= sizeof icon)
                        std::memcpy(&icon, w->extra.data(), sizeof icon);
                    DrawIcon(hdc, 0, 0, icon);
                } else {
                    // A kind that is none of the three below gets no word break, so its text is
                    // not wrapped.
                    UINT fmt = DT_EXPANDTABS;
                    if (kind == SS_CENTER)
                        fmt |= DT_CENTER | DT_WORDBREAK;
                    else if (kind == SS_RIGHT)
                        fmt |= DT_RIGHT | DT_WORDBREAK;
                    else if (kind == SS_LEFT)
                        fmt |= DT_WORDBREAK;
                    if (w->style & SS_NOPREFIX) fmt |= DT_NOPREFIX;
                    if (!w->enabled) SetTextColor(hdc, kGrayText);
                    DrawText(hdc, w->text.c_str(), -1, &rc, fmt);
                }
            }
            EndPaint(h, &ps);
            return 0;
        }
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

// ---- Button
DWORD BtnKind(const Window* w) {
    return w->style & 0x0F;
}

// Works from the outside in, each layer covering part of the last. The white fill goes first
// because the black strips start one pixel in from each corner, which leaves the corner pixels
// white. For a default button of 40 by 20, t is 2 and the face is {2, 2, 38, 18}.
void PaintPush(HWND h, HDC hdc, const RECT& rc, bool def) {
    Window* w = Win(h);
    ControlState& s = St(h);
    Fill(hdc, rc, RGB(255, 255, 255));
    // Black frame with clipped corners; the default button has a second frame.
    const int t = def ? 2 : 1;
    Fill(hdc, RECT{rc.left + 1, rc.top, rc.right - 1, rc.top + t}, 0);
    Fill(hdc, RECT{rc.left + 1, rc.bottom - t, rc.right - 1, rc.bottom}, 0);
    Fill(hdc, RECT{rc.left, rc.top + 1, rc.left + t, rc.bottom - 1}, 0);
    Fill(hdc, RECT{rc.right - t, rc.top + 1, rc.right, rc.bottom - 1}, 0);
    RECT in{rc.left + t, rc.top + t, rc.right - t, rc.bottom - t};
    Fill(hdc, in, kFace);
    int shift = 0;
    // A pressed button has a thin shadow at the top and left, and its text moves one pixel right
    // and down.
    if (s.pushed) {
        Fill(hdc, RECT{in.left, in.top, in.right, in.top + 1}, kShadow);
        Fill(hdc, RECT{in.left, in.top, in.left + 1, in.bottom}, kShadow);
        shift = 1;
    } else {
        // The light edges are drawn before the two-pixel shadow, so the shadow wins where they
        // meet at the top right and bottom left.
        Fill(hdc, RECT{in.left, in.top, in.right - 1, in.top + 1}, RGB(255, 255, 255));
        Fill(hdc, RECT{in.left, in.top, in.left + 1, in.bottom - 1}, RGB(255, 255, 255));
        Fill(hdc, RECT{in.left, in.bottom - 2, in.right, in.bottom}, kShadow);
        Fill(hdc, RECT{in.right - 2, in.top, in.right, in.bottom}, kShadow);
    }
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, w->enabled ? RGB(0, 0, 0) : kGrayText);
    RECT tr{in.left + shift, in.top + shift, in.right + shift, in.bottom + shift};
    DrawText(hdc, w->text.c_str(), -1, &tr, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The frame is worked out from tr, so it moves with the text when the button is pressed. With
    // tr from 2 to 38 and text 20 wide, x is 10 and the frame runs from 8 to 32.
    if (S().focus == h) {
        TEXTMETRIC tm;
        GetTextMetrics(hdc, &tm);
        const int tw = TextW(hdc, w->text);
        const int x = (tr.left + tr.right - tw) / 2, y = (tr.top + tr.bottom - tm.tmHeight) / 2;
        DottedRect(hdc, RECT{x - 2, y, x + tw + 2, y + tm.tmHeight});
    }
}

void PaintCheck(HWND h, HDC hdc, const RECT& rc, bool radio) {
    Window* w = Win(h);
    ControlState& s = St(h);
    // Besides giving the brush, this lets the parent set the text colour, which is then replaced
    // below by black or grey.
    HBRUSH b = ControlBrush(h, hdc, CTLCOLOR_BTN);
    FillRect(hdc, &rc, b);
    const int box = 12, y0 = (rc.bottom - rc.top - box) / 2;
    if (radio) {
        // A circle of diameter 12 and a dot of diameter 6 when checked.
        for (int y = 0; y < box; ++y)
            for (int x = 0; x < box; ++x) {
                // Distances are doubled to stay in whole numbers, measured from the middle of each
                // pixel to the middle of the box. Pixel (0, 5) gives dx = -11, dy = -1 and d2 =
                // 122, which is on the black ring; (5, 5) gives 2 and belongs to the dot; (0, 0)
                // gives 242 and is outside.
                const int dx = 2 * x + 1 - box, dy = 2 * y + 1 - box, d2 = dx * dx + dy * dy;
                // The value -1 marks a pixel outside the circle, which keeps the background brush
                // already painted.
                COLORREF c = static_cast<COLORREF>(-1);
                if (d2 <= 144 && d2 > 100)
                    c = 0;
                else if (d2 <= 100)
                    c = (s.checked && d2 <= 30) ? 0 : RGB(255, 255, 255);
                if (c != static_cast<COLORREF>(-1)) SetPixel(hdc, x, y0 + y, c);
            }
    } else {
        RECT r{0, y0, box, y0 + box};
        Fill(hdc, r, RGB(255, 255, 255));
        FrameRect(hdc, &r, GetStockObject(BLACK_BRUSH));
        // Two diagonals make the cross. They cover rows 2 to 9, so one white pixel stays between
        // the cross and the frame at 0 and 11.
        if (s.checked)
            for (int i = 2; i < box - 2; ++i) {
                SetPixel(hdc, i, y0 + i, 0);
                SetPixel(hdc, box - 1 - i, y0 + i, 0);
            }
    }
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, w->enabled ? RGB(0, 0, 0) : kGrayText);
    RECT tr{box + 4, rc.top, rc.right, rc.bottom};
    DrawText(hdc, w->text.c_str(), -1, &tr, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (S().focus == h) {
        TEXTMETRIC tm;
        GetTextMetrics(hdc, &tm);
        const int ty = (rc.bottom - rc.top - tm.tmHeight) / 2;
        // The text starts at 16, and the frame leaves two pixels on either side of it: 14 on the
        // left, 18 plus the text width on the right, cut off at the control's edge.
        DottedRect(hdc, RECT{box + 2, ty, std::min<int>(rc.right, box + 6 + TextW(hdc, w->text)),
                             ty + tm.tmHeight});
    }
}

// Only the frame and the caption strip are painted. The inside is left alone, so the box does not
// wipe out controls that lie within it.
void PaintGroup(HWND h, HDC hdc, const RECT& rc) {
    Window* w = Win(h);
    TEXTMETRIC tm;
    GetTextMetrics(hdc, &tm);
    HBRUSH b = ControlBrush(h, hdc, CTLCOLOR_BTN);
    const int mid = tm.tmHeight / 2;
    // The top edge runs through the middle of the caption line: at a text height of 16 it lies at
    // y = 8. The caption strip is filled afterwards to break that line; for text 30 wide the gap
    // runs from 8 to 42 and the text starts at 10.
    RECT frame{rc.left, rc.top + mid, rc.right, rc.bottom};
    FrameRect(hdc, &frame, GetStockObject(BLACK_BRUSH));
    if (!w->text.empty()) {
        const int tw = TextW(hdc, w->text);
        RECT tr{8, 0, std::min<int>(rc.right - 2, 8 + tw + 4), tm.tmHeight};
        FillRect(hdc, &tr, b);
        SetBkMode(hdc, TRANSPARENT);
        RECT text_rect{10, 0, tr.right, tm.tmHeight};
        DrawText(hdc, w->text.c_str(), -1, &text_rect, DT_LEFT | DT_SINGLELINE);
    }
}

// The check mark changes before the parent is told, so a handler that sends BM_GETCHECK sees the
// new state. BS_CHECKBOX and BS_RADIOBUTTON are not changed here; their owner has to set them.
// Notify stays last because its handler may destroy the button.
void Click(HWND h) {
    Window* w = Win(h);
    if (!w) return;
    ControlState& s = St(h);
    const DWORD k = BtnKind(w);
    if (k == BS_AUTOCHECKBOX) {
        s.checked = !s.checked;
        InvalidateRect(h, nullptr, TRUE);
    } else if (k == BS_AUTORADIOBUTTON) {
        CheckRadioInGroup(h);
    }
    Notify(h, BN_CLICKED);
}

LRESULT ButtonProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = Win(h);
    ControlState& s = St(h);
    const DWORD k = BtnKind(w);
    switch (msg) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC hdc = BeginPaint(h, &ps);
            RECT rc;
            GetClientRect(h, &rc);
            if (k == BS_PUSHBUTTON || k == BS_DEFPUSHBUTTON)
                PaintPush(h, hdc, rc, k == BS_DEFPUSHBUTTON);
            else if (k == BS_GROUPBOX)
                PaintGroup(h, hdc, rc);
            else
                PaintCheck(h, hdc, rc, k == BS_RADIOBUTTON || k == BS_AUTORADIOBUTTON);
            EndPaint(h, &ps);
            return 0;
        }
        case WM_SETTEXT:
            DefWindowProc(h, msg, wp, lp);
            InvalidateRect(h, nullptr, TRUE);
            return TRUE;
        case BM_GETCHECK:
            return s.checked ? 1 : 0;
        case BM_SETCHECK:
            if (s.checked != (wp != 0)) {
                s.checked = wp != 0;
                InvalidateRect(h, nullptr, TRUE);
            }
            return 0;
        case BM_GETSTATE:
            // The bits are 1 for checked, 4 for pressed and 8 for focus, so a checked button with
            // the focus answers 9.
            return (s.checked ? 1 : 0) | (s.pushed ? 4 : 0) | (S().focus == h ? 8 : 0);
        case BM_SETSTATE:
            s.pushed = wp != 0;
            InvalidateRect(h, nullptr, TRUE);
            return 0;
        case BM_SETSTYLE:
            // Only the kind is replaced; the window style bits above it, such as WS_TABSTOP, must
            // survive.
            w->style = (w->style & ~0x0Fu) | (static_cast<DWORD>(wp) & 0x0F);
            if (lp) InvalidateRect(h, nullptr, TRUE);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // A group box takes neither the capture nor the focus, so it never looks pressed or
            // sends a click from the mouse.
            if (k == BS_GROUPBOX) return 0;
            SetCapture(h);
            SetFocus(h);
            s.pushed = true;
            InvalidateRect(h, nullptr, TRUE);
            return 0;
        case WM_MOUSEMOVE:
            if (S().capture == h) {
                RECT rc;
                GetClientRect(h, &rc);
                // While the mouse is captured it can be left of or above the button. The cast
                // keeps such positions negative: 0xFFFB becomes -5, not 65531.
                const POINT p{static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))};
                const bool in = PtInRect(&rc, p);
                if (in != s.pushed) {
                    s.pushed = in;
                    InvalidateRect(h, nullptr, TRUE);
                }
            }
            return 0;
        case WM_LBUTTONUP:
            if (S().capture == h) {
                ReleaseCapture();
                // The pressed state is saved before it is cleared. WM_MOUSEMOVE has made it false
                // if the mouse left the button, so letting go outside cancels the click. The
                // capture is given up before Click, whose handler may open a dialog that needs the
                // mouse.
                const bool was = s.pushed;
                s.pushed = false;
                InvalidateRect(h, nullptr, TRUE);
                if (was) Click(h);
            }
            return 0;
        case WM_KEYDOWN:
            if (wp == VK_SPACE) {
                s.space_down = s.pushed = true;
                InvalidateRect(h, nullptr, TRUE);
            }
            return 0;
        case WM_KEYUP:
            // The release counts only if this button also saw the press. A space pressed elsewhere
            // before the focus came here does not click.
            if (wp == VK_SPACE && s.space_down) {
                s.space_down = s.pushed = false;
                InvalidateRect(h, nullptr, TRUE);
                Click(h);
            }
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_ENABLE:
            InvalidateRect(h, nullptr, TRUE);
            return 0;
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

void Register(const char* name, WNDPROC proc, UINT style) {
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

}  // namespace

// CreateDialogFromTemplate creates its controls under these names, so they must be registered
// before the first dialog. CS_DBLCLKS lets the list box receive WM_LBUTTONDBLCLK; for the other
// classes a quick second click arrives as an ordinary press.
void RegisterControlClasses() {
    Register("Static", StaticProc, 0);
    Register("Button", ButtonProc, 0);
    Register("Edit", ctl::EditProc, 0);
    Register("ListBox", ctl::ListProc, CS_DBLCLKS);
}

// Checks h and clears the other radio buttons of its group. BM_SETCHECK repaints only the buttons
// whose state changes. If GroupRange finds no group it returns an empty range and nothing is sent.
void CheckRadioInGroup(HWND h) {
    Window* w = Win(h);
    Window* p = w ? Win(w->parent) : nullptr;
    if (!p) return;
    const auto [first, last] = GroupRange(h);
    for (size_t i = first; i < last; ++i) {
        const HWND c = p->children[i];
        if (IsRadioButton(c)) SendMessage(c, BM_SETCHECK, c == h ? 1 : 0, 0);
    }
}

// The class has to be tested as well as the low style bits, because other classes use the same
// bits for their own kinds.
bool ButtonIsPush(HWND h) {
    Window* w = Win(h);
    if (!w || !w->cls || w->cls->name != "Button") return false;
    const DWORD k = w->style & 0x0F;
    return k == BS_PUSHBUTTON || k == BS_DEFPUSHBUTTON;
}

bool IsGroupBox(HWND h) {
    Window* w = Win(h);
    return w && w->cls && w->cls->name == "Button" && (w->style & 0x0F) == BS_GROUPBOX;
}

}  // namespace plat
