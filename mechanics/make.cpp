// Making and taking back moves; every derived quantity is updated incrementally, except after
// an en passant capture, which rebuilds them from the board.
#include "mechanics/make.h"

#include <utility>

namespace brisane {

namespace {

inline int16_t& KindCount(Engine& e, Side side, PieceKind k) {
    switch (k) {
        case QUEEN:
            return e.queen_count[side];
        case ROOK:
            return e.rook_count[side];
        case BISHOP:
            return e.bishop_count[side];
        default:
            return e.knight_count[side];
    }
}

}  // namespace

void ApplyMoveInFull(Engine& e, Side side, const TreeEntry& entry, MoveUndoInfo& undo,
                     int16_t& last_move_gain) {
    const int f = entry.from;
    const int t = entry.to;
    const Side opponent = opponent_of[side];
    // 1-2. Clear en passant, note the target square, and record the move in the game.
    GameRecordEntry& record = BeginMove(e, f, t, last_move_gain);
    // 3. Castling.
    if (entry.flags & FLAG_CASTLE) {
        record.captured_kind = NO_PIECE;
        record.captured_side = side;
        MoveCastlingPieces(e, side, static_cast<Square>(f), static_cast<Square>(t), MODE_MAKE);
        return;
    }
    // 4. Quiet piece moves count for repetitions, at the hash before the move.
    if (!(entry.flags & FLAG_CAPTURE) && e.piece_on[f] != PAWN)
        e.rep_count[side][e.hash_key & 0xFF] += 1;
    // 5. Remember the hash words and what stands on both squares for the take-back.
    undo.hash = {e.hash_key, e.hash_check};
    undo.captured_side = e.side_on[t];
    undo.captured_kind = e.piece_on[t];
    undo.from_square_score = e.square_score[f];
    undo.to_square_score = e.square_score[t];
    record.captured_kind = undo.captured_kind;
    if (entry.flags & FLAG_PROMOTION) record.captured_kind |= RECORD_PROMOTION;
    record.captured_side = undo.captured_side;
    // 6. An ordinary capture.
    if (undo.captured_side != NEUTRAL) {
        AdjustPieceList(e, undo.captured_side, static_cast<Square>(t), MODE_MAKE);
        e.occupied_by[undo.captured_side] &= ~SquareBit(t);
        e.kind_set[undo.captured_kind] &= ~SquareBit(t);
        if (undo.captured_kind == PAWN) e.pawn_count[undo.captured_side][t % 8] -= 1;
        if (e.piece_on[f] == PAWN) {
            // A pawn capture changes the pawn's file.
            const int fc = f % 8;
            const int tc = t % 8;
            e.pawn_count[side][fc] -= 1;
            e.pawn_count[side][tc] += 1;
            const int a = e.pawn_count[side][fc];
            const int b = e.pawn_count[side][tc];
            if (a + 1 < b) {
                last_move_gain -= 15;
            } else if (a + 1 > b) {
                last_move_gain += 15;
            } else if (tc == 0 || tc == 7 || e.pawn_count[side][2 * tc - fc] == 0) {
                last_move_gain -= 15;
            }
        }
        e.material[opponent] -= piece_value[undo.captured_kind];
        if (undo.captured_kind == PAWN) e.pawn_material[opponent] -= 100;
        ToggleHash(e, opponent, undo.captured_kind, t);
        last_move_gain += undo.to_square_score;
        e.moved_count[t] += 1;
    }
    // 7. Move the piece.
    e.occupied_by[side] ^= SquareBit(f) | SquareBit(t);
    e.kind_set[e.piece_on[f]] ^= SquareBit(f) | SquareBit(t);
    e.side_on[t] = e.side_on[f];
    e.piece_on[t] = e.piece_on[f];
    e.square_score[t] = e.square_score[f];
    e.piece_index[t] = e.piece_index[f];
    e.piece_list[side][e.piece_index[t]] = I16(t);
    e.side_on[f] = NEUTRAL;
    e.piece_on[f] = NO_PIECE;
    // 8. A double step opens en passant.
    if (e.piece_on[t] == PAWN) {
        if (t - f == 16) e.ep_square = I16(f + 8);
        if (f - t == 16) e.ep_square = I16(f - 8);
    }
    // 9-11. A promotion changes the kind; en passant removes the pawn passed; else the hash.
    if (entry.flags & FLAG_PROMOTION) {
        const PieceKind k = PromotedKind(entry.flags);
        e.piece_on[t] = k;
        e.kind_set[PAWN] ^= SquareBit(t);
        e.kind_set[k] ^= SquareBit(t);
        KindCount(e, side, k) += 1;
        e.pawn_count[side][t % 8] -= 1;
        e.material[side] += piece_value[k] - 100;
        e.pawn_material[side] -= 100;
        last_move_gain -= undo.from_square_score;
        ToggleHash(e, side, PAWN, f);
        ToggleHash(e, side, k, t);
    } else if (entry.flags & FLAG_EN_PASSANT) {
        ApplyEnPassant(e, opponent, static_cast<Square>(f), static_cast<Square>(t), MODE_MAKE);
    } else {
        ToggleHash(e, side, e.piece_on[t], f);
        ToggleHash(e, side, e.piece_on[t], t);
    }
    // 12. The from-square has seen one more move.
    e.moved_count[f] += 1;
}

void RetractMoveInFull(Engine& e, Side side, const TreeEntry& entry, const MoveUndoInfo& undo) {
    const int f = entry.from;
    const int t = entry.to;
    const Side opponent = opponent_of[side];
    assert(OnBoard(f) && OnBoard(t));
    // 1. Clear en passant and drop the move from the game.
    e.ep_square = -1;
    e.game_count -= 1;
    // 2. Castling takes back both pieces at once.
    if (entry.flags & FLAG_CASTLE) {
        MoveCastlingPieces(e, side, static_cast<Square>(f), static_cast<Square>(t), MODE_UNMAKE);
        return;
    }
    // 3-4. The piece goes home and the captured piece (or nothing) returns.
    e.occupied_by[side] ^= SquareBit(f) | SquareBit(t);
    e.kind_set[e.piece_on[t]] ^= SquareBit(f) | SquareBit(t);
    if (undo.captured_side != NEUTRAL) {
        e.occupied_by[undo.captured_side] |= SquareBit(t);
        e.kind_set[undo.captured_kind] |= SquareBit(t);
    }
    e.side_on[f] = e.side_on[t];
    e.piece_on[f] = e.piece_on[t];
    e.square_score[f] = undo.from_square_score;
    e.piece_index[f] = e.piece_index[t];
    e.piece_list[side][e.piece_index[f]] = I16(f);
    e.side_on[t] = undo.captured_side;
    e.piece_on[t] = undo.captured_kind;
    e.square_score[t] = undo.to_square_score;
    // 5. Undo a promotion so that the rest treats the move as a pawn move.
    if (entry.flags & FLAG_PROMOTION) {
        const PieceKind k = PromotedKind(entry.flags);
        e.piece_on[f] = PAWN;
        e.kind_set[k] ^= SquareBit(f);
        e.kind_set[PAWN] ^= SquareBit(f);
        e.pawn_count[side][t % 8] += 1;
        e.material[side] += 100 - piece_value[k];
        e.pawn_material[side] += 100;
        KindCount(e, side, k) -= 1;
    }
    // 6. Return a captured piece to its list and its material.
    if (undo.captured_side != NEUTRAL) {
        AdjustPieceList(e, undo.captured_side, static_cast<Square>(t), MODE_UNMAKE);
        if (undo.captured_kind == PAWN) e.pawn_count[undo.captured_side][t % 8] += 1;
        if (e.piece_on[f] == PAWN) {
            e.pawn_count[side][t % 8] -= 1;
            e.pawn_count[side][f % 8] += 1;
        }
        e.material[opponent] += piece_value[undo.captured_kind];
        if (undo.captured_kind == PAWN) e.pawn_material[opponent] += 100;
        e.moved_count[t] -= 1;
    }
    // 7-8. The hash words as they were; en passant rebuilds everything from the board.
    if (entry.flags & FLAG_EN_PASSANT) {
        ApplyEnPassant(e, opponent, static_cast<Square>(f), static_cast<Square>(t), MODE_UNMAKE);
    } else {
        e.hash_key = undo.hash.key;
        e.hash_check = undo.hash.check;
    }
    // 9-10. The from-square loses its move; a quiet piece move leaves the repetition count.
    e.moved_count[f] -= 1;
    if (!(entry.flags & FLAG_CAPTURE) && e.piece_on[f] != PAWN)
        e.rep_count[side][e.hash_key & 0xFF] -= 1;
}

void RestartRepetitionCount(Engine& e, const TreeEntry& entry) {
    if (IsIrreversibleMove(e.piece_on[entry.to],
                           (entry.flags & (FLAG_CAPTURE | FLAG_CASTLE)) != 0)) {
        e.repetition_start = e.game_count;
        ClearRepetitionCounts(e);
    }
}

void MoveCastlingPieces(Engine& e, Side side, Square king_from, Square king_to, ChangeMode mode) {
    // 1. The rook's squares: beside the king's target, from its corner.
    int kf = king_from, kt = king_to;
    int rf, rt;
    if (king_to > king_from) {
        rf = king_from + 3;
        rt = king_to - 1;
    } else {
        rf = king_from - 4;
        rt = king_to + 1;
    }
    // 2. Castled or not, and the moves counted on the home squares; taking back swaps the ends.
    if (mode == MODE_MAKE) {
        e.castled[side] = 1;
        e.moved_count[kf] += 1;
        e.moved_count[rf] += 1;
    } else {
        e.castled[side] = 0;
        e.moved_count[kf] -= 1;
        e.moved_count[rf] -= 1;
        std::swap(kf, kt);
        std::swap(rf, rt);
    }
    // 3. Both pieces on their new squares and in the piece list.
    e.side_on[kt] = side;
    e.piece_on[kt] = KING;
    e.piece_index[kt] = 0;
    e.side_on[kf] = NEUTRAL;
    e.piece_on[kf] = NO_PIECE;
    e.side_on[rt] = side;
    e.piece_on[rt] = ROOK;
    e.piece_index[rt] = e.piece_index[rf];
    e.side_on[rf] = NEUTRAL;
    e.piece_on[rf] = NO_PIECE;
    e.piece_list[side][0] = I16(kt);
    e.piece_list[side][e.piece_index[rt]] = I16(rt);
    // 4. The occupancy and the hash of both pieces.
    e.occupied_by[side] ^= SquareBit(kf) | SquareBit(kt) | SquareBit(rf) | SquareBit(rt);
    e.kind_set[KING] ^= SquareBit(kf) | SquareBit(kt);
    e.kind_set[ROOK] ^= SquareBit(rf) | SquareBit(rt);
    ToggleHash(e, side, KING, kf);
    ToggleHash(e, side, KING, kt);
    ToggleHash(e, side, ROOK, rf);
    ToggleHash(e, side, ROOK, rt);
}

void ApplyEnPassant(Engine& e, Side captured_side, Square from, Square to, ChangeMode mode) {
    const int q = from < to ? to - 8 : to + 8;
    if (mode == MODE_MAKE) {
        e.piece_on[q] = NO_PIECE;
        e.side_on[q] = NEUTRAL;
    } else {
        e.piece_on[q] = PAWN;
        e.side_on[q] = captured_side;
    }
    RecomputeIncrementalState(e);
}

void AdjustPieceList(Engine& e, Side side, Square square, ChangeMode mode) {
    if (mode == MODE_MAKE) {
        const int i = e.piece_index[square];
        const int count = e.piece_count[side] - 1;
        e.piece_count[side] = I16(count);
        int16_t* list = e.piece_list[side];
        for (int j = i; j <= count; ++j) {
            const int16_t q = list[j + 1];
            list[j] = q;
            e.piece_index[q] = I16(j);
        }
    } else {
        e.piece_count[side] += 1;
        e.piece_list[side][e.piece_count[side]] = square;
        e.piece_index[square] = e.piece_count[side];
    }
}

void CountPieceKinds(Engine& e) {
    for (Side s = WHITE; s <= BLACK; ++s)
        e.knight_count[s] = e.bishop_count[s] = e.rook_count[s] = e.queen_count[s] = 0;
    for (int q = 0; q < 64; ++q) {
        const Side s = e.side_on[q];
        if (s == NEUTRAL) continue;
        switch (e.piece_on[q]) {
            case KNIGHT:
                ++e.knight_count[s];
                break;
            case BISHOP:
                ++e.bishop_count[s];
                break;
            case ROOK:
                ++e.rook_count[s];
                break;
            case QUEEN:
                ++e.queen_count[s];
                break;
            default:
                break;
        }
    }
}

}  // namespace brisane
