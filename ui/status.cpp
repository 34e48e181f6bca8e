// (stub: the status displays land with their own change)
#include "ui/status.h"

#include "ui/ui_state.h"

namespace brisane {

void CreateStatusWindows(HWND, HINSTANCE, int, int) {}
void InvalidateStatusWindows() {}
void ShowComputerSide() {}
void ShowTurn() {}
void ShowComputerMove(HWND) {}
void ShowClock() {}
void OpenStatsWindow(HWND, HINSTANCE) {}
void CloseStatsWindow() {}
BOOL STATDLGPROC(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
void ShowSearchDepth(int) {}
void ShowSearchScore(int) {}
void ShowSearchPosition(int, int, int) {}
void ShowNodeCounts(int32_t, int32_t) {}
void ShowBestLine(int, const Move*, int) {}
int ShowWarning(HWND, const char*) { return 0; }
int ShowStringMessage(HWND, int, int) { return 0; }
void ShowHint(HWND) {}

}  // namespace brisane
