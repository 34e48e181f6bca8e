// Levels of play: from a first game of chess up to full strength. A level below full strength
// limits the search by a node budget (never by the clock, so it plays the same on every machine)
// and chooses among the root moves by their searched scores, with blind spots at the lowest
// levels. Full strength is the engine as it has always played.
#pragma once

#include <cstdint>

#include "state/engine.h"

namespace brisane {

// One level: how it searches, how it chooses, and what it has been measured at.
struct Level {
    const char* name;            // for people: "Beginner", "Club player", ...
    int32_t node_budget;         // nodes one move's search may visit; 0 at full strength
    int16_t widest_difference;   // points below the best a root move may score and be chosen
    int16_t steepness;           // points over which the preference for a move falls by e
    int16_t blind_spot_percent;  // share of the blind-spot moves it does not see (0: none)
    int16_t book_plies;          // plies of the opening book it follows
    int16_t rating;              // measured rating, rounded to 50; 0 while not measured
};

// The levels, weakest first (LEVEL_COUNT of them); the last is full strength.
int LevelCount();
const Level& LevelAt(int index);
int FullStrengthLevel();
// The level whose measured rating is nearest `rating` (full strength when none is measured).
int NearestLevel(int rating);

// The level the engine plays at (kept in the engine; full strength unless set).
void SetLevel(Engine& e, int index);
int CurrentLevel(const Engine& e);
bool AtFullStrength(const Engine& e);

// Ratings between the levels (the engine mode's strength limit) ---------------------------------
// The lowest and the highest measured rating below full strength (0 when none is measured).
int LowestRating();
int HighestRating();
// Plays at a rating: the measured level at or below it, blended toward the next measured one in
// proportion (its node budget by ratio, its preferences in step). A rating outside the measured
// range plays at the nearest end of it.
void SetLevelByRating(Engine& e, int rating);
// The limits the engine plays with: its level's, blended as the rating asks.
Level PlayedLevel(const Engine& e);

}  // namespace brisane
