// The standard controls in the old look: Static, Button (push, default, radio, check, group
// box), single-line Edit and ListBox.
// Index: shared drawing helpers; Static; Button; Edit; ListBox; class registration.
#include <algorithm>
#include <cstring>

#include "platform/internal.h"

namespace plat {

namespace {

constexpr COLORREF kFace = RGB(192, 192, 192), kShadow = RGB(128, 128, 128),
                   kHighlight = RGB(0, 0, 128), kGrayText = RGB(128, 128, 128);
constexpr int kScrollWidth = 16;

ControlState& St(HWND h) {
    Window* w = Win(h);
    if (!w->control) w->control = std::make_unique<ControlState>();
    return *w->control;
}

void Notify(HWND h, WORD code) {
    Window* w = Win(h);
    if (!w) return;
    SendMessage(w->parent, WM_COMMAND, w->id, MAKELONG(HandleWord(h), code));
}

// Asks the parent for the colours and brush of a control kind; the default is black on white.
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

void Fill(HDC hdc, RECT r, COLORREF c) {
    DC* dc = GetDCObj(hdc);
    if (dc) FillRegionColor(*dc, Region::FromRect(r.left, r.top, r.right, r.bottom), c);
}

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

int TextW(HDC hdc, const std::string& s, bool prefix) {
    DC* dc = GetDCObj(hdc);
    Font& f = FontOf(dc->font);
    int u;
    auto codes = DecodeText(s.c_str(), -1);
    return LineWidth(f, prefix ? StripPrefix(codes, &u) : codes, nullptr);
}

// ---- Static
// --------------------------------------------------------------------------------------
LRESULT StaticProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = Win(h);
    const DWORD kind = w->style & 0x0F;
    switch (msg) {
        case WM_CREATE:
            if (kind == SS_ICON) {
                HICON icon = LoadIcon(w->instance, w->text.c_str());
                w->extra.resize(sizeof(HICON));
                std::memcpy(w->extra.data(), &icon, sizeof icon);
                SetWindowPos(h, nullptr, 0, 0, 32, 32, SWP_NOMOVE | SWP_NOZORDER);
            }
            return 0;
        case WM_SETTEXT:
            DefWindowProc(h, msg, wp, lp);
            InvalidateRect(h, nullptr, TRUE);
            UpdateWindow(h);  // status texts show at once, also in the middle of a search
            return TRUE;
        case WM_ERASEBKGND:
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
                HBRUSH b = ControlBrush(h, hdc, CTLCOLOR_STATIC);
                FillRect(hdc, &rc, b);
                if (kind == SS_ICON) {
                    HICON icon = nullptr;
                    if (w->extra.size() >= sizeof icon)
                        std::memcpy(&icon, w->extra.data(), sizeof icon);
                    DrawIcon(hdc, 0, 0, icon);
                } else {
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
// ----------------------------------------------------------------------------------------
DWORD BtnKind(const Window* w) {
    return w->style & 0x0F;
}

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
    if (s.pushed) {
        Fill(hdc, RECT{in.left, in.top, in.right, in.top + 1}, kShadow);
        Fill(hdc, RECT{in.left, in.top, in.left + 1, in.bottom}, kShadow);
        shift = 1;
    } else {
        Fill(hdc, RECT{in.left, in.top, in.right - 1, in.top + 1}, RGB(255, 255, 255));
        Fill(hdc, RECT{in.left, in.top, in.left + 1, in.bottom - 1}, RGB(255, 255, 255));
        Fill(hdc, RECT{in.left, in.bottom - 2, in.right, in.bottom}, kShadow);
        Fill(hdc, RECT{in.right - 2, in.top, in.right, in.bottom}, kShadow);
    }
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, w->enabled ? RGB(0, 0, 0) : kGrayText);
    RECT tr{in.left + shift, in.top + shift, in.right + shift, in.bottom + shift};
    DrawText(hdc, w->text.c_str(), -1, &tr, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (S().focus == h) {
        TEXTMETRIC tm;
        GetTextMetrics(hdc, &tm);
        const int tw = TextW(hdc, w->text, true);
        const int x = (tr.left + tr.right - tw) / 2, y = (tr.top + tr.bottom - tm.tmHeight) / 2;
        DottedRect(hdc, RECT{x - 2, y, x + tw + 2, y + tm.tmHeight});
    }
}

void PaintCheck(HWND h, HDC hdc, const RECT& rc, bool radio) {
    Window* w = Win(h);
    ControlState& s = St(h);
    HBRUSH b = ControlBrush(h, hdc, CTLCOLOR_BTN);
    FillRect(hdc, &rc, b);
    const int box = 12, y0 = (rc.bottom - rc.top - box) / 2;
    if (radio) {
        // A circle of diameter 12 and a dot of diameter 6 when checked.
        for (int y = 0; y < box; ++y)
            for (int x = 0; x < box; ++x) {
                const int dx = 2 * x + 1 - box, dy = 2 * y + 1 - box, d2 = dx * dx + dy * dy;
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
        DottedRect(hdc,
                   RECT{box + 2, ty, std::min<int>(rc.right, box + 6 + TextW(hdc, w->text, true)),
                        ty + tm.tmHeight});
    }
}

void PaintGroup(HWND h, HDC hdc, const RECT& rc) {
    Window* w = Win(h);
    TEXTMETRIC tm;
    GetTextMetrics(hdc, &tm);
    HBRUSH b = ControlBrush(h, hdc, CTLCOLOR_BTN);
    const int mid = tm.tmHeight / 2;
    RECT frame{rc.left, rc.top + mid, rc.right, rc.bottom};
    FrameRect(hdc, &frame, GetStockObject(BLACK_BRUSH));
    if (!w->text.empty()) {
        const int tw = TextW(hdc, w->text, true);
        RECT tr{8, 0, std::min<int>(rc.right - 2, 8 + tw + 4), tm.tmHeight};
        FillRect(hdc, &tr, b);
        SetBkMode(hdc, TRANSPARENT);
        RECT text_rect{10, 0, tr.right, tm.tmHeight};
        DrawText(hdc, w->text.c_str(), -1, &text_rect, DT_LEFT | DT_SINGLELINE);
    }
}

void Click(HWND h) {
    Window* w = Win(h);
    if (!w) return;
    ControlState& s = St(h);
    const DWORD k = BtnKind(w);
    if (k == BS_AUTOCHECKBOX) {
        s.checked = !s.checked;
        InvalidateRect(h, nullptr, TRUE);
    } else if (k == BS_AUTORADIOBUTTON) {
        s.checked = true;
        InvalidateRect(h, nullptr, TRUE);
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
            return (s.checked ? 1 : 0) | (s.pushed ? 4 : 0) | (S().focus == h ? 8 : 0);
        case BM_SETSTATE:
            s.pushed = wp != 0;
            InvalidateRect(h, nullptr, TRUE);
            return 0;
        case BM_SETSTYLE:
            w->style = (w->style & ~0x0Fu) | (static_cast<DWORD>(wp) & 0x0F);
            if (lp) InvalidateRect(h, nullptr, TRUE);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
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

// ---- Edit
// -------------------------------------------------------------------------------------------
constexpr int kEditMargin = 2;

Font& EditFont() {
    return SystemFont();
}

int PrefixWidth(const ControlState& s, int n) {
    std::vector<uint32_t> p(s.text.begin(), s.text.begin() + n);
    return TextWidth(EditFont(), p);
}

void EditScrollToCaret(HWND h) {
    ControlState& s = St(h);
    RECT rc;
    GetClientRect(h, &rc);
    const int avail = std::max(1, rc.right - 2 * kEditMargin - 1);
    const int cx = PrefixWidth(s, s.sel_end);
    if (cx < s.scroll) s.scroll = std::max(0, cx - avail / 3);
    if (cx - s.scroll > avail) s.scroll = cx - avail + avail / 3;
    if (s.scroll > cx) s.scroll = cx;
}

void EditChanged(HWND h) {
    EditScrollToCaret(h);
    InvalidateRect(h, nullptr, TRUE);
    Notify(h, EN_CHANGE);
}

bool EditReplaceSelection(HWND h, const std::vector<uint32_t>& with) {
    ControlState& s = St(h);
    Window* w = Win(h);
    const int a = std::min(s.sel_start, s.sel_end), b = std::max(s.sel_start, s.sel_end);
    std::vector<uint32_t> next = s.text;
    next.erase(next.begin() + a, next.begin() + b);
    if (static_cast<int>(next.size() + with.size()) > s.limit) {
        MessageBeep(0);
        return false;
    }
    next.insert(next.begin() + a, with.begin(), with.end());
    if (!(w->style & ES_AUTOHSCROLL)) {
        RECT rc;
        GetClientRect(h, &rc);
        if (TextWidth(EditFont(), next) > rc.right - 2 * kEditMargin - 1) {
            MessageBeep(0);
            return false;
        }
    }
    s.text = std::move(next);
    s.sel_start = s.sel_end = a + static_cast<int>(with.size());
    return true;
}

std::string Utf8(const std::vector<uint32_t>& codes) {
    std::string out;
    for (uint32_t c : codes) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

void PaintEdit(HWND h) {
    Window* w = Win(h);
    ControlState& s = St(h);
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(h, &ps);
    RECT rc;
    GetClientRect(h, &rc);
    HBRUSH b = ControlBrush(h, hdc, CTLCOLOR_EDIT);
    FillRect(hdc, &rc, b);
    const Font& f = EditFont();
    const int y = std::max(0, (rc.bottom - f.tm.tmHeight) / 2);
    const bool focused = S().focus == h;
    const int a = std::min(s.sel_start, s.sel_end), z = std::max(s.sel_start, s.sel_end);
    DC* dc = GetDCObj(hdc);
    std::optional<Region> saved = dc->clip;
    Region inner = Region::FromRect(kEditMargin + dc->org_x, dc->org_y,
                                    rc.right - kEditMargin + dc->org_x + 1, rc.bottom + dc->org_y);
    if (dc->clip)
        dc->clip->Intersect(inner);
    else
        dc->clip = inner;
    dc->drawable.reset();
    SetBkMode(hdc, TRANSPARENT);
    if (!w->enabled) SetTextColor(hdc, kGrayText);
    const int x0 = kEditMargin - s.scroll;
    DrawTextLine(hdc, x0, y, s.text, -1, nullptr);
    if (focused && a != z) {
        const int sx = x0 + PrefixWidth(s, a), ex = x0 + PrefixWidth(s, z);
        Fill(hdc, RECT{sx, y, ex, y + f.tm.tmHeight}, kHighlight);
        SetTextColor(hdc, RGB(255, 255, 255));
        std::vector<uint32_t> part(s.text.begin() + a, s.text.begin() + z);
        DrawTextLine(hdc, sx, y, part, -1, nullptr);
    }
    if (focused) {
        const int cx = x0 + PrefixWidth(s, s.sel_end);
        Fill(hdc, RECT{cx, y, cx + 1, y + f.tm.tmHeight}, 0);
    }
    dc->clip = saved;
    dc->drawable.reset();
    EndPaint(h, &ps);
}

int EditHit(HWND h, int x) {
    ControlState& s = St(h);
    const int px = x - kEditMargin + s.scroll;
    for (int i = 0; i < static_cast<int>(s.text.size()); ++i) {
        const int l = PrefixWidth(s, i), r = PrefixWidth(s, i + 1);
        if (px < (l + r) / 2) return i;
    }
    return static_cast<int>(s.text.size());
}

LRESULT EditProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = Win(h);
    ControlState& s = St(h);
    const int n = static_cast<int>(s.text.size());
    switch (msg) {
        case WM_CREATE:
            s.text = DecodeText(w->text.c_str(), -1);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            PaintEdit(h);
            return 0;
        case WM_SETTEXT:
            s.text = DecodeText(lp ? reinterpret_cast<LPCSTR>(lp) : "", -1);
            s.sel_start = s.sel_end = 0;
            s.scroll = 0;
            EditChanged(h);
            return TRUE;
        case WM_GETTEXT: {
            auto* out = reinterpret_cast<LPSTR>(lp);
            if (!out || wp == 0) return 0;
            const std::string t = Utf8(s.text);
            const int len = std::min<int>(static_cast<int>(wp) - 1, static_cast<int>(t.size()));
            std::memcpy(out, t.data(), len);
            out[len] = 0;
            return len;
        }
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(Utf8(s.text).size());
        case EM_LIMITTEXT:
            s.limit = wp ? static_cast<int>(wp) : 30000;
            return 0;
        case EM_GETSEL:
            return MAKELONG(std::min(s.sel_start, s.sel_end), std::max(s.sel_start, s.sel_end));
        case EM_SETSEL: {
            int a = static_cast<int16_t>(LOWORD(lp)), b = static_cast<int16_t>(HIWORD(lp));
            if (a < 0 || a > n) a = n;
            if (b < 0 || b > n) b = n;
            s.sel_start = a;
            s.sel_end = b;
            EditScrollToCaret(h);
            InvalidateRect(h, nullptr, TRUE);
            return 0;
        }
        case WM_LBUTTONDOWN:
            SetFocus(h);
            s.sel_start = s.sel_end = EditHit(h, static_cast<int16_t>(LOWORD(lp)));
            InvalidateRect(h, nullptr, TRUE);
            return 0;
        case WM_CHAR:
            if (wp == VK_BACK) {
                if (s.sel_start == s.sel_end && s.sel_end > 0) s.sel_start = s.sel_end - 1;
                if (s.sel_start != s.sel_end && EditReplaceSelection(h, {})) EditChanged(h);
            } else if (wp >= 0x20 && wp != 0x7F) {
                if (EditReplaceSelection(h, {static_cast<uint32_t>(wp)})) EditChanged(h);
            }
            return 0;
        case WM_KEYDOWN: {
            const bool shift = (lp >> 30) & 1;
            int caret = s.sel_end;
            switch (wp) {
                case VK_LEFT:
                    caret = std::max(0, caret - 1);
                    break;
                case VK_RIGHT:
                    caret = std::min(n, caret + 1);
                    break;
                case VK_HOME:
                    caret = 0;
                    break;
                case VK_END:
                    caret = n;
                    break;
                case VK_DELETE:
                    if (s.sel_start == s.sel_end && s.sel_end < n) s.sel_end = s.sel_end + 1;
                    if (s.sel_start != s.sel_end && EditReplaceSelection(h, {})) EditChanged(h);
                    return 0;
                default:
                    return 0;
            }
            if (!shift && s.sel_start != s.sel_end && (wp == VK_LEFT || wp == VK_RIGHT))
                caret = wp == VK_LEFT ? std::min(s.sel_start, s.sel_end)
                                      : std::max(s.sel_start, s.sel_end);
            s.sel_end = caret;
            if (!shift) s.sel_start = caret;
            EditScrollToCaret(h);
            InvalidateRect(h, nullptr, TRUE);
            return 0;
        }
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(h, nullptr, TRUE);
            Notify(h, msg == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS);
            return 0;
        case WM_ENABLE:
            InvalidateRect(h, nullptr, TRUE);
            return 0;
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

// ---- ListBox
// ------------------------------------------------------------------------------------------
int ItemHeight() {
    return SystemFont().tm.tmHeight;
}

int VisibleRows(HWND h) {
    RECT rc;
    GetClientRect(h, &rc);
    return std::max(1, rc.bottom / ItemHeight());
}

bool HasScrollBar(HWND h) {
    Window* w = Win(h);
    return (w->style & WS_VSCROLL) && static_cast<int>(St(h).items.size()) > VisibleRows(h);
}

void ListRedraw(HWND h) {
    if (Win(h)->redraw) InvalidateRect(h, nullptr, TRUE);
}

void ClampTop(HWND h) {
    ControlState& s = St(h);
    const int maxtop = std::max(0, static_cast<int>(s.items.size()) - VisibleRows(h));
    s.top = std::clamp(s.top, 0, maxtop);
}

void EnsureVisible(HWND h, int i) {
    ControlState& s = St(h);
    if (i < 0) return;
    if (i < s.top) s.top = i;
    if (i >= s.top + VisibleRows(h)) s.top = i - VisibleRows(h) + 1;
    ClampTop(h);
}

void PaintList(HWND h) {
    Window* w = Win(h);
    ControlState& s = St(h);
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(h, &ps);
    RECT rc;
    GetClientRect(h, &rc);
    HBRUSH b = ControlBrush(h, hdc, CTLCOLOR_LISTBOX);
    FillRect(hdc, &rc, b);
    const bool bar = HasScrollBar(h);
    const int right = bar ? rc.right - kScrollWidth : rc.right;
    const int ih = ItemHeight();
    SetBkMode(hdc, TRANSPARENT);
    const std::vector<int>* tabs =
        (w->style & LBS_USETABSTOPS) && !s.tabs.empty() ? &s.tabs : nullptr;
    for (int i = s.top; i < static_cast<int>(s.items.size()) && (i - s.top) * ih < rc.bottom; ++i) {
        const int y = (i - s.top) * ih;
        const bool sel = i == s.cursel;
        if (sel) Fill(hdc, RECT{0, y, right, y + ih}, kHighlight);
        SetTextColor(hdc, sel ? RGB(255, 255, 255) : (w->enabled ? RGB(0, 0, 0) : kGrayText));
        const auto codes = DecodeText(s.items[i].c_str(), -1);
        DrawTextLine(hdc, 2, y, codes, -1, (w->style & LBS_USETABSTOPS) ? tabs : nullptr);
        if (sel && S().focus == h) DottedRect(hdc, RECT{0, y, right, y + ih});
    }
    if (bar) {
        const int x = rc.right - kScrollWidth;
        Fill(hdc, RECT{x, 0, rc.right, rc.bottom}, kFace);
        Fill(hdc, RECT{x, 0, x + 1, rc.bottom}, 0);
        RECT up{x, 0, rc.right, kScrollWidth},
            down{x, rc.bottom - kScrollWidth, rc.right, rc.bottom};
        for (RECT r : {up, down}) {
            Fill(hdc, r, RGB(255, 255, 255));
            FrameRect(hdc, &r, GetStockObject(BLACK_BRUSH));
        }
        for (int i = 0; i < 4; ++i) {  // arrow heads
            Fill(hdc, RECT{x + 8 - i, 5 + i, x + 9 + i, 6 + i}, 0);
            Fill(hdc, RECT{x + 8 - i, rc.bottom - 6 - i, x + 9 + i, rc.bottom - 5 - i}, 0);
        }
        const int track = rc.bottom - 2 * kScrollWidth - kScrollWidth;
        const int maxtop = std::max(1, static_cast<int>(s.items.size()) - VisibleRows(h));
        const int ty = kScrollWidth + (track > 0 ? track * s.top / maxtop : 0);
        RECT thumb{x, ty, rc.right, ty + kScrollWidth};
        Fill(hdc, thumb, RGB(255, 255, 255));
        FrameRect(hdc, &thumb, GetStockObject(BLACK_BRUSH));
    }
    EndPaint(h, &ps);
}

void UserSelect(HWND h, int i) {
    ControlState& s = St(h);
    if (s.items.empty()) return;
    i = std::clamp(i, 0, static_cast<int>(s.items.size()) - 1);
    EnsureVisible(h, i);
    ListRedraw(h);
    if (i == s.cursel) return;
    s.cursel = i;
    if (Win(h)->style & LBS_NOTIFY) Notify(h, LBN_SELCHANGE);
}

LRESULT InsertItem(HWND h, int at, const char* text) {
    ControlState& s = St(h);
    Window* w = Win(h);
    std::string t = text ? text : "";
    int i = at;
    if (at < 0 || at > static_cast<int>(s.items.size())) i = static_cast<int>(s.items.size());
    if (at == -2) {  // sorted add
        i = 0;
        while (i < static_cast<int>(s.items.size()) && lstrcmpi(s.items[i].c_str(), t.c_str()) <= 0)
            ++i;
    }
    s.items.insert(s.items.begin() + i, t);
    if (s.cursel >= i) ++s.cursel;
    (void)w;
    ListRedraw(h);
    return i;
}

LRESULT ListProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = Win(h);
    ControlState& s = St(h);
    const int count = static_cast<int>(s.items.size());
    const int idx = static_cast<int>(static_cast<intptr_t>(static_cast<int16_t>(LOWORD(wp))));
    switch (msg) {
        case WM_CREATE:
            s.tabs.clear();
            for (int i = 1; i <= 40; ++i) s.tabs.push_back(i * 32 * DialogBaseUnitX() / 4);
            if (w->style & LBS_NOREDRAW) w->redraw = false;
            {
                // Whole rows only: the box shrinks to a multiple of the item height.
                RECT rc;
                GetClientRect(h, &rc);
                const int rows = std::max(1, rc.bottom / ItemHeight());
                if (rc.bottom != rows * ItemHeight())
                    SetWindowPos(h, nullptr, 0, 0, w->rect.right - w->rect.left,
                                 rows * ItemHeight() + (w->rect.bottom - w->rect.top - rc.bottom),
                                 SWP_NOMOVE | SWP_NOZORDER);
            }
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            PaintList(h);
            return 0;
        case WM_SETREDRAW:
            w->redraw = wp != 0;
            if (wp) InvalidateRect(h, nullptr, TRUE);
            return 0;
        case LB_ADDSTRING:
            return InsertItem(h, (w->style & LBS_SORT) ? -2 : -1, reinterpret_cast<LPCSTR>(lp));
        case LB_INSERTSTRING:
            return InsertItem(h, idx < 0 ? -1 : idx, reinterpret_cast<LPCSTR>(lp));
        case LB_DELETESTRING:
            if (idx < 0 || idx >= count) return LB_ERR;
            s.items.erase(s.items.begin() + idx);
            if (s.cursel == idx)
                s.cursel = -1;
            else if (s.cursel > idx)
                --s.cursel;
            ClampTop(h);
            ListRedraw(h);
            return count - 1;
        case LB_RESETCONTENT:
            s.items.clear();
            s.cursel = -1;
            s.top = 0;
            ListRedraw(h);
            return 0;
        case LB_SETCURSEL:
            if (idx < 0 || idx >= count) {
                s.cursel = -1;
                ListRedraw(h);
                return LB_ERR;
            }
            s.cursel = idx;
            EnsureVisible(h, idx);
            ListRedraw(h);
            return idx;
        case LB_GETCURSEL:
            return s.cursel < 0 ? LB_ERR : s.cursel;
        case LB_GETSEL:
            return idx == s.cursel && idx >= 0 ? 1 : 0;
        case LB_GETCOUNT:
            return count;
        case LB_GETTEXTLEN:
            return idx < 0 || idx >= count ? LB_ERR : static_cast<LRESULT>(s.items[idx].size());
        case LB_GETTEXT: {
            if (idx < 0 || idx >= count || !lp) return LB_ERR;
            std::memcpy(reinterpret_cast<char*>(lp), s.items[idx].c_str(), s.items[idx].size() + 1);
            return static_cast<LRESULT>(s.items[idx].size());
        }
        case LB_FINDSTRING:
        case LB_SELECTSTRING: {
            const char* p = reinterpret_cast<LPCSTR>(lp);
            if (!p || count == 0) return LB_ERR;
            const size_t plen = std::strlen(p);
            for (int k = 1; k <= count; ++k) {
                const int i = ((idx < 0 ? -1 : idx) + k) % count;
                if (s.items[i].size() >= plen && strncasecmp(s.items[i].c_str(), p, plen) == 0) {
                    if (msg == LB_SELECTSTRING) {
                        s.cursel = i;
                        EnsureVisible(h, i);
                        ListRedraw(h);
                    }
                    return i;
                }
            }
            return LB_ERR;
        }
        case LB_SETTABSTOPS: {
            s.tabs.clear();
            const int* t = reinterpret_cast<const int*>(lp);
            const int bx = DialogBaseUnitX();
            if (wp == 0 || !t) {
                for (int i = 1; i <= 40; ++i) s.tabs.push_back(i * 32 * bx / 4);
            } else if (wp == 1) {
                for (int i = 1; i <= 40; ++i) s.tabs.push_back(i * t[0] * bx / 4);
            } else {
                for (WPARAM i = 0; i < wp; ++i) s.tabs.push_back(t[i] * bx / 4);
            }
            ListRedraw(h);
            return TRUE;
        }
        case LB_GETTOPINDEX:
            return s.top;
        case LB_SETTOPINDEX:
            s.top = idx;
            ClampTop(h);
            ListRedraw(h);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            SetFocus(h);
            RECT rc;
            GetClientRect(h, &rc);
            const int x = static_cast<int16_t>(LOWORD(lp)), y = static_cast<int16_t>(HIWORD(lp));
            if (HasScrollBar(h) && x >= rc.right - kScrollWidth) {
                if (y < kScrollWidth)
                    --s.top;
                else if (y >= rc.bottom - kScrollWidth)
                    ++s.top;
                else
                    s.top += y < rc.bottom / 2 ? -VisibleRows(h) : VisibleRows(h);
                ClampTop(h);
                ListRedraw(h);
                return 0;
            }
            const int i = s.top + y / ItemHeight();
            if (i >= count) return 0;
            UserSelect(h, i);
            if (msg == WM_LBUTTONDBLCLK && Win(h) && (Win(h)->style & LBS_NOTIFY))
                Notify(h, LBN_DBLCLK);
            return 0;
        }
        case WM_KEYDOWN: {
            int i = s.cursel;
            switch (wp) {
                case VK_UP:
                    i = i < 0 ? 0 : i - 1;
                    break;
                case VK_DOWN:
                    i = i + 1;
                    break;
                case VK_HOME:
                    i = 0;
                    break;
                case VK_END:
                    i = count - 1;
                    break;
                case VK_PRIOR:
                    i -= VisibleRows(h) - 1;
                    break;
                case VK_NEXT:
                    i += VisibleRows(h) - 1;
                    break;
                default:
                    return 0;
            }
            UserSelect(h, i);
            return 0;
        }
        case WM_CHAR:
            if (wp > 0x20 && count > 0) {
                const char p[2] = {static_cast<char>(wp), 0};
                const LRESULT i = SendMessage(h, LB_FINDSTRING, static_cast<WPARAM>(s.cursel),
                                              reinterpret_cast<LPARAM>(p));
                if (i != LB_ERR) UserSelect(h, static_cast<int>(i));
            }
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            ListRedraw(h);
            if (w->style & LBS_NOTIFY) Notify(h, msg == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
            return 0;
        case WM_ENABLE:
            ListRedraw(h);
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

void RegisterControlClasses() {
    Register("Static", StaticProc, 0);
    Register("Button", ButtonProc, 0);
    Register("Edit", EditProc, 0);
    Register("ListBox", ListProc, CS_DBLCLKS);
}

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
