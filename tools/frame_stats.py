#!/usr/bin/python3
"""Reads a --frame-stats CSV of zubby: prints the frame-time figures (also the worst spike: a frame
against the median of the frames within half a second of it, and how many frames are over 1.5x
theirs) and, with --plot, draws them
into a PNG (frame time per frame, scene loads and first frames marked, median and 99th percentile
as lines); with --check, exits 1 unless, outside scene-load and first frames, the slowest frame is
at most 2x the median and the 99th percentile at most 1.5x (ratios, so any machine speed passes).

  tools/frame_stats.py run.csv --plot docs/frame_times.png --check

Frame time is logic_ms + draw_ms (CPU time of the main thread). Uses Debian's python3-pil for the
plot only.
"""
import argparse
import csv
import sys


def percentile(sorted_values, p):
    if not sorted_values:
        return 0.0
    k = (len(sorted_values) - 1) * p
    lo = int(k)
    hi = min(lo + 1, len(sorted_values) - 1)
    return sorted_values[lo] + (sorted_values[hi] - sorted_values[lo]) * (k - lo)


def read(path):
    frames = []
    with open(path, newline="") as f:
        for row in csv.DictReader(f):
            frames.append({
                "frame": int(row["frame"]),
                "ms": float(row["logic_ms"]) + float(row["draw_ms"]),
                "load": row["scene_load"] == "1" or row["first_frame"] == "1",
                "texture_mb": int(row["texture_bytes"]) / 1048576.0,
                "resident_mb": int(row.get("resident_kb") or 0) / 1024.0,
            })
    return frames


def spikes(frames, half_window=30, limit=1.5):
    """A stutter is a frame much slower than the frames around it: each steady frame against the
    median of the steady frames within half_window frames either side (half a second at 60 fps).
    Returns the largest such ratio and how many frames pass `limit`."""
    steady = [f["ms"] for f in frames if not f["load"]]
    worst, over = 0.0, 0
    for i, ms in enumerate(steady):
        around = sorted(steady[max(0, i - half_window):i + half_window + 1])
        local = around[len(around) // 2]
        if local <= 0:
            continue
        r = ms / local
        worst = max(worst, r)
        over += r > limit
    return worst, over


def figures(frames):
    steady = sorted(f["ms"] for f in frames if not f["load"])
    median = percentile(steady, 0.5)
    spike, spiky = spikes(frames)
    return {
        "frames": len(frames),
        "steady_frames": len(steady),
        "median_ms": median,
        "p99_ms": percentile(steady, 0.99),
        "max_ms": steady[-1] if steady else 0.0,
        "max_ratio": (steady[-1] / median) if median > 0 else 0.0,
        "p99_ratio": (percentile(steady, 0.99) / median) if median > 0 else 0.0,
        "peak_texture_mb": max((f["texture_mb"] for f in frames), default=0.0),
        "peak_resident_mb": max((f["resident_mb"] for f in frames), default=0.0),
        "spike_ratio": spike,
        "spike_frames": spiky,
    }


def plot(frames, fig, path, title):
    from PIL import Image, ImageDraw

    w, h, left, right, top, bottom = 1600, 600, 70, 20, 40, 50
    img = Image.new("RGB", (w, h), (255, 255, 255))
    d = ImageDraw.Draw(img)
    n = max(1, len(frames))
    # The scale shows the steady frames well; taller frames are clipped at the top, marked red.
    ymax = max(fig["max_ms"], fig["p99_ms"] * 1.2, 0.1) * 1.1
    plot_w, plot_h = w - left - right, h - top - bottom

    def y_of(ms):
        return top + plot_h - min(1.0, ms / ymax) * plot_h

    def x_of(i):
        return left + i * plot_w / n

    for step in range(0, 6):
        v = ymax * step / 5
        y = y_of(v)
        d.line([(left, y), (w - right, y)], fill=(230, 230, 230))
        d.text((5, y - 6), f"{v:.1f} ms", fill=(80, 80, 80))
    for i, f in enumerate(frames):
        x = x_of(i)
        if f["load"]:
            d.line([(x, top), (x, top + plot_h)], fill=(255, 220, 150))
    prev = None
    for i, f in enumerate(frames):
        p = (x_of(i), y_of(f["ms"]))
        if prev:
            d.line([prev, p], fill=(40, 90, 200))
        if f["ms"] > ymax:
            d.ellipse([p[0] - 2, top - 2, p[0] + 2, top + 2], fill=(220, 0, 0))
        prev = p
    for value, colour, label in ((fig["median_ms"], (0, 150, 0), "median"), (fig["p99_ms"], (200, 0, 0), "p99")):
        y = y_of(value)
        d.line([(left, y), (w - right, y)], fill=colour, width=2)
        d.text((w - right - 150, y - 14), f"{label} {value:.2f} ms", fill=colour)
    d.rectangle([left, top, w - right, top + plot_h], outline=(0, 0, 0))
    d.text((left, 10), title, fill=(0, 0, 0))
    d.text((left, h - 40),
           f"frame (0 to {n - 1}); orange: scene load or a scene's first frame (left out of the figures)",
           fill=(80, 80, 80))
    d.text((left, h - 25), f"slowest {fig['max_ms']:.2f} ms = {fig['max_ratio']:.2f}x median, "
           f"p99 = {fig['p99_ratio']:.2f}x median, peak texture memory {fig['peak_texture_mb']:.1f} MB",
           fill=(80, 80, 80))
    img.save(path)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("csv")
    ap.add_argument("--plot", metavar="PNG")
    ap.add_argument("--title", default="zubby frame times (logic + draw, CPU ms)")
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--max-ratio", type=float, default=2.0)
    ap.add_argument("--p99-ratio", type=float, default=1.5)
    args = ap.parse_args()
    frames = read(args.csv)
    if not frames:
        print(f"frame_stats: no frames in {args.csv}", file=sys.stderr)
        return 2
    fig = figures(frames)
    print(" ".join(f"{k}={v:.3f}" if isinstance(v, float) else f"{k}={v}" for k, v in fig.items()))
    if args.plot:
        plot(frames, fig, args.plot, args.title)
    if args.check:
        ok = fig["max_ratio"] <= args.max_ratio and fig["p99_ratio"] <= args.p99_ratio
        print(f"frame_stats: {'PASS' if ok else 'FAIL'}: slowest {fig['max_ratio']:.2f}x median "
              f"(at most {args.max_ratio}), p99 {fig['p99_ratio']:.2f}x (at most {args.p99_ratio})")
        return 0 if ok else 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
