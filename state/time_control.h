// Time management: how long the computer may think about a move, when it earns extra time, when
// it must stop, and the clocks of both sides.
#pragma once

#include <array>
#include <cstdint>

#include "state/types.h"

namespace brisane {

struct Engine;

// How UpdateClock treats the move clock.
enum ClockUpdate : int {
    CLOCK_CHECK = 0,    // a look at the clock during a search
    CLOCK_RESTART = 1,  // a move was made: the next move's time starts now
};

// Thinking on the user's time runs until the user acts: a budget no search reaches.
constexpr int32_t PONDER_BUDGET = 99999;
// The search looks at the calendar clock every so many nodes: often enough to stop within a
// second, rarely enough to cost nothing.
constexpr int32_t CLOCK_CHECK_NODES = 50;

// The clocks ------------------------------------------------------------------------------------
// Refreshes elapsed_time (at most once a second unless restarting), stops a search past its
// hard limit, shows the clock and, with CLOCK_RESTART, starts the next move's time.
void UpdateClock(Engine& e, ClockUpdate update);
// The clock of the side to move starts now: the move under way has taken no time yet.
void StartMoveClock(Engine& e);
// Fills both sides' clocks for a new period (or sets the fixed time a move).
void ResetTimeControl(Engine& e);
// A new game keeps a time control that is set, else installs 60 moves in 5 minutes.
void KeepOrInstallTimeControl(Engine& e);
// Charges the computer's move to its clock; the period's last move starts a new period.
void ChargeComputerMove(Engine& e, Side side);
// The seconds the clock of `side` shows: with a time control what is left of it less the time of
// the move under way, without one the time of that move.
int32_t ClockSeconds(const Engine& e, Side side);
// The time limits chosen by the user: `moves` in `minutes` (a period of one move means a fixed
// time a move, no time control), and a new period starts for both sides.
void SetTimeControl(Engine& e, int16_t moves, int16_t minutes);

// The rules every limit keeps -------------------------------------------------------------------
// Whether the iteration under way must finish whatever the clock or a node limit says: the first
// one always does (and nothing has begun before it), so that a stopped search still has a
// searched move to play.
bool MustFinishIteration(const Engine& e);

// The budget and the extra time ---------------------------------------------------------------
// Sets time_budget for the move selection about to start (pondering: PONDER_BUDGET).
void ComputeTimeBudget(Engine& e, Side side, bool pondering);
// Extra time for a root that fails low: the move it counted on has been refuted, and the search
// may take ten budgets to find one that holds rather than play into the refutation.
int32_t FailLowBonusTime(const Engine& e);
// Extra time for the root move about to be searched, by how the root score is developing.
int32_t RootBonusTime(const Engine& e, int16_t best, int16_t alpha, const TreeEntry& entry);
// Extra time after an iteration, by its score against the last one and the second best move.
int32_t IterationBonusTime(const Engine& e, int16_t second);
// Whether the time left is too short for another iteration.
bool NoTimeForNextIteration(const Engine& e);

// The engine mode's clocks ----------------------------------------------------------------------
// A chess GUI gives its clocks in milliseconds: the time left and the increment of each side
// (WHITE first), the moves to the next time control, or a fixed time for this move (-1: not
// given).
struct GuiClock {
    std::array<long long, 2> time{-1, -1};
    std::array<long long, 2> increment{0, 0};
    long long moves_to_go = 0;
    long long move_time = -1;
};
// The longest think a clock or a move time can ask for, in whole seconds: the engine's time
// arithmetic (ten times a budget) stays far inside 32 bits. A GUI's clock holds at most as many
// milliseconds.
constexpr long long MAX_THINK_SECONDS = 1000000;
constexpr long long MAX_GUI_CLOCK_MS = 1000 * MAX_THINK_SECONDS;
// A search with no clock (a depth, mate, node count, or endless search) thinks as long as its
// other limits let it: a fixed time per move no search reaches.
constexpr int32_t UNLIMITED_MOVE_SECONDS = 99999;
// Maps the clock of `side`, the side to move, onto the engine's time control (the other side's
// clock is left alone); returns the hard limit of the
// move in milliseconds (0: none), which the engine mode enforces itself.
int64_t SetGuiTimeControl(Engine& e, Side side, const GuiClock& clock);

// The engine mode's hard deadline: a GUI's clock counts milliseconds and loses a game on time,
// while the budget counts whole seconds and grants itself up to ten budgets of extra time, so
// the engine mode also stops a search at the hard limit SetGuiTimeControl returns. The clock is
// read (a function giving the milliseconds since the search began) only when there is a
// deadline: a search without one costs no clock reading.
class HardDeadline {
  public:
    // A search starts with its move's limit in ms (0: none), counted from its start.
    void Start(int64_t limit_ms) { at_ms_ = limit_ms; }
    // A ponderhit makes the move the engine's own: its limit counts from then.
    template <typename Clock>
    void StartAtPonderHit(int64_t limit_ms, Clock elapsed_ms) {
        at_ms_ = limit_ms > 0 ? elapsed_ms() + limit_ms : 0;
    }
    // Whether the deadline has come. The first iteration is the search's to finish: see
    // MustFinishIteration, which the engine mode asks before any of its limits.
    template <typename Clock>
    bool Passed(Clock elapsed_ms) const {
        return at_ms_ > 0 && elapsed_ms() >= at_ms_;
    }

  private:
    int64_t at_ms_ = 0;  // ms since the search began; 0: none
};

}  // namespace brisane
