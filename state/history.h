// The history: how often and how deep each move was best, by side, what orders the moves to
// empty squares; its bounds, its update rule, and room for the snapshot the search keeps of it
// while a node searches its first pick alone.
#pragma once

#include <cstdint>
#include <cstring>

#include "state/types.h"

namespace brisane {

// Sizes and limits ------------------------------------------------------------------------------
constexpr int HISTORY_LIMIT = 150;     // a move's history no longer rises from here
constexpr int HISTORY_SIZE = 64 * 64;  // a side's history: one entry per from and to square

// The entry of a move from one square to another.
constexpr int HistoryIndex(int from, int to) {
    return from * 64 + to;
}

// The history of both sides ---------------------------------------------------------------------
struct HistoryState {
    uint8_t (*history)[HISTORY_SIZE] = nullptr;  // block [2][HISTORY_SIZE], WHITE's half first
    uint8_t history_max[2][64]{};  // at least the largest history of a move from each square
    uint8_t history_top[2]{};      // at least the largest history of the side
    // The search's watch of a side's history while a node searches its first pick before its
    // list is written (its rule is the search's): the watch's state, and the table as it stood.
    uint8_t first_pick_watch[2]{};
    uint8_t history_at_first_pick[2][HISTORY_SIZE]{};
};

// Operations ------------------------------------------------------------------------------------
// Both sides' histories and their bounds emptied (a fresh search).
inline void ClearHistory(HistoryState& h) {
    std::memset(h.history, 0, 2 * HISTORY_SIZE);
    std::memset(h.history_max, 0, sizeof h.history_max);
    std::memset(h.history_top, 0, sizeof h.history_top);
}

// The best move of a full-width node of the given depth: its history rises by twice the depth
// unless it has reached the limit, and the bounds follow. before_change() is called first when
// the table changes.
template <class BeforeChange>
[[gnu::always_inline]] inline void RaiseHistory(HistoryState& h, Side side, int from, int to,
                                                int depth, BeforeChange&& before_change) {
    uint8_t& entry = h.history[side][HistoryIndex(from, to)];
    if (entry >= HISTORY_LIMIT) return;
    before_change();
    entry = static_cast<uint8_t>(entry + 2 * depth);
    uint8_t& most = h.history_max[side][from];
    if (entry > most) {
        most = entry;
        if (entry > h.history_top[side]) h.history_top[side] = entry;
    }
}
[[gnu::always_inline]] inline void RaiseHistory(HistoryState& h, Side side, int from, int to,
                                                int depth) {
    RaiseHistory(h, side, from, to, depth, [] {});
}

}  // namespace brisane
