// Fuzz target: the FEN reader. An accepted FEN writes back, move counters included, to a FEN
// that reads as the same position, and leaves the incremental state equal to a recomputation
// from the board; a refused one leaves the engine's game exactly as it was.
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "mechanics/fen.h"

using namespace brisane;
using namespace brisane::fuzz;

namespace {

std::vector<std::string> Fields(const std::string& fen) {
    std::istringstream in(fen);
    std::vector<std::string> fields;
    for (std::string f; in >> f;) fields.push_back(f);
    return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 256) return 0;
    // Every input starts from the same middle game, one a refusal must leave alone.
    Engine& e = MiddleGame();
    const std::string fen(reinterpret_cast<const char*>(data), size);
    const GameDigest before(e);
    const FenResult r = SetPositionFromFen(e, fen);
    if (!r.ok) {
        FUZZ_CHECK(!r.error.empty(), "a refused FEN names its fault");
        FUZZ_CHECK(GameDigest(e) == before, "a refused FEN leaves the game unchanged");
        return 0;
    }
    FUZZ_CHECK(IncrementalStateMatchesBoard(e), "incremental state equals the recomputation");
    FUZZ_CHECK(e.side_to_move == r.side_to_move, "the side to move is taken over");

    // Written back: the same board, side, castling rights, en passant square and counters (left
    // out, they read as "0 1").
    const std::string written = PositionToFen(e, r.side_to_move, r.counters);
    const std::vector<std::string> in = Fields(fen), out = Fields(written);
    FUZZ_CHECK(out.size() == 6, "a written FEN has six fields");
    FUZZ_CHECK(in[1] == out[1], "the side to move writes back");
    // A right read by its rook's file (H, A, h, a) writes back as K, Q, k or q.
    std::string in_rights = in[2] == "-" ? "" : in[2];
    const std::string out_rights = out[2] == "-" ? "" : out[2];
    for (char& c : in_rights) {
        const char* file = std::strchr("HAha", c);
        if (file) c = "KQkq"[file - "HAha"];
    }
    FUZZ_CHECK(std::set<char>(in_rights.begin(), in_rights.end()) ==
                   std::set<char>(out_rights.begin(), out_rights.end()),
               "the castling rights write back");
    FUZZ_CHECK(in[3] == out[3], "the en passant square writes back");
    FUZZ_CHECK(in.size() <= 6, "an accepted FEN has at most six fields");
    // An accepted counter is digits only: as a number it is the one written.
    const std::string halfmove = in.size() > 4 ? in[4] : "0";
    const std::string fullmove = in.size() > 5 ? in[5] : "1";
    FUZZ_CHECK(std::to_string(std::stol(halfmove)) == out[4], "the halfmove clock writes back");
    FUZZ_CHECK(std::to_string(std::stol(fullmove)) == out[5], "the move number writes back");

    // Read again, the written FEN gives the same position and counters and writes back unchanged.
    const GameDigest accepted(e);
    const FenResult again = SetPositionFromFen(e, written);
    FUZZ_CHECK(again.ok, "the written FEN reads back");
    FUZZ_CHECK(again.counters.halfmove_clock == r.counters.halfmove_clock &&
                   again.counters.fullmove_number == r.counters.fullmove_number,
               "the written counters read back");
    FUZZ_CHECK(PositionToFen(e, again.side_to_move, again.counters) == written,
               "the written FEN is stable");
    GameDigest reread(e);
    FUZZ_CHECK(reread.piece_on == accepted.piece_on && reread.side_on == accepted.side_on &&
                   reread.moved_count == accepted.moved_count &&
                   reread.ep_square == accepted.ep_square && reread.hash_key == accepted.hash_key &&
                   reread.material == accepted.material,
               "the written FEN is the same position");
    return 0;
}
