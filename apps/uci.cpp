// The command-line engine: the UCI loop (commands in, "info" and "bestmove" out) and the
// subcommands perft, divide and bench.
#include "apps/uci.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apps/bench.h"
#include "apps/uci_io.h"
#include "engine/engine.h"
#include "engine/search.h"
#include "eval/evaluate.h"
#include "eval/examine.h"
#include "mechanics/attacks.h"
#include "mechanics/book.h"
#include "mechanics/fen.h"
#include "mechanics/make.h"
#include "mechanics/movegen.h"
#include "mechanics/perft.h"

namespace brisane {

namespace {

// The game record holds 512 entries and a search appends up to 41: positions longer than this
// are cut short.
constexpr int MAX_POSITION_PLIES = 470;
// Moves to go assumed in a sudden-death game.
constexpr int SUDDEN_DEATH_MOVES = 30;

void Info(const std::string& text) {
    std::printf("info string %s\n", text.c_str());
    std::fflush(stdout);
}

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

// Makes the move and keeps it when it leaves the mover's king safe; otherwise takes it back and
// restores the en passant square. True when the move stands.
bool MakeIfLegal(Engine& e, Side side, const TreeEntry& entry, MoveUndoInfo& undo) {
    const int16_t ep = e.ep_square;
    ApplyMove(e, side, entry, undo, e.last_move_gain);
    if (!IsSquareAttacked(e, e.piece_list[side][0], opponent_of[side])) return true;
    RetractMove(e, side, entry, undo);
    e.ep_square = ep;
    return false;
}

class UciDisplayWithMessages : public UciDisplay {
  public:
    using UciDisplay::UciDisplay;
    void ShowWarning(const Engine&, const char* text) override { Info(text); }
    void ShowStringMessage(const Engine&, int text_id, int) override {
        switch (text_id) {
            case 1002:
                return Info("Warning: Opening book too large");
            case 1003:
                return Info("Warning: Opening book not found");
            default:
                return Info("message " + std::to_string(text_id));
        }
    }
};

struct GoParams {
    long long wtime = -1, btime = -1, winc = 0, binc = 0, movestogo = 0, movetime = -1, depth = -1;
    long long nodes = -1, mate = -1;
    bool infinite = false, ponder = false;
};

class UciEngine {
  public:
    UciEngine() : display_(reader_) {
        e_ = std::make_unique<Engine>();
        e_->display = &display_;
        started_ = StartEngine(*e_) == 0;
        book_path_ = DefaultBookPath();
    }

    int Run() {
        if (!started_) {
            std::fprintf(stderr, "brisane-uci: out of memory\n");
            return 1;
        }
        NewGame();
        std::string line;
        for (;;) {
            if (!display_.pending.empty()) {
                line = display_.pending.front();
                display_.pending.pop_front();
            } else if (!reader_.Next(line, true)) {
                break;
            }
            if (!Handle(line) || display_.quit_requested) break;
        }
        return 0;
    }

  private:
    // One command; false ends the loop.
    bool Handle(const std::string& line) {
        std::istringstream in(line);
        std::string word;
        if (!(in >> word)) return true;
        if (word == "quit") return false;
        if (word == "uci") {
            std::printf("id name Brisane\nid author the Brisane developers\n");
            std::printf("option name Hash type check default true\n");
            std::printf("option name OwnBook type check default true\n");
            std::printf("option name Contempt type spin default 0 min -1000 max 1000\n");
            std::printf("option name Random type check default false\n");
            std::printf("uciok\n");
        } else if (word == "isready") {
            std::printf("readyok\n");
        } else if (word == "ucinewgame") {
            NewGame();
        } else if (word == "position") {
            Position(in);
        } else if (word == "go") {
            Go(in);
        } else if (word == "setoption") {
            SetOption(line);
        } else if (word == "stop" || word == "ponderhit") {
            // Nothing is being searched: nothing to do.
        } else if (word == "d") {
            ShowBoard();
        } else if (word == "eval") {
            StaticEval();
        } else if (word == "debug" || word == "register") {
            // Accepted and ignored.
        } else {
            Info("unknown command '" + word + "'");
        }
        std::fflush(stdout);
        return true;
    }

    void NewGame() {
        StartNewGame(*e_);
        side_ = WHITE;
        from_startpos_ = true;
        last_position_ = {"startpos"};
    }

    void Position(std::istringstream& in) {
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (ApplyPosition(words)) last_position_ = words;
    }

    // Sets up "startpos|fen ... [moves ...]"; the command is checked whole before the engine is
    // touched, and an illegal move stops the moves where it stands. False when nothing changed.
    bool ApplyPosition(const std::vector<std::string>& words) {
        std::string fen;
        size_t i = 0;
        if (words.empty()) return Info("position needs 'startpos' or 'fen'"), false;
        if (words[0] == "startpos") {
            fen = START_FEN;
            i = 1;
        } else if (words[0] == "fen") {
            for (i = 1; i < words.size() && words[i] != "moves"; ++i)
                fen += (i > 1 ? " " : "") + words[i];
            if (fen.empty()) return Info("position fen needs a FEN"), false;
        } else {
            return Info("position needs 'startpos' or 'fen', not '" + words[0] + "'"), false;
        }
        if (i < words.size() && words[i] != "moves")
            return Info("position: unexpected '" + words[i] + "' (expected 'moves')"), false;
        const FenResult r = SetPositionFromFen(*e_, fen);
        if (!r.ok) return Info("position refused: " + r.error), false;
        side_ = r.side_to_move;
        from_startpos_ = words[0] == "startpos";
        for (++i; i < words.size(); ++i) {
            if (e_->game_count >= MAX_POSITION_PLIES) {
                Info("position has more than " + std::to_string(MAX_POSITION_PLIES) +
                     " moves; stopped before '" + words[i] + "'");
                break;
            }
            if (!PlayCoordinateMove(words[i])) {
                Info("illegal move '" + words[i] + "' in position; moves stop before it");
                break;
            }
        }
        return true;
    }

    // Plays a move written as e2e4 or e7e8q if it is legal here.
    bool PlayCoordinateMove(const std::string& text) {
        Engine& e = *e_;
        if (text.size() < 4 || text.size() > 5) return false;
        const int from = (text[1] - '1') * 8 + (text[0] - 'a');
        const int to = (text[3] - '1') * 8 + (text[2] - 'a');
        if (text[0] < 'a' || text[0] > 'h' || text[2] < 'a' || text[2] > 'h' || text[1] < '1' ||
            text[1] > '8' || text[3] < '1' || text[3] > '8')
            return false;
        const char promo = text.size() == 5 ? text[4] : '\0';
        e.tree_start[1] = 0;
        GenerateAllMoves(e, side_, 1);
        for (int k = e.tree_start[1]; k < e.tree_start[2]; ++k) {
            const TreeEntry entry = e.tree[k];
            if (entry.from != from || entry.to != to) continue;
            if (entry.flags & FLAG_PROMOTION) {
                if (promo != " pnbrqk"[entry.flags & PROMOTION_KIND_MASK]) continue;
            } else if (promo != '\0') {
                continue;
            }
            MoveUndoInfo undo;
            if (!MakeIfLegal(e, side_, entry, undo)) return false;
            GameRecordEntry& r = e.game_record[e.game_count];
            r.score = r.depth = r.time = 0;
            r.nodes = 0;
            // An irreversible move starts a new repetition window.
            if (e.piece_on[entry.to] == PAWN || (entry.flags & (FLAG_CAPTURE | FLAG_CASTLE))) {
                e.repetition_start = e.game_count;
                ClearRepetitionCounts(e);
            }
            side_ = opponent_of[side_];
            return true;
        }
        return false;
    }

    bool ParseGo(std::istringstream& in, GoParams& p) {
        for (std::string w; in >> w;) {
            long long* target = nullptr;
            if (w == "wtime")
                target = &p.wtime;
            else if (w == "btime")
                target = &p.btime;
            else if (w == "winc")
                target = &p.winc;
            else if (w == "binc")
                target = &p.binc;
            else if (w == "movestogo")
                target = &p.movestogo;
            else if (w == "movetime")
                target = &p.movetime;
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
            else {
                Info("go: unknown parameter '" + w + "'");
                return false;
            }
            if (target) {
                std::string v;
                if (!(in >> v) || !ParseInt(v, *target) || *target < 0) {
                    Info("go: '" + w + "' needs a whole number of at least 0");
                    return false;
                }
            }
        }
        for (const auto& [name, value] :
             {std::pair{"depth", p.depth}, {"nodes", p.nodes}, {"mate", p.mate}}) {
            if (value == 0) {
                Info(std::string("go: '") + name + "' needs a whole number of at least 1");
                return false;
            }
        }
        return true;
    }

    // Maps the UCI clocks onto the engine's time control; returns the hard limit in ms (0 none).
    int64_t SetUpClock(const GoParams& p) {
        Engine& e = *e_;
        const long long time = side_ == WHITE ? p.wtime : p.btime;
        const long long inc = side_ == WHITE ? p.winc : p.binc;
        if (p.movetime >= 0) {
            e.time_control_on = 0;
            e.fixed_move_time = std::max<long long>(1, p.movetime / 1000);
            return std::max<long long>(1, p.movetime - 30);
        }
        if (time < 0) {  // no clock: depth, infinite, or nothing
            e.time_control_on = 0;
            e.fixed_move_time = 99999;
            return 0;
        }
        const long long mtg =
            p.movestogo > 0 ? std::min<long long>(p.movestogo, 200) : SUDDEN_DEATH_MOVES;
        // Increments count as the moves to go will earn them.
        const long long available = time + inc * (mtg - 1);
        e.time_control_on = 1;
        e.period_moves = static_cast<int16_t>(mtg);
        e.moves_left[side_] = static_cast<int16_t>(mtg);
        e.clock_left[side_] = static_cast<int32_t>(std::min<long long>(available / 1000, 1000000));
        e.time_overhead = time >= 30000 ? 1 : 0;
        // The engine counts whole seconds and grants itself extra time when its score drops;
        // the hard limit keeps every move within twice the average left per move and within
        // half the usable clock, after a reserve for the GUI's overhead.
        const long long reserve = std::min<long long>(1000, time / 10) + 50;
        const long long usable = std::max<long long>(0, time - reserve);
        const long long average = (usable + inc * (mtg - 1)) / mtg;
        const long long cap = usable / 2 + inc / 2;
        return std::max<long long>(10, std::min(2 * average, cap));
    }

    void Go(std::istringstream& in) {
        GoParams p;
        if (!ParseGo(in, p)) {
            // Refused (the reason went out as info): a GUI waits for the answer all the same.
            std::printf("bestmove 0000\n");
            return;
        }
        Engine& e = *e_;
        e.computer_side = side_;
        e.opponent_side = opponent_of[side_];
        e.hash_enabled = hash_ ? 1 : 0;
        e.contempt = contempt_;
        e.random_range = random_ ? 6 : 0;
        e.max_search_depth = static_cast<int16_t>(
            p.depth > 0 ? std::min<long long>(p.depth, MAX_SEARCH_DEPTH) : MAX_SEARCH_DEPTH);
        e.search_depth = 0;
        e.ponder_time = 0;
        e.game_over = 0;  // the GUI decides when a game is over; a mate found earlier ends nothing
        // The book's lines start from the initial position.
        if (own_book_ && from_startpos_ && !e.book) LoadOpeningBook(e, book_path_.c_str());
        if ((!own_book_ || !from_startpos_) && e.book) FreeOpeningBook(e);

        int64_t hard = SetUpClock(p);
        if (p.ponder) {
            // Think without a limit until ponderhit, then move within the move's time.
            display_.ponderhit_limit_ms = hard;
            e.time_control_on = 0;
            e.fixed_move_time = 99999;
            hard = 0;
        }
        display_.BeginSearch(hard, p.ponder, p.infinite);
        display_.node_limit = p.nodes > 0 ? p.nodes : 0;
        UpdateClock(e, 1);  // the computer's clock starts now
        const int16_t count_before = e.game_count;
        const Side mover = side_;
        ChooseComputerMove(e, mover, MODE_MOVE);
        const bool moved = e.game_count == count_before + 1;
        TreeEntry best = e.tree[0];
        Move ponder_move = moved ? e.hint_move : 0;
        if (moved) {
            // The board stays as the GUI set it: set the position up again.
            ApplyPosition(last_position_);
        } else {
            // No move was played (no result yet, or a third repetition): answer with a legal one.
            best = FirstLegalMove(mover);
        }
        // An endless search waits for stop (or ponderhit) before it answers.
        std::string line;
        while ((display_.infinite || display_.pondering) && !display_.quit_requested) {
            if (!reader_.Next(line, true)) break;
            display_.HandleDuringSearch(e, line);
        }
        std::string answer = "bestmove " + MoveText(MakeMove(best.from, best.to), best.flags);
        if (best.from == best.to)
            answer = "bestmove 0000";
        else if (ponder_move != 0)
            answer += " ponder " + MoveText(ponder_move);
        std::printf("%s\n", answer.c_str());
        std::fflush(stdout);
    }

    TreeEntry FirstLegalMove(Side side) {
        Engine& e = *e_;
        e.tree_start[1] = 0;
        GenerateAllMoves(e, side, 1);
        for (int k = e.tree_start[1]; k < e.tree_start[2]; ++k) {
            const TreeEntry entry = e.tree[k];
            const int16_t ep = e.ep_square;
            MoveUndoInfo undo;
            if (!MakeIfLegal(e, side, entry, undo)) continue;
            RetractMove(e, side, entry, undo);
            e.ep_square = ep;
            return entry;
        }
        return TreeEntry{0, 0, 0, 0, 0};
    }

    void SetOption(const std::string& line) {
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

    void ShowBoard() {
        const Engine& e = *e_;
        std::string text;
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
        text += " +---+---+---+---+---+---+---+---+\n   a   b   c   d   e   f   g   h\n";
        std::printf("\n%s\nFen: %s\n", text.c_str(), PositionToFen(e, side_).c_str());
    }

    void StaticEval() {
        Engine& e = *e_;
        // The move selection's view: the root examination, then the full scoring.
        SurveyRootPosition(e);
        int16_t score = 0;
        ScoreInFull(e, side_, score);
        std::printf("Static evaluation: %d (%s to move)\n", score,
                    side_ == WHITE ? "White" : "Black");
    }

    LineReader reader_;
    UciDisplayWithMessages display_;
    std::unique_ptr<Engine> e_;
    bool started_ = false;
    std::string book_path_;
    Side side_ = WHITE;
    bool from_startpos_ = true;
    std::vector<std::string> last_position_{"startpos"};
    bool hash_ = true, own_book_ = true, random_ = false;
    int16_t contempt_ = 0;
};

constexpr int MAX_PERFT_DEPTH = 20;

int Usage() {
    std::fprintf(stderr,
                 "usage: brisane-uci [perft DEPTH [FEN] | divide DEPTH [FEN] | bench [DEPTH]]\n"
                 "       DEPTH is 1 to %d; FEN defaults to the initial position; with no\n"
                 "       arguments the engine speaks UCI on standard input and output\n",
                 MAX_PERFT_DEPTH);
    return 2;
}

// Parses DEPTH and the optional FEN (the remaining arguments joined); sets up the engine.
bool SetUpPerft(Engine& e, int argc, char** argv, int& depth, Side& side) {
    if (argc < 3) return false;
    char* end = nullptr;
    const long d = std::strtol(argv[2], &end, 10);
    if (end == argv[2] || *end != '\0' || d < 1 || d > MAX_PERFT_DEPTH) {
        std::fprintf(stderr, "brisane-uci: depth '%s' is not a number from 1 to %d\n", argv[2],
                     MAX_PERFT_DEPTH);
        return false;
    }
    depth = static_cast<int>(d);
    std::string fen = START_FEN;
    if (argc > 3) {
        fen.clear();
        for (int i = 3; i < argc; ++i) fen += std::string(i > 3 ? " " : "") + argv[i];
    }
    const FenResult r = SetPositionFromFen(e, fen);
    if (!r.ok) {
        std::fprintf(stderr, "brisane-uci: %s\n", r.error.c_str());
        return false;
    }
    side = r.side_to_move;
    return true;
}

int RunPerft(int argc, char** argv, bool divide) {
    auto e = std::make_unique<Engine>();
    if (StartEngine(*e) != 0) {
        std::fprintf(stderr, "brisane-uci: out of memory\n");
        return 1;
    }
    int depth = 0;
    Side side = WHITE;
    if (!SetUpPerft(*e, argc, argv, depth, side)) return Usage();
    const auto start = std::chrono::steady_clock::now();
    uint64_t nodes;
    if (divide) {
        nodes = Divide(*e, side, depth, [](const TreeEntry& entry, uint64_t n) {
            char text[6];
            MoveToCoordinates(entry, text);
            std::printf("%s: %llu\n", text, static_cast<unsigned long long>(n));
        });
        std::printf("\n");
    } else {
        e->tree_start[1] = 0;
        nodes = Perft(*e, side, depth);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("Nodes: %llu\n", static_cast<unsigned long long>(nodes));
    std::printf("Time: %.3f s\n", seconds);
    std::printf("Nodes per second: %.0f\n", seconds > 0 ? nodes / seconds : 0.0);
    return 0;
}

}  // namespace

int UciMain(int argc, char** argv) {
    if (argc < 2) return UciEngine().Run();
    const std::string command = argv[1];
    if (command == "perft") return RunPerft(argc, argv, false);
    if (command == "divide") return RunPerft(argc, argv, true);
    if (command == "bench") {
        int depth = BENCH_DEPTH;
        if (argc > 3) return Usage();
        if (argc == 3) {
            char* end = nullptr;
            const long d = std::strtol(argv[2], &end, 10);
            if (end == argv[2] || *end != '\0' || d < 1 || d > MAX_SEARCH_DEPTH) {
                std::fprintf(stderr, "brisane-uci: bench depth '%s' is not a number from 1 to %d\n",
                             argv[2], MAX_SEARCH_DEPTH);
                return Usage();
            }
            depth = static_cast<int>(d);
        }
        return RunBench(depth);
    }
    return Usage();
}

}  // namespace brisane
