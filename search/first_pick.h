// The first pick found alone: at the last full-width ply most lists end at their first move, so
// when no table or principal move is known the picker finds the entry its written list would bring
// to the front without writing the list, and writes the rest only if a second move is wanted. The
// history that orders that rest is the history as it stood: while the first pick is searched its
// side's history is watched. Both hand out what the full path hands out (FindFirstPick's tree test
// and the picker's same-order tests).
#pragma once

#include <cstring>

#include "search/ordering.h"
#include "state/engine.h"
#include "state/history.h"

namespace brisane {

// Without writing a list: the entry GenerateOrderedMoves (with no first candidate) followed by
// PickBest would bring to the list's front, and the list's length. history_max[side][sq] must
// bound the history of every move from sq. False when there is no move.
bool FindFirstPick(const Engine& e, Side side, int ply, TreeEntry& first, int& length);

// The history watch ------------------------------------------------------------------------------
// What a node searching its first pick alone knows of its side's history meanwhile (the values of
// HistoryState::first_pick_watch).
enum HistoryWatch : uint8_t {
    WATCH_NONE,   // no such node for the side
    WATCH_ARMED,  // one, and its history unchanged so far
    WATCH_SAVED,  // one, and the table as it stood is saved in history_at_first_pick
};

// RaiseHistory under the watch: the first change while a node's first pick is searched saves the
// table as it stood.
[[gnu::always_inline]] inline void RaiseWatchedHistory(Engine& e, Side side, int from, int to,
                                                       int depth) {
    RaiseHistory(e, side, from, to, depth, [&] {
        if (e.first_pick_watch[side] != WATCH_ARMED) return;
        std::memcpy(e.history_at_first_pick[side], e.history[side], HISTORY_SIZE);
        e.first_pick_watch[side] = WATCH_SAVED;
    });
}

// Whether a node of the side watches the history now (a second one may not start).
[[gnu::always_inline]] inline bool HistoryWatched(const Engine& e, Side side) {
    return e.first_pick_watch[side] != WATCH_NONE;
}

// A node of the side starts its first pick's search with its list unwritten.
[[gnu::always_inline]] inline void StartHistoryWatch(Engine& e, Side side) {
    e.first_pick_watch[side] = WATCH_ARMED;
}

// The first pick's search is over: whether the history changed meanwhile, its former state then
// in history_at_first_pick.
[[gnu::always_inline]] inline bool EndHistoryWatch(Engine& e, Side side) {
    const bool saved = e.first_pick_watch[side] == WATCH_SAVED;
    e.first_pick_watch[side] = WATCH_NONE;
    return saved;
}

// The side's history as it stood when its watch started.
inline const uint8_t* HistoryAtWatchStart(const Engine& e, Side side, bool saved) {
    return saved ? e.history_at_first_pick[side] : e.history[side];
}

}  // namespace brisane
