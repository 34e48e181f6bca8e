// Moves as text: formatting a move in its four forms and matching the user's text against them.
#include "mechanics/notation.h"

#include <array>
#include <cstring>

#include "mechanics/attacks.h"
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

}  // namespace

std::array<char, 8> CoordinateText(int from, int to) {
    std::array<char, 8> text{};
    if (from == to) return text;
    text = {FileLetter(from), RankDigit(from), FileLetter(to), RankDigit(to), '\0'};
    return text;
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
    std::array<char, 8> typed{};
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
