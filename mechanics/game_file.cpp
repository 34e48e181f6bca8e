// Saved games, the game listing and undo.
//
//   NumberReader      bounded tokens of decimal numbers, a bounded file
//   SavedGameNumbers  the numbers as wide as the program writes them; the first fault named
//   ReadSavedGame     settings, board and record, each number within what the program writes
//   WalkBackRecord    the record taken back from the board: promotions, fit, repetition counts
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

#include "mechanics/attacks.h"
#include "mechanics/game_file_record.h"
#include "mechanics/legal.h"
#include "mechanics/make.h"
#include "mechanics/movegen.h"
#include "mechanics/notation.h"
#include "state/controls.h"
#include "state/scores.h"

namespace brisane {

namespace {

// A side is written as side + 1; an empty square or no captured piece as 0.
int SideCode(Side side) {
    return side == NEUTRAL ? 0 : side + 1;
}
Side SideFromCode(int code) {
    return code == 0 ? NEUTRAL : static_cast<Side>(code - 1);
}

// The longest game the program plays: the computer may answer the user's last move, and then
// the game is over. A longer record leaves a search no room behind the game's last move.
constexpr int MAX_SAVED_MOVES = MAX_GAME_MOVES + 1;

// The bounds of the numbers a saved game holds: what the program writes, with room to spare
// where a count can grow. Within them the time budget (a clock shared out over the moves left,
// less the overhead) stays far inside 32 bits, ten budgets and a bonus on top included.
constexpr long SHORT_MIN = -32768;
constexpr long SHORT_MAX = 32767;
constexpr long LONG32_MIN = -2147483647L - 1;
constexpr long LONG32_MAX = 2147483647L;
// A clock holds at most a period of 600 minutes less the time spent; ten million seconds either
// way is more than any game reaches.
constexpr long CLOCK_LIMIT = 10000000L;
// A period has at most 60 moves; each move taken back gives one back.
constexpr long MOVES_LEFT_LIMIT = 1000;
// The program charges one second a move, or nothing.
constexpr long TIME_OVERHEAD_LIMIT = 1;
// A square is left or captured on at most once a move.
constexpr long MOVED_COUNT_LIMIT = 1000;
// A saved game is some twenty thousand characters at most; a file far larger is none.
constexpr long MAX_FILE_BYTES = 1L << 20;
// The longest number written is eleven characters.
constexpr size_t MAX_TOKEN_LENGTH = 23;

// In the file a move onto the last row whose promotion the record alone would judge wrongly
// (a pawn of a set-up position that promoted, a piece that walked like a pawn) has this added
// to its captured kind. Games from the initial position never need it: their files are those of
// a record without promotion marks.
constexpr int16_t FILE_PROMOTION_FLIP = 8;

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
    // A game without moves whose side to move is not the user's says so after the board.
    Side side_to_move = NEUTRAL;
    int game_count = 0;
    GameRecordEntry record[MAX_SAVED_MOVES + 1]{};  // entries 1 .. game_count
    int16_t rep_count[2][256]{};
};

// Whitespace-separated decimal numbers, each checked for its width; the file is read only so
// far, and a token only so long, as a saved game can be.
class NumberReader {
  public:
    explicit NumberReader(FILE* file) : file_(file) {}

    // True when only white space is left (or the file is too large: Read says so).
    bool AtEnd() {
        int c;
        while ((c = Get()) != EOF && std::isspace(c)) {
        }
        if (c == EOF) return true;
        Unget(c);
        return false;
    }

    // Reads one number within [low, high] into value, or names the fault in error.
    bool Read(const std::string& what, long low, long high, long& value, std::string& error) {
        if (AtEnd()) {
            error = too_large_ ? "the file is larger than any saved game"
                               : "the file ends before " + what;
            return false;
        }
        char token[MAX_TOKEN_LENGTH + 1];
        size_t length = 0;
        int c;
        while ((c = Get()) != EOF && !std::isspace(c)) {
            if (length == MAX_TOKEN_LENGTH) {
                token[length] = '\0';
                error = what + " is not a number: \"" + Printable(token) + "...\"";
                return false;
            }
            token[length++] = static_cast<char>(c);
        }
        token[length] = '\0';
        if (!IsNumber(token)) {
            error = what + " is not a number: \"" + Printable(token) + "\"";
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

    bool TooLarge() const { return too_large_; }

  private:
    int Get() {
        if (read_ >= MAX_FILE_BYTES) {
            too_large_ = true;
            return EOF;
        }
        const int c = std::getc(file_);
        if (c != EOF) ++read_;
        return c;
    }
    void Unget(int c) {
        std::ungetc(c, file_);
        --read_;
    }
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
    long read_ = 0;
    bool too_large_ = false;
};

// The numbers of a saved game read one after the other, each as wide as the program writes it;
// the first fault is named in error.
class SavedGameNumbers {
  public:
    SavedGameNumbers(FILE* file, std::string& error) : in_(file), error_(error) {}

    bool Short(const std::string& what, long low, long high, int16_t& out) {
        long v = 0;
        if (!in_.Read(what, low, high, v, error_)) return false;
        out = static_cast<int16_t>(v);
        return true;
    }
    bool Long(const std::string& what, long low, long high, int32_t& out) {
        long v = 0;
        if (!in_.Read(what, low, high, v, error_)) return false;
        out = static_cast<int32_t>(v);
        return true;
    }
    bool AtEnd() { return in_.AtEnd(); }
    bool TooLarge() const { return in_.TooLarge(); }
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

  private:
    NumberReader in_;
    std::string& error_;
};

// Lines 1 to 4: sides, castling memory, time control and clocks.
bool ReadSettings(SavedGameNumbers& in, SavedGame& g) {
    if (!in.Short("the computer's side", 1, 2, g.computer_code) ||
        !in.Short("the user's side", 1, 2, g.opponent_code) ||
        !in.Short("the last irreversible move", 0, MAX_SAVED_MOVES, g.repetition_start) ||
        !in.Short("White's castled flag", 0, 1, g.castled[WHITE]) ||
        !in.Short("Black's castled flag", 0, 1, g.castled[BLACK]) ||
        !in.Short("the time control flag", 0, 1, g.time_control_on) ||
        !in.Short("the time overhead", 0, TIME_OVERHEAD_LIMIT, g.time_overhead) ||
        !in.Long("White's clock", -CLOCK_LIMIT, CLOCK_LIMIT, g.clock_left[WHITE]) ||
        !in.Long("Black's clock", -CLOCK_LIMIT, CLOCK_LIMIT, g.clock_left[BLACK]) ||
        !in.Short("White's moves left", -MOVES_LEFT_LIMIT, MOVES_LEFT_LIMIT, g.moves_left[WHITE]) ||
        !in.Short("Black's moves left", -MOVES_LEFT_LIMIT, MOVES_LEFT_LIMIT, g.moves_left[BLACK]))
        return false;
    if (g.computer_code == g.opponent_code)
        return in.Fail("the computer and the user play the same side");
    return true;
}

// One square of the board: kind * 256 + side code, then how often the square was left.
bool ReadSquare(SavedGameNumbers& in, int q, SavedGame& g) {
    const std::string name =
        std::string("square ") + static_cast<char>('a' + q % 8) + static_cast<char>('1' + q / 8);
    int16_t code = 0;
    if (!in.Short(name, 0, SHORT_MAX, code) ||
        !in.Short("the move count of " + name, 0, MOVED_COUNT_LIMIT, g.moved_count[q]))
        return false;
    const int kind = code / 256;
    const int side_code = code % 256;
    if (kind > KING) return in.Fail(name + " holds an unknown piece kind " + std::to_string(kind));
    if (side_code > 2)
        return in.Fail(name + " holds an unknown side code " + std::to_string(side_code));
    if ((kind == NO_PIECE) != (side_code == 0))
        return in.Fail(name + " holds a piece without a side or a side without a piece");
    if (kind == PAWN && (q / 8 == 0 || q / 8 == 7))
        return in.Fail(name + " holds a pawn on the first or last rank");
    g.piece_on[q] = static_cast<PieceKind>(kind);
    g.side_on[q] = SideFromCode(side_code);
    return true;
}

// Lines 5 to 68: the board, a1 to h8; each side with one king and no more pieces than fit.
bool ReadBoard(SavedGameNumbers& in, SavedGame& g) {
    for (int q = 0; q < 64; ++q)
        if (!ReadSquare(in, q, g)) return false;
    const BoardFit fit = CheckKingsAndCounts(g.piece_on, g.side_on);
    const std::string name = fit.side == WHITE ? "White" : "Black";
    switch (fit.fault) {
        case BoardFit::KING_COUNT:
            return in.Fail(name + " has " + std::to_string(fit.count) + " kings");
        case BoardFit::PIECE_COUNT:
            return in.Fail(name + " has more than 16 pieces");
        case BoardFit::FITS:
            break;
    }
    return true;
}

// What follows a move's squares in the record: its score, depth, nodes, time and capture.
bool ReadRecordEntry(SavedGameNumbers& in, const std::string& name, int16_t move,
                     GameRecordEntry& r) {
    int16_t kind = 0;
    int16_t side_code = 0;
    if (!in.Short(name + "'s score", SHORT_MIN, SHORT_MAX, r.score) ||
        !in.Short(name + "'s depth", 0, MAX_SEARCH_DEPTH, r.depth) ||
        !in.Long(name + "'s node count", LONG32_MIN, LONG32_MAX, r.nodes) ||
        !in.Short(name + "'s time", SHORT_MIN, SHORT_MAX, r.time) ||
        !in.Short(name + "'s captured piece kind", NO_PIECE, FILE_PROMOTION_FLIP + QUEEN, kind) ||
        !in.Short(name + "'s captured side code", 0, 2, side_code))
        return false;
    const int from = move / 256;
    const int to = move % 256;
    if (from > 63 || to > 63 || from == to)
        return in.Fail(name + " names a square off the board or no move: " + std::to_string(move));
    if ((kind & ~FILE_PROMOTION_FLIP) > QUEEN)
        return in.Fail(name + "'s captured piece kind is out of range: " + std::to_string(kind));
    r.move = static_cast<Move>(move);
    r.captured_kind = kind;
    r.captured_side = SideFromCode(side_code);
    return true;
}

// Line 69 onwards: the game record, to the end of the file; or, instead of it, minus the side
// code of the side to move.
bool ReadRecord(SavedGameNumbers& in, SavedGame& g) {
    g.game_count = 0;
    while (!in.AtEnd()) {
        if (g.game_count == MAX_SAVED_MOVES)
            return in.Fail("the game record holds more than " + std::to_string(MAX_SAVED_MOVES) +
                           " moves");
        const int i = g.game_count + 1;
        const std::string name = "move " + std::to_string(i);
        int16_t move = 0;
        if (!in.Short(name, i == 1 ? -2 : 0, SHORT_MAX, move)) return false;
        if (move < 0) {
            g.side_to_move = SideFromCode(-move);
            if (!in.AtEnd())
                return in.Fail(
                    "the side to move of a game without moves is followed by more numbers");
            break;
        }
        if (!ReadRecordEntry(in, name, move, g.record[i])) return false;
        g.game_count = i;
    }
    if (in.TooLarge()) return in.Fail("the file is larger than any saved game");
    return true;
}

// Reads the numbers of the whole file and checks each on its own; the engine is not touched.
bool ReadSavedGame(FILE* file, SavedGame& g, std::string& error) {
    SavedGameNumbers in(file, error);
    return ReadSettings(in, g) && ReadBoard(in, g) && ReadRecord(in, g);
}

// Takes the record back from the saved board, last move first, on a copy: so undo never meets a
// record that does not fit. On the way the file's promotion marks become the record's, and the
// repetition counts are rebuilt as playing the record from its start leaves them: every quiet
// move of a piece since the last move of a pawn, capture or castling counts its position.
bool WalkBackRecord(const Engine& e, SavedGame& g, std::string& error) {
    PieceKind piece_on[64];
    Side side_on[64];
    int16_t moved_count[64];
    int16_t castled[2] = {g.castled[WHITE], g.castled[BLACK]};
    std::copy(g.piece_on, g.piece_on + 64, piece_on);
    std::copy(g.side_on, g.side_on + 64, side_on);
    std::copy(g.moved_count, g.moved_count + 64, moved_count);
    const BoardArrays board{piece_on, side_on, moved_count, castled};
    bool counting = true;  // no irreversible move met yet, walking back
    for (int i = g.game_count; i >= 1; --i) {
        GameRecordEntry& r = g.record[i];
        const int f = MoveFrom(r.move);
        const int t = MoveTo(r.move);
        const Side mover = side_on[t];
        const bool looks = PathLooksLikePawn(g.record, i, mover, f, t);
        const bool flipped = (r.captured_kind & FILE_PROMOTION_FLIP) != 0;
        r.captured_kind = static_cast<int16_t>((r.captured_kind & RECORD_KIND_MASK) |
                                               (looks != flipped ? RECORD_PROMOTION : 0));
        const PieceKind on_target_after = piece_on[t];
        if (!TakeBackOnBoard(board, g.record, i, error)) return false;
        // The record notes castling as a capture of the mover's own side.
        if (IsIrreversibleMove(on_target_after, r.captured_side != NEUTRAL)) counting = false;
        if (counting && piece_on[f] != PAWN)
            g.rep_count[mover][RepetitionSlot(BoardHashKey(e, piece_on, side_on))] += 1;
    }
    return true;
}

// After a take-back or a load the position is the one after the record's last move. When that
// was a pawn's double step, the side to move may capture it en passant.
void RestoreEnPassantSquare(Engine& e) {
    e.ep_square = -1;
    if (e.game_count < 1) return;
    const Move m = e.game_record[e.game_count].move;
    const int f = MoveFrom(m);
    const int t = MoveTo(m);
    if (e.piece_on[t] == PAWN && std::abs(t - f) == 16)
        e.ep_square = static_cast<int16_t>((f + t) / 2);
}

// A loaded game is over when its side to move has no legal move (the result is kept where a
// move selection keeps it: the root list serves as scratch space), or when it is as long as the
// program plays.
void DecideGameOver(Engine& e) {
    const bool can_move = HasLegalMove(e, e.side_to_move, ROOT_PLY);
    TreeEntry& result = e.tree[0];
    result.flags &= static_cast<uint16_t>(~FLAG_DRAW);
    result.score = 0;
    e.game_over = false;
    if (!can_move) {
        e.game_over = true;
        const Side side = e.side_to_move;
        if (!InCheck(e, side))
            result.flags |= FLAG_DRAW;
        else
            result.score = side == e.opponent_side ? MATING_MOVE_SCORE : MATED_SCORE;
    } else if (e.game_count > GAME_OVER_AFTER_MOVES) {
        e.game_over = true;
        result.flags |= FLAG_DRAW;
    }
    if (e.game_over) e.hint_move = 0;
}

// The captured kinds as the file has them: a move onto the last row whose promotion the record
// alone would judge wrongly is marked, walking the record back from the board as the loader
// will. A record that does not fit the board (never one that was played) keeps its marks.
void FileCapturedKinds(const Engine& e, int16_t* kinds) {
    ScratchBoard scratch(e);
    const BoardArrays board = scratch.Arrays();
    std::string misfit;
    bool fits = true;
    for (int i = e.game_count; i >= 1; --i) {
        const GameRecordEntry& r = e.game_record[i];
        const bool promotion = (r.captured_kind & RECORD_PROMOTION) != 0;
        const int t = MoveTo(r.move);
        const bool looks =
            fits && PathLooksLikePawn(e.game_record, i, scratch.side_on[t], MoveFrom(r.move), t);
        kinds[i] = static_cast<int16_t>((r.captured_kind & RECORD_KIND_MASK) |
                                        (looks != promotion ? FILE_PROMOTION_FLIP : 0));
        fits = fits && TakeBackOnBoard(board, e.game_record, i, misfit);
    }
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
    auto kinds = std::make_unique<int16_t[]>(static_cast<size_t>(e.game_count) + 1);
    FileCapturedKinds(e, kinds.get());
    for (int i = 1; i <= e.game_count; ++i) {
        const GameRecordEntry& r = e.game_record[i];
        std::fprintf(file, "%d %d %d %ld %d %d %d\n", r.move, r.score, r.depth,
                     static_cast<long>(r.nodes), r.time, kinds[i],
                     SideCode(static_cast<Side>(r.captured_side)));
    }
    // Without moves the record does not tell whose turn it is; it is the user's unless this
    // line says otherwise.
    if (e.game_count == 0 && e.side_to_move != e.opponent_side && e.side_to_move != NEUTRAL)
        std::fprintf(file, "%d\n", -SideCode(e.side_to_move));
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
    // Read everything into a scratch copy; the current game stays until the file is sound.
    auto game = std::make_unique<SavedGame>();
    FILE* file = path ? std::fopen(path, "r") : nullptr;
    if (!file) {
        fault = std::string("cannot open ") + (path ? path : "(no file)");
    } else {
        if (ReadSavedGame(file, *game, fault)) WalkBackRecord(e, *game, fault);
        std::fclose(file);
    }
    // No game the program plays leaves the side that has just moved in check (and setup
    // refuses such a position): its king could be taken.
    if (fault.empty()) {
        const SavedGame& g = *game;
        const Side to_move =
            g.game_count > 0
                ? opponent_of[g.side_on[MoveTo(g.record[g.game_count].move)]]
                : (g.side_to_move != NEUTRAL ? g.side_to_move : SideFromCode(g.opponent_code));
        if (to_move != NEUTRAL && KingAttackedOnBoard(g.piece_on, g.side_on, opponent_of[to_move]))
            fault = std::string(to_move == WHITE ? "Black" : "White") +
                    "'s king is in check with the other side to move";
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
    std::memcpy(e.rep_count, g.rep_count, sizeof e.rep_count);
    // A running White clock means a time control.
    if (e.clock_left[WHITE] > 0) e.time_control_on = 1;
    // The sides, and whose turn it is: the other side than the last move's, else as saved.
    SetComputerSide(e, SideFromCode(g.computer_code));  // the reader refused equal sides
    if (g.game_count > 0)
        e.side_to_move = opponent_of[g.side_on[MoveTo(g.record[g.game_count].move)]];
    else
        e.side_to_move = g.side_to_move != NEUTRAL ? g.side_to_move : e.opponent_side;
    // Rebuild what follows from the board; the loaded game decides whether it is over.
    RecomputeIncrementalState(e);
    CountPieceKinds(e);
    RestoreEnPassantSquare(e);
    DecideGameOver(e);
    e.search_depth = 0;
    e.display->UpdateBoardDisplay(e, 0, 0, Redraw::WholeBoard, 0);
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
    // Castling, promotion, en passant and the plain move, on the board itself. A record
    // that does not fit the board (never one that was played or loaded) is left alone.
    std::string misfit;
    const BoardArrays board{e.piece_on.data(), e.side_on.data(), e.moved_count.data(),
                            e.castled.data()};
    if (!TakeBackOnBoard(board, e.game_record, e.game_count, misfit)) return;
    // The mover, now back on the from-square, gets its move back.
    const Side mover = e.side_on[MoveFrom(e.game_record[e.game_count].move)];
    if (e.time_control_on) e.moves_left[mover] += 1;
    // The side whose move was taken back is to move again and is played by the user.
    e.game_count -= 1;
    SwapSides(e);
    e.side_to_move = mover;
    e.game_over = false;
    e.search_depth = 0;
    // Rebuild lists, material, counts and hash from the board, then show it.
    RecomputeIncrementalState(e);
    CountPieceKinds(e);
    RestoreEnPassantSquare(e);
    e.display->UpdateBoardDisplay(e, 0, 0, Redraw::WholeBoard, 0);
}

}  // namespace brisane
