#include "apps/uci_io.h"

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "mechanics/perft.h"

namespace brisane {

bool LineReader::Next(std::string& line, bool block) {
    for (;;) {
        const size_t nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        if (at_end_) {
            if (buffer_.empty()) return false;
            line.swap(buffer_);  // a last line without its line end
            buffer_.clear();
            return true;
        }
        pollfd p{0, POLLIN, 0};
        const int ready = poll(&p, 1, block ? -1 : 0);
        if (ready <= 0) {
            if (!block) return false;
            continue;
        }
        char chunk[4096];
        const ssize_t n = read(0, chunk, sizeof chunk);
        if (n <= 0) {
            at_end_ = true;
        } else {
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }
}

std::string MoveText(Move m, uint16_t flags) {
    if (m == 0) return "0000";
    char text[6];
    MoveToCoordinates(
        TreeEntry{static_cast<int16_t>(MoveFrom(m)), static_cast<int16_t>(MoveTo(m)), 0, 0, flags},
        text);
    return text;
}

int32_t UciDisplay::Now() {
    return clock_base_ + static_cast<int32_t>(ElapsedMs() / 1000);
}

void UciDisplay::BeginSearch(int64_t hard_limit_ms, bool ponder, bool inf) {
    clock_base_ = Now() + 1;  // never runs backwards
    start_ = std::chrono::steady_clock::now();
    hard_limit_ms_ = hard_limit_ms;
    pondering = ponder;
    infinite = inf;
    stop_requested = false;
    ponderhit_received = false;
    pump_calls_ = 0;
}

void UciDisplay::PonderHit(int64_t hard_limit_ms) {
    pondering = false;
    ponderhit_received = true;
    hard_limit_ms_ = hard_limit_ms > 0 ? ElapsedMs() + hard_limit_ms : 0;
}

int64_t UciDisplay::ElapsedMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start_)
        .count();
}

void UciDisplay::ShowSearchDepth(const Engine& e, int marker) {
    if (marker == ' ') std::printf("info depth %d\n", e.search_depth);
    std::fflush(stdout);
}

void UciDisplay::PrintInfo(const Engine& e, int score, const Move* line) {
    const int64_t ms = ElapsedMs();
    std::string text = "info depth " + std::to_string(e.search_depth) + " seldepth " +
                       std::to_string(e.sel_depth) + " score ";
    if (score > 9000) {
        text += "mate " + std::to_string((9999 - score + 1) / 2);
    } else if (score < -9000) {
        text += "mate -" + std::to_string((9999 + score) / 2);
    } else {
        text += "cp " + std::to_string(score);
    }
    // The engine's count wraps at 2^32 in a very long think; shown as the unsigned count.
    const uint64_t nodes = static_cast<uint32_t>(e.node_count);
    const uint64_t nps = ms > 0 ? nodes * 1000 / static_cast<uint64_t>(ms) : 0;
    text += " nodes " + std::to_string(nodes) + " nps " + std::to_string(nps) + " time " +
            std::to_string(ms) + " pv";
    for (int p = 1; p < MAX_PLY && line[p] != 0; ++p) {
        text += ' ';
        text += MoveText(line[p]);
    }
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

void UciDisplay::ShowBestLine(const Engine& e, int score, const Move* line, int marker) {
    // Inside an iteration only new best root moves of depth 3 and more are shown; every
    // finished iteration (marker 0xB7) is.
    if (marker == 0xB7 || e.search_depth > 2) PrintInfo(e, score, line);
}

void UciDisplay::HandleDuringSearch(Engine& e, const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "stop") {
        stop_requested = true;
        pondering = false;
        infinite = false;
        e.stop_search = 1;
    } else if (word == "isready") {
        std::printf("readyok\n");
        std::fflush(stdout);
    } else if (word == "quit") {
        quit_requested = true;
        stop_requested = true;
        e.stop_search = 1;
    } else if (word == "ponderhit") {
        PonderHit(ponderhit_limit_ms);
    } else if (!word.empty()) {
        pending.push_back(line);  // carried out once the search has returned
    }
}

void UciDisplay::PumpOneMessage(Engine& e) {
    // The pump runs once per move tried; standard input is looked at every 256th call.
    if ((++pump_calls_ & 255) != 0) return;
    std::string line;
    while (e.stop_search == 0 && reader_.Next(line, false)) HandleDuringSearch(e, line);
    if (reader_.at_end()) {
        // The input has ended: a bounded search finishes its move, an endless one stops, and
        // the commands read during the search are still carried out.
        if (pondering || infinite) e.stop_search = 1;
    }
    // The hard deadline and the node limit; the first iteration always finishes so that a move
    // exists.
    if (!pondering && !infinite && e.search_depth > 1 &&
        ((hard_limit_ms_ > 0 && ElapsedMs() >= hard_limit_ms_) ||
         (node_limit > 0 && static_cast<uint32_t>(e.node_count) >= node_limit)))
        e.stop_search = 1;
}

}  // namespace brisane
