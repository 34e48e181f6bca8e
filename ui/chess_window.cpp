// The main window "Chess": the display the engine shows itself through, the window procedure,
// the class, and the program's start-up and message loop.
#include "ui/chess_window.h"

#include "mechanics/book.h"
#include "mechanics/notation.h"
#include "state/controls.h"
#include "state/engine.h"
#include "ui/board.h"
#include "ui/board_marks.h"
#include "ui/clock_tick.h"
#include "ui/colors.h"
#include "ui/commands.h"
#include "ui/data_files.h"
#include "ui/drag.h"
#include "ui/move_list.h"
#include "ui/rating.h"
#include "ui/reply_pause.h"
#include "ui/resources.h"
#include "ui/status.h"
#include "ui/turn_cycle.h"
#include "ui/ui_state.h"

namespace brisane {

namespace {

// Characters the window acts on.
constexpr WPARAM CTRL_C = 3;
constexpr WPARAM ESCAPE = 27;

}  // namespace

// The display ------------------------------------------------------------------------------------
namespace {

// The root move in the statistics window. The first iterations try root moves a few
// microseconds apart, far faster than a screen shows them, and every text written is painted at
// once: the field is written at most every ROOT_MOVE_REFRESH_MS. A newer move waits, and the
// search's pump writes it once its time has come (it looks at the clock every
// ROOT_MOVE_CLOCK_PUMPS pumps, a fraction of a millisecond), as does the end of each iteration.
constexpr DWORD ROOT_MOVE_REFRESH_MS = 20;
constexpr unsigned ROOT_MOVE_CLOCK_PUMPS = 256;

struct RootMoveField {
    DWORD written_at = 0;
    bool ever_written = false;
    bool waiting = false;
    unsigned pumps = 0;
    int index = 0, from = 0, to = 0;
};
RootMoveField root_move;

void WriteRootMove(DWORD now) {
    brisane::ShowSearchPosition(root_move.index, root_move.from, root_move.to);
    root_move.written_at = now;
    root_move.ever_written = true;
    root_move.waiting = false;
}

bool RootMoveDue(DWORD now) {
    return !root_move.ever_written || now - root_move.written_at >= ROOT_MOVE_REFRESH_MS;
}

}  // namespace

void WindowDisplay::UpdateBoardDisplay(const Engine&, int from, int to, Redraw redraw,
                                       uint16_t move_flags) {
    brisane::UpdateBoardDisplay(ui.main_window, from, to, redraw, move_flags);
}
void WindowDisplay::ShowTurn(const Engine&) {
    brisane::ShowTurn();
    // The engine shows the turn before it searches: a change of the game still waiting in the
    // queue is taken now, so the search never pumps past a held message.
    FlushGameChange(ui.main_window);
}
void WindowDisplay::ShowClock(const Engine&) {
    brisane::ShowClock();
}
void WindowDisplay::ShowSearchDepth(const Engine&, DepthMarker marker) {
    brisane::ShowSearchDepth(MarkerGlyph(marker));
}
void WindowDisplay::ShowSearchPosition(const Engine&, int index, int from, int to) {
    root_move.index = index;
    root_move.from = from;
    root_move.to = to;
    root_move.waiting = true;
    root_move.pumps = 0;
    const DWORD now = GetTickCount();
    if (RootMoveDue(now)) WriteRootMove(now);
}
void WindowDisplay::ShowBestLine(const Engine&, int score, const Move* line, DepthMarker marker) {
    // An iteration ends (also a search that was stopped): its last root move is shown.
    if (marker == DepthMarker::ITERATION_DONE && root_move.waiting) WriteRootMove(GetTickCount());
    brisane::ShowBestLine(score, line, MarkerGlyph(marker));
}
void WindowDisplay::ShowComputerMove(const Engine&) {
    PauseBeforeReply(ui.main_window);
    brisane::ShowComputerMove(ui.main_window);
}
void WindowDisplay::CloseStatsWindow(const Engine&) {
    brisane::CloseStatsWindow();
}
void WindowDisplay::ShowWarning(const Engine&, const char* text) {
    brisane::ShowWarning(ui.main_window, text);
}
void WindowDisplay::ShowStringMessage(const Engine&, int text_id, int caption_id) {
    brisane::ShowStringMessage(ui.main_window, text_id, caption_id);
}
void WindowDisplay::PumpOneMessage(Engine&) {
    if (root_move.waiting && ++root_move.pumps % ROOT_MOVE_CLOCK_PUMPS == 0) {
        const DWORD now = GetTickCount();
        if (RootMoveDue(now)) WriteRootMove(now);
    }
    brisane::PumpOneMessage(ui.main_window);
}

namespace {

// F2, Ctrl+C and Esc typed in the statistics window work as in the main window.
void RouteGameKeys(MSG* msg) {
    if (!ui.stats_window || !ui.main_window) return;
    const bool game_key =
        (msg->message == WM_KEYDOWN && msg->wParam == VK_F2) ||
        (msg->message == WM_CHAR && (msg->wParam == CTRL_C || msg->wParam == ESCAPE));
    if (!game_key) return;
    if (msg->hwnd == ui.stats_window || GetParent(msg->hwnd) == ui.stats_window)
        msg->hwnd = ui.main_window;
}

// The next waiting message that is neither a private message nor WM_QUIT: those stay queued, in
// order, for the main loop.
bool PeekPublicMessage(MSG* msg) {
    return PeekMessage(msg, nullptr, 0, WM_QUIT - 1, PM_REMOVE) ||
           PeekMessage(msg, nullptr, WM_QUIT + 1, MSG_FIRST_PRIVATE - 1, PM_REMOVE) ||
           PeekMessage(msg, nullptr, MSG_LAST_PRIVATE + 1, 0xFFFFFFFFu, PM_REMOVE);
}

}  // namespace

void DeliverMessage(HWND hwnd, MSG* msg) {
    if (TranslateAccelerator(hwnd, ui.accel_table, msg)) return;
    RouteGameKeys(msg);
    TranslateMessage(msg);
    DispatchMessage(msg);
}

void PumpOneMessage(HWND hwnd) {
    MSG msg;
    // The search pumps once per move tried and the queue is nearly always empty: one look
    // settles that, before the three looks that pass over the held messages.
    if (!PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) return;
    if (PeekPublicMessage(&msg)) DeliverMessage(hwnd, &msg);
}

// Window messages ---------------------------------------------------------------------------------
namespace {

// Colours and images, the window's size from the system font, the board's regions and the
// status lines.
void OnCreate(HWND hwnd) {
    ui.main_window = hwnd;
    root_move = RootMoveField{};
    ReadColors(CHESS_RESOURCE);
    ReadDeskSettings(CHESS_RESOURCE);
    ui.background_brush = CreateSolidBrush(ui.background_color);
    LoadPieceImages();

    HDC dc = GetDC(hwnd);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    const int char_width = tm.tmMaxCharWidth;
    const int line_height = tm.tmHeight + tm.tmExternalLeading;
    const int width = BOARD_AREA_WIDTH + 50 + 2 * GetSystemMetrics(SM_CXFRAME);
    const int height = BOARD_AREA_HEIGHT + line_height + 2 * GetSystemMetrics(SM_CYFRAME) +
                       GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU);
    SetWindowPos(hwnd, hwnd, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    ReleaseDC(hwnd, dc);

    CreateColumnRegions();
    CreateStatusWindows(hwnd, ui.app_instance, char_width, line_height);
}

// Everything is released in this order; the colours are kept for the next run.
void OnDestroy(HWND hwnd) {
    char help_path[128];
    GetHelpFilePath(help_path);
    WinHelp(hwnd, help_path, HELP_QUIT, 0);
    DeleteObject(ui.background_brush);
    ui.background_brush = nullptr;
    DeleteColumnRegions();
    Engine& e = GameEngine();
    LeaveUnfinishedGame();
    if (e.book_block) FreeOpeningBook(e);
    StopEngine(e);
    WriteColors(CHESS_RESOURCE);
    WriteDeskSettings(CHESS_RESOURCE);
    WriteLevelSettings(CHESS_RESOURCE);
    ui.main_window = nullptr;
    PostQuitMessage(0);
}

LRESULT OnEraseBackground(HWND hwnd, HDC dc) {
    UnrealizeObject(ui.background_brush);
    RECT r;
    GetClientRect(hwnd, &r);
    FillRect(dc, &r, ui.background_brush);
    return 1;
}

// The status lines take the window's background and text colours.
LRESULT OnControlColor(HWND hwnd, HDC dc) {
    UnrealizeObject(ui.background_brush);
    SetBkColor(dc, ui.background_color);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ui.text_color);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    SetBrushOrg(dc, origin.x, origin.y);
    return reinterpret_cast<LRESULT>(ui.background_brush);
}

// Ctrl+C stops a search and auto-play; Esc goes back to the live position from a viewed one,
// else puts the window away.
void OnCharacter(HWND hwnd, WPARAM ch) {
    if (ch == CTRL_C) {
        InterruptComputer(GameEngine());
    } else if (ch == ESCAPE) {
        if (ViewingGame())
            GoLive(hwnd);
        else
            ShowWindow(hwnd, SW_MINIMIZE);
    }
}

// While a dialog owns the input the window is disabled, and the platform drops what is sent to
// it. Input already on its way when the dialog opened (taken from the host by an earlier look at
// the queue) still comes through the dialog's loop: it must not act behind the dialog (a second
// "Enter Move" inside the first would leave the first open over an enabled window).
bool InputBehindDialog(HWND hwnd) {
    return !IsWindowEnabled(hwnd);
}

// A close request stops any search first; the window goes when the request comes off the queue.
void RequestClose(HWND hwnd) {
    InterruptComputer(GameEngine());
    PostMessage(hwnd, MSG_DESTROY_WINDOW, 0, 0);
}

}  // namespace

LRESULT CHESSWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            OnCreate(hwnd);
            return 0;
        case WM_DESTROY:
            OnDestroy(hwnd);
            return 0;
        case WM_PAINT:
            PaintBoard(hwnd);
            return 0;
        case WM_ERASEBKGND:
            return OnEraseBackground(hwnd, reinterpret_cast<HDC>(wParam));
        case WM_CTLCOLOR:
            if (HIWORD(lParam) != CTLCOLOR_STATIC) break;
            return OnControlColor(hwnd, reinterpret_cast<HDC>(wParam));
        case WM_CLOSE:
            RequestClose(hwnd);
            return 0;
        case WM_SYSCOMMAND:
            if (wParam != SC_CLOSE) break;
            RequestClose(hwnd);
            return 0;
        case WM_LBUTTONDOWN:
            if (!InputBehindDialog(hwnd)) OnButtonDown(hwnd, LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_MOUSEMOVE:
            OnPointerMove(hwnd, LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_LBUTTONUP:
            OnButtonUp(hwnd, LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_KEYDOWN:
            if (InputBehindDialog(hwnd)) return 0;
            if (wParam == VK_F2) {
                GoLive(hwnd);
                OnEnterMoveKey(hwnd);
            } else {
                OnViewKey(hwnd, wParam);
            }
            return 0;
        case WM_TIMER:
            if (wParam == CLOCK_TIMER_ID) OnClockTick(hwnd);
            return 0;
        case WM_CHAR:
            if (!InputBehindDialog(hwnd)) OnCharacter(hwnd, wParam);
            return 0;
        case WM_COMMAND: {
            // The command runs from the queue, after any search has given its move, on the live
            // position.
            GoLive(hwnd);
            InterruptComputer(GameEngine());
            PostMessage(hwnd, MSG_RUN_COMMAND, wParam, lParam);
            return 0;
        }
        case WM_INITMENUPOPUP:
            if (!ui.setup_mode)
                UpdateMenuItems(hwnd, reinterpret_cast<HMENU>(wParam), LOWORD(lParam),
                                HIWORD(lParam) != 0);
            return 0;
        case MSG_BOARD_MOVE:
            OnBoardMove(hwnd, wParam);
            return 0;
        case MSG_TYPED_MOVE:
            OnTypedMove(hwnd);
            return 0;
        case MSG_COMPUTER_TURN:
            OnComputerTurn(hwnd);
            return 0;
        case MSG_USER_TURN:
            OnUserTurn(hwnd);
            return 0;
        case MSG_SETUP_MOVE:
            OnSetupMove(hwnd, wParam);
            return 0;
        case MSG_RUN_COMMAND:
            RunCommand(hwnd, static_cast<UINT>(wParam));
            return 0;
        case MSG_GAME_CHANGED:
            OnGameChanged(hwnd);
            return 0;
        case MSG_SHOW_TARGETS:
            if (ui.square_selected && ui.selected_square == static_cast<int>(wParam))
                ShowTargets(hwnd, static_cast<int>(wParam));
            return 0;
        case MSG_DESTROY_WINDOW:
            DestroyWindow(hwnd);
            return 0;
        default:
            break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// Start-up and the message loop -------------------------------------------------------------------
BOOL RegisterMainClass(HINSTANCE instance) {
    WNDCLASS wc{};
    wc.style = 0;
    wc.lpfnWndProc = CHESSWNDPROC;
    wc.hInstance = instance;
    wc.hIcon = LoadIcon(instance, CHESS_RESOURCE);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = GetStockObject(WHITE_BRUSH);
    wc.lpszMenuName = CHESS_RESOURCE;
    wc.lpszClassName = CHESS_RESOURCE;
    return RegisterClass(&wc);
}

HWND CreateChessWindow(HINSTANCE instance) {
    return CreateWindow(CHESS_RESOURCE, "Chess", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                        nullptr, instance, nullptr);
}

bool StartGame(HWND hwnd) {
    Engine& e = GameEngine();
    if (StartEngine(e) != 0) {
        ShowStringMessage(hwnd, STR_INIT_ERROR, STR_CAPTION);
        StopEngine(e);
        return false;
    }
    LoadOpeningBook(e);
    return true;
}

void ShowBothClocks() {
    const Side to_move = GameEngine().side_to_move;
    ShowClock(opponent_of[to_move]);
    ShowClock(to_move);
}

int RunMessageLoop(HWND hwnd) {
    MSG msg{};
    while (GetMessage(&msg, nullptr, 0, 0)) DeliverMessage(hwnd, &msg);
    return static_cast<int>(msg.wParam);
}

HWND OpenGame(HINSTANCE instance, HINSTANCE previous, Engine& engine, Display& display, int show) {
    if (!previous && !RegisterMainClass(instance)) return nullptr;
    // The turn cycle's messages wait for the main loop: a box or menu opened by one of its
    // handlers must not run the next turn inside this one.
    HoldMessagesInModalLoops(MSG_FIRST_PRIVATE, MSG_LAST_PRIVATE);
    ui.app_instance = instance;
    SetDisplay(engine, display);
    ui.engine = &engine;

    HWND hwnd = CreateChessWindow(instance);
    if (!hwnd) return nullptr;
    ShowWindow(hwnd, show);
    if (!StartGame(hwnd)) return nullptr;
    // The level and the rating of the last run; a bad value falls back alone and is named.
    const std::string settings_faults = ReadLevelSettings(CHESS_RESOURCE);
    StartGameRating();
    UpdateWindow(hwnd);
    if (!settings_faults.empty()) ShowWarning(hwnd, settings_faults.c_str());
    ui.accel_table = LoadAccelerators(instance, CHESS_RESOURCE);

    // The user moves first: the new game leaves the computer playing Black.
    GiveUserTheMove(engine);
    ShowBothClocks();
    ShowTurn();
    StartClockTicks(hwnd);
    if (ui.moves_window_wanted) OpenMovesWindow(hwnd);
    return hwnd;
}

int ChessWinMain(HINSTANCE instance, HINSTANCE previous, LPSTR, int show) {
    RegisterChessResources(instance);
    static Engine engine;
    static WindowDisplay display;
    HWND hwnd = OpenGame(instance, previous, engine, display, show);
    if (!hwnd) return 0;
    return RunMessageLoop(hwnd);
}

}  // namespace brisane
