// The table of levels and the engine's choice of one.
#include "state/levels.h"

#include <array>
#include <cstdlib>

namespace brisane {

namespace {

// Node budgets and preferences are set by calibration matches; a rating stays 0 until a match
// has measured it, and no number is ever shown for such a level.
constexpr std::array<Level, LEVEL_COUNT> LEVELS = {{
    {"First steps", 200, 1500, 400, 60, 0, 0},
    {"Beginner", 400, 1200, 300, 45, 0, 0},
    {"Novice", 700, 900, 220, 30, 2, 0},
    {"Casual", 1200, 700, 160, 20, 2, 0},
    {"Improver", 2000, 500, 120, 12, 4, 0},
    {"Hobby player", 3500, 400, 90, 6, 4, 0},
    {"Club player", 6000, 300, 70, 0, 6, 0},
    {"Strong club player", 10000, 240, 55, 0, 8, 0},
    {"Tournament player", 18000, 180, 40, 0, 10, 0},
    {"Expert", 32000, 130, 30, 0, 12, 0},
    {"Candidate master", 60000, 90, 20, 0, 14, 0},
    {"Master", 120000, 60, 12, 0, 16, 0},
    {"Full strength", 0, 0, 0, 0, 0, 0},
}};

}  // namespace

int LevelCount() {
    return LEVEL_COUNT;
}

const Level& LevelAt(int index) {
    if (index < 0 || index >= LEVEL_COUNT) index = LEVEL_COUNT - 1;
    return LEVELS[static_cast<size_t>(index)];
}

int FullStrengthLevel() {
    return LEVEL_COUNT - 1;
}

int NearestLevel(int rating) {
    int best = FullStrengthLevel();
    int best_gap = -1;
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        if (LEVELS[static_cast<size_t>(i)].rating == 0) continue;
        const int gap = std::abs(LEVELS[static_cast<size_t>(i)].rating - rating);
        if (best_gap < 0 || gap < best_gap) {
            best = i;
            best_gap = gap;
        }
    }
    return best;
}

void SetLevel(Engine& e, int index) {
    e.level = static_cast<int16_t>(index < 0 || index >= LEVEL_COUNT ? LEVEL_COUNT - 1 : index);
}

int CurrentLevel(const Engine& e) {
    return e.level;
}

bool AtFullStrength(const Engine& e) {
    return e.level == LEVEL_COUNT - 1;
}

}  // namespace brisane
