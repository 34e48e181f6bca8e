// State of the move notation and of the opening book.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "state/types.h"

namespace brisane {

// The user's last matched move and what taking it back needs.
struct PendingUserMove {
    TreeEntry entry{};
    MoveUndoInfo undo{};
};

// The four texts of the last formatted move, and the user's pending move.
struct NotationState {
    std::array<char, 7> move_text_long{};  // one more: a typed move of six characters passes here
    std::array<char, 6> move_text_short{};
    std::array<char, 6> move_text_rank{};
    std::array<char, 6> move_text_file{};
    PendingUserMove pending_user_move{};
};

// Offset of "no line" in the book block (the list's end).
constexpr uint32_t BOOK_NO_LINE = 0xFFFFFFFFu;

// The opening book: one 32768-byte block holding every line. A line is an 8-byte node (offsets
// of the next line and of its moves, 32 bits each) and its moves, ended by 0. Whether a book is
// in use is the flag `book` of the options; book_first is the first line of the list.
// The book's block comes from the engine's block allocator (as block BOOK_BLOCK) and goes back
// with std::free.
constexpr int BOOK_BLOCK = 10;
struct FreeBookBlock {
    void operator()(uint8_t* block) const { std::free(block); }
};
struct BookState {
    std::unique_ptr<uint8_t[], FreeBookBlock> book_block;  // null while no book is loaded
    uint32_t book_used = 0;                                // bytes of the block handed out
    uint32_t book_first = BOOK_NO_LINE;  // offset of the first line (the file's last)
};

}  // namespace brisane
