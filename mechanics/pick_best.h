// Moving the best-scored move of a list to its front.
#pragma once

#include "state/engine.h"

namespace brisane {

// Among tree[first..last] finds the entry with the highest score (the earliest on ties) and
// swaps it with tree[first]. An empty range (last < first) is left alone.
void PickBest(Engine& e, int first, int last);

}  // namespace brisane
