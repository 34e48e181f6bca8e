// Fuzz target: the opening book loader. Whatever the file holds, the loaded lines stay inside
// the book's block, each ended by its terminator; and a game played from the book only ever
// plays a generated move that a line agreeing with the game holds next.
#include <string>

#include "fuzz/fuzz_check.h"
#include "mechanics/book.h"
#include "mechanics/make.h"
#include "mechanics/movegen.h"

using namespace brisane;
using namespace brisane::fuzz;

namespace {

// True when some line agrees with the game so far and holds move next.
bool LineHoldsNext(const Engine& e, Move move) {
    for (uint32_t line = FirstBookLine(e); line != BOOK_NO_LINE; line = NextBookLine(e, line)) {
        const Move* moves = BookLineMoves(e, line);
        int i = 0;
        while (i < e.game_count && moves[i] != 0 && moves[i] == e.game_record[i + 1].move) ++i;
        if (i == e.game_count && moves[i] == move) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    Engine& e = FreshGame();
    static const std::string path = ScratchFile("brisane.boo");
    WriteFile(path, data, size);
    const int loaded = LoadOpeningBook(e, path.c_str());
    FUZZ_CHECK(loaded == (e.book != 0), "the result says whether a book is in use");
    if (!loaded) {
        FUZZ_CHECK(FirstBookLine(e) == BOOK_NO_LINE, "no book, no lines");
        return 0;
    }

    // Every line lies inside the block and ends with its terminator there.
    const uint8_t* block = e.book_block.get();
    int lines = 0;
    for (uint32_t line = FirstBookLine(e); line != BOOK_NO_LINE; line = NextBookLine(e, line)) {
        FUZZ_CHECK(++lines <= static_cast<int>(BOOK_BLOCK_SIZE / 12), "the line list ends");
        FUZZ_CHECK(line + 8 <= BOOK_BLOCK_SIZE, "a line record lies inside the block");
        const Move* moves = BookLineMoves(e, line);
        const uint8_t* at = reinterpret_cast<const uint8_t*>(moves);
        FUZZ_CHECK(at >= block && at + 2 <= block + BOOK_BLOCK_SIZE,
                   "a line lies inside the block");
        int n = 0;
        while (moves[n] != 0) {
            ++n;
            FUZZ_CHECK(n <= BOOK_MAX_LINE_MOVES, "a line keeps at most the longest line's moves");
            FUZZ_CHECK(at + 2 * n + 2 <= block + BOOK_BLOCK_SIZE, "a line ends inside the block");
        }
    }

    // Play from the book while it lasts.
    Side side = WHITE;
    for (int ply = 0; ply < 40 && e.book; ++ply) {
        e.tree_start[1] = 0;
        GenerateAllMoves(e, side, 1);
        const int first = e.tree_start[1];
        Move hint = 0;
        ChooseBookMove(e, hint);
        if (!e.book) break;
        const TreeEntry chosen = e.tree[first];
        FUZZ_CHECK(LineHoldsNext(e, MakeMove(chosen.from, chosen.to)),
                   "the book move is the next move of a line that agrees with the game");
        MoveUndoInfo undo;
        int16_t gain = 0;
        ApplyMove(e, side, chosen, undo, gain);
        FUZZ_CHECK(IncrementalStateMatchesBoard(e), "incremental state after a book move");
        side = opponent_of[side];
    }
    FreeOpeningBook(e);
    return 0;
}
