// The evaluation driver: the search's Evaluate with its lazy estimate, the full scoring of a
// position, and the lone-king endings.
#pragma once

#include <cstdint>

#include "engine/engine.h"

namespace brisane {

// Score from the view of `side` (to move) at `ply` (root 1) for the window alpha..beta;
// `incremental` is last_move_gain. Returns KING_CAPTURE_SCORE - ply when side can take the enemy
// king (then in_check is left as it was). Sets lone_king to 0 or 1 and in_check to 0 or 1.
int16_t Evaluate(Engine& e, Side side, int ply, int16_t alpha, int16_t beta, int16_t incremental,
                 int16_t& lone_king, int16_t& in_check);

// Full score of the position from the view of `side` (to move). Both attack maps must be built
// for the position.
void ScoreInFull(Engine& e, Side side, int16_t& score);

// Lone-king endings ---------------------------------------------------------------------------
// Score from the view of `side` when one side has only its king.
void ScoreBareKing(Engine& e, Side side, int16_t& score);
// The winner's value of its pawn on square in the race against the lone king.
int16_t PawnRaceValue(const Engine& e, Side side, Side winner, Side loser, Square winner_king,
                      Square loser_king, Square square);
// King, bishop and knight against king: drive the lone king to a corner of the bishop's colour.
int16_t ScoreBishopKnightMate(const Engine& e, Side winner, Square winner_king, Square loser_king);

}  // namespace brisane
