// The end of a game: its words and result, Resign and Offer Draw.
#include "ui/game_end.h"

#include <algorithm>

#include "state/controls.h"
#include "ui/board.h"
#include "ui/rating.h"
#include "ui/turn_cycle.h"
#include "ui/ui_state.h"

namespace brisane {

namespace {

// Both sides must have made this many moves before the computer takes a draw.
constexpr int DRAW_OFFER_MOVES = 20;

const char* Name(Side side) {
    return side == WHITE ? "White" : "Black";
}

// The computer's last move of the record: the newest entry noted as its own, still as it made
// it; 0 when it has made none.
int ComputersLastMove(const Engine& e) {
    for (int i = std::min<int>(e.game_count, GAME_RECORD_SIZE - 1); i >= 1; --i) {
        const GameRecordEntry& a = ui.computer_entry[i];
        const GameRecordEntry& b = e.game_record[i];
        if (ui.computer_noted[i] && a.move == b.move && a.score == b.score && a.depth == b.depth)
            return i;
    }
    return 0;
}

// The game is over as the user chose: the result shown, the game's turn closed.
void EndByTheUser(HWND hwnd, GameEnd how) {
    Engine& e = GameEngine();
    CancelSelection(hwnd);
    CancelPendingTurn(hwnd);
    ui.game_end = how;
    ui.resigned_side = e.opponent_side;
    EndGame(e);
    ui.awaiting_user_move = 1;
    // A rated game counts the ending: a loss for a resignation, a draw agreed.
    RateFinishedGame(how == GameEnd::RESIGNED ? GameOutcome::PlayerLost : GameOutcome::Draw);
    NoteGameChanged(hwnd);
}

}  // namespace

GameEndWords GameEndOf(const Engine& e) {
    if (ui.game_end == GameEnd::RESIGNED)
        return {std::string(Name(ui.resigned_side)) + " resigns",
                ui.resigned_side == WHITE ? "0-1" : "1-0"};
    if (ui.game_end == GameEnd::DRAW_AGREED) return {"Draw agreed", "1/2-1/2"};
    // The board's own ending, as the list's replay found it.
    if (ui.game_moves_valid && ui.game_moves.no_legal_move) {
        const Side side = ui.game_moves.side_to_move;
        if (!ui.game_moves.in_check) return {"Stalemate", "1/2-1/2"};
        return {std::string(Name(opponent_of[side])) + " mates", side == WHITE ? "0-1" : "1-0"};
    }
    if (e.game_over && (e.root_best().flags & FLAG_DRAW)) return {"Draw by rule", "1/2-1/2"};
    return {};
}

bool GameInProgress(const Engine& e) {
    return !ui.setup_mode && !e.game_over && !e.force_mode && !e.both_sides;
}

bool ComputerTakesDraw(const Engine& e) {
    if (e.game_count < 2 * DRAW_OFFER_MOVES) return false;
    const int i = ComputersLastMove(e);
    // A book move has no search behind it (it is recorded with depth 0).
    return i > 0 && e.game_record[i].depth > 0 && e.game_record[i].score <= 0;
}

void Resign(HWND hwnd) {
    if (!GameInProgress(GameEngine())) return;
    EndByTheUser(hwnd, GameEnd::RESIGNED);
}

void OfferDraw(HWND hwnd) {
    if (!GameInProgress(GameEngine())) return;
    if (!ComputerTakesDraw(GameEngine())) {
        MessageBox(hwnd, "Draw declined", "Chess", MB_ICONEXCLAMATION);
        return;
    }
    EndByTheUser(hwnd, GameEnd::DRAW_AGREED);
}

void ForgetGameEnd() {
    ui.game_end = GameEnd::NONE;
}

}  // namespace brisane
