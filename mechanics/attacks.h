// Attack tests: is one square attacked, and the attack map of a side.
#pragma once

#include <cstdint>

#include "state/engine.h"

namespace brisane {

// Whether a piece of `side` attacks `square` (empty or not).
bool IsSquareAttacked(const Engine& e, Square square, Side side);
// Whether the king of `side` is attacked by the other side.
inline bool InCheck(const Engine& e, Side side) {
    return IsSquareAttacked(e, e.piece_list[side][0], opponent_of[side]);
}
// Whether the king of `king_side` on a board other than the engine's (64 kinds and 64 sides) is
// attacked: the engine's own board is lent for the test and given back unchanged.
bool KingAttackedOnBoard(Engine& e, const PieceKind* piece_on, const Side* side_on, Side king_side);
// Per square: the side's attack word (the count of its attackers, the bits of their kinds).
void BuildAttackMap(const Engine& e, Side side, uint16_t map[64]);

}  // namespace brisane
