// The modal dialogs: About, open and save file, number entry, review of the game, speed test,
// promotion choice and typed move entry; each with its run operation and dialog procedure.
#pragma once

#include "engine/types.h"
#include "platform/win.h"

namespace brisane {

// What a run operation hands its dialog and reads back afterwards.
struct DialogExchange {
    char file_spec[96] = "";  // open: the pattern; save: the default name
    char default_extension[6] = "";
    WORD file_attributes = 0;
    OFSTRUCT* file_info = nullptr;
    char file_name[96] = "";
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
void RunAboutDialog(HWND owner, HINSTANCE instance);
int RunOpenFileDialog(HINSTANCE instance, HWND owner, const char* spec,
                      const char* default_extension, WORD attributes, char* name_out,
                      OFSTRUCT* info);
int RunSaveFileDialog(HINSTANCE instance, HWND owner, const char* default_name,
                      const char* default_extension, int16_t* existed_out, char* name_out,
                      OFSTRUCT* info);
int16_t AskNumber(HINSTANCE instance, HWND owner, const char* prompt, int16_t value,
                  int16_t min_value = -32768, int16_t max_value = 32767);
void RunReviewDialog(HWND owner, HINSTANCE instance);
void RunTestSpeedDialog(HWND owner, HINSTANCE instance);
PieceKind AskPromotionPiece(HWND owner, HINSTANCE instance);
// text_out has room for 7 bytes.
int AskMoveText(HINSTANCE instance, HWND owner, char* text_out);

// Dialog procedures ---------------------------------------------------------------------------
BOOL ABOUT(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL FILEOPENDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL FILESAVEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL NUMBERDLGDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL REVIEWDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL TESTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PROMOTEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL MANUALMOVEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The time-limit dialog -----------------------------------------------------------------------
// 1 after OK (period_moves and period_minutes set), 0 after Cancel or close.
int RunTimeLimitDialog(HWND owner, HINSTANCE instance, int command);
BOOL TIMECONTROLDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace brisane
