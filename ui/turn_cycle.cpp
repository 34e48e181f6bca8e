// The turn cycle: the user's moves (clicks, F2), the computer's turn, the user's turn with the
// thinking on the user's time, and setup moves. Every handler runs from the main loop: the
// search's pump never hands out these messages, so no move selection runs inside another.
#include "ui/turn_cycle.h"

#include <array>
#include <cassert>
#include <cstring>

#include "mechanics/attacks.h"
#include "mechanics/legal.h"
#include "mechanics/make.h"
#include "mechanics/movegen.h"
#include "mechanics/notation.h"
#include "search/search.h"
#include "state/controls.h"
#include "state/levels.h"
#include "ui/board.h"
#include "ui/board_marks.h"
#include "ui/dialogs.h"
#include "ui/pgn_files.h"
#include "ui/rating.h"
#include "ui/reply_pause.h"
#include "ui/status.h"
#include "ui/ui_state.h"

namespace brisane {

namespace {

// Display square d as a board square.
int BoardSquare(int d) {
    assert(d >= 0 && d < 64);
    return GameEngine().reverse_board ? 63 - d : d;
}

// The two display squares of a click pair travel in one wParam: first * 256 + second.
WPARAM PackSquares(int first, int second) {
    return static_cast<WPARAM>(first * 256 + second);
}
int FirstSquare(WPARAM squares) {
    return static_cast<int>(squares / 256);
}
int SecondSquare(WPARAM squares) {
    return static_cast<int>(squares % 256);
}

// Counts the move selections running, so that a test can see none ever nests.
struct SelectionScope {
    SelectionScope() {
        ++ui.selections_running;
        if (ui.selections_running > ui.most_selections_nested)
            ui.most_selections_nested = ui.selections_running;
    }
    ~SelectionScope() { --ui.selections_running; }
};

void Beep() {
    if (GameEngine().beep_enabled) MessageBeep(0);
}

// The result of a finished game, as the last move selection found it.
int ResultMessage(const Engine& e) {
    const TreeEntry& best = e.root_best();
    if (best.flags & FLAG_DRAW) return STR_DRAW_GAME;
    if (best.score == MATED_SCORE) return STR_OPPONENT_MATES;
    if (best.score == MATING_MOVE_SCORE) return STR_COMPUTER_MATES;
    return STR_DRAW_GAME;
}

// A game that has just ended counts for the player's rating by its result.
void RateIfOver(const Engine& e) {
    if (!e.game_over) return;
    const int result = ResultMessage(e);
    RateFinishedGame(result == STR_OPPONENT_MATES   ? GameOutcome::PlayerWon
                     : result == STR_COMPUTER_MATES ? GameOutcome::PlayerLost
                                                    : GameOutcome::Draw);
}

// The computer's turn is waiting: a move the user entered meanwhile (typed or clicked while the
// computer played the user's side in auto-play) belongs after the computer's answer, so it is
// posted again behind that turn.
bool WaitsForTheComputer(HWND hwnd, UINT message, WPARAM wParam) {
    MSG m;
    if (!PeekMessage(&m, hwnd, MSG_COMPUTER_TURN, MSG_COMPUTER_TURN, PM_NOREMOVE)) return false;
    PostMessage(hwnd, message, wParam, 0);
    return true;
}

// "Enter Move" takes this many characters at most.
constexpr size_t TYPED_MOVE_MAX_CHARS = MOVE_TEXT_MAX;

// Moves typed ahead: each F2 that gives a move keeps its text at the back and posts one
// MSG_TYPED_MOVE, each MSG_TYPED_MOVE that comes to be handled takes the text at the front, so
// the moves are entered in the order typed and no message finds its text gone.
bool KeepTypedMove(const char* text) {
    if (ui.typed_moves_waiting == TYPED_MOVES_MAX) return false;
    auto& kept = ui.typed_moves[static_cast<size_t>(ui.typed_moves_waiting)];
    std::strncpy(kept.data(), text, TYPED_MOVE_MAX_CHARS);
    kept[TYPED_MOVE_MAX_CHARS] = '\0';
    ++ui.typed_moves_waiting;
    return true;
}
void TakeTypedMove(char* text) {
    std::strcpy(text, ui.typed_moves[0].data());
    for (int i = 1; i < ui.typed_moves_waiting; ++i)
        ui.typed_moves[static_cast<size_t>(i - 1)] = ui.typed_moves[static_cast<size_t>(i)];
    --ui.typed_moves_waiting;
    ui.typed_moves[static_cast<size_t>(ui.typed_moves_waiting)].fill('\0');
}

// The ply of the tree that serves as scratch space for the user's moves, as when the engine
// checks a move the user entered.
constexpr int USER_MOVES_PLY = 2;

// Whether the user's side has a legal move.
bool UserCanMove(Engine& e) {
    return HasLegalMove(e, e.opponent_side, USER_MOVES_PLY);
}

// The user has no legal move: mated when in check, stalemated otherwise. The result is kept
// where the last move selection keeps it, so a move tried afterwards is answered the same way.
void EndWithoutUserMove(HWND hwnd) {
    Engine& e = GameEngine();
    TreeEntry& result = e.tree[0];
    if (InCheck(e, e.opponent_side)) {
        result.score = MATING_MOVE_SCORE;
        result.flags &= static_cast<uint16_t>(~FLAG_DRAW);
    } else {
        result.flags |= FLAG_DRAW;
    }
    EndGame(e);
    RateIfOver(e);
    ui.awaiting_user_move = 1;
    ShowTurn(SideToPlay(e));
    ShowStringMessage(hwnd, ResultMessage(e), STR_CAPTION);
}

// Enters a move the user gave (typed, or the text of a click pair) and passes the turn on: to the
// computer after a move made, back to the user after a refusal.
void EnterUsersMove(HWND hwnd, char* text) {
    Engine& e = GameEngine();
    // The record ends with the game: a move after it is refused with the result.
    if (e.game_over) {
        ui.awaiting_user_move = 1;
        ShowStringMessage(hwnd, ResultMessage(e), STR_CAPTION);
        return;
    }
    Move move = 0;
    if (!EnterUserMove(e, text, ENTER_PLAY, &move)) {
        PostTurn(hwnd, MSG_USER_TURN);
        return;
    }
    UpdateClock(e, CLOCK_RESTART);
    // With nobody else moving, the user plays the other colour next.
    if (e.force_mode) PassForcedMove(e);
    // Thinking done on the user's time is thrown away unless the predicted move came.
    if (move != e.hint_move) ForgetThinking(e);
    PostTurn(hwnd, MSG_COMPUTER_TURN);
}

}  // namespace

void CancelSelection(HWND hwnd) {
    if (!ui.square_selected) return;
    ClearHighlight(hwnd, ui.selected_square);
    ui.square_selected = 0;
    ui.selected_square = -1;
    // A drag under way ends with the selection.
    if (ui.drag_square >= 0) {
        if (ui.drag_moved) InvalidateRect(hwnd, nullptr, FALSE);
        ui.drag_square = -1;
        ui.drag_moved = false;
        if (GetCapture() == hwnd) ReleaseCapture();
    }
    ShowTargets(hwnd, -1);
}

// Turn messages ---------------------------------------------------------------------------------
void CancelPendingTurn(HWND hwnd) {
    int cancelled = 0;
    MSG m;
    while (PeekMessage(&m, hwnd, MSG_USER_TURN, MSG_USER_TURN, PM_REMOVE)) ++cancelled;
    while (PeekMessage(&m, hwnd, MSG_COMPUTER_TURN, MSG_COMPUTER_TURN, PM_REMOVE)) ++cancelled;
    if (cancelled > ui.most_turns_waiting) ui.most_turns_waiting = cancelled;
}

void PostTurn(HWND hwnd, UINT turn) {
    CancelPendingTurn(hwnd);
    PostMessage(hwnd, turn, 0, 0);
}

void OpenUserTurn() {
    Engine& e = GameEngine();
    ui.awaiting_user_move = 1;
    GiveUserTheMove(e);
    ShowTurn();
}

// The user's moves ------------------------------------------------------------------------------
void OnLeftButton(HWND hwnd, int x, int y) {
    Engine& e = GameEngine();
    if (ui.awaiting_user_move) InterruptComputer(e);
    if (!ui.setup_mode && !ui.awaiting_user_move) return;
    const int d = SquareAtPoint(x, y);
    if (d == -1) {
        CancelSelection(hwnd);
        return;
    }
    if (!ui.square_selected) {
        ui.square_selected = 1;
        ui.selected_square = static_cast<int16_t>(d);
        HighlightSquare(hwnd, d);
        ShowTargets(hwnd, d);
        return;
    }
    ClearHighlight(hwnd, ui.selected_square);
    ui.square_selected = 0;
    const WPARAM squares = PackSquares(ui.selected_square, d);
    if (ui.setup_mode)
        PostMessage(hwnd, MSG_SETUP_MOVE, squares, 0);
    else if (ui.awaiting_user_move)
        PostMessage(hwnd, MSG_BOARD_MOVE, squares, 0);
    ui.selected_square = -1;
    ShowTargets(hwnd, -1);
}

void OnEnterMoveKey(HWND hwnd) {
    Engine& e = GameEngine();
    if (!ui.awaiting_user_move || ui.setup_mode) return;
    InterruptComputer(e);
    CancelSelection(hwnd);
    // As many moves as can wait already wait: this one is refused before it is typed.
    if (ui.typed_moves_waiting == TYPED_MOVES_MAX) {
        MessageBeep(0);
        return;
    }
    char text[MOVE_TEXT_MAX + 1] = "";
    if (!AskMoveText(ui.app_instance, hwnd, text)) return;
    if (KeepTypedMove(text)) PostMessage(hwnd, MSG_TYPED_MOVE, 0, 0);
}

void OnBoardMove(HWND hwnd, WPARAM squares) {
    Engine& e = GameEngine();
    if (ui.setup_mode) return;
    if (WaitsForTheComputer(hwnd, MSG_BOARD_MOVE, squares)) return;
    ui.awaiting_user_move = 0;
    const int from = BoardSquare(FirstSquare(squares));
    const int to = BoardSquare(SecondSquare(squares));
    uint16_t flags = 0;
    // A pawn reaching the last row asks for its piece before anything is checked.
    if (!e.game_over && e.piece_on[from] == PAWN && (to <= 7 || to >= 56))
        flags = FLAG_PROMOTION + AskPromotionPiece(hwnd, ui.app_instance);
    FormatMove(e, from, to, flags);
    char text[MOVE_TEXT_MAX + 1];
    std::strcpy(text, e.move_text_long.data());
    EnterUsersMove(hwnd, text);
}

void OnTypedMove(HWND hwnd) {
    // Every MSG_TYPED_MOVE was posted with its text kept; none comes without one.
    if (ui.typed_moves_waiting == 0) return;
    if (!ui.setup_mode && WaitsForTheComputer(hwnd, MSG_TYPED_MOVE, 0)) return;
    char text[MOVE_TEXT_MAX + 1];
    TakeTypedMove(text);
    // A move typed before the board was taken for setting up belongs to the game as it was.
    if (ui.setup_mode) return;
    EnterUsersMove(hwnd, text);
}

void OnSetupMove(HWND hwnd, WPARAM squares) {
    Engine& e = GameEngine();
    if (!ui.setup_mode) return;
    const int from = BoardSquare(FirstSquare(squares));
    const int to = BoardSquare(SecondSquare(squares));
    // Clicking a piece twice leaves it where it is.
    if (from == to) return;
    MoveSetupPiece(e, from, to);
    UpdateBoardDisplay(hwnd, from, to, Redraw::MoveSquares, 0);
}

// The turns -------------------------------------------------------------------------------------
void OnComputerTurn(HWND hwnd) {
    Engine& e = GameEngine();
    if (ui.setup_mode) return;
    if (!e.game_over && !e.force_mode) {
        {
            SelectionScope scope;
            StartReplyThinking();
            ChooseComputerMove(e, e.computer_side, MODE_MOVE);
            EndReplyThinking();
            NoteComputerMove(e, e.computer_side);
        }
        RateIfOver(e);
        Beep();
    }
    PostTurn(hwnd, MSG_USER_TURN);
}

void OnUserTurn(HWND hwnd) {
    Engine& e = GameEngine();
    if (ui.setup_mode) return;
    // Auto-play: the computer plays the user's side too (never in force mode, where the
    // computer's turn passes: it would move the same colour twice).
    if (e.both_sides && !e.game_over && !e.force_mode) {
        {
            SelectionScope scope;
            ChooseComputerMove(e, e.opponent_side, MODE_MOVE);
            NoteComputerMove(e, e.opponent_side);
        }
        Beep();
        PostTurn(hwnd, MSG_COMPUTER_TURN);
        return;
    }
    if (e.game_over) {
        // Clicks and F2 stay possible: they are answered with the result. The turn line names
        // the side mated or stalemated, never the side that has just moved.
        ui.awaiting_user_move = 1;
        ShowTurn(SideToPlay(e));
        return;
    }
    // A position without a move for the user (a search cut short that mated by chance, a
    // position set up, force mode) ends the game instead of waiting for a move that cannot come.
    if (!UserCanMove(e)) {
        EndWithoutUserMove(hwnd);
        return;
    }
    ClearPonderTime(e);
    OpenUserTurn();
    // Thinking on the user's time: the predicted reply made silently, searched until the user
    // acts, and taken back. Below full strength the computer thinks only on its own time.
    if (e.hint_move != 0 && !e.easy_mode && !e.book && AtFullStrength(e)) {
        SelectionScope scope;
        ThinkOnUsersTime(e);
    }
}

}  // namespace brisane
