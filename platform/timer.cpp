// Timers: each one posts WM_TIMER to its window at its interval, when the queue has nothing
// posted or typed before it; a late timer fires once, not once for every interval missed.
#include <algorithm>

#include "platform/internal.h"

namespace plat {

namespace {

// Call after each change to the timers or their due times, since next_timer_due is a cached
// minimum; with no timers it stays INT64_MAX.
void RecomputeNextDue(State& s) {
    s.next_timer_due = INT64_MAX;
    for (const State::Timer& t : s.timers) s.next_timer_due = std::min(s.next_timer_due, t.due);
}

}  // namespace

bool TakeDueTimer(State& s, int64_t now, HWND filter, UINT first, UINT last, bool remove,
                  MSG* msg) {
    // 0, 0 means no message filter; any other range must include WM_TIMER.
    if (first != 0 || last != 0)
        if (WM_TIMER < first || WM_TIMER > last) return false;
    // The first due timer in list order wins, even if a later one has waited longer.
    for (State::Timer& t : s.timers) {
        if (t.due > now || (filter && t.hwnd != filter)) continue;
        *msg = MSG{t.hwnd, WM_TIMER, t.id, 0, GetTickCount(), {0, 0}};
        // Without remove, the due time stands, so the next call can report the same timer again.
        if (remove) {
            // Counted from now, not from the old due time: interval 100, due 500, taken at 730
            // gives 830.
            t.due = now + t.interval;
            RecomputeNextDue(s);
        }
        return true;
    }
    return false;
}

int64_t TimerNow(int64_t now) {
    const State& s = S();
    return s.fake_time ? s.fake_now : now;
}

void KillTimersOf(HWND hwnd) {
    State& s = S();
    std::erase_if(s.timers, [hwnd](const State::Timer& t) { return t.hwnd == hwnd; });
    RecomputeNextDue(s);
}

}  // namespace plat

using namespace plat;

UINT SetTimer(HWND hwnd, UINT id, UINT milliseconds, void*) {
    if (!Win(hwnd) || id == 0) return 0;
    State& s = S();
    // Zero becomes 1, so a taken timer is never due again at the same now.
    const int64_t interval = std::max<int64_t>(1, milliseconds);
    const int64_t due = TimerNow(CoarseMs()) + interval;
    auto it = std::find_if(s.timers.begin(), s.timers.end(),
                           [&](const State::Timer& t) { return t.hwnd == hwnd && t.id == id; });
    // Restarting keeps the timer's place in the list.
    if (it != s.timers.end()) {
        it->interval = interval;
        it->due = due;
    } else {
        s.timers.push_back(State::Timer{hwnd, id, interval, due});
    }
    RecomputeNextDue(s);
    return id;
}

BOOL KillTimer(HWND hwnd, UINT id) {
    State& s = S();
    const size_t before = s.timers.size();
    std::erase_if(s.timers, [&](const State::Timer& t) { return t.hwnd == hwnd && t.id == id; });
    RecomputeNextDue(s);
    return s.timers.size() != before;
}
