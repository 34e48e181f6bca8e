// The Moves window, stepping through the game, and their settings.
//
//   the game as listed      rebuilt on a scratch engine when the game changes; rows and cells
//   the window              class, place beside the main window, painting, clicks, keys
//   stepping                the board of a past move shown read-only, and back to live
//   settings                chess.ini keys of the window and of Mark Moves
#include "ui/move_list.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "mechanics/pgn.h"
#include "state/engine.h"
#include "ui/board.h"
#include "ui/board_marks.h"
#include "ui/colors.h"
#include "ui/game_end.h"
#include "ui/status.h"
#include "ui/ui_state.h"

namespace brisane {

namespace {

constexpr const char* MOVES_CLASS = "Moves";
constexpr const char* MOVES_TITLE = "Moves";
// Client width; the columns of the number, White's move and Black's move.
constexpr int MOVES_WIDTH = 180;
constexpr int NUMBER_RIGHT = 36;
constexpr int WHITE_LEFT = 44;
constexpr int BLACK_LEFT = 108;
constexpr int ROW_GAP = 2;
constexpr int ROW_MARGIN = 4;  // above the first row
// The marked move: white text on dark blue.
constexpr COLORREF MARK_BACK = 0x00800000;
constexpr COLORREF MARK_TEXT = 0x00FFFFFF;
// The place given when chess.ini has none, or one off the screen: right of the main window.
constexpr int BESIDE_GAP = 8;

// The game as listed -----------------------------------------------------------------------------
// A row: the move number and the record indexes (1-based, 0 for an empty cell) of its two moves.
struct Row {
    int number = 0;
    int white = 0, black = 0;
};

std::vector<Row> RowsOf(const GameMoves& list) {
    std::vector<Row> rows;
    const int count = static_cast<int>(list.san.size());
    Side side = list.first_side;
    int number = ui.first_move_number;
    for (int i = 1; i <= count; ++i) {
        if (side == WHITE || rows.empty()) rows.push_back(Row{number, 0, 0});
        (side == WHITE ? rows.back().white : rows.back().black) = i;
        side = opponent_of[side];
        if (side == WHITE) ++number;
    }
    return rows;
}

// The list of the game as it stands now; rebuilt when the game has changed. False (and an
// empty list) when the record cannot be replayed.
bool RebuildGameMoves() {
    Engine& e = GameEngine();
    if (!ui.scratch) {
        ui.scratch = std::make_unique<Engine>();
        if (StartEngine(*ui.scratch) != 0) {
            ui.scratch.reset();
            return false;
        }
    }
    std::string error;
    ui.game_moves_valid = ListGameMoves(e, *ui.scratch, ui.game_moves, error);
    if (!ui.game_moves_valid) {
        ui.game_moves = GameMoves{};
        std::fprintf(stderr, "brisane: the move list cannot follow the game: %s\n", error.c_str());
    }
    return ui.game_moves_valid;
}

int MoveCount() {
    return static_cast<int>(ui.game_moves.san.size());
}

// "12. Nf3" or "12... Nc6": move i as the status line names it.
std::string NamedMove(int i) {
    const std::vector<Row> rows = RowsOf(ui.game_moves);
    for (const Row& r : rows) {
        if (r.white == i) return std::to_string(r.number) + ". " + ui.game_moves.san[i - 1];
        if (r.black == i) return std::to_string(r.number) + "... " + ui.game_moves.san[i - 1];
    }
    return "";
}

// The window ---------------------------------------------------------------------------------
int RowHeight(HDC dc) {
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    return tm.tmHeight + ROW_GAP;
}

int VisibleRows(HWND hwnd, int row_height) {
    RECT r;
    GetClientRect(hwnd, &r);
    return std::max(1, (r.bottom - ROW_MARGIN) / row_height);
}

// The move marked in the list: the one viewed, else the last.
int MarkedMove() {
    return ui.viewing >= 0 ? ui.viewing : MoveCount();
}

// Keeps the marked move's row (or the result after the last move) in sight.
void ScrollToMarked(HWND hwnd) {
    if (!hwnd) return;
    HDC dc = GetDC(hwnd);
    const int visible = VisibleRows(hwnd, RowHeight(dc));
    ReleaseDC(hwnd, dc);
    const std::vector<Row> rows = RowsOf(ui.game_moves);
    const int total = static_cast<int>(rows.size()) + (ui.ending.reason.empty() ? 0 : 1);
    int marked = total - 1;
    if (ui.viewing >= 0) {
        marked = 0;
        for (int i = 0; i < static_cast<int>(rows.size()); ++i)
            if (rows[i].white == ui.viewing || rows[i].black == ui.viewing) marked = i;
    }
    if (marked < ui.moves_top_row) ui.moves_top_row = std::max(0, marked);
    if (marked >= ui.moves_top_row + visible) ui.moves_top_row = marked - visible + 1;
    ui.moves_top_row = std::clamp(ui.moves_top_row, 0, std::max(0, total - 1));
}

void DrawCell(HDC dc, int x, int y, int height, const std::string& text, bool marked) {
    if (marked) {
        const int width = LOWORD(GetTextExtent(dc, text.c_str(), static_cast<int>(text.size())));
        RECT r{x - 3, y - 1, x + width + 3, y + height - 1};
        HBRUSH back = CreateSolidBrush(MARK_BACK);
        FillRect(dc, &r, back);
        DeleteObject(back);
        SetTextColor(dc, MARK_TEXT);
    } else {
        SetTextColor(dc, 0);
    }
    TextOut(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

void PaintMoves(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    SetBkMode(dc, TRANSPARENT);
    const int height = RowHeight(dc);
    const std::vector<Row> rows = RowsOf(ui.game_moves);
    const int marked = MarkedMove();
    int y = ROW_MARGIN;
    const int total = static_cast<int>(rows.size());
    for (int i = ui.moves_top_row; i < total && y < ps.rcPaint.bottom; ++i, y += height) {
        const Row& r = rows[static_cast<size_t>(i)];
        char number[16];
        wsprintf(number, r.white || i > 0 ? "%d." : "%d...", r.number);
        SetTextColor(dc, 0);
        const int w = LOWORD(GetTextExtent(dc, number, static_cast<int>(std::strlen(number))));
        TextOut(dc, NUMBER_RIGHT - w, y, number, static_cast<int>(std::strlen(number)));
        if (r.white)
            DrawCell(dc, WHITE_LEFT, y, height, ui.game_moves.san[r.white - 1], r.white == marked);
        if (r.black)
            DrawCell(dc, BLACK_LEFT, y, height, ui.game_moves.san[r.black - 1], r.black == marked);
    }
    if (!ui.ending.reason.empty() && total >= ui.moves_top_row) {
        const std::string text = ui.ending.result + "  " + ui.ending.reason;
        SetTextColor(dc, 0);
        TextOut(dc, WHITE_LEFT - 28, y, text.c_str(), static_cast<int>(text.size()));
    }
    EndPaint(hwnd, &ps);
}

// The record index of the move under a client point, -1 for none.
int MoveAtPoint(HWND hwnd, int x, int y) {
    HDC dc = GetDC(hwnd);
    const int height = RowHeight(dc);
    ReleaseDC(hwnd, dc);
    if (y < ROW_MARGIN) return -1;
    const int i = ui.moves_top_row + (y - ROW_MARGIN) / height;
    const std::vector<Row> rows = RowsOf(ui.game_moves);
    if (i >= static_cast<int>(rows.size())) return -1;
    const Row& r = rows[static_cast<size_t>(i)];
    const int move = x < BLACK_LEFT - 4 ? r.white : r.black;
    return move ? move : -1;
}

void Repaint() {
    if (!ui.moves_window) return;
    ScrollToMarked(ui.moves_window);
    InvalidateRect(ui.moves_window, nullptr, TRUE);
    UpdateWindow(ui.moves_window);
}

// The place beside the main window, or the one kept, within the screen.
POINT PlaceOnScreen(HWND owner, int width, int height) {
    RECT main_rect{0, 0, 0, 0};
    if (owner) GetWindowRect(owner, &main_rect);
    POINT p{ui.moves_x, ui.moves_y};
    const int screen_w = GetSystemMetrics(SM_CXSCREEN), screen_h = GetSystemMetrics(SM_CYSCREEN);
    const bool kept = p.x >= 0 && p.y >= 0 && p.x + width / 2 < screen_w && p.y + 20 < screen_h;
    if (!kept) p = POINT{main_rect.right + BESIDE_GAP, main_rect.top};
    if (p.x + width > screen_w) p.x = std::max(0, screen_w - width);
    if (p.y + height > screen_h) p.y = std::max(0, screen_h - height);
    return p;
}

void KeepPlace(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    ui.moves_x = r.left;
    ui.moves_y = r.top;
}

// Brings the window to the front and gives it the focus, with or without a window manager.
void Raise(HWND hwnd) {
    ShowWindow(hwnd, SW_SHOW);
    SetActiveWindow(hwnd);
}

// Stepping -------------------------------------------------------------------------------------
// The move line while viewing says which position is shown.
constexpr const char* VIEWING = "Viewing ";

void ShowViewingLine() {
    std::string text = std::string(VIEWING) + "the start";
    if (ui.viewing > 0) text = VIEWING + NamedMove(ui.viewing);
    SetWindowText(ui.move_label, text.c_str());
}

}  // namespace

// The game as listed
// -------------------------------------------------------------------------------
void OnGameChanged(HWND hwnd) {
    Engine& e = GameEngine();
    ui.game_change_posted = false;
    // A board being set up has no moves behind it yet: the list waits for Done.
    if (ui.setup_mode) return;
    if (!e.game_over) ForgetGameEnd();
    RebuildGameMoves();
    const std::string old_reason = ui.ending.reason;
    ui.ending = GameEndOf(e);
    // The ending is said until the game goes on (a new game, a take-back).
    if (!old_reason.empty() && ui.ending.reason.empty() && ui.viewing < 0) {
        char shown[64] = "";
        GetWindowText(ui.move_label, shown, sizeof shown);
        if (old_reason == shown) SetWindowText(ui.move_label, "");
    }
    // A viewed position past the end of a shortened game is the live one.
    if (ui.viewing > MoveCount()) ui.viewing = -1;
    if (ui.viewing >= 0) {
        // What the game wrote in the move line meanwhile ("My move is ...") comes back with
        // the live position.
        std::array<char, 64> now{};
        GetWindowText(ui.move_label, now.data(), static_cast<int>(now.size()));
        if (std::strncmp(now.data(), VIEWING, std::strlen(VIEWING)) != 0) ui.live_move_text = now;
        if (!ui.ending.reason.empty())
            std::snprintf(ui.live_move_text.data(), ui.live_move_text.size(), "%s",
                          ui.ending.reason.c_str());
        ViewMove(hwnd, ui.viewing);
    } else if (!ui.ending.reason.empty()) {
        SetWindowText(ui.move_label, ui.ending.reason.c_str());
    }
    Repaint();
}

void FlushGameChange(HWND hwnd) {
    if (!ui.game_change_posted || !hwnd) return;
    MSG m;
    while (PeekMessage(&m, hwnd, MSG_GAME_CHANGED, MSG_GAME_CHANGED, PM_REMOVE)) {
    }
    OnGameChanged(hwnd);
}

std::vector<std::string> MoveListRows() {
    std::vector<std::string> out;
    for (const Row& r : RowsOf(ui.game_moves)) {
        std::string row = std::to_string(r.number) + (r.white ? "." : "...");
        if (r.white) row += " " + ui.game_moves.san[r.white - 1];
        if (r.black) row += " " + ui.game_moves.san[r.black - 1];
        out.push_back(row);
    }
    if (!ui.ending.reason.empty()) out.push_back(ui.ending.result + " " + ui.ending.reason);
    return out;
}

// The window ---------------------------------------------------------------------------------
BOOL RegisterMovesClass(HINSTANCE instance) {
    WNDCLASS wc{};
    wc.lpfnWndProc = MOVESWNDPROC;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = MOVES_CLASS;
    return RegisterClass(&wc);
}

void OpenMovesWindow(HWND owner) {
    ui.moves_window_wanted = true;
    if (ui.moves_window) {
        Raise(ui.moves_window);
        return;
    }
    RECT main_client{0, 0, 0, 0};
    if (owner) GetWindowRect(owner, &main_client);
    const int height = std::max(200, static_cast<int>(main_client.bottom - main_client.top));
    const POINT p = PlaceOnScreen(owner, MOVES_WIDTH, height);
    auto create = [&] {
        return CreateWindow(MOVES_CLASS, MOVES_TITLE,
                            WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, p.x, p.y, MOVES_WIDTH,
                            height, owner, nullptr, ui.app_instance, nullptr);
    };
    // The class is registered with the first window.
    ui.moves_window = create();
    if (!ui.moves_window && RegisterMovesClass(ui.app_instance)) ui.moves_window = create();
    if (!ui.moves_window) return;
    if (!ui.game_moves_valid) {
        RebuildGameMoves();
        ui.ending = GameEndOf(GameEngine());
    }
    Repaint();
}

void CloseMovesWindow() {
    ui.moves_window_wanted = false;
    if (ui.moves_window) DestroyWindow(ui.moves_window);
}

LRESULT MOVESWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            PaintMoves(hwnd);
            return 0;
        case WM_LBUTTONDOWN: {
            Raise(hwnd);
            const int move = MoveAtPoint(hwnd, LOWORD(lParam), HIWORD(lParam));
            if (move > 0 && ui.main_window) ViewMove(ui.main_window, move);
            return 0;
        }
        case WM_KEYDOWN:
            // The stepping keys, and the game's keys, act as in the main window.
            if (ui.main_window && !OnViewKey(ui.main_window, wParam))
                SendMessage(ui.main_window, message, wParam, lParam);
            return 0;
        case WM_CHAR:
        case WM_SYSCHAR:
        case WM_SYSKEYDOWN:
            // Characters and the menu keys (Alt+letter, F10) too: the menu bar is the main
            // window's.
            if (ui.main_window) SendMessage(ui.main_window, message, wParam, lParam);
            return 0;
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) != SC_CLOSE) break;
            CloseMovesWindow();
            return 0;
        case WM_CLOSE:
            CloseMovesWindow();
            return 0;
        case WM_DESTROY:
            KeepPlace(hwnd);
            ui.moves_window = nullptr;
            return 0;
        default:
            break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// Stepping ---------------------------------------------------------------------------------------
bool ViewingGame() {
    return ui.viewing >= 0;
}

void ViewMove(HWND hwnd, int n) {
    if (ui.setup_mode) return;
    // While a search runs the list is the one of the last change: it is not rebuilt from the
    // engine's board, which is the search's.
    if (!ui.game_moves_valid && ui.selections_running == 0) RebuildGameMoves();
    if (!ui.game_moves_valid) return;
    n = std::clamp(n, 0, MoveCount());
    if (n == MoveCount()) {
        GoLive(hwnd);
        return;
    }
    if (ui.viewing < 0) {
        // The move line's live text comes back with the live position.
        GetWindowText(ui.move_label, ui.live_move_text.data(),
                      static_cast<int>(ui.live_move_text.size()));
    }
    ui.viewing = n;
    ui.view_piece_on = ui.game_moves.kinds[static_cast<size_t>(n)];
    ui.view_side_on = ui.game_moves.sides[static_cast<size_t>(n)];
    ShowTargets(hwnd, -1);
    int from = -1, to = -1;
    if (n > 0) {
        const Move m = GameEngine().game_record[n].move;
        from = MoveFrom(m);
        to = MoveTo(m);
    }
    NoteViewedMarks(hwnd, from, to, ui.view_piece_on.data(), ui.view_side_on.data());
    InvalidateRect(hwnd, nullptr, FALSE);
    ShowViewingLine();
    UpdateWindow(hwnd);
    Repaint();
}

void GoLive(HWND hwnd) {
    if (ui.viewing < 0) return;
    ui.viewing = -1;
    SetWindowText(ui.move_label, ui.live_move_text.data());
    ShowLiveMarks(hwnd);
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    Repaint();
}

bool OnViewKey(HWND hwnd, WPARAM key) {
    const int shown = ui.viewing >= 0 ? ui.viewing : MoveCount();
    switch (key) {
        case VK_LEFT:
            ViewMove(hwnd, shown - 1);
            return true;
        case VK_RIGHT:
            ViewMove(hwnd, shown + 1);
            return true;
        case VK_HOME:
            ViewMove(hwnd, 0);
            return true;
        case VK_END:
            GoLive(hwnd);
            return true;
        default:
            return false;
    }
}

// Settings ---------------------------------------------------------------------------------------
namespace {

// A whole number from chess.ini between low and high; a missing key gives the default, a value
// that is no such number gives it too and says so on standard error (the file keeps the value
// until it is written again).
int ReadSetting(const char* section, const char* key, int default_value, int low, int high) {
    char text[32] = "";
    GetPrivateProfileString(section, key, "", text, sizeof text, SETTINGS_FILE);
    if (!text[0]) return default_value;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    if (end == text || (end && *end) || value < low || value > high) {
        std::fprintf(stderr, "brisane: %s: %s=%s is not a whole number from %d to %d; %d is used\n",
                     SETTINGS_FILE, key, text, low, high, default_value);
        return default_value;
    }
    return static_cast<int>(value);
}

constexpr int PLACE_LIMIT = 32767;

}  // namespace

void ReadDeskSettings(const char* section) {
    ui.moves_window_wanted = ReadSetting(section, "Moves", 0, 0, 1) == 1;
    ui.mark_moves = ReadSetting(section, "MarkMoves", 1, 0, 1) == 1;
    ui.moves_x = ReadSetting(section, "MovesX", -1, -1, PLACE_LIMIT);
    ui.moves_y = ReadSetting(section, "MovesY", -1, -1, PLACE_LIMIT);
}

void WriteDeskSettings(const char* section) {
    if (ui.moves_window) KeepPlace(ui.moves_window);
    char text[16];
    WritePrivateProfileString(section, "Moves", ui.moves_window_wanted ? "1" : "0", SETTINGS_FILE);
    WritePrivateProfileString(section, "MarkMoves", ui.mark_moves ? "1" : "0", SETTINGS_FILE);
    wsprintf(text, "%d", ui.moves_x);
    WritePrivateProfileString(section, "MovesX", text, SETTINGS_FILE);
    wsprintf(text, "%d", ui.moves_y);
    WritePrivateProfileString(section, "MovesY", text, SETTINGS_FILE);
}

}  // namespace brisane
