// The engine's controls: sides, turn, modes of play and options.
#include "state/controls.h"

#include <algorithm>

#include "state/time_control.h"

namespace brisane {

// The front end ---------------------------------------------------------------------------------
void SetDisplay(Engine& e, Display& display) {
    // Only the address is kept, so the display must outlive its use here; DisplayScope relies on
    // this to put the earlier one back.
    e.display = &display;
}

// The sides -------------------------------------------------------------------------------------
void SetComputerSide(Engine& e, Side side) {
    e.computer_side = side;
    e.opponent_side = opponent_of[side];
}

void SetUserSide(Engine& e, Side side) {
    SetComputerSide(e, opponent_of[side]);
}

void SwapSides(Engine& e) {
    SetComputerSide(e, e.opponent_side);
}

void ChooseComputerSide(Engine& e, Side side) {
    SetComputerSide(e, side);
    e.force_mode = false;
    e.search_depth = 0;
}

// The colour standing on the last move's target square is the mover's, so the other side is to
// play: after a White move it returns BLACK. With no recorded move, or an empty target square,
// side_to_move decides.
Side SideToPlay(const Engine& e) {
    if (e.game_count > 0) {
        const int to = MoveTo(e.game_record[e.game_count].move);
        if (e.side_on[to] != NEUTRAL) return opponent_of[e.side_on[to]];
    }
    return e.side_to_move;
}

void GiveUserTheMove(Engine& e) {
    e.side_to_move = e.opponent_side;
}

// Stopping and thinking -------------------------------------------------------------------------
void InterruptComputer(Engine& e) {
    e.stop_search = true;
    e.both_sides = false;
}

void ForgetThinking(Engine& e) {
    e.search_depth = 0;
    ClearPonderTime(e);
}

void ClearPonderTime(Engine& e) {
    e.ponder_time = 0;
}

void ForgetHint(Engine& e) {
    e.hint_move = 0;
    ForgetThinking(e);
}

void EndGame(Engine& e) {
    e.game_over = true;
    e.hint_move = 0;
}

void StartGameFromSetup(Engine& e) {
    SetCastlingFromHomeSquares(e);
    SetUpFreshPosition(e);
    e.game_over = false;
    ForgetHint(e);
}

// Waiting before a reply ------------------------------------------------------------------------
bool BeginWait(Engine& e) {
    const bool stopped = e.stop_search;
    // Cleared so that WaitInterrupted sees only a stop raised during the wait.
    e.stop_search = false;
    return stopped;
}

bool WaitInterrupted(const Engine& e) {
    return e.stop_search;
}

void EndWait(Engine& e, bool search_stopped) {
    // Either stop is enough: a user action during the wait survives even when the search itself
    // was not stopped.
    e.stop_search = e.stop_search || search_stopped;
}

void ChargeWait(Engine& e) {
    const int32_t now = e.display->Now();
    // Calendar time may stand still or step back; then nothing is charged.
    if (now <= e.move_start_time) return;
    e.elapsed_time += now - e.move_start_time;
    // The start moves up to now, so a second call cannot charge the same seconds again: start 100
    // and now 103 add 3 and leave the start at 103.
    e.move_start_time = now;
}

void ChargeWaitToNobody(Engine& e, int32_t since) {
    const int32_t waited = e.display->Now() - since;
    // With start 100, since 110 and now 115, the start becomes 105, so the move still shows 10
    // seconds used.
    if (waited > 0) e.move_start_time += waited;
}

// The modes of play -----------------------------------------------------------------------------
void SetForceMode(Engine& e, bool on) {
    e.force_mode = on;
    if (on) {
        e.both_sides = false;
        SetUserSide(e, SideToPlay(e));
    } else if (e.time_control_on && (e.moves_left[WHITE] <= 0 || e.moves_left[BLACK] <= 0)) {
        ResetTimeControl(e);
    }
}

void PassForcedMove(Engine& e) {
    // This comes before the swap, while opponent_side is still the side that moved.
    if (e.time_control_on && e.moves_left[e.opponent_side] <= 0) ResetTimeControl(e);
    SwapSides(e);
}

void SetBothSides(Engine& e, bool on) {
    e.both_sides = on;
    e.easy_mode = true;
    e.search_depth = 0;
    e.force_mode = false;
}

// Options ---------------------------------------------------------------------------------------
void SetBeep(Engine& e, bool on) {
    e.beep_enabled = on;
}

void SetHashTable(Engine& e, bool on) {
    e.hash_enabled = on;
}

void SetEasyMode(Engine& e, bool on) {
    e.easy_mode = on;
}

void SetReverseBoard(Engine& e, bool on) {
    e.reverse_board = on;
}

void SetStatsWindowOpen(Engine& e, bool open) {
    e.stats_window_open = open;
}

void SetRandomPlay(Engine& e, bool on) {
    // The range doubles as the on/off flag that RandomPlay reads.
    e.random_range = on ? RANDOM_SCORE_RANGE : 0;
}

bool RandomPlay(const Engine& e) {
    return e.random_range != 0;
}

void SetAWindow(Engine& e, int16_t value) {
    e.a_window = std::clamp(value, WINDOW_MIN, WINDOW_MAX);
}

void SetBWindow(Engine& e, int16_t value) {
    e.b_window = std::clamp(value, WINDOW_MIN, WINDOW_MAX);
}

void SetContempt(Engine& e, int16_t value) {
    e.contempt = std::clamp(value, CONTEMPT_MIN, CONTEMPT_MAX);
}

void SetMaxSearchDepth(Engine& e, int16_t value) {
    // Out-of-range values move to the nearest bound: 0 becomes 1, 40 becomes 29. The upper bound
    // keeps the per-ply arrays large enough, as depth 29 writes up to index 42 of 48.
    e.max_search_depth = std::clamp(value, DEPTH_MIN, DEPTH_MAX);
}

}  // namespace brisane
