// The user-interface operations the engine calls: the only way the engine talks to the outside.
// The game window, the UCI front end and the tests each implement them.
#pragma once

#include <cstdint>
#include <ctime>

#include "state/scores.h"
#include "state/types.h"

namespace brisane {

struct Engine;

// How much of the board UpdateBoardDisplay repaints: the squares of the move or the whole board.
enum class Redraw { MoveSquares, WholeBoard };

class Display {
  public:
    virtual ~Display() = default;

    // Copies the board into the displayed board and repaints as much of it as `redraw` says.
    virtual void UpdateBoardDisplay(const Engine&, int /*from*/, int /*to*/, Redraw /*redraw*/,
                                    uint16_t /*move_flags*/) {}
    virtual void ShowTurn(const Engine&) {}
    virtual void ShowClock(const Engine&) {}
    virtual void ShowSearchDepth(const Engine&, DepthMarker /*marker*/) {}
    virtual void ShowSearchPosition(const Engine&, int /*index*/, int /*from*/, int /*to*/) {}
    // line is indexed by ply from 1 and ended by 0.
    virtual void ShowBestLine(const Engine&, int /*score*/, const Move* /*line*/,
                              DepthMarker /*marker*/) {}
    virtual void ShowComputerMove(const Engine&) {}
    // A fresh search has just generated the root's moves (tree_start[1] to tree_start[2]): a
    // front end may keep only some of them, in their order, moving tree_start[2] down to match.
    virtual void ChooseRootMoves(Engine&) {}
    virtual void CloseStatsWindow(const Engine&) {}
    virtual void ShowWarning(const Engine&, const char* /*text*/) {}
    // Two texts of the string table (ids 1000 to 1023).
    virtual void ShowStringMessage(const Engine&, int /*text_id*/, int /*caption_id*/) {}
    // Hands one waiting user-interface message to its handler, if there is one. The handler may
    // change nothing of the engine but stop_search, both_sides and stats_window_open.
    virtual void PumpOneMessage(Engine&) {}

    // Calendar time in whole seconds; tests replace it to drive the clock.
    virtual int32_t Now() { return static_cast<int32_t>(std::time(nullptr)); }
};

}  // namespace brisane
