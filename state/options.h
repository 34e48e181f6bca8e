// The options a user may set: the value each has when the engine starts and in every new game,
// and the range of each number. Written once here: the engine's fields start from these values,
// every new game sets them again, and the UCI engine offers them as its options' defaults.
#pragma once

#include <cstdint>

namespace brisane {

// Defaults ---------------------------------------------------------------------------------------
constexpr bool DEFAULT_EASY_MODE = true;
constexpr bool DEFAULT_HASH_TABLE = true;
constexpr bool DEFAULT_BEEP = true;
constexpr bool DEFAULT_REVERSE_BOARD = false;
constexpr bool DEFAULT_RANDOM_PLAY = false;
constexpr int16_t DEFAULT_WINDOW = 90;  // both aspiration windows, a_window and b_window
constexpr int16_t DEFAULT_CONTEMPT = 0;

// Ranges of the numbers a user may set: what the search can work with ---------------------------
constexpr int16_t WINDOW_MIN = 1, WINDOW_MAX = 9000;
constexpr int16_t CONTEMPT_MIN = -1000, CONTEMPT_MAX = 1000;

// Random play adds 0 to 5 points to every score, so that moves of equal worth vary.
constexpr int16_t RANDOM_SCORE_RANGE = 6;

}  // namespace brisane
