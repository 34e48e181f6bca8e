// Constant tables of the engine: piece values, move types, the starting position.
#pragma once

#include <array>
#include <cstdint>

#include "state/attack_word.h"
#include "state/types.h"

namespace brisane {

constexpr std::array<Side, 3> opponent_of = {BLACK, WHITE, NEUTRAL};

constexpr std::array<int16_t, 7> piece_value = {0, 100, 350, 355, 550, 1100, 1200};
// The material of a side that has only its king.
constexpr int16_t KING_MATERIAL = piece_value[KING];

// Move-table type of each kind per side: the kind itself, a Black pawn has type 7.
constexpr int16_t move_type[2][8] = {{0, 1, 2, 3, 4, 5, 6, 0}, {0, 7, 2, 3, 4, 5, 6, 0}};

// By move-table type 0..7: bishop, rook and queen slide.
constexpr std::array<int16_t, 8> is_sliding = {0, 0, 0, 1, 1, 1, 0, 0};

constexpr std::array<Square, 2> king_home_square = {4, 60};

// The rook's move in a castling whose king goes from king_from to king_to (two squares along its
// row): from its corner of that wing to the square the king passes over.
struct RookMove {
    Square from, to;
};
constexpr RookMove CastlingRookMove(int king_from, int king_to) {
    return king_to > king_from ? RookMove{I16(king_from + 3), I16(king_to - 1)}
                               : RookMove{I16(king_from - 4), I16(king_to + 1)};
}

// Row from which a pawn of the side promotes.
constexpr std::array<int16_t, 2> seventh_row = {6, 1};

constexpr std::array<PieceKind, 64> initial_piece_on = {
    ROOK,     KNIGHT,   BISHOP,   QUEEN,    KING,     BISHOP,   KNIGHT,   ROOK,      //
    PAWN,     PAWN,     PAWN,     PAWN,     PAWN,     PAWN,     PAWN,     PAWN,      //
    NO_PIECE, NO_PIECE, NO_PIECE, NO_PIECE, NO_PIECE, NO_PIECE, NO_PIECE, NO_PIECE,  //
    NO_PIECE, NO_PIECE, NO_PIECE, NO_PIECE, NO_PIECE, NO_PIECE, NO_PIECE, NO_PIECE,  //
    NO_PIECE, NO_PIECE, NO_PIECE, NO_PIECE, NO_PIECE, NO_PIECE, NO_PIECE, NO_PIECE,  //
    NO_PIECE, NO_PIECE, NO_PIECE, NO_PIECE, NO_PIECE, NO_PIECE, NO_PIECE, NO_PIECE,  //
    PAWN,     PAWN,     PAWN,     PAWN,     PAWN,     PAWN,     PAWN,     PAWN,      //
    ROOK,     KNIGHT,   BISHOP,   QUEEN,    KING,     BISHOP,   KNIGHT,   ROOK};

constexpr std::array<Side, 64> initial_side_on = {
    WHITE,   WHITE,   WHITE,   WHITE,   WHITE,   WHITE,   WHITE,   WHITE,    //
    WHITE,   WHITE,   WHITE,   WHITE,   WHITE,   WHITE,   WHITE,   WHITE,    //
    NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL,  //
    NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL,  //
    NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL,  //
    NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL, NEUTRAL,  //
    BLACK,   BLACK,   BLACK,   BLACK,   BLACK,   BLACK,   BLACK,   BLACK,    //
    BLACK,   BLACK,   BLACK,   BLACK,   BLACK,   BLACK,   BLACK,   BLACK};

}  // namespace brisane
