// The scored lists: the generator's templates instantiated with the search's scorers.
#include "search/ordering.h"

namespace brisane {

[[gnu::noinline]] int CandidateBonusOutOfLine(const Candidates& cand, Move m) {
    return CandidateBonus(cand, m);
}

void GenerateOrderedMoves(Engine& e, Side side, int ply, Move first, const uint8_t* history) {
    GenerateScoredMoves(e, side, ply, OrderingScorer{history, CandidatesAt(e, ply, first)});
}

void GenerateOrderedRootMoves(Engine& e, Side side) {
    e.tree_start[1] = 0;
    GenerateOrderedMoves(e, side, 1, e.prior_pv[1]);
}

void GenerateOrderedCaptures(Engine& e, Side side, int ply) {
    GenerateScoredCaptures(e, side, ply, CaptureOrderScorer{});
}

}  // namespace brisane
