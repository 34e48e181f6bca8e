// Moving the best-scored move of a list to its front.
#include "mechanics/pick_best.h"

#include <utility>

namespace brisane {

void PickBest(Engine& e, int first, int last) {
    assert(InTree(first) && last < TREE_SIZE);
    // The first strictly higher score wins a tie, as a scan from the front finds it.
    const TreeEntry* tree = e.tree;
    int best = first;
    int16_t best_score = tree[first].score;
    for (int i = first + 1; i <= last; ++i) {
        const int16_t s = tree[i].score;
        if (s > best_score) {
            best_score = s;
            best = i;
        }
    }
    if (best != first) std::swap(e.tree[first], e.tree[best]);
}

}  // namespace brisane
