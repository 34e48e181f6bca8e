// Time management: the budget of a move, the extra-time rules, the hard limit and the clocks.
#include "state/time_control.h"

#include <algorithm>

#include "state/engine.h"

namespace brisane {

void UpdateClock(Engine& e, ClockUpdate update) {
    const int32_t now = e.display->Now();
    // 1. The time spent on this move; a clock that goes backwards gives 0, never a negative time.
    e.elapsed_time = now - e.move_start_time;
    if (e.elapsed_time < 0) e.elapsed_time = 0;
    // 2-3. At most one update a second.
    e.next_time_check = AddNodes(e.next_time_check, CLOCK_CHECK_NODES);
    if (e.elapsed_time <= e.last_elapsed_time && update != CLOCK_RESTART) return;
    // 4. The hard limit: the budget and the extra time granted are spent (but for the first
    // iteration, which always finishes).
    if (e.elapsed_time > e.time_budget + e.bonus_time && !MustFinishIteration(e))
        e.stop_search = true;
    // 5. Remember this second; a restart begins the next move's time.
    e.last_elapsed_time = e.elapsed_time;
    if (update == CLOCK_RESTART) {
        e.move_start_time = now;
        e.last_elapsed_time = 0;
    }
    // 6-8. The speed over the thinking on both sides' time, the next check, the clock shown.
    const int32_t spent = e.ponder_time + e.elapsed_time;
    e.nodes_per_second = (e.elapsed_time > 0 && spent > 0) ? e.node_count / spent : 0;
    e.next_time_check = AddNodes(e.node_count, CLOCK_CHECK_NODES);
    e.display->ShowClock(e);
}

void StartMoveClock(Engine& e) {
    e.move_start_time = e.display->Now();
    UpdateClock(e, CLOCK_RESTART);
}

bool MustFinishIteration(const Engine& e) {
    return e.search_depth <= 1;
}

void ResetTimeControl(Engine& e) {
    if (e.time_control_on) {
        e.moves_left[WHITE] = e.moves_left[BLACK] = e.period_moves;
        e.clock_left[WHITE] = e.clock_left[BLACK] = 60 * static_cast<int32_t>(e.period_minutes);
    } else {
        e.moves_left[WHITE] = e.moves_left[BLACK] = 0;
        e.clock_left[WHITE] = e.clock_left[BLACK] = 0;
        e.fixed_move_time = 60 * static_cast<int32_t>(e.period_minutes);
    }
    e.elapsed_time = 0;
    UpdateClock(e, CLOCK_RESTART);
}

void KeepOrInstallTimeControl(Engine& e) {
    if (e.time_control_on == 1) {
        ResetTimeControl(e);
    } else if (e.fixed_move_time == 0) {
        e.period_moves = 60;
        e.period_minutes = 5;
        e.time_overhead = 1;
        e.time_control_on = 1;
        ResetTimeControl(e);
    }
}

void ChargeComputerMove(Engine& e, Side side) {
    if (!e.time_control_on) return;
    e.clock_left[side] -= e.time_overhead + e.elapsed_time;
    e.moves_left[side] -= 1;
    if (e.moves_left[side] == 0) ResetTimeControl(e);
}

int32_t ClockSeconds(const Engine& e, Side side) {
    return e.time_control_on == 1 ? e.clock_left[side] - e.elapsed_time : e.elapsed_time;
}

void SetTimeControl(Engine& e, int16_t moves, int16_t minutes) {
    e.period_moves = moves;
    e.period_minutes = minutes;
    e.time_control_on = moves > 1 ? 1 : 0;
    ResetTimeControl(e);
}

void ComputeTimeBudget(Engine& e, Side side, bool pondering) {
    // 32-bit arithmetic, truncating divisions.
    if (e.time_control_on) {
        // The clock is shared among the moves left and three more held in reserve, so the last
        // moves of a period still get time; each move also costs the overhead beyond thinking.
        if (e.moves_left[side] == -3) {
            e.time_budget = 0;
        } else {
            e.time_budget = e.clock_left[side] / (e.moves_left[side] + 3) - e.time_overhead;
        }
        // Early in the period, with many moves left, the budget grows by up to a half: the
        // opening and middle game deserve more thought than the moves just before the control.
        e.time_budget += e.time_budget * e.moves_left[side] / (2 * e.period_moves + 1);
    } else {
        e.time_budget = e.fixed_move_time;
    }
    if (pondering) e.time_budget = PONDER_BUDGET;
    if (e.search_depth > 0 && e.tree[0].score > e.prior_score - e.score_margin) {
        // A search continued from the user's time that still stands by its score: the thinking
        // done on the user's time counts.
        e.time_budget -= e.ponder_time;
    } else if (e.time_budget < 1) {
        e.time_budget = 1;
    }
}

int32_t FailLowBonusTime(const Engine& e) {
    return 10 * e.time_budget;
}

int32_t RootBonusTime(const Engine& e, int16_t best, int16_t alpha, const TreeEntry& entry) {
    const int16_t drop = I16(best - e.prior_score);  // against the last iteration's score
    const int16_t lead = I16(best - entry.score);    // against this move's last score
    const int u = e.score_margin;
    // Nothing has reached the window yet: the root is failing low, take whatever it needs.
    if (best < alpha) return FailLowBonusTime(e);
    // Holding the score and far ahead of the move to come: the choice is clear, save time.
    if (drop > -u && lead > 4 * u) return -(e.time_budget / 3);
    if (drop > -u) return 0;
    // The score is falling: the further it falls, the longer a better move is looked for.
    if (drop > -3 * u) return e.time_budget;
    if (drop > -9 * u) return 3 * e.time_budget;
    return 5 * e.time_budget;
}

int32_t IterationBonusTime(const Engine& e, int16_t second) {
    // Holding the score and clearly ahead of the second best move: no extra time.
    if (e.root_score > e.prior_score - e.score_margin && e.root_score > second + 250) return 0;
    // Slipping a little, or a close second: one more budget; falling further: three.
    if (e.root_score > e.prior_score - 3 * e.score_margin) return e.time_budget;
    return 3 * e.time_budget;
}

bool NoTimeForNextIteration(const Engine& e) {
    // An iteration takes about as long as all before it together: none is started once half the
    // budget and a quarter of the extra time are gone.
    return 2 * e.time_budget + e.bonus_time < 4 * e.elapsed_time;
}

// The engine mode's clocks ----------------------------------------------------------------------
namespace {
// Moves to go assumed in a sudden-death game.
constexpr long long SUDDEN_DEATH_MOVES = 30;
}  // namespace

int64_t SetGuiTimeControl(Engine& e, Side side, const GuiClock& clock) {
    // A fixed time for the move: the engine thinks that long (in whole seconds, at least one),
    // and the hard limit keeps a little for the GUI's own overhead.
    if (clock.move_time >= 0) {
        e.time_control_on = 0;
        e.fixed_move_time =
            static_cast<int32_t>(std::clamp(clock.move_time / 1000, 1LL, MAX_THINK_SECONDS));
        return std::max<long long>(1, clock.move_time - 30);
    }
    const long long time = clock.time[side];
    const long long inc = clock.increment[side];
    if (time < 0) {  // no clock: depth, mate, nodes, infinite, or nothing
        e.time_control_on = 0;
        e.fixed_move_time = UNLIMITED_MOVE_SECONDS;
        return 0;
    }
    // A clock: a period of the moves to go, each of which will earn its increment.
    const long long mtg =
        clock.moves_to_go > 0 ? std::min<long long>(clock.moves_to_go, 200) : SUDDEN_DEATH_MOVES;
    const long long available = time + inc * (mtg - 1);
    e.time_control_on = 1;
    e.period_moves = static_cast<int16_t>(mtg);
    e.moves_left[side] = static_cast<int16_t>(mtg);
    e.clock_left[side] = static_cast<int32_t>(std::min(available / 1000, MAX_THINK_SECONDS));
    e.time_overhead = time >= 30000 ? 1 : 0;
    // The engine counts whole seconds and grants itself extra time when its score drops; the
    // hard limit keeps every move within twice the average left per move and within half the
    // usable clock, after a reserve for the GUI's overhead.
    const long long reserve = std::min<long long>(1000, time / 10) + 50;
    const long long usable = std::max<long long>(0, time - reserve);
    const long long average = (usable + inc * (mtg - 1)) / mtg;
    const long long cap = usable / 2 + inc / 2;
    return std::max<long long>(10, std::min(2 * average, cap));
}

}  // namespace brisane
