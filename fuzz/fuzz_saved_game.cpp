// Fuzz target: the saved-game loader. An accepted game saves back to a file that loads as the
// same game and saves back to the same bytes, with the incremental state equal to a
// recomputation from the board, and its last move can be taken back; a refused file names its
// fault and leaves the game unchanged.
#include <string>

#include "fuzz/fuzz_check.h"
#include "mechanics/game_file.h"

using namespace brisane;
using namespace brisane::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 32768) return 0;
    Engine& e = MiddleGame();
    static const std::string input = ScratchFile("input.chs");
    static const std::string first = ScratchFile("first.chs");
    static const std::string second = ScratchFile("second.chs");
    WriteFile(input, data, size);

    const GameDigest before(e);
    std::string error;
    if (!LoadGameFile(e, input.c_str(), &error)) {
        FUZZ_CHECK(!error.empty(), "a refused game names its fault");
        FUZZ_CHECK(GameDigest(e) == before, "a refused game leaves the game unchanged");
        return 0;
    }
    FUZZ_CHECK(IncrementalStateMatchesBoard(e), "incremental state equals the recomputation");

    // The program's own file of the loaded game loads as the same game and saves the same.
    const GameDigest loaded(e);
    FUZZ_CHECK(SaveGameFile(e, first.c_str()) == 1, "the loaded game saves");
    FUZZ_CHECK(LoadGameFile(e, first.c_str(), &error) == 1, "the program's own file loads");
    FUZZ_CHECK(GameDigest(e) == loaded, "the program's own file loads as the same game");
    FUZZ_CHECK(SaveGameFile(e, second.c_str()) == 1, "the reloaded game saves");
    FUZZ_CHECK(ReadFile(first) == ReadFile(second), "the saved game saves back to the same bytes");

    // Taking back the last move leaves a sound position one move shorter.
    if (e.game_count > 0) {
        const int count = e.game_count;
        UndoLastMove(e);
        FUZZ_CHECK(e.game_count == count - 1, "the last move is taken back");
        FUZZ_CHECK(IncrementalStateMatchesBoard(e), "incremental state after the take-back");
    }
    return 0;
}
