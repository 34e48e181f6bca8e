// Moves as text: formatting a move in its four forms and matching the user's text against them.
#include "mechanics/notation.h"

#include <array>
#include <cctype>
#include <cstring>

#include "mechanics/attacks.h"
#include "mechanics/legal.h"
#include "mechanics/make.h"
#include "mechanics/movegen.h"

namespace brisane {

namespace {

constexpr const char* piece_letters = " PNBRQK";
constexpr const char* promotion_letters = " pnbrqk";

char FileLetter(int square) {
    return static_cast<char>('a' + square % 8);
}
char RankDigit(int square) {
    return static_cast<char>('1' + square / 8);
}

bool SameText(const char* text, const char* form) {
    return form[0] != '\0' && !std::strcmp(text, form);
}

bool IsFileLetter(char c) {
    return c >= 'a' && c <= 'h';
}
bool IsRankDigit(char c) {
    return c >= '1' && c <= '8';
}

PieceKind KindOfLetter(char c) {
    const char* p = std::strchr("NBRQK", std::toupper(static_cast<unsigned char>(c)));
    return p && c ? static_cast<PieceKind>(KNIGHT + (p - "NBRQK")) : NO_PIECE;
}

// The coordinate form takes its promotion letter in lower case, as the program writes it:
// "e7e8Q" is not a move.
bool CoordinatesWithCapital(const char* text) {
    return std::strlen(text) >= 5 && IsFileLetter(text[0]) && IsRankDigit(text[1]) &&
           IsFileLetter(text[2]) && IsRankDigit(text[3]) &&
           std::isupper(static_cast<unsigned char>(text[4]));
}

// The candidates at ply 2 that text names in standard algebraic notation: the number of legal
// ones, the last of them in pending. A text that names only moves leaving the king attacked
// counts one of them, so that it is refused as an illegal move.
int MatchSan(Engine& e, const char* text, PendingUserMove& pending) {
    SanText san;
    if (CoordinatesWithCapital(text) || !ParseSan(text, san)) return 0;
    int legal = 0;
    bool named = false;
    for (int i = e.tree_start[2]; i < e.tree_start[3]; ++i) {
        const TreeEntry& entry = e.tree[i];
        if (!SanMatches(e, san, entry)) continue;
        Position probe = e;
        if (IsLegalMove(probe, e.opponent_side, entry)) {
            ++legal;
            pending.entry = entry;
        } else if (legal == 0) {
            named = true;
            pending.entry = entry;
        }
    }
    return legal > 0 ? legal : named ? 1 : 0;
}

}  // namespace

std::array<char, 8> CoordinateText(int from, int to) {
    std::array<char, 8> text{};
    if (from == to) return text;
    text = {FileLetter(from), RankDigit(from), FileLetter(to), RankDigit(to), '\0'};
    return text;
}

bool ParseSan(std::string s, SanText& out) {
    while (!s.empty() && std::strchr("+#!?", s.back())) s.pop_back();
    if (s == "O-O" || s == "0-0" || s == "o-o") return out.castle = 1, true;
    if (s == "O-O-O" || s == "0-0-0" || s == "o-o-o") return out.castle = 2, true;
    if (s.empty()) return false;
    size_t i = 0;
    if (s[0] == 'P') {
        i = 1;
    } else if (std::isupper(static_cast<unsigned char>(s[0]))) {
        out.kind = KindOfLetter(s[0]);
        if (out.kind == NO_PIECE || out.kind == PAWN) return false;
        i = 1;
    }
    // The promotion at the end: a letter after "=" or right after the last rank.
    if (s.size() >= i + 3 && KindOfLetter(s.back()) != NO_PIECE && s.back() != 'K' &&
        s.back() != 'k') {
        const char before = s[s.size() - 2];
        if (before == '=' || before == '1' || before == '8') {
            out.promotion = KindOfLetter(s.back());
            s.pop_back();
            if (s.back() == '=') s.pop_back();
        }
    }
    if (s.size() < i + 2) return false;
    const char file = s[s.size() - 2], rank = s[s.size() - 1];
    if (!IsFileLetter(file) || !IsRankDigit(rank)) return false;
    out.to = (rank - '1') * 8 + (file - 'a');
    s.resize(s.size() - 2);
    if (s.size() > i && (s.back() == 'x' || s.back() == ':' || s.back() == '-')) s.pop_back();
    if (i < s.size() && IsFileLetter(s[i])) out.from_file = s[i++] - 'a';
    if (i < s.size() && IsRankDigit(s[i])) out.from_rank = s[i++] - '1';
    return i == s.size() && (out.promotion == NO_PIECE || out.kind == PAWN);
}

bool SanMatches(const Position& p, const SanText& t, const TreeEntry& m) {
    if (t.castle) return (m.flags & FLAG_CASTLE) && (t.castle == 1) == (m.to > m.from);
    if (p.piece_on[m.from] != t.kind || m.to != t.to) return false;
    if (t.from_file >= 0 && m.from % 8 != t.from_file) return false;
    if (t.from_rank >= 0 && m.from / 8 != t.from_rank) return false;
    // A pawn named by its target alone goes straight ahead.
    if (t.kind == PAWN && t.from_file < 0 && m.from % 8 != m.to % 8) return false;
    const PieceKind promoted = (m.flags & FLAG_PROMOTION) ? PromotedKind(m.flags) : NO_PIECE;
    return promoted == t.promotion;
}

void FormatMove(Engine& e, int from, int to, uint16_t flags) {
    char* lng = e.move_text_long.data();
    char* shrt = e.move_text_short.data();
    char* rank = e.move_text_rank.data();
    char* file = e.move_text_file.data();
    // 1. No move: four empty texts.
    lng[0] = shrt[0] = rank[0] = file[0] = '\0';
    if (from == to) return;
    // 2. The coordinate form.
    lng[0] = FileLetter(from);
    lng[1] = RankDigit(from);
    lng[2] = FileLetter(to);
    lng[3] = RankDigit(to);
    lng[4] = '\0';
    // 3. The piece's letter decides the forms.
    const char letter = piece_letters[e.piece_on[from]];
    if (letter == 'P') {
        // 4. Pawns: a push names the target square, a capture the two files.
        int n;
        if (from % 8 == to % 8) {
            shrt[0] = rank[0] = FileLetter(to);
            shrt[1] = rank[1] = RankDigit(to);
            shrt[2] = rank[2] = '\0';
            n = 2;
        } else {
            shrt[0] = rank[0] = FileLetter(from);
            shrt[1] = rank[1] = FileLetter(to);
            shrt[2] = '\0';
            rank[2] = RankDigit(to);
            rank[3] = '\0';
            n = 3;
        }
        if (flags & FLAG_PROMOTION) {
            const char p = promotion_letters[flags & PROMOTION_KIND_MASK];
            lng[4] = p;
            lng[5] = '\0';
            shrt[2] = p;
            shrt[3] = '\0';
            rank[n] = p;
            rank[n + 1] = '\0';
        }
        return;
    }
    // 5. Pieces: letter and target, with the from-rank or the from-file to tell two apart.
    shrt[0] = rank[0] = file[0] = letter;
    shrt[1] = FileLetter(to);
    shrt[2] = RankDigit(to);
    shrt[3] = '\0';
    rank[1] = RankDigit(from);
    rank[2] = FileLetter(to);
    rank[3] = RankDigit(to);
    rank[4] = '\0';
    file[1] = FileLetter(from);
    file[2] = FileLetter(to);
    file[3] = RankDigit(to);
    file[4] = '\0';
    if (flags & FLAG_CASTLE) {
        std::strcpy(shrt, to > from ? "o-o" : "o-o-o");
        std::strcpy(rank, to > from ? "O-O" : "O-O-O");
    }
}

int EnterUserMove(Engine& e, const char* text, EnterMode mode, Move* move) {
    PendingUserMove& pending = e.pending_user_move;
    // 1. No move yet.
    if (move) *move = 0;
    // 2. Take back the tried move.
    if (mode == ENTER_TAKE_BACK) {
        RetractMove(e, e.opponent_side, pending.entry, pending.undo);
        return 0;
    }
    if (text == nullptr) return 0;
    // The caller may hand over move_text_long itself, which FormatMove rewrites below: match a
    // copy. A text longer than any form matches nothing.
    std::array<char, MOVE_TEXT_MAX + 1> typed{};
    if (std::strlen(text) >= typed.size()) return 0;
    std::strcpy(typed.data(), text);
    text = typed.data();
    // A full game record takes no further move: the search needs its room behind the game.
    if (e.game_count >= MAX_GAME_MOVES) {
        e.display->ShowWarning(e, "Game record full");
        return 0;
    }
    // 3. Ply 2 of the tree serves as scratch space.
    GenerateAllMoves(e, e.opponent_side, 2);
    // 4. The text must equal one form of one candidate; a later match replaces an earlier one.
    int matches = 0;
    for (int i = e.tree_start[2]; i < e.tree_start[3]; ++i) {
        const TreeEntry& entry = e.tree[i];
        FormatMove(e, entry.from, entry.to, entry.flags);
        if (SameText(text, e.move_text_long.data()) || SameText(text, e.move_text_short.data()) ||
            SameText(text, e.move_text_rank.data()) || SameText(text, e.move_text_file.data())) {
            ++matches;
            pending.entry = entry;
        }
    }
    // Standard algebraic notation, as the program writes it in its PGN and its help ("Nxd4",
    // "exd5", "Qh5+", "e8=Q", "0-0") and as players type it ("Ng1f3", "e2-e4"): only for a text
    // no form matched, so that the forms answer exactly as they always have.
    if (matches == 0) matches = MatchSan(e, text, pending);
    // 5-6. Two candidates match: ambiguous; none: not a move here.
    if (matches > 1) {
        e.display->ShowStringMessage(e, STR_AMBIGUOUS_MOVE, STR_CAPTION);
        return 0;
    }
    if (matches == 0) return 0;
    // 7. A move that leaves the user's king attacked is taken back again.
    const TreeEntry& entry = pending.entry;
    ApplyMove(e, e.opponent_side, entry, pending.undo, e.last_move_gain);
    if (InCheck(e, e.opponent_side)) {
        RetractMove(e, e.opponent_side, entry, pending.undo);
        e.display->ShowStringMessage(e, STR_ILLEGAL_MOVE, STR_CAPTION);
        return 0;
    }
    // 8. Trying: the move stays made, nothing else is recorded.
    if (mode == ENTER_TRY) return 1;
    // 9. Play: show it, note an irreversible move, record it and charge the user's clock.
    e.display->UpdateBoardDisplay(e, entry.from, entry.to, Redraw::MoveSquares, entry.flags);
    RestartRepetitionCount(e, entry);
    GameRecordEntry& record = e.game_record[e.game_count];
    record.score = 0;
    record.depth = 0;
    record.nodes = 0;
    UpdateClock(e, CLOCK_RESTART);
    record.time = I16(e.elapsed_time);
    e.clock_left[e.opponent_side] -= e.elapsed_time;
    e.moves_left[e.opponent_side] -= 1;
    if (move) *move = MakeMove(entry.from, entry.to);
    FormatMove(e, entry.from, entry.to, 0);
    return 1;
}

}  // namespace brisane
