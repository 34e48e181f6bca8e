// Moving the best-scored move of a list to its front.
#include "mechanics/pick_best.h"

#include <utility>

namespace brisane {

void PickBest(Engine& e, int first, int last) {
    assert(InTree(first) && last < TREE_SIZE);
    // The first strictly higher score wins a tie, as a scan from the front finds it.
    TreeEntry* best = e.tree + first;
    int16_t best_score = best->score;
    // Four entries a step (the loop's own work divided), then the rest; the same order of
    // comparisons as one at a time.
    TreeEntry* p = best + 1;
    TreeEntry* const end = e.tree + last + 1;
    const auto look = [&](TreeEntry* q) {
        if (q->score > best_score) {
            best_score = q->score;
            best = q;
        }
    };
    for (; p + 3 < end; p += 4) {
        look(p);
        look(p + 1);
        look(p + 2);
        look(p + 3);
    }
    for (; p < end; ++p) look(p);
    if (best != e.tree + first) std::swap(e.tree[first], *best);
}

}  // namespace brisane
