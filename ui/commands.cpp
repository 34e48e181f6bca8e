// The menu commands, the menu's check marks and greyed items, and setup mode.
// Index: new game; files; setup mode; taking moves back; numbers; sides; force mode and
// auto-play; statistics and time limits; colours and help; the menus after File; public
// operations (the command dispatch, the menu's check marks).
#include "ui/commands.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "mechanics/attacks.h"
#include "mechanics/book.h"
#include "mechanics/game_file.h"
#include "search/search.h"
#include "state/controls.h"
#include "state/levels.h"
#include "ui/board.h"
#include "ui/board_marks.h"
#include "ui/chess_window.h"
#include "ui/colors.h"
#include "ui/data_files.h"
#include "ui/dialogs.h"
#include "ui/game_end.h"
#include "ui/level_dialog.h"
#include "ui/move_list.h"
#include "ui/pgn_files.h"
#include "ui/rating.h"
#include "ui/resources.h"
#include "ui/status.h"
#include "ui/turn_cycle.h"
#include "ui/ui_state.h"

namespace brisane {

namespace {

// The menu bar's popups by position, as WM_INITMENUPOPUP numbers them.
enum MenuPopup : int { FILE_MENU, EDIT_MENU, OPTIONS_MENU, SKILL_MENU, SIDE_MENU };

void Toggle(int16_t& flag) {
    flag = flag ? 0 : 1;
}

// The brush of the window background follows its colour.
void RecreateBackgroundBrush() {
    if (ui.background_brush) DeleteObject(ui.background_brush);
    ui.background_brush = CreateSolidBrush(ui.background_color);
}

// The turn of whoever plays the side to move: the computer moves at once for its own colour,
// never twice in a row for it.
void PostTurnOfSideToPlay(HWND hwnd) {
    const Engine& e = GameEngine();
    PostTurn(hwnd, e.computer_side == SideToPlay(e) ? MSG_COMPUTER_TURN : MSG_USER_TURN);
}

// New game ----------------------------------------------------------------------------------------
void NewGame(HWND hwnd) {
    Engine& e = GameEngine();
    CancelPendingTurn(hwnd);
    LeaveUnfinishedGame();
    if (ui.setup_mode) {
        // The new game replaces the board being edited.
        HMENU done_menu = GetMenu(hwnd);
        SetMenu(hwnd, ui.saved_menu);
        DrawMenuBar(hwnd);
        DestroyMenu(done_menu);
        ui.saved_menu = nullptr;
        ui.setup_mode = 0;
    }
    StartNewGame(e);
    ForgetComputerMoves();
    // The thinking of the old game belongs to a tree that is gone.
    ForgetThinking(e);
    if (e.book_block) FreeOpeningBook(e);
    LoadOpeningBook(e);
    CancelSelection(hwnd);
    GiveUserTheMove(e);
    ShowBothClocks();
    StartGameRating();
    OpenUserTurn();
}

// Files -------------------------------------------------------------------------------------------
// The display while a loader reads a file: everything goes on to the window but the refusal,
// which the window shows itself with the reason under the usual text.
class LoaderDisplay : public Display {
  public:
    explicit LoaderDisplay(Display& shown) : shown_(shown) {}
    void UpdateBoardDisplay(const Engine& e, int from, int to, Redraw redraw,
                            uint16_t flags) override {
        shown_.UpdateBoardDisplay(e, from, to, redraw, flags);
    }
    void ShowTurn(const Engine& e) override { shown_.ShowTurn(e); }
    void ShowClock(const Engine& e) override { shown_.ShowClock(e); }
    void CloseStatsWindow(const Engine& e) override { shown_.CloseStatsWindow(e); }
    void ShowWarning(const Engine& e, const char* text) override { shown_.ShowWarning(e, text); }
    void ShowStringMessage(const Engine& e, int text_id, int caption_id) override {
        if (text_id == STR_LOAD_FAILED)
            refused = true;
        else
            shown_.ShowStringMessage(e, text_id, caption_id);
    }
    int32_t Now() override { return shown_.Now(); }
    bool refused = false;

  private:
    Display& shown_;
};

// "Loading saved game failed", and under it what is wrong with the file.
void ShowLoadRefusal(HWND hwnd, const std::string& reason) {
    char text[80] = "";
    LoadString(ui.app_instance, STR_LOAD_FAILED, text, sizeof text);
    const std::string shown = reason.empty() ? text : std::string(text) + "\n" + reason;
    ShowWarning(hwnd, shown.c_str());
}

void OpenGameFile(HWND hwnd) {
    char name[sizeof exchange.file_name] = "";
    OFSTRUCT info{};
    // Saved games of both kinds are listed together: the program's own and PGN.
    if (!RunOpenFileDialog(ui.app_instance, hwnd, "*.chs;*.pgn", ".chs", 0, name, &info)) return;
    OpenChosenGame(hwnd, name, &info);
}

void SaveOrList(HWND hwnd, const char* default_name, const char* extension,
                int (*write)(Engine&, const char*), const char* failure) {
    Engine& e = GameEngine();
    char name[sizeof exchange.file_name] = "";
    OFSTRUCT info{};
    int16_t existed = 0;
    if (!RunSaveFileDialog(ui.app_instance, hwnd, default_name, extension, &existed, name, &info))
        return;
    if (existed) {
        const std::string text = std::string("Replace Existing ") + name;
        if (MessageBox(hwnd, text.c_str(), "Chess", MB_ICONQUESTION | MB_YESNO) == IDNO) return;
    }
    // A name ending in ".pgn" saves the game as PGN.
    if (write == SaveGameFile && IsPgnName(info.szPathName)) write = SavePgnGame;
    // The dialog left the full path of the file it chose (or created) in info.
    if (!WriteReplacing(e, info.szPathName, write, failure) && !existed) {
        // The empty file the dialog made for the new name holds nothing worth keeping.
        std::remove(info.szPathName);
    }
}

// Setup mode --------------------------------------------------------------------------------------
void EnterSetupMode(HWND hwnd) {
    CancelSelection(hwnd);
    SpoilGameRating();
    InvalidateMarks(hwnd);  // setup shows the pieces without the game's marks
    ui.setup_mode = 1;
    HMENU done_menu = CreateMenu();
    AppendMenu(done_menu, MF_STRING, CMD_DONE, "&Done");
    ui.saved_menu = GetMenu(hwnd);
    SetMenu(hwnd, done_menu);
    DrawMenuBar(hwnd);
}

void LeaveSetupMode(HWND hwnd) {
    Engine& e = GameEngine();
    const std::string fault = SetupPositionFault(e, e.opponent_side);
    if (!fault.empty()) {
        // Setup stays open so that the user can mend the position.
        ShowWarning(hwnd, fault.c_str());
        return;
    }
    CancelSelection(hwnd);
    ui.setup_mode = 0;
    HMENU done_menu = GetMenu(hwnd);
    SetMenu(hwnd, ui.saved_menu);
    DrawMenuBar(hwnd);
    DestroyMenu(done_menu);
    ui.saved_menu = nullptr;
    ForgetComputerMoves();
    StartGameFromSetup(e);
    UpdateBoardDisplay(hwnd, 0, 0, Redraw::WholeBoard, 0);
    PostTurn(hwnd, MSG_USER_TURN);
}

// Taking moves back -------------------------------------------------------------------------------
void TakeBack(HWND hwnd, int moves) {
    Engine& e = GameEngine();
    if (ui.setup_mode || e.game_count < moves) return;
    const int count = e.game_count;
    SpoilGameRating();
    for (int i = 0; i < moves; ++i) UndoLastMove(e);
    ForgetHint(e);
    // The user plays the side that moves again, the mover of the first move taken back. Taking
    // a move back hands its colour to the user on the view that the computer made it; a move
    // the computer made for the user in auto-play must stay the user's.
    if (e.game_count < count) {
        const Side mover = e.side_on[MoveFrom(e.game_record[e.game_count + 1].move)];
        if (mover != NEUTRAL) SetUserSide(e, mover);
    }
    GiveUserTheMove(e);
    ShowComputerSide();  // the computer may have changed colour
    ShowTurn();
    PostTurn(hwnd, MSG_USER_TURN);
}

// Numbers -----------------------------------------------------------------------------------------
// The number the user gives for the prompt, between min_value and max_value; `value` is shown
// first and answered when the dialog is cancelled.
int16_t AskForNumber(HWND hwnd, int prompt_id, int16_t value, int16_t min_value,
                     int16_t max_value) {
    char prompt[40];
    LoadString(GetWindowWord(hwnd, GWW_HINSTANCE), prompt_id, prompt, sizeof prompt);
    char text[80];
    std::snprintf(text, sizeof text, "%s (%d to %d)", prompt, min_value, max_value);
    return AskNumber(ui.app_instance, hwnd, text, value, min_value, max_value);
}

// Sides -------------------------------------------------------------------------------------------
// After a change of sides the computer moves at once when its colour is to play.
void ChooseSides(HWND hwnd, Side computer) {
    ChooseComputerSide(GameEngine(), computer);
    GameSettingChanged();
    ShowComputerSide();
    PostTurnOfSideToPlay(hwnd);
}

// Force mode and auto-play ------------------------------------------------------------------------
// Force on: the user enters every move, starting with the side to play, even when the computer
// was about to move.
void ToggleForceMode() {
    Engine& e = GameEngine();
    SpoilGameRating();
    SetForceMode(e, !e.force_mode);
    GiveUserTheMove(e);
    ShowComputerSide();
}

// Auto-play on or off; the computer takes the turn of the side to play at once.
void ToggleBothSides(HWND hwnd) {
    Engine& e = GameEngine();
    SpoilGameRating();
    SetBothSides(e, !e.both_sides);
    PostTurnOfSideToPlay(hwnd);
}

// Statistics and time limits ----------------------------------------------------------------------
// Opening and closing the window keep the engine's stats_window_open with it.
void ToggleStatsWindow(HWND hwnd) {
    if (GameEngine().stats_window_open)
        CloseStatsWindow();
    else
        OpenStatsWindow(hwnd, ui.app_instance);
}

// The dialog's OK sets the new period for both sides (a period of one move means no time
// control). It starts now: the move under way has taken none of it, so the side to move's clock
// counts down from the full time. The other clock keeps its text until its side moves.
void SetTimeLimits(HWND hwnd) {
    if (!RunTimeLimitDialog(hwnd, ui.app_instance, CMD_TIME)) return;
    GameSettingChanged();
    StartMoveClock(GameEngine());
}

// The level of play, from now on; chess.ini keeps it at once.
void ChooseLevel(HWND hwnd) {
    Engine& e = GameEngine();
    const int before = CurrentLevel(e);
    if (!RunLevelDialog(hwnd, ui.app_instance)) return;
    if (CurrentLevel(e) != before) {
        // The thinking done so far was another level's.
        ForgetThinking(e);
        GameSettingChanged();
    }
    WriteLevelSettings(CHESS_RESOURCE);
}

// Colours -----------------------------------------------------------------------------------------
void ChooseColor(HWND hwnd, UINT id) {
    if (!RunColorDialog(hwnd, ui.app_instance, static_cast<int>(id))) return;
    InvalidateRect(hwnd, nullptr, TRUE);
    if (id == CMD_WINDOW_BACKGROUND) RecreateBackgroundBrush();
    if (id == CMD_WINDOW_BACKGROUND || id == CMD_TEXT_COLOR) InvalidateStatusWindows();
}

void UsingHelp(HWND hwnd) {
    const std::string path = FindDataFile("WINHELP.HLP");
    if (access(path.c_str(), R_OK) == 0) {
        WinHelp(hwnd, path.c_str(), HELP_INDEX, 0);
        return;
    }
    MessageBox(hwnd,
               "Help shows the file chess.hlp in a window of its own: scroll it with the arrow "
               "keys, Page Up and Page Down, and close it with its close box. F1 opens it from "
               "the game at any time.",
               "Using Help", MB_ICONINFORMATION | MB_OK);
}

// The menus after File ----------------------------------------------------------------------------
// Each carries out the commands of its menu and answers whether id was one of them.

bool RunEditCommand(HWND hwnd, UINT id) {
    switch (id) {
        case CMD_SETUP:
            if (!ui.setup_mode) EnterSetupMode(hwnd);
            return true;
        case CMD_DONE:
            if (ui.setup_mode) LeaveSetupMode(hwnd);
            return true;
        case CMD_REVIEW:
            RunReviewDialog(hwnd, ui.app_instance);
            return true;
        case CMD_UNDO:
            TakeBack(hwnd, 1);
            return true;
        case CMD_REMOVE:
            TakeBack(hwnd, 2);
            return true;
        case CMD_FORCE:
            ToggleForceMode();
            return true;
        default:
            return false;
    }
}

bool RunOptionsCommand(HWND hwnd, UINT id) {
    Engine& e = GameEngine();
    switch (id) {
        case CMD_TONE:
            SetBeep(e, !e.beep_enabled);
            return true;
        case CMD_COORDINATES:
            Toggle(ui.show_coordinates);
            UpdateBoardDisplay(hwnd, 0, 0, Redraw::WholeBoard, 0);
            return true;
        case CMD_SEARCH_STATS:
            ToggleStatsWindow(hwnd);
            return true;
        case CMD_MOVES:
            OpenMovesWindow(hwnd);
            return true;
        case CMD_MARK_MOVES:
            InvalidateMarks(hwnd);
            ui.mark_moves = !ui.mark_moves;
            ShowTargets(hwnd, ui.square_selected ? ui.selected_square : -1);
            UpdateWindow(hwnd);
            return true;
        case CMD_TEST_SPEED:
            RunTestSpeedDialog(hwnd, ui.app_instance);
            return true;
        case CMD_HASH:
            SetHashTable(e, !e.hash_enabled);
            return true;
        case CMD_BOTH:
            ToggleBothSides(hwnd);
            return true;
        case CMD_BOOK:
            // Freeing the book leaves the game without one.
            if (e.book) FreeOpeningBook(e);
            return true;
        case CMD_A_WINDOW:
            SetAWindow(e, AskForNumber(hwnd, STR_SET_A_WINDOW, e.a_window, WINDOW_MIN, WINDOW_MAX));
            return true;
        case CMD_B_WINDOW:
            SetBWindow(e, AskForNumber(hwnd, STR_SET_B_WINDOW, e.b_window, WINDOW_MIN, WINDOW_MAX));
            return true;
        case CMD_CONTEMPT:
            SetContempt(
                e, AskForNumber(hwnd, STR_SET_CONTEMPT, e.contempt, CONTEMPT_MIN, CONTEMPT_MAX));
            return true;
        default:
            return false;
    }
}

bool RunSkillCommand(HWND hwnd, UINT id) {
    Engine& e = GameEngine();
    switch (id) {
        case CMD_TIME:
            SetTimeLimits(hwnd);
            return true;
        case CMD_RANDOM:
            SetRandomPlay(e, !RandomPlay(e));
            return true;
        case CMD_EASY:
            SetEasyMode(e, !e.easy_mode);
            return true;
        case CMD_DEPTH:
            SetMaxSearchDepth(
                e, AskForNumber(hwnd, STR_SET_DEPTH, e.max_search_depth, DEPTH_MIN, DEPTH_MAX));
            return true;
        case CMD_LEVEL:
            ChooseLevel(hwnd);
            return true;
        default:
            return false;
    }
}

bool RunSideCommand(HWND hwnd, UINT id) {
    Engine& e = GameEngine();
    switch (id) {
        case CMD_REVERSE:
            SetReverseBoard(e, !e.reverse_board);
            ShowComputerSide();
            UpdateBoardDisplay(hwnd, 0, 0, Redraw::WholeBoard, 0);
            return true;
        case CMD_SWITCH:
            ChooseSides(hwnd, e.opponent_side);
            return true;
        case CMD_BLACK:
            ChooseSides(hwnd, BLACK);
            return true;
        case CMD_WHITE:
            ChooseSides(hwnd, WHITE);
            return true;
        default:
            return false;
    }
}

bool RunColorsCommand(HWND hwnd, UINT id) {
    switch (id) {
        case CMD_WINDOW_BACKGROUND:
        case CMD_BLACK_SQUARES:
        case CMD_WHITE_SQUARES:
        case CMD_BLACK_PIECES:
        case CMD_WHITE_PIECES:
        case CMD_TEXT_COLOR:
            ChooseColor(hwnd, id);
            return true;
        case CMD_DEFAULT_COLORS:
            SetDefaultColors();
            InvalidateRect(hwnd, nullptr, TRUE);
            RecreateBackgroundBrush();
            InvalidateStatusWindows();
            return true;
        default:
            return false;
    }
}

// Hint (an item of the bar itself) and the Help menu.
bool RunHelpCommand(HWND hwnd, UINT id) {
    switch (id) {
        case CMD_HINT:
            SpoilGameRating();
            ShowHint(hwnd);
            return true;
        case CMD_HELP_INDEX: {
            char path[128];
            GetHelpFilePath(path);
            WinHelp(hwnd, path, HELP_INDEX, 0);
            return true;
        }
        case CMD_USING_HELP:
            UsingHelp(hwnd);
            return true;
        case CMD_ABOUT:
            RunAboutDialog(hwnd, ui.app_instance);
            return true;
        default:
            return false;
    }
}

using MenuCommands = bool (*)(HWND hwnd, UINT id);
constexpr MenuCommands MENU_COMMANDS[] = {RunEditCommand, RunOptionsCommand, RunSkillCommand,
                                          RunSideCommand, RunColorsCommand,  RunHelpCommand};

}  // namespace

// Public operations ----------------------------------------------------------------------------
std::string SetupPositionFault(const Engine& e, Side to_move) {
    static const char* const names[2] = {"White", "Black"};
    for (int q = 0; q < 64; ++q) {
        if (e.side_on[q] != NEUTRAL && e.piece_on[q] == PAWN && (q < 8 || q >= 56)) {
            const char square[3] = {static_cast<char>('a' + q % 8), static_cast<char>('1' + q / 8),
                                    0};
            return std::string("A pawn stands on ") + square +
                   ": pawns cannot stand on the first or last row";
        }
    }
    // Pieces are only moved about in setup mode, so no side can have more than its list holds.
    const BoardFit fit = CheckKingsAndCounts(e.piece_on.data(), e.side_on.data());
    if (fit.fault == BoardFit::KING_COUNT)
        return std::string(names[fit.side]) + " has " + std::to_string(fit.count) +
               " kings: each side needs exactly one";
    const Side waiting = opponent_of[to_move];
    if (KingAttackedOnBoard(e.piece_on.data(), e.side_on.data(), waiting))
        return std::string(names[waiting]) + "'s king is in check, but " + names[to_move] +
               " is to move";
    return "";
}

bool OpenChosenGame(HWND hwnd, const char* name, OFSTRUCT* info) {
    Engine& e = GameEngine();
    const HFILE file = OpenFile(name, info, OF_REOPEN | OF_READ);
    if (file == HFILE_ERROR) {
        const std::string text = std::string("Cannot open file: ") + name;
        MessageBox(hwnd, text.c_str(), "Chess", MB_ICONQUESTION | MB_OK);
        return false;
    }
    _lclose(file);
    // Each loader decides whether the loaded game is over, whatever became of the old one; a
    // file that cannot be read leaves the old game as it was, its pending turn included.
    const bool leaving_loses = LeavingLosesGame();
    std::string reason;
    LoaderDisplay loader(*e.display);
    bool loaded;
    {
        const DisplayScope through_loader(e, loader);
        loaded = IsPgnName(info->szPathName) ? OpenPgnGame(e, info->szPathName, &reason) != 0
                                             : LoadGameFile(e, info->szPathName, &reason) != 0;
    }
    if (loader.refused) ShowLoadRefusal(hwnd, reason);
    if (!loaded) return false;
    // The game left behind ends; the one opened is not rated.
    if (leaving_loses) RateFinishedGame(GameOutcome::PlayerLost);
    SpoilGameRating();
    // A saved game does not say who made its moves (a PGN game's notes have said so already).
    if (!IsPgnName(info->szPathName)) ForgetComputerMoves();
    ForgetHint(e);
    CancelSelection(hwnd);
    // The loader set the side to move from the file (a PGN game gives the user that side). The
    // clock of the side to move starts now, not when the last move of the old game was made.
    StartMoveClock(e);
    ShowBothClocks();
    ShowComputerSide();
    // Whoever plays the side to move has the turn: a game saved with the computer to move (a
    // finished game whose sides were switched, say) goes on with the computer's move, never with
    // the user moving the colour that has just moved.
    PostTurnOfSideToPlay(hwnd);
    return true;
}

bool WriteReplacing(Engine& e, const char* path, int (*write)(Engine&, const char*),
                    const char* failure) {
    // Through a link the file it names is replaced, not the link.
    char resolved[PATH_MAX];
    const std::string target = realpath(path, resolved) ? resolved : path;
    std::string temporary = target + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        ShowWarning(ui.main_window, failure);
        return false;
    }
    // The new file gets the permissions of the one it replaces, or the usual ones.
    struct stat old {};
    mode_t mode;
    if (stat(target.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    fchmod(fd, mode);
    close(fd);
    if (!write(e, temporary.c_str())) {
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        ShowWarning(ui.main_window, failure);
        return false;
    }
    return true;
}

void RunCommand(HWND hwnd, UINT id) {
    switch (id) {
        case CMD_NEW:
            NewGame(hwnd);
            break;
        case CMD_OPEN:
            OpenGameFile(hwnd);
            break;
        case CMD_SAVE:
            SaveOrList(hwnd, "chess.chs", ".chs", SaveGameFile, "Not saved");
            break;
        case CMD_LIST:
            SaveOrList(hwnd, "chess.lst", ".lst", WriteGameListing, "Cannot write chess.lst");
            break;
        case CMD_RESIGN:
            Resign(hwnd);
            break;
        case CMD_OFFER_DRAW:
            OfferDraw(hwnd);
            break;
        case CMD_EXIT:
            // A closing window plays no more turns: a search would hold the close until it ended.
            CancelPendingTurn(hwnd);
            PostMessage(hwnd, MSG_DESTROY_WINDOW, 0, 0);
            break;
        default:
            // The other menus, each in its own step; the first that knows the id carries it out.
            for (MenuCommands run : MENU_COMMANDS)
                if (run(hwnd, id)) return;
            break;
    }
}

void UpdateMenuItems(HWND, HMENU popup, int index, bool system_menu) {
    if (system_menu) return;
    const Engine& e = GameEngine();
    auto enable = [&](UINT id, bool on) { EnableMenuItem(popup, id, on ? MF_ENABLED : MF_GRAYED); };
    auto check = [&](UINT id, bool on) {
        CheckMenuItem(popup, id, on ? MF_CHECKED : MF_UNCHECKED);
    };
    switch (index) {
        case FILE_MENU:
            enable(CMD_SAVE, e.game_count > 0);
            enable(CMD_LIST, e.game_count > 0);
            enable(CMD_RESIGN, GameInProgress(e));
            enable(CMD_OFFER_DRAW, GameInProgress(e));
            break;
        case EDIT_MENU:
            enable(CMD_REVIEW, e.game_count > 0);
            enable(CMD_UNDO, e.game_count > 0);
            enable(CMD_REMOVE, e.game_count > 1);
            check(CMD_FORCE, e.force_mode);
            break;
        case OPTIONS_MENU:
            check(CMD_HASH, e.hash_enabled);
            check(CMD_COORDINATES, ui.show_coordinates != 0);
            check(CMD_TONE, e.beep_enabled);
            check(CMD_BOTH, e.both_sides);
            check(CMD_BOOK, e.book);
            check(CMD_SEARCH_STATS, e.stats_window_open);
            check(CMD_MOVES, ui.moves_window != nullptr);
            check(CMD_MARK_MOVES, ui.mark_moves);
            break;
        case SKILL_MENU:
            check(CMD_RANDOM, RandomPlay(e));
            check(CMD_EASY, e.easy_mode);
            // Below full strength the level decides how the computer plays: these keep their
            // values for full strength.
            enable(CMD_RANDOM, AtFullStrength(e));
            enable(CMD_EASY, AtFullStrength(e));
            enable(CMD_DEPTH, AtFullStrength(e));
            break;
        case SIDE_MENU:
            check(CMD_REVERSE, e.reverse_board);
            check(CMD_BLACK, e.computer_side == BLACK);
            check(CMD_WHITE, e.computer_side != BLACK);
            break;
        default:
            break;
    }
}

}  // namespace brisane
