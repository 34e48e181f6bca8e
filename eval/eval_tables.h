// Every weight of the evaluation, each under its name: the game stage's bounds, the weights
// that follow the stage (a table by stage), the square tables, and the fixed weights of the
// examination, the scorers and the endings. Square tables are indexed by square from White's
// side (a1 = 0, row 0 first in the source); Black reads a White-oriented table at 63 - square.
#pragma once

#include <array>
#include <cstdint>

#include "state/eval_state.h"
#include "state/tables.h"
#include "state/types.h"

namespace brisane {

// The game stage ---------------------------------------------------------------------------
// The stage runs from 0 (the opening's material) to LAST_STAGE (little left); stage-scaled
// terms are worth term * stage / LAST_STAGE.
constexpr int LAST_STAGE = 10;
// Non-pawn material of both sides: above the first bound the stage is 0, below the second it is
// LAST_STAGE, and between them one stage per step of material.
constexpr int STAGE_OPENING_MATERIAL = 6600;
constexpr int STAGE_ENDING_MATERIAL = 1400;
constexpr int STAGE_MATERIAL_STEP = 520;
// The ending's own stage (how much the pawns pull the kings) starts later, in finer steps.
constexpr int ENDING_STAGE_MATERIAL = 3600;
constexpr int ENDING_STAGE_STEP = 220;

// The pawn tables' file factors (normal_file_factor, isolated_file_factor) are in tenths of the
// advance table.
constexpr int FILE_FACTOR_UNIT = 10;

// The weights of a stage, as UpdateStage assigns them when the stage changes.
constexpr StageWeights WeightsOfStage(int st) {
    StageWeights w;
    w.pawn_stage_bonus = I16(st);
    w.pawn_shield_bonus = I16(LAST_STAGE - st);
    w.normal_file_factor = FILE_FACTOR_UNIT;  // the whole advance table
    w.isolated_file_factor = 7;
    w.knight_proximity_bonus = I16((st + 2) / 3);
    w.knight_outpost_bonus = I16((st + 6) / 2);
    w.bishop_outpost_bonus = I16((st + 6) / 2);
    w.bishop_stage_bonus = I16(2 * st);
    w.king_zone_bonus = I16((LAST_STAGE - st) / 2);
    w.blocked_center_pawn_penalty = -15;
    w.doubled_pawn_penalty = -14;
    w.weak_pawn_blocked_penalty = -4;
    w.weak_pawn_open_file_penalty = -4;
    w.rook_stage_bonus = I16(6 * st);
    w.rook_half_open_file_bonus = 10;
    w.rook_open_file_bonus = 4;
    w.pin_bonus = 10;
    w.xray_bonus = 8;
    w.king_file_penalty = I16(3 * (st - LAST_STAGE) / 2);
    w.king_file_half_penalty = I16(w.king_file_penalty / 2);
    w.castled_bonus = I16(LAST_STAGE - st);
    w.king_moved_penalty = I16(-40 / (st + 1));
    w.king_safety_weight = st < 8 ? I16(2 * (8 - st)) : int16_t{0};
    w.attacked_penalty = -6;
    w.hung_penalty = -8;
    w.multiple_hung_penalty = -12;
    return w;
}

// The weights by stage, 0 to LAST_STAGE.
constexpr std::array<StageWeights, LAST_STAGE + 1> STAGE_WEIGHTS = [] {
    std::array<StageWeights, LAST_STAGE + 1> t{};
    for (int st = 0; st <= LAST_STAGE; ++st) t[st] = WeightsOfStage(st);
    return t;
}();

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

// Fixed weights of the examination ---------------------------------------------------------
// Pawn shield: pawns within this distance of a king that has left home (off the centre files)
// get pawn_shield_bonus; while it is at home, pawns on its wings get a part of it.
constexpr int PAWN_SHIELD_DISTANCE = 3;
constexpr int WING_SHIELD_DIVISOR = 2;
// Pawn storm: a pawn on the wing of the enemy king gains this per row advanced (its table
// entry falls by it per row short of the last row).
constexpr int PAWN_STORM_PER_ROW = 3;
// Knights like both kings near: this less the distance to each king, added for each.
constexpr int KNIGHT_KING_NEARNESS = 5;
// Knights like enemy pieces within this distance (knight_proximity_bonus each).
constexpr int KNIGHT_PROXIMITY_DISTANCE = 3;
// Exactly two bishops, or exactly two knights.
constexpr int16_t BISHOP_PAIR_BONUS = 8;
constexpr int16_t KNIGHT_PAIR_BONUS = 5;
// A pawn's pull on both kings towards the square it heads for: stronger when its way is free.
constexpr int16_t FREE_PAWN_PULL = 5;
constexpr int16_t HINDERED_PAWN_PULL = 1;
// Kings on opposite wings are noted only before this stage (the pawn storm's flag).
constexpr int OPPOSITE_WINGS_STAGE_LIMIT = 5;

// Piece scoring ----------------------------------------------------------------------------
// A square on the king's lines that the enemy reaches and we cover, once only.
constexpr int16_t KING_LINE_COVERED_PENALTY = -3;
// king_safety_weight is in sixteenths of KING_ATTACK_PENALTY.
constexpr int KING_SAFETY_UNIT = 16;
// A neighbour square of the king the enemy's queen holds with support, which we cannot hold:
// this many times king_safety_weight.
constexpr int QUEEN_AT_KING_FACTOR = 4;
// A rook on the seventh row while the enemy has two pawns or more, wherever they stand.
constexpr int16_t ROOK_ON_SEVENTH_BONUS = 10;
// After the opening's stages, rooks and queens gain this less their taxicab distance to the
// enemy king.
constexpr int KING_NEARNESS_STAGE = 2;  // from the stage after this one
constexpr int16_t ROOK_KING_NEARNESS = 14;
constexpr int16_t QUEEN_KING_NEARNESS = 14;
// A queen within this distance of the enemy king.
constexpr int QUEEN_NEAR_KING_DISTANCE = 3;
constexpr int16_t QUEEN_NEAR_KING_BONUS = 12;
// Mobility, by the number of squares the bishop or rook reaches.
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

// The full scoring -------------------------------------------------------------------------
// Two plies and more beyond the horizon a node is scored in full only when its estimate lies
// within this of the window (nearer the horizon, within lazy_margin).
constexpr int16_t DEEP_LAZY_MARGIN = 25;
// The side to move.
constexpr int16_t TEMPO_BONUS = 10;
// Pieces (besides the king) worth more than a bishop, the dearest minor piece, can mate a bare
// king; a lone minor piece cannot.
constexpr int16_t LONE_MINOR_MATERIAL = piece_value[BISHOP];
// Exactly a bishop and a knight: a mate that needs the corner of the bishop's colour.
constexpr int16_t BISHOP_AND_KNIGHT_MATERIAL = piece_value[BISHOP] + piece_value[KNIGHT];
// Without pawns a side needs pieces worth a rook to win, and a lead smaller than a rook is
// divided by PAWNLESS_SMALL_LEAD_DIVISOR (worth half as much).
constexpr int16_t PAWNLESS_WINNING_MATERIAL = piece_value[ROOK];
constexpr int16_t PAWNLESS_SMALL_LEAD_DIVISOR = 2;
// Mating material against a bare king.
constexpr int16_t BARE_KING_BONUS = 200;

// Lone-king endings ------------------------------------------------------------------------
// King and pawns against king, per pawn: caught by the lone king, a base (one pawn alone, or
// with others beside it) and so much per row advanced; out of its reach, worth the escaped base
// and so much per row; and either way so much per step the winner's king is nearer than the
// lone king to the square ahead of the pawn.
constexpr int16_t RACE_LONE_PAWN_BASE = 50;
constexpr int16_t RACE_PAWNS_BASE = 120;
constexpr int16_t RACE_CAUGHT_PER_ROW = 10;
constexpr int16_t RACE_ESCAPED_BASE = 500;
constexpr int16_t RACE_ESCAPED_PER_ROW = 50;
constexpr int16_t RACE_KING_STEP = 8;
// King, bishop and knight: the material less this, then the corner and the distances.
constexpr int16_t BISHOP_KNIGHT_MATE_DISCOUNT = 300;
// Other mating material: a base, less this per step between the kings and the lone king's
// distance from the edge.
constexpr int16_t MATING_BASE = 500;
constexpr int16_t MATING_KING_STEP = 2;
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
