// brisane: the game window.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "mechanics/shipped_files.h"
#include "platform/win.h"
#include "ui/chess_window.h"

namespace {

// The caller picks the stream: standard output when the text was asked for, standard error when it
// follows a refused argument.
void PrintUsage(FILE* out) {
    std::fputs(
        "usage: brisane             play chess against the computer in a window\n"
        "       brisane --help      show this text\n"
        "       brisane --version   show the program's version\n"
        "files:\n"
        "  chess.ini        the window's colours, in $BRISANE_CONFIG_DIR, else\n"
        "                   $XDG_CONFIG_HOME/brisane, else ~/.config/brisane\n"
        "  *.chs, *.pgn     saved games (File Save and Open)\n"
        "  chess.lst, *.lst the printable listing of a game (File List)\n"
        "  brisane.boo      the opening book, beside the program or in the installed data\n"
        "                   directory (share/games/brisane or share/brisane)\n"
        "  chess.hlp        the help file (F1), looked for in the same places\n"
        "environment:\n"
        "  BRISANE_SCALE       the window's whole enlargement on the screen, 1 to 8\n"
        "  BRISANE_BACKEND     \"headless\" runs without a screen (for tests)\n"
        "  BRISANE_CONFIG_DIR  the directory of chess.ini\n"
        "  XDG_CONFIG_HOME     the directory of brisane/chess.ini without BRISANE_CONFIG_DIR\n",
        out);
}

// The shipped files this run will miss, named by the full path where they were looked for.
void ReportMissingDataFiles() {
    // A missing file only draws a warning; the caller goes on to start the game either way.
    for (const char* name : {"brisane.boo", "chess.hlp"}) {
        const std::string path = brisane::FindDataFile(name);
        std::error_code error;
        // The overload taking an error code does not throw: a path that cannot be examined gives
        // false and is reported like an absent one.
        if (!std::filesystem::is_regular_file(path, error))
            std::fprintf(stderr, "brisane: cannot find %s\n", path.c_str());
    }
}

}  // namespace

int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show) {
    return brisane::ChessWinMain(instance, previous, command_line, show);
}

int main(int argc, char** argv) {
    // argc counts the program's name, so 2 means exactly one argument.
    const bool alone = argc == 2;
    if (alone && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        PrintUsage(stdout);
        return 0;
    }
    if (alone && std::strcmp(argv[1], "--version") == 0) {
        std::printf("brisane %s\n", BRISANE_VERSION);
        return 0;
    }
    // With "brisane --help extra" argc is 3, so the help branch is passed over and argv[2],
    // "extra", is named; with "brisane extra" it is argv[1].
    if (argc > 1) {
        // The game takes no argument but these, and each of them alone.
        const char* refused = alone ? argv[1] : argv[2];
        // An empty argument is still a valid string: its first character is the terminator, so it
        // is reported as an unexpected argument.
        if (refused[0] == '-')
            std::fprintf(stderr, "brisane: unknown option '%s'\n", refused);
        else
            std::fprintf(stderr, "brisane: unexpected argument '%s'\n", refused);
        PrintUsage(stderr);
        return 2;
    }
    // This comes after the argument checks, so --help and --version print no warnings about files.
    ReportMissingDataFiles();
    return PlatformMain(argc, argv, WinMain);
}
