// Legal moves: the generator's moves, each made, tested and taken back.
#include "mechanics/legal.h"

#include "mechanics/make.h"
#include "mechanics/movegen.h"

namespace brisane {

namespace {

// The list of `side` at ply; at the root ply, from the start of the tree.
void GenerateScratchList(Engine& e, Side side, int ply) {
    if (ply == ROOT_PLY)
        GenerateRootMoves(e, side);
    else
        GenerateAllMoves(e, side, ply);
}

}  // namespace

bool IsLegalMove(Position& p, Side side, const TreeEntry& entry) {
    MoveUndoInfo undo;
    int16_t gain = 0;
    ApplyMove(p, side, entry, undo, gain);
    const bool legal = !InCheck(p, side);
    RetractMove(p, side, entry, undo);
    return legal;
}

bool HasLegalMove(Engine& e, Side side, int ply) {
    GenerateScratchList(e, side, ply);
    for (int i = e.tree_start[ply]; i < e.tree_start[ply + 1]; ++i) {
        const TreeEntry entry = e.tree[i];
        if (IsLegalMove(e, side, entry)) return true;
    }
    return false;
}

std::vector<TreeEntry> LegalMoves(Engine& e, Side side) {
    GenerateScratchList(e, side, ROOT_PLY);
    const std::vector<TreeEntry> candidates(e.tree + e.tree_start[ROOT_PLY],
                                            e.tree + e.tree_start[ROOT_PLY + 1]);
    std::vector<TreeEntry> legal;
    for (const TreeEntry& entry : candidates)
        if (IsLegalMove(e, side, entry)) legal.push_back(entry);
    return legal;
}

}  // namespace brisane
