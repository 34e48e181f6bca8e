// State of the evaluation kept between calls: stage weights, examination tables, scoring context.
#pragma once

#include <array>
#include <cstdint>

#include "state/attack_word.h"
#include "state/types.h"

namespace brisane {

using SquareTable = std::array<int16_t, 64>;
using AttackMap = std::array<uint16_t, 64>;

// The weights that follow the game stage; their values by stage are the table STAGE_WEIGHTS
// (eval/eval_tables.h), and the engine holds the current stage's row.
struct StageWeights {
    int16_t pawn_stage_bonus = 0;
    int16_t pawn_shield_bonus = 0;
    int16_t normal_file_factor = 0;
    int16_t isolated_file_factor = 0;
    int16_t knight_proximity_bonus = 0;
    int16_t knight_outpost_bonus = 0;
    int16_t bishop_outpost_bonus = 0;
    int16_t bishop_stage_bonus = 0;
    int16_t king_zone_bonus = 0;
    int16_t blocked_center_pawn_penalty = 0;
    int16_t doubled_pawn_penalty = 0;
    int16_t weak_pawn_blocked_penalty = 0;
    int16_t weak_pawn_open_file_penalty = 0;
    int16_t rook_stage_bonus = 0;
    int16_t rook_half_open_file_bonus = 0;
    int16_t rook_open_file_bonus = 0;
    int16_t pin_bonus = 0;
    int16_t xray_bonus = 0;
    int16_t king_file_penalty = 0;
    int16_t king_file_half_penalty = 0;
    int16_t castled_bonus = 0;
    int16_t king_moved_penalty = 0;
    int16_t king_safety_weight = 0;
    int16_t attacked_penalty = 0;
    int16_t hung_penalty = 0;
    int16_t multiple_hung_penalty = 0;
};

struct EvalState : StageWeights {
    int32_t eval_count = 0;  // full scorings made by the current move selection

    // Material without pawns and king, refreshed at every stage update.
    std::array<int16_t, 2> nonpawn_material{};
    // Set once the kings were seen on opposite wings; nothing clears it.
    int16_t kings_on_opposite_wings = 0;

    // Square tables of the root position, per side, built once per move selection.
    std::array<SquareTable, 2> pawn_square_value{};
    std::array<SquareTable, 2> knight_square_value{};
    std::array<SquareTable, 2> bishop_square_value{};
    std::array<SquareTable, 2> king_square_value{};
    std::array<SquareTable, 2> king_zone_value{};  // squares next to the enemy king
    std::array<uint64_t, 2> king_zone_squares{};   // the squares whose zone value is not 0

    // Attack maps of the node being scored, per side (attack words: see state/attack_word.h).
    std::array<AttackMap, 2> attack_map{};

    // Scoring context: the side whose pieces are being scored. Its attack words (A) are
    // attack_map[scoring_side], the enemy's (E) attack_map of the other side.
    Side scoring_side = WHITE;
};

}  // namespace brisane
