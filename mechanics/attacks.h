// Attack tests: is one square attacked, and the attack map of a side.
#pragma once

#include <cstdint>

#include "state/engine.h"

namespace brisane {

// Whether a piece of `side` attacks `square` (empty or not).
bool IsSquareAttacked(const Position& p, Square square, Side side);
// Whether the king of `side` is attacked by the other side.
inline bool InCheck(const Position& p, Side side) {
    return IsSquareAttacked(p, p.piece_list[side][0], opponent_of[side]);
}
// Whether the king of `king_side` on a board given as 64 kinds and 64 sides (not yet any
// position's) is attacked; false when that side has no king.
bool KingAttackedOnBoard(const PieceKind* piece_on, const Side* side_on, Side king_side);
// Per square: the side's attack word (the count of its attackers, the bits of their kinds).
void BuildAttackMap(const Engine& e, Side side, uint16_t map[64]);

}  // namespace brisane
