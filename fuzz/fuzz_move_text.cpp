// Fuzz target: the user's move typed as text, against a position. The input is a FEN line (the
// middle game every input starts from stays when it is refused) and then one typed move per
// line, played by the side to move. An accepted move is one of the legal moves the perft counter
// finds in the position before it, leaves the mover's king safe and the incremental state equal
// to a recomputation from the board; a refused one leaves the game exactly as it was.
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "mechanics/attacks.h"
#include "mechanics/notation.h"
#include "mechanics/perft.h"

using namespace brisane;
using namespace brisane::fuzz;

namespace {

// The legal moves of `side` in the engine's position: every generated move that, made, leaves the
// own king unattacked (the counter behind the perft table).
std::vector<TreeEntry> LegalMoves(Engine& e, Side side) {
    std::vector<TreeEntry> moves;
    Divide(e, side, 1, [&moves](const TreeEntry& entry, uint64_t) { moves.push_back(entry); });
    return moves;
}

// Whether the move just made is one of `legal`: the same squares and, for a promotion, the
// piece the pawn became.
bool IsListed(const Engine& e, const std::vector<TreeEntry>& legal, Move move) {
    for (const TreeEntry& entry : legal) {
        if (MakeMove(entry.from, entry.to) != move) continue;
        if (!(entry.flags & FLAG_PROMOTION)) return true;
        if ((entry.flags & PROMOTION_KIND_MASK) == e.piece_on[entry.to]) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1024) return 0;
    Engine& e = MiddleGame();
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t at = input.find('\n');
    const GameDigest middle_game(e);
    const FenResult r = SetPositionFromFen(e, input.substr(0, at));
    if (!r.ok) FUZZ_CHECK(GameDigest(e) == middle_game, "a refused FEN leaves the game unchanged");
    Side side = r.ok ? r.side_to_move : e.side_to_move;

    for (int n = 0; n < 16 && at != std::string::npos; ++n) {
        const size_t end = input.find('\n', at + 1);
        const std::string text =
            input.substr(at + 1, end == std::string::npos ? end : end - at - 1);
        at = end;
        e.opponent_side = side;
        e.computer_side = opponent_of[side];
        const std::vector<TreeEntry> legal = LegalMoves(e, side);
        const GameDigest before(e);
        Move move = 0;
        if (!EnterUserMove(e, text.c_str(), ENTER_PLAY, &move)) {
            FUZZ_CHECK(move == 0, "a refused move hands back no move");
            FUZZ_CHECK(GameDigest(e) == before, "a refused move leaves the game unchanged");
            continue;
        }
        FUZZ_CHECK(e.game_count == before.game_count + 1, "an accepted move is recorded");
        FUZZ_CHECK(e.game_record[e.game_count].move == move, "the recorded move is the one made");
        FUZZ_CHECK(IsListed(e, legal, move), "an accepted move is a legal move of the position");
        FUZZ_CHECK(!IsSquareAttacked(e, e.piece_list[side][0], opponent_of[side]),
                   "an accepted move leaves the mover's king safe");
        FUZZ_CHECK(IncrementalStateMatchesBoard(e), "incremental state equals the recomputation");
        side = opponent_of[side];
    }
    return 0;
}
