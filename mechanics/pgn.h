// Games as PGN, the text every chess program reads and writes: a reader that walks a file game
// by game and plays the main line of each against the legal moves, and a writer of the game in
// standard algebraic notation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <utility>
#include <vector>

#include "mechanics/notation.h"
#include "state/engine.h"

namespace brisane {

// Limits ---------------------------------------------------------------------------------------
// The longest game the program plays, as for its own saved games: the computer may answer the
// user's last move, and then the game is over.
constexpr int PGN_MAX_PLIES = MAX_GAME_MOVES + 1;
// A longer line is no PGN any program writes (a whole game on one line stays far below it).
constexpr size_t PGN_MAX_LINE = 1u << 20;

// One game as read ------------------------------------------------------------------------------
// A move of the main line as written, with the line it stands on and, when a comment of the
// program's own form ({+0.24/7 2}) follows it, the score, depth and seconds it notes.
struct PgnMoveText {
    std::string san;
    int line = 0;
    bool noted = false;
    int16_t score = 0;
    int16_t depth = 0;
    int16_t time = 0;
};

struct PgnGame {
    std::vector<std::pair<std::string, std::string>> tags;  // in the order of the file
    std::vector<PgnMoveText> moves;                         // the main line only
    std::string result;                                     // "1-0", "0-1", "1/2-1/2" or "*"
    int line = 0;                                           // where the game starts

    // The value of a tag, or "" when the game has none.
    std::string Tag(const std::string& name) const;
};

// Reads a PGN text game by game: tags, then the moves of the main line; comments, variations,
// numeric annotation glyphs, move numbers, "%" escape lines and a byte-order mark are passed
// over.
class PgnReader {
  public:
    explicit PgnReader(std::istream& in) : in_(in) {}

    // The next game. False at the end of the text (error empty) or on a fault: error then says
    // what is wrong and on which line, and the reader is spent.
    bool NextGame(PgnGame& game, std::string& error);

  private:
    static constexpr int NO_BYTE = -2;

    int Peek();  // the next byte without taking it, or -1; refuses binary data
    int Get();   // the next byte, or -1; counts lines and refuses overlong ones
    bool Fail(const std::string& message);
    // Passes over white space and comments; the first comment met goes to *comment.
    bool SkipSpaceAndComments(std::string* comment, bool* got_comment);
    bool ReadTag(PgnGame& game);
    bool ReadTags(PgnGame& game);
    bool ReadMainLine(PgnGame& game);
    bool FailCutShort(const PgnGame& game, const std::vector<int>& open_variations, int line);
    bool PassPunctuation(int c, int line, std::vector<int>& open_variations, bool& passed);
    bool ReadSymbol(std::string& symbol);

    std::istream& in_;
    int held_ = NO_BYTE;  // the byte Peek looked at
    int line_ = 1;
    size_t column_ = 0;
    bool started_ = false;
    bool spent_ = false;
    std::string error_;
};

// Playing and writing ---------------------------------------------------------------------------
// Plays a legal move into the record (no score, depth, time or nodes of its own); an irreversible
// one starts a new repetition window.
void PlayMove(Engine& e, Side side, const TreeEntry& entry);
// The tags written at the head of a game.
struct PgnTags {
    std::string event = "Casual game";
    std::string site = "?";
    std::string date = "????.??.??";
    std::string round = "-";
    std::string white = "?";
    std::string black = "?";
    // How a finished game ended, when the caller knows more than the board shows (a
    // resignation, a draw agreed): the result written instead of the board's, and the reason
    // as the last comment before it ("{White resigns} 0-1"). Empty: the board decides alone.
    std::string result;
    std::string reason;
};

// Plays the main line of game on e, which starts afresh from the game's FEN tag or the usual
// start. Each move is matched against the legal moves of its position; the record gets every
// move, with the score, depth and seconds of a noted move. *side_to_move receives the side to
// move after the last one, and computer_moved (when given) 1 for each noted record entry. False
// when a move does not fit: error names it and its line, and e stands somewhere in the game, so
// a caller that must keep its game plays on a scratch engine first.
bool PlayPgnGame(Engine& e, const PgnGame& game, Side* side_to_move,
                 std::vector<uint8_t>* computer_moved, std::string& error);

// The game of e as PGN: tags, SetUp and FEN when it did not start from the usual position, the
// moves in standard algebraic notation with move numbers and check and mate marks, a comment
// with score (in pawns, from the mover's side), depth and seconds after each move that
// computer_moved marks (indexed by record entry), the result, movetext lines under 80
// characters. The start is found by taking the record back on a scratch engine; e is not
// changed. False when the record cannot be played from there (error names the move).
bool WritePgnText(const Engine& e, const PgnTags& tags, const std::vector<uint8_t>& computer_moved,
                  std::string& text, std::string& error);

// The game of e move by move, as a move list shows it: each move of the record in standard
// algebraic notation with its check or mate mark, the side that made the first, the board before
// the first move (entry 0) and after each, and how the last position stands.
struct GameMoves {
    Side first_side = WHITE;
    std::vector<std::string> san;
    std::vector<std::array<PieceKind, 64>> kinds;
    std::vector<std::array<Side, 64>> sides;
    Side side_to_move = WHITE;
    bool no_legal_move = false;  // mate or stalemate on the board
    bool in_check = false;
};

// Replays the record of e on scratch (an engine started with StartEngine, whose game is
// replaced); e is not changed. False when the record cannot be played (error names the move).
bool ListGameMoves(const Engine& e, Engine& scratch, GameMoves& list, std::string& error);

// Files -----------------------------------------------------------------------------------------
// Writes the game to path as PGN. Returns 1 when written; "Not saved" otherwise, and *error
// (when given) names the fault.
int SavePgnFile(Engine& e, const char* path, const PgnTags& tags,
                const std::vector<uint8_t>& computer_moved, std::string* error = nullptr);

// Replaces the current game with the main line of the first game in path: record, board and
// the side to move as after its moves, that side played by the user and the other by the
// computer, the clocks started afresh. A file that is not PGN or a move that does not fit
// changes nothing: the user gets "Loading saved game failed", and *error names the fault with
// its line. Returns 1 when loaded.
int LoadPgnGame(Engine& e, const char* path, std::vector<uint8_t>* computer_moved = nullptr,
                std::string* error = nullptr);

}  // namespace brisane
