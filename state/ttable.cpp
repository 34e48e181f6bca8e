#include "state/ttable.h"

namespace brisane {

ProbeResult LookUpTTable(Engine& e, Side side, int depth, int16_t& alpha, int16_t& score,
                         Move& move) {
    TTableEntry* table = e.ttable[side];
    // 1. The home slot, then up to rehash_limit further slots.
    const TTableEntry* entry = nullptr;
    for (int i = 0; i <= e.rehash_limit; ++i) {
        const TTableEntry& slot = table[(e.hash_key + i) & 0x7FF];
        if (slot.check == e.hash_check) {
            entry = &slot;
            break;
        }
    }
    if (entry == nullptr) return PROBE_MISS;
    // 2. An entry from a shallower search says nothing about this one.
    if (entry->depth < depth) return PROBE_MISS;
    // 3. Take its move for ordering; an exact score ends the node, a lower bound lifts alpha.
    move = entry->move;
    if (entry->flags == TT_EXACT) {
        score = entry->score;
        return PROBE_EXACT;
    }
    if (entry->flags == TT_LOWER && entry->score > alpha) alpha = I16(entry->score - 1);
    return PROBE_HIT;
}

void StoreInTTable(Engine& e, Side side, int16_t score, int depth, int16_t alpha, int16_t beta,
                   Move move) {
    TTableEntry* table = e.ttable[side];
    // 1-2. Walk past deeper entries; a deeper entry of this very position is kept.
    uint32_t slot = e.hash_key & 0x7FF;
    for (int i = 1; table[slot].depth > depth; ++i) {
        if (table[slot].check == e.hash_check) return;
        if (i > e.rehash_limit) break;
        slot = (e.hash_key + i) & 0x7FF;
    }
    // 3. Write the entry with its bound: below alpha an upper, above beta a lower bound.
    TTableEntry& t = table[slot];
    t.check = e.hash_check;
    t.depth = static_cast<uint8_t>(depth);
    t.score = score;
    t.move = move;
    t.flags = score < alpha ? TT_UPPER : score > beta ? TT_LOWER : TT_EXACT;
}

}  // namespace brisane
