// The six colours of the window: their defaults, chess.ini, and the colour dialog with its
// palette of sixteen.
#include "ui/colors.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "ui/resources.h"
#include "ui/ui_state.h"

namespace brisane {

namespace {

// One colour of the settings file: its key, where it lives and its default.
struct ColorSetting {
    const char* key;
    COLORREF UiState::*field;
    COLORREF default_value;
};

// In the order the file is read and written.
constexpr std::array<ColorSetting, 6> COLOR_SETTINGS = {{
    {"BackGround", &UiState::background_color, DEFAULT_BACKGROUND_COLOR},
    {"BlackSquare", &UiState::black_square_color, DEFAULT_BLACK_SQUARE_COLOR},
    {"WhiteSquare", &UiState::white_square_color, DEFAULT_WHITE_SQUARE_COLOR},
    {"BlackPiece", &UiState::black_piece_color, DEFAULT_BLACK_PIECE_COLOR},
    {"WhitePiece", &UiState::white_piece_color, DEFAULT_WHITE_PIECE_COLOR},
    {"Text", &UiState::text_color, DEFAULT_TEXT_COLOR},
}};

// The text that stands for "keep the default"; it is also what a missing key reads as.
constexpr const char* DEFAULT_KEYWORD = "Default";
constexpr int VALUE_BUFFER_SIZE = 30;
// A colour is red, green and blue; anything above them in the file is dropped.
constexpr COLORREF RGB_MASK = 0x00FFFFFF;

// The palette by button id, from COLOR_BUTTON_FIRST on.
constexpr std::array<COLORREF, 16> PALETTE = {
    0x00000000,  // Black
    0x00FF0000,  // Blue
    0x0000FF00,  // Green
    0x00FFFF80,  // Cyan (the light one)
    0x000000FF,  // Red
    0x00FF00FF,  // Pink
    0x0000FFFF,  // Yellow
    0x00C0C0C0,  // Pale Gray
    0x007F7F7F,  // Dark Gray
    0x00800000,  // Dark Blue
    0x00008000,  // Dark Green
    0x00FFFF00,  // Dark Cyan (pure cyan)
    0x00000080,  // Dark Red
    0x008000FF,  // Dark Pink
    0x00408080,  // Brown
    0x00FFFFFF,  // White
};

// What the dialog edits for a colour command, and the title it shows.
struct ColorCommand {
    int command;
    COLORREF UiState::*field;
    const char* title;
};

constexpr std::array<ColorCommand, 5> COLOR_COMMANDS = {{
    {CMD_BLACK_SQUARES, &UiState::black_square_color, "Black square color"},
    {CMD_WHITE_SQUARES, &UiState::white_square_color, "White square color"},
    {CMD_BLACK_PIECES, &UiState::black_piece_color, "Black piece color"},
    {CMD_WHITE_PIECES, &UiState::white_piece_color, "White piece color"},
    {CMD_TEXT_COLOR, &UiState::text_color, "Text color"},
}};
constexpr const char* BACKGROUND_TITLE = "Window background color";

// Reads a colour with the format it is written with, "%08lX": blanks, a sign, a 0x or 0X, then
// hexadecimal digits, eight characters at most after the blanks. False when no number is there.
bool ScanColor(const char* text, COLORREF* color) {
    unsigned long value = 0;
    if (std::sscanf(text, "%08lX", &value) != 1) return false;
    *color = static_cast<COLORREF>(value) & RGB_MASK;
    return true;
}

}  // namespace

void SetDefaultColors() {
    for (const ColorSetting& s : COLOR_SETTINGS) ui.*s.field = s.default_value;
}

void ReadColors(const char* section) {
    SetDefaultColors();
    for (const ColorSetting& s : COLOR_SETTINGS) {
        char text[VALUE_BUFFER_SIZE];
        GetPrivateProfileString(section, s.key, DEFAULT_KEYWORD, text, VALUE_BUFFER_SIZE,
                                SETTINGS_FILE);
        if (std::strcmp(text, DEFAULT_KEYWORD) == 0) continue;
        ScanColor(text, &(ui.*s.field));  // no digits: the default stays
    }
}

void WriteColors(const char* section) {
    // A configuration directory that cannot be written loses the colours, nothing more.
    for (const ColorSetting& s : COLOR_SETTINGS) {
        char text[VALUE_BUFFER_SIZE];
        wsprintf(text, "%08lX", static_cast<LONG>(ui.*s.field));
        WritePrivateProfileString(section, s.key, text, SETTINGS_FILE);
    }
}

int ColorToButton(COLORREF color) {
    for (int i = 0; i < static_cast<int>(PALETTE.size()); ++i)
        if (PALETTE[i] == color) return COLOR_BUTTON_FIRST + i;
    return COLOR_BUTTON_WHITE;
}

COLORREF ButtonToColor(int id) {
    if (id < COLOR_BUTTON_FIRST || id > COLOR_BUTTON_LAST) id = COLOR_BUTTON_WHITE;
    return PALETTE[id - COLOR_BUTTON_FIRST];
}

bool RunColorDialog(HWND owner, HINSTANCE instance, int command) {
    DLGPROC procedure = MakeProcInstance(COLORDLGPROC, instance);
    const int result = DialogBoxParam(instance, DLG_COLOR, owner, procedure, command);
    FreeProcInstance(procedure);
    return result == 1;  // a dialog that could not run changed nothing
}

BOOL COLORDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            // The command picks the colour; anything unknown edits the background.
            COLORREF UiState::*field = &UiState::background_color;
            const char* title = BACKGROUND_TITLE;
            if (HIWORD(static_cast<uintptr_t>(lParam)) == 0)
                for (const ColorCommand& c : COLOR_COMMANDS)
                    if (LOWORD(static_cast<uintptr_t>(lParam)) == c.command) {
                        field = c.field;
                        title = c.title;
                    }
            ui.color_target = &(ui.*field);
            SetDlgItemText(dialog, ID_COLOR_TITLE, title);
            ui.color_choice = ColorToButton(*ui.color_target);
            CheckRadioButton(dialog, COLOR_BUTTON_FIRST, COLOR_BUTTON_LAST, ui.color_choice);
            return TRUE;
        }
        case WM_COMMAND: {
            const int id = static_cast<int>(wParam);
            if (id == ID_COLOR_CANCEL || id == IDCANCEL) {  // Cancel, or Esc
                EndDialog(dialog, 0);
                return TRUE;
            }
            if (id >= COLOR_BUTTON_FIRST && id <= COLOR_BUTTON_LAST) {
                ui.color_choice = id;
                CheckRadioButton(dialog, COLOR_BUTTON_FIRST, COLOR_BUTTON_LAST, id);
                return FALSE;
            }
            if (id == ID_COLOR_OK) {
                EndDialog(dialog, 1);
                *ui.color_target = ButtonToColor(ui.color_choice);
                return TRUE;
            }
            return FALSE;
        }
        case WM_SYSCOMMAND:
            // The host's close box cancels.
            if ((wParam & 0xFFF0) == SC_CLOSE) {
                EndDialog(dialog, 0);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace brisane
