// Time management: how long the computer may think about a move, when it earns extra time, when
// it must stop, and the clocks of both sides.
#pragma once

#include <cstdint>

#include "engine/types.h"

namespace brisane {

struct Engine;

// How UpdateClock treats the move clock.
constexpr int CLOCK_CHECK = 0;    // a look at the clock during a search
constexpr int CLOCK_RESTART = 1;  // a move was made: the next move's time starts now

// Thinking on the user's time runs until the user acts: a budget no search reaches.
constexpr int32_t PONDER_BUDGET = 99999;
// The search looks at the calendar clock every so many nodes: often enough to stop within a
// second, rarely enough to cost nothing.
constexpr int32_t CLOCK_CHECK_NODES = 50;

// The clocks ------------------------------------------------------------------------------------
// Refreshes elapsed_time (at most once a second unless restarting), stops a search past its
// hard limit, shows the clock and, with CLOCK_RESTART, starts the next move's time.
void UpdateClock(Engine& e, int update);
// Fills both sides' clocks for a new period (or sets the fixed time a move).
void ResetTimeControl(Engine& e);
// A new game keeps a time control that is set, else installs 60 moves in 5 minutes.
void KeepOrInstallTimeControl(Engine& e);
// Charges the computer's move to its clock; the period's last move starts a new period.
void ChargeComputerMove(Engine& e, Side side);

// The budget and the extra time ---------------------------------------------------------------
// Sets time_budget for the move selection about to start (pondering: PONDER_BUDGET).
void ComputeTimeBudget(Engine& e, Side side, bool pondering);
// Extra time for the root move about to be searched, by how the root score is developing.
int32_t RootBonusTime(const Engine& e, int16_t best, int16_t alpha, const TreeEntry& entry);
// Extra time after an iteration, by its score against the last one and the second best move.
int32_t IterationBonusTime(const Engine& e, int16_t second);
// Whether the time left is too short for another iteration.
bool NoTimeForNextIteration(const Engine& e);

}  // namespace brisane
