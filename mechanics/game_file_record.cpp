// Taking back recorded moves on a plain board.
//
//   PathLooksLikePawn  what the record alone says of a move onto the last row
//   TakeBackOnBoard    one recorded move taken back: castling, promotion, en passant
//   BoardHashKey       the hash of a scratch board, for the repetition counts of a loaded game
#include "mechanics/game_file_record.h"

#include <algorithm>
#include <cstdlib>

#include "mechanics/make.h"

namespace brisane {

namespace {

bool OnLastRows(int square) {
    return square / 8 == 0 || square / 8 == 7;
}

// A move from the row before the last onto the last row, as the side's pawns go.
bool OntoLastRow(Side side, int f, int t) {
    return side == WHITE ? f / 8 == 6 && t / 8 == 7 : f / 8 == 1 && t / 8 == 0;
}

}  // namespace

ScratchBoard::ScratchBoard(const Engine& e) : castled{e.castled[WHITE], e.castled[BLACK]} {
    std::copy(e.piece_on.begin(), e.piece_on.end(), piece_on);
    std::copy(e.side_on.begin(), e.side_on.end(), side_on);
    std::copy(e.moved_count.begin(), e.moved_count.end(), moved_count);
}

bool PathLooksLikePawn(const GameRecordEntry* record, int count, Side side, int f, int t) {
    if (side == NEUTRAL || !OntoLastRow(side, f, t)) return false;
    const int forward = side == WHITE ? 1 : -1;
    const int start_row = side == WHITE ? 1 : 6;
    auto pawn_step = [&](int a, int b) {
        const int rows = (b / 8 - a / 8) * forward;
        const int files = std::abs(b % 8 - a % 8);
        return (rows == 1 && files <= 1) || (rows == 2 && files == 0 && a / 8 == start_row);
    };
    if (!pawn_step(f, t)) return false;
    int o = f;
    for (int i = count - 1; i >= 1; --i) {
        const Move m = record[i].move;
        if (MoveTo(m) != o) continue;
        if (!pawn_step(MoveFrom(m), o)) return false;
        o = MoveFrom(m);
    }
    return o / 8 == start_row;
}

bool TakeBackOnBoard(BoardArrays b, const GameRecordEntry* record, int count, std::string& error) {
    const GameRecordEntry& r = record[count];
    const int f = MoveFrom(r.move);
    const int t = MoveTo(r.move);
    const auto captured_kind = static_cast<PieceKind>(r.captured_kind & RECORD_KIND_MASK);
    const bool promotion = (r.captured_kind & RECORD_PROMOTION) != 0;
    const std::string name = "move " + std::to_string(count);
    if (f > 63 || t > 63 || b.side_on[t] == NEUTRAL || b.side_on[f] != NEUTRAL) {
        error = name + " does not fit the board (its piece is not where it went)";
        return false;
    }
    const Side mover = b.side_on[t];
    // 1. Castling: the record's captured side is the side that castled.
    const int steps = std::max(std::abs(f % 8 - t % 8), std::abs(f / 8 - t / 8));
    if (b.piece_on[t] == KING && steps > 1) {
        const auto [rook_from, rook_to] = CastlingRookMove(f, t);
        if (f != king_home_square[mover] || std::abs(t - f) != 2 || r.captured_side != mover ||
            r.captured_kind != NO_PIECE || b.piece_on[rook_to] != ROOK ||
            b.side_on[rook_to] != mover || b.side_on[rook_from] != NEUTRAL) {
            error = name + " is a king's jump that is not a castling";
            return false;
        }
        b.piece_on[f] = KING;
        b.side_on[f] = mover;
        b.piece_on[rook_from] = ROOK;
        b.side_on[rook_from] = mover;
        b.piece_on[t] = b.piece_on[rook_to] = NO_PIECE;
        b.side_on[t] = b.side_on[rook_to] = NEUTRAL;
        b.moved_count[f] -= 1;
        b.moved_count[rook_from] -= 1;
        b.castled[mover] = 0;
        return true;
    }
    const Side opponent = opponent_of[mover];
    if (captured_kind == NO_PIECE ? r.captured_side != NEUTRAL
                                  : r.captured_side != opponent || captured_kind == KING) {
        error = name + " records a captured piece that cannot have stood there";
        return false;
    }
    // 2. Promotion: the promoted piece goes back as the pawn it was, straight ahead onto an
    // empty square or diagonally onto a piece.
    PieceKind kind = b.piece_on[t];
    if (promotion) {
        const int files = std::abs(f % 8 - t % 8);
        if (kind < KNIGHT || kind > QUEEN || !OntoLastRow(mover, f, t) || files > 1 ||
            (files == 0) != (captured_kind == NO_PIECE)) {
            error = name + " is recorded as a promotion that cannot have been one";
            return false;
        }
        kind = PAWN;
    }
    // En passant: the pawn it took stood beside the from-square, on the to-square's file.
    int taken = -1;
    if (kind == PAWN && r.captured_side == NEUTRAL && std::abs(f % 8 - t % 8) == 1 &&
        ((mover == WHITE && f / 8 == 4 && t / 8 == 5) ||
         (mover == BLACK && f / 8 == 3 && t / 8 == 2))) {
        taken = f / 8 * 8 + t % 8;
        if (b.side_on[taken] != NEUTRAL) {
            error = name + " is an en passant capture whose pawn's square is taken";
            return false;
        }
    }
    if ((kind == PAWN && OnLastRows(f)) || (captured_kind == PAWN && OnLastRows(t))) {
        error = "taking back " + name + " puts a pawn on its first or last row";
        return false;
    }
    int pieces = 0;
    for (int q = 0; q < 64; ++q) pieces += b.side_on[q] == opponent;
    if (pieces + (r.captured_side != NEUTRAL) + (taken >= 0) > 16) {
        error = "taking back " + name + " gives a side more than 16 pieces";
        return false;
    }
    // 3. Move the piece back and restore the captured one.
    if (taken >= 0) {
        b.piece_on[taken] = PAWN;
        b.side_on[taken] = opponent;
    }
    b.piece_on[f] = kind;
    b.side_on[f] = mover;
    b.piece_on[t] = captured_kind;
    b.side_on[t] = static_cast<Side>(r.captured_side);
    if (r.captured_side != NEUTRAL) b.moved_count[t] -= 1;
    b.moved_count[f] -= 1;
    return true;
}

uint32_t BoardHashKey(const Position& p, const PieceKind* piece_on, const Side* side_on) {
    uint32_t key = 0;
    for (int q = 0; q < 64; ++q)
        if (side_on[q] != NEUTRAL) key ^= p.hash_keys[side_on[q]][piece_on[q]][q].key;
    return key;
}

}  // namespace brisane
