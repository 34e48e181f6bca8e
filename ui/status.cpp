// What the program tells the user outside the board: the status lines under and beside the
// board, the modeless search statistics window, the hint and the message boxes.
#include "ui/status.h"

#include <array>
#include <cstring>

#include "mechanics/attacks.h"
#include "mechanics/notation.h"
#include "state/controls.h"
#include "ui/board.h"
#include "ui/ui_state.h"

namespace brisane {

namespace {

// A status window: where its handle is kept, its id and alignment, its place in client pixels,
// its width in the system font's widest characters, and its first text.
struct StatusWindow {
    HWND UiState::*handle;
    int id;
    DWORD alignment;
    int x, y, width_in_cw;
    const char* text;
};

constexpr int BEST_LINE_SIZE = 300;
constexpr int MOVES_PER_LINE = 4;
constexpr int BEST_LINE_ROWS = 5;  // moves past the twentieth stay on the last row

// The statistics window's value fields.
constexpr std::array<int, 6> STATS_FIELDS = {ID_STATS_DEPTH,     ID_STATS_POSITION, ID_STATS_NODES,
                                             ID_STATS_BEST_LINE, ID_STATS_SCORE,    ID_STATS_RATE};

constexpr int MESSAGE_TEXT_SIZE = 80;
constexpr int MESSAGE_CAPTION_SIZE = 20;

// Every text written is painted at once: one that is already shown is left alone.
void SetStatsField(int id, const char* text) {
    if (!ui.stats_window) return;
    char shown[BEST_LINE_SIZE];
    if (GetDlgItemText(ui.stats_window, id, shown, BEST_LINE_SIZE) < BEST_LINE_SIZE - 1 &&
        std::strcmp(shown, text) == 0)
        return;
    SetDlgItemText(ui.stats_window, id, text);
}

// The turn line is as wide as the line beside it; a longer text (", check") widens it to the
// right for as long as it is shown.
void FitTurnLine(const char* text) {
    if (!ui.turn_label || !ui.computer_side_label) return;
    RECT base, now;
    GetWindowRect(ui.computer_side_label, &base);
    GetWindowRect(ui.turn_label, &now);
    HDC dc = GetDC(ui.turn_label);
    const int text_width = LOWORD(GetTextExtent(dc, text, static_cast<int>(std::strlen(text))));
    ReleaseDC(ui.turn_label, dc);
    const int base_width = base.right - base.left;
    const int width = text_width + 8 > base_width ? text_width + 8 : base_width;
    if (width == now.right - now.left) return;
    SetWindowPos(ui.turn_label, nullptr, 0, 0, width, now.bottom - now.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    if (ui.main_window) InvalidateRect(ui.main_window, nullptr, TRUE);
}

void SetStatsOpen(bool open) {
    if (ui.engine) SetStatsWindowOpen(GameEngine(), open);
}

// A box the program shows on its own (a result, a warning) is nobody's thinking: the clock of the
// side to move stands still while it waits, so that neither side's budget pays for the user's
// reading.
int MessageBoxOnItsOwn(HWND hwnd, const char* text, const char* caption) {
    Engine* e = ui.engine;
    const int32_t opened = e && e->display ? e->display->Now() : 0;
    const int answer = MessageBox(hwnd, text, caption, MB_ICONEXCLAMATION);
    if (e && e->display) ChargeWaitToNobody(*e, opened);
    return answer;
}

}  // namespace

// Status lines ----------------------------------------------------------------------------------

void CreateStatusWindows(HWND hwnd, HINSTANCE instance, int cw, int lh) {
    const std::array<StatusWindow, 7> windows = {{
        {&UiState::computer_side_label, ID_COMPUTER_SIDE, SS_CENTER, 0, BOARD_AREA_HEIGHT, 10, ""},
        {&UiState::turn_label, ID_TURN, SS_CENTER, 10 * cw, BOARD_AREA_HEIGHT, 10, ""},
        {&UiState::move_label, ID_MOVE, SS_LEFT, 375, 10, 10, ""},
        {&UiState::black_caption, ID_BLACK_CAPTION, SS_CENTER, 390, 55 - (3 * lh) / 2, 6, "Black:"},
        {&UiState::black_clock, ID_BLACK_CLOCK, SS_CENTER, 390, 55, 6, ""},
        {&UiState::white_caption, ID_WHITE_CAPTION, SS_CENTER, 390, 55 + (3 * lh) / 2, 6, "White:"},
        {&UiState::white_clock, ID_WHITE_CLOCK, SS_CENTER, 390, 55 + 3 * lh, 6, ""},
    }};
    for (const StatusWindow& w : windows)
        ui.*w.handle = CreateWindow(
            "Static", w.text, WS_CHILD | WS_VISIBLE | w.alignment, w.x, w.y, w.width_in_cw * cw, lh,
            hwnd, reinterpret_cast<HMENU>(static_cast<uintptr_t>(w.id)), instance, nullptr);
}

void InvalidateStatusWindows() {
    for (HWND h : {ui.computer_side_label, ui.turn_label, ui.move_label, ui.black_caption,
                   ui.black_clock, ui.white_caption, ui.white_clock})
        if (h) InvalidateRect(h, nullptr, TRUE);
}

void ShowComputerSide() {
    SetWindowText(ui.computer_side_label,
                  GameEngine().computer_side == BLACK ? "Computer is black" : "Computer is white");
}

void ShowTurn() {
    ShowTurn(GameEngine().side_to_move);
}

void ShowTurn(Side side) {
    char text[32];
    // In check on the board as shown (during a search the engine's board is the search's).
    const bool check = KingAttackedOnBoard(ui.shown_piece_on.data(), ui.shown_side_on.data(), side);
    wsprintf(text, "It is %s's turn%s", side == WHITE ? "White" : "Black", check ? ", check" : "");
    FitTurnLine(text);
    SetWindowText(ui.turn_label, text);
}

void ShowComputerMove(HWND hwnd) {
    Engine& e = GameEngine();
    const TreeEntry best = e.root_best();
    // 1. The move on the board.
    UpdateBoardDisplay(hwnd, best.from, best.to, Redraw::MoveSquares, best.flags);
    // 2. The move in words.
    char text[32];
    wsprintf(text, "My move is %s", e.move_text_long.data());
    SetWindowText(ui.move_label, text);
    // 3. The result, if the move decides something; a draw comes first.
    int result = 0;
    if (best.flags & FLAG_DRAW)
        result = STR_DRAW_GAME;
    else if (best.score == MATED_SCORE)
        result = STR_OPPONENT_MATES;
    else if (best.score == MATING_MOVE_SCORE)
        result = STR_COMPUTER_MATES;
    else if (best.score < -MATE_BOUND)
        result = STR_OPPONENT_WILL_MATE;
    else if (best.score > MATE_BOUND)
        result = STR_COMPUTER_WILL_MATE;
    if (result) ShowStringMessage(hwnd, result, STR_CAPTION);
    // 4. The counts of the search that found it.
    if (e.stats_window_open) ShowNodeCounts(e.node_count, e.nodes_per_second);
}

void ShowClock() {
    ShowClock(GameEngine().side_to_move);
}

void ShowClockSeconds(Side side, int32_t shown) {
    int32_t minutes = shown / 60;
    int32_t seconds = shown - 60 * minutes;
    if (minutes < 0) minutes = 0;
    if (seconds < 0) seconds = 0;
    char text[32];
    wsprintf(text, "%0d:%02d", static_cast<int>(minutes), static_cast<int>(seconds));
    HWND clock = side == WHITE ? ui.white_clock : ui.black_clock;
    // Every text written is painted at once: one that is already shown is left alone.
    char shown_text[32] = "";
    if (GetWindowText(clock, shown_text, sizeof shown_text) > 0 &&
        std::strcmp(shown_text, text) == 0)
        return;
    SetWindowText(clock, text);
}

void ShowClock(Side side) {
    const Engine& e = GameEngine();
    // 1. A time control counts down what is left; without one the clock shows this move's time.
    // 2-3. An overdrawn clock reads 0:00, in the side's own clock.
    ShowClockSeconds(side, ClockSeconds(e, side));
    // 4. The statistics window's counts follow the clock.
    if (e.stats_window_open) ShowNodeCounts(e.node_count, e.nodes_per_second);
}

// Search statistics ----------------------------------------------------------------------------

void OpenStatsWindow(HWND owner, HINSTANCE instance) {
    if (!ui.stats_window)
        ui.stats_window =
            CreateDialog(instance, DLG_STATS, owner, MakeProcInstance(STATDLGPROC, instance));
    SetStatsOpen(ui.stats_window != nullptr);
}

void CloseStatsWindow() {
    if (ui.stats_window) SendMessage(ui.stats_window, WM_SYSCOMMAND, SC_CLOSE, 0);
    SetStatsOpen(false);
}

BOOL STATDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            // The fields stay blank until the next search fills them.
            for (int id : STATS_FIELDS) SetDlgItemText(dialog, id, " ");
            return TRUE;
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) != SC_CLOSE) return FALSE;
            DestroyWindow(dialog);
            return TRUE;
        case WM_DESTROY:
            ui.stats_window = nullptr;
            SetStatsOpen(false);
            return FALSE;
        default:
            return FALSE;
    }
}

int MarkerGlyph(DepthMarker marker) {
    switch (marker) {
        case DepthMarker::FAIL_LOW:
            return 0xBB;  // a guillemet pointing down the scale
        case DepthMarker::FAIL_HIGH:
            return 0xAB;
        case DepthMarker::NEW_BEST:
            return 0xB1;  // plus-minus
        case DepthMarker::ITERATION_DONE:
            return 0xB7;  // middle dot
        case DepthMarker::ITERATION_START:
            break;
    }
    return ' ';
}

void ShowSearchDepth(int glyph) {
    if (!ui.stats_window) return;
    char text[16];
    wsprintf(text, "%d%c", static_cast<int>(GameEngine().search_depth), glyph);
    SetStatsField(ID_STATS_DEPTH, text);
}

void ShowSearchScore(int score) {
    if (!ui.stats_window) return;
    char text[16];
    wsprintf(text, "%d", score);
    SetStatsField(ID_STATS_SCORE, text);
}

void ShowSearchPosition(int index, int from, int to) {
    if (!ui.stats_window) return;
    char text[32];
    wsprintf(text, "(%2d) %4s", index, CoordinateText(from, to).data());
    SetStatsField(ID_STATS_POSITION, text);
}

void ShowNodeCounts(int32_t nodes, int32_t rate) {
    if (!ui.stats_window) return;
    char text[32];
    wsprintf(text, "%-8ld", static_cast<LONG>(nodes));
    SetStatsField(ID_STATS_NODES, text);
    wsprintf(text, "%-5ld", static_cast<LONG>(rate));
    SetStatsField(ID_STATS_RATE, text);
}

void ShowBestLine(int score, const Move* line, int glyph) {
    // 1. Nothing to show while the statistics window is closed.
    if (!GameEngine().stats_window_open) return;
    // 2. The depth with its marker, and the score.
    ShowSearchDepth(glyph);
    ShowSearchScore(score);
    // 3. Four moves a row; the fifth row takes whatever follows the twentieth move.
    char text[BEST_LINE_SIZE];
    int length = 0;
    text[0] = '\0';
    for (int i = 1; i < MAX_PLY && line[i] != 0; ++i) {
        char move[16];
        const bool new_row =
            i % MOVES_PER_LINE == 1 && i > 1 && i <= MOVES_PER_LINE * (BEST_LINE_ROWS - 1) + 1;
        const int n = wsprintf(move, "%s%-5s ", new_row ? "\n" : "",
                               CoordinateText(line[i] / 256, line[i] % 256).data());
        if (length + n >= BEST_LINE_SIZE) break;  // never past the buffer
        std::memcpy(text + length, move, static_cast<size_t>(n) + 1);
        length += n;
    }
    // 4. The line in its field.
    SetStatsField(ID_STATS_BEST_LINE, text);
}

// Messages ------------------------------------------------------------------------------------

int ShowWarning(HWND hwnd, const char* text) {
    return MessageBoxOnItsOwn(hwnd, text, "Chess");
}

int ShowStringMessage(HWND hwnd, int text_id, int caption_id) {
    HINSTANCE instance = GetWindowWord(hwnd, GWW_HINSTANCE);
    if (!instance) instance = ui.app_instance;  // no window yet (a failure at start-up)
    char text[MESSAGE_TEXT_SIZE] = "";
    char caption[MESSAGE_CAPTION_SIZE] = "";
    LoadString(instance, static_cast<UINT>(text_id), text, MESSAGE_TEXT_SIZE);
    LoadString(instance, static_cast<UINT>(caption_id), caption, MESSAGE_CAPTION_SIZE);
    return MessageBoxOnItsOwn(hwnd, text, caption);
}

void ShowHint(HWND hwnd) {
    const Move hint = GameEngine().hint_move;
    char text[16];
    wsprintf(text, "try %s", CoordinateText(hint / 256, hint % 256).data());
    // The hint is the user's own question: its time is the user's thinking.
    MessageBox(hwnd, text, "Chess", MB_ICONEXCLAMATION);
}

}  // namespace brisane
