// Fuzz target: the user's move typed as text, against a position. The input is a FEN line (the
// initial position when it is refused) and then one typed move per line, played by the side to
// move. An accepted move is a legal one and leaves the incremental state equal to a
// recomputation from the board; a refused one leaves the game exactly as it was.
#include <string>

#include "fuzz/fuzz_check.h"
#include "mechanics/attacks.h"
#include "mechanics/notation.h"

using namespace brisane;
using namespace brisane::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1024) return 0;
    Engine& e = FreshGame();
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t at = input.find('\n');
    const FenResult r = SetPositionFromFen(e, input.substr(0, at));
    Side side = r.ok ? r.side_to_move : WHITE;
    if (!r.ok) FreshGame();

    for (int n = 0; n < 16 && at != std::string::npos; ++n) {
        const size_t end = input.find('\n', at + 1);
        const std::string text =
            input.substr(at + 1, end == std::string::npos ? end : end - at - 1);
        at = end;
        e.opponent_side = side;
        e.computer_side = opponent_of[side];
        const GameDigest before(e);
        Move move = 0;
        if (!EnterUserMove(e, text.c_str(), ENTER_PLAY, &move)) {
            FUZZ_CHECK(move == 0, "a refused move hands back no move");
            FUZZ_CHECK(GameDigest(e) == before, "a refused move leaves the game unchanged");
            continue;
        }
        FUZZ_CHECK(e.game_count == before.game_count + 1, "an accepted move is recorded");
        FUZZ_CHECK(e.game_record[e.game_count].move == move, "the recorded move is the one made");
        FUZZ_CHECK(!IsSquareAttacked(e, e.piece_list[side][0], opponent_of[side]),
                   "an accepted move leaves the mover's king safe");
        FUZZ_CHECK(IncrementalStateMatchesBoard(e), "incremental state equals the recomputation");
        side = opponent_of[side];
    }
    return 0;
}
