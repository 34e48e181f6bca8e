// brisane-uci pgn FILE: every game of a PGN file played through its main line, and the position
// it reaches written as FEN, one line per game, for scripts and tests.
#include "apps/uci_pgn.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "mechanics/fen.h"
#include "mechanics/pgn.h"

namespace brisane {

namespace {

// The move counters of a FEN: the half-moves since the last capture or pawn move, and the number
// of the move to come. The engine's own FEN has none of its own to give; they follow from the
// game's start and its moves.
std::string WithCounters(const std::string& fen, const PgnGame& game, const Engine& e) {
    int halfmoves = 0, number = 1;
    std::istringstream start(game.Tag("FEN"));
    std::string field[6];
    for (auto& f : field) start >> f;
    if (!field[4].empty()) halfmoves = std::atoi(field[4].c_str());
    if (!field[5].empty()) number = std::max(1, std::atoi(field[5].c_str()));
    Side side = field[1] == "b" ? BLACK : WHITE;
    for (int i = 0; i < static_cast<int>(game.moves.size()); ++i) {
        const char first = game.moves[i].san[0];
        const bool pawn = (first >= 'a' && first <= 'h') || first == 'P';
        const bool capture = e.game_record[i + 1].captured_kind != NO_PIECE;
        halfmoves = pawn || capture ? 0 : halfmoves + 1;
        if (side == BLACK) ++number;
        side = opponent_of[side];
    }
    const size_t counters = fen.rfind(' ', fen.rfind(' ') - 1);
    return fen.substr(0, counters) + " " + std::to_string(halfmoves) + " " + std::to_string(number);
}

}  // namespace

int RunPgnCommand(const char* path, std::ostream& out) {
    if (!path) {
        std::fprintf(stderr, "usage: brisane-uci pgn FILE\n");
        return 1;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "brisane-uci: cannot open %s\n", path);
        return 1;
    }
    auto e = std::make_unique<Engine>();
    if (StartEngine(*e) != 0) {
        std::fprintf(stderr, "brisane-uci: no memory for the engine\n");
        return 1;
    }
    PgnReader reader(in);
    PgnGame game;
    std::string error;
    int games = 0;
    for (;;) {
        const bool read = reader.NextGame(game, error);
        if (!read && error.empty()) break;
        ++games;
        Side side = WHITE;
        if (!read || !PlayPgnGame(*e, game, &side, nullptr, error)) {
            out.flush();
            std::fprintf(stderr, "brisane-uci: %s: game %d: %s\n", path, games, error.c_str());
            return 1;
        }
        out << WithCounters(PositionToFen(*e, side), game, *e) << "\n";
    }
    out.flush();
    if (games == 0) {
        std::fprintf(stderr, "brisane-uci: %s holds no game\n", path);
        return 1;
    }
    return 0;
}

}  // namespace brisane
