// The player's rating: how a finished game against a level moves it (the Elo formula), which
// games count, the level that matches it, and how the level and the rating are kept in chess.ini.
#pragma once

#include <cstdint>
#include <string>

namespace brisane {

// The rating and the games it rests on; no rated game means no rating yet.
struct PlayerRating {
    int rating = 0;
    int rated_games = 0;
};

// The measured rating of a level in the table of levels (0: not measured).
int TableRating(int level);

// What the window keeps of the rating for the whole run.
struct RatingState {
    // Where the levels' ratings come from: the table, unless a test gives others.
    int (*level_rating)(int level) = TableRating;
    PlayerRating player;
    // Before each new game the level nearest the player's rating is chosen.
    bool match_my_rating = false;
    // The game under way counts for the rating, against this level.
    bool game_rated = false;
    int rated_level = 0;
    // Nothing has happened in the game under way yet: no move, nothing that spoils its rating.
    // Choosing the level, the sides or the time control then only sets the game up.
    bool game_untouched = false;
};

// A game's end as the player sees it.
enum class GameOutcome { PlayerWon, Draw, PlayerLost };

// The Elo formula ---------------------------------------------------------------------------------
// The first rated games move the rating fast, the later ones less.
constexpr int PROVISIONAL_GAMES = 20;
constexpr int PROVISIONAL_K = 40;
constexpr int ESTABLISHED_K = 20;
// The ratings a player can have; a value outside them can only come from a damaged file.
constexpr int RATING_MIN = 0;
constexpr int RATING_MAX = 4000;
// A game left unfinished after both sides made this many moves counts as lost.
constexpr int UNFINISHED_LOSS_PLIES = 20;

// The rating after one more rated game against a level rated `level_rating`: the first game
// starts the player at the level's rating, then the score against the expected score, times K.
PlayerRating RateOneGame(PlayerRating before, int level_rating, GameOutcome outcome);

// The levels' ratings ------------------------------------------------------------------------
// The rating of a level as the window shows it and rates against it (0: not measured).
int LevelRating(int level);
// The level whose rating is nearest `rating`, the lower on a tie (full strength when none is
// measured): the rule of NearestLevel, over the ratings the window is given.
int NearestRatedLevel(int rating);

// Which games count ----------------------------------------------------------------------------
// A level can be rated against when it plays below full strength (full strength plays by the
// clock, so its strength depends on the machine and the time control) and its rating has been
// measured.
bool LevelCanBeRated(int level);
// A new game: it counts when its level can be rated against. Before it, "Match my rating" picks
// the level nearest the player's rating (none while the player has no rating yet).
void StartGameRating();
// The game under way no longer counts: the user took a move back, asked for a hint, set up a
// position, switched sides, used Force or Both, or opened a saved game.
void SpoilGameRating();
// The level, the sides or the time control changed: before anything has happened in the game
// that only sets the game up (it counts as its new level allows), later it spoils the rating.
void GameSettingChanged();
// A finished game (mate, stalemate, a draw by rule, a resignation, an agreed draw): a rated game
// moves the rating, which is written to chess.ini at once. Each game is rated once.
void RateFinishedGame(GameOutcome outcome);
// The game under way is left by New, Open or Exit: a rated game after both sides made ten moves
// counts as lost. LeavingLosesGame says whether leaving it now would.
void LeaveUnfinishedGame();
bool LeavingLosesGame();

// chess.ini --------------------------------------------------------------------------------------
// Reads the level, "Match my rating" and the rating from section of chess.ini. A missing key
// leaves its default (full strength, off, no rating); a bad value falls back the same way,
// alone, and is named in the text returned (one line per fault; "" when all was well).
std::string ReadLevelSettings(const char* section);
// Writes them; with all at their defaults the keys are taken out, so the file holds only what
// was there before levels existed.
void WriteLevelSettings(const char* section);

}  // namespace brisane
