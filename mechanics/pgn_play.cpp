// PGN moves: standard algebraic notation written for a legal move and matched against the legal
// moves of a position; a game's main line played on the engine, and the game written back.
//
//   PlayMove                      a legal move into the record
//   SanOf, CheckMark              a move in standard algebraic notation
//   PlayPgnGame                   a read game on the engine
//   WritePgnText                  the start found by taking the record back, then the moves
//   ListGameMoves                 the same replay for a move list: the moves and the boards
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "mechanics/attacks.h"
#include "mechanics/fen.h"
#include "mechanics/game_file_record.h"
#include "mechanics/legal.h"
#include "mechanics/make.h"
#include "mechanics/movegen.h"
#include "mechanics/pgn.h"

namespace brisane {

namespace {

constexpr const char* SAN_LETTERS = "  NBRQK";  // by PieceKind
constexpr int MOVETEXT_WIDTH = 79;              // movetext lines stay under 80 characters

std::string SquareText(int square) {
    return {static_cast<char>('a' + square % 8), static_cast<char>('1' + square / 8)};
}

// Standard algebraic notation -------------------------------------------------------------------
// The move without its check mark: the from-file, from-rank or both only when another piece of
// the same kind could go to the same square.
std::string SanOf(const Engine& e, const std::vector<TreeEntry>& legal, const TreeEntry& m) {
    if (m.flags & FLAG_CASTLE) return m.to > m.from ? "O-O" : "O-O-O";
    const PieceKind kind = e.piece_on[m.from];
    const bool capture = (m.flags & FLAG_CAPTURE) != 0;
    std::string san;
    if (kind == PAWN) {
        if (capture) san = {static_cast<char>('a' + m.from % 8), 'x'};
        san += SquareText(m.to);
        if (m.flags & FLAG_PROMOTION) {
            san += '=';
            san += SAN_LETTERS[m.flags & PROMOTION_KIND_MASK];
        }
        return san;
    }
    san = SAN_LETTERS[kind];
    bool rival = false, same_file = false, same_rank = false;
    for (const TreeEntry& o : legal) {
        if (o.to != m.to || o.from == m.from || e.piece_on[o.from] != kind) continue;
        rival = true;
        same_file |= o.from % 8 == m.from % 8;
        same_rank |= o.from / 8 == m.from / 8;
    }
    if (rival) {
        const std::string from = SquareText(m.from);
        san += !same_file ? from.substr(0, 1) : !same_rank ? from.substr(1, 1) : from;
    }
    if (capture) san += 'x';
    return san + SquareText(m.to);
}

// "+" or "#" after a move of side just made, "" when it gives no check.
std::string CheckMark(Engine& e, Side side) {
    const Side other = opponent_of[side];
    if (!InCheck(e, other)) return "";
    return LegalMoves(e, other).empty() ? "#" : "+";
}

// "12." or "12..." before a move, for messages.
std::string MoveNumber(int number, Side side) {
    return std::to_string(number) + (side == WHITE ? ". " : "... ");
}

// The comment after a computer's move: {book}, or {+0.24/7 2} with the score in pawns from the
// side that moved, the depth and the seconds.
std::string Note(const GameRecordEntry& r) {
    if (r.depth == 0) return "{book}";
    const int a = std::abs(static_cast<int>(r.score));
    char text[48];
    std::snprintf(text, sizeof text, "{%c%d.%02d/%d %d}", r.score < 0 ? '-' : '+', a / 100, a % 100,
                  r.depth, r.time);
    return text;
}

std::string TagLine(const std::string& name, const std::string& value) {
    std::string line = "[" + name + " \"";
    for (char c : value) {
        if (static_cast<unsigned char>(c) < 32) continue;
        if (c == '"' || c == '\\') line += '\\';
        line += c;
    }
    return line + "\"]\n";
}

// The first four fields of a FEN: board, side, castling, en passant.
std::string FenPosition(const std::string& fen) {
    size_t at = 0;
    for (int spaces = 0; at < fen.size(); ++at)
        if (fen[at] == ' ' && ++spaces == 4) break;
    return fen.substr(0, at);
}

}  // namespace

// Playing moves ---------------------------------------------------------------------------------
void PlayMove(Engine& e, Side side, const TreeEntry& entry) {
    MoveUndoInfo undo;
    ApplyMove(e, side, entry, undo, e.last_move_gain);
    GameRecordEntry& r = e.game_record[e.game_count];
    r.score = r.depth = r.time = 0;
    r.nodes = 0;
    RestartRepetitionCount(e, entry);
}

// Playing a read game ---------------------------------------------------------------------------
bool PlayPgnGame(Engine& e, const PgnGame& game, Side* side_to_move,
                 std::vector<uint8_t>* computer_moved, std::string& error) {
    // 1. The start: the FEN tag, or the usual position.
    std::string fen = game.Tag("FEN");
    if (fen.empty() && game.Tag("SetUp") == "1") {
        error = "line " + std::to_string(game.line) + ": SetUp \"1\" without a FEN tag";
        return false;
    }
    if (fen.empty()) fen = START_FEN;
    const FenResult start = SetPositionFromFen(e, fen);
    if (!start.ok) {
        error = "line " + std::to_string(game.line) + ": the FEN tag is refused: " + start.error;
        return false;
    }
    int number = 1;
    const size_t last_space = fen.find_last_of(' ');
    if (std::count(fen.begin(), fen.end(), ' ') == 5)
        number = std::max(1, std::atoi(fen.c_str() + last_space + 1));
    Side side = start.side_to_move;
    if (computer_moved) computer_moved->assign(game.moves.size() + 1, 0);
    // 2. Each move must be exactly one legal move of its position.
    for (const PgnMoveText& move : game.moves) {
        const std::string where =
            "line " + std::to_string(move.line) + ": move " + MoveNumber(number, side) + move.san;
        SanText san;
        if (!ParseSan(move.san, san)) {
            error = where + " is not a move in algebraic notation";
            return false;
        }
        const std::vector<TreeEntry> legal = LegalMoves(e, side);
        std::vector<TreeEntry> found;
        for (const TreeEntry& m : legal)
            if (SanMatches(e, san, m)) found.push_back(m);
        if (found.empty()) {
            error = where + " is not a legal move in its position (" + PositionToFen(e, side) + ")";
            return false;
        }
        if (found.size() > 1) {
            error = where + " is ambiguous: it could be";
            for (const TreeEntry& m : found) error += " " + SanOf(e, legal, m);
            return false;
        }
        PlayMove(e, side, found[0]);
        if (move.noted) {
            GameRecordEntry& r = e.game_record[e.game_count];
            r.score = move.score;
            r.depth = move.depth;
            r.time = move.time;
            if (computer_moved) (*computer_moved)[e.game_count] = 1;
        }
        side = opponent_of[side];
        if (side == WHITE) ++number;
    }
    e.side_to_move = side;
    if (side_to_move) *side_to_move = side;
    error.clear();
    return true;
}

// Writing the game ------------------------------------------------------------------------------
namespace {

// Takes the whole record of s back on its board; promoted[i] gets the piece a pawn became.
bool TakeBackToStart(Engine& s, std::vector<PieceKind>& promoted, std::string& error) {
    const BoardArrays board{s.piece_on.data(), s.side_on.data(), s.moved_count.data(),
                            s.castled.data()};
    for (int i = s.game_count; i >= 1; --i) {
        const GameRecordEntry& r = s.game_record[i];
        if (r.captured_kind & RECORD_PROMOTION) promoted[i] = s.piece_on[MoveTo(r.move) & 63];
        if (!TakeBackOnBoard(board, s.game_record, i, error)) return false;
    }
    s.game_count = 0;
    ClearRepetitionCounts(s);
    RecomputeIncrementalState(s);
    s.ep_square = -1;
    return true;
}

// The game of e played again from its start on a scratch engine: the start as FEN, the words of
// the movetext, and the side to move at the end.
bool ReplayRecord(const Engine& e, Engine& s, const std::vector<uint8_t>& computer_moved,
                  std::string& start_fen, std::vector<std::string>& words, Side& side,
                  std::string& error, GameMoves* list = nullptr) {
    const int count = e.game_count;
    // 1. The game on the scratch engine, taken back to its start; the record marks each
    // promotion, and the piece on the last row tells what the pawn had become.
    s.piece_on = e.piece_on;
    s.side_on = e.side_on;
    s.moved_count = e.moved_count;
    s.castled = e.castled;
    s.game_count = static_cast<int16_t>(count);
    for (int i = 1; i <= count; ++i) s.game_record[i] = e.game_record[i];
    std::vector<PieceKind> promoted(count + 1, NO_PIECE);
    if (!TakeBackToStart(s, promoted, error)) return false;
    side = count > 0 ? s.side_on[MoveFrom(e.game_record[1].move)] : e.side_to_move;
    if (side == NEUTRAL) return error = "the first move starts from an empty square", false;
    start_fen = PositionToFen(s, side);
    if (list) {
        *list = GameMoves{};
        list->first_side = side;
        list->kinds.push_back(s.piece_on);
        list->sides.push_back(s.side_on);
    }
    // 2. The moves from the start, each found among the legal moves of its position.
    words.clear();
    int number = 1;
    if (count > 0 && side == BLACK) words.push_back("1...");
    for (int i = 1; i <= count; ++i) {
        const Move m = e.game_record[i].move;
        if (side == WHITE) words.push_back(std::to_string(number) + ".");
        const std::vector<TreeEntry> legal = LegalMoves(s, side);
        const TreeEntry* chosen = nullptr;
        for (const TreeEntry& t : legal) {
            const PieceKind kind = (t.flags & FLAG_PROMOTION) ? PromotedKind(t.flags) : NO_PIECE;
            if (t.from == MoveFrom(m) && t.to == MoveTo(m) && kind == promoted[i]) chosen = &t;
        }
        if (!chosen)
            return error = "move " + std::to_string(i) + " (" + SquareText(MoveFrom(m)) +
                           SquareText(MoveTo(m)) + ") is not legal in its position",
                   false;
        const std::string san = SanOf(s, legal, *chosen);
        PlayMove(s, side, *chosen);
        words.push_back(san + CheckMark(s, side));
        if (list) {
            list->san.push_back(words.back());
            list->kinds.push_back(s.piece_on);
            list->sides.push_back(s.side_on);
        }
        if (i < static_cast<int>(computer_moved.size()) && computer_moved[i])
            words.push_back(Note(e.game_record[i]));
        side = opponent_of[side];
        if (side == WHITE) ++number;
    }
    if (s.piece_on != e.piece_on || s.side_on != e.side_on)
        return error = "the moves of the record do not lead to the board", false;
    if (list) {
        list->side_to_move = side;
        list->no_legal_move = LegalMoves(s, side).empty();
        list->in_check = InCheck(s, side);
    }
    return true;
}

}  // namespace

bool ListGameMoves(const Engine& e, Engine& scratch, GameMoves& list, std::string& error) {
    std::string start_fen;
    std::vector<std::string> words;
    Side side = WHITE;
    return ReplayRecord(e, scratch, {}, start_fen, words, side, error, &list);
}

bool WritePgnText(const Engine& e, const PgnTags& tags, const std::vector<uint8_t>& computer_moved,
                  std::string& text, std::string& error) {
    auto scratch = std::make_unique<Engine>();
    if (StartEngine(*scratch) != 0) return error = "no memory for a scratch engine", false;
    Engine& s = *scratch;
    std::string start_fen;
    std::vector<std::string> words;
    Side side = WHITE;
    // The game from its start: the record marks every promotion, so the start is exact.
    if (!ReplayRecord(e, s, computer_moved, start_fen, words, side, error)) return false;
    // 3. The result: a mate or stalemate on the board, or a draw the engine declared.
    std::string result = "*";
    if (LegalMoves(s, side).empty())
        result = !InCheck(s, side) ? "1/2-1/2" : side == WHITE ? "0-1" : "1-0";
    else if (e.game_over && (e.root_best().flags & FLAG_DRAW))
        result = "1/2-1/2";
    if (!tags.result.empty()) result = tags.result;
    // 4. Tags, then the moves in lines under 80 characters.
    text = TagLine("Event", tags.event) + TagLine("Site", tags.site) + TagLine("Date", tags.date) +
           TagLine("Round", tags.round) + TagLine("White", tags.white) +
           TagLine("Black", tags.black) + TagLine("Result", result);
    if (FenPosition(start_fen) != FenPosition(START_FEN))
        text += TagLine("SetUp", "1") + TagLine("FEN", start_fen);
    text += "\n";
    if (!tags.reason.empty()) words.push_back("{" + tags.reason + "}");
    words.push_back(result);
    size_t line_length = 0;
    for (const std::string& word : words) {
        if (line_length > 0 && line_length + 1 + word.size() > MOVETEXT_WIDTH) {
            text += "\n";
            line_length = 0;
        }
        if (line_length > 0) {
            text += " ";
            ++line_length;
        }
        text += word;
        line_length += word.size();
    }
    text += "\n\n";
    error.clear();
    return true;
}

}  // namespace brisane
