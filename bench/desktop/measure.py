#!/usr/bin/env python3
"""Runs the game and the floor in turn on a private Xvfb (game, floor, game, floor ...) after one
discarded warm-up run of each, then the drop-timer program on the same display, and writes
every figure as JSON."""

import argparse
import json
import subprocess
import sys
import tempfile

import session
from xvfb import Xvfb


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True)
    parser.add_argument("--floor", required=True)
    parser.add_argument("--timer", required=True)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--log", required=True, help="the programs' own output goes here")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    programs = {"game": args.game, "floor": args.floor}
    runs = {name: [] for name in programs}
    server = Xvfb()
    try:
        with open(args.log, "w") as log:
            for name, program in programs.items():
                print(f"warm-up: {name}", file=sys.stderr)
                session.run(program, server.display, log)
            for number in range(1, args.runs + 1):
                for name, program in programs.items():
                    print(f"run {number}/{args.runs}: {name}", file=sys.stderr)
                    runs[name].append(session.run(program, server.display, log))
            print("drop timer", file=sys.stderr)
            with tempfile.TemporaryDirectory() as runtime_dir:
                timer = subprocess.run([args.timer], env=session.environment(server.display, runtime_dir),
                                       stdout=subprocess.PIPE, stderr=log, check=True, text=True)
    finally:
        server.close()
    with open(args.out, "w") as out:
        json.dump({"window_s": session.WINDOW_S, "runs": runs, "timer": json.loads(timer.stdout)}, out, indent=1)


if __name__ == "__main__":
    main()
