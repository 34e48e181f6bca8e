// brisane-referee: plays one game between two UCI engines from a given position and writes it as
// PGN. Every move is checked against the legal moves of our own rules, and the game ends by
// them: mate, stalemate, a third repetition, fifty moves without a capture or pawn move, too
// little material to mate, or the move limit; an illegal move, a silent engine or a fallen flag
// loses. The calibration (scripts/calibrate.sh) runs many of these side by side.
//
// Sections: the engines as child processes, the board and its rules, the game, the command line.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mechanics/attacks.h"
#include "mechanics/fen.h"
#include "mechanics/legal.h"
#include "mechanics/make.h"
#include "mechanics/movegen.h"
#include "mechanics/pgn.h"
#include "state/engine.h"

namespace brisane {
namespace {

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The engines as child processes -----------------------------------------------------------------

class EngineProcess {
  public:
    ~EngineProcess() { Stop(); }

    // Starts the command through the shell, its standard input and output on pipes.
    bool Start(const std::string& command) {
        int to_child[2], from_child[2];
        if (pipe(to_child) != 0 || pipe(from_child) != 0) return false;
        pid_ = fork();
        if (pid_ < 0) return false;
        if (pid_ == 0) {
            dup2(to_child[0], 0);
            dup2(from_child[1], 1);
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) dup2(null, 2);
            close(to_child[1]);
            close(from_child[0]);
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(to_child[0]);
        close(from_child[1]);
        in_ = to_child[1];
        out_ = from_child[0];
        return true;
    }

    void Send(const std::string& line) {
        const std::string text = line + "\n";
        if (in_ >= 0 && write(in_, text.data(), text.size()) < 0) {
            close(in_);
            in_ = -1;
        }
    }

    // The next line, waiting until the deadline (a time of NowMs); false when none came.
    bool ReadLine(std::string& line, int64_t deadline) {
        for (;;) {
            const size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                line = buffer_.substr(0, end);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                buffer_.erase(0, end + 1);
                return true;
            }
            const int64_t left = deadline - NowMs();
            if (left <= 0 || out_ < 0) return false;
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left > 1000 ? 1000 : left)) <= 0) continue;
            char chunk[4096];
            const ssize_t n = read(out_, chunk, sizeof chunk);
            if (n <= 0) {
                close(out_);
                out_ = -1;
                return false;
            }
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }

    // Reads lines until one starts with `word`; false at the deadline.
    bool WaitFor(const std::string& word, std::string& line, int64_t deadline) {
        while (ReadLine(line, deadline))
            if (line.compare(0, word.size(), word) == 0) return true;
        return false;
    }

    void Stop() {
        if (pid_ <= 0) return;
        Send("quit");
        if (in_ >= 0) close(in_);
        in_ = -1;
        const int64_t until = NowMs() + 1000;
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0 && NowMs() < until) usleep(10000);
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
        if (out_ >= 0) close(out_);
        out_ = -1;
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    std::string buffer_;
};

// The board and its rules ----------------------------------------------------------------------

class Board {
  public:
    bool SetUp(const std::string& fen, std::string& error) {
        e_ = std::make_unique<Engine>();
        if (StartEngine(*e_) != 0) return error = "out of memory", false;
        const FenResult r = SetPositionFromFen(*e_, fen);
        if (!r.ok) return error = r.error, false;
        side_ = r.side_to_move;
        counters_ = r.counters;
        seen_[Placement()] = 1;
        return true;
    }

    // Plays a move written as e2e4 or e7e8q when it is legal here.
    bool Play(const std::string& text) {
        Engine& e = *e_;
        if (text.size() < 4 || text.size() > 5) return false;
        const int from = (text[1] - '1') * 8 + (text[0] - 'a');
        const int to = (text[3] - '1') * 8 + (text[2] - 'a');
        const char promo = text.size() == 5 ? text[4] : '\0';
        for (const TreeEntry& entry : LegalMoves(e, side_)) {
            if (entry.from != from || entry.to != to) continue;
            const bool promotes = entry.flags & FLAG_PROMOTION;
            if (promotes && promo != " pnbrqk"[entry.flags & PROMOTION_KIND_MASK]) continue;
            if (!promotes && promo != '\0') continue;
            const bool pawn_or_capture =
                e.piece_on[entry.from] == PAWN || (entry.flags & FLAG_CAPTURE);
            PlayMove(e, side_, entry);
            counters_.Advance(side_, pawn_or_capture);
            side_ = opponent_of[side_];
            seen_[Placement()] += 1;
            return true;
        }
        return false;
    }

    // The game's end by the rules after the last move: the result and why, or "" when it goes on.
    std::string Ended(std::string& reason) {
        Engine& e = *e_;
        if (LegalMoves(e, side_).empty()) {
            if (!InCheck(e, side_)) return reason = "stalemate", "1/2-1/2";
            reason = "checkmate";
            return side_ == WHITE ? "0-1" : "1-0";
        }
        if (seen_[Placement()] >= 3) return reason = "threefold repetition", "1/2-1/2";
        if (counters_.halfmove_clock >= 100) return reason = "fifty-move rule", "1/2-1/2";
        if (TooLittleMaterial()) return reason = "insufficient material", "1/2-1/2";
        return "";
    }

    Side side() const { return side_; }
    int plies() const { return e_->game_count; }
    const Engine& engine() const { return *e_; }

  private:
    // The position for repetitions: placement, side to move, castling and en passant.
    std::string Placement() const {
        const std::string fen = PositionToFen(*e_, side_, counters_);
        size_t at = 0;
        for (int field = 0; field < 4 && at != std::string::npos; ++field)
            at = fen.find(' ', at + 1);
        return fen.substr(0, at);
    }

    // Kings alone, a king and one minor piece against a king, or bishops all on one colour.
    bool TooLittleMaterial() const {
        int minors = 0, knights = 0;
        int bishop_colours = 0;
        for (int q = 0; q < 64; ++q) {
            if (e_->side_on[q] == NEUTRAL) continue;
            const PieceKind k = e_->piece_on[q];
            if (k == KING) continue;
            if (k != KNIGHT && k != BISHOP) return false;
            ++minors;
            if (k == KNIGHT) ++knights;
            if (k == BISHOP) bishop_colours |= 1 << (((q / 8) + (q % 8)) % 2);
        }
        if (minors <= 1) return true;
        return knights == 0 && bishop_colours != 3;
    }

    std::unique_ptr<Engine> e_;
    Side side_ = WHITE;
    FenCounters counters_;
    std::map<std::string, int> seen_;
};

// The game ---------------------------------------------------------------------------------------

struct Player {
    std::string name;
    std::string command;
    std::vector<std::string> options;  // "Name=Value"
    std::string go;                    // what follows "go" instead of the clocks ("nodes 400")
    EngineProcess process;
    int64_t clock_ms = 0;
};

struct Settings {
    std::string fen = START_FEN;
    int64_t base_ms = 600000;
    int64_t increment_ms = 0;
    int max_moves = 200;  // whole moves; then a draw
    std::string pgn, event = "Calibration", round = "-";
};

bool StartPlayer(Player& p) {
    std::string line;
    if (!p.process.Start(p.command)) return false;
    p.process.Send("uci");
    if (!p.process.WaitFor("uciok", line, NowMs() + 20000)) return false;
    for (const std::string& option : p.options) {
        const size_t eq = option.find('=');
        p.process.Send("setoption name " + option.substr(0, eq) + " value " +
                       (eq == std::string::npos ? "" : option.substr(eq + 1)));
    }
    p.process.Send("ucinewgame");
    p.process.Send("isready");
    return p.process.WaitFor("readyok", line, NowMs() + 20000);
}

// Plays the game; the result, why it ended, and the moves.
std::string PlayGame(Settings& s, Player (&players)[2], Board& board, std::string& reason) {
    for (Player& p : players) {
        p.clock_ms = s.base_ms;
        if (!StartPlayer(p)) {
            reason = p.name + " did not start";
            return &p == &players[WHITE] ? "0-1" : "1-0";
        }
    }
    std::string moves;
    for (;;) {
        std::string result = board.Ended(reason);
        if (!result.empty()) return result;
        if (board.plies() >= 2 * s.max_moves) return reason = "move limit", "1/2-1/2";
        const Side side = board.side();
        Player& p = players[side];
        const char* lose = side == WHITE ? "0-1" : "1-0";
        p.process.Send("position fen " + s.fen + (moves.empty() ? "" : " moves" + moves));
        if (p.go.empty())
            p.process.Send("go wtime " + std::to_string(players[WHITE].clock_ms) + " btime " +
                           std::to_string(players[BLACK].clock_ms) + " winc " +
                           std::to_string(s.increment_ms) + " binc " +
                           std::to_string(s.increment_ms));
        else
            p.process.Send("go " + p.go);
        const int64_t start = NowMs();
        std::string line;
        // A silent engine is given its clock (a minute without one) and ten seconds more.
        const int64_t allowed = p.go.empty() ? p.clock_ms : 60000;
        if (!p.process.WaitFor("bestmove", line, start + allowed + 10000))
            return reason = p.name + " gave no move", lose;
        if (p.go.empty()) {
            p.clock_ms -= NowMs() - start;
            if (p.clock_ms < 0) return reason = p.name + " lost on time", lose;
            p.clock_ms += s.increment_ms;
        }
        const std::string move = line.size() > 9 ? line.substr(9, line.find(' ', 9) - 9) : "";
        if (!board.Play(move)) return reason = p.name + " played an illegal move " + move, lose;
        moves += " " + move;
    }
}

// Writes the game as PGN with its result and why it ended.
bool WritePgn(const Settings& s, const Player (&players)[2], const Board& board,
              const std::string& result, const std::string& reason) {
    PgnTags tags;
    tags.event = s.event;
    tags.site = "brisane-referee";
    tags.round = s.round;
    char date[16];
    const std::time_t now = std::time(nullptr);
    std::strftime(date, sizeof date, "%Y.%m.%d", std::gmtime(&now));
    tags.date = date;
    tags.white = players[WHITE].name;
    tags.black = players[BLACK].name;
    std::string text, error;
    std::vector<uint8_t> none(static_cast<size_t>(board.plies()) + 2, 0);
    if (!WritePgnText(board.engine(), tags, none, text, error)) {
        std::fprintf(stderr, "brisane-referee: %s\n", error.c_str());
        return false;
    }
    // The referee's result stands (time, illegal moves, the move limit, repetitions).
    const size_t tag = text.find("[Result \"");
    const size_t tag_end = text.find("\"]", tag);
    const std::string written = text.substr(tag + 9, tag_end - tag - 9);
    text.replace(tag + 9, written.size(), result);
    const size_t last = text.rfind(written);
    if (last != std::string::npos && last > tag_end) text.replace(last, written.size(), result);
    text.insert(text.find('\n', tag) + 1, "[Termination \"" + reason + "\"]\n");
    std::ofstream out(s.pgn);
    out << text << "\n";
    return static_cast<bool>(out);
}

// Replaying a game ----------------------------------------------------------------------------

// Prints each game of a PGN file as three lines, for an engine to replay it: its players and
// result, its start FEN, and its moves as e2e4 and e7e8q. False on a fault, named.
bool ReplayGames(const char* path) {
    std::ifstream in(path);
    if (!in) return std::fprintf(stderr, "brisane-referee: cannot read %s\n", path), false;
    PgnReader reader(in);
    PgnGame game;
    std::string error;
    while (reader.NextGame(game, error)) {
        const std::string fen = game.Tag("FEN").empty() ? START_FEN : game.Tag("FEN");
        auto e = std::make_unique<Engine>();
        if (StartEngine(*e) != 0) return false;
        Side side = WHITE;
        if (!PlayPgnGame(*e, game, &side, nullptr, error)) break;
        // The record gives each move's squares; the move text gives a promotion's piece.
        Board board;
        if (!board.SetUp(fen, error)) break;
        std::string moves;
        for (int k = 1; k <= e->game_count; ++k) {
            const Move m = e->game_record[k].move;
            std::string text = {
                static_cast<char>('a' + MoveFrom(m) % 8), static_cast<char>('1' + MoveFrom(m) / 8),
                static_cast<char>('a' + MoveTo(m) % 8), static_cast<char>('1' + MoveTo(m) / 8)};
            const std::string& san = game.moves[static_cast<size_t>(k - 1)].san;
            const size_t equals = san.find('=');
            if (equals != std::string::npos && equals + 1 < san.size())
                text +=
                    static_cast<char>(std::tolower(static_cast<unsigned char>(san[equals + 1])));
            if (!board.Play(text))
                return std::fprintf(stderr, "brisane-referee: %s: move %d\n", path, k), false;
            moves += (k > 1 ? " " : "") + text;
        }
        std::printf("%s\t%s\t%s\n%s\n%s\n", game.Tag("White").c_str(), game.Tag("Black").c_str(),
                    game.result.c_str(), fen.c_str(), moves.c_str());
    }
    if (!error.empty())
        return std::fprintf(stderr, "brisane-referee: %s: %s\n", path, error.c_str()), false;
    return true;
}

// The command line
// ---------------------------------------------------------------------------------

int Usage() {
    std::fprintf(stderr,
                 "usage: brisane-referee --white NAME CMD --black NAME CMD [--fen FEN]\n"
                 "         [--wopt NAME=VALUE]... [--bopt NAME=VALUE]... [--tc SECONDS+INC]\n"
                 "         [--wgo 'nodes N'] [--bgo 'depth N'] (a fixed search, no clock)\n"
                 "         [--max-moves N] [--event TEXT] [--round TEXT] --pgn FILE\n"
                 "       brisane-referee --replay FILE.pgn...\n"
                 "Plays one game between two UCI engines, writes it to FILE and prints\n"
                 "\"RESULT reason\" on standard output; --replay prints each game's players and\n"
                 "result, start FEN and moves (e2e4 e7e8q), a line each.\n");
    return 2;
}

bool ParseClock(const std::string& text, Settings& s) {
    const size_t plus = text.find('+');
    char* end = nullptr;
    const double base = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || base <= 0) return false;
    double increment = 0;
    if (plus != std::string::npos) increment = std::strtod(text.c_str() + plus + 1, &end);
    if (*end != '\0' || increment < 0) return false;
    s.base_ms = static_cast<int64_t>(base * 1000);
    s.increment_ms = static_cast<int64_t>(increment * 1000);
    return true;
}

}  // namespace
}  // namespace brisane

int main(int argc, char** argv) {
    using namespace brisane;
    signal(SIGPIPE, SIG_IGN);
    if (argc >= 2 && std::string(argv[1]) == "--replay") {
        bool ok = argc > 2;
        for (int i = 2; i < argc; ++i) ok = ReplayGames(argv[i]) && ok;
        return ok ? 0 : 1;
    }
    Settings s;
    Player players[2];
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_one = i + 1 < argc, has_two = i + 2 < argc;
        if ((a == "--white" || a == "--black") && has_two) {
            Player& p = players[a == "--white" ? WHITE : BLACK];
            p.name = argv[++i];
            p.command = argv[++i];
        } else if ((a == "--wopt" || a == "--bopt") && has_one) {
            players[a == "--wopt" ? WHITE : BLACK].options.push_back(argv[++i]);
        } else if ((a == "--wgo" || a == "--bgo") && has_one) {
            players[a == "--wgo" ? WHITE : BLACK].go = argv[++i];
        } else if (a == "--fen" && has_one) {
            s.fen = argv[++i];
        } else if (a == "--tc" && has_one) {
            if (!ParseClock(argv[++i], s)) return Usage();
        } else if (a == "--max-moves" && has_one) {
            s.max_moves = std::atoi(argv[++i]);
            if (s.max_moves < 1 || s.max_moves > MAX_GAME_MOVES / 2 - 1) return Usage();
        } else if (a == "--event" && has_one) {
            s.event = argv[++i];
        } else if (a == "--round" && has_one) {
            s.round = argv[++i];
        } else if (a == "--pgn" && has_one) {
            s.pgn = argv[++i];
        } else {
            return Usage();
        }
    }
    if (players[WHITE].command.empty() || players[BLACK].command.empty() || s.pgn.empty())
        return Usage();
    Board board;
    std::string error;
    if (!board.SetUp(s.fen, error)) {
        std::fprintf(stderr, "brisane-referee: FEN refused: %s\n", error.c_str());
        return 2;
    }
    std::string reason;
    const std::string result = PlayGame(s, players, board, reason);
    for (Player& p : players) p.process.Stop();
    if (!WritePgn(s, players, board, result, reason)) return 1;
    std::printf("%s %s\n", result.c_str(), reason.c_str());
    return 0;
}
