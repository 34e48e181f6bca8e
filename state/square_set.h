// Square sets: 64 bits, bit q for square q (a1 = 0, h8 = 63). The board keeps one set per side
// (occupied_by) and one per kind (kind_set); the attack tests and generators work on them.
#pragma once

#include <cstdint>

namespace brisane {

// One square as a set.
constexpr uint64_t SquareBit(int sq) {
    return uint64_t{1} << sq;
}

// The lowest and the highest square of a set that is not empty.
constexpr int LowestSquare(uint64_t set) {
    return __builtin_ctzll(set);
}
constexpr int HighestSquare(uint64_t set) {
    return 63 - __builtin_clzll(set);
}

// The squares of a set, lowest first: for (const int sq : SquaresOf(set)).
class SquaresOf {
  public:
    constexpr explicit SquaresOf(uint64_t set) : set_(set) {}

    struct Iterator {
        uint64_t rest;  // the squares not yet visited
        constexpr int operator*() const { return LowestSquare(rest); }
        constexpr Iterator& operator++() {
            rest &= rest - 1;
            return *this;
        }
        constexpr bool operator!=(const Iterator& end) const { return rest != end.rest; }
    };
    constexpr Iterator begin() const { return {set_}; }
    constexpr Iterator end() const { return {0}; }

  private:
    uint64_t set_;
};

// The number of squares in a set, by halves, quarters and bytes (the baseline x86-64 has no
// population-count instruction).
constexpr int SetSize(uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

// The squares of the a-file and of the h-file, and of one row (0 = rank 1).
constexpr uint64_t FILE_A = 0x0101010101010101ULL;
constexpr uint64_t FILE_H = FILE_A << 7;
constexpr uint64_t RowSquares(int row) {
    return uint64_t{0xFF} << (8 * row);
}

}  // namespace brisane
