// brisane: the game window.
#include "platform/win.h"
#include "ui/chess_window.h"

int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show) {
    return brisane::ChessWinMain(instance, previous, command_line, show);
}

int main(int argc, char** argv) {
    return PlatformMain(argc, argv, WinMain);
}
