// The position rebuilt from its board, and a fresh position set up on a board.
#include "state/position.h"

#include <cassert>
#include <cstring>

namespace brisane {

// Needs hash_keys filled beforehand, which is why StartNewGame seeds them before it calls
// SetUpFreshPosition, and a board that CheckKingsAndCounts accepts, since the piece lists are
// filled here without a bounds check.
void RecomputeIncrementalState(Position& p) {
    p.ep_square = -1;
    std::memset(p.pawn_count, 0, sizeof(p.pawn_count));
    p.hash_key = 0;
    p.hash_check = 0;
    RebuildSquareSets(p);
    for (Side s = WHITE; s <= BLACK; ++s) {
        p.pawn_material[s] = 0;
        p.material[s] = 0;
        p.piece_count[s] = 0;
    }
    for (Square q = 0; q < 64; ++q) {
        const Side s = p.side_on[q];
        if (s == NEUTRAL) continue;
        const PieceKind k = p.piece_on[q];
        p.material[s] += piece_value[k];
        if (k == PAWN) {
            p.pawn_material[s] += 100;
            p.pawn_count[s][q % 8] += 1;
        }
        if (k == KING) {
            p.piece_index[q] = 0;
        } else {
            // Raising the count first leaves entry 0 to the king: White pieces on squares 0 and 3,
            // a king on 4 and a piece on 5 get entries 1, 2, 0 and 3.
            p.piece_count[s] += 1;
            p.piece_index[q] = p.piece_count[s];
        }
        p.piece_list[s][p.piece_index[q]] = q;
        p.hash_key ^= p.hash_keys[s][k][q].key;
        p.hash_check ^= p.hash_keys[s][k][q].check;
    }
}

void ClearRepetitionCounts(Position& p) {
    std::memset(p.rep_count, 0, sizeof(p.rep_count));
}

void SetUpFreshPosition(Position& p) {
    p.game_count = 0;
    // Entry 0 of the game record is unused, so the first entry a game can have is 1.
    p.repetition_start = 1;
    ClearRepetitionCounts(p);
    p.castled[WHITE] = p.castled[BLACK] = 0;
    RecomputeIncrementalState(p);
}

void SetCastlingFromHomeSquares(Position& p) {
    const auto home = [&p](int square, Side side, PieceKind kind) {
        return p.side_on[square] == side && p.piece_on[square] == kind;
    };
    // Every square starts as moved, so only a king or rook found at home below gets its zero back.
    p.moved_count.fill(1);
    if (home(4, WHITE, KING)) p.moved_count[4] = 0;
    if (home(60, BLACK, KING)) p.moved_count[60] = 0;
    for (const int q : {0, 7})
        if (home(q, WHITE, ROOK)) p.moved_count[q] = 0;
    for (const int q : {56, 63})
        if (home(q, BLACK, ROOK)) p.moved_count[q] = 0;
    p.castled[WHITE] = p.castled[BLACK] = 0;
}

void MoveSetupPiece(Position& p, int from, int to) {
    assert(OnBoard(from) && OnBoard(to) && from != to);
    p.piece_on[to] = p.piece_on[from];
    p.side_on[to] = p.side_on[from];
    // Clearing comes after copying, so with `from` equal to `to` the piece would be erased; hence
    // the assertion.
    p.piece_on[from] = NO_PIECE;
    p.side_on[from] = NEUTRAL;
}

BoardFit CheckKingsAndCounts(const PieceKind* piece_on, const Side* side_on) {
    int kings[2] = {0, 0}, counts[2] = {0, 0};
    for (int q = 0; q < 64; ++q) {
        if (side_on[q] == NEUTRAL) continue;
        if (piece_on[q] == KING) ++kings[side_on[q]];
        ++counts[side_on[q]];
    }
    for (Side s = WHITE; s <= BLACK; ++s) {
        if (kings[s] != 1) return {BoardFit::KING_COUNT, s, kings[s]};
        // The count includes the king, so a side with sixteen pieces just fits: entry 0 and
        // entries 1 to 15.
        if (counts[s] > PIECE_LIST_SIZE) return {BoardFit::PIECE_COUNT, s, counts[s]};
    }
    return {};
}

}  // namespace brisane
