// The computer's reply to the user below full strength is not instant: a move found in less than
// about a second is shown when the second is up, as a person would play it. The wait is spent on
// the computer's own clock, never when that clock has less than a minute left, and the window
// stays responsive through it: the user's next action ends it.
#pragma once

#include "platform/win.h"

namespace brisane {

// A reply comes this long after the computer began thinking.
constexpr DWORD REPLY_PAUSE_MS = 1000;
// With less than this left on its clock the computer does not wait.
constexpr int32_t REPLY_PAUSE_CLOCK_FLOOR = 60;

// Sleeps a few milliseconds between two looks at the queue during the wait.
void IdleBriefly();

// The wait of the move being chosen.
struct ReplyPause {
    bool due = false;          // the move being chosen answers the user, below full strength
    DWORD thinking_since = 0;  // when its thinking began, on the wait's clock
    // The wait's clock in milliseconds and its step between two looks at the queue; tests
    // replace them.
    DWORD (*ticks)() = GetTickCount;
    void (*idle)() = IdleBriefly;
};

// The computer's turn begins: a reply to the user below full strength will wait.
void StartReplyThinking();
// The move is found and about to be shown: waits the rest of the second, if it is due.
void PauseBeforeReply(HWND hwnd);
// The turn is over, with or without a move shown.
void EndReplyThinking();

}  // namespace brisane
