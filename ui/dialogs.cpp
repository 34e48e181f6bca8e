// (stub: the dialogs land with their own change)
#include "ui/dialogs.h"

namespace brisane {

DialogExchange exchange;

}  // namespace brisane

// (stubs until the dialogs land)
namespace brisane {
void RunAboutDialog(HWND, HINSTANCE) {}
int RunOpenFileDialog(HINSTANCE, HWND, const char*, const char*, WORD, char*, OFSTRUCT*) { return 0; }
int RunSaveFileDialog(HINSTANCE, HWND, const char*, const char*, int16_t*, char*, OFSTRUCT*) { return 0; }
int16_t AskNumber(HINSTANCE, HWND, const char*, int16_t value, int16_t, int16_t) { return value; }
void RunReviewDialog(HWND, HINSTANCE) {}
void RunTestSpeedDialog(HWND, HINSTANCE) {}
PieceKind AskPromotionPiece(HWND, HINSTANCE) { return QUEEN; }
int AskMoveText(HINSTANCE, HWND, char* text_out) { text_out[0] = 0; return 0; }
int RunTimeLimitDialog(HWND, HINSTANCE, int) { return 0; }
}  // namespace brisane
