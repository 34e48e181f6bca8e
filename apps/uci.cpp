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
#include <sstream>
#include <string>
#include <vector>

#include "apps/uci_io.h"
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

namespace brisane {

namespace {

// Reading commands -----------------------------------------------------------------------------

// Parses a whole number; false when the text is not one.
bool ParseInt(const std::string& text, long long& value) {
    if (text.empty() || text.size() > 12) return false;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return end != text.c_str() && *end == '\0';
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The game a position command describes: where it starts and the moves played from there.
struct GameSetUp {
    bool from_startpos = true;
    std::string fen = START_FEN;     // the starting FEN, its words joined by single spaces
    std::vector<std::string> moves;  // as the GUI wrote them
};

// Reads "startpos|fen ... [moves ...]"; false with the fault named in error.
bool ParsePosition(const std::vector<std::string>& words, GameSetUp& setup, std::string& error) {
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
        return error = "position needs 'startpos' or 'fen', not '" + words[0] + "'", false;
    }
    if (i < words.size() && words[i] != "moves")
        return error = "position: unexpected '" + words[i] + "' (expected 'moves')", false;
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
};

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
};

// The interpreter ------------------------------------------------------------------------------

class UciEngine {
  public:
    UciEngine(LineReader& reader, std::ostream& out, const UciLimits& limits)
        : reader_(reader), out_(out), display_(reader, out) {
        display_.node_cap = limits.max_nodes;
        display_.clock_ms = limits.clock_ms;
        book_path_ = limits.book_path.empty() ? DefaultBookPath() : limits.book_path;
        e_ = FreshEngine();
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
    using Command = void (UciEngine::*)(std::istringstream& args, const std::string& line);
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
        std::istringstream args(line);
        std::string word;
        if (!(args >> word)) return true;
        if (word == "quit") return false;
        for (const CommandEntry& c : COMMANDS) {
            if (word == c.name) {
                (this->*c.run)(args, line);
                return true;
            }
        }
        Info("unknown command '" + word + "'");
        return true;
    }

    void Info(const std::string& text) { Say(out_, "info string " + text); }

    void Identify(std::istringstream&, const std::string&) {
        out_ << "id name Brisane " BRISANE_VERSION
                "\nid author the Brisane developers\n"
                "option name Hash type check default true\n"
                "option name OwnBook type check default true\n"
                "option name Contempt type spin default 0 min -1000 max 1000\n"
                "option name Random type check default false\n";
        Say(out_, "uciok");
    }

    void IsReady(std::istringstream&, const std::string&) { Say(out_, "readyok"); }

    // stop and ponderhit with nothing being searched; debug and register: nothing to do.
    void Ignore(std::istringstream&, const std::string&) {}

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

    void NewGame(std::istringstream&, const std::string&) {
        auto fresh = FreshEngine();
        if (!fresh) return Info("out of memory: the game goes on as it was");
        e_ = std::move(fresh);
        game_ = GameSetUp{};
        side_ = WHITE;
        counters_ = FenCounters{};
    }

    void Position(std::istringstream& args, const std::string&) {
        std::vector<std::string> words;
        for (std::string w; args >> w;) words.push_back(w);
        GameSetUp setup;
        std::string error;
        if (!ParsePosition(words, setup, error)) return Info(error);
        ApplyPosition(setup);
    }

    // Sets up the game; an illegal move stops the moves where it stands. A game that does not
    // go on with the current one gets a fresh engine. False when nothing changed.
    bool ApplyPosition(const GameSetUp& setup) {
        std::unique_ptr<Engine> fresh;
        if (!Continues(setup, game_)) {
            fresh = FreshEngine();
            if (!fresh) return Info("out of memory: the position is kept as it was"), false;
        }
        const FenResult r = SetPositionFromFen(fresh ? *fresh : *e_, setup.fen);
        if (!r.ok) return Info("position refused: " + r.error), false;
        if (fresh) e_ = std::move(fresh);
        side_ = r.side_to_move;
        counters_ = r.counters;
        GameSetUp played{setup.from_startpos, setup.fen, {}};
        for (const std::string& move : setup.moves) {
            // A longer game is over (drawn by its length), and the record keeps room behind the
            // game's last move for a search's line.
            if (e_->game_count >= GAME_OVER_AFTER_MOVES) {
                Info("position has more than " + std::to_string(GAME_OVER_AFTER_MOVES) +
                     " moves; stopped before '" + move + "'");
                break;
            }
            if (!PlayCoordinateMove(move)) {
                Info("illegal move '" + move + "' in position; moves stop before it");
                break;
            }
            played.moves.push_back(move);
        }
        game_ = std::move(played);
        return true;
    }

    // Plays a move written as e2e4 or e7e8q if it is legal here.
    bool PlayCoordinateMove(const std::string& text) {
        Engine& e = *e_;
        if (text.size() < 4 || text.size() > 5) return false;
        if (text[0] < 'a' || text[0] > 'h' || text[2] < 'a' || text[2] > 'h' || text[1] < '1' ||
            text[1] > '8' || text[3] < '1' || text[3] > '8')
            return false;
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
        return false;
    }

    // Searching ------------------------------------------------------------------------------

    // Reads the go parameters; false with the fault named.
    bool ParseGo(std::istringstream& in, GoParams& p, std::string& error) {
        for (std::string w; in >> w;) {
            long long* target = nullptr;
            if (w == "wtime")
                target = &p.clock.time[WHITE];
            else if (w == "btime")
                target = &p.clock.time[BLACK];
            else if (w == "winc")
                target = &p.clock.increment[WHITE];
            else if (w == "binc")
                target = &p.clock.increment[BLACK];
            else if (w == "movestogo")
                target = &p.clock.moves_to_go;
            else if (w == "movetime")
                target = &p.clock.move_time;
            else if (w == "depth")
                target = &p.depth;
            else if (w == "nodes")
                target = &p.nodes;
            else if (w == "mate")
                target = &p.mate;
            else if (w == "searchmoves") {
                // Root moves cannot be restricted: say so and search them all.
                Info("go: searchmoves is not supported; searching every move");
                for (std::string skipped; in >> skipped;) {
                }
            } else if (w == "infinite")
                p.infinite = true;
            else if (w == "ponder")
                p.ponder = true;
            else
                return error = "go: unknown parameter '" + w + "'", false;
            if (target) {
                std::string v;
                if (!(in >> v) || !ParseInt(v, *target) || *target < 0)
                    return error = "go: '" + w + "' needs a whole number of at least 0", false;
            }
        }
        for (const auto& [name, value] :
             {std::pair{"depth", p.depth}, {"nodes", p.nodes}, {"mate", p.mate}}) {
            if (value == 0)
                return error = std::string("go: '") + name + "' needs a whole number of at least 1",
                       false;
        }
        return true;
    }

    // The deepest iteration asked for: depth N is N, mate N is 2N - 1 (the N moves of the side
    // to move and the replies between them); the engine stops earlier at a mate it finds.
    static int16_t SearchDepthLimit(const GoParams& p) {
        long long limit = MAX_SEARCH_DEPTH;
        if (p.depth > 0) limit = std::min(limit, p.depth);
        if (p.mate > 0) limit = std::min(limit, 2 * p.mate - 1);
        return static_cast<int16_t>(limit);
    }

    // Every go is answered with exactly one bestmove, a refused one too ("bestmove 0000").
    void Go(std::istringstream& args, const std::string&) {
        GoParams p;
        std::string error;
        if (!ParseGo(args, p, error)) {
            Info(error + "; nothing searched");
            return Say(out_, "bestmove 0000");
        }
        Engine& e = *e_;
        SetComputerSide(e, side_);
        e.hash_enabled = hash_;
        e.contempt = contempt_;
        SetRandomPlay(e, random_);
        e.max_search_depth = SearchDepthLimit(p);
        e.search_depth = 0;
        e.ponder_time = 0;
        // The GUI decides when a game is over; a mate found earlier ends nothing.
        e.game_over = false;
        // The book's lines start from the initial position.
        if (own_book_ && game_.from_startpos && !e.book) LoadOpeningBook(e, book_path_.c_str());
        if ((!own_book_ || !game_.from_startpos) && e.book) FreeOpeningBook(e);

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
        if (p.ponder) {
            // Think without a limit until ponderhit, then move within the move's time.
            display_.ponderhit_limit_ms = hard;
            e.time_control_on = 0;
            e.fixed_move_time = UNLIMITED_MOVE_SECONDS;
            hard = 0;
        }
        display_.BeginSearch(hard, p.ponder, p.infinite);
        display_.node_limit = p.nodes > 0 ? p.nodes : 0;
        UpdateClock(e, CLOCK_RESTART);  // the computer's clock starts now
        const int16_t count_before = e.game_count;
        const Side mover = side_;
        ChooseComputerMove(e, mover, MODE_MOVE);
        const bool moved = e.game_count == count_before + 1;
        ponder_move = moved ? e.hint_move : 0;
        if (!moved) {
            // No move was played (no result yet, or a third repetition): answer with a legal one.
            return FirstLegalMove(mover);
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

    void SetOption(std::istringstream&, const std::string& line) {
        // setoption name <name> [value <value>]
        const size_t name_at = line.find(" name ");
        if (name_at == std::string::npos) return Info("setoption needs 'name'");
        const size_t value_at = line.find(" value ");
        std::string name =
            line.substr(name_at + 6,
                        value_at == std::string::npos ? std::string::npos : value_at - name_at - 6);
        std::string value = value_at == std::string::npos ? "" : line.substr(value_at + 7);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        while (!value.empty() && value.back() == ' ') value.pop_back();
        const std::string key = Lower(name);
        const std::string v = Lower(value);
        if (key == "hash" || key == "ownbook" || key == "random") {
            if (v != "true" && v != "false")
                return Info("option " + name + " takes true or false, not '" + value + "'");
            const bool on = v == "true";
            if (key == "hash")
                hash_ = on;
            else if (key == "ownbook")
                own_book_ = on;
            else
                random_ = on;
        } else if (key == "contempt") {
            long long c = 0;
            if (!ParseInt(value, c) || c < -1000 || c > 1000)
                return Info("option Contempt takes a whole number from -1000 to 1000, not '" +
                            value + "'");
            contempt_ = static_cast<int16_t>(c);
        } else {
            Info("unknown option '" + name + "'");
        }
    }

    // The debugging commands -----------------------------------------------------------------

    void ShowBoard(std::istringstream&, const std::string&) {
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

    void StaticEval(std::istringstream&, const std::string&) {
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
    bool hash_ = true, own_book_ = true, random_ = false;
    int16_t contempt_ = 0;
};

}  // namespace

int RunUciSession(std::istream& in, std::ostream& out, const UciLimits& limits) {
    LineReader reader(in);
    return UciEngine(reader, out, limits).Run();
}

int RunUci() {
    LineReader reader;
    return UciEngine(reader, std::cout, UciLimits{}).Run();
}

}  // namespace brisane
