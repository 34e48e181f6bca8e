// Fuzz target: the UCI command interpreter, fed a whole session of lines in-process.
// Every `go` is held to a few nodes (its other words stay as they came). The engine answers
// every `isready` with exactly one `readyok` and every `go` with exactly one `bestmove`, and
// ends when the session does. A `quit` ends the session where it is read, and may be read
// during a search: then the commands still waiting are dropped, and no more answers than
// commands may come.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "apps/uci.h"
#include "fuzz/fuzz_check.h"

using namespace brisane;

namespace {

constexpr int MAX_LINES = 24;
constexpr const char* GO_LIMIT = "go nodes 64";

std::string FirstWord(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    return word;
}

// The session as the engine reads it (lines end at '\n', one '\r' before it dropped), cut after
// `quit`, with every `go` limited; counts the `isready` and `go` commands.
std::string PrepareSession(const std::string& input, int& isready, int& go, bool& quit) {
    std::string session;
    isready = go = 0;
    quit = false;
    size_t at = 0;
    for (int n = 0; n < MAX_LINES && at < input.size(); ++n) {
        size_t end = input.find('\n', at);
        if (end == std::string::npos) end = input.size();
        std::string line = input.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string word = FirstWord(line);
        if (word == "go") {
            // The node limit comes first so that `searchmoves` cannot swallow it; a `nodes` of
            // the input is dropped.
            std::istringstream in(line);
            std::string w;
            in >> w;
            line = GO_LIMIT;
            while (in >> w) {
                if (w == "nodes") {
                    in >> w;
                    continue;
                }
                line += ' ' + w;
            }
            ++go;
        } else if (word == "isready") {
            ++isready;
        }
        session += line + '\n';
        if (word == "quit") {
            quit = true;
            break;
        }
    }
    return session;
}

// Runs the interpreter in-process on the session; returns what it printed. Every search is also
// capped at a few nodes, endless and pondering ones included.
std::string RunSession(const std::string& session) {
    std::istringstream in(session);
    std::ostringstream out;
    UciLimits limits;
    limits.max_nodes = 64;
    RunUciSession(in, out, limits);
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 2048) return 0;
    int isready = 0, go = 0;
    bool quit = false;
    const std::string session =
        PrepareSession(std::string(reinterpret_cast<const char*>(data), size), isready, go, quit);
    const std::string printed = RunSession(session);
    int readyok = 0, bestmove = 0;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (line == "readyok") ++readyok;
        if (line.rfind("bestmove ", 0) == 0) ++bestmove;
    }
    const bool answered =
        quit ? readyok <= isready && bestmove <= go : readyok == isready && bestmove == go;
    if (!answered)
        std::fprintf(stderr, "session:\n%s\nprinted:\n%s\n", session.c_str(), printed.c_str());
    FUZZ_CHECK(quit || readyok == isready, "every isready is answered with one readyok");
    FUZZ_CHECK(quit || bestmove == go, "every go is answered with one bestmove");
    FUZZ_CHECK(readyok <= isready && bestmove <= go, "no answer comes without its command");
    return 0;
}
