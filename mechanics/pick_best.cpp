// Moving the best-scored move of a list to its front.
#include "mechanics/pick_best.h"

#include <utility>

namespace brisane {

void PickBest(Engine& e, int first, int last) {
    assert(InTree(first) && last < TREE_SIZE);
    // The first strictly higher score wins a tie, as a scan from the front finds it.
    TreeEntry* best = e.tree + first;
    int16_t best_score = best->score;
    for (TreeEntry *p = best + 1, *end = e.tree + last + 1; p < end; ++p) {
        if (p->score > best_score) {
            best_score = p->score;
            best = p;
        }
    }
    if (best != e.tree + first) std::swap(e.tree[first], *best);
}

}  // namespace brisane
