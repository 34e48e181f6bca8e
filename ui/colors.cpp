// (stub: the colours land with their own change)
#include "ui/colors.h"

#include "ui/ui_state.h"

namespace brisane {

void SetDefaultColors() {
    ui.background_color = DEFAULT_BACKGROUND_COLOR;
    ui.black_square_color = DEFAULT_BLACK_SQUARE_COLOR;
    ui.white_square_color = DEFAULT_WHITE_SQUARE_COLOR;
    ui.black_piece_color = DEFAULT_BLACK_PIECE_COLOR;
    ui.white_piece_color = DEFAULT_WHITE_PIECE_COLOR;
    ui.text_color = DEFAULT_TEXT_COLOR;
}
void ReadColors(const char*) { SetDefaultColors(); }
void WriteColors(const char*) {}
int ColorToButton(COLORREF) { return 115; }
COLORREF ButtonToColor(int) { return 0; }
int RunColorDialog(HWND, HINSTANCE, int) { return 0; }
BOOL COLORDLGPROC(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

}  // namespace brisane
