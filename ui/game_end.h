// The end of a game: how it ended (mate, stalemate, a draw by rule, resignation, an agreed draw)
// in words and as a result, File > Resign and File > Offer Draw, and the status line that says
// how the game ended until the next one.
#pragma once

#include <string>

#include "platform/win.h"
#include "state/engine.h"
#include "ui/ui_state.h"

namespace brisane {

// How the game of e has ended; empty words while it goes on. The board's own endings (mate,
// stalemate) come from the move list's replay (ui.game_moves), which must be up to date.
GameEndWords GameEndOf(const Engine& e);

// Whether a game is in progress for Resign and Offer Draw (not in setup, over, Force or Both).
bool GameInProgress(const Engine& e);
// Whether the computer takes a draw now: its last search (not a book move) scored the position
// 0 or less for itself, and both sides have made at least 20 moves.
bool ComputerTakesDraw(const Engine& e);

// File > Resign: the user's loss. File > Offer Draw: a draw when the computer takes it, else
// "Draw declined" and play goes on.
void Resign(HWND hwnd);
void OfferDraw(HWND hwnd);

// A new game, a game opened or a position set up: the ending chosen for the old one is gone.
void ForgetGameEnd();

}  // namespace brisane
