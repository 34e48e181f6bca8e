// Examination of the root position: the game stage with its weights, and the per-move square
// tables the scorers read at every node of the coming search.
#pragma once

#include <array>
#include <cstdint>

#include "state/engine.h"

namespace brisane {

// Game stage ----------------------------------------------------------------------------------
// Refreshes nonpawn_material; on a change of stage assigns stage, ending_stage and every weight.
void UpdateStage(Engine& e);

// Root examination ----------------------------------------------------------------------------
// Builds both attack maps, the piece-kind counts, the development and wing flags and the five
// square tables from the position on the board.
void SurveyRootPosition(Engine& e);

// out[i] = (ending[i] * stage + opening[i] * (LAST_STAGE - stage)) / LAST_STAGE.
void BlendTables(const Engine& e, const std::array<int16_t, 64>& opening,
                 const std::array<int16_t, 64>& ending, std::array<int16_t, 64>& out);

}  // namespace brisane
