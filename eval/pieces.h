// Scoring of knights, bishops, rooks, queens and kings, and the routines the scorers share:
// the attacked/hung rule, the trapped-piece test, the line scan and the king-safety scan.
// Every scorer reads the scoring context (scoring_side and both attack maps) set by the full
// scoring and returns the positional score of one piece from its owner's view.
#pragma once

#include <cstdint>

#include "state/engine.h"

namespace brisane {

// Scorers ---------------------------------------------------------------------------------------
int16_t ScoreKnight(Engine& e, Square square);
int16_t ScoreBishop(Engine& e, Square square);
int16_t ScoreRook(Engine& e, Square square);
int16_t ScoreQueen(Engine& e, Square square);
// `side` is the side to move; the king's score does not depend on it.
int16_t ScoreKing(Engine& e, Square square, Side side);

// Shared routines -------------------------------------------------------------------------------
// Mobility, pins, x-rays and lines into the enemy king's zone of the bishop or rook on square.
void ScanLines(Engine& e, Square square, int16_t& score, int16_t& mobility);
// Attacks on the lines and squares around the king of the scoring side.
void KingSafety(Engine& e, Square square, int16_t& score);
// True when every move of the piece lands on a square where it would be lost.
bool IsTrapped(const Engine& e, Square square);
// Penalises the piece on square (class bit `piece_class`) when it is attacked, and counts it
// into hung_count when it is hung. Pawns have their own form of the rule.
void ApplyHungRule(Engine& e, Square square, uint16_t piece_class, int16_t& score);

// The same scorers for a side fixed when compiled (the functions above read it from
// scoring_side, which must equal C here too: the trap test reads it).
template <Side C>
int16_t ScoreKnightOf(Engine& e, Square square);
template <Side C>
int16_t ScoreBishopOf(Engine& e, Square square);
template <Side C>
int16_t ScoreRookOf(Engine& e, Square square);
template <Side C>
int16_t ScoreQueenOf(Engine& e, Square square);
template <Side C>
int16_t ScoreKingOf(Engine& e, Square square);

}  // namespace brisane
