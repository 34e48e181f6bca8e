// The SDL2 backend: one host window per top-level window, the framebuffer shown enlarged by a
// whole factor (from the display size, or $BRISANE_SCALE), input turned into events, and a
// short tone for the beep.
#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "platform/internal.h"
#include "platform/raise_x11.h"

namespace plat {

namespace {

int KeyToVk(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return VK_F1 + (k - SDLK_F1);
    switch (k) {
        case SDLK_BACKSPACE:
            return VK_BACK;
        case SDLK_TAB:
            return VK_TAB;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return VK_RETURN;
        case SDLK_ESCAPE:
            return VK_ESCAPE;
        case SDLK_SPACE:
            return VK_SPACE;
        case SDLK_PAGEUP:
            return VK_PRIOR;
        case SDLK_PAGEDOWN:
            return VK_NEXT;
        case SDLK_END:
            return VK_END;
        case SDLK_HOME:
            return VK_HOME;
        case SDLK_LEFT:
            return VK_LEFT;
        case SDLK_UP:
            return VK_UP;
        case SDLK_RIGHT:
            return VK_RIGHT;
        case SDLK_DOWN:
            return VK_DOWN;
        case SDLK_INSERT:
            return VK_INSERT;
        case SDLK_DELETE:
            return VK_DELETE;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return VK_SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return VK_CONTROL;
        case SDLK_LALT:
        case SDLK_RALT:
            return VK_MENU;
        default:
            return 0;
    }
}

// The character a key types, on a US layout for the shifted punctuation.
uint32_t KeyToChar(SDL_Keycode k, bool shift, bool ctrl) {
    if (k >= SDLK_a && k <= SDLK_z) {
        if (ctrl) return static_cast<uint32_t>(k - SDLK_a + 1);
        return static_cast<uint32_t>(shift ? 'A' + (k - SDLK_a) : k);
    }
    switch (k) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return '\r';
        case SDLK_ESCAPE:
            return 27;
        case SDLK_BACKSPACE:
            return 8;
        case SDLK_TAB:
            return '\t';
        default:
            break;
    }
    if (ctrl) return 0;
    if (k >= 0x20 && k < 0x7F) {
        if (!shift) return static_cast<uint32_t>(k);
        static const char kFrom[] = "1234567890-=[]\\;',./`";
        static const char kTo[] = "!@#$%^&*()_+{}|:\"<>?~";
        for (int i = 0; kFrom[i]; ++i)
            if (k == kFrom[i]) return static_cast<uint32_t>(kTo[i]);
        return static_cast<uint32_t>(k);
    }
    if (k >= 0xA0 && k < 0x40000000) return static_cast<uint32_t>(k);
    return 0;
}

// ALSA writes every failed look for a sound card to stderr, eight lines on a machine without
// one. Its error handler is global to the library: the one in the copy SDL will load is replaced
// by a silent one before SDL looks for sound. The library stays loaded for the handler's sake.
extern "C" void QuietAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(QuietAlsaError);
}

class SdlBackend : public Backend {
  public:
    explicit SdlBackend(int scale) : scale_(scale) {}
    ~SdlBackend() override {
        for (auto& [id, w] : windows_) SDL_DestroyWindow(w);
        for (SDL_Cursor* c : cursors_)
            if (c) SDL_FreeCursor(c);
        if (audio_) SDL_CloseAudioDevice(audio_);
        SDL_Quit();
    }

    uint32_t CreateSurface(const SurfaceInfo& info) override {
        Uint32 flags = SDL_WINDOW_HIDDEN;
        if (!info.decorated) flags |= SDL_WINDOW_BORDERLESS;
        SDL_Window* owner = Find(info.owner);
        // An owned window (dialog, message box, statistics) is a dialog to the window manager
        // and stays above its owner: SDL sets WM_TRANSIENT_FOR on X11 (and the parent on
        // Wayland) and blocks no input; the layer disables the owner of a modal dialog itself.
        // The window surface is made at once: SDL may make the host window anew for it, which
        // would lose the type and the owner.
        if (owner) SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "_NET_WM_WINDOW_TYPE_DIALOG");
        SDL_Window* w = SDL_CreateWindow(info.title.c_str(), info.x * scale_, info.y * scale_,
                                         std::max(1, info.width * scale_),
                                         std::max(1, info.height * scale_), flags);
        if (w) SDL_GetWindowSurface(w);
        if (owner) SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "");
        if (!w) return 0;
        if (owner) SDL_SetWindowModalFor(w, owner);
        const uint32_t id = next_++;
        windows_[id] = w;
        by_sdl_[SDL_GetWindowID(w)] = id;
        return id;
    }
    void DestroySurface(uint32_t s) override {
        auto it = windows_.find(s);
        if (it == windows_.end()) return;
        by_sdl_.erase(SDL_GetWindowID(it->second));
        shown_surface_.erase(s);
        minimized_.erase(s);
        SDL_DestroyWindow(it->second);
        windows_.erase(it);
    }
    void SetTitle(uint32_t s, const std::string& t) override {
        if (SDL_Window* w = Find(s)) SDL_SetWindowTitle(w, t.c_str());
    }
    void SetGeometry(uint32_t s, int x, int y, int width, int height) override {
        SDL_Window* w = Find(s);
        if (!w) return;
        SDL_SetWindowSize(w, std::max(1, width * scale_), std::max(1, height * scale_));
        SDL_SetWindowPosition(w, x * scale_, y * scale_);
    }
    void Show(uint32_t s, SurfaceShow how) override {
        SDL_Window* w = Find(s);
        if (!w) return;
        if (how == SurfaceShow::Hide) {
            SDL_HideWindow(w);
        } else if (how == SurfaceShow::Minimize) {
            SDL_MinimizeWindow(w);
            minimized_.insert(s);
        } else {
            // Showing a window that is shown already changes nothing in SDL: a minimised one
            // has to be restored (SDL learns of a minimise only from a later event, so the
            // backend remembers its own).
            if (minimized_.erase(s) || (SDL_GetWindowFlags(w) & SDL_WINDOW_MINIMIZED))
                SDL_RestoreWindow(w);
            SDL_ShowWindow(w);
            if (how == SurfaceShow::ShowAndRaise) SDL_RaiseWindow(w);
        }
    }
    // Without a window manager nobody else gives the keyboard to a window: SDL focuses a window
    // when it shows it, and when that window goes the focus goes nowhere. With one, the raise
    // asks it to activate the window and the focus request agrees with it.
    void Activate(uint32_t s) override {
        SDL_Window* w = Find(s);
        if (!w || SDL_GetKeyboardFocus() == w || minimized_.count(s)) return;
        const Uint32 flags = SDL_GetWindowFlags(w);
        if (!(flags & SDL_WINDOW_SHOWN) || (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)))
            return;
        SDL_RaiseWindow(w);
        SDL_SetWindowInputFocus(w);
    }
    // SDL_RaiseWindow would also ask a window manager to activate the window (which would hand
    // the activation back and forth between owner and owned): on X11 the window is restacked
    // alone. Elsewhere the host keeps owned windows above their owner itself.
    void RaiseWithoutFocus(uint32_t s) override {
        SDL_Window* w = Find(s);
        if (!w || minimized_.count(s)) return;
        const Uint32 flags = SDL_GetWindowFlags(w);
        if (!(flags & SDL_WINDOW_SHOWN) || (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)))
            return;
        RaiseX11WindowAlone(w);
    }
    void Present(uint32_t s, const Framebuffer& fb, const PixelRect& area) override {
        SDL_Window* w = Find(s);
        if (!w || fb.width <= 0 || fb.height <= 0) return;
        SDL_Surface* surf = SDL_GetWindowSurface(w);
        if (!surf) return;
        // Only the changed area goes to the display, unless SDL made a new surface (after a
        // change of size) that holds nothing yet.
        PixelRect a = area;
        if (shown_surface_[s] != surf || a.Empty()) a = PixelRect{0, 0, fb.width, fb.height};
        shown_surface_[s] = surf;
        const int x0 = std::min(a.left * scale_, surf->w), x1 = std::min(a.right * scale_, surf->w);
        const int y0 = std::min(a.top * scale_, surf->h), y1 = std::min(a.bottom * scale_, surf->h);
        if (x1 <= x0 || y1 <= y0) return;
        SDL_LockSurface(surf);
        const bool same_layout = surf->format->format == SDL_PIXELFORMAT_RGB888;
        if (!same_layout) scaled_.resize(static_cast<size_t>(x1 - x0));
        for (int y = y0; y < y1; ++y) {
            // Rows are written in place when the surface has our pixel layout (the usual
            // case), else converted one at a time.
            auto* row =
                static_cast<uint8_t*>(surf->pixels) + static_cast<ptrdiff_t>(y) * surf->pitch;
            uint32_t* dst = same_layout ? reinterpret_cast<uint32_t*>(row) + x0 : scaled_.data();
            const uint32_t* src = &fb.pixels[static_cast<size_t>(y / scale_) * fb.width];
            if (scale_ == 1)
                std::memcpy(dst, src + x0, static_cast<size_t>(x1 - x0) * 4);
            else
                for (int x = x0; x < x1; ++x) dst[x - x0] = src[x / scale_];
            if (!same_layout)
                SDL_ConvertPixels(
                    x1 - x0, 1, SDL_PIXELFORMAT_RGB888, dst, (x1 - x0) * 4, surf->format->format,
                    row + static_cast<ptrdiff_t>(x0) * surf->format->BytesPerPixel, surf->pitch);
        }
        SDL_UnlockSurface(surf);
        const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
        SDL_UpdateWindowSurfaceRects(w, &r, 1);
    }
    bool PollEvent(Event* ev) override {
        // Looking at the display costs a round trip; the search asks very often, so at most
        // once every two milliseconds.
        const Uint32 now = SDL_GetTicks();
        if (now - last_pump_ >= 2) {
            SDL_PumpEvents();
            last_pump_ = now;
        }
        SDL_Event e;
        while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
            if (Convert(e, ev)) return true;
        return false;
    }
    // Waits by looking every few milliseconds. SDL's own blocking wait wakes itself with an
    // event sent to the newest window over a second X connection; when that window was just
    // destroyed (a dialog closed, the main window closing) the server answers BadWindow and
    // Xlib's default handler ends the program with exit code 1.
    bool WaitEvent(Event* ev) override {
        SDL_Event e;
        for (;;) {
            while (SDL_PollEvent(&e))
                if (Convert(e, ev)) return true;
            SDL_Delay(4);
        }
    }
    bool WaitEventFor(Event* ev, int timeout_ms) override {
        SDL_Event e;
        const Uint32 end = SDL_GetTicks() + static_cast<Uint32>(std::max(0, timeout_ms));
        for (;;) {
            while (SDL_PollEvent(&e))
                if (Convert(e, ev)) return true;
            if (static_cast<int32_t>(SDL_GetTicks() - end) >= 0) {
                ev->type = Event::Expose;
                ev->surface = 0;
                return true;
            }
            SDL_Delay(4);
        }
    }
    void Beep() override {
        if (!audio_tried_) {
            audio_tried_ = true;
            // No sound device: the beep is silent, and nothing is said about it.
            QuietAlsa();
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
                SDL_AudioSpec want{}, have{};
                want.freq = 22050;
                want.format = AUDIO_S16SYS;
                want.channels = 1;
                want.samples = 512;
                audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
                if (audio_) SDL_PauseAudioDevice(audio_, 0);
            }
        }
        if (!audio_) return;
        std::vector<int16_t> tone(22050 / 8);  // 125 ms of a soft 880 Hz square wave
        for (size_t i = 0; i < tone.size(); ++i)
            tone[i] = ((i * 880 * 2 / 22050) % 2) ? 3000 : -3000;
        SDL_QueueAudio(audio_, tone.data(), static_cast<Uint32>(tone.size() * sizeof(int16_t)));
    }
    void SetCursorShape(CursorShape shape) override {
        // By CursorShape, in its order.
        static constexpr SDL_SystemCursor kinds[] = {
            SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_WAIT, SDL_SYSTEM_CURSOR_IBEAM};
        const auto i = static_cast<size_t>(shape);
        if (i >= std::size(kinds)) return;
        if (!cursors_[i]) cursors_[i] = SDL_CreateSystemCursor(kinds[i]);
        if (cursors_[i]) SDL_SetCursor(cursors_[i]);
    }
    void SetIcon(uint32_t s, const Framebuffer& img) override {
        SDL_Window* w = Find(s);
        if (!w || img.width <= 0) return;
        std::vector<uint32_t> argb(img.pixels.size());
        for (size_t i = 0; i < argb.size(); ++i)
            argb[i] = (img.pixels[i] & 0xFF000000) ? 0 : (0xFF000000 | img.pixels[i]);
        SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(
            argb.data(), img.width, img.height, 32, img.width * 4, SDL_PIXELFORMAT_ARGB8888);
        if (!surf) return;
        SDL_SetWindowIcon(w, surf);
        SDL_FreeSurface(surf);
    }
    void ScreenSize(int* w, int* h) override {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
            *w = 640;
            *h = 480;
            return;
        }
        *w = mode.w / scale_;
        *h = mode.h / scale_;
    }

  private:
    SDL_Window* Find(uint32_t s) {
        auto it = windows_.find(s);
        return it == windows_.end() ? nullptr : it->second;
    }
    uint32_t SurfaceOf(Uint32 sdl_id) const {
        auto it = by_sdl_.find(sdl_id);
        return it == by_sdl_.end() ? 0u : it->second;
    }
    // SDL's event as ours; false for an event the layer has no use for.
    bool Convert(const SDL_Event& e, Event* ev) {
        *ev = Event{};
        const SDL_Keymod mods = SDL_GetModState();
        ev->shift = mods & KMOD_SHIFT;
        ev->ctrl = mods & KMOD_CTRL;
        ev->alt = mods & KMOD_ALT;
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
                return ConvertMouse(e, ev);
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                return ConvertKey(e, ev);
            case SDL_WINDOWEVENT:
                return ConvertWindowEvent(e, ev);
            default:
                return false;
        }
    }
    // Positions in framebuffer pixels (the window shows them enlarged by scale_).
    bool ConvertMouse(const SDL_Event& e, Event* ev) const {
        if (e.type == SDL_MOUSEMOTION) {
            ev->type = Event::MouseMove;
            ev->surface = SurfaceOf(e.motion.windowID);
            ev->x = e.motion.x / scale_;
            ev->y = e.motion.y / scale_;
            return ev->surface != 0;
        }
        ev->type = e.type == SDL_MOUSEBUTTONDOWN ? Event::MouseDown : Event::MouseUp;
        ev->surface = SurfaceOf(e.button.windowID);
        ev->x = e.button.x / scale_;
        ev->y = e.button.y / scale_;
        ev->button = e.button.button == SDL_BUTTON_RIGHT  ? Event::kRightButton
                     : e.button.button == SDL_BUTTON_LEFT ? Event::kLeftButton
                                                          : Event::kMiddleButton;
        ev->clicks = e.button.clicks;
        return ev->surface != 0;
    }
    // Shift and Ctrl alone are no events; a key that types a character but has no virtual key
    // of its own gets 0xFF.
    bool ConvertKey(const SDL_Event& e, Event* ev) const {
        ev->type = e.type == SDL_KEYDOWN ? Event::KeyDown : Event::KeyUp;
        ev->surface = SurfaceOf(e.key.windowID);
        ev->vk = KeyToVk(e.key.keysym.sym);
        ev->shift = e.key.keysym.mod & KMOD_SHIFT;
        ev->ctrl = e.key.keysym.mod & KMOD_CTRL;
        ev->alt = e.key.keysym.mod & KMOD_ALT;
        if (e.type == SDL_KEYDOWN) ev->ch = KeyToChar(e.key.keysym.sym, ev->shift, ev->ctrl);
        if (ev->vk == VK_SHIFT || ev->vk == VK_CONTROL) return false;
        if (!ev->vk && ev->ch >= 0x20) ev->vk = 0xFF;  // a key with a character only
        return ev->vk != 0;
    }
    // Close box, exposure, minimise and restore (remembered for Show), focus, move.
    bool ConvertWindowEvent(const SDL_Event& e, Event* ev) {
        ev->surface = SurfaceOf(e.window.windowID);
        if (!ev->surface) return false;
        switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                ev->type = Event::Close;
                return true;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                ev->type = Event::Expose;
                return true;
            case SDL_WINDOWEVENT_MINIMIZED:
                minimized_.insert(ev->surface);
                ev->type = Event::Minimize;
                return true;
            case SDL_WINDOWEVENT_RESTORED:
                minimized_.erase(ev->surface);
                ev->type = Event::Restore;
                return true;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                ev->type = Event::Activate;
                return true;
            case SDL_WINDOWEVENT_MOVED:
                ev->type = Event::Moved;
                ev->x = e.window.data1 / scale_;
                ev->y = e.window.data2 / scale_;
                return true;
            default:
                return false;
        }
    }

    int scale_;
    uint32_t next_ = 1;
    std::map<uint32_t, SDL_Window*> windows_;
    std::map<Uint32, uint32_t> by_sdl_;
    std::vector<uint32_t> scaled_;                    // one converted row
    std::map<uint32_t, SDL_Surface*> shown_surface_;  // the window surface last presented
    std::set<uint32_t> minimized_;
    Uint32 last_pump_ = 0;
    bool audio_tried_ = false;
    SDL_AudioDeviceID audio_ = 0;
    SDL_Cursor* cursors_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend() {
    // SIGINT and SIGTERM end the program as they end any other: SDL would turn them into quit
    // events that no window asked for, and a program whose display has gone would then spin.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The framebuffers go to the display as they are (shared memory on X11), rectangle by
    // rectangle; a GL texture would cost a context per window and could wait for the screen's
    // refresh on every present.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    // A click on one of the program's windows that another had the focus acts as well as
    // activating: SDL would drop the press that arrives with the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // No display is no error of ours to explain in SDL's words: the caller says it in one line.
    const bool asked_for = std::getenv("SDL_VIDEODRIVER") != nullptr;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool has_x11 = x11 && *x11, has_wayland = wayland && *wayland;
    if (!asked_for && !has_x11 && !has_wayland) return nullptr;
    // Only the desktop's own kind of display is tried (a failed Wayland try prints to stderr).
    if (!asked_for && !has_wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    // Without a display SDL may fall back on a driver that shows nothing (a program would then
    // run unseen): only a driver that reaches a screen counts, unless one was asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!asked_for && (!driver || std::strcmp(driver, "offscreen") == 0 ||
                       std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "evdev") == 0)) {
        SDL_Quit();
        return nullptr;
    }
    int scale = 0;
    if (const char* env = std::getenv("BRISANE_SCALE")) scale = std::atoi(env);
    if (scale < 1 || scale > 8) {
        SDL_DisplayMode mode;
        scale = 1;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0)
            scale = std::clamp(std::min(mode.w / 640, mode.h / 480), 1, 8);
    }
    return std::make_unique<SdlBackend>(scale);
}

}  // namespace plat
