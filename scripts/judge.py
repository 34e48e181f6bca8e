#!/usr/bin/env python3
"""Judges the levels' moves in the calibration games with Stockfish at a fixed depth.

    scripts/judge.py [--out DIR] [--depth N] [--games N] [--cores N] [--build DIR] [MATCH...]

Every position of the games is scored once by Stockfish (from the side to move, capped at
+-1000 centipawns, a mate counting as 1000). A move's loss is the mover's score before it less
its score after it (never below 0). Printed per level (the players named Lnn), over the moves it
made: the average loss per move, blunders per 100 moves (a loss of 200 or more) and drops per
100 moves (the expected score falling by 30 points or more, so that a move from +1500 to +1200
is none), each over all moves and split by the position before the move: level (|score| < 100),
behind (<= -300) and ahead (>= +300).

DIR is the calibration's directory (default build/calibration); MATCH names its matches (default
all); --games takes the first N games of each match (default all); the depth is at least 14.
"""
import argparse
import collections
import math
import multiprocessing
import os
import subprocess
import sys

CAP = 1000


def replay(referee, path):
    """The game of a PGN file: (white, black, fen, moves)."""
    out = subprocess.run([referee, "--replay", path], capture_output=True, text=True, check=True)
    lines = out.stdout.splitlines()
    white, black, _ = lines[0].split("\t")
    return white, black, lines[1], lines[2].split() if len(lines) > 2 else []


class Judge:
    def __init__(self, depth):
        self.depth = depth
        self.p = subprocess.Popen(["/usr/games/stockfish"], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, text=True, bufsize=1)
        self.send("uci")
        self.wait("uciok")
        self.send("setoption name Threads value 1")
        self.send("setoption name Hash value 32")
        self.send("isready")
        self.wait("readyok")

    def send(self, line):
        self.p.stdin.write(line + "\n")

    def wait(self, word):
        while True:
            line = self.p.stdout.readline()
            if not line:
                raise RuntimeError("stockfish ended")
            if line.startswith(word):
                return line

    def score(self, fen, moves):
        """The score of the position after the moves, for the side to move, capped."""
        self.send("position fen " + fen + (" moves " + " ".join(moves) if moves else ""))
        self.send("go depth %d" % self.depth)
        score = 0
        while True:
            line = self.p.stdout.readline()
            if not line:
                raise RuntimeError("stockfish ended")
            words = line.split()
            if words and words[0] == "bestmove":
                # With no move Stockfish says "mate 0" when mated and "cp 0" when stalemated.
                return score
            if "score" in words:
                at = words.index("score")
                kind, value = words[at + 1], int(words[at + 2])
                if kind == "mate":
                    score = CAP if value > 0 else -CAP
                else:
                    score = max(-CAP, min(CAP, value))


def expected(cp):
    return 100.0 / (1.0 + 10.0 ** (-cp / 400.0))


def judge_game(args):
    referee, depth, path = args
    white, black, fen, moves = replay(referee, path)
    judge = Judge(depth)
    scores = []
    for k in range(len(moves) + 1):
        scores.append(judge.score(fen, moves[:k]))
    judge.send("quit")
    results = []
    for k in range(len(moves)):
        mover = white if k % 2 == 0 else black
        before = scores[k]
        after = -scores[k + 1]
        loss = max(0, before - after)
        drop = expected(before) - expected(after)
        results.append((mover, before, loss, drop))
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default="build/calibration")
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--depth", type=int, default=14)
    parser.add_argument("--games", type=int, default=0)
    parser.add_argument("--cores", type=int, default=max(1, os.cpu_count() - 1))
    parser.add_argument("matches", nargs="*")
    a = parser.parse_args()
    if a.depth < 14:
        sys.exit("judge.py: the depth is at least 14")
    referee = os.path.join(a.build, "apps", "brisane-referee")
    matches = a.matches or sorted(os.listdir(a.out))
    paths = []
    for m in matches:
        files = sorted(f for f in os.listdir(os.path.join(a.out, m)) if f.endswith(".pgn"))
        if a.games:
            files = files[: a.games]
        paths += [os.path.join(a.out, m, f) for f in files]
    with multiprocessing.Pool(a.cores) as pool:
        games = pool.map(judge_game, [(referee, a.depth, p) for p in paths])
    # Per level: moves, loss, blunders and drops, over all moves and by the position before.
    table = collections.defaultdict(lambda: collections.defaultdict(lambda: [0, 0, 0, 0]))
    for moves in games:
        for mover, before, loss, drop in moves:
            if not (mover.startswith("L") or mover == "FULL"):
                continue
            kinds = ["all"]
            if abs(before) < 100:
                kinds.append("level")
            elif before <= -300:
                kinds.append("behind")
            elif before >= 300:
                kinds.append("ahead")
            for kind in kinds:
                t = table[mover][kind]
                t[0] += 1
                t[1] += loss
                t[2] += loss >= 200
                t[3] += drop >= 30
    print("judge: Stockfish at depth %d, %d games" % (a.depth, len(paths)))
    header = "%-6s" % "level"
    for kind in ("all", "level", "behind", "ahead"):
        header += " | %-6s %6s %6s %6s" % (kind, "loss", "bl/100", "dr/100")
    print(header)
    for mover in sorted(table):
        row = "%-6s" % mover
        for kind in ("all", "level", "behind", "ahead"):
            n, loss, blunders, drops = table[mover][kind]
            if n == 0:
                row += " | %6d %6s %6s %6s" % (0, "-", "-", "-")
            else:
                row += " | %6d %6.0f %6.1f %6.1f" % (n, loss / n, 100.0 * blunders / n,
                                                      100.0 * drops / n)
        print(row)


if __name__ == "__main__":
    main()
