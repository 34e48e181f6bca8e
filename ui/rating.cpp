// The player's rating: the Elo update, the life of a rated game, and the level and rating in
// chess.ini.
#include "ui/rating.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "state/levels.h"
#include "ui/colors.h"
#include "ui/ui_state.h"

namespace brisane {

namespace {

// The keys of chess.ini.
constexpr const char* LEVEL_KEY = "Level";
constexpr const char* MATCH_KEY = "MatchMyRating";
constexpr const char* RATING_KEY = "Rating";
constexpr const char* RATED_GAMES_KEY = "RatedGames";
constexpr int VALUE_BUFFER_SIZE = 64;
// More rated games than anyone plays: a larger count comes from a damaged file.
constexpr long RATED_GAMES_MAX = 1000000;

double ScoreOf(GameOutcome outcome) {
    switch (outcome) {
        case GameOutcome::PlayerWon:
            return 1.0;
        case GameOutcome::Draw:
            return 0.5;
        case GameOutcome::PlayerLost:
            return 0.0;
    }
    return 0.0;
}

// A whole decimal number and nothing else (blanks around it aside); false for anything else.
bool ParseWhole(const char* text, long* value) {
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE) return false;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end != '\0') return false;
    *value = v;
    return true;
}

// The value of key, or "" when the file has no such key.
std::string ReadValue(const char* section, const char* key) {
    char text[VALUE_BUFFER_SIZE];
    GetPrivateProfileString(section, key, "", text, VALUE_BUFFER_SIZE, SETTINGS_FILE);
    return text;
}

int LevelNamed(const std::string& name) {
    for (int i = 0; i < LevelCount(); ++i)
        if (name == LevelAt(i).name) return i;
    return -1;
}

// The player's rating as chess.ini gives it; a fault is added to `faults`.
PlayerRating ReadRating(const char* section, std::string* faults) {
    const std::string rating = ReadValue(section, RATING_KEY);
    const std::string games = ReadValue(section, RATED_GAMES_KEY);
    if (rating.empty() && games.empty()) return {};
    long r = 0, n = 0;
    const bool rating_ok = ParseWhole(rating.c_str(), &r) && r >= RATING_MIN && r <= RATING_MAX;
    const bool games_ok = ParseWhole(games.c_str(), &n) && n >= 0 && n <= RATED_GAMES_MAX;
    // The two go together: a rating without its count of games (or the other way round) is as
    // damaged as a rating that is no number.
    if (!rating_ok || !games_ok) {
        *faults +=
            std::string("chess.ini: ") +
            (!rating_ok ? std::string(RATING_KEY) + "=" + rating + " is not a rating from " +
                              std::to_string(RATING_MIN) + " to " + std::to_string(RATING_MAX)
                        : std::string(RATED_GAMES_KEY) + "=" + games + " is not a count of games") +
            "; your rating starts afresh with your next rated game.\n";
        return {};
    }
    if (n == 0) return {};  // no rated game yet: no rating, whatever number stands beside it
    return {static_cast<int>(r), static_cast<int>(n)};
}

}  // namespace

// The Elo formula --------------------------------------------------------------------------------
PlayerRating RateOneGame(PlayerRating before, int level_rating, GameOutcome outcome) {
    // 1. The first rated game starts the player at the level's rating.
    const double rating = before.rated_games == 0 ? level_rating : before.rating;
    // 2. The score expected against the level, and the step for this game.
    const double expected = 1.0 / (1.0 + std::pow(10.0, (level_rating - rating) / 400.0));
    const int k = before.rated_games < PROVISIONAL_GAMES ? PROVISIONAL_K : ESTABLISHED_K;
    // 3. The new rating, to the nearest point and within the scale.
    const long moved = std::lround(rating + k * (ScoreOf(outcome) - expected));
    return {static_cast<int>(std::clamp<long>(moved, RATING_MIN, RATING_MAX)),
            before.rated_games + 1};
}

// The levels' ratings ------------------------------------------------------------------------
int TableRating(int level) {
    return LevelAt(level).rating;
}

int LevelRating(int level) {
    return ui.rating.level_rating(level);
}

int NearestRatedLevel(int rating) {
    int best = FullStrengthLevel();
    int best_gap = -1;
    for (int i = 0; i < LevelCount(); ++i) {
        if (LevelRating(i) == 0) continue;
        const int gap = std::abs(LevelRating(i) - rating);
        if (best_gap < 0 || gap < best_gap) {
            best = i;
            best_gap = gap;
        }
    }
    return best;
}

// Which games count ----------------------------------------------------------------------------
bool LevelCanBeRated(int level) {
    return level >= 0 && level < FullStrengthLevel() && LevelRating(level) > 0;
}

void StartGameRating() {
    Engine& e = GameEngine();
    RatingState& r = ui.rating;
    // With no rating yet there is nothing to match: the level chosen stays.
    if (r.match_my_rating && r.player.rated_games > 0)
        SetLevel(e, NearestRatedLevel(r.player.rating));
    r.rated_level = CurrentLevel(e);
    r.game_rated = LevelCanBeRated(r.rated_level);
    r.game_untouched = true;
}

void SpoilGameRating() {
    ui.rating.game_rated = false;
    ui.rating.game_untouched = false;
}

void GameSettingChanged() {
    RatingState& r = ui.rating;
    if (r.game_untouched && GameEngine().game_count == 0) {
        r.rated_level = CurrentLevel(GameEngine());
        r.game_rated = LevelCanBeRated(r.rated_level);
    } else {
        SpoilGameRating();
    }
}

void RateFinishedGame(GameOutcome outcome) {
    RatingState& r = ui.rating;
    if (r.game_rated) r.player = RateOneGame(r.player, LevelRating(r.rated_level), outcome);
    const bool rated = r.game_rated;
    SpoilGameRating();
    // A rating moved is kept at once: a program that never closes normally keeps it too.
    if (rated) WriteLevelSettings(CHESS_RESOURCE);
}

bool LeavingLosesGame() {
    const Engine& e = GameEngine();
    return ui.rating.game_rated && !e.game_over && e.game_count >= UNFINISHED_LOSS_PLIES;
}

void LeaveUnfinishedGame() {
    if (LeavingLosesGame()) RateFinishedGame(GameOutcome::PlayerLost);
    SpoilGameRating();
}

// chess.ini --------------------------------------------------------------------------------------
std::string ReadLevelSettings(const char* section) {
    Engine& e = GameEngine();
    std::string faults;
    // 1. The level, by its name; an unknown name plays at full strength.
    SetLevel(e, FullStrengthLevel());
    const std::string level = ReadValue(section, LEVEL_KEY);
    if (!level.empty()) {
        const int found = LevelNamed(level);
        if (found >= 0)
            SetLevel(e, found);
        else
            faults += std::string("chess.ini: ") + LEVEL_KEY + "=" + level +
                      " is not a level; the game is played at " +
                      LevelAt(FullStrengthLevel()).name + ".\n";
    }
    // 2. "Match my rating", 1 or 0.
    ui.rating.match_my_rating = false;
    const std::string match = ReadValue(section, MATCH_KEY);
    long on = 0;
    if (!match.empty()) {
        if (ParseWhole(match.c_str(), &on) && (on == 0 || on == 1))
            ui.rating.match_my_rating = on == 1;
        else
            faults += std::string("chess.ini: ") + MATCH_KEY + "=" + match +
                      " is neither 1 nor 0; \"Match my rating\" is off.\n";
    }
    // 3. The rating and its count of games.
    ui.rating.player = ReadRating(section, &faults);
    if (!faults.empty()) faults.pop_back();  // the last line's end
    return faults;
}

void WriteLevelSettings(const char* section) {
    const Engine& e = GameEngine();
    const RatingState& r = ui.rating;
    const bool defaults = AtFullStrength(e) && !r.match_my_rating && r.player.rated_games == 0;
    if (defaults) {
        for (const char* key : {LEVEL_KEY, MATCH_KEY, RATING_KEY, RATED_GAMES_KEY})
            WritePrivateProfileString(section, key, nullptr, SETTINGS_FILE);
        return;
    }
    WritePrivateProfileString(section, LEVEL_KEY, LevelAt(CurrentLevel(e)).name, SETTINGS_FILE);
    WritePrivateProfileString(section, MATCH_KEY, r.match_my_rating ? "1" : "0", SETTINGS_FILE);
    WritePrivateProfileString(section, RATING_KEY, std::to_string(r.player.rating).c_str(),
                              SETTINGS_FILE);
    WritePrivateProfileString(section, RATED_GAMES_KEY,
                              std::to_string(r.player.rated_games).c_str(), SETTINGS_FILE);
}

}  // namespace brisane
