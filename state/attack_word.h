// The attack word: one square of a side's attack map. The low byte counts the side's pieces that
// attack the square; the bits above say which kinds they are. The attack map writes the words
// and the evaluation reads them.
#pragma once

#include <array>
#include <cstdint>

#include "state/types.h"

namespace brisane {

// The attacker classes, cheapest highest: with the knight-only and bishop-only bits masked out a
// word holds one bit per class, so masked words compare by the cheapest attacking class first
// (and, within a class, by the count).
constexpr uint16_t ATTACK_COUNT_MASK = 0x00FF;
constexpr uint16_t KING_CLASS = 0x0100;
constexpr uint16_t QUEEN_CLASS = 0x0200;
constexpr uint16_t ROOK_CLASS = 0x0400;
constexpr uint16_t MINOR_CLASS = 0x0800;  // a knight or a bishop
constexpr uint16_t PAWN_CLASS = 0x4000;
// Which minor piece it is, beside the minor class.
constexpr uint16_t BISHOP_ONLY = 0x1000;
constexpr uint16_t KNIGHT_ONLY = 0x2000;
constexpr uint16_t ATTACK_CLASS_MASK =
    PAWN_CLASS | MINOR_CLASS | ROOK_CLASS | QUEEN_CLASS | KING_CLASS | ATTACK_COUNT_MASK;

// The bits each kind sets in the words of the squares it attacks.
constexpr std::array<uint16_t, 7> attack_bits = {
    0,                          // no piece
    PAWN_CLASS,                 // pawn
    KNIGHT_ONLY | MINOR_CLASS,  // knight
    BISHOP_ONLY | MINOR_CLASS,  // bishop
    ROOK_CLASS,                 // rook
    QUEEN_CLASS,                // queen
    KING_CLASS,                 // king
};

// The word of a square that one attacker of the class reaches and nothing else: a masked word
// above it holds a cheaper class, or two attackers or more.
constexpr uint16_t OneAttacker(uint16_t attacker_class) {
    return static_cast<uint16_t>(attacker_class + 1);
}

}  // namespace brisane
