// FEN reading and writing. The reader checks everything before it touches the engine.
#include "mechanics/fen.h"

#include <cctype>
#include <cstring>
#include <sstream>
#include <vector>

#include "mechanics/attacks.h"

namespace brisane {

namespace {

constexpr const char* PIECE_LETTERS = " pnbrqk";

int KindOfLetter(char c) {
    switch (std::tolower(static_cast<unsigned char>(c))) {
        case 'p':
            return PAWN;
        case 'n':
            return KNIGHT;
        case 'b':
            return BISHOP;
        case 'r':
            return ROOK;
        case 'q':
            return QUEEN;
        case 'k':
            return KING;
        default:
            return NO_PIECE;
    }
}

std::string SquareName(int sq) {
    return std::string{static_cast<char>('a' + sq % 8), static_cast<char>('1' + sq / 8)};
}

FenResult Fail(std::string message) {
    FenResult r;
    r.error = std::move(message);
    return r;
}

// A move counter: digits only, at most FEN_COUNTER_MAX.
bool ParseCounter(const std::string& s, int32_t& value) {
    if (s.empty() || s.size() > 6) return false;
    value = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    return value <= FEN_COUNTER_MAX;
}

}  // namespace

FenResult SetPositionFromFen(Engine& e, const std::string& fen) {
    std::istringstream in(fen);
    std::vector<std::string> fields;
    for (std::string f; in >> f;) fields.push_back(f);
    if (fields.size() < 4 || fields.size() > 6)
        return Fail("FEN has " + std::to_string(fields.size()) + " fields; it needs 4 to 6");

    // Board.
    std::array<PieceKind, 64> pieces{};
    std::array<Side, 64> sides;
    sides.fill(NEUTRAL);
    int row = 7, col = 0;
    int kings[2] = {0, 0}, counts[2] = {0, 0};
    for (char c : fields[0]) {
        if (c == '/') {
            if (col != 8)
                return Fail("FEN rank " + std::to_string(row + 1) + " has " + std::to_string(col) +
                            " squares, not 8");
            if (row == 0) return Fail("FEN board has more than 8 ranks");
            --row;
            col = 0;
        } else if (c >= '1' && c <= '8') {
            col += c - '0';
            if (col > 8)
                return Fail("FEN rank " + std::to_string(row + 1) + " has more than 8 squares");
        } else {
            const int kind = KindOfLetter(c);
            if (kind == NO_PIECE)
                return Fail(std::string("FEN board has an unknown letter '") + c + "'");
            if (col >= 8)
                return Fail("FEN rank " + std::to_string(row + 1) + " has more than 8 squares");
            const Side s = std::isupper(static_cast<unsigned char>(c)) ? WHITE : BLACK;
            const int sq = row * 8 + col;
            if (kind == PAWN && (row == 0 || row == 7))
                return Fail("FEN has a pawn on " + SquareName(sq) + ", on the first or last rank");
            pieces[sq] = static_cast<PieceKind>(kind);
            sides[sq] = s;
            if (kind == KING) ++kings[s];
            ++counts[s];
            ++col;
        }
    }
    if (row != 0 || col != 8) return Fail("FEN board does not have 8 ranks of 8 squares");
    for (Side s = WHITE; s <= BLACK; ++s) {
        const char* name = s == WHITE ? "White" : "Black";
        if (kings[s] != 1)
            return Fail(std::string("FEN has ") + std::to_string(kings[s]) + " " + name +
                        " kings; it needs exactly one");
        if (counts[s] > 16)
            return Fail(std::string("FEN has ") + std::to_string(counts[s]) + " " + name +
                        " pieces; at most 16 fit");
    }

    // Side to move.
    if (fields[1] != "w" && fields[1] != "b")
        return Fail("FEN side to move '" + fields[1] + "' is not w or b");
    const Side to_move = fields[1] == "w" ? WHITE : BLACK;

    // Castling rights: each needs its king and rook at home; an absent right marks one moved.
    bool right[2][2] = {{false, false}, {false, false}};  // [side][0 = king side, 1 = queen side]
    if (fields[2] != "-") {
        for (char c : fields[2]) {
            const char* p = std::strchr("KQkq", c);
            if (c == '\0' || p == nullptr)
                return Fail(std::string("FEN castling field has an unknown letter '") + c + "'");
            const int idx = static_cast<int>(p - "KQkq");
            const Side s = idx < 2 ? WHITE : BLACK;
            const int wing = idx % 2;
            if (right[s][wing]) return Fail(std::string("FEN castling field repeats '") + c + "'");
            const int king_sq = king_home_square[s];
            const int rook_sq = king_sq + (wing == 0 ? 3 : -4);
            if (pieces[king_sq] != KING || sides[king_sq] != s || pieces[rook_sq] != ROOK ||
                sides[rook_sq] != s)
                return Fail(std::string("FEN castling right '") + c + "' needs the king on " +
                            SquareName(king_sq) + " and a rook on " + SquareName(rook_sq));
            right[s][wing] = true;
        }
    }

    // En passant square: behind a pawn of the side that just moved, with both squares empty.
    int ep = -1;
    if (fields[3] != "-") {
        const std::string& f = fields[3];
        if (f.size() != 2 || f[0] < 'a' || f[0] > 'h' || f[1] < '1' || f[1] > '8')
            return Fail("FEN en passant field '" + f + "' is not a square");
        ep = (f[1] - '1') * 8 + (f[0] - 'a');
        const int need_row = to_move == WHITE ? 5 : 2;
        const int pawn_sq = to_move == WHITE ? ep - 8 : ep + 8;
        const int from_sq = to_move == WHITE ? ep + 8 : ep - 8;
        if (ep / 8 != need_row || pieces[pawn_sq] != PAWN ||
            sides[pawn_sq] != opponent_of[to_move] || sides[ep] != NEUTRAL ||
            sides[from_sq] != NEUTRAL)
            return Fail("FEN en passant square " + f + " does not follow a double pawn step");
    }
    FenCounters counters;
    for (size_t i = 4; i < fields.size(); ++i) {
        int32_t& counter = i == 4 ? counters.halfmove_clock : counters.fullmove_number;
        if (!ParseCounter(fields[i], counter))
            return Fail("FEN move counter '" + fields[i] + "' is not a number from 0 to " +
                        std::to_string(FEN_COUNTER_MAX));
    }

    // The side that just moved must not have left its king attacked (tested on the new board
    // without taking it over, so that a refused FEN leaves the engine as it was).
    if (KingAttackedOnBoard(e, pieces.data(), sides.data(), opponent_of[to_move]))
        return Fail(std::string("FEN position is illegal: the side not to move (") +
                    (to_move == WHITE ? "Black" : "White") + ") is in check");

    // Sound: take it over.
    e.piece_on = pieces;
    e.side_on = sides;
    e.moved_count.fill(0);
    for (Side s = WHITE; s <= BLACK; ++s) {
        const int king = king_home_square[s];
        if (!right[s][0] && !right[s][1]) e.moved_count[king] = 1;
        if (!right[s][0]) e.moved_count[king + 3] = 1;
        if (!right[s][1]) e.moved_count[king - 4] = 1;
        e.castled[s] = 0;
    }
    e.game_count = 0;
    e.repetition_start = 1;
    ClearRepetitionCounts(e);
    e.square_score.fill(0);
    e.stage = -1;
    e.ending_stage = -1;
    RecomputeIncrementalState(e);
    e.ep_square = static_cast<int16_t>(ep);
    e.side_to_move = to_move;
    FenResult r;
    r.ok = true;
    r.side_to_move = to_move;
    r.counters = counters;
    return r;
}

void FenCounters::Advance(Side mover, bool capture_or_pawn_move) {
    halfmove_clock = capture_or_pawn_move ? 0 : halfmove_clock + 1;
    if (mover == BLACK) ++fullmove_number;
}

std::string PositionToFen(const Engine& e, Side side_to_move) {
    FenCounters counters;
    counters.fullmove_number = 1 + e.game_count / 2;
    return PositionToFen(e, side_to_move, counters);
}

std::string PositionToFen(const Engine& e, Side side_to_move, const FenCounters& counters) {
    std::string out;
    for (int row = 7; row >= 0; --row) {
        int empty = 0;
        for (int col = 0; col < 8; ++col) {
            const int sq = row * 8 + col;
            if (e.side_on[sq] == NEUTRAL) {
                ++empty;
                continue;
            }
            if (empty) out += static_cast<char>('0' + empty);
            empty = 0;
            const char c = PIECE_LETTERS[e.piece_on[sq]];
            out += e.side_on[sq] == WHITE ? static_cast<char>(std::toupper(c)) : c;
        }
        if (empty) out += static_cast<char>('0' + empty);
        if (row) out += '/';
    }
    out += side_to_move == WHITE ? " w " : " b ";
    std::string rights;
    for (Side s = WHITE; s <= BLACK; ++s) {
        const int king = king_home_square[s];
        if (e.castled[s] || e.piece_on[king] != KING || e.side_on[king] != s || e.moved_count[king])
            continue;
        const char* letters = s == WHITE ? "KQ" : "kq";
        for (int wing = 0; wing < 2; ++wing) {
            const int rook = king + (wing == 0 ? 3 : -4);
            if (e.piece_on[rook] == ROOK && e.side_on[rook] == s && e.moved_count[rook] == 0)
                rights += letters[wing];
        }
    }
    out += rights.empty() ? "-" : rights;
    out += ' ';
    out += e.ep_square >= 0 ? SquareName(e.ep_square) : "-";
    out += ' ' + std::to_string(counters.halfmove_clock) + ' ' +
           std::to_string(counters.fullmove_number);
    return out;
}

}  // namespace brisane
