// The opening book: lines of play read from brisane.boo beside the program, and the choice of a
// book move among the lines that agree with the game so far.
#pragma once

#include <cstdio>
#include <string>

#include "mechanics/shipped_files.h"
#include "state/engine.h"

namespace brisane {

constexpr uint32_t BOOK_BLOCK_SIZE = 32768;
constexpr int BOOK_MAX_LINE_MOVES = 99;    // further moves of a longer line are dropped
constexpr int BOOK_MAX_TOKEN_LENGTH = 98;  // further characters of a longer token are dropped
// What a malformed token reads as: squares off the board, so it matches no game move.
constexpr Move BOOK_BAD_MOVE = 0xFFFF;
// A book is text of short lines, a few times the size of its block: a token (with the spaces
// before it and a comment after it) of more than BOOK_MAX_TEXT_LINE characters, or a file of
// more than BOOK_MAX_FILE_BYTES, is no book ("Warning: Opening book too large"), and reading
// stops there.
constexpr long BOOK_MAX_TEXT_LINE = 1L << 16;
constexpr long BOOK_MAX_FILE_BYTES = 1L << 20;
// ReadBookToken's result for such input.
constexpr int BOOK_TEXT_TOO_LONG = -2;

// Where the book lives ------------------------------------------------------------------------
// The book beside the running program, or in the data directory of its installation
// (FindDataFile): the full path where it should be when it is in neither.
std::string DefaultBookPath();
// directory joined with the book's name, brisane.boo.
std::string BookFilePath(const std::string& directory);

// Loading and freeing -------------------------------------------------------------------------
// Reads the book file at path into a new block; frees a book still loaded first. Warns when the
// file is missing or does not fit. Returns 1 when a book is in use afterwards.
int LoadOpeningBook(Engine& e, const char* path);
// The same with the book of DefaultBookPath.
int LoadOpeningBook(Engine& e);
void FreeOpeningBook(Engine& e);
// The next token of the book file: 1 with move set, 0 at the end of a book line, -1 at the end
// of the file, BOOK_TEXT_TOO_LONG when it reads more than BOOK_MAX_TEXT_LINE characters. side
// is the side to move in the line (for castling).
int ReadBookToken(FILE* file, Move& move, Side side);
// Hands out size bytes of the block; returns the offset, or BOOK_NO_LINE when they do not fit.
uint32_t BookAllocate(Engine& e, uint32_t size);

// Reading the list ----------------------------------------------------------------------------
// The first line (BOOK_NO_LINE when none), the line after `line`, and the moves of a line
// (ended by 0).
uint32_t FirstBookLine(const Engine& e);
uint32_t NextBookLine(const Engine& e, uint32_t line);
const Move* BookLineMoves(const Engine& e, uint32_t line);

// Choosing a move -----------------------------------------------------------------------------
// Marks the book move among the root moves (tree ply 1, already sorted) and brings it to the
// front; hint_move receives the predicted reply. Frees the book when no book move applies.
void ChooseBookMove(Engine& e, Move& hint_move);

}  // namespace brisane
