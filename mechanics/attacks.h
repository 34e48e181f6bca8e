// Attack tests: is one square attacked, and the attack map of a side.
#pragma once

#include <cstdint>

#include "state/engine.h"

namespace brisane {

// Whether a piece of `side` attacks `square` (empty or not).
bool IsSquareAttacked(const Engine& e, Square square, Side side);
// Whether the king of `king_side` on a board other than the engine's (64 kinds and 64 sides) is
// attacked: the engine's own board is lent for the test and given back unchanged.
bool KingAttackedOnBoard(Engine& e, const PieceKind* piece_on, const Side* side_on, Side king_side);
// Per square: count of attackers in the low byte, OR of their attack_bits above.
void BuildAttackMap(const Engine& e, Side side, uint16_t map[64]);

}  // namespace brisane
