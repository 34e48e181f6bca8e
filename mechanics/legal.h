// Legal moves: whether a king is in check, whether a move leaves its own king attacked, and the
// legal moves of a side (the generator's pseudo-legal moves less those).
#pragma once

#include <vector>

#include "mechanics/attacks.h"
#include "state/engine.h"

namespace brisane {

// The ply of the root list: it starts at the start of the tree.
constexpr int ROOT_PLY = 1;

// Whether the move (a pseudo-legal move of `side`) leaves the king of `side` unattacked: it is
// made, the king tested and the move taken back. The position is the same afterwards (board,
// square sets, hash words, material, en passant square), but for the order of a piece list: a
// piece taken and given back returns at the end of its list, and an en passant capture rebuilds
// both lists in board order. The last move's target square is the probed move's. On a copy of
// the engine's position the probe writes only the shared game record's entry past game_count.
bool IsLegalMove(Position& p, Side side, const TreeEntry& entry);

// Whether `side` has a legal move. The generator writes its list at `ply` as scratch space (at
// ROOT_PLY: the root list, over the entry where a move selection leaves its result), and the
// moves are probed in list order up to the first legal one.
bool HasLegalMove(Engine& e, Side side, int ply);

// The legal moves of `side` in generation order. The root list serves as scratch space; the
// moves are copied out, so the tree may be used again at once.
std::vector<TreeEntry> LegalMoves(Engine& e, Side side);

}  // namespace brisane
