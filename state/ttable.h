// The transposition table: probe and store with the slot, rehash and replacement rules.
#pragma once

#include "state/engine.h"

namespace brisane {

// PROBE_MISS, PROBE_HIT or PROBE_EXACT; a hit sets move (a miss leaves it), an exact hit the
// score, and a lower bound above alpha raises alpha to the bound less one.
ProbeResult LookUpTTable(Engine& e, Side side, int depth, int16_t& alpha, int16_t& score,
                         Move& move);
void StoreInTTable(Engine& e, Side side, int16_t score, int depth, int16_t alpha, int16_t beta,
                   Move move);

}  // namespace brisane
