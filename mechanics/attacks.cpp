// Attack tests over the precomputed ray tables.
#include "mechanics/attacks.h"

#include <cstring>

#include "mechanics/rays.h"

namespace brisane {

bool IsSquareAttacked(const Engine& e, Square sq, Side side) {
    assert(OnBoard(sq));
    // 1. Pawns of the side that stand where a pawn attacks sq from.
    for (uint64_t from = pawn_targets[opponent_of[side]][sq] & e.occupied_by[side]; from;
         from &= from - 1)
        if (e.piece_on[__builtin_ctzll(from)] == PAWN) return true;
    // 2. King.
    if (e.distance[sq][e.piece_list[side][0]] == 1) return true;
    // 3-4. Lines and diagonals: the first piece on each ray from sq.
    if (e.occupied_by[side] & queen_rays[sq]) {
        const uint64_t occupied = e.occupied_by[WHITE] | e.occupied_by[BLACK];
        for (int d = 0; d < 8; ++d) {
            const int u = FirstOnRay(d, sq, occupied);
            if (u < 0 || e.side_on[u] != side) continue;
            const PieceKind k = e.piece_on[u];
            if (k == QUEEN || k == (d < FIRST_DIAGONAL_RAY ? ROOK : BISHOP)) return true;
        }
    }
    // 5. Knights.
    for (uint64_t from = knight_jumps[sq] & e.occupied_by[side]; from; from &= from - 1)
        if (e.piece_on[__builtin_ctzll(from)] == KNIGHT) return true;
    return false;
}

void BuildAttackMap(const Engine& e, Side side, uint16_t map[64]) {
    std::memset(map, 0, 64 * sizeof(uint16_t));
    for (int i = e.piece_count[side]; i >= 0; --i) {
        const int q = e.piece_list[side][i];
        const PieceKind k = e.piece_on[q];
        const uint16_t b = attack_bits[k];
        if (is_sliding[k]) {
            const uint8_t* ns = e.next_square[k][q];
            const uint8_t* nd = e.next_direction[k][q];
            int u = ns[q];
            while (u != q) {
                map[u] = static_cast<uint16_t>((map[u] + 1) | b);
                u = (e.side_on[u] == NEUTRAL) ? ns[u] : nd[u];
            }
        } else {
            const uint8_t* nd = e.next_direction[move_type[side][k]][q];
            for (int u = nd[q]; u != q; u = nd[u]) map[u] = static_cast<uint16_t>((map[u] + 1) | b);
        }
    }
}

}  // namespace brisane
