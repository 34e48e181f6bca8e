// Attack tests over the precomputed ray tables.
#include "mechanics/attacks.h"

#include <cstring>

namespace brisane {

bool IsSquareAttacked(const Engine& e, Square sq, Side side) {
    assert(OnBoard(sq));
    // 1. Pawns: the capture squares of an enemy pawn on sq are where our pawns attack from.
    const int pawn_type = move_type[opponent_of[side]][PAWN];
    const uint8_t* pawn_dir = e.next_direction[pawn_type][sq];
    for (int u = pawn_dir[sq]; u != sq; u = pawn_dir[u])
        if (e.piece_on[u] == PAWN && e.side_on[u] == side) return true;
    // 2. King.
    if (e.distance[sq][e.piece_list[side][0]] == 1) return true;
    // 3. Diagonals.
    {
        const uint8_t* ns = e.next_square[BISHOP][sq];
        const uint8_t* nd = e.next_direction[BISHOP][sq];
        int u = ns[sq];
        while (u != sq) {
            if (e.side_on[u] == NEUTRAL) {
                u = ns[u];
            } else {
                if (e.side_on[u] == side && (e.piece_on[u] == QUEEN || e.piece_on[u] == BISHOP))
                    return true;
                u = nd[u];
            }
        }
    }
    // 4. Lines.
    {
        const uint8_t* ns = e.next_square[ROOK][sq];
        const uint8_t* nd = e.next_direction[ROOK][sq];
        int u = ns[sq];
        while (u != sq) {
            if (e.side_on[u] == NEUTRAL) {
                u = ns[u];
            } else {
                if (e.side_on[u] == side && (e.piece_on[u] == QUEEN || e.piece_on[u] == ROOK))
                    return true;
                u = nd[u];
            }
        }
    }
    // 5. Knights.
    const uint8_t* kd = e.next_direction[KNIGHT][sq];
    for (int u = kd[sq]; u != sq; u = kd[u])
        if (e.piece_on[u] == KNIGHT && e.side_on[u] == side) return true;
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
