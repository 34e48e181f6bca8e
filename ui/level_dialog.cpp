// The Level dialog: a radio button for each level with its measured rating beside it, the
// player's rating, "Match my rating", and a line that says whether games at the marked level
// count for the rating. The choice reaches the engine only on OK.
#include "ui/level_dialog.h"

#include "state/levels.h"
#include "ui/dialogs.h"
#include "ui/rating.h"
#include "ui/ui_state.h"

namespace brisane {

namespace {

// The choice in the open dialog.
int pending_level = 0;
bool pending_match = false;

// "Match my rating" needs a rating to match: until the first rated game it cannot be chosen.
bool HasRating() {
    return ui.rating.player.rated_games > 0;
}
bool Matching() {
    return pending_match && HasRating();
}

// The level the dialog marks: with "Match my rating" on, the one nearest the player's rating.
int MarkedLevel() {
    return Matching() ? NearestRatedLevel(ui.rating.player.rating) : pending_level;
}

std::string PlayerRatingText() {
    const PlayerRating& p = ui.rating.player;
    if (p.rated_games == 0) return "Your rating: none yet";
    return "Your rating: " + std::to_string(p.rating) + ", from " + std::to_string(p.rated_games) +
           (p.rated_games == 1 ? " rated game" : " rated games");
}

// Whether games at the marked level count, and why not.
std::string NoteText(int level) {
    std::string note =
        Matching() ? "Each new game is played at the level nearest your rating. " : "";
    if (LevelCanBeRated(level))
        note += "Games at this level count for your rating.";
    else if (level == FullStrengthLevel())
        note += "Games at Full strength are not rated.";
    else
        note += "Not measured yet: its games are not rated.";
    return note;
}

// The marks, the greyed buttons and the note, as the pending choice has them.
void ShowChoice(HWND dialog) {
    const int last = LEVEL_BUTTON_FIRST + LevelCount() - 1;
    const int marked = MarkedLevel();
    CheckRadioButton(dialog, LEVEL_BUTTON_FIRST, last, LEVEL_BUTTON_FIRST + marked);
    for (int i = 0; i < LevelCount(); ++i) {
        EnableWindow(GetDlgItem(dialog, LEVEL_BUTTON_FIRST + i), !Matching());
        EnableWindow(GetDlgItem(dialog, LEVEL_RATING_FIRST + i), !Matching());
    }
    CheckDlgButton(dialog, ID_LEVEL_MATCH, Matching() ? 1 : 0);
    SetDlgItemText(dialog, ID_LEVEL_NOTE, NoteText(marked).c_str());
}

}  // namespace

std::string LevelRatingText(int level) {
    const int rating = LevelRating(level);
    return rating > 0 ? "about " + std::to_string(rating) : "";
}

bool RunLevelDialog(HWND owner, HINSTANCE instance) {
    DLGPROC procedure = MakeProcInstance(LEVELDLGPROC, instance);
    const int result = DialogBox(instance, DLG_LEVEL, owner, procedure);
    FreeProcInstance(procedure);
    return result == 1;
}

BOOL LEVELDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    Engine& e = GameEngine();
    if (message == WM_INITDIALOG) {
        pending_level = CurrentLevel(e);
        pending_match = ui.rating.match_my_rating;
        for (int i = 0; i < LevelCount(); ++i)
            SetDlgItemText(dialog, LEVEL_RATING_FIRST + i, LevelRatingText(i).c_str());
        SetDlgItemText(dialog, ID_LEVEL_PLAYER_RATING, PlayerRatingText().c_str());
        EnableWindow(GetDlgItem(dialog, ID_LEVEL_MATCH), HasRating());
        ShowChoice(dialog);
        // The keyboard starts on the marked level (on "Match my rating" while that chooses it),
        // so the arrow keys go up and down from there.
        SetFocus(
            GetDlgItem(dialog, Matching() ? ID_LEVEL_MATCH : LEVEL_BUTTON_FIRST + MarkedLevel()));
        return FALSE;
    }
    if (IsCloseRequest(message, wParam)) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    if (message != WM_COMMAND) return FALSE;
    const int id = static_cast<int>(wParam);
    if (id >= LEVEL_BUTTON_FIRST && id < LEVEL_BUTTON_FIRST + LevelCount()) {
        pending_level = id - LEVEL_BUTTON_FIRST;
        ShowChoice(dialog);
        return FALSE;
    }
    if (id == ID_LEVEL_MATCH) {
        pending_match = !pending_match;
        ShowChoice(dialog);
        return FALSE;
    }
    if (id == IDOK) {
        // The marked level is played from now on; "Match my rating" keeps choosing it anew
        // before each game.
        SetLevel(e, MarkedLevel());
        ui.rating.match_my_rating = pending_match;
        EndDialog(dialog, 1);
        return TRUE;
    }
    if (id == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

}  // namespace brisane
