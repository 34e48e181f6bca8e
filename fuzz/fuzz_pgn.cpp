// Fuzz target of the PGN reader: any text is read without a crash, and every game it accepts
// writes back as PGN that reads again to the same moves and the same position.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "mechanics/fen.h"
#include "mechanics/pgn.h"

namespace {

using namespace brisane;

// Engines are made once: each game starts afresh from its own start position.
Engine& NewFuzzEngine() {
    auto* e = new Engine();
    if (StartEngine(*e) != 0) __builtin_trap();
    return *e;
}

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Engine& first = NewFuzzEngine();
    static Engine& second = NewFuzzEngine();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    PgnReader reader(in);
    PgnGame game;
    std::string error;
    for (int games = 0; games < 4 && reader.NextGame(game, error); ++games) {
        Side side = WHITE;
        std::vector<uint8_t> marks;
        if (!PlayPgnGame(first, game, &side, &marks, error)) continue;
        // Accepted: written back, it reads again to the same game.
        std::string text;
        Require(WritePgnText(first, PgnTags{}, marks, text, error));
        std::istringstream again(text);
        PgnReader reader_again(again);
        PgnGame game_again;
        Require(reader_again.NextGame(game_again, error));
        Side side_again = WHITE;
        std::vector<uint8_t> marks_again;
        Require(PlayPgnGame(second, game_again, &side_again, &marks_again, error));
        Require(side_again == side);
        Require(second.game_count == first.game_count);
        for (int i = 1; i <= first.game_count; ++i)
            Require(second.game_record[i].move == first.game_record[i].move);
        Require(PositionToFen(second, side) == PositionToFen(first, side));
        Require(marks_again == marks);
    }
    return 0;
}
