// How a level below full strength searches and chooses its move, and the exact root scores that
// the levels and the engine mode's several lines share.
//
// A level's search visits at most its node budget (checked at every node), searches every root
// move with the window lowered to the best score less the level's widest difference so that each
// candidate has an exact score, and at the lowest levels does not see some moves (blind spots,
// fixed for the whole of one move's search). Once the search ends, the level chooses among the
// root moves of the last completed iteration with a preference that falls with each move's
// distance below the best, drawn from the engine's own random numbers.
#pragma once

#include "state/engine.h"

namespace brisane {

// The plies, counted from the root, at which a level has its blind spots: its own move, the
// opponent's reply and its own next move.
constexpr int BLIND_SPOT_PLIES = 3;

// One move's search at the engine's level: while it lives, a level below full strength searches
// with its own limits and none of the full-strength options (depth, random scores, contempt, the
// clock's budget), and several lines at full strength get exact root scores. Everything it
// changes is as before once it ends.
class LevelMove {
  public:
    explicit LevelMove(Engine& e);
    ~LevelMove();
    LevelMove(const LevelMove&) = delete;
    LevelMove& operator=(const LevelMove&) = delete;

  private:
    Engine& e_;
    bool limited_ = false;
    int16_t random_range_ = 0;
    int16_t contempt_ = 0;
    int16_t max_search_depth_ = 0;
};

// The root with exact scores -------------------------------------------------------------------
// Before an iteration: the widest window, and no root move searched yet.
void BeginExactRootIteration(Engine& e);
// The lower edge of the window the next root move is searched with.
int16_t RootLowerEdge(const Engine& e);
// Keeps a root move's score (exact when it rose above `alpha`, the edge it was searched with)
// and its line.
void RecordRootMove(Engine& e, const TreeEntry& entry, int16_t alpha, int depth,
                    const Move* next_line);
// After an iteration the search finished: its legal root moves, best first, become the last
// completed iteration.
void CompleteRootIteration(Engine& e, Side side);

// The level's blind spots: whether the move at a node near the root goes unseen.
bool IsBlindSpot(const Engine& e, Side side, const TreeEntry& entry);

// The choice among the root moves of the last completed iteration (of the first, when even
// that was cut short): the chosen move goes to the front of the root list with its score and
// line, and is shown as the search's last line.
void ChooseAmongRootMoves(Engine& e, Side side);

// Whether the opening book may still be followed: always at full strength, at a level up to its
// book depth.
bool BookInReach(const Engine& e);

}  // namespace brisane
