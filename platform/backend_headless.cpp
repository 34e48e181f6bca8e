// The headless backend: no display. Tests inject input and steps; framebuffers stay with the
// windows and can be written as PNG files.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <deque>
#include <map>
#include <vector>

#include "platform/headless.h"
#include "platform/internal.h"

namespace plat {

// Plays the host's part in memory, so that the layer can run and be tested with no screen. Input
// comes from two queues: events waiting to be read, and steps, which are functions WaitEvent runs
// one at a time once the events are used up. Show, Activate and the other calls of the layer only
// change the records in hosts, stack and focus. The functions in namespace headless work on the
// same object through B(): some queue events or steps, others read back what a host would show.
// Start comes first, since B() aborts unless the layer's state holds this backend.
class HeadlessBackend : public Backend {
  public:
    // What a host would show of a surface.
    struct Host {
        int state = 0;  // 0 hidden, 1 shown, 2 minimised
        bool framed = false;
        uint32_t owner = 0;
    };
    uint32_t CreateSurface(const SurfaceInfo& info) override {
        // A new surface is recorded as hidden whatever info.visible says; only Show changes that.
        // It takes its place in the stack already here.
        hosts[next_] = Host{0, info.decorated, info.owner};
        stack.push_back(next_);
        return next_++;
    }
    void DestroySurface(uint32_t s) override {
        hosts.erase(s);
        std::erase(stack, s);
        if (focus == s) focus = 0;
    }
    void SetTitle(uint32_t, const std::string&) override {}
    void SetGeometry(uint32_t, int, int, int, int) override {}
    // The host plays an X display without a window manager: a window shown and raised gets
    // the keyboard focus, and when the focused window goes the focus goes nowhere. A window
    // mapped comes to the top of the stack; nothing restacks windows behind the program's back.
    void Show(uint32_t s, SurfaceShow how) override {
        auto it = hosts.find(s);
        if (it == hosts.end()) return;
        // The old state is kept because only hidden to shown counts as mapping: ShowWithoutRaising
        // lifts a surface that was hidden (0 to 1), but leaves a minimised one (2 to 1) at its
        // place in the stack.
        const int was = it->second.state;
        it->second.state = how == SurfaceShow::Hide ? 0 : how == SurfaceShow::Minimize ? 2 : 1;
        if (how == SurfaceShow::ShowAndRaise || (was == 0 && it->second.state == 1)) Raise(s);
        // ShowWithoutRaising leaves the focus where it is; hiding or minimising the focused
        // surface leaves no surface focused.
        if (how == SurfaceShow::ShowAndRaise)
            focus = s;
        else if (it->second.state != 1 && focus == s)
            focus = 0;
    }
    void Activate(uint32_t s) override {
        if (auto it = hosts.find(s); it != hosts.end() && it->second.state == 1) {
            Raise(s);
            focus = s;
        }
    }
    void RaiseWithoutFocus(uint32_t s) override {
        if (auto it = hosts.find(s); it != hosts.end() && it->second.state == 1) Raise(s);
    }
    void Present(uint32_t, const Framebuffer&, const PixelRect&) override { ++presents; }
    bool PollEvent(Event* ev) override {
        if (events.empty()) return false;
        *ev = events.front();
        events.pop_front();
        return true;
    }
    // Queued events go first, and a step runs only when none is left. If a step pushes a press and
    // a release, this call returns the press and the next one the release, before any further
    // step.
    bool WaitEvent(Event* ev) override {
        for (;;) {
            if (PollEvent(ev)) return true;
            if (steps.empty()) {
                // Nothing here sets this back, so it stays true even if steps are added later.
                exhausted = true;
                return false;
            }
            // The step leaves the queue before it runs: it may itself wait for events in a nested
            // loop, which must go on with the following step and not start this one again.
            auto step = std::move(steps.front());
            steps.pop_front();
            step();
            // A step may post messages instead of input: let the queue look again.
            if (events.empty()) {
                ev->type = Event::Expose;
                ev->surface = 0;
                return true;
            }
        }
    }
    void Beep() override { ++beeps; }
    void SetCursorShape(CursorShape) override {}
    void SetIcon(uint32_t, const Framebuffer&) override {}
    void ScreenSize(int* w, int* h) override {
        *w = 1024;
        *h = 768;
    }

    // Queues an event and lets the next look at the queue see it.
    void Push(const Event& ev) {
        events.push_back(ev);
        S().poll_now = true;
    }

    std::deque<Event> events;
    std::deque<std::function<void()>> steps;
    std::map<uint32_t, Host> hosts;
    std::vector<uint32_t> stack;  // the host's stacking order of surfaces, bottom first
    uint32_t focus = 0;           // the surface with the host's keyboard focus
    int beeps = 0, presents = 0;
    bool exhausted = false;

  private:
    // Erasing first keeps each surface in the stack once, so that its position is its height.
    void Raise(uint32_t s) {
        std::erase(stack, s);
        stack.push_back(s);
    }
    // Numbering starts at 1 because 0 stands for no surface, in focus and owner alike.
    uint32_t next_ = 1;
};

std::unique_ptr<Backend> MakeHeadlessBackend() {
    return std::make_unique<HeadlessBackend>();
}

}  // namespace plat

using namespace plat;

namespace headless {

static HeadlessBackend& B() {
    auto* b = dynamic_cast<HeadlessBackend*>(S().backend.get());
    if (!b) {
        std::fprintf(stderr, "headless: the layer runs another backend\n");
        std::abort();
    }
    return *b;
}

void Start() {
    if (!FontsAvailable()) std::abort();
    InitState(MakeHeadlessBackend());
    S().fake_time = true;
}

// Moves the clock only; no event is queued to wake a waiting loop.
void AdvanceTime(int milliseconds) {
    S().fake_now += milliseconds;
}

void Stop() {
    ShutdownState();
}

HINSTANCE Instance() {
    return DefaultInstance();
}

// Takes a position relative to h and sends it to the surface of its top-level window: with h's
// origin at (10, 30), the point (5, 5) arrives as (15, 35). The button stays the left one, Event's
// default.
static void Mouse(HWND h, int x, int y, Event::Type type, int clicks) {
    Window* top = Win(TopLevelOf(h));
    if (!top) return;
    POINT o = FramebufferOrigin(h);
    Event ev;
    ev.type = type;
    ev.surface = top->surface;
    ev.x = o.x + x;
    ev.y = o.y + y;
    ev.clicks = clicks;
    B().Push(ev);
}

void Click(HWND h, int x, int y) {
    Mouse(h, x, y, Event::MouseDown, 1);
    Mouse(h, x, y, Event::MouseUp, 1);
}

void MouseDown(HWND h, int x, int y) {
    Mouse(h, x, y, Event::MouseDown, 1);
}
void MouseMove(HWND h, int x, int y) {
    Mouse(h, x, y, Event::MouseMove, 0);
}
void MouseUp(HWND h, int x, int y) {
    Mouse(h, x, y, Event::MouseUp, 1);
}

// Queues four events, with click counts 1, 1, 2, 2, as a host reports a double click.
void DoubleClick(HWND h, int x, int y) {
    Click(h, x, y);
    Mouse(h, x, y, Event::MouseDown, 2);
    Mouse(h, x, y, Event::MouseUp, 2);
}

void ClickCenter(HWND h) {
    RECT r;
    GetClientRect(h, &r);
    Click(h, r.right / 2, r.bottom / 2);
}

// Here x and y are framebuffer pixels already, so no origin is added.
static void FbClick(HWND top, int x, int y) {
    Window* w = Win(top);
    if (!w) return;
    for (auto type : {Event::MouseDown, Event::MouseUp}) {
        Event ev;
        ev.type = type;
        ev.surface = w->surface;
        ev.x = x;
        ev.y = y;
        B().Push(ev);
    }
}

void ClickMenuBar(HWND top, int index) {
    RECT r = MenuBarItemRect(top, index);
    FbClick(top, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void ClickPopupItem(HWND top, int bar_index, int item_index) {
    POINT p = PopupItemCenter(top, bar_index, item_index);
    FbClick(top, p.x, p.y);
}

// Without a ch the character is derived from vk and shift: 'A' gives 'a', or 'A' with shift.
// Digits ignore shift, so shifted punctuation needs its ch passed in. A given ch is kept as it is,
// even with ctrl. The event's surface stays 0, the active window.
void Key(int vk, bool shift, bool ctrl, bool alt, uint32_t ch) {
    if (!ch) {
        if (vk >= 'A' && vk <= 'Z')
            ch = shift ? vk : std::tolower(vk);
        else if ((vk >= '0' && vk <= '9') || vk == VK_SPACE)
            ch = vk;
        else if (vk == VK_RETURN)
            ch = '\r';
        else if (vk == VK_ESCAPE)
            ch = 27;
        else if (vk == VK_TAB)
            ch = '\t';
        else if (vk == VK_BACK)
            ch = 8;
        // Ctrl with a letter types its control character instead: 'C' is 0x43, and 0x43 & 0x1F is
        // 3.
        if (ctrl && vk >= 'A' && vk <= 'Z') ch = vk & 0x1F;
    }
    Event ev;
    ev.type = Event::KeyDown;
    ev.vk = vk;
    ev.ch = ch;
    ev.shift = shift;
    ev.ctrl = ctrl;
    ev.alt = alt;
    B().Push(ev);
    ev.type = Event::KeyUp;
    // The release carries no character, so each key types once.
    ev.ch = 0;
    B().Push(ev);
}

void Type(const std::string& text) {
    // Unsigned, because the cctype functions are undefined for negative values other than EOF.
    for (unsigned char c : text) {
        const int vk = std::isalpha(c)   ? std::toupper(c)
                       : std::isdigit(c) ? c
                       : c == ' '        ? VK_SPACE
                                         : 0;
        // A character with no key in the table above goes out with vk 0 and only its ch: '!'
        // becomes vk 0, ch '!', without shift.
        Key(vk, std::isupper(c) != 0, false, false, c);
    }
}

void CloseWindow(HWND top) {
    Window* w = Win(top);
    if (!w) return;
    Event ev;
    ev.type = Event::Close;
    ev.surface = w->surface;
    B().Push(ev);
}

static void HostEvent(HWND top, Event::Type type) {
    Window* w = Win(top);
    if (!w) return;
    // The host's record changes at once, before the layer has read the event, as the host has
    // already acted by then. Focus and stacking stay as they were.
    B().hosts[w->surface].state = type == Event::Minimize ? 2 : 1;
    Event ev;
    ev.type = type;
    ev.surface = w->surface;
    B().Push(ev);
}

void MinimizeFromHost(HWND top) {
    HostEvent(top, Event::Minimize);
}

void RestoreFromHost(HWND top) {
    HostEvent(top, Event::Restore);
}

// Null for a child window or one without a recorded surface. The pointer holds until that surface
// is destroyed, as map entries do not move.
static const HeadlessBackend::Host* HostOf(HWND top) {
    Window* w = Win(top);
    if (!w || !IsTopLevel(*w)) return nullptr;
    auto it = B().hosts.find(w->surface);
    return it == B().hosts.end() ? nullptr : &it->second;
}

// 0 means hidden, but also that no host record was found.
int HostState(HWND top) {
    const auto* h = HostOf(top);
    return h ? h->state : 0;
}

bool HostFramed(HWND top) {
    const auto* h = HostOf(top);
    return h && h->framed;
}

HWND HostFocus() {
    // Windows with surface 0 are passed over: they would otherwise match a focus of 0, which means
    // nobody has it.
    for (HWND t : S().top_levels)
        if (Window* w = Win(t); w && w->surface && w->surface == B().focus) return t;
    return nullptr;
}

// No event is queued, so the layer is not told of the loss.
void TakeHostFocus() {
    B().focus = 0;
}

bool HostAbove(HWND a, HWND b) {
    const Window* wa = Win(a);
    const Window* wb = Win(b);
    if (!wa || !wb) return false;
    const auto& stack = B().stack;
    const auto ia = std::find(stack.begin(), stack.end(), wa->surface);
    const auto ib = std::find(stack.begin(), stack.end(), wb->surface);
    // The stack runs from bottom to top, so the later position is the higher: in {1, 3, 2} surface
    // 2 is above 3. Hidden surfaces keep a position too and are compared like the rest.
    return ia != stack.end() && ib != stack.end() && ia > ib;
}

HWND HostOwner(HWND top) {
    const auto* h = HostOf(top);
    if (!h || !h->owner) return nullptr;
    for (HWND t : S().top_levels)
        if (Window* w = Win(t); w && w->surface == h->owner) return t;
    return nullptr;
}

// Steps run in the order they were added, each from a WaitEvent that finds no event queued.
void Then(std::function<void()> step) {
    B().steps.push_back(std::move(step));
}
bool InputExhausted() {
    return B().exhausted;
}
int PendingSteps() {
    return static_cast<int>(B().steps.size());
}
int Beeps() {
    return B().beeps;
}
int Presents() {
    return B().presents;
}

// Returns a copy, which later painting does not change. A child window gives the picture of its
// whole top-level window, an unknown one an empty framebuffer.
Framebuffer Snapshot(HWND top) {
    Window* w = Win(TopLevelOf(top));
    return w ? w->fb : Framebuffer{};
}

bool WritePng(HWND top, const std::string& path) {
    return plat::WritePng(path, Snapshot(top));
}

}  // namespace headless
