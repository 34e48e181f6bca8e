// Attack tests over the precomputed ray tables.
#include "mechanics/attacks.h"

#include <cstring>

#include "mechanics/rays.h"

namespace brisane {

bool IsSquareAttacked(const Position& p, Square sq, Side side) {
    assert(OnBoard(sq));
    // 1-2, 5. Pawns, the king and knights of the side that stand where they attack sq from.
    const uint64_t mine = p.occupied_by[side];
    if (((pawn_targets[opponent_of[side]][sq] & p.kind_set[PAWN]) |
         (king_steps[sq] & p.kind_set[KING]) | (knight_jumps[sq] & p.kind_set[KNIGHT])) &
        mine)
        return true;
    // 3-4. A rook or queen on a line through sq, a bishop or queen on a diagonal, with nothing
    // between.
    const uint64_t queens = p.kind_set[QUEEN];
    uint64_t sliders = mine & (((p.kind_set[ROOK] | queens) & line_rays[sq]) |
                               ((p.kind_set[BISHOP] | queens) & diagonal_rays[sq]));
    if (sliders == 0) return false;
    const uint64_t occupied = mine | p.occupied_by[opponent_of[side]];
    for (const int u : SquaresOf(sliders)) {
        const int d = ray_through[sq][u];
        if ((rays[d][sq] & rays[OppositeRay(d)][u] & occupied) == 0) return true;
    }
    return false;
}

void BuildAttackMap(const Engine& e, Side side, uint16_t map[64]) {
    std::memset(map, 0, 64 * sizeof(uint16_t));
    // Each attacker adds one to the count of a square and its kind's bit: the order of the
    // attackers does not matter.
    const auto add = [map](uint64_t squares, uint16_t bits) {
        for (const int u : SquaresOf(squares)) map[u] = static_cast<uint16_t>((map[u] + 1) | bits);
    };
    const uint64_t mine = e.occupied_by[side];
    // 1. The pawns together, one diagonal at a time (a square two pawns attack counts twice).
    const uint64_t pawns = e.kind_set[PAWN] & mine;
    if (side == WHITE) {
        add((pawns & ~FILE_A) << 7, PAWN_CLASS);
        add((pawns & ~FILE_H) << 9, PAWN_CLASS);
    } else {
        add((pawns & ~FILE_H) >> 7, PAWN_CLASS);
        add((pawns & ~FILE_A) >> 9, PAWN_CLASS);
    }
    // 2. Knights and the king.
    for (const int n : SquaresOf(e.kind_set[KNIGHT] & mine))
        add(knight_jumps[n], attack_bits[KNIGHT]);
    add(king_steps[e.piece_list[side][0]], attack_bits[KING]);
    // 3. Bishops, rooks and queens: along each line up to the first piece.
    const auto walk = [&](PieceKind k) {
        for (const int q : SquaresOf(e.kind_set[k] & mine)) {
            const uint8_t* ns = e.next_square[k][q];
            const uint8_t* nd = e.next_direction[k][q];
            int u = ns[q];
            while (u != q) {
                map[u] = static_cast<uint16_t>((map[u] + 1) | attack_bits[k]);
                u = (e.side_on[u] == NEUTRAL) ? ns[u] : nd[u];
            }
        }
    };
    walk(BISHOP);
    walk(ROOK);
    walk(QUEEN);
}

bool KingAttackedOnBoard(const PieceKind* piece_on, const Side* side_on, Side king_side) {
    // The attack test reads the board and the square sets, built here on a position of its own.
    Position p;
    int king = -1;
    for (int q = 0; q < 64; ++q) {
        p.piece_on[q] = piece_on[q];
        p.side_on[q] = side_on[q];
        if (piece_on[q] == KING && side_on[q] == king_side) king = q;
    }
    if (king < 0) return false;
    RebuildSquareSets(p);
    return IsSquareAttacked(p, static_cast<Square>(king), opponent_of[king_side]);
}

}  // namespace brisane
