// Putting, removing and moving one piece: the one place that keeps the board, the side board,
// the piece list and index and the occupancy and kind sets together, and, when the caller asks,
// the hash words and the material. Every make and take-back is built on these; a new quantity
// kept square by square is added here and nowhere else.
#pragma once

#include <cassert>

#include "state/engine.h"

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
inline void ToggleHash(Engine& e, Side s, PieceKind k, int q) {
    const HashKeyPair& p = e.hash_keys[s][k][q];
    e.hash_key ^= p.key;
    e.hash_check ^= p.check;
}

// A piece other than a king on the empty square q; it goes last in its side's list.
template <unsigned keep>
[[gnu::always_inline]] inline void PutPiece(Engine& e, Side s, PieceKind k, int q) {
    assert(OnBoard(q) && e.side_on[q] == NEUTRAL && k >= PAWN && k < KING);
    e.side_on[q] = s;
    e.piece_on[q] = k;
    e.occupied_by[s] |= SquareBit(q);
    e.kind_set[k] |= SquareBit(q);
    e.piece_count[s] += 1;
    e.piece_list[s][e.piece_count[s]] = I16(q);
    e.piece_index[q] = e.piece_count[s];
    if constexpr ((keep & KEEP_MATERIAL) != 0) {
        e.material[s] += piece_value[k];
        if (k == PAWN) {
            e.pawn_material[s] += piece_value[PAWN];
            e.pawn_count[s][q & 7] += 1;
        }
    }
    if constexpr ((keep & KEEP_HASH) != 0) ToggleHash(e, s, k, q);
}

// The piece of side s and kind k (no king) leaves square q; the pieces after it in the list move
// up one place, so the list keeps its order (the order in which moves are generated).
template <unsigned keep>
[[gnu::always_inline]] inline void RemovePiece(Engine& e, Side s, PieceKind k, int q) {
    assert(OnBoard(q) && e.side_on[q] == s && e.piece_on[q] == k && k != KING);
    const int count = e.piece_count[s] - 1;
    e.piece_count[s] = I16(count);
    int16_t* list = e.piece_list[s];
    for (int j = e.piece_index[q]; j <= count; ++j) {
        const int16_t r = list[j + 1];
        list[j] = r;
        e.piece_index[r] = I16(j);
    }
    e.side_on[q] = NEUTRAL;
    e.piece_on[q] = NO_PIECE;
    e.occupied_by[s] &= ~SquareBit(q);
    e.kind_set[k] &= ~SquareBit(q);
    if constexpr ((keep & KEEP_MATERIAL) != 0) {
        e.material[s] -= piece_value[k];
        if (k == PAWN) {
            e.pawn_material[s] -= piece_value[PAWN];
            e.pawn_count[s][q & 7] -= 1;
        }
    }
    if constexpr ((keep & KEEP_HASH) != 0) ToggleHash(e, s, k, q);
}

// The piece of side s and kind k goes from square `from` to the empty square `to`, keeping its
// place in the list. A pawn that changes file (a capture) changes its side's pawns on each file.
template <unsigned keep>
[[gnu::always_inline]] inline void MovePiece(Engine& e, Side s, PieceKind k, int from, int to) {
    assert(OnBoard(from) && OnBoard(to) && e.side_on[from] == s && e.piece_on[from] == k);
    assert(e.side_on[to] == NEUTRAL);
    const uint64_t moved = SquareBit(from) | SquareBit(to);
    e.occupied_by[s] ^= moved;
    e.kind_set[k] ^= moved;
    e.side_on[to] = s;
    e.piece_on[to] = k;
    e.piece_index[to] = e.piece_index[from];
    e.piece_list[s][e.piece_index[to]] = I16(to);
    e.side_on[from] = NEUTRAL;
    e.piece_on[from] = NO_PIECE;
    if constexpr ((keep & KEEP_MATERIAL) != 0) {
        if (k == PAWN) {
            e.pawn_count[s][from & 7] -= 1;
            e.pawn_count[s][to & 7] += 1;
        }
    }
    if constexpr ((keep & KEEP_HASH) != 0) {
        ToggleHash(e, s, k, from);
        ToggleHash(e, s, k, to);
    }
}

// The piece of side s on square q changes from kind `was` to kind k and keeps its place in the
// list: a promotion, and its take-back.
template <unsigned keep>
[[gnu::always_inline]] inline void ChangePieceKind(Engine& e, Side s, PieceKind was, PieceKind k,
                                                   int q) {
    assert(OnBoard(q) && e.side_on[q] == s && e.piece_on[q] == was && was != KING && k != KING);
    e.piece_on[q] = k;
    e.kind_set[was] ^= SquareBit(q);
    e.kind_set[k] ^= SquareBit(q);
    if constexpr ((keep & KEEP_MATERIAL) != 0) {
        e.material[s] += piece_value[k] - piece_value[was];
        if (was == PAWN) {
            e.pawn_material[s] -= piece_value[PAWN];
            e.pawn_count[s][q & 7] -= 1;
        }
        if (k == PAWN) {
            e.pawn_material[s] += piece_value[PAWN];
            e.pawn_count[s][q & 7] += 1;
        }
    }
    if constexpr ((keep & KEEP_HASH) != 0) {
        ToggleHash(e, s, was, q);
        ToggleHash(e, s, k, q);
    }
}

}  // namespace brisane
