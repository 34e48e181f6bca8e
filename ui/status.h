// What the program tells the user outside the board: the seven status lines, the modeless
// search statistics window, the hint and the message boxes.
#pragma once

#include "platform/win.h"
#include "state/scores.h"
#include "state/types.h"

namespace brisane {

// Status line control ids.
constexpr int ID_COMPUTER_SIDE = 1000;
constexpr int ID_TURN = 1001;
constexpr int ID_MOVE = 1003;
constexpr int ID_BLACK_CLOCK = 1010;
constexpr int ID_WHITE_CLOCK = 1011;
constexpr int ID_BLACK_CAPTION = 1020;
constexpr int ID_WHITE_CAPTION = 1021;

// The statistics window's value fields (the captions beside them have their own ids).
constexpr int ID_STATS_BEST_LINE = 103;
constexpr int ID_STATS_DEPTH = 105;
constexpr int ID_STATS_POSITION = 106;
constexpr int ID_STATS_NODES = 107;
constexpr int ID_STATS_SCORE = 108;
constexpr int ID_STATS_RATE = 112;

// Status lines ------------------------------------------------------------------------------
// cw: the system font's widest character; lh: its line height.
void CreateStatusWindows(HWND hwnd, HINSTANCE instance, int cw, int lh);
// The seven status windows, for repainting them all.
void InvalidateStatusWindows();
void ShowComputerSide();
void ShowTurn();
// The turn of `side`, side_to_move unchanged: once a game has ended, the side to play in it.
void ShowTurn(Side side);
void ShowComputerMove(HWND hwnd);
// The clock of the side to move; ShowClock(side) that of either side, side_to_move unchanged.
void ShowClock();
void ShowClock(Side side);
// A clock's text for `shown` seconds ("4:58"; an overdrawn clock reads 0:00).
void ShowClockSeconds(Side side, int32_t shown);

// Search statistics (each does nothing while the window is closed) -----------------------------
// Opening and closing keep ui.stats_window and the engine's stats_window_open together.
void OpenStatsWindow(HWND owner, HINSTANCE instance);
void CloseStatsWindow();
BOOL STATDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The glyph that shows a depth marker after the depth (in the Windows ANSI set).
int MarkerGlyph(DepthMarker marker);
void ShowSearchDepth(int glyph);
void ShowSearchScore(int score);
void ShowSearchPosition(int index, int from, int to);
void ShowNodeCounts(int32_t nodes, int32_t rate);
// line: moves from index 1, ended by 0; four moves a row, at most five rows. Tests the engine's
// stats_window_open rather than the window.
void ShowBestLine(int score, const Move* line, int glyph);

// Messages ------------------------------------------------------------------------------------
int ShowWarning(HWND hwnd, const char* text);
int ShowStringMessage(HWND hwnd, int text_id, int caption_id);
// "try " and the predicted reply (nothing after it when there is none).
void ShowHint(HWND hwnd);

}  // namespace brisane
