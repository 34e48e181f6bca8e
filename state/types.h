// Basic types, flag bits and record layouts shared by the whole engine.
#pragma once

#include <cstdint>

namespace brisane {

// Squares, sides, piece kinds ------------------------------------------------------------------
// Square: row * 8 + column, row 0 = rank 1, column 0 = file a (a1 = 0, h8 = 63).
using Square = int16_t;
enum Side : int16_t { WHITE = 0, BLACK = 1, NEUTRAL = 2 };
enum PieceKind : int16_t {
    NO_PIECE = 0,
    PAWN = 1,
    KNIGHT = 2,
    BISHOP = 3,
    ROOK = 4,
    QUEEN = 5,
    KING = 6
};
// Loops over the sides and the kinds.
constexpr Side& operator++(Side& s) {
    return s = static_cast<Side>(s + 1);
}
constexpr PieceKind& operator++(PieceKind& k) {
    return k = static_cast<PieceKind>(k + 1);
}
// Move: from * 256 + to; 0 = no move (also ends move arrays).
using Move = uint16_t;

// Every score, square and count of the engine is 16-bit signed and its arithmetic wraps around
// at 16 bits, as it always has: the engine's numbers (and the bench signature) must match that
// behaviour exactly, so each 16-bit result passes through this one cast rather than a wider sum.
constexpr int16_t I16(int v) {
    return static_cast<int16_t>(v);
}

constexpr Move MakeMove(int from, int to) {
    return static_cast<Move>(from * 256 + to);
}
constexpr int MoveFrom(Move m) {
    return m >> 8;
}
constexpr int MoveTo(Move m) {
    return m & 0xFF;
}

// Tree entry flags -----------------------------------------------------------------------------
constexpr uint16_t PROMOTION_KIND_MASK = 0x0007;
constexpr uint16_t FLAG_PROMOTION = 0x0008;
constexpr uint16_t FLAG_CASTLE = 0x0010;
constexpr uint16_t FLAG_EN_PASSANT = 0x0020;
constexpr uint16_t FLAG_EXACT = 0x0040;
constexpr uint16_t FLAG_PAWN_TO_SEVENTH = 0x0080;
constexpr uint16_t FLAG_CAPTURE = 0x0200;
constexpr uint16_t FLAG_DRAW = 0x0400;

// The kind a promotion makes, from a tree entry's flags.
constexpr PieceKind PromotedKind(uint16_t flags) {
    return static_cast<PieceKind>(flags & PROMOTION_KIND_MASK);
}

// Modes of the operations that make or take back a change.
enum ChangeMode : int { MODE_MAKE = 1, MODE_UNMAKE = 2 };

// Modes of the move selection: choose and play a move, or think on the user's time.
enum SelectMode : int { MODE_MOVE = 1, MODE_PONDER = 2 };

// Transposition-table entry flags and probe results.
constexpr uint8_t TT_EXACT = 1;
constexpr uint8_t TT_LOWER = 2;
constexpr uint8_t TT_UPPER = 4;
enum ProbeResult : int { PROBE_MISS = 0, PROBE_HIT = 1, PROBE_EXACT = 2 };

// Records --------------------------------------------------------------------------------------
struct HashKeyPair {
    uint32_t key;
    uint32_t check;
};

// One generated move in the search's move tree.
struct TreeEntry {
    int16_t from;
    int16_t to;
    int16_t score;  // ordering score at generation, search score once searched
    Move reply;     // best reply found by the last search of this move
    uint16_t flags;
};

// One played move of the game.
struct GameRecordEntry {
    Move move;
    int16_t score;
    int16_t depth;
    int16_t time;
    int16_t captured_kind;
    int16_t captured_side;
    int32_t nodes;
};

#pragma pack(push, 2)
struct TTableEntry {
    uint32_t check;
    Move move;
    uint8_t flags;
    uint8_t depth;  // remaining depth of the search that stored it; 0 = empty
    int16_t score;
};
#pragma pack(pop)

// What ApplyMove hands back and RetractMove needs.
struct MoveUndoInfo {
    PieceKind captured_kind;
    Side captured_side;
    int16_t from_square_score;
    int16_t to_square_score;
    HashKeyPair hash;      // the position's hash words before the move
    int16_t ep_square;     // the en passant square before the move
    int16_t last_move_to;  // the last target square before the move
};

static_assert(sizeof(TreeEntry) == 10);
static_assert(sizeof(GameRecordEntry) == 16);
static_assert(sizeof(TTableEntry) == 10);

}  // namespace brisane
