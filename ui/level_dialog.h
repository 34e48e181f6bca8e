// The Level dialog: the levels of play, each with its name and measured rating, the player's
// rating, and "Match my rating".
#pragma once

#include <string>

#include "platform/win.h"

namespace brisane {

// The dialog's controls: a radio button and a rating text per level (by the level's index),
// the player's rating, "Match my rating" and the line that says whether games are rated.
constexpr int LEVEL_BUTTON_FIRST = 100;
constexpr int LEVEL_RATING_FIRST = 140;
constexpr int ID_LEVEL_PLAYER_RATING = 200;
constexpr int ID_LEVEL_MATCH = 201;
constexpr int ID_LEVEL_NOTE = 202;

// The text beside a level: "about N", or nothing while its rating is not measured.
std::string LevelRatingText(int level);

// Runs the dialog over owner; true after OK (the level and "Match my rating" chosen), false after
// Cancel, Esc or the close box, which change nothing.
bool RunLevelDialog(HWND owner, HINSTANCE instance);
BOOL LEVELDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace brisane
