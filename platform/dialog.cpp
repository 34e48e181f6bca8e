// Dialog boxes from templates in dialog units, modal and modeless, the dialog manager's
// keyboard rules (Tab, Enter, Esc, arrows in radio groups, Alt+mnemonic) and the dialog item
// helpers.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/internal.h"

namespace plat {

namespace {

constexpr const char* kDialogClass = kDialogClassName;

DialogState* Dlg(HWND h) {
    Window* w = Win(h);
    return w ? w->dialog.get() : nullptr;
}

bool IsClass(HWND h, const char* name) {
    Window* w = Win(h);
    return w && w->cls && lstrcmpi(w->cls->name.c_str(), name) == 0;
}

bool IsRadio(HWND h) {
    return IsRadioButton(h);
}

// Tab order is made of controls that pass all of these tests; a dead handle fails as well.
bool CanFocus(HWND h) {
    Window* w = Win(h);
    return w && w->visible && w->enabled && (w->style & WS_TABSTOP);
}

// Focus moved by the dialog manager selects all the text of an edit control.
void FocusControl(HWND h) {
    SetFocus(h);
    // The selection runs from 0 to -1, which an edit control takes as everything up to the end.
    if (IsClass(h, "Edit")) SendMessage(h, EM_SETSEL, 0, MAKELONG(0, -1));
}

enum class TabDirection { Forward, Backward };

// The next control that takes the focus after `from` (the first one when from is none).
HWND NextTabStop(HWND dlg, HWND from, TabDirection direction) {
    const bool backwards = direction == TabDirection::Backward;
    Window* d = Win(dlg);
    if (!d || d->children.empty()) return nullptr;
    const auto& kids = d->children;
    const int n = static_cast<int>(kids.size());
    // Stays -1 when from is null or not a child of dlg; the search then begins at the first
    // control, or at the last one when going backwards.
    int start = -1;
    for (int i = 0; i < n; ++i)
        if (kids[i] == from) start = i;
    for (int k = 1; k <= n; ++k) {
        // Adding n * 2 keeps the index from going negative: with n = 4, start = 1 and k = 3
        // backwards, 1 - 3 + 8 = 6, which gives 2. The last step, k = n, comes back to start, so a
        // lone tab stop returns itself.
        int i =
            start < 0 ? (backwards ? n - k : k - 1) : (start + (backwards ? -k : k) + n * 2) % n;
        if (CanFocus(kids[i])) return kids[i];
    }
    return nullptr;
}

void Command(HWND dlg, int id, HWND ctl) {
    // Same shape as the message a button sends through Notify, so the dialog's handler needn't
    // tell a key from a click.
    SendMessage(dlg, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(HandleWord(ctl), BN_CLICKED));
}

LRESULT DialogWndProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    // There is no state until the window has been created and no proc until its controls exist, so
    // earlier messages go straight to DefDlgProc. A nonzero answer from proc ends the handling and
    // becomes the result. st is not used after the call, since proc may destroy the dialog.
    DialogState* st = Dlg(h);
    if (st && st->proc) {
        const BOOL r = st->proc(h, msg, wp, lp);
        if (r) return r;
    }
    return DefDlgProc(h, msg, wp, lp);
}

void EnsureDialogClass() {
    if (S().classes.count("brisanedialog")) return;
    WNDCLASS wc{};
    wc.lpfnWndProc = DialogWndProc;
    wc.lpszClassName = kDialogClass;
    RegisterClass(&wc);
}

int Px(int du, int base, int div) {
    // Multiplying first keeps the fraction until the end: 10 units at base 7 over 4 give 70 / 4 =
    // 17, while dividing first would give 14.
    return (du * base) / div;
}

}  // namespace

int DialogBaseUnitX() {
    // Never below 1, so a font without usable measures cannot shrink every dialog to nothing.
    return std::max(1, SystemFont().tm.tmAveCharWidth);
}
int DialogBaseUnitY() {
    return std::max(1, SystemFont().tm.tmHeight);
}

bool IsDialogWindow(HWND h) {
    return Dlg(h) != nullptr;
}

bool IsModalDialog(HWND h) {
    const DialogState* st = Dlg(h);
    return st && st->modal;
}

bool IsRadioButton(HWND h) {
    Window* w = Win(h);
    const DWORD k = w ? (w->style & 0x0F) : 0;
    return IsClass(h, "Button") && (k == BS_RADIOBUTTON || k == BS_AUTORADIOBUTTON);
}

// Returns a half-open range of indexes into the parent's children. A group starts at a control
// with WS_GROUP and ends before the next one: with WS_GROUP on children 0, 3 and 6, child 4 gives
// {3, 6}. Without a mark before it, the group starts at 0. A top-level or unknown window gives the
// empty range {0, 0}.
std::pair<size_t, size_t> GroupRange(HWND child) {
    Window* c = Win(child);
    Window* p = c && !IsTopLevel(*c) ? Win(c->parent) : nullptr;
    if (!p) return {0, 0};
    const auto& kids = p->children;
    const size_t at =
        static_cast<size_t>(std::find(kids.begin(), kids.end(), child) - kids.begin());
    if (at == kids.size()) return {0, 0};
    auto starts_group = [&](size_t i) {
        Window* w = Win(kids[i]);
        return w && (w->style & WS_GROUP);
    };
    size_t first = at;
    while (first > 0 && !starts_group(first)) --first;
    size_t last = at + 1;
    while (last < kids.size() && !starts_group(last)) ++last;
    return {first, last};
}

// The next radio button of the focused one's group in the direction of an arrow key, going
// round at the ends; disabled and hidden buttons are passed over.
static HWND NextRadioInGroup(HWND focus, bool backwards) {
    // focus must be a live control with a live parent; IsDialogMessage checks this before calling.
    Window* p = Win(Win(focus)->parent);
    const auto [first, last] = GroupRange(focus);
    const auto& kids = p->children;
    const size_t n = last - first;
    const size_t at =
        static_cast<size_t>(std::find(kids.begin(), kids.end(), focus) - kids.begin());
    for (size_t k = 1; k < n; ++k) {
        // Steps within the group and wraps by its size. In the group {3, 6}, forward from 5 is 3 +
        // (2 + 1) % 3 = 3, and backward from 3 is 3 + (0 + 2) % 3 = 5. Using n - k avoids going
        // below zero in unsigned numbers. k stops before n, so the focused button itself is not
        // returned.
        const size_t i = first + (at - first + (backwards ? n - k : k)) % n;
        Window* w = Win(kids[i]);
        if (IsRadioButton(kids[i]) && w->visible && w->enabled) return kids[i];
    }
    return nullptr;
}

HWND CreateDialogFromTemplate(HINSTANCE hInstance, const DialogResource& t, HWND owner,
                              DLGPROC proc, LPARAM param, DialogMode mode) {
    const bool modal = mode == DialogMode::Modal;
    EnsureDialogClass();
    const int bx = DialogBaseUnitX(), by = DialogBaseUnitY();
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height: x = 20 at a base of 8 gives 40 pixels. With an owner, the position counts from the
    // client area of its top-level window.
    POINT origin{Px(t.x, bx, 4), Px(t.y, by, 8)};
    if (Win(owner)) ClientToScreen(TopLevelOf(owner), &origin);
    // The window is created hidden, so nobody sees it before its controls exist and WM_INITDIALOG
    // has run.
    const DWORD style = (t.style & ~WS_VISIBLE) | WS_POPUP;
    // The template gives the client area; the window adds the frame and caption.
    const int f = (style & WS_THICKFRAME)              ? GetSystemMetrics(SM_CXFRAME)
                  : (style & WS_CAPTION) == WS_CAPTION ? 1
                  : (style & WS_DLGFRAME)              ? GetSystemMetrics(SM_CXDLGFRAME)
                  : (style & WS_BORDER)                ? 1
                                                       : 0;
    // WS_CAPTION consists of two bits, WS_BORDER and WS_DLGFRAME. It must be compared whole, or a
    // window with only one of them would be given a caption's height.
    const int cap = (style & WS_CAPTION) == WS_CAPTION ? GetSystemMetrics(SM_CYCAPTION) : 0;
    const int cw = Px(t.cx, bx, 4), ch = Px(t.cy, by, 8);
    // Moving the window out by the frame and caption puts the client area exactly on origin. For a
    // client area of 200 by 100 with f = 1 and cap = 20, the window is 202 by 122 and starts 1 to
    // the left and 21 above.
    HWND h = CreateWindow(kDialogClass, t.caption.c_str(), style, origin.x - f, origin.y - f - cap,
                          cw + 2 * f, ch + 2 * f + cap, owner, nullptr, hInstance, nullptr);
    Window* w = Win(h);
    if (!w) return nullptr;
    w->dialog = std::make_unique<DialogState>();
    w->dialog->modal = modal;
    for (const DialogItemTemplate& it : t.items) {
        const char* cls = "Static";
        DWORD s = WS_CHILD | WS_VISIBLE | it.style;
        switch (it.kind) {
            case DlgItemKind::LText:
                s |= SS_LEFT | WS_GROUP;
                break;
            case DlgItemKind::CText:
                s |= SS_CENTER | WS_GROUP;
                break;
            case DlgItemKind::RText:
                s |= SS_RIGHT | WS_GROUP;
                break;
            case DlgItemKind::Icon:
                s |= SS_ICON;
                break;
            case DlgItemKind::Static:
                break;
            case DlgItemKind::PushButton:
                cls = "Button";
                s |= BS_PUSHBUTTON | WS_TABSTOP;
                break;
            case DlgItemKind::DefPushButton:
                cls = "Button";
                s |= BS_DEFPUSHBUTTON | WS_TABSTOP;
                // Enter presses this id later. If a template has several default buttons, the last
                // one wins.
                w->dialog->def_id = it.id;
                break;
            case DlgItemKind::RadioButton:
                cls = "Button";
                s |= BS_RADIOBUTTON | WS_TABSTOP;
                break;
            case DlgItemKind::CheckBox:
                cls = "Button";
                s |= BS_CHECKBOX | WS_TABSTOP;
                break;
            case DlgItemKind::GroupBox:
                cls = "Button";
                s |= BS_GROUPBOX;
                break;
            case DlgItemKind::EditText:
                cls = "Edit";
                s |= ES_LEFT | WS_BORDER | WS_TABSTOP;
                break;
            case DlgItemKind::ListBox:
                cls = "ListBox";
                s |= LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP;
                break;
        }
        // The id travels in the menu argument. Going through uint16_t keeps it to 16 bits: -1
        // becomes 65535 and is not widened to a full-size negative value.
        CreateWindow(cls, it.text.c_str(), s, Px(it.x, bx, 4), Px(it.y, by, 8), Px(it.cx, bx, 4),
                     Px(it.cy, by, 8), h,
                     reinterpret_cast<HMENU>(static_cast<uintptr_t>(static_cast<uint16_t>(it.id))),
                     hInstance, nullptr);
    }
    // Set only after the loop, so messages sent while the controls are being created don't reach a
    // procedure that expects all of them to be there.
    w->dialog->proc = proc;
    HWND first = NextTabStop(h, nullptr, TabDirection::Forward);
    // From here on a failure leaves the owner disabled, so the caller has to enable it again;
    // DialogBoxParam does so when it gets no window.
    if (modal && Win(owner)) EnableWindow(TopLevelOf(owner), FALSE);
    const BOOL set_focus =
        proc ? proc(h, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param) : TRUE;
    // WM_INITDIALOG may have destroyed the dialog, and w would then point to nothing. From here on
    // the window is looked up again by its handle.
    if (!Win(h)) return nullptr;
    if (set_focus) {
        // Searched again because WM_INITDIALOG may have enabled, disabled or hidden controls. The
        // result goes into last_focus, where WM_ACTIVATE in DefWindowProc finds it when the dialog
        // is activated.
        first = NextTabStop(h, nullptr, TabDirection::Forward);
        if (first) {
            if (Window* ww = Win(h)) ww->last_focus = first;
        }
    }
    const bool shown = modal || (t.style & WS_VISIBLE);
    if (shown) ShowWindow(h, SW_SHOW);
    // Showing the window runs handlers, so the control is checked once more. If proc returned
    // FALSE, it has set the focus itself and that choice stands.
    if (set_focus && first && Win(first) && S().active == h) FocusControl(first);
    // A shown dialog is painted and on the screen before anything waiting in the queue runs:
    // work it posts to itself in WM_INITDIALOG finds it there.
    if (shown && Win(h)) UpdateWindow(h);
    return Win(h) ? h : nullptr;
}

// Runs its own message loop until EndDialog sets the ended flag, then takes the dialog down. The
// result is -1 if the window is missing, was destroyed without EndDialog, or a quit message ended
// the loop first.
int RunModalLoop(HWND dlg) {
    Window* w = Win(dlg);
    if (!w) return -1;
    HWND owner = w->owner;
    int result = -1;
    ++S().modal_depth;
    // The window and its state are looked up on each round because any message may have destroyed
    // them.
    while (Win(dlg) && Dlg(dlg) && !Dlg(dlg)->ended) {
        MSG m;
        if (!GetMessage(&m, nullptr, 0, 0)) {
            PostQuitMessage(static_cast<int>(m.wParam));  // the outer loop must see it too
            break;
        }
        if (!IsDialogMessage(dlg, &m)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    }
    --S().modal_depth;
    // Must be read before DestroyWindow, as the state belongs to the window.
    if (DialogState* st = Dlg(dlg); st && st->ended) result = st->result;
    // The owner is enabled before the dialog goes away; a disabled window could not take over the
    // activation, and another one might come to the front.
    if (Win(owner)) EnableWindow(owner, TRUE);
    if (Win(dlg)) DestroyWindow(dlg);
    if (Win(owner)) SetActiveWindow(owner);
    return result;
}

}  // namespace plat

using namespace plat;

// Procedures can be called directly here, so the pointer is returned as it is and FreeProcInstance
// has nothing to release.
DLGPROC MakeProcInstance(DLGPROC proc, HINSTANCE) {
    return proc;
}
void FreeProcInstance(DLGPROC) {}

int DialogBox(HINSTANCE hInstance, ResId name, HWND owner, DLGPROC proc) {
    return DialogBoxParam(hInstance, name, owner, proc, 0);
}

int DialogBoxParam(HINSTANCE hInstance, ResId name, HWND owner, DLGPROC proc, LPARAM param) {
    const DialogResource* t = FindDialog(hInstance, name);
    if (!t) return -1;
    HWND h = CreateDialogFromTemplate(hInstance, *t, owner, proc, param, DialogMode::Modal);
    if (!h) {
        // Creation may have failed after the owner was disabled, for instance when WM_INITDIALOG
        // destroyed the dialog. Without this the owner would stay dead to input.
        if (Win(owner)) EnableWindow(TopLevelOf(owner), TRUE);
        return -1;
    }
    return RunModalLoop(h);
}

HWND CreateDialog(HINSTANCE hInstance, ResId name, HWND owner, DLGPROC proc) {
    return CreateDialogParam(hInstance, name, owner, proc, 0);
}

// Returns without running a loop. The caller's own loop has to pass messages to IsDialogMessage,
// or Tab, Enter and Esc do nothing special.
HWND CreateDialogParam(HINSTANCE hInstance, ResId name, HWND owner, DLGPROC proc, LPARAM param) {
    const DialogResource* t = FindDialog(hInstance, name);
    return t ? CreateDialogFromTemplate(hInstance, *t, owner, proc, param, DialogMode::Modeless)
             : nullptr;
}

// Only records the result, so the dialog procedure can go on using its window after the call.
// RunModalLoop sees the flag and destroys a modal dialog; a modeless one is merely hidden and its
// window remains. Called during WM_INITDIALOG of a modal dialog, it makes the loop finish before
// reading a message.
void EndDialog(HWND dialog, int result) {
    DialogState* st = Dlg(dialog);
    if (!st) return;
    st->ended = true;
    st->result = result;
    if (!st->modal) ShowWindow(dialog, SW_HIDE);
}

LRESULT DefDlgProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    DialogState* st = Dlg(h);
    switch (msg) {
        case WM_CLOSE: {
            // Closing counts as pressing Cancel, so a disabled Cancel button blocks it with a
            // beep. The command is posted even if the dialog has no such button, and proc decides
            // what to do with it.
            HWND cancel = GetDlgItem(h, IDCANCEL);
            if (cancel && !IsWindowEnabled(cancel)) {
                MessageBeep(0);
                return 0;
            }
            PostMessage(h, WM_COMMAND, IDCANCEL, MAKELONG(HandleWord(cancel), BN_CLICKED));
            return 0;
        }
        case WM_ERASEBKGND: {
            HDC hdc = reinterpret_cast<HDC>(wp);
            // Sent to the dialog itself, so proc can supply a brush before the white default
            // applies.
            LRESULT b = SendMessage(h, WM_CTLCOLOR, wp, MAKELONG(HandleWord(h), CTLCOLOR_DLG));
            if (!b) b = reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
            RECT r;
            GetClientRect(h, &r);
            FillRect(hdc, &r, reinterpret_cast<HBRUSH>(b));
            return 1;
        }
        case DM_GETDEFID:
            // The id is in the low word; DC_HASDEFID in the high word tells a real answer from 0.
            return st ? MAKELONG(st->def_id, DC_HASDEFID) : 0;
        case DM_SETDEFID:
            if (st) st->def_id = static_cast<int>(wp);
            return TRUE;
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

static bool InDialog(HWND dlg, HWND h) {
    // The climb stops at a top-level window, so a dialog owned by dlg does not count as part of
    // it. dlg itself does.
    for (Window* w = Win(h); w; w = IsTopLevel(*w) ? nullptr : Win(w->parent))
        if (w->handle == dlg) return true;
    return false;
}

static HWND FindMnemonic(HWND dlg, uint32_t ch) {
    Window* d = Win(dlg);
    if (!d) return nullptr;
    // Only ASCII letters are folded to lower case, here and for the control's mark below; other
    // characters have to match exactly.
    const uint32_t want =
        ch < 0x80 ? static_cast<uint32_t>(std::tolower(static_cast<int>(ch))) : ch;
    for (HWND c : d->children) {
        Window* w = Win(c);
        if (!w || !w->visible || !w->enabled) continue;
        int u;
        auto codes = StripPrefix(DecodeText(w->text.c_str(), -1), &u);
        // A negative position means the text has no mnemonic; otherwise it is an index into codes.
        if (u < 0) continue;
        uint32_t m = codes[u];
        if (m < 0x80) m = static_cast<uint32_t>(std::tolower(static_cast<int>(m)));
        // When two controls share a letter, the first in child order gets it.
        if (m == want) return c;
    }
    return nullptr;
}

// TRUE means the message has been dealt with, including ordinary ones dispatched at the end, so
// the caller must not dispatch it again. FALSE is returned only for messages that do not belong to
// this dialog.
BOOL IsDialogMessage(HWND dlg, MSG* msg) {
    if (!msg || !Win(dlg) || !InDialog(dlg, msg->hwnd)) return FALSE;
    DialogState* st = Dlg(dlg);
    if (msg->message == WM_KEYDOWN) {
        HWND focus = GetFocus();
        switch (msg->wParam) {
            case VK_TAB: {
                const bool shift = (msg->lParam >> 30) & 1;
                const TabDirection direction =
                    shift ? TabDirection::Backward : TabDirection::Forward;
                if (HWND next = NextTabStop(dlg, InDialog(dlg, focus) ? focus : nullptr, direction))
                    FocusControl(next);
                return TRUE;
            }
            case VK_RETURN: {
                // A push button with the focus takes Enter in place of the default button.
                // Otherwise def_id is used, or IDOK for a window that has no dialog state.
                if (focus && InDialog(dlg, focus) && ButtonIsPush(focus)) {
                    Command(dlg, GetDlgCtrlID(focus), focus);
                    return TRUE;
                }
                const int id = st ? st->def_id : IDOK;
                HWND b = GetDlgItem(dlg, id);
                // A disabled button uses up the key with a beep. If no control has the id, the
                // command is sent all the same, so a dialog without the button can still react.
                if (b && !IsWindowEnabled(b)) {
                    MessageBeep(0);
                    return TRUE;
                }
                Command(dlg, id, b);
                return TRUE;
            }
            case VK_ESCAPE: {
                HWND b = GetDlgItem(dlg, IDCANCEL);
                if (b && !IsWindowEnabled(b)) {
                    MessageBeep(0);
                    return TRUE;
                }
                Command(dlg, IDCANCEL, b);
                return TRUE;
            }
            case VK_UP:
            case VK_DOWN:
            case VK_LEFT:
            case VK_RIGHT:
                // With the focus on anything but a radio button, the arrows fall through to the
                // dispatch below, so edit controls and lists keep them.
                if (focus && IsRadio(focus) && InDialog(dlg, focus)) {
                    // Arrows move within the group of radio buttons and choose the new one.
                    const bool back = msg->wParam == VK_UP || msg->wParam == VK_LEFT;
                    HWND next = NextRadioInGroup(focus, back);
                    if (next) {
                        SetFocus(next);
                        // No click takes place here, so an automatic button has to be checked by
                        // hand. This comes before the command so that the handler sees the new
                        // choice. A plain BS_RADIOBUTTON is left to the dialog.
                        if ((Win(next)->style & 0x0F) == BS_AUTORADIOBUTTON)
                            CheckRadioInGroup(next);
                        Command(dlg, GetDlgCtrlID(next), next);
                    }
                    return TRUE;
                }
                break;
            default:
                break;
        }
    }
    // These keys have already acted as WM_KEYDOWN; their characters are swallowed so that the
    // focused control does not act on them too.
    if (msg->message == WM_CHAR &&
        (msg->wParam == '\r' || msg->wParam == '\t' || msg->wParam == 27))
        return TRUE;
    // Without a matching control the message is dispatched as usual, and DefWindowProc can then
    // use it for the menu bar.
    if (msg->message == WM_SYSCHAR) {
        if (HWND c = FindMnemonic(dlg, static_cast<uint32_t>(msg->wParam))) {
            if (ButtonIsPush(c) || IsRadio(c)) {
                SetFocus(c);
                if ((Win(c)->style & 0x0F) == BS_AUTORADIOBUTTON) CheckRadioInGroup(c);
                Command(dlg, GetDlgCtrlID(c), c);
            } else if (IsClass(c, "Static")) {
                // A label cannot take the focus, so its letter goes to the next tab stop after it.
                // In the template a label must therefore stand directly before its field.
                if (HWND next = NextTabStop(dlg, c, TabDirection::Forward)) FocusControl(next);
            } else {
                FocusControl(c);
            }
            return TRUE;
        }
    }
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}

void SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    SetWindowText(GetDlgItem(dialog, id), text);
}

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // Cleared first, so a missing control leaves an empty string and not old contents.
    buffer[0] = 0;
    HWND c = GetDlgItem(dialog, id);
    return c ? GetWindowText(c, buffer, size) : 0;
}

void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed) {
    // The longest result, -2147483648, takes 12 bytes with its terminator.
    char buf[16];
    if (is_signed)
        std::snprintf(buf, sizeof buf, "%d", static_cast<int>(value));
    else
        std::snprintf(buf, sizeof buf, "%u", value);
    SetDlgItemText(dialog, id, buf);
}

// Reads a whole number in the 16-bit range of old (-32768..32767 signed, 0..65535 unsigned),
// blanks around it allowed; anything else sets *translated to FALSE and gives 0.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed) {
    // Set to FALSE up front, so every early return below reports failure without further work.
    if (translated) *translated = FALSE;
    char buf[64];
    if (!GetDlgItem(dialog, id)) return 0;
    GetDlgItemText(dialog, id, buf, sizeof buf);
    const char* p = buf;
    while (*p == ' ') ++p;
    bool neg = false;
    // A minus is accepted only for signed reading; in an unsigned field it fails the digit test
    // below.
    if (is_signed && *p == '-') {
        neg = true;
        ++p;
    }
    if (*p < '0' || *p > '9') return 0;
    long v = 0;
    while (*p >= '0' && *p <= '9') {
        v = v * 10 + (*p++ - '0');
        // Checked after each digit so that v cannot overflow: it is at most 65535 before the step,
        // hence at most 655359 after it.
        if (v > 65535) return 0;
    }
    while (*p == ' ') ++p;
    if (*p) return 0;
    if (neg) v = -v;
    // The loop allows up to 65535 in either case, so the signed range is checked here: 40000 is
    // refused, -32768 accepted.
    if (is_signed ? (v < -32768 || v > 32767) : v > 65535) return 0;
    if (translated) *translated = TRUE;
    // A negative number comes back as its bit pattern, -5 as 0xFFFFFFFB, and the caller has to
    // cast it to int.
    return static_cast<UINT>(static_cast<int>(v));
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND c = GetDlgItem(dialog, id);
    // A missing control gives 0, which cannot be told from a control that answers 0.
    return c ? SendMessage(c, message, wParam, lParam) : 0;
}

// Goes by the range of ids, both ends included, and not by WS_GROUP. Each child in the range gets
// BM_SETCHECK, so the ids between first_id and last_id should belong to the radio buttons alone. A
// check_id outside the range clears them all.
void CheckRadioButton(HWND dialog, int first_id, int last_id, int check_id) {
    Window* d = Win(dialog);
    if (!d) return;
    for (HWND c : d->children) {
        const int id = GetDlgCtrlID(c);
        if (id >= first_id && id <= last_id) SendMessage(c, BM_SETCHECK, id == check_id ? 1 : 0, 0);
    }
}

void CheckDlgButton(HWND dialog, int id, UINT check) {
    SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0);
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}
