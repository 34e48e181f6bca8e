// The headless backend's controls for tests: start the layer without a display, inject clicks
// and keys, run steps when the program waits for input, count beeps, write and read PNGs.
#pragma once

#include <functional>
#include <string>

#include "platform/backend.h"
#include "platform/win.h"

namespace headless {

// Starts the layer with the headless backend (fonts must be present); Stop ends it.
void Start();
void Stop();
HINSTANCE Instance();

// Input, queued behind what is already queued. Points are client coordinates of hwnd.
void Click(HWND hwnd, int x, int y);
void DoubleClick(HWND hwnd, int x, int y);
// The three parts of a drag: the left button pressed, the pointer moved with it held, released.
void MouseDown(HWND hwnd, int x, int y);
void MouseMove(HWND hwnd, int x, int y);
void MouseUp(HWND hwnd, int x, int y);
void ClickCenter(HWND hwnd);
void ClickMenuBar(HWND top, int index);
void ClickPopupItem(HWND top, int bar_index, int item_index);  // with that popup open
// A key pressed and released on the active window; ch is what it types (0: worked out from vk
// for letters, digits, space, Enter, Esc, Tab and Backspace).
void Key(int vk, bool shift = false, bool ctrl = false, bool alt = false, uint32_t ch = 0);
void Type(const std::string& text);
void CloseWindow(HWND top);  // the host's close button
// The host's minimise button, and bringing the window back from the taskbar.
void MinimizeFromHost(HWND top);
void RestoreFromHost(HWND top);

// What the host shows of a top-level window: 0 hidden, 1 shown, 2 minimised; whether it has a
// host frame (caption and close box); the window the host keeps it above (null for none).
int HostState(HWND top);
bool HostFramed(HWND top);
HWND HostOwner(HWND top);
// Whether the host stacks top-level window a above b (both shown or not).
bool HostAbove(HWND a, HWND b);
// The window the host gives the keyboard to (null for none). The host is a display without a
// window manager: a window shown and raised takes the focus, and it goes nowhere when the
// focused window is hidden or destroyed. TakeHostFocus leaves the focus with none.
HWND HostFocus();
void TakeHostFocus();

// A step run when the program next waits for input with nothing queued. When no steps and no
// input are left, waiting ends the loops with a quit request (see InputExhausted).
void Then(std::function<void()> step);
// The timers' clock: under the test controls it stands still until moved on (Start sets it to 0).
void AdvanceTime(int milliseconds);
bool InputExhausted();
int PendingSteps();

int Beeps();
int Presents();
plat::Framebuffer Snapshot(HWND top);
bool WritePng(HWND top, const std::string& path);

}  // namespace headless
