// The table of levels and the engine's choice of one.
#include "state/levels.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace brisane {

namespace {

// Node budgets and preferences are set by calibration matches (docs/levels.md); a rating is a
// level's measured performance against the ruler, rounded to 50, and stays 0 for a level no
// match has measured: no number is ever shown for it.
constexpr std::array<Level, LEVEL_COUNT> LEVELS = {{
    {"First steps", 1200, 260, 65, 14, 0, 0},
    {"Beginner", 1800, 200, 50, 10, 0, 0},
    {"Novice", 2500, 160, 40, 6, 2, 0},
    {"Casual", 3600, 135, 34, 3, 2, 0},
    {"Improver", 5300, 114, 29, 0, 4, 1150},
    {"Hobby player", 7600, 97, 25, 0, 4, 0},
    {"Club player", 11000, 82, 21, 0, 6, 0},
    {"Strong club player", 16000, 69, 18, 0, 6, 0},
    {"Tournament player", 23000, 58, 15, 0, 8, 1650},
    {"Expert", 40000, 47, 12, 0, 10, 0},
    {"Candidate master", 75000, 35, 9, 0, 12, 0},
    {"Master", 150000, 25, 7, 0, 14, 1700},
    {"Full strength", 0, 0, 0, 0, 0, 1850},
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
    e.level_blend = 0;
}

int CurrentLevel(const Engine& e) {
    return e.level;
}

bool AtFullStrength(const Engine& e) {
    return e.level == LEVEL_COUNT - 1;
}

namespace {

// The blend is kept in thousandths of the way to the next level.
constexpr int BLEND_STEPS = 1000;

bool Measured(int index) {
    return index < FullStrengthLevel() && LEVELS[static_cast<size_t>(index)].rating > 0;
}

int16_t Between(int16_t low, int16_t high, int blend) {
    return static_cast<int16_t>(low + (high - low) * blend / BLEND_STEPS);
}

}  // namespace

int LowestRating() {
    for (int i = 0; i < FullStrengthLevel(); ++i)
        if (Measured(i)) return LEVELS[static_cast<size_t>(i)].rating;
    return 0;
}

int HighestRating() {
    for (int i = FullStrengthLevel() - 1; i >= 0; --i)
        if (Measured(i)) return LEVELS[static_cast<size_t>(i)].rating;
    return 0;
}

void SetLevelByRating(Engine& e, int rating) {
    int below = -1, above = -1;
    for (int i = 0; i < FullStrengthLevel(); ++i) {
        if (!Measured(i)) continue;
        const int r = LEVELS[static_cast<size_t>(i)].rating;
        if (r <= rating) below = i;
        if (r > rating && above < 0) above = i;
    }
    if (below < 0 && above < 0) return SetLevel(e, FullStrengthLevel());
    if (below < 0) return SetLevel(e, above);
    if (above < 0) return SetLevel(e, below);
    // The way from one measured level to the next, in steps of the table: the levels between
    // them play on it, each blended toward the one above.
    const int low = LEVELS[static_cast<size_t>(below)].rating;
    const int high = LEVELS[static_cast<size_t>(above)].rating;
    const int way = (rating - low) * (above - below) * BLEND_STEPS / (high - low);
    SetLevel(e, below + way / BLEND_STEPS);
    e.level_blend = static_cast<int16_t>(way % BLEND_STEPS);
}

Level PlayedLevel(const Engine& e) {
    const Level& low = LevelAt(e.level);
    if (e.level_blend <= 0 || e.level + 1 >= FullStrengthLevel()) return low;
    const Level& high = LevelAt(e.level + 1);
    const int f = e.level_blend;
    Level played = low;
    played.node_budget = static_cast<int32_t>(std::lround(
        low.node_budget * std::pow(static_cast<double>(high.node_budget) / low.node_budget,
                                   static_cast<double>(f) / BLEND_STEPS)));
    played.widest_difference = Between(low.widest_difference, high.widest_difference, f);
    played.steepness = Between(low.steepness, high.steepness, f);
    played.blind_spot_percent = Between(low.blind_spot_percent, high.blind_spot_percent, f);
    played.book_plies = Between(low.book_plies, high.book_plies, f);
    played.rating = 0;
    return played;
}

}  // namespace brisane
