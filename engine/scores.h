// The search's special scores and the depth markers it shows. Scores are 16-bit signed material
// units (a pawn is 100) from the view of the side to move; everything beyond MATE_BOUND is about
// mate rather than material.
#pragma once

#include <cstdint>

namespace brisane {

// Special scores ---------------------------------------------------------------------------------
// KING_CAPTURE_SCORE - ply: the side to move at ply can take the enemy king, so the last move
// was illegal; it ranks above every mate.
constexpr int16_t KING_CAPTURE_SCORE = 10001;
// MATE_SCORE - ply: the move made at ply leaves the opponent no legal move (every reply loses
// the king): mate, or stalemate when the opponent is not in check.
constexpr int16_t MATE_SCORE = 9999;
// The root score of a move that mates at once (MATE_SCORE less the root's ply).
constexpr int16_t MATING_MOVE_SCORE = MATE_SCORE - 1;
// The root score when the side to move has no legal move (mated, or stalemated with FLAG_DRAW).
constexpr int16_t MATED_SCORE = -MATE_SCORE;
// Beyond ±MATE_BOUND a score is a mate (or a king capture), never material; the aspiration
// re-searches open their window up to it.
constexpr int16_t MATE_BOUND = 9000;
// Beyond any score the search produces: -INFINITE_SCORE starts the best score of a full-width
// node, and ±INFINITE_SCORE is the widest window there is.
constexpr int16_t INFINITE_SCORE = 12000;
// A generated move's ordering score sits this far below any search score, so a move searched in
// the current iteration always sorts ahead of one it has not reached yet.
constexpr int UNSEARCHED_OFFSET = 20000;

// Depth markers ----------------------------------------------------------------------------------
// What the search says about the depth it shows; the user interface turns each into its glyph.
enum class DepthMarker : uint8_t {
    ITERATION_START,  // a new iteration has begun
    FAIL_LOW,         // the score fell below the window: searched again, window opened downwards
    FAIL_HIGH,        // the score rose above the window (or a root move's score did)
    NEW_BEST,         // a new best root move inside the window
    ITERATION_DONE,   // the iteration is finished and its best line stands
};

}  // namespace brisane
