#!/usr/bin/env python3
"""The game in a real window under Xvfb (1920x1080, no GPU): cold start to the first picture, and
the CPU time it uses sitting on the main menu after its title sequence.

  bench/window_bench.py [--binary build/zubby] [--runs 5] [--idle 20] [-- game options...]
  bench/window_bench.py --rest [--offline] [--from 40] [--to 70]

--rest: the CPU time and the frames presented on the menu left alone from --from to --to seconds
after launch (the menu rests after 30 s without input), from the game's "Window: resting/awake
after N frames presented" lines and its frame count at exit; --offline runs the game with no
network interface (`unshare -n`, needs root or user namespaces).

Cold start: from starting the process to its "Window: first picture after N ms" log line (the
game's own reading of its process start time), median of --runs runs. Idle: the process's user +
system CPU time (from /proc/PID/stat) over --idle seconds on the menu, starting 8 s after launch
(the title sequence is over by then), as a share of one core; also its resident memory and the
renderer it chose and the frames it presented a second. Options after `--` go to the game (for
example `-- --ambient-fps 0` to measure without the lower ambient rate). Needs Debian's xvfb
(scripts/setup installs it).
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def start_xvfb():
    for display in range(90, 110):
        if os.path.exists(f"/tmp/.X11-unix/X{display}") or os.path.exists(f"/tmp/.X{display}-lock"):
            continue
        proc = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display}"):
                return proc, f":{display}"
            time.sleep(0.05)
        proc.kill()
    sys.exit("window_bench: no Xvfb display could be started")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = os.sysconf("SC_CLK_TCK")
    return (int(fields[11]) + int(fields[12])) / ticks  # utime, stime


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def launch(binary, env, data, extra, offline=False):
    prefix = ["unshare", "-rn"] if offline else []
    return subprocess.Popen(prefix + [binary, "--data-dir", data] + extra, env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True, bufsize=1)


def measure_rest(args, env, data):
    import threading
    p = launch(args.binary, env, data, args.game_args, args.offline)
    start = time.monotonic()
    lines = []  # (seconds after launch, line)

    def read():
        for line in p.stderr:
            lines.append((time.monotonic() - start, line.strip()))
    reader = threading.Thread(target=read, daemon=True)
    reader.start()
    time.sleep(max(0.0, args.rest_from - (time.monotonic() - start)))
    c0, t0 = cpu_seconds(p.pid), time.monotonic()
    before = [l for at, l in lines if "Window: resting" in l or "Window: awake" in l]
    time.sleep(max(0.0, args.rest_to - (time.monotonic() - start)))
    c1, t1 = cpu_seconds(p.pid), time.monotonic()
    rss = rss_mb(p.pid)
    p.terminate()
    p.wait(timeout=10)
    reader.join(timeout=5)
    during = [l for at, l in lines if ("Window: resting" in l or "Window: awake" in l) and at > t0 - start]
    exit_count = [re.search(r"Window: (\d+) frames presented", l) for _, l in lines]
    exit_count = [int(m.group(1)) for m in exit_count if m]
    last = before[-1] if before else ""
    m = re.search(r"resting after (\d+) frames", last)
    if m and not during and exit_count:
        frames = str(exit_count[-1] - int(m.group(1)))
    else:
        frames = "not resting at --from" if not m else f"woke during the span: {during}"
    net = "no network interface" if args.offline else "network up"
    print(f"menu resting {args.rest_from:.0f}-{args.rest_to:.0f} s ({net}): "
          f"{100 * (c1 - c0) / (t1 - t0):.2f}% of one core, {frames} frames presented, RSS {rss:.0f} MB")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--binary", default=os.path.join(os.path.dirname(__file__), "..", "build", "zubby"))
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--idle", type=float, default=20.0)
    ap.add_argument("--rest", action="store_true", help="measure the menu at rest only")
    ap.add_argument("--offline", action="store_true", help="with --rest: no network interface")
    ap.add_argument("--from", dest="rest_from", type=float, default=40.0)
    ap.add_argument("--to", dest="rest_to", type=float, default=70.0)
    ap.add_argument("game_args", nargs="*", help="options for the game, after --")
    args = ap.parse_args()
    if not shutil.which("Xvfb"):
        sys.exit("window_bench: Xvfb is missing (apt-get install xvfb)")
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    data = tempfile.mkdtemp(prefix="zubby-window-bench-")
    try:
        if args.rest:
            measure_rest(args, env, data)
            return
        starts, renderer = [], ""
        for _ in range(args.runs):
            p = launch(args.binary, env, data, args.game_args)
            for line in p.stderr:
                if "Window: renderer" in line:
                    renderer = line.strip()
                m = re.search(r"Window: first picture after (\d+) ms", line)
                if m:
                    starts.append(int(m.group(1)))
                    break
            p.terminate()
            p.wait(timeout=10)
        print(f"renderer: {renderer}")
        print(f"cold start to the first picture: median {statistics.median(starts)} ms of {starts}")

        p = launch(args.binary, env, data, args.game_args)
        time.sleep(8)
        c0, t0 = cpu_seconds(p.pid), time.monotonic()
        time.sleep(args.idle)
        c1, t1 = cpu_seconds(p.pid), time.monotonic()
        rss = rss_mb(p.pid)
        p.terminate()
        tail = p.stderr.read()
        p.wait(timeout=10)
        presented = re.search(r"Window: (\d+) frames presented, (\d+) unchanged", tail)
        print(f"menu idle: {100 * (c1 - c0) / (t1 - t0):.1f}% of one core over {t1 - t0:.0f} s, "
              f"RSS {rss:.0f} MB" + (f", {presented.group(1)} frames presented and {presented.group(2)} "
                                    "unchanged in the whole run" if presented else ""))
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    main()
