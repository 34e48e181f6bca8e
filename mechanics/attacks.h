// Attack tests: is one square attacked, and the attack map of a side.
#pragma once

#include <cstdint>

#include "engine/engine.h"

namespace brisane {

// Whether a piece of `side` attacks `square` (empty or not).
bool IsSquareAttacked(const Engine& e, Square square, Side side);
// Per square: count of attackers in the low byte, OR of their attack_bits above.
void BuildAttackMap(const Engine& e, Side side, uint16_t map[64]);

}  // namespace brisane
