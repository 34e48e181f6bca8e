// The demo program of the platform layer, written the way the chess window will be: a window
// procedure, a dialog procedure, resources as data.
#include "tests/platform/demo/demo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace demo {

namespace {

// Set before the window is created, because WM_CREATE already loads bitmaps and makes the status
// line with it.
HINSTANCE g_instance = nullptr;
HACCEL g_accel = nullptr;
HWND g_status = nullptr;
// The index is the bitmap id less one. WM_CREATE fills the list and WM_DESTROY empties it;
// PaintScene draws pieces only while it holds exactly three.
std::vector<HBITMAP> g_images;  // body, mask, outline

// The flush after each echoed line lets a program reading the output through a pipe see the line
// at once.
void Log(const std::string& line) {
    St().log.push_back(line);
    if (St().echo) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
}

// A pawn-like figure on a 32 x 32 grid: head, collar, stem and base; '#' is bit 0.
std::vector<std::string> Figure(int part) {
    std::vector<std::string> rows(32, std::string(32, '.'));
    auto in_body = [](int x, int y) {
        // The head is a disc of radius 5 around (16, 9).
        const int dx = x - 16, dy = y - 9;
        if (dx * dx + dy * dy <= 25) return true;                   // head
        if (y >= 14 && y <= 15 && x >= 10 && x <= 21) return true;  // collar
        // The stem widens by one pixel on each side every three rows: x runs from 13 to 18 at y =
        // 16 and from 11 to 20 at y = 22.
        if (y >= 16 && y <= 23 && x >= 13 - (y - 16) / 3 && x <= 18 + (y - 16) / 3) return true;
        if (y >= 24 && y <= 29 && x >= 5 && x <= 26) return true;  // base
        return false;
    };
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool body = in_body(x, y);
            // A body pixel is edge when one of its four neighbours lies outside the shape. The
            // test works on the formula, not on the rows, so x - 1 = -1 or y + 1 = 32 needs no
            // bounds check.
            const bool edge = body && (!in_body(x - 1, y) || !in_body(x + 1, y) ||
                                       !in_body(x, y - 1) || !in_body(x, y + 1));
            // Five pixels in a plus shape. They belong to the mask but not to the body or the
            // outline, so the piece colour never covers them.
            const bool eye =
                (x - 16) * (x - 16) + (y - 8) * (y - 8) <= 1;  // an opening in the body
            bool on = false;
            if (part == 0) on = body && !edge && !eye;  // body: filled with the piece colour
            if (part == 1) on = body;                   // mask: the whole silhouette
            if (part == 2) on = edge || (y == 26 && x > 7 && x < 24);  // outline and a detail
            if (on) rows[y][x] = '#';
        }
    return rows;
}

// Corner a (0 to 8 from the left) of row line b (0 to 8 from the bottom). Each line up is 10
// pixels narrower and starts 5 further right, which makes a trapezoid: the bottom line runs from x
// = 20 to 340 at y = 290, the top one from 60 to 300 at y = 34.
POINT BoardPoint(int a, int b) {
    return POINT{20 + 5 * b + a * (320 - 10 * b) / 8, 290 - 32 * b};
}

// Fills the controls from the shared state and writes the user's choices back. The colour is
// stored on the click, the name and piece only on OK. FALSE leaves a message to the dialog
// manager's own handling.
BOOL DEMODLGPROC(HWND dlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            SendDlgItemMessage(dlg, IDC_NAME, EM_LIMITTEXT, 12, 0);
            SetDlgItemText(dlg, IDC_NAME, St().name.c_str());
            CheckRadioButton(dlg, IDC_RED, IDC_BLUE, St().colour);
            // The list box sorts its entries, so its indexes don't follow this array: index 0,
            // selected below, is "Amazon". The tab separates the name from its value column.
            static const char* kPieces[] = {"Rook\t5",       "Knight\t3",     "Queen\t9",
                                            "Pawn\t1",       "Bishop\t3",     "King\t-",
                                            "Archbishop\t8", "Chancellor\t9", "Amazon\t12"};
            for (const char* p : kPieces)
                SendDlgItemMessage(dlg, IDC_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(p));
            SendDlgItemMessage(dlg, IDC_LIST, LB_SETCURSEL, 0, 0);
            Log("WM_INITDIALOG");
            return TRUE;
        }
        case WM_COMMAND: {
            const int id = static_cast<int>(wParam);
            const WORD code = HIWORD(lParam);
            // Relies on the three radio ids being consecutive. CheckRadioButton clears the others
            // in the same range.
            if (id >= IDC_RED && id <= IDC_BLUE) {
                St().colour = id;
                CheckRadioButton(dlg, IDC_RED, IDC_BLUE, id);
                Log("radio " + std::to_string(id));
                return FALSE;
            }
            if (id == IDC_NAME && code == EN_CHANGE) {
                // OK is enabled only while the name has at least one character.
                EnableWindow(GetDlgItem(dlg, IDOK),
                             SendDlgItemMessage(dlg, IDC_NAME, WM_GETTEXTLENGTH, 0, 0) > 0);
                return FALSE;
            }
            if (id == IDC_LIST && code == LBN_SELCHANGE) {
                Log("LBN_SELCHANGE " +
                    std::to_string(SendDlgItemMessage(dlg, IDC_LIST, LB_GETCURSEL, 0, 0)));
                return FALSE;
            }
            if (id == IDC_LIST && code == LBN_DBLCLK) {
                Log("LBN_DBLCLK");
                // Goes through the IDOK branch below, so a double click stores and closes just as
                // the button does.
                SendMessage(dlg, WM_COMMAND, IDOK, 0);
                return TRUE;
            }
            if (id == IDOK) {
                // LB_GETTEXT is given no buffer size, so this must hold the longest entry:
                // "Chancellor\t9" takes 12 characters and the ending zero. Typed names are limited
                // to 12 as well.
                char buf[32];
                GetDlgItemText(dlg, IDC_NAME, buf, sizeof buf);
                St().name = buf;
                const LRESULT sel = SendDlgItemMessage(dlg, IDC_LIST, LB_GETCURSEL, 0, 0);
                // A negative index means nothing is selected; the stored piece then stays as it
                // was. Otherwise the whole entry is kept, tab and value included.
                if (sel >= 0) {
                    SendDlgItemMessage(dlg, IDC_LIST, LB_GETTEXT, static_cast<WPARAM>(sel),
                                       reinterpret_cast<LPARAM>(buf));
                    St().piece = buf;
                }
                // The number given here becomes DialogBox's return value, which CMD_DIALOG keeps
                // as dialog_result: 1 for OK, 0 for Cancel.
                EndDialog(dlg, 1);
                return TRUE;
            }
            if (id == IDCANCEL) {
                EndDialog(dlg, 0);
                return TRUE;
            }
            return FALSE;
        }
        default:
            return FALSE;
    }
}

LRESULT DEMOWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            // The loading order fixes what each index of g_images means, so it must match the ids
            // given in RegisterDemoResources.
            for (int id = 1; id <= 3; ++id) g_images.push_back(LoadBitmap(g_instance, id));
            HDC dc = GetDC(hwnd);
            TEXTMETRIC tm;
            GetTextMetrics(dc, &tm);
            ReleaseDC(hwnd, dc);
            const int lh = tm.tmHeight + tm.tmExternalLeading;
            // The size is that of the whole window, so frame, caption and menu are added to a
            // client area of 500 by 300 plus one text line. The flags make the call ignore the
            // position and the window order.
            SetWindowPos(hwnd, hwnd, 0, 0, 500 + 2 * GetSystemMetrics(SM_CXFRAME),
                         300 + lh + 2 * GetSystemMetrics(SM_CYFRAME) +
                             GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU),
                         SWP_NOMOVE | SWP_NOZORDER);
            // For a child window the menu argument carries the control's id, here 300. The line
            // lies just below the 300 pixels of the scene.
            g_status = CreateWindow("Static", "Ready", WS_CHILD | WS_VISIBLE | SS_LEFT, 4, 300, 492,
                                    lh, hwnd, reinterpret_cast<HMENU>(static_cast<uintptr_t>(300)),
                                    g_instance, nullptr);
            return 0;
        }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // BeginPaint also marks the area as painted; without it WM_PAINT would keep coming.
            HDC hdc = BeginPaint(hwnd, &ps);
            PaintScene(hdc, g_instance);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_CTLCOLOR:
            // The high word of lParam tells the kind of control and wParam is its device context.
            // The returned brush fills the control's background; a stock brush needs no deleting.
            if (HIWORD(lParam) == CTLCOLOR_STATIC) {
                HDC hdc = reinterpret_cast<HDC>(wParam);
                SetBkMode(hdc, TRANSPARENT);
                SetTextColor(hdc, RGB(255, 255, 255));
                return reinterpret_cast<LRESULT>(GetStockObject(BLACK_BRUSH));
            }
            return DefWindowProc(hwnd, message, wParam, lParam);
        case WM_LBUTTONDOWN: {
            // The casts to 16 bits with sign keep coordinates left of or above the client area
            // negative: 0xFFFF becomes -1, not 65535.
            const int x = static_cast<int16_t>(LOWORD(lParam)),
                      y = static_cast<int16_t>(HIWORD(lParam));
            Log("WM_LBUTTONDOWN " + std::to_string(x) + "," + std::to_string(y));
            char text[64];
            wsprintf(text, "Clicked at %d,%d", x, y);
            SetWindowText(g_status, text);
            return 0;
        }
        case WM_CHAR:
            Log("WM_CHAR " + std::to_string(wParam));
            return 0;
        case WM_INITMENUPOPUP: {
            HMENU popup = reinterpret_cast<HMENU>(wParam);
            Log("WM_INITMENUPOPUP " + std::to_string(LOWORD(lParam)) + " " +
                std::to_string(HIWORD(lParam)));
            // The low word is the popup's position in the menu bar; File is 0 and Options is 1.
            // Marks are set from the state each time the popup opens, so the commands below only
            // flip their flags. Moving Options in the menu means changing this number.
            if (LOWORD(lParam) == 1) {
                CheckMenuItem(popup, CMD_CHECKED, St().checked ? MF_CHECKED : MF_UNCHECKED);
                EnableMenuItem(popup, CMD_GREYED, St().greyed ? MF_GRAYED : MF_ENABLED);
            }
            return 0;
        }
        case WM_COMMAND:
            Log("WM_COMMAND " + std::to_string(wParam));
            switch (wParam) {
                case CMD_DIALOG: {
                    // DialogBox returns only when the dialog has ended, so the procedure instance
                    // can be freed right after it.
                    DLGPROC proc = MakeProcInstance(DEMODLGPROC, g_instance);
                    St().dialog_result = DialogBox(g_instance, IDD_DEMO, hwnd, proc);
                    FreeProcInstance(proc);
                    Log("dialog " + std::to_string(St().dialog_result));
                    break;
                }
                case CMD_MESSAGE:
                    St().message_result = MessageBox(hwnd, "Do you like this demo?", "Demo",
                                                     MB_YESNO | MB_ICONQUESTION);
                    Log("message " + std::to_string(St().message_result));
                    break;
                case CMD_HINT:
                    MessageBox(hwnd, "try e2e4", "Demo", MB_ICONEXCLAMATION);
                    break;
                case CMD_CHECKED:
                    St().checked = !St().checked;
                    break;
                case CMD_TOGGLE_GREY:
                    St().greyed = !St().greyed;
                    break;
                case CMD_EXIT:
                    // Posted, not sent, so this handler finishes first. The default handling of
                    // WM_CLOSE then destroys the window, and WM_DESTROY ends the message loop.
                    PostMessage(hwnd, WM_CLOSE, 0, 0);
                    break;
                default:
                    break;
            }
            return 0;
        case WM_DESTROY:
            for (HBITMAP b : g_images) DeleteObject(b);
            // With the list empty, a later PaintScene skips the pieces instead of using deleted
            // bitmaps.
            g_images.clear();
            Log("WM_DESTROY");
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

// Built on the first call and then shared by the window procedure, the dialog, the log and callers
// outside.
State& St() {
    static State state;
    return state;
}

void PaintScene(HDC hdc, HINSTANCE) {
    // 1. The board: 64 quadrilaterals with a black outline, winding fill.
    HBRUSH dark = CreateSolidBrush(RGB(0, 128, 0)), light = CreateSolidBrush(RGB(192, 192, 192));
    // The first brush and pen are kept so they can be put back: a brush must not be deleted while
    // it is selected.
    HGDIOBJ old_brush = SelectObject(hdc, dark);
    HGDIOBJ old_pen = SelectObject(hdc, GetStockObject(BLACK_PEN));
    const int old_mode = SetPolyFillMode(hdc, WINDING);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            // The corners go round the square in order. Neighbouring squares compute shared
            // corners from the same arguments, so no gaps appear between them.
            const POINT q[4] = {BoardPoint(c, r), BoardPoint(c + 1, r), BoardPoint(c + 1, r + 1),
                                BoardPoint(c, r + 1)};
            SelectObject(hdc, (c + r) % 2 == 0 ? dark : light);
            Polygon(hdc, q, 4);
        }
    SetPolyFillMode(hdc, old_mode);
    SelectObject(hdc, old_pen);
    SelectObject(hdc, old_brush);
    DeleteObject(dark);
    DeleteObject(light);
    // 2. Sixteen lines of text beside the board.
    const int old_bk = SetBkMode(hdc, TRANSPARENT);
    const COLORREF old_text = SetTextColor(hdc, RGB(255, 255, 255));
    for (int i = 0; i < 16; ++i) {
        char line[40];
        // For i = 5 this gives " 6. f4-a6  1:35". The returned length, without the ending zero, is
        // the count TextOut needs.
        const int n = wsprintf(line, "%2d. %c%d-%c%d  %d:%02d", i + 1, 'a' + i % 8, 2 + i % 3,
                               'a' + (i + 3) % 8, 4 + i % 3, i / 4, (i * 7) % 60);
        TextOut(hdc, 352, 4 + 18 * i, line, n);
    }
    SetTextColor(hdc, old_text);
    SetBkMode(hdc, old_bk);
    // 3. Thirty-two pieces, each mask (SRCAND), body (0xB8 with its colour), outline (0xB8 black).
    if (g_images.size() == 3) {
        HDC mem = CreateCompatibleDC(hdc);
        HBRUSH white = CreateSolidBrush(RGB(255, 255, 255)), red = CreateSolidBrush(RGB(255, 0, 0));
        HGDIOBJ saved = SelectObject(hdc, GetStockObject(BLACK_BRUSH));
        for (int r : {0, 1, 6, 7})
            for (int c = 0; c < 8; ++c) {
                const POINT a = BoardPoint(c, r), b = BoardPoint(c + 1, r + 1),
                            d = BoardPoint(c + 1, r), e = BoardPoint(c, r + 1);
                // Centres the 32 x 32 image on the mean of the four corners. For the bottom left
                // square the x values 20, 63, 60 and 25 average 42, so x is 26; y is (290 + 258) /
                // 2 - 16 = 258.
                const int x = (a.x + b.x + d.x + e.x) / 4 - 16, y = (a.y + b.y) / 2 - 16;
                // The mask has to come first, since it clears the silhouette that the body and
                // outline are then painted into.
                SelectObject(mem, g_images[1]);
                BitBlt(hdc, x, y, 32, 32, mem, 0, 0, SRCAND);
                SelectObject(hdc, r < 2 ? white : red);
                SelectObject(mem, g_images[0]);
                // This operation paints the selected brush where the image bit is 0 and leaves the
                // target alone where it is 1, so the brush gives the piece its colour.
                BitBlt(hdc, x, y, 32, 32, mem, 0, 0, 0x00B8074A);
                SelectObject(hdc, GetStockObject(BLACK_BRUSH));
                SelectObject(mem, g_images[2]);
                BitBlt(hdc, x, y, 32, 32, mem, 0, 0, 0x00B8074A);
            }
        SelectObject(hdc, saved);
        DeleteObject(white);
        DeleteObject(red);
        // Deleting the memory context also releases the last image selected into it, so the next
        // paint can select it again and WM_DESTROY can delete it.
        if (!DeleteDC(mem)) MessageBeep(0);
    }
}

// Must run before CreateDemoWindow, which looks up the icon, menu and accelerators by the name
// "Demo" and, through WM_CREATE, the bitmaps by number.
void RegisterDemoResources(HINSTANCE hInstance) {
    ResourceTables t;
    t.menus.push_back({"Demo",
                       {{MF_POPUP,
                         0,
                         "&File",
                         {{MF_STRING, CMD_DIALOG, "&Dialog...", {}},
                          {MF_STRING, CMD_MESSAGE, "&Message box...", {}},
                          {MF_SEPARATOR, 0, "", {}},
                          {MF_STRING, CMD_EXIT, "E&xit", {}}}},
                        {MF_POPUP,
                         0,
                         "&Options",
                         {{MF_STRING, CMD_CHECKED, "&Checked item", {}},
                          {MF_STRING, CMD_GREYED, "&Greyed item\tF5", {}},
                          {MF_STRING, CMD_TOGGLE_GREY, "&Toggle grey", {}}}},
                        {MF_STRING, CMD_HINT, "Hi&nt", {}},
                        {MF_POPUP, 0, "&Help", {{MF_STRING, CMD_HELP, "&Index\tF1", {}}}}}});
    // FALT keeps Alt+Backspace apart from plain Backspace. The key names in the menu texts are
    // only labels; the keys work through this table.
    t.accelerators.push_back({"Demo",
                              {{FVIRTKEY, VK_BACK, CMD_UNDO},
                               {FVIRTKEY | FALT, VK_BACK, CMD_REMOVE},
                               {FVIRTKEY, VK_F1, CMD_HELP}}});
    // Controls that the dialog procedure never addresses have the id -1. Positions and sizes are
    // in dialog units, which scale with the font.
    t.dialogs.push_back(
        {IDD_DEMO,
         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
         20,
         12,
         200,
         130,
         "Demo Dialog",
         {{DlgItemKind::LText, "&Name:", -1, 6, 8, 30, 8},
          {DlgItemKind::EditText, "", IDC_NAME, 38, 6, 70, 12, ES_AUTOHSCROLL},
          {DlgItemKind::GroupBox, "Colour", -1, 6, 24, 60, 52},
          {DlgItemKind::RadioButton, "Red", IDC_RED, 12, 34, 44, 12},
          {DlgItemKind::RadioButton, "Green", IDC_GREEN, 12, 46, 44, 12},
          {DlgItemKind::RadioButton, "Blue", IDC_BLUE, 12, 58, 44, 12},
          {DlgItemKind::ListBox, "", IDC_LIST, 72, 24, 76, 52, LBS_SORT | LBS_USETABSTOPS},
          {DlgItemKind::CText, "Centred text", IDC_LABEL, 6, 82, 142, 8},
          {DlgItemKind::Static, "", IDC_FRAME, 6, 94, 188, 1, SS_BLACKFRAME},
          {DlgItemKind::Icon, "Demo", -1, 160, 8, 0, 0},
          {DlgItemKind::DefPushButton, "OK", IDOK, 150, 100, 40, 14},
          {DlgItemKind::PushButton, "Cancel", IDCANCEL, 104, 100, 40, 14},
          {DlgItemKind::RText, "v1", -1, 6, 104, 20, 8}}});
    t.strings = {{1000, "Demo"}, {1001, "Do you like this demo?"}};
    t.bitmaps = {{1, Figure(0)}, {2, Figure(1)}, {3, Figure(2)}};
    std::vector<std::string> icon(32, std::string(32, ' '));
    for (int y = 2; y < 30; ++y)
        for (int x = 2; x < 30; ++x) {
            const bool frame = x == 2 || x == 29 || y == 2 || y == 29;
            // Inside the black frame the colours alternate in 5 pixel squares: (3, 3) gives 0 + 0
            // and 'g', (8, 3) gives 1 + 0 and 'w'.
            icon[y][x] = frame ? 'k' : (((x - 3) / 5 + (y - 3) / 5) % 2 ? 'w' : 'g');
        }
    t.icons.push_back(
        {"Demo", icon, {{'k', RGB(0, 0, 0)}, {'w', RGB(255, 255, 255)}, {'g', RGB(0, 128, 0)}}});
    RegisterResources(hInstance, t);
}

HWND CreateDemoWindow(HINSTANCE hInstance) {
    g_instance = hInstance;
    WNDCLASS wc{};
    wc.lpfnWndProc = DEMOWNDPROC;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(hInstance, "Demo");
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // Not deleted here, because the registered class goes on using the brush.
    wc.hbrBackground = CreateSolidBrush(BACKGROUND);
    wc.lpszMenuName = "Demo";
    wc.lpszClassName = "Demo";
    RegisterClass(&wc);
    // WM_CREATE runs inside this call and replaces the default size. WS_CLIPCHILDREN keeps the
    // parent's painting off the status line. The window stays hidden until ShowWindow.
    HWND hwnd = CreateWindow("Demo", "Platform Demo", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                             nullptr, hInstance, nullptr);
    g_accel = LoadAccelerators(hInstance, "Demo");
    return hwnd;
}

int RunMessageLoop(HWND main_window) {
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
        // A key found in the table has already been sent to the main window as a command.
        // Dispatching it as well would handle the same key twice.
        if (!TranslateAccelerator(main_window, g_accel, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    // GetMessage returns 0 for WM_QUIT, whose wParam is the code given to PostQuitMessage.
    return static_cast<int>(msg.wParam);
}

int DemoWinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int show) {
    // Setting the variable to anything, even to nothing, turns the echo on. It is read first so
    // that messages logged while the window is being created are echoed too.
    St().echo = std::getenv("BRISANE_DEMO_LOG") != nullptr;
    RegisterDemoResources(hInstance);
    HWND hwnd = CreateDemoWindow(hInstance);
    if (!hwnd) return 1;
    ShowWindow(hwnd, show);
    // Paints the window at once instead of waiting for the loop, so "ready" is logged after the
    // first painting.
    UpdateWindow(hwnd);
    Log("ready");
    return RunMessageLoop(hwnd);
}

}  // namespace demo
