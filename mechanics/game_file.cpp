// Saved games, the game listing and undo.
//
//   TakeBackOnBoard   one recorded move taken back: castling, promotion, en passant
//   SaveGameFile      the text of decimal numbers
//   LoadGameFile      read into a scratch copy, checked, then taken over whole
//   WriteGameListing  the columns of the listing
//   UndoLastMove      TakeBackOnBoard on the game itself
#include "mechanics/game_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "mechanics/notation.h"

namespace brisane {

namespace {

// A side is written as side + 1; an empty square or no captured piece as 0.
int SideCode(Side side) {
    return side == NEUTRAL ? 0 : side + 1;
}
Side SideFromCode(int code) {
    return code == 0 ? NEUTRAL : static_cast<Side>(code - 1);
}

// The longest game the program plays: the computer may answer the user's 471st move, and then
// the game is over. A longer record leaves a search no room behind the game's last move.
constexpr int MAX_SAVED_MOVES = MAX_GAME_MOVES + 1;
constexpr int LAST_MOVE_BEFORE_GAME_OVER = 470;

// Everything a saved game holds, read in full before the current game is touched.
struct SavedGame {
    int16_t computer_code = 0;
    int16_t opponent_code = 0;
    int16_t repetition_start = 0;
    int16_t castled[2]{};
    int16_t time_control_on = 0;
    int16_t time_overhead = 0;
    int32_t clock_left[2]{};
    int16_t moves_left[2]{};
    PieceKind piece_on[64]{};
    Side side_on[64]{};
    int16_t moved_count[64]{};
    int game_count = 0;
    GameRecordEntry record[MAX_SAVED_MOVES + 1]{};  // entries 1 .. game_count
};

// Whitespace-separated decimal numbers, each checked for its width.
class NumberReader {
  public:
    explicit NumberReader(FILE* file) : file_(file) {}

    // True when only white space is left.
    bool AtEnd() {
        int c;
        while ((c = std::getc(file_)) != EOF && std::isspace(c)) {
        }
        if (c == EOF) return true;
        std::ungetc(c, file_);
        return false;
    }

    // Reads one number within [low, high] into value, or names the fault in error.
    bool Read(const std::string& what, long low, long high, long& value, std::string& error) {
        if (AtEnd()) {
            error = "the file ends before " + what;
            return false;
        }
        char token[24];
        size_t length = 0;
        bool too_long = false;
        int c;
        while ((c = std::getc(file_)) != EOF && !std::isspace(c)) {
            if (length + 1 < sizeof token) {
                token[length++] = static_cast<char>(c);
            } else {
                too_long = true;
            }
        }
        token[length] = '\0';
        if (too_long || !IsNumber(token)) {
            error = what + " is not a number: \"" + Printable(token) + (too_long ? "...\"" : "\"");
            return false;
        }
        errno = 0;
        value = std::strtol(token, nullptr, 10);
        if (errno == ERANGE || value < low || value > high) {
            error = what + " is out of range: " + token;
            return false;
        }
        return true;
    }

  private:
    static bool IsNumber(const char* s) {
        if (*s == '+' || *s == '-') ++s;
        if (!*s) return false;
        for (; *s; ++s)
            if (*s < '0' || *s > '9') return false;
        return true;
    }
    static std::string Printable(const char* s) {
        std::string out;
        for (; *s; ++s) out += (*s >= 32 && *s < 127) ? *s : '?';
        return out;
    }
    FILE* file_;
};

constexpr long SHORT_MIN = -32768;
constexpr long SHORT_MAX = 32767;
constexpr long LONG32_MIN = -2147483647L - 1;
constexpr long LONG32_MAX = 2147483647L;
// A clock holds at most a period of 32767 minutes (under two million seconds), less the time
// spent; ten million seconds either way is more than any game reaches, and keeps the time
// budget's products (ten budgets and more) inside 32 bits.
constexpr long CLOCK_LIMIT = 10000000L;

// The part of a position that taking back a recorded move changes, as plain arrays: the
// engine's own board, or the loader's scratch copy.
struct BoardArrays {
    PieceKind* piece_on;
    Side* side_on;
    int16_t* moved_count;
    int16_t* castled;
};

bool RecordFitsBoard(const SavedGame& g, std::string& error);

// Reads and checks the whole file; the engine is not touched.
bool ReadSavedGame(FILE* file, SavedGame& g, std::string& error) {
    NumberReader in(file);
    long v = 0;
    auto read16 = [&](const std::string& what, long low, long high, int16_t& out) {
        if (!in.Read(what, low, high, v, error)) return false;
        out = static_cast<int16_t>(v);
        return true;
    };
    // Lines 1 to 4: sides, castling memory, time control and clocks.
    if (!read16("the computer's side", 1, 2, g.computer_code) ||
        !read16("the user's side", 1, 2, g.opponent_code) ||
        !read16("the last irreversible move", 0, GAME_RECORD_SIZE - 1, g.repetition_start) ||
        !read16("White's castled flag", 0, 1, g.castled[WHITE]) ||
        !read16("Black's castled flag", 0, 1, g.castled[BLACK]) ||
        !read16("the time control flag", 0, 1, g.time_control_on) ||
        !read16("the time overhead", SHORT_MIN, SHORT_MAX, g.time_overhead))
        return false;
    for (Side s = WHITE; s <= BLACK; ++s) {
        if (!in.Read(s == WHITE ? "White's clock" : "Black's clock", -CLOCK_LIMIT, CLOCK_LIMIT, v,
                     error))
            return false;
        g.clock_left[s] = static_cast<int32_t>(v);
    }
    if (!read16("White's moves left", SHORT_MIN, SHORT_MAX, g.moves_left[WHITE]) ||
        !read16("Black's moves left", SHORT_MIN, SHORT_MAX, g.moves_left[BLACK]))
        return false;
    if (g.computer_code == g.opponent_code) {
        error = "the computer and the user play the same side";
        return false;
    }
    // Lines 5 to 68: the board, a1 to h8.
    int kings[2] = {0, 0};
    int pieces[2] = {0, 0};
    for (int q = 0; q < 64; ++q) {
        const std::string name = std::string("square ") + static_cast<char>('a' + q % 8) +
                                 static_cast<char>('1' + q / 8);
        int16_t code = 0;
        if (!read16(name, 0, SHORT_MAX, code) ||
            !read16("the move count of " + name, SHORT_MIN, SHORT_MAX, g.moved_count[q]))
            return false;
        const int kind = code / 256;
        const int side_code = code % 256;
        if (kind > KING) {
            error = name + " holds an unknown piece kind " + std::to_string(kind);
            return false;
        }
        if (side_code > 2) {
            error = name + " holds an unknown side code " + std::to_string(side_code);
            return false;
        }
        if ((kind == NO_PIECE) != (side_code == 0)) {
            error = name + " holds a piece without a side or a side without a piece";
            return false;
        }
        if (kind == PAWN && (q / 8 == 0 || q / 8 == 7)) {
            error = name + " holds a pawn on the first or last rank";
            return false;
        }
        g.piece_on[q] = static_cast<PieceKind>(kind);
        g.side_on[q] = SideFromCode(side_code);
        if (kind == NO_PIECE) continue;
        if (kind == KING) ++kings[g.side_on[q]];
        ++pieces[g.side_on[q]];
    }
    for (Side s = WHITE; s <= BLACK; ++s) {
        const char* name = s == WHITE ? "White" : "Black";
        if (kings[s] != 1) {
            error = std::string(name) + " has " + std::to_string(kings[s]) + " kings";
            return false;
        }
        if (pieces[s] > 16) {
            error = std::string(name) + " has more than 16 pieces";
            return false;
        }
    }
    // Line 69 onwards: the game record, to the end of the file.
    g.game_count = 0;
    while (!in.AtEnd()) {
        if (g.game_count == MAX_SAVED_MOVES) {
            error = "the game record holds more than " + std::to_string(MAX_SAVED_MOVES) + " moves";
            return false;
        }
        const int i = g.game_count + 1;
        const std::string name = "move " + std::to_string(i);
        GameRecordEntry& r = g.record[i];
        int16_t move = 0;
        int16_t kind = 0;
        int16_t side_code = 0;
        if (!read16(name, 0, SHORT_MAX, move) ||
            !read16(name + "'s score", SHORT_MIN, SHORT_MAX, r.score) ||
            !read16(name + "'s depth", SHORT_MIN, SHORT_MAX, r.depth))
            return false;
        if (!in.Read(name + "'s node count", LONG32_MIN, LONG32_MAX, v, error)) return false;
        r.nodes = static_cast<int32_t>(v);
        if (!read16(name + "'s time", SHORT_MIN, SHORT_MAX, r.time) ||
            !read16(name + "'s captured piece kind", NO_PIECE, QUEEN, kind) ||
            !read16(name + "'s captured side code", 0, 2, side_code))
            return false;
        const int from = move / 256;
        const int to = move % 256;
        if (from > 63 || to > 63 || from == to) {
            error = name + " names a square off the board or no move: " + std::to_string(move);
            return false;
        }
        if (kind != NO_PIECE && side_code == 0) {
            error = name + " captures a piece without a side";
            return false;
        }
        r.move = static_cast<Move>(move);
        r.captured_kind = kind;
        r.captured_side = SideFromCode(side_code);
        g.game_count = i;
    }
    return RecordFitsBoard(g, error);
}

// Was the piece that moved f -> t onto its last row a pawn all along? Its path is traced back
// through record[1 .. count - 1]: it was a pawn if it started on its pawn row and every step of
// the path was a pawn's step forward (a piece that had already promoted fails that).
bool WasPawnBeforeMove(const GameRecordEntry* record, int count, Side side, int f, int t) {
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

bool OnLastRows(int square) {
    return square / 8 == 0 || square / 8 == 7;
}

// Takes back record[count] on the board. The record keeps no flags, so the kind of move is read
// from the board: a king's jump is a castling, a pawn's way onto its last row a promotion, and a
// pawn's diagonal step onto an empty square of the en passant row an en passant capture (the
// pawn it took goes back beside it). A move that does not fit the board (its piece is not where
// it went, a castling without its rook, a capture of one's own piece, a side with more than 16
// pieces afterwards, a pawn put on its first or last row) is refused: error names it and the
// board is left unchanged.
bool TakeBackOnBoard(BoardArrays b, const GameRecordEntry* record, int count, std::string& error) {
    const GameRecordEntry& r = record[count];
    const int f = MoveFrom(r.move);
    const int t = MoveTo(r.move);
    const std::string name = "move " + std::to_string(count);
    if (f > 63 || t > 63 || b.side_on[t] == NEUTRAL || b.side_on[f] != NEUTRAL) {
        error = name + " does not fit the board (its piece is not where it went)";
        return false;
    }
    const Side mover = b.side_on[t];
    // 1. Castling: the record's captured side is the side that castled.
    const int steps = std::max(std::abs(f % 8 - t % 8), std::abs(f / 8 - t / 8));
    if (b.piece_on[t] == KING && steps > 1) {
        const bool king_side = t > f;
        const int rook_from = king_side ? f + 3 : f - 4;
        const int rook_to = king_side ? t - 1 : t + 1;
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
    if (r.captured_kind == NO_PIECE ? r.captured_side != NEUTRAL
                                    : r.captured_side != opponent || r.captured_kind == KING) {
        error = name + " records a captured piece that cannot have stood there";
        return false;
    }
    // 2. Promotion: a piece that came onto the last row as a pawn goes back as a pawn.
    PieceKind kind = b.piece_on[t];
    if (kind >= KNIGHT && kind <= QUEEN &&
        ((mover == WHITE && f / 8 == 6 && t / 8 == 7) ||
         (mover == BLACK && f / 8 == 1 && t / 8 == 0)) &&
        WasPawnBeforeMove(record, count, mover, f, t))
        kind = PAWN;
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
    if ((kind == PAWN && OnLastRows(f)) || (r.captured_kind == PAWN && OnLastRows(t))) {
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
    b.piece_on[t] = r.captured_kind;
    b.side_on[t] = r.captured_side;
    if (r.captured_side != NEUTRAL) b.moved_count[t] -= 1;
    b.moved_count[f] -= 1;
    return true;
}

// Can every move of the record be taken back from the saved board? Takes them all back, last
// first, on a copy: so undo never meets a record that does not fit.
bool RecordFitsBoard(const SavedGame& g, std::string& error) {
    PieceKind piece_on[64];
    Side side_on[64];
    int16_t moved_count[64];
    int16_t castled[2] = {g.castled[WHITE], g.castled[BLACK]};
    std::copy(g.piece_on, g.piece_on + 64, piece_on);
    std::copy(g.side_on, g.side_on + 64, side_on);
    std::copy(g.moved_count, g.moved_count + 64, moved_count);
    const BoardArrays board{piece_on, side_on, moved_count, castled};
    for (int i = g.game_count; i >= 1; --i)
        if (!TakeBackOnBoard(board, g.record, i, error)) return false;
    return true;
}

// After a take-back or a load the position is the one after the record's last move. When that
// was a pawn's double step by the computer's side, the user may capture it en passant.
void RestoreEnPassantSquare(Engine& e) {
    e.ep_square = -1;
    if (e.game_count < 1) return;
    const Move m = e.game_record[e.game_count].move;
    const int f = MoveFrom(m);
    const int t = MoveTo(m);
    if (e.piece_on[t] == PAWN && e.side_on[t] == e.computer_side && std::abs(t - f) == 16)
        e.ep_square = static_cast<int16_t>((f + t) / 2);
}

}  // namespace

int SaveGameFile(Engine& e, const char* path) {
    FILE* file = path ? std::fopen(path, "w") : nullptr;
    if (!file) {
        e.display->ShowWarning(e, "Not saved");
        return 0;
    }
    std::fprintf(file, "%d %d %d\n", SideCode(e.computer_side), SideCode(e.opponent_side),
                 e.repetition_start);
    std::fprintf(file, "%d %d\n", e.castled[WHITE], e.castled[BLACK]);
    std::fprintf(file, "%d %d\n", e.time_control_on, e.time_overhead);
    std::fprintf(file, "%ld %ld %d %d\n", static_cast<long>(e.clock_left[WHITE]),
                 static_cast<long>(e.clock_left[BLACK]), e.moves_left[WHITE], e.moves_left[BLACK]);
    for (int q = 0; q < 64; ++q)
        std::fprintf(file, "%d %d\n", e.piece_on[q] * 256 + SideCode(e.side_on[q]),
                     e.moved_count[q]);
    for (int i = 1; i <= e.game_count; ++i) {
        const GameRecordEntry& r = e.game_record[i];
        std::fprintf(file, "%d %d %d %ld %d %d %d\n", r.move, r.score, r.depth,
                     static_cast<long>(r.nodes), r.time, r.captured_kind,
                     SideCode(r.captured_side));
    }
    // A write that failed (a full disk) is not reported as saved.
    const bool failed = std::ferror(file) != 0;
    if (std::fclose(file) != 0 || failed) {
        e.display->ShowWarning(e, "Not saved");
        return 0;
    }
    return 1;
}

int LoadGameFile(Engine& e, const char* path, std::string* error) {
    std::string fault;
    // 1-4. Read everything into a scratch copy; the current game stays until the file is sound.
    auto game = std::make_unique<SavedGame>();
    FILE* file = path ? std::fopen(path, "r") : nullptr;
    if (!file) {
        fault = std::string("cannot open ") + (path ? path : "(no file)");
    } else {
        ReadSavedGame(file, *game, fault);
        std::fclose(file);
    }
    if (!fault.empty()) {
        if (error) *error = fault;
        e.display->ShowStringMessage(e, STR_LOAD_FAILED, STR_CAPTION);
        return 0;
    }
    const SavedGame& g = *game;
    e.repetition_start = g.repetition_start;
    e.castled[WHITE] = g.castled[WHITE];
    e.castled[BLACK] = g.castled[BLACK];
    e.time_control_on = g.time_control_on;
    e.time_overhead = g.time_overhead;
    for (Side s = WHITE; s <= BLACK; ++s) {
        e.clock_left[s] = g.clock_left[s];
        e.moves_left[s] = g.moves_left[s];
    }
    for (int q = 0; q < 64; ++q) {
        e.piece_on[q] = g.piece_on[q];
        e.side_on[q] = g.side_on[q];
        e.moved_count[q] = g.moved_count[q];
    }
    e.game_count = static_cast<int16_t>(g.game_count);
    for (int i = 1; i <= g.game_count; ++i) e.game_record[i] = g.record[i];
    // 5. A running White clock means a time control.
    if (e.clock_left[WHITE] > 0) e.time_control_on = 1;
    // 6.
    e.computer_side = SideFromCode(g.computer_code);
    e.opponent_side = SideFromCode(g.opponent_code);
    // 7. Rebuild what follows from the board.
    RecomputeIncrementalState(e);
    RestoreEnPassantSquare(e);
    // A game as long as the program plays is over: no search may start behind it.
    if (e.game_count > LAST_MOVE_BEFORE_GAME_OVER) e.game_over = 1;
    e.search_depth = 0;
    e.display->UpdateBoardDisplay(e, 0, 0, 1, 0);
    if (error) error->clear();
    return 1;
}

int WriteGameListing(Engine& e, const char* path) {
    FILE* file = path ? std::fopen(path, "w") : nullptr;
    if (!file) {
        e.display->ShowWarning(e, "Cannot write chess.lst");
        return 0;
    }
    std::fprintf(file, "\n");
    std::fprintf(file, "       score  depth   nodes  time         ");
    std::fprintf(file, "       score  depth   nodes  time\n");
    for (int i = 1; i <= e.game_count; ++i) {
        const GameRecordEntry& r = e.game_record[i];
        FormatMove(e, MoveFrom(r.move), MoveTo(r.move), 0);
        std::fprintf(file, "%5s  %5d     %2d %7ld %5d", e.move_text_long.data(), r.score, r.depth,
                     static_cast<long>(r.nodes), r.time);
        std::fprintf(file, (i % 2) ? "         " : "\n");
    }
    std::fprintf(file, "\n\n");
    const bool failed = std::ferror(file) != 0;
    if (std::fclose(file) != 0 || failed) {
        e.display->ShowWarning(e, "Cannot write chess.lst");
        return 0;
    }
    return 1;
}

void UndoLastMove(Engine& e) {
    if (e.game_count < 1) return;
    // 1-3. Castling, promotion, en passant and the plain move, on the board itself. A record
    // that does not fit the board (never one that was played or loaded) is left alone.
    std::string misfit;
    const BoardArrays board{e.piece_on.data(), e.side_on.data(), e.moved_count.data(),
                            e.castled.data()};
    if (!TakeBackOnBoard(board, e.game_record, e.game_count, misfit)) return;
    // 4. The mover, now back on the from-square, gets its move back.
    const int f = MoveFrom(e.game_record[e.game_count].move);
    if (e.time_control_on) e.moves_left[e.side_on[f]] += 1;
    // 5-7. The side whose move was taken back is to move again and is played by the user.
    e.game_count -= 1;
    e.computer_side = opponent_of[e.computer_side];
    e.opponent_side = opponent_of[e.opponent_side];
    e.game_over = 0;
    e.search_depth = 0;
    // 8. Rebuild lists, material and hash from the board, then show it.
    RecomputeIncrementalState(e);
    RestoreEnPassantSquare(e);
    e.display->UpdateBoardDisplay(e, 0, 0, 1, 0);
}

}  // namespace brisane
