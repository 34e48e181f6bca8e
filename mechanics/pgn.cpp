// PGN text: the reader that walks a file game by game, and the files of the game window.
//
//   PgnReader::Get/Peek        bytes, lines, the byte-order mark, binary data, long lines
//   SkipSpaceAndComments       white space, {comments}, ; comments and "%" escape lines
//   ReadTag, ReadSymbol        [Name "value"] and the words of the movetext
//   NextGame                   tags, then the main line up to the result
//   SavePgnFile, LoadPgnGame   whole files, all or nothing
#include "mechanics/pgn.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <memory>

#include "state/controls.h"

namespace brisane {

namespace {

constexpr size_t MAX_SYMBOL = 64;       // longer than any move, number or result
constexpr size_t MAX_TAG_VALUE = 4096;  // a FEN or a name; more is no tag any program writes
constexpr size_t MAX_NOTE = 64;         // the comment after a move is kept up to this length
constexpr size_t MAX_TAGS = 1000;       // tags of one game
constexpr size_t MAX_NESTING = 1000;    // variations inside variations

bool IsSymbolChar(int c) {
    return std::isalnum(c) || c == '_' || c == '+' || c == '#' || c == '=' || c == ':' ||
           c == '-' || c == '/' || c == '!' || c == '?';
}

bool IsResult(const std::string& s) {
    return s == "1-0" || s == "0-1" || s == "1/2-1/2" || s == "*";
}

bool AllDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// A byte as the user can read it in a message.
std::string Shown(int c) {
    if (c >= 33 && c < 127) return std::string("'") + static_cast<char>(c) + "'";
    char text[16];
    std::snprintf(text, sizeof text, "byte 0x%02X", c & 0xFF);
    return text;
}

std::string OnLine(int line) {
    return "line " + std::to_string(line) + ": ";
}

// Reads a whole number from text at i; false when there is none or it is out of range.
bool ReadNumber(const std::string& text, size_t& i, int limit, int& value) {
    const size_t start = i;
    value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        value = value * 10 + (text[i] - '0');
        if (value > limit) return false;
        ++i;
    }
    return i > start;
}

// The comment the program writes after its own moves: {+0.24/7 2} (score in pawns from the
// mover's side, depth, seconds), or {book} for a move from the opening book.
bool ParseNote(const std::string& comment, PgnMoveText& move) {
    if (comment.size() > MAX_NOTE) return false;
    size_t b = comment.find_first_not_of(" \t\r\n");
    size_t e = comment.find_last_not_of(" \t\r\n");
    if (b == std::string::npos) return false;
    const std::string text = comment.substr(b, e - b + 1);
    if (text == "book") {
        move.noted = true;
        move.score = move.depth = move.time = 0;
        return true;
    }
    size_t i = 0;
    int sign = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) sign = text[i++] == '-' ? -1 : 1;
    int pawns = 0, hundredths = 0, depth = 0, seconds = 0;
    if (!ReadNumber(text, i, 327, pawns) || i >= text.size() || text[i++] != '.') return false;
    const size_t cents = i;
    if (!ReadNumber(text, i, 99, hundredths) || i - cents != 2) return false;
    if (i >= text.size() || text[i++] != '/' || !ReadNumber(text, i, 32767, depth)) return false;
    if (i >= text.size() || text[i++] != ' ' || !ReadNumber(text, i, 32767, seconds)) return false;
    const int score = sign * (pawns * 100 + hundredths);
    if (i != text.size() || score > 32767 || score < -32768) return false;
    move.noted = true;
    move.score = static_cast<int16_t>(score);
    move.depth = static_cast<int16_t>(depth);
    move.time = static_cast<int16_t>(seconds);
    return true;
}

}  // namespace

std::string PgnGame::Tag(const std::string& name) const {
    for (const auto& [key, value] : tags)
        if (key == name) return value;
    return "";
}

// Bytes -----------------------------------------------------------------------------------------
int PgnReader::Peek() {
    if (held_ != NO_BYTE || spent_) return spent_ ? -1 : held_;
    int c = in_.get();
    if (!started_) {
        // A byte-order mark may open the text: it is no part of it.
        started_ = true;
        if (c == 0xEF) {
            if (in_.get() != 0xBB || in_.get() != 0xBF) {
                Fail(OnLine(1) + "the text starts with a broken byte-order mark");
                return -1;
            }
            c = in_.get();
        }
    }
    if (c == std::char_traits<char>::eof()) return -1;
    if ((c < 32 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') || c == 127) {
        Fail(OnLine(line_) + "binary data (" + Shown(c) + "), not PGN text");
        return -1;
    }
    held_ = c;
    return c;
}

int PgnReader::Get() {
    const int c = Peek();
    if (c < 0) return c;
    held_ = NO_BYTE;
    if (c == '\n') {
        ++line_;
        column_ = 0;
    } else if (++column_ > PGN_MAX_LINE) {
        Fail(OnLine(line_) + "the line is longer than " + std::to_string(PGN_MAX_LINE) +
             " characters");
        return -1;
    }
    return c;
}

bool PgnReader::Fail(const std::string& message) {
    if (!spent_) error_ = message;
    spent_ = true;
    return false;
}

// Space and comments ----------------------------------------------------------------------------
bool PgnReader::SkipSpaceAndComments(std::string* comment, bool* got_comment) {
    for (;;) {
        const bool line_start = column_ == 0;
        const int c = Peek();
        if (c < 0) return !spent_;
        if (line_start && c == '%') {
            // An escape line is for other programs: passed over whole.
            while (Get() >= 0 && column_ != 0) {
            }
            continue;
        }
        if (c == ';') {
            while (Get() >= 0 && column_ != 0) {
            }
            continue;
        }
        if (c == '{') {
            const int opened = line_;
            Get();
            std::string text;
            int d;
            while ((d = Get()) >= 0 && d != '}')
                if (text.size() <= MAX_NOTE) text += static_cast<char>(d);
            if (d < 0)
                return spent_ ? false
                              : Fail(OnLine(line_) + "the comment opened on line " +
                                     std::to_string(opened) + " is not closed");
            if (comment && !*got_comment) {
                *comment = text;
                *got_comment = true;
            }
            continue;
        }
        if (!std::isspace(c)) return true;
        Get();
    }
}

// Tags and symbols ------------------------------------------------------------------------------
bool PgnReader::ReadTag(PgnGame& game) {
    const int line = line_;
    Get();  // '['
    auto skip_blanks = [&] {
        while (Peek() == ' ' || Peek() == '\t') Get();
    };
    skip_blanks();
    std::string name;
    while (Peek() >= 0 && (std::isalnum(Peek()) || Peek() == '_') && name.size() < MAX_SYMBOL)
        name += static_cast<char>(Get());
    if (spent_) return false;
    if (name.empty()) return Fail(OnLine(line) + "a tag without a name");
    skip_blanks();
    if (Peek() != '"') return Fail(OnLine(line) + "the tag " + name + " has no value in quotes");
    Get();
    std::string value;
    for (;;) {
        int c = Get();
        if (c == '\\' && (Peek() == '"' || Peek() == '\\'))
            c = Get();  // an escaped quote or '\'
        else if (c == '"')
            break;
        if (c < 0 || c == '\n' || value.size() >= MAX_TAG_VALUE)
            return spent_ ? false
                          : Fail(OnLine(line) + "the value of the tag " + name + " is not closed");
        value += static_cast<char>(c);
    }
    skip_blanks();
    if (Peek() != ']')
        return spent_ ? false : Fail(OnLine(line) + "the tag " + name + " has no ']'");
    Get();
    game.tags.emplace_back(name, value);
    return true;
}

bool PgnReader::ReadSymbol(std::string& symbol) {
    const int line = line_;
    symbol.clear();
    while (Peek() >= 0 && IsSymbolChar(Peek())) {
        if (symbol.size() == MAX_SYMBOL)
            return Fail(OnLine(line) + "'" + symbol.substr(0, 16) + "...' is too long for a move");
        symbol += static_cast<char>(Get());
    }
    return !spent_;
}

// Games -----------------------------------------------------------------------------------------
bool PgnReader::NextGame(PgnGame& game, std::string& error) {
    game = PgnGame{};
    error.clear();
    if (spent_ || !SkipSpaceAndComments(nullptr, nullptr)) {
        error = error_;
        return false;
    }
    const int first = Peek();
    if (first < 0) {
        if (spent_) error = error_;
        return false;
    }
    game.line = line_;
    if (!ReadTags(game) || !ReadMainLine(game)) {
        error = error_;
        return false;
    }
    return true;
}

bool PgnReader::ReadTags(PgnGame& game) {
    const int first = Peek();
    if (first != '[')
        return Fail(OnLine(line_) +
                    "a game starts with its tags ([Event \"...\"] and so on), not " + Shown(first));
    while (Peek() == '[') {
        if (game.tags.size() == MAX_TAGS)
            return Fail(OnLine(line_) + "more than " + std::to_string(MAX_TAGS) +
                        " tags in one game");
        if (!ReadTag(game) || !SkipSpaceAndComments(nullptr, nullptr)) return false;
    }
    return true;
}

// The moves of the main line up to the result; variations are passed over whole, however deep.
bool PgnReader::ReadMainLine(PgnGame& game) {
    std::vector<int> open_variations;  // the lines they opened on
    int noted_move = -1;               // the move the next comment may note
    for (;;) {
        std::string comment;
        bool got_comment = false;
        if (!SkipSpaceAndComments(noted_move >= 0 ? &comment : nullptr, &got_comment)) return false;
        if (got_comment) ParseNote(comment, game.moves[noted_move]);
        noted_move = -1;
        const int c = Peek();
        const int line = line_;
        if (c < 0) return spent_ ? false : FailCutShort(game, open_variations, line);
        bool passed = false;
        if (!PassPunctuation(c, line, open_variations, passed)) return false;
        if (passed) continue;
        if (c == '[')
            return Fail(OnLine(line) + "a tag among the moves: the game that starts on line " +
                        std::to_string(game.line) + " has no result");
        if (c != '*' && !IsSymbolChar(c))
            return Fail(OnLine(line) + "unexpected " + Shown(c) + " among the moves");
        std::string symbol;
        if (c == '*') {
            Get();
            symbol.push_back('*');
        } else if (!ReadSymbol(symbol)) {
            return false;
        }
        if (!open_variations.empty() || AllDigits(symbol)) continue;  // a move number
        if (IsResult(symbol)) {
            game.result = symbol;
            return true;
        }
        if (static_cast<int>(game.moves.size()) == PGN_MAX_PLIES)
            return Fail(OnLine(line) + "the game is longer than the " +
                        std::to_string(PGN_MAX_PLIES) + " moves the game record holds");
        PgnMoveText move;
        move.san = symbol;
        move.line = line;
        game.moves.push_back(move);
        noted_move = static_cast<int>(game.moves.size()) - 1;
    }
}

// The input ended inside a game: inside a variation, or before the result.
bool PgnReader::FailCutShort(const PgnGame& game, const std::vector<int>& open_variations,
                             int line) {
    if (!open_variations.empty())
        return Fail(OnLine(line) + "the variation opened on line " +
                    std::to_string(open_variations.back()) + " is not closed");
    return Fail(OnLine(line) + "the game that starts on line " + std::to_string(game.line) +
                " ends without its result (1-0, 0-1, 1/2-1/2 or *): the file is cut short");
}

// Takes what stands between the moves: a variation opened or closed, an annotation glyph
// ($n), a move number's dots, an annotation mark apart from its move. passed tells whether c
// was such a token; false on a fault.
bool PgnReader::PassPunctuation(int c, int line, std::vector<int>& open_variations, bool& passed) {
    passed = true;
    switch (c) {
        case '(':
            if (open_variations.size() == MAX_NESTING)
                return Fail(OnLine(line) + "variations nested more than " +
                            std::to_string(MAX_NESTING) + " deep");
            Get();
            open_variations.push_back(line);
            return true;
        case ')':
            if (open_variations.empty()) Fail(OnLine(line) + "')' closes no variation");
            if (spent_) return false;
            Get();
            open_variations.pop_back();
            return true;
        case '$': {
            Get();
            std::string glyph;
            if (!ReadSymbol(glyph)) return false;
            if (!AllDigits(glyph))
                return Fail(OnLine(line) +
                            "'$' is not followed by the number of an annotation glyph");
            return true;
        }
        case '.':
        case '!':
        case '?':
            Get();
            return true;
        default:
            passed = false;
            return true;
    }
}

// Files -----------------------------------------------------------------------------------------
int SavePgnFile(Engine& e, const char* path, const PgnTags& tags,
                const std::vector<uint8_t>& computer_moved, std::string* error) {
    std::string text, fault;
    if (WritePgnText(e, tags, computer_moved, text, fault)) {
        FILE* file = path ? std::fopen(path, "w") : nullptr;
        if (!file) {
            fault = std::string("cannot create ") + (path ? path : "(no file)");
        } else {
            const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
            if (std::fclose(file) != 0 || !written) fault = std::string("cannot write ") + path;
        }
    }
    if (error) *error = fault;
    if (fault.empty()) return 1;
    e.display->ShowWarning(e, "Not saved");
    return 0;
}

int LoadPgnGame(Engine& e, const char* path, std::vector<uint8_t>* computer_moved,
                std::string* error) {
    std::string fault;
    PgnGame game;
    Side side = WHITE;
    // 1. Read the first game and play it on a scratch engine: the game stays until it is sound.
    std::ifstream in;
    if (path) in.open(path, std::ios::binary);
    if (!in) {
        fault = std::string("cannot open ") + (path ? path : "(no file)");
    } else {
        PgnReader reader(in);
        if (!reader.NextGame(game, fault) && fault.empty()) fault = "the file holds no game";
    }
    if (fault.empty()) {
        auto scratch = std::make_unique<Engine>();
        if (StartEngine(*scratch) != 0)
            fault = "no memory for a scratch engine";
        else
            PlayPgnGame(*scratch, game, &side, nullptr, fault);
    }
    if (!fault.empty()) {
        if (error) *error = fault;
        e.display->ShowStringMessage(e, STR_LOAD_FAILED, STR_CAPTION);
        return 0;
    }
    // 2. The same moves on the game itself, which cannot fail now.
    PlayPgnGame(e, game, &side, computer_moved, fault);
    // 3. The user plays the side to move, the computer the other; the clocks start afresh.
    SetUserSide(e, side);
    e.side_to_move = side;
    e.game_over = e.game_count > PGN_MAX_PLIES - 2;
    e.search_depth = 0;
    ResetTimeControl(e);
    e.display->UpdateBoardDisplay(e, 0, 0, Redraw::WholeBoard, 0);
    if (error) error->clear();
    return 1;
}

}  // namespace brisane
