// The single-line Edit control: caret, typing, selection, limit, horizontal scrolling and
// EN_CHANGE.
#include <algorithm>
#include <cstring>

#include "platform/controls_shared.h"

namespace plat::ctl {

namespace {

// Runs a one-line text field on per-window state: a vector of code points, two selection offsets
// and a scroll in pixels. EditProc routes messages to the helpers, which reach that state through
// St(h). Typing and deleting go through EditReplaceSelection, which may refuse; on success the
// caller runs EditChanged to scroll, repaint and send EN_CHANGE. sel_end is the caret and may lie
// before sel_start, so code that needs a range sorts the two first.
constexpr int kEditMargin = 2;

Font& EditFont() {
    return SystemFont();
}

// n must lie between 0 and the text length; the iterator range is not checked here.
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
    // Jumping by a third of the view keeps the caret off the edge, so the next few characters need
    // no scroll. With avail 100 and scroll 100, a caret at 80 gives 80 - 33 = 47; a caret at 250
    // gives 250 - 100 + 33 = 183 and so shows at 67.
    if (cx < s.scroll) s.scroll = std::max(0, cx - avail / 3);
    if (cx - s.scroll > avail) s.scroll = cx - avail + avail / 3;
    if (s.scroll > cx) s.scroll = cx;
}

void EditChanged(HWND h) {
    EditScrollToCaret(h);
    InvalidateRect(h, nullptr, TRUE);
    Notify(h, EN_CHANGE);
}

// Builds the result in a copy and stores it after the checks pass, so a refusal leaves text and
// selection as they were. The limit counts code points, not UTF-8 bytes.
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
    // Without ES_AUTOHSCROLL the field may not scroll, so text wider than the view is refused even
    // when it is under the limit.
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

// Packs six bits into each trailing byte: 0xE9 gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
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
    // Text scrolled to the left starts at a negative x, so the clip is narrowed to keep it out of
    // the margins. The caller's clip is put back before EndPaint, and drawable is reset after both
    // changes.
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
    // The whole line is already drawn in the normal colour; the selected part is painted over it,
    // starting at the width of the text before it.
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
        // The middle of a character decides: for one spanning 10 to 18, px 13 puts the caret
        // before it and px 14 after it.
        if (px < (l + r) / 2) return i;
    }
    return static_cast<int>(s.text.size());
}

LRESULT GetText(const ControlState& s, WPARAM size, char* out) {
    if (!out || size == 0) return 0;
    const std::string t = Utf8(s.text);
    // Sizes here are bytes of UTF-8; one byte of the buffer is kept for the closing zero, which
    // the result does not count.
    const int len = std::min<int>(static_cast<int>(size) - 1, static_cast<int>(t.size()));
    std::memcpy(out, t.data(), len);
    out[len] = 0;
    return len;
}

// Positions past the end (or negative) mean the end of the text.
void SetSelection(HWND h, LPARAM lp) {
    ControlState& s = St(h);
    const int n = static_cast<int>(s.text.size());
    // The 16-bit halves are read as signed, so 0xFFFF becomes -1. A start of 0 with an end of -1
    // therefore selects the whole text and leaves the caret at its end.
    int a = static_cast<int16_t>(LOWORD(lp)), b = static_cast<int16_t>(HIWORD(lp));
    if (a < 0 || a > n) a = n;
    if (b < 0 || b > n) b = n;
    s.sel_start = a;
    s.sel_end = b;
    EditScrollToCaret(h);
    InvalidateRect(h, nullptr, TRUE);
}

// Backspace takes the selection or the character before the caret; a printable character
// replaces the selection.
void OnChar(HWND h, WPARAM ch) {
    ControlState& s = St(h);
    if (ch == VK_BACK) {
        // With nothing selected, the character before the caret is selected first, so one deletion
        // path serves both cases. At offset 0 the selection stays empty and nothing is sent.
        if (s.sel_start == s.sel_end && s.sel_end > 0) s.sel_start = s.sel_end - 1;
        if (s.sel_start != s.sel_end && EditReplaceSelection(h, {})) EditChanged(h);
    } else if (ch >= 0x20 && ch != 0x7F) {
        if (EditReplaceSelection(h, {static_cast<uint32_t>(ch)})) EditChanged(h);
    }
}

// Delete takes the selection or the character after the caret.
void DeleteForward(HWND h) {
    ControlState& s = St(h);
    if (s.sel_start == s.sel_end && s.sel_end < static_cast<int>(s.text.size()))
        s.sel_end = s.sel_end + 1;
    if (s.sel_start != s.sel_end && EditReplaceSelection(h, {})) EditChanged(h);
}

// The caret keys move the caret; with Shift they stretch the selection, without it an arrow
// first collapses a selection to its edge on that side.
void OnKeyDown(HWND h, WPARAM vk, LPARAM lp) {
    ControlState& s = St(h);
    const int n = static_cast<int>(s.text.size());
    const bool shift = (lp >> 30) & 1;
    int caret = s.sel_end;
    switch (vk) {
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
            DeleteForward(h);
            return;
        default:
            return;
    }
    // This replaces the one-step move worked out above: with sel_start 2 and sel_end 5, Left first
    // gives 4 and then settles on 2.
    if (!shift && s.sel_start != s.sel_end && (vk == VK_LEFT || vk == VK_RIGHT))
        caret = vk == VK_LEFT ? std::min(s.sel_start, s.sel_end) : std::max(s.sel_start, s.sel_end);
    s.sel_end = caret;
    if (!shift) s.sel_start = caret;
    EditScrollToCaret(h);
    InvalidateRect(h, nullptr, TRUE);
}

}  // namespace

LRESULT EditProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = Win(h);
    ControlState& s = St(h);
    switch (msg) {
        // Creation and painting.
        case WM_CREATE:
            s.text = DecodeText(w->text.c_str(), -1);
            return 0;
        // PaintEdit fills the whole client area itself, so a separate erase is not needed.
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            PaintEdit(h);
            return 0;

        // The text, its limit and the selection.
        case WM_SETTEXT:
            // A null pointer clears the text. The offsets are reset before EditChanged measures up
            // to the caret, since old ones could lie past the end of a shorter text.
            s.text = DecodeText(lp ? reinterpret_cast<LPCSTR>(lp) : "", -1);
            s.sel_start = s.sel_end = 0;
            s.scroll = 0;
            EditChanged(h);
            return TRUE;
        case WM_GETTEXT:
            return GetText(s, wp, reinterpret_cast<LPSTR>(lp));
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(Utf8(s.text).size());
        case EM_LIMITTEXT:
            // Zero restores the default. Text already longer than the new limit is not cut.
            s.limit = wp ? static_cast<int>(wp) : kEditDefaultLimit;
            return 0;
        case EM_GETSEL:
            // The offsets come back in ascending order, so the caller cannot tell at which end the
            // caret is.
            return MAKELONG(std::min(s.sel_start, s.sel_end), std::max(s.sel_start, s.sel_end));
        case EM_SETSEL:
            SetSelection(h, lp);
            return 0;

        // Input and focus.
        case WM_LBUTTONDOWN:
            SetFocus(h);
            s.sel_start = s.sel_end = EditHit(h, static_cast<int16_t>(LOWORD(lp)));
            InvalidateRect(h, nullptr, TRUE);
            return 0;
        case WM_CHAR:
            OnChar(h, wp);
            return 0;
        case WM_KEYDOWN:
            OnKeyDown(h, wp, lp);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // Caret and highlight are drawn only with the focus, so both gaining and losing it
            // need a repaint.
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

}  // namespace plat::ctl
