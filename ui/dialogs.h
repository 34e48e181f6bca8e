// The modal dialogs: About, open and save file, number entry, review of the game, speed test,
// promotion choice, typed move entry and the time limits; each with its run operation and
// dialog procedure.
#pragma once

#include "platform/win.h"
#include "state/engine.h"
#include "state/types.h"

namespace brisane {

// The file dialogs' edit box takes this many characters (UTF-8: up to four bytes each).
constexpr int FILE_EDIT_LIMIT = 80;
constexpr int FILE_TEXT_SIZE = 4 * FILE_EDIT_LIMIT + 1;

// What a run operation hands its dialog and reads back afterwards.
struct DialogExchange {
    char file_spec[FILE_TEXT_SIZE] = "";  // open: the pattern; save: the default name
    char default_extension[6] = "";
    WORD file_attributes = 0;
    OFSTRUCT* file_info = nullptr;  // after OK: the chosen file's full path
    char file_name[96] = "";        // after OK: the file's name without directory (may be cut)
    int16_t file_exists = 0;
    char number_prompt[80] = "";
    int16_t number_value = 0;
    int16_t number_min = -32768;  // number entry: the accepted range
    int16_t number_max = 32767;
    int16_t promotion_choice = 0;
    char typed_move[18] = "";
};
extern DialogExchange exchange;

// Run operations ------------------------------------------------------------------------------
// Each runs its dialog modally over owner and returns when it has ended.
int RunAboutDialog(HWND owner, HINSTANCE instance);  // always 0
// 1 when a file was chosen: name_out (room for sizeof exchange.file_name) gets its name and
// info its full path; 0 when cancelled. Leaves the current directory where the user went.
int RunOpenFileDialog(HINSTANCE instance, HWND owner, const char* spec,
                      const char* default_extension, WORD attributes, char* name_out,
                      OFSTRUCT* info);
// 1 when a name was chosen: name_out and info as above, *existed_out 1 when the file was there
// already, 0 when the dialog has just created it (empty); 0 when cancelled.
int RunSaveFileDialog(HINSTANCE instance, HWND owner, const char* default_name,
                      const char* default_extension, int16_t* existed_out, char* name_out,
                      OFSTRUCT* info);
// The number typed, within [min_value, max_value]; value itself when cancelled.
int16_t AskNumber(HINSTANCE instance, HWND owner, const char* prompt, int16_t value,
                  int16_t min_value = -32768, int16_t max_value = 32767);
int RunReviewDialog(HWND owner, HINSTANCE instance);     // 1 on Enter, 0 when closed
int RunTestSpeedDialog(HWND owner, HINSTANCE instance);  // always 0
PieceKind AskPromotionPiece(HWND owner, HINSTANCE instance);
// True on OK; text_out (room for MOVE_TEXT_MAX + 1 bytes) gets the text typed, at most
// MOVE_TEXT_MAX characters.
bool AskMoveText(HINSTANCE instance, HWND owner, char* text_out);

// Dialog procedures ---------------------------------------------------------------------------
BOOL ABOUT(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL FILEOPENDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL FILESAVEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL NUMBERDLGDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL REVIEWDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL TESTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PROMOTEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL MANUALMOVEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The speed test ------------------------------------------------------------------------------
using MoveGenerator = void (*)(Engine&, Side, int);
// Times 10000 calls of generator for opponent_side at ply 2 on the current position and shows
// the nodes and their rate in the control; node_count becomes the nodes generated.
void TimeGenerator(HWND dialog, int control, MoveGenerator generator);

// The time-limit dialog -----------------------------------------------------------------------
// True after OK (the chosen moves and minutes set as the time control, a new period begun for
// both sides), false after Cancel or close (nothing changed).
bool RunTimeLimitDialog(HWND owner, HINSTANCE instance, int command);
BOOL TIMECONTROLDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Shared by the dialog procedures -------------------------------------------------------------
// The host's close box (or Alt+F4): WM_SYSCOMMAND with SC_CLOSE.
inline bool IsCloseRequest(UINT message, WPARAM wParam) {
    return message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE;
}
// Copies src into dst of the given size, cut at a character boundary when it does not fit.
void CopyText(char* dst, size_t size, const char* src);

}  // namespace brisane
