// FEN reading and writing. The reader checks everything before it touches the engine.
#include "mechanics/fen.h"

#include <algorithm>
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

// A letter of the FEN as a message quotes it, between single quotes.
std::string QuotedLetter(char c) {
    return "'" + QuotedInput(std::string(1, c)) + "'";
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

// A FEN as read and checked, field by field, before the engine is touched.
struct FenPosition {
    std::array<PieceKind, 64> pieces{};
    std::array<Side, 64> sides;
    Side to_move = WHITE;
    bool right[2][2] = {{false, false}, {false, false}};  // [side][0 = king side, 1 = queen side]
    int ep = -1;
    FenCounters counters;

    FenPosition() { sides.fill(NEUTRAL); }
};

// Each step below returns the fault it found, or an empty text when its field is sound; the
// first fault stops the reading, so the message names the first field that is wrong.

// The board: eight ranks of eight squares from a8, no pawn on the first or last rank.
std::string ReadBoard(const std::string& field, FenPosition& p) {
    int row = 7, col = 0;
    for (char c : field) {
        if (c == '/') {
            if (col != 8)
                return "FEN rank " + std::to_string(row + 1) + " has " + std::to_string(col) +
                       " squares, not 8";
            if (row == 0) return "FEN board has more than 8 ranks";
            --row;
            col = 0;
        } else if (c >= '1' && c <= '8') {
            col += c - '0';
            if (col > 8) return "FEN rank " + std::to_string(row + 1) + " has more than 8 squares";
        } else {
            const int kind = KindOfLetter(c);
            if (kind == NO_PIECE) return "FEN board has an unknown letter " + QuotedLetter(c);
            if (col >= 8) return "FEN rank " + std::to_string(row + 1) + " has more than 8 squares";
            const int sq = row * 8 + col;
            if (kind == PAWN && (row == 0 || row == 7))
                return "FEN has a pawn on " + SquareName(sq) + ", on the first or last rank";
            p.pieces[sq] = static_cast<PieceKind>(kind);
            p.sides[sq] = std::isupper(static_cast<unsigned char>(c)) ? WHITE : BLACK;
            ++col;
        }
    }
    if (row != 0 || col != 8) return "FEN board does not have 8 ranks of 8 squares";
    return {};
}

// Each side needs exactly one king, and its pieces must fit its piece list.
std::string CheckBoardFits(const FenPosition& p) {
    const BoardFit fit = CheckKingsAndCounts(p.pieces.data(), p.sides.data());
    const char* name = fit.side == WHITE ? "White" : "Black";
    switch (fit.fault) {
        case BoardFit::KING_COUNT:
            return std::string("FEN has ") + std::to_string(fit.count) + " " + name +
                   " kings; it needs exactly one";
        case BoardFit::PIECE_COUNT:
            return std::string("FEN has ") + std::to_string(fit.count) + " " + name +
                   " pieces; at most 16 fit";
        case BoardFit::FITS:
            break;
    }
    return {};
}

std::string ReadSideToMove(const std::string& field, FenPosition& p) {
    if (field != "w" && field != "b")
        return "FEN side to move '" + QuotedInput(field) + "' is not w or b";
    p.to_move = field == "w" ? WHITE : BLACK;
    return {};
}

// Castling rights: each needs its king and rook at home; an absent right marks one moved. A
// right is K, Q, k or q, or the file of its rook (uppercase for White, as in Shredder-FEN and
// X-FEN): h and a name the corner rooks, the only ones that castle here.
std::string ReadCastlingRights(const std::string& field, FenPosition& p) {
    if (field == "-") return {};
    for (char c : field) {
        const char* letter = c == '\0' ? nullptr : std::strchr("KQkqHAha", c);
        if (letter == nullptr) {
            const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (lower >= 'a' && lower <= 'h')
                return "FEN castling letter " + QuotedLetter(c) + " names a rook on " +
                       SquareName((c == lower ? 56 : 0) + lower - 'a') +
                       "; only the rooks in the corners castle";
            return "FEN castling field has an unknown letter " + QuotedLetter(c);
        }
        const int idx = static_cast<int>(letter - "KQkqHAha") % 4;
        const Side s = idx < 2 ? WHITE : BLACK;
        const int wing = idx % 2;
        if (p.right[s][wing]) return "FEN castling field repeats " + QuotedLetter(c);
        const int king_sq = king_home_square[s];
        const int rook_sq = king_sq + (wing == 0 ? 3 : -4);
        if (p.pieces[king_sq] != KING || p.sides[king_sq] != s || p.pieces[rook_sq] != ROOK ||
            p.sides[rook_sq] != s)
            return "FEN castling right " + QuotedLetter(c) + " needs the king on " +
                   SquareName(king_sq) + " and a rook on " + SquareName(rook_sq);
        p.right[s][wing] = true;
    }
    return {};
}

// En passant square: behind a pawn of the side that just moved, with both squares empty.
std::string ReadEnPassant(const std::string& field, FenPosition& p) {
    if (field == "-") return {};
    if (field.size() != 2 || field[0] < 'a' || field[0] > 'h' || field[1] < '1' || field[1] > '8')
        return "FEN en passant field '" + QuotedInput(field) + "' is not a square";
    const int ep = (field[1] - '1') * 8 + (field[0] - 'a');
    const Side to_move = p.to_move;
    const int need_row = to_move == WHITE ? 5 : 2;
    const int pawn_sq = to_move == WHITE ? ep - 8 : ep + 8;
    const int from_sq = to_move == WHITE ? ep + 8 : ep - 8;
    if (ep / 8 != need_row || p.pieces[pawn_sq] != PAWN ||
        p.sides[pawn_sq] != opponent_of[to_move] || p.sides[ep] != NEUTRAL ||
        p.sides[from_sq] != NEUTRAL)
        return "FEN en passant square " + field + " does not follow a double pawn step";
    p.ep = ep;
    return {};
}

// The optional halfmove clock and fullmove number, fields 5 and 6.
std::string ReadCounters(const std::vector<std::string>& fields, FenPosition& p) {
    for (size_t i = 4; i < fields.size(); ++i) {
        int32_t& counter = i == 4 ? p.counters.halfmove_clock : p.counters.fullmove_number;
        if (!ParseCounter(fields[i], counter))
            return "FEN move counter '" + QuotedInput(fields[i]) + "' is not a number from 0 to " +
                   std::to_string(FEN_COUNTER_MAX);
    }
    return {};
}

// The side that just moved must not have left its king attacked (tested on the new board
// without taking it over, so that a refused FEN leaves the engine as it was).
std::string CheckSideNotToMoveSafe(const FenPosition& p) {
    if (KingAttackedOnBoard(p.pieces.data(), p.sides.data(), opponent_of[p.to_move]))
        return std::string("FEN position is illegal: the side not to move (") +
               (p.to_move == WHITE ? "Black" : "White") + ") is in check";
    return {};
}

// A sound position replaces the engine's: the board, castling rights as moved marks on the home
// squares, an empty game record, and everything derived from the board computed afresh.
void TakeOver(Engine& e, const FenPosition& p) {
    e.piece_on = p.pieces;
    e.side_on = p.sides;
    e.moved_count.fill(0);
    for (Side s = WHITE; s <= BLACK; ++s) {
        const int king = king_home_square[s];
        if (!p.right[s][0] && !p.right[s][1]) e.moved_count[king] = 1;
        if (!p.right[s][0]) e.moved_count[king + 3] = 1;
        if (!p.right[s][1]) e.moved_count[king - 4] = 1;
    }
    SetUpFreshPosition(e);
    e.square_score.fill(0);
    e.stage = -1;
    e.ending_stage = -1;
    e.ep_square = static_cast<int16_t>(p.ep);
    e.side_to_move = p.to_move;
}

}  // namespace

FenResult SetPositionFromFen(Engine& e, const std::string& fen) {
    std::istringstream in(fen);
    std::vector<std::string> fields;
    for (std::string f; in >> f;) fields.push_back(f);
    if (fields.size() < 4 || fields.size() > 6)
        return Fail("FEN has " + std::to_string(fields.size()) + " fields; it needs 4 to 6");

    // Every field is checked before the engine is touched: a refused FEN changes nothing.
    FenPosition p;
    std::string fault = ReadBoard(fields[0], p);
    if (fault.empty()) fault = CheckBoardFits(p);
    if (fault.empty()) fault = ReadSideToMove(fields[1], p);
    if (fault.empty()) fault = ReadCastlingRights(fields[2], p);
    if (fault.empty()) fault = ReadEnPassant(fields[3], p);
    if (fault.empty()) fault = ReadCounters(fields, p);
    if (fault.empty()) fault = CheckSideNotToMoveSafe(p);
    if (!fault.empty()) return Fail(fault);

    TakeOver(e, p);
    FenResult r;
    r.ok = true;
    r.side_to_move = p.to_move;
    r.counters = p.counters;
    return r;
}

std::string QuotedInput(const std::string& text) {
    std::string out;
    const size_t n = std::min(text.size(), QUOTED_INPUT_MAX);
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            static constexpr char HEX[] = "0123456789ABCDEF";
            out += "\\x";
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    if (text.size() > n) out += "...";
    return out;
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
