// The message queue: posted messages first, then input, then the quit request, then paint.
// Input events from the backend become mouse and key messages here. Any window procedure may
// pump the queue again (the search does), and modal loops do the same.
#include <time.h>

#include <chrono>

#include "platform/internal.h"

namespace plat {

namespace {

bool Matches(const MSG& m, HWND filter, UINT first, UINT last) {
    if (filter && m.hwnd != filter) return false;
    if (first == 0 && last == 0) return true;
    return m.message >= first && m.message <= last;
}

DWORD Now() {
    return GetTickCount();
}

// Dirty windows are shown at most this often while a program pumps without waiting.
constexpr int64_t kPresentMs = 12;

HWND TopBySurface(uint32_t surface) {
    for (HWND h : S().top_levels)
        if (Window* w = Win(h); w && w->surface == surface) return h;
    return nullptr;
}

// The first window, parents before children, that has something to paint.
HWND FindPaint(HWND h, HWND filter) {
    Window* w = Win(h);
    if (!w || !w->visible) return nullptr;
    if (w->update && (!filter || filter == h)) return h;
    for (HWND c : w->children)
        if (HWND p = FindPaint(c, filter)) return p;
    return nullptr;
}

// The user turned to a window that a modal dialog has disabled: the dialog comes to the front
// and takes the focus, so it cannot stay hidden behind its owner.
void RaiseModalOf(HWND top) {
    const auto& tops = S().top_levels;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        Window* w = Win(*it);
        if (w && w->visible && w->enabled && IsModalDialog(*it) && IsOwnedBy(*it, top)) {
            if (w->surface) S().backend->Show(w->surface, SurfaceShow::ShowAndRaise);
            SetActiveWindow(*it);
            ActivateOnHost(*it);
            return;
        }
    }
}

}  // namespace

void PostInput(const MSG& msg) {
    S().input.push_back(msg);
}

int64_t CoarseMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

namespace {

// Key message lParam: repeat count 1, the character typed in bits 16 to 28, Alt in bit 29,
// Shift in bit 30, Ctrl in bit 31.
LPARAM KeyParam(const Event& ev) {
    return 1 | (static_cast<LPARAM>(ev.ch & 0x1FFF) << 16) | (ev.alt ? (LPARAM{1} << 29) : 0) |
           (ev.shift ? (LPARAM{1} << 30) : 0) | (ev.ctrl ? (LPARAM{1} << 31) : 0);
}

// The host's close box: a window that a modal dialog has disabled brings the dialog forward
// instead.
void TranslateClose(const Event& ev) {
    HWND top = TopBySurface(ev.surface);
    Window* t = Win(top);
    if (!t) return;
    if (!t->enabled) {  // a modal dialog must be answered first
        RaiseModalOf(top);
        return;
    }
    MSG m{};
    m.time = Now();
    m.hwnd = top;
    m.message = WM_SYSCOMMAND;
    m.wParam = SC_CLOSE;
    PostInput(m);
}

void TranslateActivate(const Event& ev) {
    HWND top = TopBySurface(ev.surface);
    Window* t = Win(top);
    if (!t) return;
    if (!t->enabled)
        RaiseModalOf(top);
    else if (S().active != top)
        SetActiveWindow(top);
}

void TranslateMinimizeOrRestore(const Event& ev) {
    HWND top = TopBySurface(ev.surface);
    MinimizedByHost(top, ev.type == Event::Minimize);
    // The host may have dropped what the window showed.
    if (Window* t = Win(top); t && ev.type == Event::Restore) MarkTopDirty(*t, nullptr);
}

// The host moved the window: its rectangles follow, so screen points stay right.
void TranslateMoved(const Event& ev) {
    Window* t = Win(TopBySurface(ev.surface));
    if (!t) return;
    const int menu = t->menu ? MenuBarHeight() : 0;
    const int dx = ev.x - t->client.left, dy = ev.y + menu - t->client.top;
    t->rect = RECT{t->rect.left + dx, t->rect.top + dy, t->rect.right + dx, t->rect.bottom + dy};
    t->client =
        RECT{t->client.left + dx, t->client.top + dy, t->client.right + dx, t->client.bottom + dy};
}

// The mouse message of a button event, 0 for a button the layer does not report.
UINT MouseMessage(const Event& ev, const Window& target) {
    if (ev.type == Event::MouseMove) return WM_MOUSEMOVE;
    if (ev.button == Event::kLeftButton) {
        const bool dbl = ev.clicks >= 2 && target.cls && (target.cls->wc.style & CS_DBLCLKS);
        return ev.type == Event::MouseUp ? WM_LBUTTONUP : dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
    }
    if (ev.button == Event::kRightButton)
        return ev.type == Event::MouseUp ? WM_RBUTTONUP : WM_RBUTTONDOWN;
    return 0;
}

// Mouse input goes to the window under the mouse (or the one holding the capture); a left press
// on the menu bar opens the menu. A disabled window's press brings its modal dialog forward.
void TranslateMouse(const Event& ev) {
    HWND top = TopBySurface(ev.surface);
    Window* t = Win(top);
    if (!t) return;
    if (!t->enabled) {  // a modal dialog owns the input
        if (ev.type == Event::MouseDown) RaiseModalOf(top);
        return;
    }
    // A press activates the window and acts too; the host gets to know of the activation
    // (without a window manager nothing else gives the window the keyboard).
    if (ev.type == Event::MouseDown) {
        if (S().active != top) SetActiveWindow(top);
        ActivateOnHost(top);
    }
    MSG m{};
    m.time = Now();
    const int menu = t->menu ? MenuBarHeight() : 0;
    const POINT screen{ev.x + t->client.left, ev.y - menu + t->client.top};
    if (ev.type == Event::MouseDown && ev.button == Event::kLeftButton && ev.y < menu &&
        !S().capture) {
        m.hwnd = top;
        m.message = WM_NCLBUTTONDOWN;
        m.wParam = HTMENU;
        m.lParam = MAKELONG(screen.x, screen.y);
        m.pt = screen;
        PostInput(m);
        return;
    }
    HWND target = S().capture ? S().capture : WindowAtPoint(top, ev.x, ev.y);
    Window* tw = Win(target);
    if (!tw || !IsWindowEnabled(target)) return;
    // Moves matter only to a window holding the capture and to the menu loop.
    if (ev.type == Event::MouseMove && !S().capture && !S().menu_tracking) return;
    const POINT o = FramebufferOrigin(target);
    m.hwnd = target;
    m.lParam = MAKELONG(static_cast<WORD>(ev.x - o.x), static_cast<WORD>(ev.y - o.y));
    m.wParam = (ev.shift ? MK_SHIFT : 0) | (ev.ctrl ? MK_CONTROL : 0);
    m.pt = screen;
    m.message = MouseMessage(ev, *tw);
    if (!m.message) return;
    if (ev.type == Event::MouseDown && ev.button == Event::kLeftButton) m.wParam |= MK_LBUTTON;
    PostInput(m);
}

// Keys go to the focus window of the active window (or to the active window itself); with Alt
// (or F10, or Alt itself) they are system keys. Alt pressed and released alone opens the menu.
void TranslateKey(const Event& ev) {
    HWND top = S().active;
    Window* t = Win(top);
    if (!t || !t->enabled) return;
    const bool down = ev.type == Event::KeyDown;
    if (ev.vk == VK_MENU) {
        if (down) S().alt_alone = true;
    } else if (down) {
        S().alt_alone = false;
    }
    HWND target = S().focus && TopLevelOf(S().focus) == top ? S().focus : top;
    const bool sys = ev.alt || ev.vk == VK_F10 || ev.vk == VK_MENU;
    MSG m{};
    m.time = Now();
    m.hwnd = target;
    m.message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    m.wParam = static_cast<WPARAM>(ev.vk);
    m.lParam = KeyParam(ev);
    PostInput(m);
    if (!down && ev.vk == VK_MENU && S().alt_alone) {
        S().alt_alone = false;
        if (t->menu) {
            MSG k{top, WM_SYSCOMMAND, SC_KEYMENU, 0, Now(), {0, 0}};
            PostInput(k);
        }
    }
}

}  // namespace

void TranslateEvent(const Event& ev) {
    switch (ev.type) {
        case Event::Close:
            TranslateClose(ev);
            return;
        case Event::Activate:
            TranslateActivate(ev);
            return;
        case Event::Expose:
            if (Window* t = Win(TopBySurface(ev.surface))) MarkTopDirty(*t, nullptr);
            return;
        case Event::Minimize:
        case Event::Restore:
            TranslateMinimizeOrRestore(ev);
            return;
        case Event::Moved:
            TranslateMoved(ev);
            return;
        case Event::MouseDown:
        case Event::MouseUp:
        case Event::MouseMove:
            TranslateMouse(ev);
            return;
        case Event::KeyDown:
        case Event::KeyUp:
            TranslateKey(ev);
            return;
    }
}

// Input from the backend, at most once a clock step unless asked for sooner.
static void PollBackend(State& s, int64_t now) {
    Event ev;
    while (s.backend->PollEvent(&ev)) s.raw.push_back(ev);
    s.poll_now = false;
    s.next_poll = now + 1;
}

// A modal loop leaves the program's held messages where they are, in order.
bool HeldFromModalLoop(const State& s, const MSG& m) {
    return s.modal_depth > 0 && m.message >= s.held_first && m.message <= s.held_last;
}

bool NextMessage(MSG* msg, HWND filter, UINT first, UINT last, Fetch how) {
    const bool remove = how != Fetch::Peek;
    const bool wait = how == Fetch::WaitAndRemove;
    State& s = S();
    for (;;) {
        if (s.dispatch_depth == 0 && !s.graveyard.empty()) s.graveyard.clear();
        const int64_t now = CoarseMs();
        if (wait || s.poll_now || now >= s.next_poll) PollBackend(s, now);
        if (!s.posted.empty())
            for (auto it = s.posted.begin(); it != s.posted.end(); ++it)
                if (Matches(*it, filter, first, last) && !HeldFromModalLoop(s, *it)) {
                    *msg = *it;
                    if (remove) s.posted.erase(it);
                    return true;
                }
        // Input events become messages one at a time, when the ones before them have been
        // taken, so focus, capture and menus are those of that moment.
        while (!s.input.empty() || !s.raw.empty()) {
            for (auto it = s.input.begin(); it != s.input.end(); ++it)
                if (Matches(*it, filter, first, last)) {
                    *msg = *it;
                    if (remove) s.input.erase(it);
                    return true;
                }
            if (s.raw.empty()) break;
            const Event e = s.raw.front();
            s.raw.pop_front();
            TranslateEvent(e);
        }
        // A timer due (the common idle look has none due: one comparison).
        if (const int64_t timer_now = s.fake_time ? s.fake_now : now;
            timer_now >= s.next_timer_due &&
            TakeDueTimer(s, timer_now, filter, first, last, remove, msg))
            return true;
        if (s.quit && !filter &&
            (first == 0 && last == 0 ? true : (WM_QUIT >= first && WM_QUIT <= last))) {
            *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(s.quit_code), 0, Now(), {0, 0}};
            if (remove) s.quit = false;
            return true;
        }
        if (s.paint_pending &&
            (first == 0 && last == 0 ? true : (WM_PAINT >= first && WM_PAINT <= last))) {
            for (HWND t : std::vector<HWND>(s.top_levels))
                if (HWND p = FindPaint(t, filter)) {
                    *msg = MSG{p, WM_PAINT, 0, 0, Now(), {0, 0}};
                    return true;
                }
            if (!filter) s.paint_pending = false;
        }
        if (wait || now >= s.next_present) {
            PresentDirty();
            s.next_present = now + kPresentMs;
        }
        if (!wait) return false;
        Event ev;
        const bool got = s.timers.empty() || s.fake_time
                             ? s.backend->WaitEvent(&ev)
                             : s.backend->WaitEventFor(
                                   &ev, static_cast<int>(std::max<int64_t>(
                                            1, std::min<int64_t>(s.next_timer_due - now, 1000))));
        if (got) {
            s.raw.push_back(ev);
        } else if (!s.quit) {
            // No input will ever come (headless tests whose script has run out): end the loops
            // the way a closed session would, with a quit request.
            s.quit = true;
            s.quit_code = -1;
        } else if (filter) {
            return false;
        }
    }
}

}  // namespace plat

using namespace plat;

void HoldMessagesInModalLoops(UINT first, UINT last) {
    S().held_first = first;
    S().held_last = last;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last) {
    if (!msg) return FALSE;
    NextMessage(msg, hwnd, first, last, Fetch::WaitAndRemove);
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove) {
    if (!msg) return FALSE;
    const Fetch how = (remove & PM_REMOVE) ? Fetch::PeekAndRemove : Fetch::Peek;
    return NextMessage(msg, hwnd, first, last, how) ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    const WPARAM ch = static_cast<WPARAM>((msg->lParam >> 16) & 0x1FFF);
    if (!ch) return FALSE;
    MSG m = *msg;
    m.message = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    m.wParam = ch;
    S().posted.push_back(m);
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg || !msg->hwnd) return 0;
    Window* w = Win(msg->hwnd);
    if (!w) return 0;
    if (msg->message == WM_PAINT) {
        const int serial = w->paint_serial;
        const LRESULT r = CallWindowProc(msg->hwnd, WM_PAINT, 0, 0);
        Window* again = Win(msg->hwnd);
        if (again && again->paint_serial == serial) ValidateRect(msg->hwnd, nullptr);
        return r;
    }
    return CallWindowProc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd && !Win(hwnd)) return FALSE;
    S().posted.push_back(MSG{hwnd, message, wParam, lParam, GetTickCount(), {0, 0}});
    return TRUE;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProc(hwnd, message, wParam, lParam);
}

void PostQuitMessage(int exit_code) {
    S().quit = true;
    S().quit_code = exit_code;
}

// A key counts for the accelerators of hwnd when it is addressed to hwnd's top-level window or
// to a modeless window owned by it (directly or through other modeless windows), or to their
// children. Any other window keeps its keys: one without an owner (the help viewer), a message
// box or a modal dialog.
static bool AcceleratorsApply(HWND hwnd, HWND target) {
    const HWND mine = TopLevelOf(hwnd);
    HWND t = TopLevelOf(target);
    while (t) {
        if (t == mine) return true;
        Window* w = Win(t);
        if (!w || IsModalDialog(t)) return false;
        t = w->owner;
    }
    return false;
}

int TranslateAccelerator(HWND hwnd, HACCEL table, const MSG* msg) {
    if (!msg) return 0;
    const bool key = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
    const bool chr = msg->message == WM_CHAR;
    if (!key && !chr) return 0;
    if (!Win(hwnd) || !AcceleratorsApply(hwnd, msg->hwnd)) return 0;
    auto it = S().accelerators.find(Key(table));
    if (it == S().accelerators.end()) return 0;
    const bool alt = (msg->lParam >> 29) & 1, shift = (msg->lParam >> 30) & 1,
               ctrl = (msg->lParam >> 31) & 1;
    for (const ACCEL& a : it->second) {
        bool hit;
        if (a.fVirt & FVIRTKEY)
            hit = key && a.key == msg->wParam && alt == ((a.fVirt & FALT) != 0) &&
                  shift == ((a.fVirt & FSHIFT) != 0) && ctrl == ((a.fVirt & FCONTROL) != 0);
        else
            hit = chr && a.key == msg->wParam && alt == ((a.fVirt & FALT) != 0);
        if (!hit) continue;
        SendMessage(hwnd, WM_COMMAND, a.cmd, MAKELONG(0, 1));
        return 1;
    }
    return 0;
}

DWORD GetTickCount() {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}
