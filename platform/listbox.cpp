// The ListBox control: sorted or not, tab stops, whole rows, a scroll bar when needed, selection
// by click and keys, LBN_SELCHANGE and LBN_DBLCLK, WM_SETREDRAW.
#include <strings.h>

#include <algorithm>
#include <cstring>

#include "platform/controls_shared.h"

namespace plat::ctl {

namespace {

// Rows are as high as the list's font (WM_SETFONT), the system font when none was set.
int ItemHeight(HWND h) {
    return FontOf(St(h).font).tm.tmHeight;
}

// Counts whole rows only, so a client height of 100 with 16-pixel rows gives 6 and ignores the
// last 4 pixels. The floor of 1 keeps paging and scrolling arithmetic working in a box lower than
// one row.
int VisibleRows(HWND h) {
    RECT rc;
    GetClientRect(h, &rc);
    return std::max(1, rc.bottom / ItemHeight(h));
}

// Worked out afresh from the style and the item count, so painting and hit testing agree without a
// stored flag. A list that fits exactly has no bar.
bool HasScrollBar(HWND h) {
    Window* w = Win(h);
    return (w->style & WS_VSCROLL) && static_cast<int>(St(h).items.size()) > VisibleRows(h);
}

// While WM_SETREDRAW has drawing off this does nothing. The repaint that was skipped is made up
// for when the message turns drawing on again.
void ListRedraw(HWND h) {
    if (Win(h)->redraw) InvalidateRect(h, nullptr, TRUE);
}

// Keeps the last page full: 10 items with 4 visible rows limit top to 6, and 3 items force it to
// 0. Call it after changing top, the font or removing items.
void ClampTop(HWND h) {
    ControlState& s = St(h);
    const int maxtop = std::max(0, static_cast<int>(s.items.size()) - VisibleRows(h));
    s.top = std::clamp(s.top, 0, maxtop);
}

// Scrolls no further than needed. With 4 visible rows and top at 2, item 7 gives top = 7 - 4 + 1 =
// 4, so rows 4 to 7 show.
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
    const int ih = ItemHeight(h);
    SetBkMode(hdc, TRANSPARENT);
    if (s.font) SelectObject(hdc, s.font);
    const std::vector<int>* tabs =
        (w->style & LBS_USETABSTOPS) && !s.tabs.empty() ? &s.tabs : nullptr;
    // The bound tests where a row starts, so a row only partly inside the client area is drawn
    // too.
    for (int i = s.top; i < static_cast<int>(s.items.size()) && (i - s.top) * ih < rc.bottom; ++i) {
        const int y = (i - s.top) * ih;
        const bool sel = i == s.cursel;
        if (sel) Fill(hdc, RECT{0, y, right, y + ih}, kHighlight);
        SetTextColor(hdc, sel ? RGB(255, 255, 255) : (w->enabled ? RGB(0, 0, 0) : kGrayText));
        const auto codes = DecodeText(s.items[i].c_str(), -1);
        DrawTextLine(hdc, 2, y, codes, -1, (w->style & LBS_USETABSTOPS) ? tabs : nullptr);
        if (sel && S().focus == h) DottedRect(hdc, RECT{0, y, right, y + ih});
    }
    // The bar is drawn after the rows so that it covers item text running past `right`, which the
    // text call is not told about.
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
        // Line i of each head is 2i + 1 pixels wide: 1 pixel at the tip, 7 at the base. The lower
        // head is the mirror image, built upwards from its tip.
        for (int i = 0; i < 4; ++i) {  // arrow heads
            Fill(hdc, RECT{x + 8 - i, 5 + i, x + 9 + i, 6 + i}, 0);
            Fill(hdc, RECT{x + 8 - i, rc.bottom - 6 - i, x + 9 + i, rc.bottom - 5 - i}, 0);
        }
        // The distance the thumb can travel: the height less both arrow boxes and the thumb
        // itself. With top at 3 and maxtop at 6 the thumb sits half that distance below the up
        // arrow; in a box too low for any travel it stays right under the arrow.
        const int track = rc.bottom - 2 * kScrollWidth - kScrollWidth;
        const int maxtop = std::max(1, static_cast<int>(s.items.size()) - VisibleRows(h));
        const int ty = kScrollWidth + (track > 0 ? track * s.top / maxtop : 0);
        RECT thumb{x, ty, rc.right, ty + kScrollWidth};
        Fill(hdc, thumb, RGB(255, 255, 255));
        FrameRect(hdc, &thumb, GetStockObject(BLACK_BRUSH));
    }
    EndPaint(h, &ps);
}

// The common end of mouse and keyboard selection. It takes any index and clamps it, and scrolls to
// the item even when it is already selected, but notifies only on a change. The new selection is
// stored before Notify, so a parent asking for it in its handler gets the new one.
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

// Where InsertItem puts a new item: at an index, at the end, or in sorted order.
constexpr int kAtEnd = -1;
// Negative like kAtEnd, so neither can be mistaken for an index.
constexpr int kSorted = -2;

// An index out of range appends. The sorted case steps past every item that compares less or
// equal, ignoring case, so "bee" goes after an existing "Bee"; it relies on the items already
// being in order. Null text is stored as an empty string.
LRESULT InsertItem(HWND h, int at, const char* text) {
    ControlState& s = St(h);
    std::string t = text ? text : "";
    int i = at;
    if (at < 0 || at > static_cast<int>(s.items.size())) i = static_cast<int>(s.items.size());
    if (at == kSorted) {
        i = 0;
        while (i < static_cast<int>(s.items.size()) && lstrcmpi(s.items[i].c_str(), t.c_str()) <= 0)
            ++i;
    }
    s.items.insert(s.items.begin() + i, t);
    // Keeps the same item selected when the new one lands at or before it. With no selection,
    // cursel is -1 and never reaches i.
    if (s.cursel >= i) ++s.cursel;
    ListRedraw(h);
    return i;
}

// Tab stops in dialog units: none given means every 32, one given means every that many.
void SetTabStops(HWND h, WPARAM count, const int* stops) {
    ControlState& s = St(h);
    s.tabs.clear();
    // The stops are stored in pixels, a horizontal dialog unit being a quarter of the base unit.
    // With a base unit of 8, 32 units become 32 * 8 / 4 = 64 pixels. Multiplying first keeps the
    // rounding to one division.
    const int bx = DialogBaseUnitX();
    if (count == 0 || !stops) {
        for (int i = 1; i <= 40; ++i) s.tabs.push_back(i * 32 * bx / 4);
    } else if (count == 1) {
        for (int i = 1; i <= 40; ++i) s.tabs.push_back(i * stops[0] * bx / 4);
    } else {
        for (WPARAM i = 0; i < count; ++i) s.tabs.push_back(stops[i] * bx / 4);
    }
}

void OnCreate(HWND h) {
    Window* w = Win(h);
    SetTabStops(h, 0, nullptr);
    if (w->style & LBS_NOREDRAW) w->redraw = false;
    // Whole rows only: the box shrinks to a multiple of the item height.
    RECT rc;
    GetClientRect(h, &rc);
    const int rows = std::max(1, rc.bottom / ItemHeight(h));
    // SetWindowPos takes the outer height, so the part outside the client area is added back. A
    // client height of 100 in a 102-pixel window with 16-pixel rows becomes 6 * 16 + 2 = 98.
    if (rc.bottom != rows * ItemHeight(h))
        SetWindowPos(h, nullptr, 0, 0, w->rect.right - w->rect.left,
                     rows * ItemHeight(h) + (w->rect.bottom - w->rect.top - rc.bottom),
                     SWP_NOMOVE | SWP_NOZORDER);
}

LRESULT DeleteItem(HWND h, int idx) {
    ControlState& s = St(h);
    const int count = static_cast<int>(s.items.size());
    if (idx < 0 || idx >= count) return LB_ERR;
    s.items.erase(s.items.begin() + idx);
    // Deleting the selected item leaves no selection; deleting one above it shifts the index, so 5
    // becomes 4 and still means the same item.
    if (s.cursel == idx)
        s.cursel = -1;
    else if (s.cursel > idx)
        --s.cursel;
    ClampTop(h);
    ListRedraw(h);
    return count - 1;
}

// Selection by the program: unlike UserSelect it sends no LBN_SELCHANGE. An index out of range, -1
// included, clears the selection and returns LB_ERR.
LRESULT SetCurSel(HWND h, int idx) {
    ControlState& s = St(h);
    if (idx < 0 || idx >= static_cast<int>(s.items.size())) {
        s.cursel = -1;
        ListRedraw(h);
        return LB_ERR;
    }
    s.cursel = idx;
    EnsureVisible(h, idx);
    ListRedraw(h);
    return idx;
}

// No buffer size comes with the message, so `out` must have room for the text length plus the
// terminating zero.
LRESULT GetItemText(HWND h, int idx, char* out) {
    ControlState& s = St(h);
    if (idx < 0 || idx >= static_cast<int>(s.items.size()) || !out) return LB_ERR;
    std::memcpy(out, s.items[idx].c_str(), s.items[idx].size() + 1);
    return static_cast<LRESULT>(s.items[idx].size());
}

// The first item after `after` (wrapping round) that starts with the prefix, any case; with
// `select` it also becomes the selection.
LRESULT FindPrefix(HWND h, int after, const char* prefix, bool select) {
    ControlState& s = St(h);
    const int count = static_cast<int>(s.items.size());
    if (!prefix || count == 0) return LB_ERR;
    const size_t plen = std::strlen(prefix);
    for (int k = 1; k <= count; ++k) {
        // With 5 items and `after` at 3 the order is 4, 0, 1, 2, 3, so the starting item is tried
        // last. A negative `after` starts at item 0.
        const int i = ((after < 0 ? -1 : after) + k) % count;
        if (s.items[i].size() >= plen && strncasecmp(s.items[i].c_str(), prefix, plen) == 0) {
            if (select) {
                s.cursel = i;
                EnsureVisible(h, i);
                ListRedraw(h);
            }
            return i;
        }
    }
    return LB_ERR;
}

// A press on the scroll bar scrolls (arrows by a row, the track by a page); on a row it selects,
// and a double click there also notifies.
void OnMouseDown(HWND h, UINT msg, LPARAM lp) {
    ControlState& s = St(h);
    SetFocus(h);
    RECT rc;
    GetClientRect(h, &rc);
    const int x = static_cast<int16_t>(LOWORD(lp)), y = static_cast<int16_t>(HIWORD(lp));
    if (HasScrollBar(h) && x >= rc.right - kScrollWidth) {
        // The track is split at half the height of the box, not at the thumb: a press above the
        // middle goes a page up, below it a page down. ClampTop then stops top at either end, and
        // the selection stays as it is.
        if (y < kScrollWidth)
            --s.top;
        else if (y >= rc.bottom - kScrollWidth)
            ++s.top;
        else
            s.top += y < rc.bottom / 2 ? -VisibleRows(h) : VisibleRows(h);
        ClampTop(h);
        ListRedraw(h);
        return;
    }
    const int i = s.top + y / ItemHeight(h);
    // Tested here because UserSelect would clamp a press below the last item to that item.
    if (i >= static_cast<int>(s.items.size())) return;
    UserSelect(h, i);
    // UserSelect may have notified the parent, whose handler can destroy the list, so the window
    // is looked up again before its style is read.
    if (msg == WM_LBUTTONDBLCLK && Win(h) && (Win(h)->style & LBS_NOTIFY)) Notify(h, LBN_DBLCLK);
}

// Only computes a target and leaves the limits to UserSelect: Up on item 0 asks for -1 and gets 0.
// Down with no selection goes from -1 to the first item.
void OnKeyDown(HWND h, WPARAM vk) {
    ControlState& s = St(h);
    int i = s.cursel;
    switch (vk) {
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
            i = static_cast<int>(s.items.size()) - 1;
            break;
        case VK_PRIOR:
            // A page is one row less than what is visible, so with 6 rows it moves by 5 and one
            // row stays in sight.
            i -= VisibleRows(h) - 1;
            break;
        case VK_NEXT:
            i += VisibleRows(h) - 1;
            break;
        default:
            return;
    }
    UserSelect(h, i);
}

// A typed character selects the next item that starts with it.
void OnChar(HWND h, WPARAM ch) {
    ControlState& s = St(h);
    if (ch <= 0x20 || s.items.empty()) return;
    const char p[2] = {static_cast<char>(ch), 0};
    // The search starts behind the selection, so typing the same letter again steps through the
    // items that begin with it. LB_FINDSTRING only finds; UserSelect then selects and notifies.
    const LRESULT i =
        SendMessage(h, LB_FINDSTRING, static_cast<WPARAM>(s.cursel), reinterpret_cast<LPARAM>(p));
    if (i != LB_ERR) UserSelect(h, static_cast<int>(i));
}

}  // namespace

LRESULT ListProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = Win(h);
    ControlState& s = St(h);
    const int count = static_cast<int>(s.items.size());
    // The index is the sign-extended low word of wParam, so 0xFFFF arrives as -1.
    const int idx = static_cast<int>(static_cast<intptr_t>(static_cast<int16_t>(LOWORD(wp))));
    switch (msg) {
        // Creation and painting.
        case WM_CREATE:
            OnCreate(h);
            return 0;
        case WM_ERASEBKGND:
            // Reports the background as done, because PaintList fills the whole client area
            // itself.
            return 1;
        case WM_PAINT:
            PaintList(h);
            return 0;
        case WM_SETREDRAW:
            w->redraw = wp != 0;
            if (wp) InvalidateRect(h, nullptr, TRUE);
            return 0;

        // The items.
        case LB_ADDSTRING:
            return InsertItem(h, (w->style & LBS_SORT) ? kSorted : kAtEnd,
                              reinterpret_cast<LPCSTR>(lp));
        case LB_INSERTSTRING:
            // Every negative index becomes kAtEnd, so a caller's -2 is not taken for kSorted.
            return InsertItem(h, idx < 0 ? kAtEnd : idx, reinterpret_cast<LPCSTR>(lp));
        case LB_DELETESTRING:
            return DeleteItem(h, idx);
        case LB_RESETCONTENT:
            s.items.clear();
            s.cursel = -1;
            s.top = 0;
            ListRedraw(h);
            return 0;
        case LB_GETCOUNT:
            return count;
        case LB_GETTEXTLEN:
            return idx < 0 || idx >= count ? LB_ERR : static_cast<LRESULT>(s.items[idx].size());
        case LB_GETTEXT:
            return GetItemText(h, idx, reinterpret_cast<char*>(lp));
        case LB_FINDSTRING:
        case LB_SELECTSTRING:
            return FindPrefix(h, idx, reinterpret_cast<LPCSTR>(lp), msg == LB_SELECTSTRING);
        case LB_SETTABSTOPS:
            SetTabStops(h, wp, reinterpret_cast<const int*>(lp));
            ListRedraw(h);
            return TRUE;

        // Selection and scrolling.
        case LB_SETCURSEL:
            return SetCurSel(h, idx);
        case LB_GETCURSEL:
            return s.cursel < 0 ? LB_ERR : s.cursel;
        case LB_GETSEL:
            // The second test keeps index -1 from matching the -1 that stands for no selection.
            return idx == s.cursel && idx >= 0 ? 1 : 0;
        case LB_GETTOPINDEX:
            return s.top;
        case LB_SETTOPINDEX:
            s.top = idx;
            ClampTop(h);
            ListRedraw(h);
            return 0;

        // Input and focus.
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            OnMouseDown(h, msg, lp);
            return 0;
        case WM_KEYDOWN:
            // The parent sees the key first. An answer of -2 means it has dealt with it; after any
            // other answer the list handles the key as usual.
            if ((w->style & LBS_WANTKEYBOARDVKEY) && GetParent(h) &&
                SendMessage(GetParent(h), WM_VKEYTOITEM, wp, static_cast<LPARAM>(HandleWord(h))) ==
                    -2)
                return 0;
            OnKeyDown(h, wp);
            return 0;
        case WM_CHAR:
            OnChar(h, wp);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // The dotted frame around the selected row is drawn only with the focus, so gaining or
            // losing it needs a repaint.
            ListRedraw(h);
            if (w->style & LBS_NOTIFY) Notify(h, msg == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
            return 0;
        case WM_ENABLE:
            ListRedraw(h);
            return 0;
        case WM_SETFONT:
            s.font = reinterpret_cast<HGDIOBJ>(wp);
            // The new font can change the row height and with it the number of visible rows, so
            // the font must be stored before this.
            ClampTop(h);
            if (LOWORD(lp)) ListRedraw(h);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(s.font);
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

}  // namespace plat::ctl
