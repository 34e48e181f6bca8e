// Perft: counts the legal-move paths of a given length with the engine's own generator, make,
// king-attack test and take-back (every leaf move is made, tested and taken back).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/engine.h"

namespace brisane {

// The root list starts at the tree's start.
uint64_t Perft(Engine& e, Side side, int depth);

// Counts under each legal root move, in generation order; `report` gets each move and count.
uint64_t Divide(Engine& e, Side side, int depth,
                const std::function<void(const TreeEntry&, uint64_t)>& report);

// Coordinate text of a tree entry, e.g. "e2e4", "e7e8q".
void MoveToCoordinates(const TreeEntry& entry, char out[6]);

}  // namespace brisane
