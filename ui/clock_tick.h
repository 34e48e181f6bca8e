// The clock that ticks: the side to move's clock redrawn every second, during the user's turn
// too, from the clock the engine keeps (the time left and when this move began). It only reads
// the engine: the clock update of the engine, which can stop a search, is never called here.
#pragma once

#include "platform/win.h"

namespace brisane {

constexpr UINT CLOCK_TIMER_ID = 1;
// Looked at four times a second, so the shown second never lags by more than a quarter.
constexpr UINT CLOCK_TICK_MS = 250;

void StartClockTicks(HWND hwnd);
// WM_TIMER of CLOCK_TIMER_ID.
void OnClockTick(HWND hwnd);

}  // namespace brisane
