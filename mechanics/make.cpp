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
    // 6. An ordinary capture: the victim leaves, and its square's score is the mover's gain.
    const bool capture = undo.captured_side != NEUTRAL;
    if (capture) {
        RemovePiece<KEEP_ALL>(e, undo.captured_side, undo.captured_kind, t);
        last_move_gain += undo.to_square_score;
        e.moved_count[t] += 1;
    }
    // 7. Move the piece with its square score.
    const PieceKind k = e.piece_on[f];
    MovePiece<KEEP_ALL>(e, side, k, f, t);
    e.square_score[t] = e.square_score[f];
    // 8. A pawn capture changes the pawn's file: the structure it leaves gains or loses.
    if (capture && k == PAWN) {
        const int fc = f % 8;
        const int tc = t % 8;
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
    // 9. A double step opens en passant.
    if (k == PAWN) {
        if (t - f == 16) e.ep_square = I16(f + 8);
        if (f - t == 16) e.ep_square = I16(f - 8);
    }
    // 10-11. A promotion changes the kind in the pawn's place; en passant removes the pawn passed.
    if (entry.flags & FLAG_PROMOTION) {
        const PieceKind promoted = PromotedKind(entry.flags);
        ChangePieceKind<KEEP_ALL>(e, side, PAWN, promoted, t);
        KindCount(e, side, promoted) += 1;
        last_move_gain -= undo.from_square_score;
    } else if (entry.flags & FLAG_EN_PASSANT) {
        ApplyEnPassant(e, opponent, static_cast<Square>(f), static_cast<Square>(t), MODE_MAKE);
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
    // 3. A promoted piece is a pawn again, in its place in the list.
    if (entry.flags & FLAG_PROMOTION) {
        const PieceKind promoted = PromotedKind(entry.flags);
        ChangePieceKind<KEEP_MATERIAL>(e, side, promoted, PAWN, t);
        KindCount(e, side, promoted) -= 1;
    }
    // 4. The piece goes home and a captured piece returns, last in its list; both squares get
    // their scores back.
    const PieceKind k = e.piece_on[t];
    MovePiece<KEEP_MATERIAL>(e, side, k, t, f);
    const bool capture = undo.captured_side != NEUTRAL;
    if (capture) {
        PutPiece<KEEP_MATERIAL>(e, undo.captured_side, undo.captured_kind, t);
        e.moved_count[t] -= 1;
    }
    e.square_score[f] = undo.from_square_score;
    e.square_score[t] = undo.to_square_score;
    // 5. The hash words as they were; en passant rebuilds everything from the board.
    if (entry.flags & FLAG_EN_PASSANT) {
        ApplyEnPassant(e, opponent, static_cast<Square>(f), static_cast<Square>(t), MODE_UNMAKE);
    } else {
        e.hash_key = undo.hash.key;
        e.hash_check = undo.hash.check;
    }
    // 6. The from-square loses its move; a quiet piece move leaves the repetition count.
    e.moved_count[f] -= 1;
    if (!(entry.flags & FLAG_CAPTURE) && k != PAWN) e.rep_count[side][e.hash_key & 0xFF] -= 1;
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
    // 3. Both pieces on their new squares, in their places in the list and in the hash.
    MovePiece<KEEP_HASH>(e, side, KING, kf, kt);
    MovePiece<KEEP_HASH>(e, side, ROOK, rf, rt);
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
