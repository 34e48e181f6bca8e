// State of the evaluation kept between calls: stage weights, examination tables, scoring context.
#pragma once

#include <cstdint>

namespace brisane {

struct EvalState {
    int32_t eval_count = 0;  // evaluations made by the current move selection
};

}  // namespace brisane
