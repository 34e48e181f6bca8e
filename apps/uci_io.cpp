// Reading command lines, writing info lines, and the text of moves.
#include "apps/uci_io.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "mechanics/perft.h"

namespace brisane {

bool LineReader::Next(std::string& line, bool block) {
    for (;;) {
        const size_t nl = buffer_.find('\n', scanned_);
        if (nl != std::string::npos) {
            scanned_ = 0;
            if (skipping_ || nl > MAX_LINE_BYTES) {
                // The end of an over-long line: it is dropped whole.
                buffer_.erase(0, nl + 1);
                skipping_ = false;
                ++dropped_;
                continue;
            }
            line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        scanned_ = buffer_.size();
        if (skipping_ || buffer_.size() > MAX_LINE_BYTES) {
            skipping_ = true;
            buffer_.clear();
            scanned_ = 0;
        }
        if (at_end_) {
            if (skipping_) {
                skipping_ = false;
                ++dropped_;
            }
            if (buffer_.empty()) return false;
            line.swap(buffer_);  // a last line without its line end
            buffer_.clear();
            scanned_ = 0;
            return true;
        }
        if (!Fill(block) && !block) return false;
    }
}

int LineReader::TakeDroppedLines() {
    const int n = dropped_;
    dropped_ = 0;
    return n;
}

bool LineReader::Fill(bool block) {
    char chunk[4096];
    if (in_ != nullptr) {
        in_->read(chunk, sizeof chunk);
        buffer_.append(chunk, static_cast<size_t>(in_->gcount()));
        if (!*in_) at_end_ = true;
        return true;
    }
    pollfd p{0, POLLIN, 0};
    if (poll(&p, 1, block ? -1 : 0) <= 0) return false;
    const ssize_t n = read(0, chunk, sizeof chunk);
    if (n <= 0) {
        at_end_ = true;
    } else {
        buffer_.append(chunk, static_cast<size_t>(n));
    }
    return true;
}

void Say(std::ostream& out, const std::string& text) {
    out << text << '\n';
    out.flush();
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    size_t at = 0;
    for (;;) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string::npos) return words;
        const size_t end = line.find_first_of(" \t", at);
        words.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) return words;
        at = end;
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

std::vector<std::string> LineTexts(const Engine& e, const Move* moves, int count,
                                   uint16_t first_flags) {
    // Only the kinds on the squares matter: which piece moves, and whether it is a pawn.
    std::array<PieceKind, 64> kind = e.piece_on;
    std::array<Side, 64> side = e.side_on;
    std::vector<std::string> texts;
    for (int i = 0; i < count && moves[i] != 0; ++i) {
        const int from = MoveFrom(moves[i]), to = MoveTo(moves[i]);
        if (from > 63 || to > 63) break;  // no move of this board: the line is not followed
        PieceKind moved = kind[from];
        uint16_t flags = 0;
        if (moved == PAWN && (to >> 3 == 0 || to >> 3 == 7)) {
            const PieceKind promoted =
                i == 0 && (first_flags & FLAG_PROMOTION) ? PromotedKind(first_flags) : QUEEN;
            flags = static_cast<uint16_t>(FLAG_PROMOTION | promoted);
            moved = promoted;
        }
        // En passant takes the pawn beside; castling brings the rook over.
        if (kind[from] == PAWN && (from & 7) != (to & 7) && side[to] == NEUTRAL) {
            const int taken = (from & ~7) | (to & 7);
            kind[taken] = NO_PIECE;
            side[taken] = NEUTRAL;
        }
        if (kind[from] == KING && (to - from == 2 || from - to == 2)) {
            const auto [rook_from, rook_to] = CastlingRookMove(from, to);
            kind[rook_to] = kind[rook_from];
            side[rook_to] = side[rook_from];
            kind[rook_from] = NO_PIECE;
            side[rook_from] = NEUTRAL;
        }
        kind[to] = moved;
        side[to] = side[from];
        kind[from] = NO_PIECE;
        side[from] = NEUTRAL;
        texts.push_back(MoveText(moves[i], flags));
    }
    return texts;
}

uint16_t RootMoveFlags(const Engine& e, Move m, int score) {
    uint16_t first = 0;
    for (int i = e.tree_start[1]; i < e.tree_start[2]; ++i) {
        const TreeEntry& entry = e.tree[i];
        if (MakeMove(entry.from, entry.to) != m || !(entry.flags & FLAG_PROMOTION)) continue;
        if (entry.score == score) return entry.flags;
        if (first == 0) first = entry.flags;
    }
    return first;
}

int32_t UciDisplay::Now() {
    return clock_base_ + static_cast<int32_t>(ElapsedMs() / 1000);
}

void UciDisplay::BeginSearch(int64_t hard_limit_ms, bool ponder, bool inf) {
    clock_base_ = Now() + 1;  // never runs backwards
    start_ms_ = NowMs();
    deadline_.Start(hard_limit_ms);
    pondering = ponder;
    infinite = inf;
    stop_requested = false;
    ponderhit_received = false;
    pump_calls_ = 0;
}

void UciDisplay::PonderHit(int64_t hard_limit_ms) {
    pondering = false;
    ponderhit_received = true;
    deadline_.StartAtPonderHit(hard_limit_ms, [this] { return ElapsedMs(); });
}

int64_t UciDisplay::ElapsedMs() const {
    return NowMs() - start_ms_;
}

int64_t UciDisplay::NowMs() const {
    if (clock_ms) return clock_ms();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void UciDisplay::ShowSearchDepth(const Engine& e, DepthMarker marker) {
    if (marker == DepthMarker::ITERATION_START)
        Say(out, "info depth " + std::to_string(e.search_depth));
}

void UciDisplay::PrintInfo(const Engine& e, int score, const Move* line, int multipv,
                           bool upper_bound) {
    const int64_t ms = ElapsedMs();
    std::string text =
        "info depth " + std::to_string(e.search_depth) + " seldepth " + std::to_string(e.sel_depth);
    if (multipv > 0) text += " multipv " + std::to_string(multipv);
    text += " score ";
    if (score > MATE_BOUND) {
        text += "mate " + std::to_string((MATE_SCORE - score + 1) / 2);
    } else if (score < -MATE_BOUND) {
        text += "mate -" + std::to_string((MATE_SCORE + score) / 2);
    } else {
        text += "cp " + std::to_string(score);
    }
    if (upper_bound) text += " upperbound";
    // The engine's count wraps at 2^32 in a very long think; shown as the unsigned count.
    const uint64_t nodes = static_cast<uint32_t>(e.node_count);
    const uint64_t nps = ms > 0 ? nodes * 1000 / static_cast<uint64_t>(ms) : 0;
    text += " nodes " + std::to_string(nodes) + " nps " + std::to_string(nps) + " time " +
            std::to_string(ms) + " pv";
    // A mating line ends with the mate: whatever the line holds beyond it is left over from
    // earlier searches.
    int moves = MAX_PLY - 1;
    if (score > MATE_BOUND) moves = std::max(1, MATE_SCORE - score);
    if (score < -MATE_BOUND) moves = std::max(1, MATE_SCORE + score);
    const uint16_t root_flags = RootMoveFlags(e, line[1], score);
    for (const std::string& move : LineTexts(e, line + 1, moves, root_flags)) text += ' ' + move;
    Say(out, text);
}

void UciDisplay::ShowBestLine(const Engine& e, int score, const Move* line, DepthMarker marker) {
    // Inside an iteration only new best root moves of depth 3 and more are shown; every
    // finished iteration is.
    if (marker == DepthMarker::ITERATION_DONE || e.search_depth > 2) PrintInfo(e, score, line);
}

void UciDisplay::HandleDuringSearch(Engine& e, const std::string& line) {
    const std::vector<std::string> words = SplitWords(line);
    const std::string word = words.empty() ? "" : words[0];
    if (word == "stop") {
        stop_requested = true;
        pondering = false;
        infinite = false;
        e.stop_search = true;
    } else if (word == "isready") {
        Say(out, "readyok");
    } else if (word == "quit") {
        quit_requested = true;
        stop_requested = true;
        e.stop_search = true;
    } else if (word == "ponderhit") {
        PonderHit(ponderhit_limit_ms);
    } else if (!word.empty()) {
        pending.push_back(line);  // carried out once the search has returned
    }
}

void UciDisplay::ChooseRootMoves(Engine& e) {
    if (root_moves.empty()) return;
    int kept = e.tree_start[1];
    for (int i = e.tree_start[1]; i < e.tree_start[2]; ++i) {
        const TreeEntry& entry = e.tree[i];
        for (const TreeEntry& wanted : root_moves) {
            if (wanted.from == entry.from && wanted.to == entry.to && wanted.flags == entry.flags) {
                e.tree[kept++] = entry;
                break;
            }
        }
    }
    e.tree_start[2] = static_cast<int16_t>(kept);
}

void UciDisplay::PumpOneMessage(Engine& e) {
    // The pump runs once per move tried; standard input is looked at every 256th call.
    if ((++pump_calls_ & 255) != 0) return;
    std::string line;
    while (!e.stop_search && reader_.Next(line, false)) HandleDuringSearch(e, line);
    // The input has ended: a bounded search finishes its move; an endless one, or one with no
    // limit at all, stops. The commands read before the end are still carried out.
    if (reader_.at_end() && (pondering || infinite || unbounded)) e.stop_search = true;
    // The hard deadline and the node limits, none of which cuts the first iteration.
    if (MustFinishIteration(e)) return;
    const uint32_t nodes = static_cast<uint32_t>(e.node_count);
    if (!pondering && !infinite && (deadline_.Passed([this] {
            return ElapsedMs();
        }) || (node_limit > 0 && nodes >= node_limit)))
        e.stop_search = true;
    if (node_cap > 0 && nodes >= node_cap) e.stop_search = true;
}

}  // namespace brisane
