// The Moves window beside the board: the game in standard algebraic notation as numbered pairs,
// the last move marked, the result and its reason at the end; stepping through the game (a click
// on a move, Left, Right, Home, End) with the board shown read-only as it stood; its settings in
// chess.ini.
#pragma once

#include <string>
#include <vector>

#include "platform/win.h"

namespace brisane {

// The window ---------------------------------------------------------------------------------
BOOL RegisterMovesClass(HINSTANCE instance);
LRESULT MOVESWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Options > Moves: opens the window beside owner, or brings it to the front when it is open
// (its close box closes it).
void OpenMovesWindow(HWND owner);
// Closes it as the user does (it stays closed at the next start).
void CloseMovesWindow();

// The game as listed ---------------------------------------------------------------------------
// MSG_GAME_CHANGED: the list is rebuilt from the record, the window repainted, the status line
// says how a finished game ended.
void OnGameChanged(HWND hwnd);
// Takes a MSG_GAME_CHANGED still waiting at once (the engine is about to search; its board and
// record are the game's until then).
void FlushGameChange(HWND hwnd);
// The rows of the list as the window shows them ("1. e4 e5", "2. Nf3", the result row last).
std::vector<std::string> MoveListRows();

// Stepping -------------------------------------------------------------------------------------
// Whether a position of the past is shown.
bool ViewingGame();
// Shows the board after the first n moves (0: the start); n at the last move is the live board.
void ViewMove(HWND hwnd, int n);
// Back to the live position (nothing happens when it is shown).
void GoLive(HWND hwnd);
// Left, Right, Home and End step through the game; End goes live. True when the key was one.
bool OnViewKey(HWND hwnd, WPARAM key);

// Settings ---------------------------------------------------------------------------------------
// The window's open state and place and Mark Moves, kept in chess.ini beside the colours.
void ReadDeskSettings(const char* section);
void WriteDeskSettings(const char* section);

}  // namespace brisane
