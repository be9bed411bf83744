#!/usr/bin/python3
"""Drawn headless autoplay runs of every game: frame times and peak memory.

  bench/drawn_run_bench.py [--binary build/zubby] [--seed 1] [--changed] [--plot docs/frame_times.png] [--check]

Runs `zubby --headless --draw-whole --autoplay` (every frame redrawn whole offscreen, as a window
with a GPU draws, nothing saved; with --changed `--draw`, only what changed, as the software window
draws) as:
  chain2  the first two games of the chain (Game1, Game2)
  chain8  the whole chain (Games 1, 2, 3, 5, 7, 8, 9, 10)
  game4, game6  the two games outside the chain, started with --level
Each run writes --frame-stats; frame time is logic + draw CPU time of the main thread (a frame whose
drawing is shared with the helper thread counts until the longer share is done), frames with a scene
load or a scene's first frame left out. The runs go one after another. Prints, per run and over all
runs together, the median, 99th percentile and slowest frame, the worst spike (a frame against the
median of the frames within half a second of it) and how many frames are over 1.5x theirs, and each
run's peak resident memory (VmHWM, from the kernel's accounting of the finished child). --check
fails unless, over all runs, the slowest frame is at most 2x the median and the 99th percentile at
most 1.5x, and chain8 peaks at most 60 MB and within 5% of chain2. Ratios, so the check holds on any
machine speed.
"""
import argparse
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
import frame_stats  # noqa: E402

RUNS = [
    ("chain2", ["--autoplay-games", "2"]),
    ("chain8", ["--autoplay-games", "8"]),
    ("game4", ["--level", "GAME4", "--autoplay-games", "1"]),
    ("game6", ["--level", "GAME6", "--autoplay-games", "1"]),
]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--binary", default="build/zubby")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--plot", help="PNG of the chain8 run's frame times")
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--changed", action="store_true", help="draw only what changed (--draw)")
    args = ap.parse_args()

    rows = []
    pooled = []
    peaks = {}
    with tempfile.TemporaryDirectory() as folder:
        # One run at a time: a heavy frame's drawing is shared with a second thread, and runs side
        # by side would share the memory bus and the caches with it. Each child's peak resident
        # set comes from the kernel when it is reaped.
        for name, extra in RUNS:
            cmd = [args.binary, "--headless", "--draw" if args.changed else "--draw-whole", "--autoplay", "--seed",
                   str(args.seed), "--frame-stats", os.path.join(folder, name + ".csv"), "--data-dir",
                   os.path.join(folder, name + "-data")] + extra
            proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            _, status, usage = os.wait4(proc.pid, 0)
            if os.waitstatus_to_exitcode(status) != 0:
                sys.exit(f"drawn_run_bench: {name} failed with {os.waitstatus_to_exitcode(status)}")
            peaks[name] = usage.ru_maxrss / 1024.0
        for name, _ in RUNS:
            frames = frame_stats.read(os.path.join(folder, name + ".csv"))
            fig = frame_stats.figures(frames)
            pooled.extend(frames)
            rows.append((name, fig))
            if args.plot and name == "chain8":
                frame_stats.plot(frames, fig, args.plot, "drawn autoplay, Games 1, 2, 3, 5, 7, 8, 9, 10")

    print(f"{'run':8} {'frames':>7} {'median':>8} {'p99':>8} {'slowest':>8} {'p99/med':>8} {'max/med':>8} "
          f"{'spike':>6} {'spiky':>6} {'textures':>9} {'peak RSS':>9}")
    for name, f in rows + [("all", frame_stats.figures(pooled))]:
        rss = f"{peaks[name]:7.1f}MB" if name in peaks else ""
        print(f"{name:8} {f['steady_frames']:7d} {f['median_ms']:6.2f}ms {f['p99_ms']:6.2f}ms {f['max_ms']:6.2f}ms "
              f"{f['p99_ratio']:7.2f}x {f['max_ratio']:7.2f}x {f['spike_ratio']:5.2f}x {f['spike_frames']:6d} "
              f"{f['peak_texture_mb']:7.1f}MB {rss:>9}")
    if not args.check:
        return 0
    failed = []
    overall = frame_stats.figures(pooled)
    if overall["max_ratio"] > 2.0:
        failed.append(f"slowest frame {overall['max_ratio']:.2f}x the median (at most 2x)")
    if overall["p99_ratio"] > 1.5:
        failed.append(f"99th percentile {overall['p99_ratio']:.2f}x the median (at most 1.5x)")
    if peaks["chain8"] > 60:
        failed.append(f"chain8 peaks at {peaks['chain8']:.1f} MB (at most 60)")
    if peaks["chain8"] > peaks["chain2"] * 1.05:
        failed.append(f"chain8 peaks {100 * (peaks['chain8'] / peaks['chain2'] - 1):.1f}% above chain2 (at most 5%)")
    for f in failed:
        print("FAIL: " + f)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
