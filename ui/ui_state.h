// The user interface's long-lived values, in one place: the instance, the move entry and setup
// state, the colours, the status windows, the drawing state, the dialogs' exchange values, and
// the private messages through which the main window drives the turn cycle.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "mechanics/pgn.h"
#include "platform/win.h"
#include "state/engine.h"
#include "ui/rating.h"
#include "ui/reply_pause.h"

namespace brisane {

// Board area ----------------------------------------------------------------------------------
// The board is drawn inside this part of the client area; the window is 50 pixels wider and the
// bottom status line starts at BOARD_AREA_HEIGHT.
constexpr int BOARD_AREA_WIDTH = 448;
constexpr int BOARD_AREA_HEIGHT = 287;

// Private messages, posted by the main window to itself ---------------------------------------
constexpr UINT MSG_SETUP_MOVE = 1056;      // wParam: first display square * 256 + second
constexpr UINT MSG_USER_TURN = 1059;       // the user is to move
constexpr UINT MSG_BOARD_MOVE = 1060;      // wParam: from display square * 256 + to
constexpr UINT MSG_COMPUTER_TURN = 1061;   // the computer is to move
constexpr UINT MSG_TYPED_MOVE = 1065;      // the oldest typed move waits in ui.typed_moves
constexpr UINT MSG_DESTROY_WINDOW = 1084;  // destroy the main window
constexpr UINT MSG_RUN_COMMAND = 1085;     // wParam: menu command id
constexpr UINT MSG_GAME_CHANGED = 1070;    // the record or the board changed: the list follows
constexpr UINT MSG_SHOW_TARGETS = 1071;    // wParam: the selected display square, after a search
// The range of the private messages: the search's pump and the loops of boxes leave them queued.
constexpr UINT MSG_FIRST_PRIVATE = 1056;
constexpr UINT MSG_LAST_PRIVATE = 1085;

// Resource names and numbers ------------------------------------------------------------------
constexpr const char* CHESS_RESOURCE = "Chess";  // class, menu, accelerators and icon
constexpr int DLG_ABOUT = 262;
constexpr int DLG_REVIEW = 263;
constexpr int DLG_NUMBER = 264;
constexpr int DLG_COLOR = 266;
constexpr int DLG_TIME_LIMITS = 267;
constexpr int DLG_STATS = 268;
constexpr int DLG_TEST_SPEED = 269;
constexpr int DLG_SAVE_FILE = 270;
constexpr int DLG_OPEN_FILE = 271;
constexpr int DLG_PROMOTE = 273;
constexpr int DLG_ENTER_MOVE = 274;
constexpr int DLG_LEVEL = 280;

// String table entries the user interface shows (the engine's own are in mechanics/notation.h).
constexpr int STR_DRAW_GAME = 1007;
constexpr int STR_OPPONENT_MATES = 1008;
constexpr int STR_COMPUTER_MATES = 1009;
constexpr int STR_OPPONENT_WILL_MATE = 1010;
constexpr int STR_COMPUTER_WILL_MATE = 1011;
constexpr int STR_SET_A_WINDOW = 1019;
constexpr int STR_SET_B_WINDOW = 1020;
constexpr int STR_SET_CONTEMPT = 1021;
constexpr int STR_SET_DEPTH = 1022;
constexpr int STR_INIT_ERROR = 1023;

// The three images of a piece kind: the fill, the silhouette and the black lines.
struct PieceImages {
    HBITMAP body = nullptr;
    HBITMAP mask = nullptr;
    HBITMAP outline = nullptr;
};

// How a game ended beyond what the board shows (a mate, a stalemate, a draw by rule).
enum class GameEnd { NONE, RESIGNED, DRAW_AGREED };

// The two sides of a finished game as players write it; both empty while it goes on.
struct GameEndWords {
    std::string reason;  // "Black mates", "Stalemate", "White resigns", "Draw agreed", ...
    std::string result;  // "1-0", "0-1", "1/2-1/2"
};

// The most moves typed ahead that can wait at once; F2 beyond them is refused with a beep.
constexpr int TYPED_MOVES_MAX = 8;

// Everything the user interface keeps for the whole run.
struct UiState {
    // The program and its game.
    HINSTANCE app_instance = nullptr;
    HWND main_window = nullptr;
    Engine* engine = nullptr;  // the one engine of the game window
    HACCEL accel_table = nullptr;

    // Move entry and setup mode.
    int16_t awaiting_user_move = 1;  // clicks and F2 are accepted
    int16_t setup_mode = 0;
    HMENU saved_menu = nullptr;  // the normal menu bar while setup mode shows "Done"
    int16_t square_selected = 0;
    int16_t selected_square = -1;  // display square of the first click, -1 for none
    int16_t show_coordinates = 1;
    HBRUSH background_brush = nullptr;
    // Moves typed with F2, oldest first, each kept here until its MSG_TYPED_MOVE enters it (the
    // engine's move text buffer is rewritten by the computer's own moves meanwhile). A move
    // typed while an earlier one still waits queues behind it.
    std::array<std::array<char, MOVE_TEXT_MAX + 1>, TYPED_MOVES_MAX> typed_moves{};
    int typed_moves_waiting = 0;
    // Move selections running now, and the most ever nested (a test watches it stay at 1).
    int selections_running = 0;
    int most_selections_nested = 0;
    // The most turn messages ever found waiting at once (a test watches it stay at 1).
    int most_turns_waiting = 0;

    // The six colours (0x00BBGGRR).
    COLORREF background_color = 0;
    COLORREF black_square_color = 0;
    COLORREF white_square_color = 0;
    COLORREF black_piece_color = 0;
    COLORREF white_piece_color = 0;
    COLORREF text_color = 0;
    // The colour dialog, while it is open: which colour it edits and the button chosen.
    COLORREF* color_target = nullptr;
    int color_choice = 0;

    // Status lines and the statistics window.
    HWND computer_side_label = nullptr;
    HWND turn_label = nullptr;
    HWND move_label = nullptr;
    HWND black_caption = nullptr;
    HWND black_clock = nullptr;
    HWND white_caption = nullptr;
    HWND white_clock = nullptr;
    HWND stats_window = nullptr;

    // The board as drawn.
    std::array<PieceImages, 7> piece_images{};  // by PieceKind; entry 0 stays empty
    std::array<HRGN, 8> column_regions{};
    int board_height = 0;
    int16_t highlighted_square = -1;
    std::array<PieceKind, 64> shown_piece_on{};
    std::array<Side, 64> shown_side_on{};

    // The computer's moves of this game, by record entry: a copy of the entry as the computer
    // recorded it, whose notes a PGN save writes. An entry counts as the computer's while the
    // record still holds that same entry there (after a take-back the user's move at that place
    // differs from it). A new game forgets them all.
    std::array<GameRecordEntry, GAME_RECORD_SIZE> computer_entry{};
    std::array<uint8_t, GAME_RECORD_SIZE> computer_noted{};

    // The Moves window: its handle, whether it opens at start and where (chess.ini), and the
    // game as it lists it, rebuilt on a scratch engine when the game has changed.
    HWND moves_window = nullptr;
    bool moves_window_wanted = false;
    int moves_x = -1, moves_y = -1;  // screen place, -1 for beside the main window
    int moves_top_row = 0;           // the first row shown
    int first_move_number = 1;       // a PGN's FEN may start the game at a later move
    std::unique_ptr<Engine> scratch;
    GameMoves game_moves;
    bool game_moves_valid = false;
    bool game_change_posted = false;
    // Stepping through the game: the moves shown (0 the start), -1 for the live position; the
    // board of that moment, and the move line's live text kept meanwhile.
    int viewing = -1;
    std::array<PieceKind, 64> view_piece_on{};
    std::array<Side, 64> view_side_on{};
    std::array<char, 64> live_move_text{};

    // Marks on the board (Options > Mark Moves): the board squares of the last move shown and of
    // a king in check (-1 for none), and the targets of the selected piece as a square set.
    bool mark_moves = true;
    int16_t mark_from = -1, mark_to = -1, mark_check = -1;
    int16_t live_mark_from = -1, live_mark_to = -1, live_mark_check = -1;  // of the live board
    uint64_t mark_targets = 0;

    // A drag: the display square pressed (-1 for none), whether the pointer has left it, and
    // where the pointer is.
    int16_t drag_square = -1;
    bool drag_moved = false;
    POINT drag_point{0, 0};
    bool drag_selected_before = false;

    // The ending the user chose (Resign, an accepted draw), and the side that resigned.
    GameEnd game_end = GameEnd::NONE;
    Side resigned_side = WHITE;
    // How the game ended, as found when it last changed (from the main loop, never in a search).
    GameEndWords ending;
    // The clock's tick timer runs.
    bool clock_ticking = false;

    // The player's rating, and whether the game under way counts for it.
    RatingState rating{};
    // The wait before the computer's reply below full strength.
    ReplyPause reply_pause{};
};

extern UiState ui;

// The engine of the game window (ui.engine, which start-up sets).
inline Engine& GameEngine() {
    return *ui.engine;
}

// Puts every value back to its start (tests run many windows in one process).
void ResetUiState();

}  // namespace brisane
