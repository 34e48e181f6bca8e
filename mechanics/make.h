// Making and taking back moves with every incremental quantity kept exact.
#pragma once

#include "state/piece_moves.h"
#include "state/position.h"

namespace brisane {

// A game record entry keeps no move flags but one: a promotion sets this bit of its captured
// kind (the promotion bit of the tree's flags), so that taking the move back puts a pawn back
// whatever the pawn's way was. The captured kind itself is in the low bits.
constexpr int16_t RECORD_PROMOTION = 0x0008;
constexpr int16_t RECORD_KIND_MASK = 0x0007;

// Any move: castling, captures, promotions and en passant included.
//
// A take-back gives back the position of before the make in every field, the en passant and last
// target squares included, but for one thing: the order of a piece list. A captured piece comes
// back at the end of its side's list, not at its old place, and an en passant capture (made or
// taken back) rebuilds both lists in board order. This is kept on purpose: the generator walks
// the lists in order, so their order decides which of two equally scored moves is tried first,
// and with it the search's tree (the piece put back at its old place searches another tree).
void ApplyMoveInFull(Position& p, Side side, const TreeEntry& entry, MoveUndoInfo& undo,
                     int16_t& last_move_gain);
void RetractMoveInFull(Position& p, Side side, const TreeEntry& entry, const MoveUndoInfo& undo);

// A move to an empty square that is neither castling, a promotion nor en passant: most moves
// of a search. It takes the short way here; every other move goes through the full make.
constexpr uint16_t NOT_QUIET_FLAGS = FLAG_CASTLE | FLAG_CAPTURE | FLAG_PROMOTION | FLAG_EN_PASSANT;

// The start of every move: the en passant and last target squares kept for the take-back, en
// passant cleared, the target square noted, the move gain reset and the move entered in the game
// record.
[[gnu::always_inline]] inline GameRecordEntry& BeginMove(Position& p, int f, int t,
                                                         MoveUndoInfo& undo,
                                                         int16_t& last_move_gain) {
    assert(OnBoard(f) && OnBoard(t) && p.game_count + 1 < GAME_RECORD_SIZE);
    undo.ep_square = p.ep_square;
    undo.last_move_to = p.last_move_to;
    p.ep_square = -1;
    p.last_move_to = I16(t);
    last_move_gain = 0;
    p.game_count += 1;
    GameRecordEntry& record = p.game_record[p.game_count];
    record.move = MakeMove(f, t);
    return record;
}

[[gnu::always_inline]] inline void ApplyMove(Position& p, Side side, const TreeEntry& entry,
                                             MoveUndoInfo& undo, int16_t& last_move_gain) {
    const int f = entry.from;
    const int t = entry.to;
    if ((entry.flags & NOT_QUIET_FLAGS) || p.side_on[t] != NEUTRAL) {
        ApplyMoveInFull(p, side, entry, undo, last_move_gain);
        return;
    }
    // 1. En passant cleared, the target noted, the move recorded.
    GameRecordEntry& record = BeginMove(p, f, t, undo, last_move_gain);
    record.captured_kind = p.piece_on[t];
    record.captured_side = NEUTRAL;
    // 2. A piece move counts for repetitions, at the hash before the move.
    const PieceKind k = p.piece_on[f];
    if (k != PAWN) p.rep_count[side][RepetitionSlot(p.hash_key)] += 1;
    // 3. What the take-back needs.
    undo.hash = {p.hash_key, p.hash_check};
    undo.captured_side = NEUTRAL;
    undo.captured_kind = p.piece_on[t];
    undo.from_square_score = p.square_score[f];
    undo.to_square_score = p.square_score[t];
    // 4. The piece moves with its square score, a double step opens en passant.
    MovePiece<KEEP_HASH>(p, side, k, f, t);
    p.square_score[t] = p.square_score[f];
    if (k == PAWN) {
        if (t - f == 16) p.ep_square = I16(f + 8);
        if (f - t == 16) p.ep_square = I16(f - 8);
    }
    p.moved_count[f] += 1;
}

[[gnu::always_inline]] inline void RetractMove(Position& p, Side side, const TreeEntry& entry,
                                               const MoveUndoInfo& undo) {
    const int f = entry.from;
    const int t = entry.to;
    if ((entry.flags & NOT_QUIET_FLAGS) || undo.captured_side != NEUTRAL) {
        RetractMoveInFull(p, side, entry, undo);
        return;
    }
    assert(OnBoard(f) && OnBoard(t));
    // 1. The en passant and last target squares as they were, the move dropped from the game.
    p.ep_square = undo.ep_square;
    p.last_move_to = undo.last_move_to;
    p.game_count -= 1;
    // 2. The piece goes home; the squares' scores and the hash words are those before the move.
    assert(undo.captured_kind == NO_PIECE);
    const PieceKind k = p.piece_on[t];
    MovePiece<KEEP_BOARD>(p, side, k, t, f);
    p.square_score[f] = undo.from_square_score;
    p.square_score[t] = undo.to_square_score;
    p.hash_key = undo.hash.key;
    p.hash_check = undo.hash.check;
    // 3. The from-square loses its move; a piece move leaves the repetition count.
    p.moved_count[f] -= 1;
    if (k != PAWN) p.rep_count[side][RepetitionSlot(p.hash_key)] -= 1;
}
// The null move: the side to move passes. Nothing on the board moves and the hash words stay (they
// cover the placement only; the table keeps each side to move apart), en passant is gone and no
// target square is known, and the pass enters the game record as move 0, behind which the
// repetition window starts afresh: a position before the pass is never a repetition of one after
// it. The search of the game does not pass; a pruning rule may.
struct NullMoveUndo {
    int16_t ep_square;
    int16_t last_move_to;
    int16_t repetition_start;
};
constexpr Move NULL_MOVE = 0;

inline void ApplyNullMove(Position& p, NullMoveUndo& undo) {
    assert(p.game_count + 1 < GAME_RECORD_SIZE);
    undo = {p.ep_square, p.last_move_to, p.repetition_start};
    p.ep_square = -1;
    p.last_move_to = -1;
    p.game_count += 1;
    GameRecordEntry& record = p.game_record[p.game_count];
    record.move = NULL_MOVE;
    record.captured_kind = NO_PIECE;
    record.captured_side = NEUTRAL;
    p.repetition_start = p.game_count;
}

inline void RetractNullMove(Position& p, const NullMoveUndo& undo) {
    p.game_count -= 1;
    p.ep_square = undo.ep_square;
    p.last_move_to = undo.last_move_to;
    p.repetition_start = undo.repetition_start;
}

// A pawn move, a capture or castling can never be undone: no position before it can come again.
// A move is known by the piece on its target square after it (a promotion's piece is no pawn)
// and whether it captured or castled.
constexpr bool IsIrreversibleMove(PieceKind on_target_after, bool capture_or_castling) {
    return on_target_after == PAWN || capture_or_castling;
}
// Called once a move is made for good: after an irreversible move the repetition count restarts
// behind it.
void RestartRepetitionCount(Position& p, const TreeEntry& entry);
// Counts the knights, bishops, rooks and queens of both sides on the board: a move selection
// counts them, the loader and undo recount them; only promotions change them in between.
void CountPieceKinds(Position& p);
void MoveCastlingPieces(Position& p, Side side, Square king_from, Square king_to, ChangeMode mode);
void ApplyEnPassant(Position& p, Side captured_side, Square from, Square to, ChangeMode mode);

}  // namespace brisane
