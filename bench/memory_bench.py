#!/usr/bin/env python3
"""Peak resident memory of drawn headless autoplay runs of a few lengths (2 and 8 games by default).

  bench/memory_bench.py [--binary build/zubby] [--games 2 8] [--no-draw] [--timeline DIR] [--check]
                        [-- extra zubby options]

Each run is `zubby --headless --draw --autoplay --autoplay-games N --seed 1` with a fresh data
folder; the headless clock is manual, so a run is the same run every time. The runs go side by side.
Peak: the kernel's high-water mark of the process's resident set (ru_maxrss from wait4, the same
figure as VmHWM and `/usr/bin/time -v`). While a run goes, VmRSS is read every 50 ms; --timeline
writes it as CSV (seconds, rss_kb, the last "autoplay:" line) to DIR/rss_<N>.csv, with the resident
set at each game start, which shows what grows from game to game.
--check: exit 1 unless the longest run peaks at most at 60 MB and within 5 % of the shortest.
"""
import argparse
import csv
import os
import subprocess
import sys
import tempfile
import threading
import time


def rss_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


class Run:
    def __init__(self, binary, games, draw, extra):
        self.games = games
        self.data = tempfile.TemporaryDirectory(prefix=f"zubby-memory-{games}-")
        cmd = [binary, "--headless", "--autoplay", "--autoplay-games", str(games), "--seed", "1",
               "--data-dir", self.data.name] + (["--draw"] if draw else []) + extra
        self.proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.start = time.monotonic()
        self.samples = []  # (seconds, rss_kb, label)
        self.game_starts = []  # (label, rss_kb)
        self.label = ""
        self.peak_kb = 0
        self.status = None
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for line in self.proc.stdout:
            if line.startswith("autoplay:"):
                self.label = line.strip()
                if " started at " in line:
                    self.game_starts.append((line.split()[1], rss_kb(self.proc.pid)))

    def sample(self):
        if self.status is not None:
            return
        pid, status, usage = os.wait4(self.proc.pid, os.WNOHANG)
        if pid:
            self.status = status
            self.peak_kb = usage.ru_maxrss
            return
        self.samples.append((time.monotonic() - self.start, rss_kb(self.proc.pid), self.label))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--binary", default=os.path.join(os.path.dirname(__file__), "..", "build", "zubby"))
    ap.add_argument("--games", type=int, nargs="+", default=[2, 8])
    ap.add_argument("--no-draw", action="store_true", help="run without drawing (the logic's own memory)")
    ap.add_argument("--timeline", help="folder for rss_<games>.csv")
    ap.add_argument("--check", action="store_true")
    ap.add_argument("extra", nargs="*", help="more zubby options (after --)")
    args = ap.parse_args()

    runs = [Run(args.binary, g, not args.no_draw, args.extra) for g in args.games]
    while any(r.status is None for r in runs):
        for r in runs:
            r.sample()
        time.sleep(0.05)

    failed = False
    for r in runs:
        code = os.waitstatus_to_exitcode(r.status)
        peak = max(r.peak_kb, max((s[1] for s in r.samples), default=0))
        r.peak_kb = peak
        starts = "  ".join(f"{name} {kb / 1024:.1f}" for name, kb in r.game_starts)
        print(f"{r.games} games: peak {peak / 1024:.1f} MB, exit {code}, {r.samples[-1][0] if r.samples else 0:.0f} s")
        print(f"  resident at each game start (MB): {starts}")
        failed |= code != 0
        if args.timeline:
            os.makedirs(args.timeline, exist_ok=True)
            with open(os.path.join(args.timeline, f"rss_{r.games}.csv"), "w", newline="") as f:
                w = csv.writer(f)
                w.writerow(["seconds", "rss_kb", "autoplay"])
                w.writerows((f"{t:.2f}", kb, label) for t, kb, label in r.samples)
    if len(runs) > 1:
        short, long_ = min(runs, key=lambda r: r.games), max(runs, key=lambda r: r.games)
        growth = long_.peak_kb / max(1, short.peak_kb) - 1
        print(f"{long_.games} vs {short.games} games: {growth * 100:+.1f} %")
        if args.check and (long_.peak_kb > 60 * 1024 or growth > 0.05):
            print("memory_bench: FAILED: over 60 MB or more than 5 % above the short run")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
