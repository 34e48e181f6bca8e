// Moving the best-scored move of a list to its front.
#include "mechanics/pick_best.h"

#include <utility>

namespace brisane {

void PickBest(Engine& e, int first, int last) {
    assert(InTree(first) && last < TREE_SIZE);
    // The first strictly higher score wins a tie, as a scan from the front finds it.
    TreeEntry* best = e.tree + first;
    int16_t best_score = best->score;
    // Two entries a step (the loop's own work halved); the same order of comparisons.
    TreeEntry* p = best + 1;
    TreeEntry* const end = e.tree + last + 1;
    for (; p + 1 < end; p += 2) {
        if (p[0].score > best_score) {
            best_score = p[0].score;
            best = p;
        }
        if (p[1].score > best_score) {
            best_score = p[1].score;
            best = p + 1;
        }
    }
    if (p < end && p->score > best_score) best = p;
    if (best != e.tree + first) std::swap(e.tree[first], *best);
}

}  // namespace brisane
