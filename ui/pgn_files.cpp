// PGN files of the game window: the tags of the user and the machine, and the side table of the
// moves the computer made, whose notes the PGN writer puts after them.
#include "ui/pgn_files.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "mechanics/pgn.h"
#include "ui/ui_state.h"

namespace brisane {

namespace {

bool SameEntry(const GameRecordEntry& a, const GameRecordEntry& b) {
    return a.move == b.move && a.score == b.score && a.depth == b.depth && a.time == b.time &&
           a.captured_kind == b.captured_kind && a.captured_side == b.captured_side &&
           a.nodes == b.nodes;
}

std::vector<uint8_t> ComputerMoved(const Engine& e) {
    std::vector<uint8_t> marks(e.game_count + 1, 0);
    for (int i = 1; i <= e.game_count && i < GAME_RECORD_SIZE; ++i)
        marks[i] = ui.computer_noted[i] && SameEntry(ui.computer_entry[i], e.game_record[i]);
    return marks;
}

std::string LoginName() {
    if (const char* name = getlogin(); name && *name) return name;
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name && *pw->pw_name)
        return pw->pw_name;
    return "?";
}

std::string HostName() {
    char name[256] = "";
    if (gethostname(name, sizeof name - 1) != 0 || !name[0]) return "?";
    return name;
}

std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[16];
    if (!localtime_r(&now, &local) || !std::strftime(text, sizeof text, "%Y.%m.%d", &local))
        return "????.??.??";
    return text;
}

// The move number the first game of a PGN file starts at: its FEN's last field, else 1. The
// file has just been read whole, so a fault here only leaves the number at 1.
int FenMoveNumber(const char* path) {
    std::ifstream in(path, std::ios::binary);
    PgnReader reader(in);
    PgnGame game;
    std::string error;
    if (!reader.NextGame(game, error)) return 1;
    const std::string fen = game.Tag("FEN");
    if (std::count(fen.begin(), fen.end(), ' ') != 5) return 1;
    const long number = std::strtol(fen.c_str() + fen.find_last_of(' ') + 1, nullptr, 10);
    return number >= 1 && number <= MAX_GAME_MOVES ? static_cast<int>(number) : 1;
}

}  // namespace

bool IsPgnName(const char* name) {
    const size_t n = name ? std::strlen(name) : 0;
    return n >= 4 && strcasecmp(name + n - 4, ".pgn") == 0;
}

int SavePgnGame(Engine& e, const char* path) {
    PgnTags tags;
    tags.site = HostName();
    tags.date = Today();
    const std::string user = LoginName();
    tags.white = e.computer_side == WHITE ? "Brisane" : user;
    tags.black = e.computer_side == BLACK ? "Brisane" : user;
    // A finished game says how it ended.
    tags.result = ui.ending.result;
    tags.reason = ui.ending.reason;
    std::string error;
    if (SavePgnFile(e, path, tags, ComputerMoved(e), &error)) return 1;
    std::fprintf(stderr, "brisane: %s not saved as PGN: %s\n", path, error.c_str());
    return 0;
}

int OpenPgnGame(Engine& e, const char* path, std::string* error) {
    std::vector<uint8_t> marks;
    std::string fault;
    if (!LoadPgnGame(e, path, &marks, &fault)) {
        std::fprintf(stderr, "brisane: %s: %s\n", path, fault.c_str());
        if (error) *error = fault;
        return 0;
    }
    // The notes read with the moves make them the computer's again.
    ForgetComputerMoves();
    ui.first_move_number = FenMoveNumber(path);
    for (int i = 1; i <= e.game_count && i < GAME_RECORD_SIZE; ++i) {
        ui.computer_noted[i] = i < static_cast<int>(marks.size()) && marks[i];
        ui.computer_entry[i] = e.game_record[i];
    }
    return 1;
}

void NoteComputerMove(const Engine& e, Side side) {
    const int i = e.game_count;
    if (i < 1 || i >= GAME_RECORD_SIZE) return;
    // No move made: the last entry is the other side's.
    if (e.side_on[MoveTo(e.game_record[i].move)] != side) return;
    ui.computer_entry[i] = e.game_record[i];
    ui.computer_noted[i] = 1;
}

void ForgetComputerMoves() {
    ui.computer_entry = {};
    ui.computer_noted = {};
    ui.first_move_number = 1;
}

}  // namespace brisane
