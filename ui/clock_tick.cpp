// The ticking clock.
#include "ui/clock_tick.h"

#include "state/engine.h"
#include "ui/status.h"
#include "ui/ui_state.h"

namespace brisane {

void StartClockTicks(HWND hwnd) {
    ui.clock_ticking = SetTimer(hwnd, CLOCK_TIMER_ID, CLOCK_TICK_MS, nullptr) != 0;
}

void OnClockTick(HWND) {
    Engine& e = GameEngine();
    // Nobody's time runs in setup or after the game.
    if (ui.setup_mode || e.game_over) return;
    const Side side = e.side_to_move;
    int32_t spent = e.display->Now() - e.move_start_time;
    if (spent < 0) spent = 0;
    ShowClockSeconds(side, e.time_control_on == 1 ? e.clock_left[side] - spent : spent);
}

}  // namespace brisane
