// Scoring of one pawn: the root's pawn table, the structure terms, the passed-pawn term with
// its race against the enemy king, and the pawn's form of the attacked/hung rule.
#pragma once

#include <cstdint>

#include "state/engine.h"

namespace brisane {

// The pawn of scoring_side on square; `side` is the side to move in the node being scored.
int16_t ScorePawn(Engine& e, Square square, Side side);
// The attacked/hung rule in the pawn's form: hung when undefended or attacked by two pawns.
void ApplyPawnHungRule(Engine& e, Square square, int16_t& score);

// ScorePawn for a side fixed when compiled (scoring_side must equal C: the trap test reads it).
template <Side C>
int16_t ScorePawnOf(Engine& e, Square square, Side side);

}  // namespace brisane
