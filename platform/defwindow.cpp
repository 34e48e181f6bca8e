// The default window procedure: closing, system commands, the menu keys and clicks, erasing
// with the class brush, window text, control colours and activation.
#include <algorithm>
#include <cstring>

#include "platform/internal.h"

using namespace plat;

// ---- DefWindowProc
LRESULT DefWindowProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = Win(h);
    if (!w) return 0;
    switch (msg) {
        case WM_CLOSE:
            // Dialogs do not come this far: DefDlgProc answers WM_CLOSE itself by posting
            // IDCANCEL.
            DestroyWindow(h);
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits of a system command are reserved for the system, so they are
            // masked off before comparing.
            switch (wParam & 0xFFF0) {
                case SC_CLOSE:
                    SendMessage(h, WM_CLOSE, 0, 0);
                    return 0;
                case SC_MINIMIZE:
                    ShowWindow(h, SW_MINIMIZE);
                    return 0;
                case SC_RESTORE:
                    ShowWindow(h, SW_RESTORE);
                    return 0;
                case SC_KEYMENU:
                    // Item -1 means that no menu is chosen yet; lParam carries the mnemonic typed
                    // with Alt, or 0 when F10 was pressed.
                    if (Win(h) && Win(h)->menu)
                        TrackMenu(h, -1, static_cast<uint32_t>(lParam), MenuInput::Keyboard);
                    return 0;
                default:
                    return 0;
            }
        case WM_NCLBUTTONDOWN:
            if (wParam == HTMENU && w->menu) {
                POINT p{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
                // MenuBarItemAt wants x counted from the client area's left edge. The casts above
                // keep negative screen positions negative.
                const int item = MenuBarItemAt(h, p.x - w->client.left);
                if (item >= 0) TrackMenu(h, item, 0, MenuInput::Mouse);
            }
            return 0;
        case WM_SYSCHAR: {
            HWND top = TopLevelOf(h);
            Window* t = Win(top);
            // Alt+Space is left out so that it does not search the menu bar for a blank.
            if (t && t->menu && wParam != ' ')
                SendMessage(top, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
            return 0;
        }
        case WM_SYSKEYDOWN:
            // Bit 29 of lParam says that Alt is held, so F4 alone does not close the window.
            if (wParam == VK_F4 && (lParam & (1 << 29)))
                SendMessage(TopLevelOf(h), WM_SYSCOMMAND, SC_CLOSE, 0);
            if (wParam == VK_F10) SendMessage(TopLevelOf(h), WM_SYSCOMMAND, SC_KEYMENU, 0);
            return 0;
        case WM_ERASEBKGND: {
            HBRUSH b = w->cls ? w->cls->wc.hbrBackground : nullptr;
            // Zero tells the sender that the background has not been erased.
            if (!b) return 0;
            RECT r;
            GetClientRect(h, &r);
            FillRect(reinterpret_cast<HDC>(wParam), &r, b);
            return 1;
        }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // The empty pair marks the window as painted; without it WM_PAINT would keep coming.
            BeginPaint(h, &ps);
            EndPaint(h, &ps);
            return 0;
        }
        case WM_SETTEXT:
            w->text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
            if (IsTopLevel(*w) && w->surface) S().backend->SetTitle(w->surface, w->text);
            return TRUE;
        case WM_GETTEXT: {
            auto* out = reinterpret_cast<LPSTR>(lParam);
            const int size = static_cast<int>(wParam);
            if (!out || size <= 0) return 0;
            // One byte is kept for the terminator: a size of 5 turns "Search" into "Sear" and
            // returns 4.
            const int n = std::min<int>(size - 1, static_cast<int>(w->text.size()));
            std::memcpy(out, w->text.data(), n);
            out[n] = 0;
            return n;
        }
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(w->text.size());
        case WM_CTLCOLOR: {
            HDC hdc = reinterpret_cast<HDC>(wParam);
            SetTextColor(hdc, RGB(0, 0, 0));
            SetBkColor(hdc, RGB(255, 255, 255));
            return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
        }
        case WM_SETREDRAW:
            w->redraw = wParam != 0;
            return 0;
        case WM_ACTIVATE:
            if (wParam && IsTopLevel(*w)) {
                HWND f = S().focus;
                if (!f || TopLevelOf(f) != h) {
                    // The control that last had the focus may be gone or belong to another window
                    // by now; then the window itself takes the focus. A focus already inside this
                    // window is left where it is.
                    HWND want =
                        Win(w->last_focus) && TopLevelOf(w->last_focus) == h ? w->last_focus : h;
                    SetFocus(want);
                }
            }
            return 0;
        default:
            return 0;
    }
}
