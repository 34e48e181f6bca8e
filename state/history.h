// The history: how often and how deep each move was best, by side, what orders the moves to
// empty squares; its bounds, its update rule, and the snapshot a node searching its first pick
// alone keeps of it.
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

// What a node searching its first pick alone knows of its side's history meanwhile.
enum class HistoryWatch : uint8_t {
    NONE,   // no such node for the side
    ARMED,  // one, and its history unchanged so far
    SAVED,  // one, and the table as it stood is saved
};

// The history of both sides ---------------------------------------------------------------------
struct HistoryState {
    uint8_t (*history)[HISTORY_SIZE] = nullptr;  // block [2][HISTORY_SIZE], WHITE's half first
    uint8_t history_max[2][64]{};  // at least the largest history of a move from each square
    uint8_t history_top[2]{};      // at least the largest history of the side
    // A node that searches its first pick before its list is written watches its side's history
    // meanwhile: the first change saves the table as the list must be ordered.
    HistoryWatch first_pick_watch[2]{};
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
// unless it has reached the limit, and the bounds follow. The first change under a watching node
// saves the table as it stood.
[[gnu::always_inline]] inline void RaiseHistory(HistoryState& h, Side side, int from, int to,
                                                int depth) {
    uint8_t& entry = h.history[side][HistoryIndex(from, to)];
    if (entry >= HISTORY_LIMIT) return;
    if (h.first_pick_watch[side] == HistoryWatch::ARMED) {
        std::memcpy(h.history_at_first_pick[side], h.history[side], HISTORY_SIZE);
        h.first_pick_watch[side] = HistoryWatch::SAVED;
    }
    entry = static_cast<uint8_t>(entry + 2 * depth);
    uint8_t& most = h.history_max[side][from];
    if (entry > most) {
        most = entry;
        if (entry > h.history_top[side]) h.history_top[side] = entry;
    }
}

// Whether a node of the side watches the history now (a second one may not start).
[[gnu::always_inline]] inline bool HistoryWatched(const HistoryState& h, Side side) {
    return h.first_pick_watch[side] != HistoryWatch::NONE;
}

// A node of the side starts its first pick's search with its list unwritten.
[[gnu::always_inline]] inline void StartHistoryWatch(HistoryState& h, Side side) {
    h.first_pick_watch[side] = HistoryWatch::ARMED;
}

// The first pick's search is over: whether the history changed meanwhile, its former state then
// in history_at_first_pick.
[[gnu::always_inline]] inline bool EndHistoryWatch(HistoryState& h, Side side) {
    const bool saved = h.first_pick_watch[side] == HistoryWatch::SAVED;
    h.first_pick_watch[side] = HistoryWatch::NONE;
    return saved;
}

// The side's history as it stood when its watch started.
inline const uint8_t* HistoryAtWatchStart(const HistoryState& h, Side side, bool saved) {
    return saved ? h.history_at_first_pick[side] : h.history[side];
}

}  // namespace brisane
