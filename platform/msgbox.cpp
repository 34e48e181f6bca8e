// Message boxes: a modal dialog built on the fly from the text, with an icon and OK, OK and
// Cancel, Yes and No, or Yes, No and Cancel; and the beep.
#include <algorithm>
#include <string>

#include "platform/internal.h"

namespace {

UINT g_type = 0;  // the running box's type, read by its dialog procedure

// Ends the box with the id of the button pressed, which becomes MessageBox's result. Other
// commands are swallowed.
BOOL MSGBOXPROC(HWND dlg, UINT msg, WPARAM wParam, LPARAM) {
    if (msg == WM_INITDIALOG) return TRUE;
    if (msg != WM_COMMAND) return FALSE;
    const int id = static_cast<int>(wParam);
    const UINT buttons = g_type & 0x0F;
    if (id == IDCANCEL && !GetDlgItem(dlg, IDCANCEL)) {
        // Esc or close without a Cancel button: an OK box answers OK, others stay open.
        if (buttons == MB_OK) EndDialog(dlg, IDOK);
        return TRUE;
    }
    if (id == IDOK || id == IDCANCEL || id == IDYES || id == IDNO) EndDialog(dlg, id);
    return TRUE;
}

}  // namespace

using namespace plat;

// Measures the text in pixels, lays out a dialog template in dialog units, and runs it modally.
// Returns the id of the button, or 0 if the dialog could not be created.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    const int bx = DialogBaseUnitX(), by = DialogBaseUnitY();
    // Pixels to dialog units, a quarter of the base width and an eighth of the base height,
    // rounded up so that text is not cut. With bx 8, 33 pixels give (132 + 7) / 8 = 17.
    auto to_dx = [&](int px) { return (px * 4 + bx - 1) / bx; };
    auto to_dy = [&](int py) { return (py * 8 + by - 1) / by; };
    Font& f = SystemFont();
    // Lines of the text, wrapped at 360 pixels.
    const std::string body = text ? text : "";
    int text_w = 0, lines = 0;
    {
        auto codes = DecodeText(body.c_str(), -1);
        std::vector<uint32_t> line;
        auto flush = [&] {
            text_w = std::max(text_w, std::min(360, LineWidth(f, line, nullptr)));
            const int w = LineWidth(f, line, nullptr);
            // Rounds up to whole rows: 800 pixels take (800 + 359) / 360 = 3. A blank line
            // measures 0 and still counts as one.
            lines += std::max(1, (w + 359) / 360);
            line.clear();
        };
        for (uint32_t c : codes) {
            if (c == '\n')
                flush();
            else
                line.push_back(c);
        }
        // The last line has no newline to flush it; this also gives an empty text one line.
        flush();
    }
    const UINT icon_kind = type & 0xF0;
    const char* icon = icon_kind == MB_ICONHAND          ? "#32513"
                       : icon_kind == MB_ICONQUESTION    ? "#32514"
                       : icon_kind == MB_ICONEXCLAMATION ? "#32515"
                       : icon_kind == MB_ICONASTERISK    ? "#32516"
                                                         : nullptr;
    struct Btn {
        int id;
        const char* label;
    };
    std::vector<Btn> buttons;
    switch (type & 0x0F) {
        case MB_OKCANCEL:
            buttons = {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
            break;
        case MB_YESNO:
            buttons = {{IDYES, "&Yes"}, {IDNO, "&No"}};
            break;
        case MB_YESNOCANCEL:
            buttons = {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
            break;
        // MB_OK and any button set not listed above get a single OK.
        default:
            buttons = {{IDOK, "OK"}};
            break;
    }
    // Asking for the second button when there is one only falls back to the first.
    const int def = (type & MB_DEFBUTTON2) && buttons.size() > 1 ? 1 : 0;
    // Position and size are zero here and filled in once the contents are measured.
    DialogResource t{0,
                     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                     0,
                     0,
                     0,
                     0,
                     caption ? caption : "Error",
                     {}};
    const int margin = 6;  // dialog units
    const int text_x = icon ? margin + to_dx(32) + margin : margin;
    const int text_cx = to_dx(text_w) + 2;
    const int text_cy = to_dy(lines * f.tm.tmHeight);
    const int top_h = std::max(text_cy, icon ? to_dy(32) : 0);
    const int btn_cx = 40, btn_cy = 14, gap = 8;
    // Three buttons take 3 * 40 + 2 * 8 = 136 units, so such a box is at least 148 wide with its
    // margins.
    const int btns_w =
        static_cast<int>(buttons.size()) * btn_cx + (static_cast<int>(buttons.size()) - 1) * gap;
    t.cx = std::max(text_x + text_cx + margin, btns_w + 2 * margin);
    t.cy = margin + top_h + margin + btn_cy + margin;
    if (icon) t.items.push_back({DlgItemKind::Icon, icon, 0xFFFE, margin, margin, 0, 0});
    // Centred on the icon's height when the text is shorter. SS_NOPREFIX shows an ampersand in the
    // text as it is.
    t.items.push_back({DlgItemKind::LText, body, 0xFFFF, text_x, margin + (top_h - text_cy) / 2,
                       text_cx, text_cy, SS_NOPREFIX});
    int x = (t.cx - btns_w) / 2;
    for (size_t i = 0; i < buttons.size(); ++i) {
        t.items.push_back(
            {static_cast<int>(i) == def ? DlgItemKind::DefPushButton : DlgItemKind::PushButton,
             buttons[i].label, buttons[i].id, x, t.cy - margin - btn_cy, btn_cx, btn_cy});
        x += btn_cx + gap;
    }
    // Centred over the owner, or on the screen.
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    HWND top = TopLevelOf(owner);
    if (Win(top)) GetWindowRect(top, &area);
    // The box's size goes back to pixels here: 200 units at bx 8 are 400 pixels, so over an area
    // from 100 to 900 the left edge is (1000 - 400) / 2 = 300.
    const int px = (area.left + area.right - t.cx * bx / 4) / 2,
              py = (area.top + area.bottom - t.cy * by / 8) / 2;
    POINT origin{0, 0};
    if (Win(top)) ClientToScreen(top, &origin);
    // The template's position is relative to the owner's client area, so its screen origin is
    // taken off before converting to units.
    t.x = (px - origin.x) * 4 / bx;
    t.y = (py - origin.y) * 8 / by;
    // Saved and restored so that a box opened while another runs leaves the outer one its own
    // type.
    const UINT saved = g_type;
    g_type = type;
    HWND dlg =
        CreateDialogFromTemplate(DefaultInstance(), t, top, MSGBOXPROC, 0, DialogMode::Modal);
    int result = dlg ? RunModalLoop(dlg) : 0;
    g_type = saved;
    if (result < 0) result = 0;
    return result;
}

// The sound type is ignored, and without a backend the call is silent.
void MessageBeep(UINT) {
    if (S().backend) S().backend->Beep();
}
