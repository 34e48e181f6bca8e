// The engine's controls: the named operations through which a front end changes who plays which
// colour, whose turn it is, the modes of play and the options. Each keeps the rule that goes
// with its change, so the game window never writes these fields itself.
#pragma once

#include <cstdint>

#include "state/engine.h"
#include "state/options.h"

namespace brisane {

// The search depth a user may set (the other options' defaults and ranges: state/options.h).
constexpr int16_t DEPTH_MIN = 1, DEPTH_MAX = MAX_SEARCH_DEPTH;

// The front end ---------------------------------------------------------------------------------
// The engine shows itself through `display` from now on.
void SetDisplay(Engine& e, Display& display);
// While it lives the engine shows itself through another display (a silent trial, a loader that
// keeps a message for its caller to show); the one it had comes back at the end.
class DisplayScope {
  public:
    DisplayScope(Engine& e, Display& display) : e_(e), kept_(*e.display) { SetDisplay(e, display); }
    ~DisplayScope() { SetDisplay(e_, kept_); }
    DisplayScope(const DisplayScope&) = delete;
    DisplayScope& operator=(const DisplayScope&) = delete;

  private:
    Engine& e_;
    Display& kept_;
};

// The sides -------------------------------------------------------------------------------------
// The computer plays `side` and the user the other colour: the two are always opposite.
void SetComputerSide(Engine& e, Side side);
// The user plays `side` and the computer the other colour.
void SetUserSide(Engine& e, Side side);
// The computer and the user exchange colours.
void SwapSides(Engine& e);
// The computer's colour chosen from the menu: the computer plays on (force mode ends) and thinks
// afresh about the position.
void ChooseComputerSide(Engine& e, Side side);
// The side whose move it is in the game: the one that did not make the last recorded move.
Side SideToPlay(const Engine& e);
// The user has the move: the side to move is the user's colour.
void GiveUserTheMove(Engine& e);

// Stopping and thinking -------------------------------------------------------------------------
// The user acts (a click, a key, a menu command, closing): the search under way stops with the
// best move it has, and auto-play ends.
void InterruptComputer(Engine& e);
// The thinking done so far (the depth a search could continue from, the time spent thinking on
// the user's time) belongs to a position that is gone.
void ForgetThinking(Engine& e);
// A user's turn begins: no time has yet been spent thinking on the user's time for the move to
// come (the depth reached, if any, is kept for the search that may go on from it).
void ClearPonderTime(Engine& e);
// A hint belongs to the position it was found in: the hint goes with the thinking.
void ForgetHint(Engine& e);
// The game is over: there is no hint for a move that cannot come.
void EndGame(Engine& e);
// The position set up by hand becomes the game: castling where kings and rooks stand at home, a
// record that starts here, a game that is not over and no hint.
void StartGameFromSetup(Engine& e);
// A wait that is nobody's thinking (a message box the program shows on its own, from `since` to
// now) is charged to nobody: the clock of the move under way goes on from where it stood.
void ChargeWaitToNobody(Engine& e, int32_t since);

// Waiting before a reply ------------------------------------------------------------------------
// The computer holds its found move back a moment before showing it, and the user's next action
// ends the wait as it would stop a search. BeginWait clears the stop the search left and returns
// it; WaitInterrupted says whether the user has acted since; EndWait puts the search's stop back.
bool BeginWait(Engine& e);
bool WaitInterrupted(const Engine& e);
void EndWait(Engine& e, bool search_stopped);
// The wait was the computer's time: the move's time grows by it, so the computer's clock pays for
// it, and the user's time starts after it.
void ChargeWait(Engine& e);

// The modes of play -----------------------------------------------------------------------------
// Force on: the user enters every move; auto-play ends and the user takes the side to play. Force
// off: moves entered by hand may have used up a period the computer never closed, which starts
// anew.
void SetForceMode(Engine& e, bool on);
// A move entered in force mode: the period ends when the mover's moves are used up, and the user
// plays the other colour next.
void PassForcedMove(Engine& e);
// Auto-play on or off: the computer plays both colours, in easy mode (no thinking on the time of
// a side it plays itself), from a fresh search; nobody enters moves by hand.
void SetBothSides(Engine& e, bool on);

// Options ---------------------------------------------------------------------------------------
void SetBeep(Engine& e, bool on);
// Without the transposition table every search starts from nothing.
void SetHashTable(Engine& e, bool on);
// Easy mode: the computer never thinks on the user's time.
void SetEasyMode(Engine& e, bool on);
// The board is drawn from Black's side.
void SetReverseBoard(Engine& e, bool on);
// The statistics window is open: the search keeps its figures up to date.
void SetStatsWindowOpen(Engine& e, bool open);
// Random play: RANDOM_SCORE_RANGE points of chance in every score.
void SetRandomPlay(Engine& e, bool on);
bool RandomPlay(const Engine& e);
// The search's numbers, each kept within its range above.
void SetAWindow(Engine& e, int16_t value);
void SetBWindow(Engine& e, int16_t value);
void SetContempt(Engine& e, int16_t value);
void SetMaxSearchDepth(Engine& e, int16_t value);

}  // namespace brisane
