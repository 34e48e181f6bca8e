// Constant tables of the evaluation. Square tables are indexed by square from White's side
// (a1 = 0, row 0 first in the source); Black reads a White-oriented table at 63 - square.
#pragma once

#include <array>
#include <cstdint>

namespace brisane {

// Square tables of the examination ---------------------------------------------------------
constexpr std::array<int16_t, 64> PAWN_ADVANCE = {0,  0,  0,  0,  0,  0,  0,  0,   //
                                                  4,  4,  4,  0,  0,  4,  4,  4,   //
                                                  6,  8,  2,  10, 10, 2,  8,  6,   //
                                                  6,  8,  12, 16, 16, 12, 8,  6,   //
                                                  8,  12, 16, 24, 24, 16, 12, 8,   //
                                                  12, 16, 24, 32, 32, 24, 16, 12,  //
                                                  12, 16, 24, 32, 32, 24, 16, 12,  //
                                                  0,  0,  0,  0,  0,  0,  0,  0};

constexpr std::array<int16_t, 64> KNIGHT_TABLE = {0,  4,  8,  10, 10, 8,  4,  0,   //
                                                  4,  8,  16, 20, 20, 16, 8,  4,   //
                                                  8,  16, 24, 28, 28, 24, 16, 8,   //
                                                  10, 20, 28, 32, 32, 28, 20, 10,  //
                                                  10, 20, 28, 32, 32, 28, 20, 10,  //
                                                  8,  16, 24, 28, 28, 24, 16, 8,   //
                                                  4,  8,  16, 20, 20, 16, 8,  4,   //
                                                  0,  4,  8,  10, 10, 8,  4,  0};

constexpr std::array<int16_t, 64> BISHOP_TABLE = {14, 14, 14, 14, 14, 14, 14, 14,  //
                                                  14, 22, 18, 18, 18, 18, 22, 14,  //
                                                  14, 18, 22, 22, 22, 22, 18, 14,  //
                                                  14, 18, 22, 22, 22, 22, 18, 14,  //
                                                  14, 18, 22, 22, 22, 22, 18, 14,  //
                                                  14, 18, 22, 22, 22, 22, 18, 14,  //
                                                  14, 22, 18, 18, 18, 18, 22, 14,  //
                                                  14, 14, 14, 14, 14, 14, 14, 14};

constexpr std::array<int16_t, 64> KING_OPENING = {0,   0,   -4,  -10, -10, -4,  0,   0,    //
                                                  -4,  -4,  -8,  -12, -12, -8,  -4,  -4,   //
                                                  -12, -16, -20, -20, -20, -20, -16, -12,  //
                                                  -16, -20, -24, -24, -24, -24, -20, -16,  //
                                                  -16, -20, -24, -24, -24, -24, -20, -16,  //
                                                  -12, -16, -20, -20, -20, -20, -16, -12,  //
                                                  -4,  -4,  -8,  -12, -12, -8,  -4,  -4,   //
                                                  0,   0,   -4,  -10, -10, -4,  0,   0};

// The king belongs in the centre in the ending: 6 per step away from the nearest edges.
constexpr std::array<int16_t, 64> KING_ENDING = [] {
    std::array<int16_t, 64> t{};
    for (int sq = 0; sq < 64; ++sq) {
        const int r = sq >> 3, c = sq & 7;
        t[sq] = I16(6 * ((r < 7 - r ? r : 7 - r) + (c < 7 - c ? c : 7 - c)));
    }
    return t;
}();

// Piece scoring ----------------------------------------------------------------------------
constexpr std::array<int16_t, 14> BISHOP_MOBILITY = {-2, 0,  2,  4,  6,  8,  10,
                                                     12, 13, 14, 15, 16, 16, 16};
constexpr std::array<int16_t, 15> ROOK_MOBILITY = {0,  2,  4,  6,  8,  10, 11, 12,
                                                   13, 14, 14, 14, 14, 14, 14};
// By the number of dangerous squares around the king (at most 13 + 14 + 8).
constexpr std::array<int16_t, 36> KING_ATTACK_PENALTY = [] {
    std::array<int16_t, 36> t{};
    constexpr int16_t first[6] = {0, -8, -20, -36, -52, -68};
    for (int i = 0; i < 36; ++i) t[i] = i < 6 ? first[i] : -80;
    return t;
}();

// Pawn scoring -----------------------------------------------------------------------------
constexpr std::array<int16_t, 8> ISOLATED_PAWN_PENALTY = {-12, -16, -20, -24, -24, -20, -16, -12};
// By the number of enemy attackers of the pawn's square (a side has at most 16 pieces).
constexpr std::array<int16_t, 17> WEAK_PAWN_PENALTY = {-6,  -10, -15, -21, -28, -28, -28, -28, -28,
                                                       -28, -28, -28, -28, -28, -28, -28, -28};
// Passed pawns, by rows advanced.
constexpr std::array<int16_t, 8> PASSED_CONTESTED = {0, 5, 10, 15, 20, 30, 140, 800};
constexpr std::array<int16_t, 8> PASSED_HINDERED = {0, 15, 25, 35, 50, 90, 140, 800};
constexpr std::array<int16_t, 8> PASSED_FREE = {0, 30, 40, 60, 100, 180, 300, 800};
constexpr std::array<int16_t, 8> PASSED_UNSTOPPABLE = {0, 60, 80, 120, 200, 360, 600, 800};

// Lone-king endings ------------------------------------------------------------------------
// Drives the lone king to the edge.
constexpr std::array<int16_t, 64> MATING_EDGE = {0,  8,  16, 24, 24, 16, 8,  0,   //
                                                 8,  32, 40, 48, 48, 40, 32, 8,   //
                                                 16, 40, 56, 64, 64, 56, 40, 16,  //
                                                 24, 48, 64, 72, 72, 64, 48, 24,  //
                                                 24, 48, 64, 72, 72, 64, 48, 24,  //
                                                 16, 40, 56, 64, 64, 56, 40, 16,  //
                                                 8,  32, 40, 48, 48, 40, 32, 8,   //
                                                 0,  8,  16, 24, 24, 16, 8,  0};

// King, bishop and knight: highest in the dark corners a1 and h8.
constexpr std::array<int16_t, 64> BNK_CORNER = {99, 90, 80, 70, 60, 50, 40, 40,  //
                                                90, 80, 60, 50, 40, 30, 20, 40,  //
                                                80, 60, 40, 30, 20, 10, 30, 50,  //
                                                70, 50, 30, 10, 0,  20, 40, 60,  //
                                                60, 40, 20, 0,  10, 30, 50, 70,  //
                                                50, 30, 10, 20, 30, 40, 60, 80,  //
                                                40, 20, 30, 40, 50, 60, 80, 90,  //
                                                40, 40, 50, 60, 70, 80, 90, 99};

}  // namespace brisane
