// The weights' header stands on its own (it is included first here, before anything that could
// bring in what it uses), and its table by stage has the weights of the first and last stages.
#include "eval/eval_tables.h"

#include <gtest/gtest.h>

namespace brisane::testing {
namespace {

TEST(EvalTables, WeightsOfTheFirstAndLastStage) {
    struct Column {
        const char* name;
        int16_t StageWeights::*weight;
        int opening, ending;
    };
    constexpr Column columns[] = {
        {"pawn_stage_bonus", &StageWeights::pawn_stage_bonus, 0, 10},
        {"pawn_shield_bonus", &StageWeights::pawn_shield_bonus, 10, 0},
        {"knight_proximity_bonus", &StageWeights::knight_proximity_bonus, 0, 4},
        {"knight_outpost_bonus", &StageWeights::knight_outpost_bonus, 3, 8},
        {"bishop_stage_bonus", &StageWeights::bishop_stage_bonus, 0, 20},
        {"king_zone_bonus", &StageWeights::king_zone_bonus, 5, 0},
        {"rook_stage_bonus", &StageWeights::rook_stage_bonus, 0, 60},
        {"king_file_penalty", &StageWeights::king_file_penalty, -15, 0},
        {"king_file_half_penalty", &StageWeights::king_file_half_penalty, -7, 0},
        {"castled_bonus", &StageWeights::castled_bonus, 10, 0},
        {"king_moved_penalty", &StageWeights::king_moved_penalty, -40, -3},
        {"king_safety_weight", &StageWeights::king_safety_weight, 16, 0},
        {"multiple_hung_penalty", &StageWeights::multiple_hung_penalty, -12, -12},
    };
    for (const Column& c : columns) {
        EXPECT_EQ(STAGE_WEIGHTS[0].*c.weight, c.opening) << c.name;
        EXPECT_EQ(STAGE_WEIGHTS[LAST_STAGE].*c.weight, c.ending) << c.name;
    }
}

}  // namespace
}  // namespace brisane::testing
