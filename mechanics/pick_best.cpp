// Moving the best-scored move of a list to its front.
#include "mechanics/pick_best.h"

#include <utility>

namespace brisane {

void PickBest(Engine& e, int first, int last) {
    assert(InTree(first) && last < TREE_SIZE);
    int best = first;
    for (int i = first + 1; i <= last; ++i)
        if (e.tree[i].score > e.tree[best].score) best = i;
    if (best != first) std::swap(e.tree[first], e.tree[best]);
}

}  // namespace brisane
