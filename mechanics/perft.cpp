#include "mechanics/perft.h"

#include "mechanics/attacks.h"
#include "mechanics/make.h"
#include "mechanics/movegen.h"

namespace brisane {

namespace {

uint64_t PerftAt(Engine& e, Side side, int depth, int ply);

// The legal-move paths of length depth under the list generated at ply.
uint64_t CountLegalPaths(Engine& e, Side side, int depth, int ply) {
    const int first = e.tree_start[ply];
    const int last = e.tree_start[ply + 1];
    const int16_t ep = e.ep_square;
    uint64_t nodes = 0;
    for (int i = first; i < last; ++i) {
        const TreeEntry entry = e.tree[i];
        MoveUndoInfo undo;
        int16_t gain;
        ApplyMove(e, side, entry, undo, gain);
        if (!IsSquareAttacked(e, e.piece_list[side][0], opponent_of[side]))
            nodes += depth == 1 ? 1 : PerftAt(e, opponent_of[side], depth - 1, ply + 1);
        RetractMove(e, side, entry, undo);
        e.ep_square = ep;  // taking back does not restore it
    }
    return nodes;
}

uint64_t PerftAt(Engine& e, Side side, int depth, int ply) {
    if (depth == 0) return 1;
    GenerateAllMoves(e, side, ply);
    return CountLegalPaths(e, side, depth, ply);
}

}  // namespace

uint64_t Perft(Engine& e, Side side, int depth) {
    if (depth == 0) return 1;
    GenerateRootMoves(e, side);
    return CountLegalPaths(e, side, depth, 1);
}

uint64_t Divide(Engine& e, Side side, int depth,
                const std::function<void(const TreeEntry&, uint64_t)>& report) {
    if (depth < 1) return 0;
    GenerateRootMoves(e, side);
    const int last = e.tree_start[2];
    const int16_t ep = e.ep_square;
    uint64_t total = 0;
    for (int i = 0; i < last; ++i) {
        const TreeEntry entry = e.tree[i];
        MoveUndoInfo undo;
        int16_t gain;
        ApplyMove(e, side, entry, undo, gain);
        if (!IsSquareAttacked(e, e.piece_list[side][0], opponent_of[side])) {
            const uint64_t n = depth == 1 ? 1 : PerftAt(e, opponent_of[side], depth - 1, 2);
            report(entry, n);
            total += n;
        }
        RetractMove(e, side, entry, undo);
        e.ep_square = ep;
    }
    return total;
}

void MoveToCoordinates(const TreeEntry& entry, char out[6]) {
    out[0] = static_cast<char>('a' + entry.from % 8);
    out[1] = static_cast<char>('1' + entry.from / 8);
    out[2] = static_cast<char>('a' + entry.to % 8);
    out[3] = static_cast<char>('1' + entry.to / 8);
    out[4] = '\0';
    if (entry.flags & FLAG_PROMOTION) {
        out[4] = " pnbrqk"[entry.flags & PROMOTION_KIND_MASK];
        out[5] = '\0';
    }
}

}  // namespace brisane
