#include "mechanics/perft.h"

#include "mechanics/attacks.h"
#include "mechanics/make.h"
#include "mechanics/movegen.h"
#include "mechanics/rays.h"

namespace brisane {

namespace {

uint64_t PerftAt(Engine& e, Side side, int depth, int ply);

// Whether the move just made left its own king attacked. A king out of check before the move can
// be attacked afterwards only through a king move, an en passant capture (two squares empty at
// once) or a line opened through the from-square: the first piece beyond it, seen from the king,
// is then an enemy slider that moves along such a line.
bool LeavesKingAttacked(const Engine& e, Side side, const TreeEntry& entry, int king,
                        bool in_check) {
    const Side enemy = opponent_of[side];
    if (in_check || entry.from == king || (entry.flags & FLAG_EN_PASSANT)) return InCheck(e, side);
    const int dr = (entry.from >> 3) - (king >> 3);
    const int dc = (entry.from & 7) - (king & 7);
    const bool straight = dr == 0 || dc == 0;
    if (!straight && dr != dc && dr != -dc) return false;
    // The ray from the king through the from-square, by the signs of the row and column steps.
    constexpr int RAY_BY_STEPS[3][3] = {{RAY_SOUTH_WEST, RAY_SOUTH, RAY_SOUTH_EAST},
                                        {RAY_WEST, -1, RAY_EAST},
                                        {RAY_NORTH_WEST, RAY_NORTH, RAY_NORTH_EAST}};
    const int ray = RAY_BY_STEPS[(dr > 0) - (dr < 0) + 1][(dc > 0) - (dc < 0) + 1];
    const int u = FirstOnRay(ray, king, e.occupied_by[WHITE] | e.occupied_by[BLACK]);
    if (u < 0 || e.side_on[u] != enemy) return false;
    const PieceKind k = e.piece_on[u];
    return k == QUEEN || k == (straight ? ROOK : BISHOP);
}

// The legal-move paths of length depth under the list generated at ply.
uint64_t CountLegalPaths(Engine& e, Side side, int depth, int ply) {
    const int first = e.tree_start[ply];
    const int last = e.tree_start[ply + 1];
    const int king = e.piece_list[side][0];
    const bool in_check = InCheck(e, side);
    uint64_t nodes = 0;
    for (int i = first; i < last; ++i) {
        const TreeEntry entry = e.tree[i];
        MoveUndoInfo undo;
        int16_t gain;
        ApplyMove(e, side, entry, undo, gain);
        if (!LeavesKingAttacked(e, side, entry, king, in_check))
            nodes += depth == 1 ? 1 : PerftAt(e, opponent_of[side], depth - 1, ply + 1);
        RetractMove(e, side, entry, undo);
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
    uint64_t total = 0;
    for (int i = 0; i < last; ++i) {
        const TreeEntry entry = e.tree[i];
        MoveUndoInfo undo;
        int16_t gain;
        ApplyMove(e, side, entry, undo, gain);
        if (!InCheck(e, side)) {
            const uint64_t n = depth == 1 ? 1 : PerftAt(e, opponent_of[side], depth - 1, 2);
            report(entry, n);
            total += n;
        }
        RetractMove(e, side, entry, undo);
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
