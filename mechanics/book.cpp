// The opening book.
//
//   the block          BookAllocate, the 8-byte line nodes, FreeOpeningBook
//   the file           BookFilePath, ReadBookToken, LoadOpeningBook
//   the choice         ChooseBookMove
#include "mechanics/book.h"

#include <cstring>

#include "mechanics/notation.h"
#include "mechanics/pick_best.h"

namespace brisane {

namespace {

// A line node in the block: the offsets of the next line and of the line's moves.
constexpr uint32_t BOOK_LINE_BYTES = 8;

uint32_t ReadOffset(const Engine& e, uint32_t at) {
    uint32_t value;
    std::memcpy(&value, e.book_block.get() + at, sizeof value);
    return value;
}

void WriteOffset(Engine& e, uint32_t at, uint32_t value) {
    std::memcpy(e.book_block.get() + at, &value, sizeof value);
}

bool IsFile(char c) {
    return c >= 'a' && c <= 'h';
}
bool IsRank(char c) {
    return c >= '1' && c <= '8';
}

}  // namespace

// The block ------------------------------------------------------------------------------------

uint32_t BookAllocate(Engine& e, uint32_t size) {
    if (!e.book_block || e.book_used + size >= BOOK_BLOCK_SIZE) return BOOK_NO_LINE;
    const uint32_t at = e.book_used;
    e.book_used += size;
    return at;
}

void FreeOpeningBook(Engine& e) {
    e.book_block.reset();
    e.book_used = 0;
    e.book_first = BOOK_NO_LINE;
    e.book = false;
}

uint32_t FirstBookLine(const Engine& e) {
    return e.book_block ? e.book_first : BOOK_NO_LINE;
}

uint32_t NextBookLine(const Engine& e, uint32_t line) {
    return ReadOffset(e, line);
}

const Move* BookLineMoves(const Engine& e, uint32_t line) {
    // Every piece of the block has an even size, so the moves are aligned for 16-bit words.
    return reinterpret_cast<const Move*>(e.book_block.get() + ReadOffset(e, line + 4));
}

// The file -------------------------------------------------------------------------------------

std::string BookFilePath(const std::string& directory) {
    if (directory.empty()) return "brisane.boo";
    if (directory.back() == '/') return directory + "brisane.boo";
    return directory + "/brisane.boo";
}

namespace {

// The characters of the book file: no more of them than a book holds, and no more for one
// token (with the spaces before it and a comment after it) than a book's text line.
class BoundedText {
  public:
    explicit BoundedText(FILE* file) : file_(file) {}
    void StartToken() { token_left_ = BOOK_MAX_TEXT_LINE; }
    // The next character; EOF at the end of the file, and where text goes on past a bound
    // (TooLong says so then).
    int Get() {
        if (file_left_ == 0 || token_left_ == 0) {
            const int c = std::getc(file_);
            if (c == EOF) return EOF;
            std::ungetc(c, file_);
            too_long_ = true;
            return EOF;
        }
        const int c = std::getc(file_);
        if (c != EOF) {
            --file_left_;
            --token_left_;
        }
        return c;
    }
    void Unget(int c) {
        std::ungetc(c, file_);
        ++file_left_;
        ++token_left_;
    }
    bool TooLong() const { return too_long_; }

  private:
    FILE* file_;
    long file_left_ = BOOK_MAX_FILE_BYTES;
    long token_left_ = BOOK_MAX_TEXT_LINE;
    bool too_long_ = false;
};

int ReadToken(BoundedText& text, Move& move, Side side) {
    enum { AT_SPACE, AT_LINE_END, AT_FILE_END } ended;
    char token[BOOK_MAX_TOKEN_LENGTH + 1];
    int length = 0;
    text.StartToken();
    // 1. Skip spaces, then read up to a space, a line end (LF or CR LF) or the end of the file.
    int c;
    while ((c = text.Get()) == ' ') {
    }
    for (;; c = text.Get()) {
        if (c == EOF) {
            ended = AT_FILE_END;
            break;
        }
        if (c == ' ') {
            ended = AT_SPACE;
            break;
        }
        if (c == '\n') {
            ended = AT_LINE_END;
            break;
        }
        if (c == '\r') {
            const int next = text.Get();
            if (next == '\n') {
                ended = AT_LINE_END;
                break;
            }
            if (next != EOF) text.Unget(next);
        }
        if (length < BOOK_MAX_TOKEN_LENGTH) token[length++] = static_cast<char>(c);
    }
    token[length] = '\0';
    // 2. A token the end of the file cut off is dropped; text past the limit is no book's.
    if (text.TooLong()) return BOOK_TEXT_TOO_LONG;
    if (ended == AT_FILE_END) return -1;
    // 3. End markers: a comment, a one-character token, an empty line.
    if (length < 2 || token[0] == '!' || token[0] == ';') {
        if (ended != AT_LINE_END)
            while ((c = text.Get()) != EOF && c != '\n') {
            }
        return text.TooLong() ? BOOK_TEXT_TOO_LONG : 0;
    }
    // 4-5. Castling is the king's move of the side to move in the line.
    if (length >= 5 && token[4] == 'o') {
        move = side == BLACK ? MakeMove(60, 58) : MakeMove(4, 2);
        return 1;
    }
    if (token[0] == 'o') {
        move = side == BLACK ? MakeMove(60, 62) : MakeMove(4, 6);
        return 1;
    }
    // 6. A coordinate move; anything malformed reads as a move that no game can contain.
    if (length < 4 || !IsFile(token[0]) || !IsRank(token[1]) || !IsFile(token[2]) ||
        !IsRank(token[3])) {
        move = BOOK_BAD_MOVE;
        return 1;
    }
    move =
        MakeMove((token[1] - '1') * 8 + (token[0] - 'a'), (token[3] - '1') * 8 + (token[2] - 'a'));
    return 1;
}

}  // namespace

int ReadBookToken(FILE* file, Move& move, Side side) {
    BoundedText text(file);
    return ReadToken(text, move, side);
}

int LoadOpeningBook(Engine& e, const char* path) {
    FreeOpeningBook(e);
    // 1. Open the book file; a missing one is named.
    FILE* file = path ? std::fopen(path, "r") : nullptr;
    if (!file) {
        e.display->ShowStringMessage(e, STR_BOOK_NOT_FOUND, STR_CAPTION);
        return 0;
    }
    // 2. One zero-filled block for all lines.
    e.book_block.reset(static_cast<uint8_t*>(e.allocate_block(BOOK_BLOCK_SIZE, BOOK_BLOCK)));
    if (!e.book_block) {
        std::fclose(file);
        FreeOpeningBook(e);
        e.display->ShowStringMessage(e, STR_BOOK_TOO_LARGE, STR_CAPTION);
        return 0;
    }
    // 3. Start with an empty list and an empty line, White to move.
    e.book_first = BOOK_NO_LINE;
    Move line[BOOK_MAX_LINE_MOVES + 1];  // the moves and their terminator
    int n = 0;
    Side side = WHITE;
    // 4. Lines go to the head of the list as they are read.
    BoundedText text(file);
    for (;;) {
        Move move = 0;
        const int got = ReadToken(text, move, side);
        if (got == BOOK_TEXT_TOO_LONG) {
            // Far more text than the block can hold: an endless line or file, or no book.
            std::fclose(file);
            FreeOpeningBook(e);
            e.display->ShowStringMessage(e, STR_BOOK_TOO_LARGE, STR_CAPTION);
            return 0;
        }
        if (got < 0) break;
        if (got == 1) {
            if (n < BOOK_MAX_LINE_MOVES) line[n++] = move;
            side = opponent_of[side];
            continue;
        }
        if (n == 0) continue;
        const uint32_t node = BookAllocate(e, BOOK_LINE_BYTES);
        const uint32_t moves =
            node == BOOK_NO_LINE ? BOOK_NO_LINE : BookAllocate(e, 2 * static_cast<uint32_t>(n + 1));
        if (moves == BOOK_NO_LINE) {
            std::fclose(file);
            FreeOpeningBook(e);
            e.display->ShowStringMessage(e, STR_BOOK_TOO_LARGE, STR_CAPTION);
            return 0;
        }
        WriteOffset(e, node, e.book_first);
        WriteOffset(e, node + 4, moves);
        e.book_first = node;
        line[n] = 0;
        std::memcpy(e.book_block.get() + moves, line, 2 * static_cast<size_t>(n + 1));
        n = 0;
        side = WHITE;
    }
    std::fclose(file);
    if (e.book_first == BOOK_NO_LINE) {
        FreeOpeningBook(e);  // no line at all: nothing to keep
        return 0;
    }
    e.book = true;
    return 1;
}

std::string DefaultBookPath() {
    return FindDataFile("brisane.boo");
}

int LoadOpeningBook(Engine& e) {
    return LoadOpeningBook(e, DefaultBookPath().c_str());
}

// The choice -----------------------------------------------------------------------------------

void ChooseBookMove(Engine& e, Move& hint_move) {
    if (!e.book_block) {
        e.book = false;
        return;
    }
    // 1-2. Seed the random numbers from the clock, so that each game may open differently.
    SeedRandom(e, static_cast<uint32_t>(e.display->Now()));
    Move chosen = 0;
    uint32_t best_draw = 0;
    // 3. A line is a candidate when it agrees with the whole game; each candidate draws a number
    // and the highest draw wins.
    for (uint32_t line = FirstBookLine(e); line != BOOK_NO_LINE; line = NextBookLine(e, line)) {
        const Move* moves = BookLineMoves(e, line);
        bool candidate = true;
        for (int i = 0; i < e.game_count && candidate; ++i)
            candidate = moves[i] != 0 && moves[i] == e.game_record[i + 1].move;
        if (!candidate) continue;
        const uint32_t r = static_cast<uint32_t>(NextRandom(e));
        if (r > best_draw) {
            best_draw = r;
            chosen = moves[e.game_count];
            hint_move = chosen != 0 ? moves[e.game_count + 1] : 0;
            if (hint_move == BOOK_BAD_MOVE) hint_move = 0;
        }
    }
    // 4-5. Mark the chosen move among the root moves and bring it to the front.
    const int first = e.tree_start[1];
    const int last = e.tree_start[2] - 1;
    for (int i = first; i <= last; ++i)
        if (MakeMove(e.tree[i].from, e.tree[i].to) == chosen) e.tree[i].score = 0;
    PickBest(e, first, last);
    // 6. No book move here: the book is left for the rest of the game.
    if (last < first || e.tree[first].score < 0) FreeOpeningBook(e);
}

}  // namespace brisane
