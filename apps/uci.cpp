// The UCI interpreter: commands in, "info" and "bestmove" out.
//
// Sections: reading commands (numbers, the position command, continuations), the interpreter
// (its command table), setting up positions, searching (go, the clock, the answer), options,
// and the debugging commands d and eval.
#include "apps/uci.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "apps/uci_io.h"
#include "apps/uci_options.h"
#include "eval/evaluate.h"
#include "eval/examine.h"
#include "mechanics/attacks.h"
#include "mechanics/book.h"
#include "mechanics/fen.h"
#include "mechanics/legal.h"
#include "mechanics/make.h"
#include "mechanics/movegen.h"
#include "mechanics/notation.h"
#include "search/search.h"
#include "state/controls.h"
#include "state/engine.h"
#include "state/levels.h"
#include "state/time_control.h"

namespace brisane {

namespace {

// Reading commands -----------------------------------------------------------------------------

using Words = std::vector<std::string>;

// A whole number of go, with an optional sign: any length is read, and beyond ten to the
// eighteenth it is held at that bound (the caller clamps it anyway). False when the text is no
// number.
bool ParseGoNumber(const std::string& text, long long& value) {
    constexpr long long BOUND = 1000000000000000000LL;
    size_t i = text.size() > 1 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == text.size()) return false;
    value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value >= BOUND / 10 ? BOUND : value * 10 + (text[i] - '0');
    }
    if (text[0] == '-') value = -value;
    return true;
}

// The words from..to joined by the separator.
std::string Join(Words::const_iterator from, Words::const_iterator to,
                 const char* separator = " ") {
    std::string text;
    for (auto it = from; it != to; ++it) text += (it == from ? "" : separator) + *it;
    return text;
}

// The game a position command describes: where it starts and the moves played from there.
struct GameSetUp {
    bool from_startpos = true;
    std::string fen = START_FEN;     // the starting FEN, its words joined by single spaces
    std::vector<std::string> moves;  // as the GUI wrote them
};

// Reads "startpos|fen ... [moves ...]"; false with the fault named in error.
bool ParsePosition(const Words& words, GameSetUp& setup, std::string& error) {
    size_t i = 0;
    setup = GameSetUp{};
    if (words.empty()) return error = "position needs 'startpos' or 'fen'", false;
    if (words[0] == "startpos") {
        i = 1;
    } else if (words[0] == "fen") {
        setup.from_startpos = false;
        setup.fen.clear();
        for (i = 1; i < words.size() && words[i] != "moves"; ++i)
            setup.fen += (i > 1 ? " " : "") + words[i];
        if (setup.fen.empty()) return error = "position fen needs a FEN", false;
    } else {
        return error = "position needs 'startpos' or 'fen', not '" + QuotedInput(words[0]) + "'",
               false;
    }
    if (i < words.size() && words[i] != "moves")
        return error = "position: unexpected '" + QuotedInput(words[i]) + "' (expected 'moves')",
               false;
    if (i < words.size()) setup.moves.assign(words.begin() + static_cast<long>(i) + 1, words.end());
    return true;
}

// Whether `next` goes on with `game`: the same start, and the moves played so far come first.
// A GUI sends the whole game before each move; anything else starts a new game.
bool Continues(const GameSetUp& next, const GameSetUp& game) {
    return next.from_startpos == game.from_startpos && next.fen == game.fen &&
           next.moves.size() >= game.moves.size() &&
           std::equal(game.moves.begin(), game.moves.end(), next.moves.begin());
}

struct GoParams {
    GuiClock clock;  // wtime btime winc binc movestogo movetime
    long long depth = -1, nodes = -1, mate = -1;
    bool infinite = false, ponder = false;
    std::vector<std::string> search_moves;  // as the GUI wrote them
    std::vector<std::string> notes;         // what was clamped or ignored, for one info string
};

// The numbers of go and the range each is clamped into: a time at or below 0 is no time left,
// depth, nodes and mate are at least 1, a time is at most what the clock holds (NO_MAX: no
// bound here; a depth or mate beyond the deepest search is searched as deep as the engine goes,
// and at most 200 moves to go count).
constexpr long long NO_MAX = -1;
struct GoNumber {
    const char* name;
    long long min, max;
};
constexpr GoNumber GO_NUMBERS[] = {
    {"wtime", 0, MAX_GUI_CLOCK_MS}, {"btime", 0, MAX_GUI_CLOCK_MS},
    {"winc", 0, MAX_GUI_CLOCK_MS},  {"binc", 0, MAX_GUI_CLOCK_MS},
    {"movestogo", 1, NO_MAX},       {"movetime", 0, MAX_GUI_CLOCK_MS},
    {"depth", 1, MAX_SEARCH_DEPTH}, {"nodes", 1, NO_MAX},
    {"mate", 1, MAX_SEARCH_DEPTH},
};

long long& GoTarget(GoParams& p, const std::string& name) {
    if (name == "wtime") return p.clock.time[WHITE];
    if (name == "btime") return p.clock.time[BLACK];
    if (name == "winc") return p.clock.increment[WHITE];
    if (name == "binc") return p.clock.increment[BLACK];
    if (name == "movestogo") return p.clock.moves_to_go;
    if (name == "movetime") return p.clock.move_time;
    if (name == "depth") return p.depth;
    if (name == "nodes") return p.nodes;
    return p.mate;
}

const GoNumber* FindGoNumber(const std::string& word) {
    for (const GoNumber& n : GO_NUMBERS)
        if (word == n.name) return &n;
    return nullptr;
}

bool IsGoWord(const std::string& word) {
    return FindGoNumber(word) || word == "infinite" || word == "ponder" || word == "searchmoves";
}

// Reads the words of go. Nothing refuses it: an out-of-range number is clamped and an unknown
// word ignored, each noted.
GoParams ParseGo(const Words& words) {
    GoParams p;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "infinite") {
            p.infinite = true;
        } else if (w == "ponder") {
            p.ponder = true;
        } else if (w == "searchmoves") {
            // The moves run to the next word of go.
            while (i + 1 < words.size() && !IsGoWord(words[i + 1]))
                p.search_moves.push_back(words[++i]);
        } else if (const GoNumber* number = FindGoNumber(w)) {
            long long v = 0;
            if (i + 1 == words.size() || !ParseGoNumber(words[i + 1], v)) {
                p.notes.push_back("'" + w + "' without a number ignored");
                continue;
            }
            const std::string& text = words[++i];
            if (w == "movestogo" && v < 1) {
                p.notes.push_back("movestogo " + QuotedInput(text) + " ignored");
                continue;
            }
            long long clamped = std::max(v, number->min);
            if (number->max != NO_MAX) clamped = std::min(clamped, number->max);
            // A depth or mate beyond the deepest search is no fault: it asks for the deepest.
            const bool deeper = (w == "depth" || w == "mate") && v > clamped;
            if (clamped != v && !deeper)
                p.notes.push_back(w + " " + QuotedInput(text) + " read as " +
                                  std::to_string(clamped));
            GoTarget(p, w) = clamped;
        } else {
            p.notes.push_back("'" + QuotedInput(w) + "' ignored");
        }
    }
    return p;
}

// Makes the move and keeps it when it leaves the mover's king safe; otherwise takes it back.
// True when the move stands.
bool MakeIfLegal(Engine& e, Side side, const TreeEntry& entry, MoveUndoInfo& undo) {
    ApplyMove(e, side, entry, undo, e.last_move_gain);
    if (!InCheck(e, side)) return true;
    RetractMove(e, side, entry, undo);
    return false;
}

// The engine's messages become info strings.
class UciDisplayWithMessages : public UciDisplay {
  public:
    using UciDisplay::UciDisplay;
    void ShowWarning(const Engine&, const char* text) override {
        Say(out, std::string("info string ") + text);
    }
    void ShowStringMessage(const Engine&, int text_id, int) override {
        switch (text_id) {
            case 1002:
                return Say(out, "info string Warning: Opening book too large");
            case 1003:
                return Say(out, "info string Warning: Opening book not found");
            default:
                return Say(out, "info string message " + std::to_string(text_id));
        }
    }
    // Several lines: each finished iteration shows its best root moves, each with its exact
    // score; everything else is shown as with one line.
    void ShowBestLine(const Engine& e, int score, const Move* line, DepthMarker marker) override {
        const RootResults& done = e.root_done;
        if (marker != DepthMarker::ITERATION_DONE || e.multi_pv < 2 ||
            done.depth != e.search_depth || shown_depth == e.search_depth)
            return UciDisplay::ShowBestLine(e, score, line, marker);
        shown_depth = e.search_depth;
        for (int k = 0; k < e.multi_pv && k < done.count; ++k) {
            const RootMoveResult& r = done.moves[k];
            Move moves[ROOT_LINE_MOVES + 2] = {};
            std::copy(r.line.begin(), r.line.end(), moves + 1);
            PrintInfo(e, r.score, moves, k + 1, !r.exact);
        }
    }
    int shown_depth = 0;  // the last depth whose lines were shown in this search
};

// The interpreter ------------------------------------------------------------------------------

class UciEngine {
  public:
    UciEngine(LineReader& reader, std::ostream& out, const UciLimits& limits)
        : reader_(reader), out_(out), display_(reader, out) {
        display_.node_cap = limits.max_nodes;
        display_.clock_ms = limits.clock_ms;
        book_path_ = limits.book_path.empty() ? DefaultBookPath() : limits.book_path;
        level_ = limits.level < 0 ? FullStrengthLevel() : limits.level;
        e_ = FreshEngine();
        if (e_) StartEngineModeCounts();
    }

    int Run() {
        if (!e_) {
            std::cerr << "brisane-uci: out of memory\n";
            return 1;
        }
        std::string line;
        for (;;) {
            bool have_line = true;
            if (!display_.pending.empty()) {
                line = display_.pending.front();
                display_.pending.pop_front();
            } else {
                have_line = reader_.Next(line, true);
            }
            for (int n = reader_.TakeDroppedLines(); n > 0; --n)
                Info("line longer than " + std::to_string(MAX_LINE_BYTES) + " bytes ignored");
            if (!have_line || !Handle(line) || display_.quit_requested) break;
        }
        return 0;
    }

  private:
    using Command = void (UciEngine::*)(const Words& args);
    struct CommandEntry {
        const char* name;
        Command run;
    };

    // One command line; false ends the session.
    bool Handle(const std::string& line) {
        // The commands: a new one is an entry here and a member below.
        static constexpr CommandEntry COMMANDS[] = {
            {"uci", &UciEngine::Identify},
            {"isready", &UciEngine::IsReady},
            {"ucinewgame", &UciEngine::NewGame},
            {"position", &UciEngine::Position},
            {"go", &UciEngine::Go},
            {"setoption", &UciEngine::SetOption},
            {"stop", &UciEngine::Ignore},
            {"ponderhit", &UciEngine::Ignore},
            {"debug", &UciEngine::Ignore},
            {"register", &UciEngine::Ignore},
            {"d", &UciEngine::ShowBoard},
            {"eval", &UciEngine::StaticEval},
        };
        Words words = SplitWords(line);
        if (words.empty()) return true;
        const std::string word = words[0];
        if (word == "quit") return false;
        words.erase(words.begin());
        for (const CommandEntry& c : COMMANDS) {
            if (word == c.name) {
                (this->*c.run)(words);
                return true;
            }
        }
        Info("unknown command '" + QuotedInput(word) + "'");
        return true;
    }

    void Info(const std::string& text) { Say(out_, "info string " + text); }

    void Identify(const Words&) {
        out_ << "id name Brisane " BRISANE_VERSION "\nid author the Brisane developers\n"
             << UciOptionLines();
        Say(out_, "uciok");
    }

    void IsReady(const Words&) { Say(out_, "readyok"); }

    // stop and ponderhit with nothing being searched; debug and register: nothing to do.
    void Ignore(const Words&) {}

    // Setting up positions -------------------------------------------------------------------

    // An engine as the program starts it: no state of an earlier game survives (the
    // evaluation's examination marks, the transposition table, history and killers). The
    // options the GUI set live here in the interpreter and are applied at every go.
    std::unique_ptr<Engine> FreshEngine() {
        auto e = std::make_unique<Engine>();
        e->display = &display_;
        if (StartEngine(*e) != 0) return nullptr;
        return e;
    }

    // The draw rules' count of a game set up here. The fifty-move rule counts the plies since
    // the last capture, pawn move or castling, and the plies the FEN's halfmove clock names come
    // first, as if played: repetition_start stands that many entries before the record's first
    // (at most FIFTY_MOVE_PLIES before: further back every move is drawn anyway). So from a
    // clock of 0 (the initial position too) a move is drawn when it is the hundredth ply without
    // a capture or pawn move, from a clock of 99 every move is, and a move that mates is a mate
    // whatever the count.
    void StartEngineModeCounts() {
        e_->repetition_start =
            static_cast<int16_t>(-std::min<int32_t>(counters_.halfmove_clock, FIFTY_MOVE_PLIES));
    }

    void NewGame(const Words&) {
        auto fresh = FreshEngine();
        if (!fresh) return Info("out of memory: the game goes on as it was");
        e_ = std::move(fresh);
        game_ = GameSetUp{};
        side_ = WHITE;
        counters_ = FenCounters{};
        record_cut_ = false;
        StartEngineModeCounts();
    }

    void Position(const Words& args) {
        GameSetUp setup;
        std::string error;
        if (!ParsePosition(args, setup, error)) return Refuse(error);
        ApplyPosition(setup);
    }

    // A refused position: the GUI's position is not the engine's, so the engine holds none and
    // answers no go with a move until a valid position arrives.
    void Refuse(const std::string& error) {
        Info(error);
        have_position_ = false;
    }

    // Sets up the game; an illegal move refuses the whole position. A game that does not go on
    // with the current one gets a fresh engine. False when the position was refused.
    bool ApplyPosition(const GameSetUp& setup) {
        std::unique_ptr<Engine> fresh;
        if (!Continues(setup, game_)) {
            fresh = FreshEngine();
            if (!fresh) return Refuse("out of memory: position refused"), false;
        }
        const FenResult r = SetPositionFromFen(fresh ? *fresh : *e_, setup.fen);
        if (!r.ok) return Refuse("position refused: " + r.error), false;
        if (fresh) e_ = std::move(fresh);
        side_ = r.side_to_move;
        counters_ = r.counters;
        record_cut_ = false;
        StartEngineModeCounts();
        GameSetUp played{setup.from_startpos, setup.fen, {}};
        have_position_ = true;
        for (const std::string& move : setup.moves) {
            if (!PlayCoordinateMove(move)) {
                Refuse("illegal move '" + QuotedInput(move) + "' in position; position refused");
                break;
            }
            played.moves.push_back(move);
        }
        game_ = std::move(played);
        return have_position_;
    }

    // The root entry of the move written as e2e4 or e7e8q, if it is one of the side to move's
    // pseudo-legal moves ({0, 0, ...}: none).
    TreeEntry FindRootMove(const std::string& text) {
        Engine& e = *e_;
        const TreeEntry none{0, 0, 0, 0, 0};
        if (text.size() < 4 || text.size() > 5) return none;
        if (text[0] < 'a' || text[0] > 'h' || text[2] < 'a' || text[2] > 'h' || text[1] < '1' ||
            text[1] > '8' || text[3] < '1' || text[3] > '8')
            return none;
        const int from = (text[1] - '1') * 8 + (text[0] - 'a');
        const int to = (text[3] - '1') * 8 + (text[2] - 'a');
        const char promo = text.size() == 5 ? text[4] : '\0';
        GenerateRootMoves(e, side_);
        for (int k = e.tree_start[1]; k < e.tree_start[2]; ++k) {
            const TreeEntry entry = e.tree[k];
            if (entry.from != from || entry.to != to) continue;
            if (entry.flags & FLAG_PROMOTION) {
                if (promo != " pnbrqk"[entry.flags & PROMOTION_KIND_MASK]) continue;
            } else if (promo != '\0') {
                continue;
            }
            return entry;
        }
        return none;
    }

    // The engine mode plays games of any length in the record's GAME_RECORD_SIZE entries. The
    // draw rules read the record back to the last irreversible move, and never need more than
    // KEPT_PLIES of it (past FIFTY_MOVE_PLIES every move is drawn); the search writes up to
    // MAX_PLY entries past the game's end. So once the game fills GAME_PLIES_IN_RECORD entries,
    // those the rules no longer read are dropped from the record's front; repetition_start
    // moves down with the rest, below 1 when the last irreversible move was dropped too.
    static constexpr int GAME_PLIES_IN_RECORD = GAME_RECORD_SIZE - 2 * MAX_PLY;
    static constexpr int KEPT_PLIES = 2 * FIFTY_MOVE_PLIES;
    static_assert(KEPT_PLIES < GAME_PLIES_IN_RECORD);

    void MakeRoomInRecord() {
        Engine& e = *e_;
        if (e.game_count < GAME_PLIES_IN_RECORD) return;
        const int first_kept = std::max(e.repetition_start + 1, e.game_count - KEPT_PLIES + 1);
        const int dropped = first_kept - 1;
        std::copy(e.game_record + first_kept, e.game_record + e.game_count + 1, e.game_record + 1);
        e.game_count = static_cast<int16_t>(e.game_count - dropped);
        e.repetition_start =
            static_cast<int16_t>(std::max(e.repetition_start - dropped, -FIFTY_MOVE_PLIES));
        // The book follows a game from its first move.
        record_cut_ = true;
    }

    // Plays a move written as e2e4 or e7e8q if it is legal here.
    bool PlayCoordinateMove(const std::string& text) {
        Engine& e = *e_;
        const TreeEntry entry = FindRootMove(text);
        if (entry.from == entry.to) return false;
        MakeRoomInRecord();
        const bool pawn_move = e.piece_on[entry.from] == PAWN;
        MoveUndoInfo undo;
        if (!MakeIfLegal(e, side_, entry, undo)) return false;
        GameRecordEntry& r = e.game_record[e.game_count];
        r.score = r.depth = r.time = 0;
        r.nodes = 0;
        RestartRepetitionCount(e, entry);
        counters_.Advance(side_, pawn_move || (entry.flags & FLAG_CAPTURE));
        side_ = opponent_of[side_];
        return true;
    }

    // Searching ------------------------------------------------------------------------------

    // The deepest iteration asked for: depth N is N, mate N is 2N - 1 (the N moves of the side
    // to move and the replies between them); the engine stops earlier at a mate it finds.
    static int16_t SearchDepthLimit(const GoParams& p) {
        long long limit = MAX_SEARCH_DEPTH;
        if (p.depth > 0) limit = std::min(limit, p.depth);
        if (p.mate > 0) limit = std::min(limit, 2 * p.mate - 1);
        return static_cast<int16_t>(limit);
    }

    // The root moves of go searchmoves: the legal ones listed, each at most once; every other
    // one is noted. None left: every move is searched.
    std::vector<TreeEntry> LegalSearchMoves(GoParams& p) {
        std::vector<TreeEntry> legal;
        for (const std::string& text : p.search_moves) {
            const TreeEntry entry = FindRootMove(text);
            const GameRecordEntry next = e_->game_record[e_->game_count + 1];
            const bool ok = entry.from != entry.to && IsLegalMove(*e_, side_, entry);
            e_->game_record[e_->game_count + 1] = next;
            if (!ok) {
                p.notes.push_back("searchmoves: '" + QuotedInput(text) +
                                  "' is no legal move here, left out");
                continue;
            }
            if (std::none_of(legal.begin(), legal.end(), [&](const TreeEntry& t) {
                    return t.from == entry.from && t.to == entry.to && t.flags == entry.flags;
                }))
                legal.push_back(entry);
        }
        if (!p.search_moves.empty() && legal.empty())
            p.notes.push_back("searchmoves: no legal move listed; searching every move");
        return legal;
    }

    // Every go is answered with exactly one bestmove: a legal move whenever the position has
    // one, "bestmove 0000" when it has none or the engine holds no position.
    void Go(const Words& args) {
        GoParams p = ParseGo(args);
        if (!have_position_) {
            Info("go: no position to search (the last position command was refused)");
            return Say(out_, "bestmove 0000");
        }
        display_.root_moves = LegalSearchMoves(p);
        if (!p.notes.empty()) Info("go: " + Join(p.notes.begin(), p.notes.end(), "; "));
        Engine& e = *e_;
        SetComputerSide(e, side_);
        ApplyUciOptions(e, options_);
        SetMaxSearchDepth(e, SearchDepthLimit(p));
        // The strength limit plays at the rating asked for; the depth asked for caps it too.
        if (options_[OPTION_LIMIT_STRENGTH])
            SetLevelByRating(e, options_[OPTION_ELO]);
        else
            SetLevel(e, level_);
        e.level_depth_cap = SearchDepthLimit(p);
        display_.shown_depth = 0;
        ForgetThinking(e);
        // The GUI decides when a game is over; a mate found earlier ends nothing.
        e.game_over = false;
        // The book's lines start from the initial position and take every move.
        const bool use_book = options_[OPTION_OWN_BOOK] && game_.from_startpos && !record_cut_ &&
                              display_.root_moves.empty();
        if (use_book && !e.book) LoadOpeningBook(e, book_path_.c_str());
        if (!use_book && e.book) FreeOpeningBook(e);

        TreeEntry best{0, 0, 0, 0, 0};
        Move ponder_move = 0;
        const TreeEntry any_move = FirstLegalMove(side_);
        if (any_move.from != any_move.to) {
            best = SearchBestMove(p, ponder_move);
        } else {
            // No legal move: the game is over on the board. There is nothing to search and no
            // line to show, only the result: mated in check, else stalemated (a draw).
            display_.BeginSearch(0, p.ponder, p.infinite);
            const bool in_check = InCheck(e, side_);
            Say(out_, in_check ? "info depth 0 score mate 0" : "info depth 0 score cp 0");
        }
        display_.root_moves.clear();
        // An endless search waits for stop (or ponderhit) before it answers.
        std::string line;
        while ((display_.infinite || display_.pondering) && !display_.quit_requested) {
            if (!reader_.Next(line, true)) break;
            display_.HandleDuringSearch(*e_, line);
        }
        if (best.from == best.to) return Say(out_, "bestmove 0000");
        const Move played[2] = {MakeMove(best.from, best.to), ponder_move};
        const std::vector<std::string> texts = LineTexts(*e_, played, 2, best.flags);
        std::string answer = "bestmove " + texts[0];
        if (texts.size() > 1) answer += " ponder " + texts[1];
        Say(out_, answer);
    }

    // Searches within the go's limits and returns the move to play, with the reply it predicts
    // in ponder_move (0: none). The board is left as the GUI set it.
    TreeEntry SearchBestMove(const GoParams& p, Move& ponder_move) {
        Engine& e = *e_;
        // The clocks beside the engine's own time management; the hard limit in ms (0: none).
        int64_t hard = SetGuiTimeControl(e, side_, p.clock);
        // Below full strength a ponder is searched as a normal go (it answers after ponderhit).
        if (p.ponder && AtFullStrength(e)) {
            // Think without a limit until ponderhit, then move within the move's time.
            display_.ponderhit_limit_ms = hard;
            e.time_control_on = 0;
            e.fixed_move_time = UNLIMITED_MOVE_SECONDS;
            hard = 0;
        }
        display_.BeginSearch(hard, p.ponder, p.infinite);
        display_.node_limit = p.nodes > 0 ? p.nodes : 0;
        // A go with no limit at all ends with the input, as an endless one does.
        display_.unbounded = hard == 0 && p.depth < 0 && p.nodes < 0 && p.mate < 0;
        UpdateClock(e, CLOCK_RESTART);  // the computer's clock starts now
        const int16_t count_before = e.game_count;
        const Side mover = side_;
        ChooseComputerMove(e, mover, MODE_MOVE);
        display_.unbounded = false;
        const bool moved = e.game_count == count_before + 1;
        ponder_move = moved ? e.hint_move : 0;
        if (!moved) {
            // No move was played (no result yet, or a third repetition): answer with a legal one.
            return display_.root_moves.empty() ? FirstLegalMove(mover) : display_.root_moves[0];
        }
        const TreeEntry best = e.tree[0];
        // The board stays as the GUI set it: set the game up again.
        ApplyPosition(GameSetUp(game_));
        return best;
    }

    // The first legal move of the side in the engine's position ({0, 0, ...}: none). The probe
    // leaves the engine exactly as it was: board, en passant square, the gain of the last move
    // (the search's first evaluation reads it) and the record entry past the game's end, which
    // each probed move writes.
    TreeEntry FirstLegalMove(Side side) {
        Engine& e = *e_;
        const GameRecordEntry next = e.game_record[e.game_count + 1];
        TreeEntry found{0, 0, 0, 0, 0};
        GenerateRootMoves(e, side);
        for (int k = e.tree_start[1]; k < e.tree_start[2]; ++k) {
            const TreeEntry entry = e.tree[k];
            if (!IsLegalMove(e, side, entry)) continue;
            found = entry;
            break;
        }
        e.game_record[e.game_count + 1] = next;
        return found;
    }

    // Options --------------------------------------------------------------------------------

    // setoption: the option's name is the words between "name" and "value" and its value the
    // words after "value", each joined by single blanks; names match in any case (the options
    // and their values: apps/uci_options.cpp).
    void SetOption(const Words& args) {
        const auto name_at = std::find(args.begin(), args.end(), "name");
        if (name_at == args.end()) return Info("setoption needs 'name'");
        const auto value_at = std::find(name_at + 1, args.end(), "value");
        const std::string name = Join(name_at + 1, value_at);
        const std::string value = value_at == args.end() ? "" : Join(value_at + 1, args.end());
        const std::string error = SetUciOption(options_, name, value);
        if (!error.empty()) Info(error);
    }

    // The debugging commands -----------------------------------------------------------------

    // d and eval show the position held; after a refused position there is none.
    bool HoldsPosition() {
        if (!have_position_) Info("no position (the last position command was refused)");
        return have_position_;
    }

    void ShowBoard(const Words&) {
        if (!HoldsPosition()) return;
        const Engine& e = *e_;
        std::string text = "\n";
        for (int row = 7; row >= 0; --row) {
            text += " +---+---+---+---+---+---+---+---+\n |";
            for (int col = 0; col < 8; ++col) {
                const int q = row * 8 + col;
                char c = e.side_on[q] == NEUTRAL ? ' ' : " pnbrqk"[e.piece_on[q]];
                if (e.side_on[q] == WHITE) c = static_cast<char>(std::toupper(c));
                text += std::string(" ") + c + " |";
            }
            text += ' ';
            text += static_cast<char>('1' + row);
            text += '\n';
        }
        text += " +---+---+---+---+---+---+---+---+\n   a   b   c   d   e   f   g   h\n\n";
        Say(out_, text + "Fen: " + PositionToFen(e, side_, counters_));
    }

    void StaticEval(const Words&) {
        if (!HoldsPosition()) return;
        Engine& e = *e_;
        // The move selection's view: the root examination, then the full scoring.
        SurveyRootPosition(e);
        int16_t score = 0;
        ScoreInFull(e, side_, score);
        Say(out_, "Static evaluation: " + std::to_string(score) + " (" +
                      (side_ == WHITE ? "White" : "Black") + " to move)");
    }

    LineReader& reader_;
    std::ostream& out_;
    UciDisplayWithMessages display_;
    std::unique_ptr<Engine> e_;
    std::string book_path_;
    GameSetUp game_;  // the game on the board: its start and the moves that stood
    Side side_ = WHITE;
    FenCounters counters_;
    bool have_position_ = true;        // false after a refused position, until a valid one
    bool record_cut_ = false;          // the record's first entries were dropped (a long game)
    int level_ = FullStrengthLevel();  // played while the strength limit is off
    UciOptionValues options_;          // the options the GUI set; they outlive every new game
};

}  // namespace

int RunUciSession(std::istream& in, std::ostream& out, const UciLimits& limits) {
    LineReader reader(in);
    return UciEngine(reader, out, limits).Run();
}

int RunUci(const UciLimits& limits) {
    LineReader reader;
    return UciEngine(reader, std::cout, limits).Run();
}

}  // namespace brisane
