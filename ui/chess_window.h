// The main window "Chess": its class, its window procedure, the start-up and message loop, and
// the display through which the engine shows itself in the window.
#pragma once

#include "platform/win.h"
#include "state/display.h"
#include "state/engine.h"

namespace brisane {

// The engine's user-interface operations, carried out in the game window.
class WindowDisplay : public Display {
  public:
    void UpdateBoardDisplay(const Engine&, int from, int to, Redraw redraw,
                            uint16_t move_flags) override;
    void ShowTurn(const Engine&) override;
    void ShowClock(const Engine&) override;
    void ShowSearchDepth(const Engine&, DepthMarker marker) override;
    void ShowSearchPosition(const Engine&, int index, int from, int to) override;
    void ShowBestLine(const Engine&, int score, const Move* line, DepthMarker marker) override;
    void ShowComputerMove(const Engine&) override;
    void CloseStatsWindow(const Engine&) override;
    void ShowWarning(const Engine&, const char* text) override;
    void ShowStringMessage(const Engine&, int text_id, int caption_id) override;
    void PumpOneMessage(Engine&) override;
};

BOOL RegisterMainClass(HINSTANCE instance);
LRESULT CHESSWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// What the main loop does with every message: the accelerators (aimed at the main window
// whatever window the message is for), the game's keys typed in the statistics window, then
// translation and dispatch.
void DeliverMessage(HWND hwnd, MSG* msg);
// The search's message pump: one waiting message, translated through the accelerators.
void PumpOneMessage(HWND hwnd);

// Start-up up to the message loop: class (unless an earlier instance registered it), window,
// engine and book, accelerators, the user's turn shown. Null when something failed (after the
// user was told).
HWND OpenGame(HINSTANCE instance, HINSTANCE previous, Engine& engine, Display& display, int show);
HWND CreateChessWindow(HINSTANCE instance);
// Starts the engine and reads the book; false (after "Initialization error") when it cannot
// start.
bool StartGame(HWND hwnd);
// Both clocks show their time (a new game shows only the clock of the side to move).
void ShowBothClocks();
// GetMessage, the accelerators, dispatch, until WM_QUIT; returns its code.
int RunMessageLoop(HWND hwnd);

// The program: class, window, engine, book, accelerators, then the message loop until WM_QUIT.
int ChessWinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show);

}  // namespace brisane
