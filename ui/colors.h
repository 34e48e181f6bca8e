// The six colours of the window, their defaults, the settings file chess.ini, and the colour
// dialog.
#pragma once

#include "platform/win.h"

namespace brisane {

// Defaults (0x00BBGGRR).
constexpr COLORREF DEFAULT_BACKGROUND_COLOR = 0x00408080;
constexpr COLORREF DEFAULT_BLACK_SQUARE_COLOR = 0x00008000;
constexpr COLORREF DEFAULT_WHITE_SQUARE_COLOR = 0x00C0C0C0;
constexpr COLORREF DEFAULT_BLACK_PIECE_COLOR = 0x000000FF;
constexpr COLORREF DEFAULT_WHITE_PIECE_COLOR = 0x00FFFFFF;
constexpr COLORREF DEFAULT_TEXT_COLOR = 0x00000000;

constexpr const char* SETTINGS_FILE = "chess.ini";

void SetDefaultColors();
// Reads the six colours of section from chess.ini; what cannot be read keeps its default.
void ReadColors(const char* section);
// Writes all six colours of section to chess.ini.
void WriteColors(const char* section);

// The colour dialog's controls: its title, the sixteen palette buttons, OK and Cancel.
constexpr int ID_COLOR_TITLE = 200;
constexpr int COLOR_BUTTON_FIRST = 100;  // "Black"
constexpr int COLOR_BUTTON_WHITE = 115;  // also the choice for a colour outside the palette
constexpr int COLOR_BUTTON_LAST = 115;
constexpr int ID_COLOR_OK = 201;
constexpr int ID_COLOR_CANCEL = 202;

// The palette of the colour dialog: button ids 100 to 115; an id outside it gives White.
int ColorToButton(COLORREF color);
COLORREF ButtonToColor(int id);

// Runs the colour dialog (DLG_COLOR) for the colour of a command of the Colors menu
// (CMD_WINDOW_BACKGROUND to CMD_WHITE_PIECES, CMD_TEXT_COLOR); true when a colour was chosen.
// Cancel, Esc and the close box change nothing.
bool RunColorDialog(HWND owner, HINSTANCE instance, int command);
BOOL COLORDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace brisane
