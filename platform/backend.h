// The seam between the layer and a screen: surfaces that show framebuffers, input events, a
// beep. Two backends: SDL2 (real windows) and headless (tests).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// A rectangle of framebuffer pixels, [left, right) x [top, bottom).
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
};

struct Framebuffer {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, row after row
};

struct Event {
    enum Type {
        MouseDown,
        MouseUp,
        MouseMove,
        KeyDown,
        KeyUp,
        Close,
        Expose,
        Moved,
        Activate,
        Minimize,  // the host minimised the window (its button, the taskbar)
        Restore    // and brought it back
    };
    Type type = MouseDown;
    uint32_t surface = 0;  // 0: the active window (headless keys)
    int x = 0, y = 0;      // framebuffer pixels (mouse), new position (Moved)
    static constexpr int kLeftButton = 1, kMiddleButton = 2, kRightButton = 3;
    int button = kLeftButton;
    int clicks = 1;   // 2 for a double click
    int vk = 0;       // virtual key
    uint32_t ch = 0;  // the character the key types, 0 for none
    bool shift = false, ctrl = false, alt = false;
};

struct SurfaceInfo {
    std::string title;
    int x = 0, y = 0;       // screen position of the framebuffer's top-left corner
    bool centered = false;  // no position asked for
    int width = 0, height = 0;
    bool visible = true;
    bool decorated = true;  // the host draws a frame with a caption and a close box
    uint32_t owner = 0;     // surface of the owner window: the host keeps this one above it
};

// How Backend::Show leaves a surface.
enum class SurfaceShow {
    Hide,
    ShowAndRaise,  // restored if minimised, and brought to the front
    Minimize,
    ShowWithoutRaising,
};

// The mouse pointer's shapes.
enum class CursorShape { Arrow, Wait, Text };

class Backend {
  public:
    virtual ~Backend() = default;
    virtual uint32_t CreateSurface(const SurfaceInfo& info) = 0;
    virtual void DestroySurface(uint32_t surface) = 0;
    virtual void SetTitle(uint32_t surface, const std::string& title) = 0;
    virtual void SetGeometry(uint32_t surface, int x, int y, int width, int height) = 0;
    virtual void Show(uint32_t surface, SurfaceShow how) = 0;
    // The layer made this surface's window the active one: the host gives it the keyboard
    // focus, unless it has it already (nothing else hands the focus back when a host window
    // closes and no window manager runs).
    virtual void Activate(uint32_t surface) = 0;
    // Restacks a shown surface above the others without the keyboard focus and without asking a
    // window manager to activate it (an owned window put back above its owner just activated).
    // A backend that cannot leaves the stacking to its host.
    virtual void RaiseWithoutFocus(uint32_t surface) { (void)surface; }
    // Shows the framebuffer; only the area has changed since the last call (the whole
    // framebuffer must be shown when the host has lost what it showed).
    virtual void Present(uint32_t surface, const Framebuffer& fb, const PixelRect& area) = 0;
    virtual bool PollEvent(Event* ev) = 0;
    // Blocks until an event arrives; false when none ever will (headless, script done).
    virtual bool WaitEvent(Event* ev) = 0;
    // As WaitEvent, but gives up after about timeout_ms with an Expose of surface 0 (so a timer
    // can fall due). A backend without a clock of its own just waits (headless: the test's
    // steps drive time).
    virtual bool WaitEventFor(Event* ev, int timeout_ms) {
        (void)timeout_ms;
        return WaitEvent(ev);
    }
    virtual void Beep() = 0;
    virtual void SetCursorShape(CursorShape shape) = 0;
    virtual void SetIcon(uint32_t surface, const Framebuffer& image) = 0;
    // Screen size in layer pixels.
    virtual void ScreenSize(int* width, int* height) = 0;
};

std::unique_ptr<Backend> MakeHeadlessBackend();
bool WritePng(const std::string& path, const Framebuffer& fb);
bool ReadPng(const std::string& path, Framebuffer* fb);
std::unique_ptr<Backend> MakeSdlBackend();  // null when no display can be opened

}  // namespace plat
