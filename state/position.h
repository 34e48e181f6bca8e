// The position: the board and everything kept move by move with it (piece lists, square sets,
// material, hash words, repetition counts, the game record's count), and nothing else. Making and
// taking back a move, the attack tests and the legality probe need no more than this, so they
// work on any Position: the engine's own (the engine is a Position) or a copy of it.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "state/square_set.h"
#include "state/tables.h"
#include "state/types.h"

namespace brisane {

constexpr int GAME_RECORD_SIZE = 512;
// A side's piece list: the king in entry 0, at most fifteen other pieces.
constexpr int PIECE_LIST_SIZE = 16;

constexpr bool OnBoard(int square) {
    return square >= 0 && square < 64;
}

// The repetition counts are kept per side in 256 slots, one for each value of the hash key's low
// byte: the slot of a position.
constexpr int RepetitionSlot(uint32_t hash_key) {
    return static_cast<int>(hash_key & 0xFF);
}

// A Position is copied with plain assignment. The copy shares the read-only hash key table and
// the game record block with its original. A make writes only the record entry past its
// game_count, and the take-back gives game_count back: so a copy (probed move by move, or played
// on) never writes the original's entries 1 .. game_count. The entries past game_count are
// scratch that either may overwrite.
//
// The fields are laid out in the order the move generator, the attack tests and the make touch
// them: board and square sets, piece lists and material, hash words, and the per-square figures
// and repetition counts, which are touched one entry a move, last.
struct Position {
    // The board.
    std::array<PieceKind, 64> piece_on{};
    std::array<Side, 64> side_on{};
    std::array<uint64_t, 2> occupied_by{};  // bit q set: a piece of that side stands on square q
    std::array<uint64_t, 7> kind_set{};     // bit q set: a piece of that kind (either side) is on q
    int16_t ep_square = -1;
    int16_t last_move_to = -1;
    std::array<int16_t, 2> castled{};

    // Piece lists and material, kept move by move.
    int16_t piece_list[2][PIECE_LIST_SIZE]{};  // entry 0 is the king
    std::array<int16_t, 64> piece_index{};
    std::array<int16_t, 2> piece_count{};  // highest used index: pieces other than the king
    std::array<int16_t, 2> material{};
    std::array<int16_t, 2> pawn_material{};
    int16_t pawn_count[2][8]{};
    // Knights, bishops, rooks and queens per side: counted by a move selection, kept up by
    // promotions only.
    std::array<int16_t, 2> knight_count{};
    std::array<int16_t, 2> bishop_count{};
    std::array<int16_t, 2> rook_count{};
    std::array<int16_t, 2> queen_count{};

    // The game record and the hash words of the position.
    int16_t game_count = 0;
    int16_t repetition_start = 1;               // the record entry of the last irreversible move
    HashKeyPair (*hash_keys)[7][64] = nullptr;  // block [2][7][64], read only once built
    uint32_t hash_key = 0;
    uint32_t hash_check = 0;
    GameRecordEntry* game_record = nullptr;  // block of GAME_RECORD_SIZE; entry 0 unused

    // Per square: moves made from (and captures made on) it, and the positional score of the
    // piece on it, which travels with the piece.
    std::array<int16_t, 64> moved_count{};
    std::array<int16_t, 64> square_score{};
    // Quiet piece moves since the last irreversible move, per side and repetition slot.
    int16_t rep_count[2][256]{};
};
// No padding between the fields: two positions are equal exactly when their bytes are.
static_assert(std::has_unique_object_representations_v<Position>);

// Rebuilds the occupancy and kind sets from piece_on and side_on.
inline void RebuildSquareSets(Position& p) {
    p.occupied_by = {0, 0};
    p.kind_set = {};
    for (int q = 0; q < 64; ++q) {
        if (p.side_on[q] == NEUTRAL) continue;
        p.occupied_by[p.side_on[q]] |= SquareBit(q);
        p.kind_set[p.piece_on[q]] |= SquareBit(q);
    }
}

// Rebuilds piece lists, material, pawn counts, square sets, hash words and ep_square (none) from
// the board alone.
void RecomputeIncrementalState(Position& p);
void ClearRepetitionCounts(Position& p);

// The board already on p becomes a fresh position: no game record, no repetitions, neither side
// castled, no en passant, and everything derived from the board computed afresh. The caller sets
// moved_count (the castling rights) as its position needs.
void SetUpFreshPosition(Position& p);

// The castling memory of a board set up by hand: a king or rook still on its home square has not
// moved, everything else has (an empty home square too: a rook that comes there later may not
// castle); neither side has castled.
void SetCastlingFromHomeSquares(Position& p);

// A piece moved about on a board being set up: whatever stood on `to` is gone and `from` is
// empty. Only the board changes; SetUpFreshPosition derives the rest once the board is done.
void MoveSetupPiece(Position& p, int from, int to);

// Whether a board fits a position: each side has exactly one king and no more pieces than its
// piece list holds. The first misfit found, White's before Black's and a side's kings before its
// count, names the side and the count; each reader words its own message.
struct BoardFit {
    enum Fault { FITS, KING_COUNT, PIECE_COUNT };
    Fault fault = FITS;
    Side side = NEUTRAL;
    int count = 0;  // the side's kings (KING_COUNT) or pieces (PIECE_COUNT)
};
BoardFit CheckKingsAndCounts(const PieceKind* piece_on, const Side* side_on);

}  // namespace brisane
