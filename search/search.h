// The alpha-beta search, the exact repetition scan and the move selection driver.
#pragma once

#include "state/engine.h"

namespace brisane {

// A hundred moves in a row (fifty of each side) since the last pawn move, capture or castling
// make a draw: a move is drawn when game_count - repetition_start reaches this after it, unless
// it mates. The search's own moves count on, its captures and pawn moves too; only a move played
// restarts the count (repetition_start is then its record entry). A new game from the initial
// position or a FEN starts with repetition_start 1, so its count reaches 100 on the 101st ply;
// the engine mode starts it at minus the FEN's halfmove clock, so there the clock's plies count
// as plies played and the count reaches 100 on the 100th ply of a game with a clock of 0.
constexpr int FIFTY_MOVE_PLIES = 100;

// Scores the node at `ply` for `side` (negamax). `line` receives the node's best line from
// line[ply] on, ended by 0; `repetitions` the node's repetition count. Below full strength
// (and for exact root scores) the search has the levels' hooks (search/levels.h).
int16_t Search(Engine& e, Side side, int ply, int depth, int16_t alpha, int16_t beta, Move* line,
               int16_t& repetitions);
// Earlier positions since repetition_start with the current piece placement.
int16_t RepetitionCount(const Engine& e);

// Chooses and plays the computer's move (MODE_MOVE), or thinks on the user's time without
// moving (MODE_PONDER).
void ChooseComputerMove(Engine& e, Side side, SelectMode mode);

// Thinks on the user's time: the predicted move (the hint) is made, the computer's reply to it
// searched without moving, and the hint taken back; the search goes on one iteration lower once
// the user moves. A hint that does not fit the position is not tried and shows no message.
// ponder_time is the time it took; the take-back of the hint leaves the position as it was.
void ThinkOnUsersTime(Engine& e);

}  // namespace brisane
