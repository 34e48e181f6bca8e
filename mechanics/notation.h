// Moves as text: the four notation forms of a move, and the user's move entered as text.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "state/engine.h"

namespace brisane {

// Modes of EnterUserMove.
enum EnterMode : int {
    ENTER_PLAY = 0,       // play and record the move
    ENTER_TRY = 1,        // make it, record nothing else (thinking on the user's time)
    ENTER_TAKE_BACK = 2,  // take back the move of the last ENTER_TRY
};

// String-table entries of the messages shown through the display.
constexpr int STR_ILLEGAL_MOVE = 1000;
constexpr int STR_AMBIGUOUS_MOVE = 1001;
constexpr int STR_BOOK_TOO_LARGE = 1002;
constexpr int STR_BOOK_NOT_FOUND = 1003;
constexpr int STR_CAPTION = 1006;
constexpr int STR_LOAD_FAILED = 1018;

// A game is over once its record holds more moves than this (a draw).
constexpr int GAME_OVER_AFTER_MOVES = 470;
// The longest game a user move may extend: the record must keep room for a search's line
// (40 entries) behind the game's last move.
constexpr int MAX_GAME_MOVES = GAME_OVER_AFTER_MOVES + 1;

// Fills move_text_long, move_text_short, move_text_rank and move_text_file. Only the promotion
// bits and FLAG_CASTLE of flags are read; the piece letter is that of the piece on from.
void FormatMove(Engine& e, int from, int to, uint16_t flags);

// The coordinate form of a move as FormatMove writes it without flags ("e2e4"; empty when from
// equals to), leaving the engine's move texts alone.
std::array<char, 8> CoordinateText(int from, int to);

// The longest move text a user may type: standard algebraic notation with everything it can
// carry ("exd8=Q+" is 7) and room to spare.
constexpr size_t MOVE_TEXT_MAX = 10;

// Standard algebraic notation -------------------------------------------------------------------
// A move as players write it: castling as O-O or 0-0, or an optional piece letter, an optional
// from-file and from-rank, an optional capture mark or hyphen, the target square and an optional
// promotion with or without "=". Check and annotation marks are dropped.
struct SanText {
    int castle = 0;  // 1 king side, 2 queen side
    PieceKind kind = PAWN;
    int from_file = -1;
    int from_rank = -1;
    int to = -1;
    PieceKind promotion = NO_PIECE;
};
// Reads text as such a move; false when it is none.
bool ParseSan(std::string text, SanText& out);
// Whether the generated move m of position p is the move the text names.
bool SanMatches(const Position& p, const SanText& t, const TreeEntry& m);

// Accepts the user's move as text: it must equal one of the four forms of exactly one candidate,
// or, when it equals none, name exactly one legal move in standard algebraic notation.
// Returns 1 when the move was accepted and made; *move receives it (0 otherwise).
int EnterUserMove(Engine& e, const char* text, EnterMode mode, Move* move = nullptr);

}  // namespace brisane
