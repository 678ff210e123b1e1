#!/usr/bin/env python3
"""Prints the one table of every benchmark: medians for the game and, where there is one, for
its floor, their ratio, the target and whether it is met."""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import tempfile

RATIO_LIMIT = 1.10
WEB_START_LIMIT = 1.5  # the page's start against a page with the same markup and one canvas
CPU_LIMIT_PERCENT = 0.5
CAPTION_KIB = 14  # "程序大小:14KB" in the window's caption

# (benchmark, what it measures, target in µs or None)
MICRO = [
    ("TickMovesThePiece", "tick: the piece falls one row", None),
    ("LandingWithoutFullRow", "tick: a landing, no full row", None),
    ("LandingRemovingFourRows", "tick: a landing removing 4 rows (4 DrawBack)", 330),
    ("LandingRemovingFourRowsOnScreen", "  the same, then repainted", None),
    ("RotateWithNudges", "Rotate, all five sideways trials", None),
    ("DrawBack", "DrawBack, 100 of 200 cells blocks", None),
    ("ShowItemWithClearItem", "ClearItem + ShowItem", None),
    ("StartClick", "start_Click, a whole new game", None),
    ("KeyPressToImage", "key press -> image (sendEvent to GameArea)", 80),
    ("KeyPressFromWindowSystem", "key press -> image (window system, shortcuts)", 80),
    ("KeyPressToScreen", "key press -> repainted", None),
]


class Table:
    def __init__(self):
        self.rows = []

    def add(self, measure, game, floor="-", ratio="-", target="-", met="-"):
        self.rows.append((measure, game, floor, ratio, target, met))

    def section(self, title):
        self.rows.append((title,))

    def print(self):
        header = ("measure", "game", "floor", "ratio", "target", "met?")
        widths = [max(len(row[i]) for row in self.rows + [header] if len(row) > 1) for i in range(len(header))]
        line = "  ".join("-" * w for w in widths)
        print("  ".join(h.ljust(w) for h, w in zip(header, widths)))
        print(line)
        for row in self.rows:
            if len(row) == 1:
                print(f"[{row[0]}]")
            else:
                print("  ".join([row[0].ljust(widths[0])] + [c.rjust(w) for c, w in zip(row[1:], widths[1:])]))


def yes(ok):
    return "yes" if ok else "NO"


def micro_rows(table, path):
    with open(path) as source:
        results = json.load(source)["benchmarks"]
    medians = {r["run_name"].split("/")[0]: r for r in results if r.get("aggregate_name") == "median"}
    table.section("micro-benchmarks, offscreen, median of the repetitions, µs")
    for name, label, target in MICRO:
        result = medians.get(name)
        if result is None:
            table.add(label, "missing")
            continue
        assert result["time_unit"] == "ns"
        micros = result["real_time"] / 1000
        table.add(label, f"{micros:.1f}", target=f"< {target}" if target else "-",
                  met=yes(micros < target) if target else "-")


def ratio_row(table, label, game, floor, unit, digits=1, limit=RATIO_LIMIT):
    ratio = game / floor
    table.add(label, f"{game:.{digits}f} {unit}", f"{floor:.{digits}f} {unit}", f"{ratio:.3f}",
              f"<= {limit:.2f}x", yes(ratio <= limit))


def desktop_rows(table, runs, window_s):
    game, floor = runs["game"], runs["floor"]

    def median(which, pick):
        return statistics.median(pick(run) for run in which)

    table.section(f"desktop, Xvfb, median of {len(game)} interleaved runs each")
    ratio_row(table, "start-up: exec -> window mapped", median(game, lambda r: r["startup_ms"]),
              median(floor, lambda r: r["startup_ms"]), "ms")
    ratio_row(table, "VmRSS 2 s after the map", median(game, lambda r: r["rss_kib"]) / 1024,
              median(floor, lambda r: r["rss_kib"]) / 1024, "MiB")
    ratio_row(table, "VmHWM 2 s after the map", median(game, lambda r: r["hwm_kib"]) / 1024,
              median(floor, lambda r: r["hwm_kib"]) / 1024, "MiB")

    worst_cpu = max(run["idle"]["cpu_ms"] for run in game)
    worst_wakeups = max(run["idle"]["wakeups"] for run in game)
    table.add(f"CPU, {window_s:.0f} s without a game (utime+stime)", f"{median(game, lambda r: r['idle']['cpu_ms']):.0f} ms",
              f"{median(floor, lambda r: r['idle']['cpu_ms']):.0f} ms", "-", "0 in every run", yes(worst_cpu == 0))
    table.add(f"wake-ups, {window_s:.0f} s without a game", f"{median(game, lambda r: r['idle']['wakeups']):.0f}",
              f"{median(floor, lambda r: r['idle']['wakeups']):.0f}", "-", "0 in every run", yes(worst_wakeups == 0))

    def percent(run, key):
        return 100 * run["game"][key] / (window_s * (1000 if key == "cpu_ms" else 1e9))

    started = all(run["game"]["started"] for run in game)
    game_cpu = median(game, lambda r: percent(r, "cpu_ms"))
    table.add(f"CPU, {window_s:.0f} s of a game (utime+stime)", f"{game_cpu:.2f} %",
              f"{median(floor, lambda r: percent(r, 'cpu_ms')):.2f} %", "-", f"< {CPU_LIMIT_PERCENT} % core",
              yes(game_cpu < CPU_LIMIT_PERCENT and started))
    table.add("  the same, from schedstat (ns)", f"{median(game, lambda r: percent(r, 'run_ns')):.3f} %",
              f"{median(floor, lambda r: percent(r, 'run_ns')):.3f} %")
    table.add(f"wake-ups, {window_s:.0f} s of a game", f"{median(game, lambda r: r['game']['wakeups']):.0f}",
              f"{median(floor, lambda r: r['game']['wakeups']):.0f}", "-", "F5 starts it", yes(started))


def timer_rows(table, timer):
    table.section("drop timer in a running game (floor: a bare precise QTimer), |period - interval|")
    for interval in (300, 10):
        game, bare = timer[f"game_{interval}"], timer[f"bare_{interval}"]
        for key, label, limit in (("median_ms", "median", 1.0), ("p99_ms", "99th percentile", 3.0)):
            ratio = game[key] / bare[key] if bare[key] > 0 else float("inf")
            table.add(f"{interval} ms ticks ({game['n']}): {label}", f"{game[key]:.3f} ms", f"{bare[key]:.3f} ms",
                      f"{ratio:.2f}", f"<= {limit:.0f} ms", yes(game[key] <= limit))


def web_start_rows(table, start):
    table.section(f"page in headless Chromium, median of {start['runs']} interleaved runs each"
                  " (floor: the same markup and one drawn canvas)")
    ratio_row(table, "start: navigation -> window drawn with its areas", start["page_ms"], start["floor_ms"], "ms",
              limit=WEB_START_LIMIT)
    # Where the page's start goes, stage by stage (medians each, so their sum is near the start's).
    for stage in start.get("page_stages", []):
        table.add(f"  page: {stage['stage']}", f"{stage['median_ms']:.1f} ms")
    if "floor_script_ms" in start:
        table.add("  floor: navigation -> its script (the HTML read)", "-", f"{start['floor_script_ms']:.1f} ms")


def stripped_kib(program):
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, os.path.basename(program))
        shutil.copy(program, copy)
        subprocess.run(["strip", copy], check=True)
        return os.path.getsize(copy) / 1024


def size_rows(table, game, floor):
    table.section("size")
    game_kib, floor_kib = stripped_kib(game), stripped_kib(floor)
    table.add("stripped executable (Qt shared)", f"{game_kib:.1f} KiB", f"{floor_kib:.1f} KiB",
              f"{game_kib / floor_kib:.2f}", f"caption: {CAPTION_KIB}KB", yes(game_kib <= CAPTION_KIB))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--micro", required=True)
    parser.add_argument("--desktop", required=True)
    parser.add_argument("--game", required=True)
    parser.add_argument("--floor", required=True)
    parser.add_argument("--web-start", help="bench/web/start-bench's results, if it ran")
    args = parser.parse_args()
    with open(args.desktop) as source:
        desktop = json.load(source)

    table = Table()
    micro_rows(table, args.micro)
    desktop_rows(table, desktop["runs"], desktop["window_s"])
    timer_rows(table, desktop["timer"])
    size_rows(table, args.game, args.floor)
    if args.web_start:
        with open(args.web_start) as source:
            web_start_rows(table, json.load(source))
    table.print()
    print(f"\nmachine: {os.cpu_count()} cores (nproc: {subprocess.run(['nproc'], capture_output=True, text=True).stdout.strip()})")


if __name__ == "__main__":
    main()
