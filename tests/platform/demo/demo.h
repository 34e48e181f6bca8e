// A small program of the platform layer: a main window with a menu, a modal dialog with every
// control kind, a message box and a drawing with polygons, text and three-blit images. The
// tests drive it headless; the real-window test runs it under Xvfb.
#pragma once

#include <string>
#include <vector>

#include "platform/win.h"

namespace demo {

constexpr int CMD_DIALOG = 100, CMD_MESSAGE = 101, CMD_EXIT = 102;
constexpr int CMD_CHECKED = 110, CMD_GREYED = 111, CMD_TOGGLE_GREY = 112;
constexpr int CMD_HINT = 120, CMD_HELP = 130, CMD_UNDO = 140, CMD_REMOVE = 141;
constexpr int IDD_DEMO = 200, IDC_NAME = 201, IDC_RED = 202, IDC_GREEN = 203, IDC_BLUE = 204,
              IDC_LIST = 205, IDC_LABEL = 206, IDC_FRAME = 207;
constexpr COLORREF BACKGROUND = RGB(0, 128, 128);

// What the demo has seen and chosen; the tests read it.
struct State {
    std::vector<std::string> log;
    std::string name = "Anand";
    int colour = IDC_GREEN;
    std::string piece;
    int dialog_result = -1;
    int message_result = -1;
    bool checked = false;
    bool greyed = true;
    bool echo = false;  // print the log to stdout as it grows
};
State& St();

void RegisterDemoResources(HINSTANCE hInstance);
HWND CreateDemoWindow(HINSTANCE hInstance);
int RunMessageLoop(HWND main_window);
// The demo's main-window drawing, also used by the benchmark: 64 polygons, 16 text lines and
// 32 pieces of three blits each, in a 500 x 300 area.
void PaintScene(HDC hdc, HINSTANCE hInstance);
int DemoWinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int show);

}  // namespace demo
