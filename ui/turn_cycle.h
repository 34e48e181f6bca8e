// The turn cycle: the private messages through which the main window alternates the user's turn
// and the computer's, the user's moves by clicks and by typing, and setup moves.
#pragma once

#include "platform/win.h"

namespace brisane {

// Posts a turn message (MSG_USER_TURN or MSG_COMPUTER_TURN) in place of any turn message still
// waiting: at most one turn is ever pending, and it is the one the last change called for.
void PostTurn(HWND hwnd, UINT turn);
// Takes back a waiting turn message, if there is one.
void CancelPendingTurn(HWND hwnd);

// The user may move: clicks and F2 are accepted, the turn line says so.
void OpenUserTurn();
// Forgets a first click still waiting for its second (it belongs to the board as it was).
void CancelSelection(HWND hwnd);

// Handlers of the private messages.
void OnBoardMove(HWND hwnd, WPARAM squares);
void OnTypedMove(HWND hwnd);
void OnComputerTurn(HWND hwnd);
void OnUserTurn(HWND hwnd);
void OnSetupMove(HWND hwnd, WPARAM squares);

// The mouse protocol (a button press at a client point) and F2.
void OnLeftButton(HWND hwnd, int x, int y);
void OnEnterMoveKey(HWND hwnd);

}  // namespace brisane
