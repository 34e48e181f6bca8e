// Putting, removing and moving one piece: the one place that keeps the board, the side board,
// the piece list and index and the occupancy and kind sets together, and, when the caller asks,
// the hash words and the material. Every make and take-back is built on these; a new quantity
// kept square by square is added here and nowhere else.
#pragma once

#include <cassert>

#include "state/position.h"

namespace brisane {

// Squares are 0 to 63, so a square's file is its low three bits.

// What a change keeps besides the board, the side board, the piece list and index and the square
// sets, which every change keeps. A take-back restores the hash words from its record, and a
// quiet move changes no material, so each asks only for what it needs.
enum Keep : unsigned {
    KEEP_BOARD = 0,
    KEEP_HASH = 1,      // the hash words
    KEEP_MATERIAL = 2,  // material, pawn material and the pawns on each file
    KEEP_ALL = KEEP_HASH | KEEP_MATERIAL,
};

// A piece of side s and kind k on square q enters or leaves the hash words.
inline void ToggleHash(Position& p, Side s, PieceKind k, int q) {
    const HashKeyPair& keys = p.hash_keys[s][k][q];
    p.hash_key ^= keys.key;
    p.hash_check ^= keys.check;
}

// A piece other than a king on the empty square q; it goes last in its side's list.
template <unsigned keep>
[[gnu::always_inline]] inline void PutPiece(Position& p, Side s, PieceKind k, int q) {
    assert(OnBoard(q) && p.side_on[q] == NEUTRAL && k >= PAWN && k < KING);
    p.side_on[q] = s;
    p.piece_on[q] = k;
    p.occupied_by[s] |= SquareBit(q);
    p.kind_set[k] |= SquareBit(q);
    p.piece_count[s] += 1;
    p.piece_list[s][p.piece_count[s]] = I16(q);
    p.piece_index[q] = p.piece_count[s];
    if constexpr ((keep & KEEP_MATERIAL) != 0) {
        p.material[s] += piece_value[k];
        if (k == PAWN) {
            p.pawn_material[s] += piece_value[PAWN];
            p.pawn_count[s][q & 7] += 1;
        }
    }
    if constexpr ((keep & KEEP_HASH) != 0) ToggleHash(p, s, k, q);
}

// The piece of side s and kind k (no king) leaves square q; the pieces after it in the list move
// up one place, so the list keeps its order (the order in which moves are generated).
template <unsigned keep>
[[gnu::always_inline]] inline void RemovePiece(Position& p, Side s, PieceKind k, int q) {
    assert(OnBoard(q) && p.side_on[q] == s && p.piece_on[q] == k && k != KING);
    const int count = p.piece_count[s] - 1;
    p.piece_count[s] = I16(count);
    int16_t* list = p.piece_list[s];
    for (int j = p.piece_index[q]; j <= count; ++j) {
        const int16_t r = list[j + 1];
        list[j] = r;
        p.piece_index[r] = I16(j);
    }
    p.side_on[q] = NEUTRAL;
    p.piece_on[q] = NO_PIECE;
    p.occupied_by[s] &= ~SquareBit(q);
    p.kind_set[k] &= ~SquareBit(q);
    if constexpr ((keep & KEEP_MATERIAL) != 0) {
        p.material[s] -= piece_value[k];
        if (k == PAWN) {
            p.pawn_material[s] -= piece_value[PAWN];
            p.pawn_count[s][q & 7] -= 1;
        }
    }
    if constexpr ((keep & KEEP_HASH) != 0) ToggleHash(p, s, k, q);
}

// The piece of side s and kind k goes from square `from` to the empty square `to`, keeping its
// place in the list. A pawn that changes file (a capture) changes its side's pawns on each file.
template <unsigned keep>
[[gnu::always_inline]] inline void MovePiece(Position& p, Side s, PieceKind k, int from, int to) {
    assert(OnBoard(from) && OnBoard(to) && p.side_on[from] == s && p.piece_on[from] == k);
    assert(p.side_on[to] == NEUTRAL);
    const uint64_t moved = SquareBit(from) | SquareBit(to);
    p.occupied_by[s] ^= moved;
    p.kind_set[k] ^= moved;
    p.side_on[to] = s;
    p.piece_on[to] = k;
    p.piece_index[to] = p.piece_index[from];
    p.piece_list[s][p.piece_index[to]] = I16(to);
    p.side_on[from] = NEUTRAL;
    p.piece_on[from] = NO_PIECE;
    if constexpr ((keep & KEEP_MATERIAL) != 0) {
        if (k == PAWN) {
            p.pawn_count[s][from & 7] -= 1;
            p.pawn_count[s][to & 7] += 1;
        }
    }
    if constexpr ((keep & KEEP_HASH) != 0) {
        ToggleHash(p, s, k, from);
        ToggleHash(p, s, k, to);
    }
}

// The piece of side s on square q changes from kind `was` to kind k and keeps its place in the
// list: a promotion, and its take-back.
template <unsigned keep>
[[gnu::always_inline]] inline void ChangePieceKind(Position& p, Side s, PieceKind was, PieceKind k,
                                                   int q) {
    assert(OnBoard(q) && p.side_on[q] == s && p.piece_on[q] == was && was != KING && k != KING);
    p.piece_on[q] = k;
    p.kind_set[was] ^= SquareBit(q);
    p.kind_set[k] ^= SquareBit(q);
    if constexpr ((keep & KEEP_MATERIAL) != 0) {
        p.material[s] += piece_value[k] - piece_value[was];
        if (was == PAWN) {
            p.pawn_material[s] -= piece_value[PAWN];
            p.pawn_count[s][q & 7] -= 1;
        }
        if (k == PAWN) {
            p.pawn_material[s] += piece_value[PAWN];
            p.pawn_count[s][q & 7] += 1;
        }
    }
    if constexpr ((keep & KEEP_HASH) != 0) {
        ToggleHash(p, s, was, q);
        ToggleHash(p, s, k, q);
    }
}

}  // namespace brisane
