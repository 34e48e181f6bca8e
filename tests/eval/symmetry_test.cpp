// Colour symmetry: a position and its colour-mirrored twin, with the other side to move, score
// the same. Positions come from perft trees (every child of each root) and real openings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "eval/evaluate.h"
#include "eval/examine.h"
#include "eval_fixture.h"
#include "mechanics/make.h"
#include "mechanics/movegen.h"

namespace brisane::testing {
namespace {

// Ranks reversed, colours swapped, the other side to move.
std::string MirrorFen(const std::string& fen) {
    // A FEN with only four fields keeps the defaults "0" and "1" for its counters, because a
    // failed read at the end of the stream leaves the string as it was.
    std::istringstream in(fen);
    std::string board, side, castling, ep, half = "0", full = "1";
    in >> board >> side >> castling >> ep >> half >> full;
    std::vector<std::string> ranks;
    std::stringstream ranks_in(board);
    for (std::string r; std::getline(ranks_in, r, '/');) ranks.push_back(r);
    std::reverse(ranks.begin(), ranks.end());
    std::string out;
    for (size_t i = 0; i < ranks.size(); ++i) {
        if (i) out += '/';
        // Digits have no case, so the counts of empty squares pass through unchanged. Files keep
        // their order; only ranks and colours change places.
        for (char c : ranks[i])
            out += std::isupper(static_cast<unsigned char>(c))
                       ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                       : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    out += side == "w" ? " b " : " w ";
    std::string rights;
    // Asking in KQkq order keeps the result in standard order: from "KQ", K and Q find no twin,
    // then k and q do, which gives "kq".
    for (char c : std::string("KQkq")) {
        const char twin = std::isupper(static_cast<unsigned char>(c))
                              ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                              : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (castling.find(twin) != std::string::npos) rights += c;
    }
    out += rights.empty() ? "-" : rights;
    out += ' ';
    // The rank is reflected in character arithmetic: for e3, '1' + '8' - '3' is '6', so the square
    // becomes e6.
    out += ep == "-" ? ep : std::string{ep[0], static_cast<char>('1' + '8' - ep[1])};
    return out + " " + half + " " + full;
}

const char* const OPENINGS[] = {
    "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
    "rnbqkbnr/pp1ppppp/8/2p5/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2",
    "r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3",
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
    "rnbqkb1r/pp2pppp/3p1n2/8/3NP3/8/PPP2PPP/RNBQKB1R w KQkq - 1 5",
    "rnbqk2r/ppp1ppbp/3p1np1/8/2PPP3/2N5/PP3PPP/R1BQKBNR w KQkq - 1 5",
    "rnbqkb1r/ppp2ppp/4pn2/3p2B1/2PP4/2N5/PP2PPPP/R2QKBNR b KQkq - 1 4",
    "rnbqkbnr/pp2pppp/2p5/3p4/3PP3/8/PPP2PPP/RNBQKBNR w KQkq d6 0 3",
    "rnbqkbnr/ppp2ppp/4p3/3p4/3PP3/8/PPP2PPP/RNBQKBNR w KQkq d6 0 3",
    "r1bq1rk1/2ppbppp/p1n2n2/1p2p3/4P3/1B3N2/PPPP1PPP/RNBQR1K1 w - - 2 8",
    "r1bq1rk1/pp2ppbp/2np1np1/8/3NP3/2N1BP2/PPPQ2PP/R3KB1R w KQ - 3 9",
    "rnbq1rk1/ppp1bppp/4pn2/3p4/2PP4/5NP1/PP2PPBP/RNBQ1RK1 b - - 4 6",
    "r2qkb1r/pp1n1ppp/2p1pn2/3p1b2/2PP4/1QN1PN2/PP3PPP/R1B1KB1R w KQkq - 2 7",
    "rnbqkb1r/1p2pppp/p2p1n2/8/3NP3/2N5/PPP2PPP/R1BQKB1R w KQkq - 0 6",
    "r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2P2N2/PP1P1PPP/RNBQK2R w KQkq - 1 5",
    "rnb1kbnr/pp1ppppp/8/q7/8/2N5/PPPP1PPP/R1BQKBNR w KQkq - 2 4",
    "2rq1rk1/pp1bppbp/3p1np1/4n3/3NP2P/1BN1BP2/PPPQ2P1/2KR3R b - - 0 13",
    "r4rk1/1bq1bppp/p2ppn2/1p6/3NPP2/P1N1B3/1PPQB1PP/R4RK1 w - - 2 14",
    "2r2rk1/pb1nqppp/1p2pn2/2pp4/2PP4/1P1BPN2/PB1NQPPP/2R2RK1 w - - 0 13",
    "r1b2rk1/ppq2ppp/2n1pn2/2bp4/8/2NBPN2/PPQ2PPP/R1B2RK1 w - - 4 10",
    // Endings and lone kings.
    "8/5k2/8/3KP3/8/8/8/8 w - - 0 60",
    "8/8/8/4k3/8/8/8/R3K3 w - - 0 1",
    "7k/8/8/8/8/2K5/8/4BN2 b - - 0 1",
    "8/8/4k3/P7/8/8/7P/4K3 w - - 0 1",
    "8/6pk/7p/8/8/6P1/5PKP/3r4 w - - 0 40",
    "3r2k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 30",
    "8/8/8/2k5/8/2K5/2P5/8 b - - 0 50",
    "6k1/5p2/6p1/8/7P/6P1/5PK1/8 w - - 0 45",
    "4k3/8/8/8/8/8/8/4K2R w K - 0 1",
    "k7/p7/8/8/8/8/8/4KN2 b - - 0 1",
    // Pins, x-rays, hung pieces, passed pawns, kings on opposite wings.
    "k7/8/5r2/8/3n4/8/1B6/7K w - - 0 1",
    "4k3/1p4pR/8/8/8/8/8/4K3 b - - 0 1",
    "1Q6/8/1b5k/8/8/8/Q7/6K1 w - - 0 1",
    "rnbq1rk1/pppppppp/8/8/8/8/PPPPPPPP/2KR1BNR b - - 0 1",
    "2kr3r/ppp2ppp/2n5/3q4/3P4/2P2N2/PP3PPP/R2Q1RK1 w - - 0 15",
    "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
};

std::vector<std::string> SymmetryPositions() {
    std::vector<std::string> roots(std::begin(OPENINGS), std::end(OPENINGS));
    std::ifstream in(std::string(BRISANE_TEST_DATA) + "/perft.epd");
    // Whatever follows " ;" is cut off. Without that mark find returns npos and substr keeps the
    // whole line.
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) roots.push_back(line.substr(0, line.find(" ;")));
    // Every perft root and opening, and every position one move after it.
    std::vector<std::string> all;
    auto e = NewEngine();
    for (const std::string& fen : roots) {
        // The root is stored before it is checked, so a FEN the engine refuses still reaches the
        // test, where its twin must be refused too.
        all.push_back(fen);
        const FenResult r = SetPositionFromFen(*e, fen);
        if (!r.ok) continue;
        // Ply 1's moves fill the tree from tree_start[1] up to, but not including, tree_start[2].
        GenerateAllMoves(*e, r.side_to_move, 1);
        for (int i = e->tree_start[1]; i < e->tree_start[2]; ++i) {
            const TreeEntry entry = e->tree[i];
            MoveUndoInfo undo;
            int16_t gain;
            // The FEN is written while the move stands on the board, with the opponent to move.
            // Retracting with the same entry and undo record restores the root for the next move.
            ApplyMove(*e, r.side_to_move, entry, undo, gain);
            all.push_back(PositionToFen(*e, opponent_of[r.side_to_move]));
            RetractMove(*e, r.side_to_move, entry, undo);
        }
    }
    return all;
}

// The figures compared between twins. square_score is indexed by square and hung by side, so the
// test must translate both indices for the mirrored board.
struct Scored {
    int16_t full = 0, eval = 0, lone_king = 0, in_check = 0;
    std::array<int16_t, 64> square_score{};
    std::array<int16_t, 2> hung{};
};

// Scores the position as a move selection would: a fresh examination, then the full scoring of
// the root and the search's evaluation at ply 1.
bool ScorePosition(Engine& e, const std::string& fen, Scored& out) {
    const FenResult r = SetPositionFromFen(e, fen);
    if (!r.ok) return false;  // a pseudo-legal move that left its king in check
    // The same engine scores one position after another, so these fields are reset by hand to keep
    // the previous position from influencing this one. -1 is no square, so there is no last move.
    e.minors_developed = {0, 0};
    e.kings_on_opposite_wings = 0;
    e.last_move_to = -1;
    SurveyRootPosition(e);
    e.hung_count = {0, 0};
    ScoreInFull(e, r.side_to_move, out.full);
    // Both are copied before Evaluate runs, so they hold what the full scoring left and not what a
    // later call might write.
    out.square_score = e.square_score;
    out.hung = e.hung_count;
    // Only the side to move differs between the calls for two twins; the bounds -12000 and 12000
    // lie evenly around zero.
    out.eval = Evaluate(e, r.side_to_move, 1, -12000, 12000, 0, out.lone_king, out.in_check);
    return true;
}

// Each twin has its own engine, so nothing carries over between the two, and a still holds the
// original board when the squares are compared below.
TEST(EvalSymmetry, MirroredPositionsScoreTheSame) {
    const std::vector<std::string> positions = SymmetryPositions();
    auto a = NewEngine();
    auto b = NewEngine();
    int compared = 0;
    for (const std::string& fen : positions) {
        const std::string twin = MirrorFen(fen);
        // Mirroring twice must give back the board. Only that field is compared, because MirrorFen
        // writes six fields even when the source had four.
        ASSERT_EQ(MirrorFen(twin).substr(0, fen.find(' ')), fen.substr(0, fen.find(' ')));
        Scored sa, sb;
        const bool ok_a = ScorePosition(*a, fen, sa);
        const bool ok_b = ScorePosition(*b, twin, sb);
        // Both twins must be accepted or both refused. Without this check, a position refused for
        // one colour only would be skipped silently.
        ASSERT_EQ(ok_a, ok_b) << fen << " / " << twin;
        if (!ok_a) continue;
        ++compared;
        // The scores must be equal, not negated, because the twin swaps the side to move along
        // with the colours.
        EXPECT_EQ(sa.full, sb.full) << fen << " / " << twin << BoardText(*a);
        EXPECT_EQ(sa.eval, sb.eval) << fen << " / " << twin;
        EXPECT_EQ(sa.lone_king, sb.lone_king) << fen;
        EXPECT_EQ(sa.in_check, sb.in_check) << fen;
        // The counts are kept by colour, so White's here belong to Black in the twin.
        EXPECT_EQ(sa.hung[WHITE], sb.hung[BLACK]) << fen;
        EXPECT_EQ(sa.hung[BLACK], sb.hung[WHITE]) << fen;
        for (int sq = 0; sq < 64; ++sq) {
            // Only occupied squares are compared. XOR with 56 flips the rank and keeps the file:
            // e2 is 12, and 12 ^ 56 is 52, which is e7.
            if (a->side_on[sq] != NEUTRAL) {
                EXPECT_EQ(sa.square_score[sq], sb.square_score[sq ^ 56])
                    << fen << " square " << sq << BoardText(*a);
            }
        }
        if (HasFailure()) return;  // one position's report is enough
    }
    RecordProperty("positions", compared);
    // Refused positions are skipped, so this floor keeps the test from passing when hardly
    // anything was compared.
    EXPECT_GE(compared, 50);
}

// Fixed expectations catch errors that mirroring twice would cancel out, such as ranks left
// unreversed.
TEST(EvalSymmetry, MirrorFenSwapsEverything) {
    EXPECT_EQ(MirrorFen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"),
              "rnbqkbnr/pppp1ppp/8/4p3/8/8/PPPPPPPP/RNBQKBNR w KQkq e6 0 1");
    // A lone right shows the swap, which the full KQkq above cannot: White's K becomes Black's k.
    EXPECT_EQ(MirrorFen("4k3/8/8/8/8/8/8/4K2R w K - 0 1"), "4k2r/8/8/8/8/8/8/4K3 b k - 0 1");
}

}  // namespace
}  // namespace brisane::testing
