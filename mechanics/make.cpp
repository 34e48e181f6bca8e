// Making and taking back moves; every derived quantity is updated incrementally, except after
// an en passant capture, which rebuilds them from the board.
#include "mechanics/make.h"

#include <utility>

namespace brisane {

namespace {

inline int16_t& KindCount(Position& p, Side side, PieceKind k) {
    switch (k) {
        case QUEEN:
            return p.queen_count[side];
        case ROOK:
            return p.rook_count[side];
        case BISHOP:
            return p.bishop_count[side];
        default:
            return p.knight_count[side];
    }
}

}  // namespace

void ApplyMoveInFull(Position& p, Side side, const TreeEntry& entry, MoveUndoInfo& undo,
                     int16_t& last_move_gain) {
    const int f = entry.from;
    const int t = entry.to;
    const Side opponent = opponent_of[side];
    // 1-2. Clear en passant, note the target square, and record the move in the game.
    GameRecordEntry& record = BeginMove(p, f, t, undo, last_move_gain);
    // 3. Castling.
    if (entry.flags & FLAG_CASTLE) {
        record.captured_kind = NO_PIECE;
        record.captured_side = side;
        MoveCastlingPieces(p, side, static_cast<Square>(f), static_cast<Square>(t), MODE_MAKE);
        return;
    }
    // 4. Quiet piece moves count for repetitions, at the hash before the move.
    if (!(entry.flags & FLAG_CAPTURE) && p.piece_on[f] != PAWN)
        p.rep_count[side][RepetitionSlot(p.hash_key)] += 1;
    // 5. Remember the hash words and what stands on both squares for the take-back.
    undo.hash = {p.hash_key, p.hash_check};
    undo.captured_side = p.side_on[t];
    undo.captured_kind = p.piece_on[t];
    undo.from_square_score = p.square_score[f];
    undo.to_square_score = p.square_score[t];
    record.captured_kind = undo.captured_kind;
    if (entry.flags & FLAG_PROMOTION) record.captured_kind |= RECORD_PROMOTION;
    record.captured_side = undo.captured_side;
    // 6. An ordinary capture: the victim leaves, and its square's score is the mover's gain.
    const bool capture = undo.captured_side != NEUTRAL;
    if (capture) {
        RemovePiece<KEEP_ALL>(p, undo.captured_side, undo.captured_kind, t);
        last_move_gain += undo.to_square_score;
        p.moved_count[t] += 1;
    }
    // 7. Move the piece with its square score.
    const PieceKind k = p.piece_on[f];
    MovePiece<KEEP_ALL>(p, side, k, f, t);
    p.square_score[t] = p.square_score[f];
    // 8. A pawn capture changes the pawn's file: the structure it leaves gains or loses.
    if (capture && k == PAWN) {
        const int fc = f % 8;
        const int tc = t % 8;
        const int a = p.pawn_count[side][fc];
        const int b = p.pawn_count[side][tc];
        if (a + 1 < b) {
            last_move_gain -= 15;
        } else if (a + 1 > b) {
            last_move_gain += 15;
        } else if (tc == 0 || tc == 7 || p.pawn_count[side][2 * tc - fc] == 0) {
            last_move_gain -= 15;
        }
    }
    // 9. A double step opens en passant.
    if (k == PAWN) {
        if (t - f == 16) p.ep_square = I16(f + 8);
        if (f - t == 16) p.ep_square = I16(f - 8);
    }
    // 10-11. A promotion changes the kind in the pawn's place; en passant removes the pawn passed.
    if (entry.flags & FLAG_PROMOTION) {
        const PieceKind promoted = PromotedKind(entry.flags);
        ChangePieceKind<KEEP_ALL>(p, side, PAWN, promoted, t);
        KindCount(p, side, promoted) += 1;
        last_move_gain -= undo.from_square_score;
    } else if (entry.flags & FLAG_EN_PASSANT) {
        ApplyEnPassant(p, opponent, static_cast<Square>(f), static_cast<Square>(t), MODE_MAKE);
    }
    // 12. The from-square has seen one more move.
    p.moved_count[f] += 1;
}

void RetractMoveInFull(Position& p, Side side, const TreeEntry& entry, const MoveUndoInfo& undo) {
    const int f = entry.from;
    const int t = entry.to;
    const Side opponent = opponent_of[side];
    assert(OnBoard(f) && OnBoard(t));
    // 1. The last target square as it was, and the move dropped from the game.
    p.last_move_to = undo.last_move_to;
    p.game_count -= 1;
    // 2. Castling takes back both pieces at once.
    if (entry.flags & FLAG_CASTLE) {
        MoveCastlingPieces(p, side, static_cast<Square>(f), static_cast<Square>(t), MODE_UNMAKE);
        p.ep_square = undo.ep_square;
        return;
    }
    // 3. A promoted piece is a pawn again, in its place in the list.
    if (entry.flags & FLAG_PROMOTION) {
        const PieceKind promoted = PromotedKind(entry.flags);
        ChangePieceKind<KEEP_MATERIAL>(p, side, promoted, PAWN, t);
        KindCount(p, side, promoted) -= 1;
    }
    // 4. The piece goes home and a captured piece returns, last in its list; both squares get
    // their scores back.
    const PieceKind k = p.piece_on[t];
    MovePiece<KEEP_MATERIAL>(p, side, k, t, f);
    const bool capture = undo.captured_side != NEUTRAL;
    if (capture) {
        PutPiece<KEEP_MATERIAL>(p, undo.captured_side, undo.captured_kind, t);
        p.moved_count[t] -= 1;
    }
    p.square_score[f] = undo.from_square_score;
    p.square_score[t] = undo.to_square_score;
    // 5. The hash words as they were; en passant rebuilds everything from the board, and then
    // the en passant square (which the board does not show) as it was.
    if (entry.flags & FLAG_EN_PASSANT) {
        ApplyEnPassant(p, opponent, static_cast<Square>(f), static_cast<Square>(t), MODE_UNMAKE);
    } else {
        p.hash_key = undo.hash.key;
        p.hash_check = undo.hash.check;
    }
    p.ep_square = undo.ep_square;
    // 6. The from-square loses its move; a quiet piece move leaves the repetition count.
    p.moved_count[f] -= 1;
    if (!(entry.flags & FLAG_CAPTURE) && k != PAWN)
        p.rep_count[side][RepetitionSlot(p.hash_key)] -= 1;
}

void RestartRepetitionCount(Position& p, const TreeEntry& entry) {
    if (IsIrreversibleMove(p.piece_on[entry.to],
                           (entry.flags & (FLAG_CAPTURE | FLAG_CASTLE)) != 0)) {
        p.repetition_start = p.game_count;
        ClearRepetitionCounts(p);
    }
}

void MoveCastlingPieces(Position& p, Side side, Square king_from, Square king_to, ChangeMode mode) {
    // 1. The rook's squares: beside the king's target, from its corner.
    const RookMove rook = CastlingRookMove(king_from, king_to);
    int kf = king_from, kt = king_to;
    int rf = rook.from, rt = rook.to;
    // 2. Castled or not, and the moves counted on the home squares; taking back swaps the ends.
    if (mode == MODE_MAKE) {
        p.castled[side] = 1;
        p.moved_count[kf] += 1;
        p.moved_count[rf] += 1;
    } else {
        p.castled[side] = 0;
        p.moved_count[kf] -= 1;
        p.moved_count[rf] -= 1;
        std::swap(kf, kt);
        std::swap(rf, rt);
    }
    // 3. Both pieces on their new squares, in their places in the list and in the hash.
    MovePiece<KEEP_HASH>(p, side, KING, kf, kt);
    MovePiece<KEEP_HASH>(p, side, ROOK, rf, rt);
}

void ApplyEnPassant(Position& p, Side captured_side, Square from, Square to, ChangeMode mode) {
    const int q = from < to ? to - 8 : to + 8;
    if (mode == MODE_MAKE) {
        p.piece_on[q] = NO_PIECE;
        p.side_on[q] = NEUTRAL;
    } else {
        p.piece_on[q] = PAWN;
        p.side_on[q] = captured_side;
    }
    RecomputeIncrementalState(p);
}

void CountPieceKinds(Position& p) {
    for (Side s = WHITE; s <= BLACK; ++s)
        p.knight_count[s] = p.bishop_count[s] = p.rook_count[s] = p.queen_count[s] = 0;
    for (int q = 0; q < 64; ++q) {
        const Side s = p.side_on[q];
        if (s == NEUTRAL) continue;
        switch (p.piece_on[q]) {
            case KNIGHT:
                ++p.knight_count[s];
                break;
            case BISHOP:
                ++p.bishop_count[s];
                break;
            case ROOK:
                ++p.rook_count[s];
                break;
            case QUEEN:
                ++p.queen_count[s];
                break;
            default:
                break;
        }
    }
}

}  // namespace brisane
