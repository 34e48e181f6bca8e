// The wait before the computer's reply below full strength.
#include "ui/reply_pause.h"

#include <time.h>

#include "state/controls.h"
#include "state/levels.h"
#include "state/time_control.h"
#include "ui/chess_window.h"
#include "ui/ui_state.h"

namespace brisane {

namespace {

constexpr long IDLE_NANOSECONDS = 5 * 1000 * 1000;

// What the computer's clock has left; without a time control every move has its own fixed time,
// which no wait of a second endangers.
bool ClockIsShort(const Engine& e, Side side) {
    return e.time_control_on && ClockSeconds(e, side) < REPLY_PAUSE_CLOCK_FLOOR;
}

}  // namespace

void IdleBriefly() {
    const timespec pause{0, IDLE_NANOSECONDS};
    nanosleep(&pause, nullptr);
}

void StartReplyThinking() {
    const Engine& e = GameEngine();
    ReplyPause& p = ui.reply_pause;
    // In auto-play nobody waits for the reply.
    p.due = !AtFullStrength(e) && !e.both_sides;
    p.thinking_since = p.ticks();
}

void PauseBeforeReply(HWND hwnd) {
    ReplyPause& p = ui.reply_pause;
    if (!p.due) return;
    p.due = false;
    Engine& e = GameEngine();
    // 1. No wait after a second of thinking, nor with the clock short.
    if (ClockIsShort(e, e.computer_side)) return;
    if (p.ticks() - p.thinking_since >= REPLY_PAUSE_MS) return;
    // 2. The rest of the second, handing the user's messages on as a search does; the user's
    // next action (a command, Ctrl+C, closing the window) ends the wait at once.
    const bool search_stopped = BeginWait(e);
    while (p.ticks() - p.thinking_since < REPLY_PAUSE_MS) {
        PumpOneMessage(hwnd);
        if (WaitInterrupted(e)) break;
        p.idle();
    }
    EndWait(e, search_stopped);
    // 3. The wait was the computer's time.
    ChargeWait(e);
}

void EndReplyThinking() {
    ui.reply_pause.due = false;
}

}  // namespace brisane
