// The main window procedure: creation and destruction of the window's drawing resources,
// painting, and the window colours of the status lines.
#include "ui/chess_window.h"

#include "engine/engine.h"
#include "mechanics/book.h"
#include "ui/board.h"
#include "ui/colors.h"
#include "ui/status.h"
#include "ui/ui_state.h"

namespace brisane {

// The display ------------------------------------------------------------------------------------
void WindowDisplay::UpdateBoardDisplay(const Engine&, int from, int to, int redraw_all,
                                       uint16_t move_flags) {
    brisane::UpdateBoardDisplay(ui.main_window, from, to, redraw_all, move_flags);
}
void WindowDisplay::ShowTurn(const Engine&) { brisane::ShowTurn(); }
void WindowDisplay::ShowClock(const Engine&) { brisane::ShowClock(); }
void WindowDisplay::ShowSearchDepth(const Engine&, int marker) { brisane::ShowSearchDepth(marker); }
void WindowDisplay::ShowSearchPosition(const Engine&, int index, int from, int to) {
    brisane::ShowSearchPosition(index, from, to);
}
void WindowDisplay::ShowBestLine(const Engine&, int score, const Move* line, int marker) {
    brisane::ShowBestLine(score, line, marker);
}
void WindowDisplay::ShowComputerMove(const Engine&) { brisane::ShowComputerMove(ui.main_window); }
void WindowDisplay::CloseStatsWindow(const Engine&) { brisane::CloseStatsWindow(); }
void WindowDisplay::ShowWarning(const Engine&, const char* text) {
    brisane::ShowWarning(ui.main_window, text);
}
void WindowDisplay::ShowStringMessage(const Engine&, int text_id, int caption_id) {
    brisane::ShowStringMessage(ui.main_window, text_id, caption_id);
}
void WindowDisplay::PumpOneMessage(Engine&) { brisane::PumpOneMessage(ui.main_window); }

void PumpOneMessage(HWND hwnd) {
    MSG msg;
    if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) return;
    if (!TranslateAccelerator(hwnd, ui.accel_table, &msg)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

LRESULT CHESSWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

BOOL RegisterMainClass(HINSTANCE instance) {
    WNDCLASS wc{};
    wc.lpfnWndProc = CHESSWNDPROC;
    wc.hInstance = instance;
    wc.hIcon = LoadIcon(instance, CHESS_RESOURCE);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = GetStockObject(WHITE_BRUSH);
    wc.lpszMenuName = CHESS_RESOURCE;
    wc.lpszClassName = CHESS_RESOURCE;
    return RegisterClass(&wc);
}

int ChessWinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return 0; }

}  // namespace brisane
