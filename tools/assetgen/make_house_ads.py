#!/usr/bin/env python3
"""Draws the house adverts of the development ad server: for each imaginary app of ours an icon
(256x256), a banner (1200x600) and a short looping video (640x360, 24 fps, 5 s), plus the
advert-screen pieces (close cross, store button, check mark) under assets/art/houseads/.

SVG masters go to assets/art/houseads/; the PNGs and videos the server hands out go to
tools/house-ad-server/files/. Frames are rasterised with rsvg-convert and encoded with the Debian
ffmpeg command (H.264, yuv420p, +faststart), a few hundred kilobytes at most.

  python3 make_house_ads.py            # everything
  python3 make_house_ads.py --no-video # art only
"""

import math
import os
import shutil
import subprocess
import sys
import tempfile

from zubbyart import ART, ROOT, OUTLINE, CLOTHES, shade, svg, write

OUT_ART = os.path.join(ART, "houseads")
OUT_FILES = os.path.join(ROOT, "tools", "house-ad-server", "files")

SKY = "#A8E4FF"
GRASS = "#7ED36B"

# (file key, main colour, motif)
APPS = [
    ("paint", "#FF8A3D", "brush"),    # Zubby Paints
    ("music", "#FF7EB6", "drum"),     # Moffle's Music Band
    ("garden", "#5DC96B", "flower"),  # Tizzy's Garden
]


def motif(kind, cx, cy, s, colour, t=0.0):
    """The app's picture, centred at (cx, cy), about s pixels across; t (0..1) animates it."""
    wob = math.sin(t * 2 * math.pi)
    if kind == "brush":
        a = -35 + 12 * wob
        dots = "".join(
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>'
            % (cx - s * 0.42 + i * s * 0.21, cy + s * 0.36, s * 0.07, c)
            for i, c in enumerate([CLOTHES["red"], CLOTHES["yellow"], CLOTHES["blue"], CLOTHES["green"], CLOTHES["violet"]])
        )
        return (
            '<path d="M %.1f %.1f q %.1f %.1f %.1f 0" fill="none" stroke="%s" stroke-width="%.1f"/>'
            % (cx - s * 0.45, cy + s * 0.15, s * 0.45, -s * 0.35 * (1 + 0.3 * wob), s * 0.9, CLOTHES["blue"], s * 0.08)
            + '<g transform="rotate(%.1f %.1f %.1f)">' % (a, cx, cy)
            + '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="#E7A866"/>'
            % (cx - s * 0.07, cy - s * 0.45, s * 0.14, s * 0.5, s * 0.05)
            + '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#D0D0DA"/>'
            % (cx - s * 0.09, cy + s * 0.02, s * 0.18, s * 0.1)
            + '<path d="M %.1f %.1f h %.1f l %.1f %.1f h %.1f z" fill="%s"/>'
            % (cx - s * 0.1, cy + s * 0.12, s * 0.2, -s * 0.1, s * 0.22, 0, colour)
            + "</g>" + dots
        )
    if kind == "drum":
        hit = max(0.0, wob)
        return (
            '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>'
            % (cx, cy + s * 0.2, s * 0.4, s * 0.14, shade(colour, -0.2))
            + '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s" stroke="none"/>'
            % (cx - s * 0.4, cy - s * 0.1, s * 0.8, s * 0.3, shade(colour, -0.2))
            + '<path d="M %.1f %.1f v %.1f M %.1f %.1f v %.1f" fill="none"/>'
            % (cx - s * 0.4, cy - s * 0.1, s * 0.3, cx + s * 0.4, cy - s * 0.1, s * 0.3)
            + '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#FFF6E0"/>' % (cx, cy - s * 0.1, s * 0.4, s * 0.14)
            + '<path d="M %.1f %.1f L %.1f %.1f" stroke-width="%.1f"/>'
            % (cx - s * 0.45, cy - s * (0.55 - 0.2 * hit), cx - s * 0.12, cy - s * 0.14, s * 0.05)
            + '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>'
            % (cx - s * 0.45, cy - s * (0.55 - 0.2 * hit), s * 0.07, CLOTHES["yellow"])
            + '<path d="M %.1f %.1f L %.1f %.1f" stroke-width="%.1f"/>'
            % (cx + s * 0.45, cy - s * (0.35 + 0.2 * hit), cx + s * 0.12, cy - s * 0.14, s * 0.05)
            + '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>'
            % (cx + s * 0.45, cy - s * (0.35 + 0.2 * hit), s * 0.07, CLOTHES["yellow"])
            + '<path d="M %.1f %.1f q %.1f %.1f %.1f %.1f" fill="none" stroke="%s" stroke-width="%.1f"/>'
            % (cx + s * 0.3, cy - s * 0.5, s * 0.1, -s * 0.1 * (1 + hit), s * 0.2, 0, CLOTHES["violet"], s * 0.04)
        )
    # flower
    grow = 0.85 + 0.15 * wob
    petals = "".join(
        '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" transform="rotate(%d %.1f %.1f)"/>'
        % (cx, cy - s * 0.2 * grow, s * 0.1 * grow, s * 0.17 * grow, CLOTHES["pink"], k * 72, cx, cy - s * 0.05)
        for k in range(5)
    )
    return (
        '<path d="M %.1f %.1f q %.1f %.1f 0 %.1f" fill="none" stroke="%s" stroke-width="%.1f"/>'
        % (cx, cy, s * 0.08 * wob, s * 0.22, s * 0.45, shade(colour, -0.3), s * 0.05)
        + '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>'
        % (cx + s * 0.14, cy + s * 0.25, s * 0.14, s * 0.06, colour)
        + petals
        + '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (cx, cy - s * 0.05, s * 0.1 * grow, CLOTHES["yellow"])
    )


def icon(key, colour, kind):
    body = (
        '<rect x="8" y="8" width="240" height="240" rx="56" fill="%s"/>' % colour
        + '<rect x="30" y="30" width="196" height="196" rx="40" fill="%s" stroke="none"/>' % shade(colour, 0.55)
        + motif(kind, 128, 128, 170, colour)
    )
    return svg(256, 256, body)


def scene(w, h, colour, kind, t):
    """Sky, sun, drifting clouds, hills and the app's motif; t in 0..1 loops."""
    cloud_x = (t * w * 0.6) % (w * 1.3) - w * 0.15
    body = '<rect x="0" y="0" width="%d" height="%d" fill="%s" stroke="none"/>' % (w, h, SKY)
    body += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFE04A"/>' % (w * 0.86, h * 0.2, h * 0.11)
    for dx, dy, r in [(0, 0, 1.0), (w * 0.45, h * 0.1, 0.8)]:
        x = (cloud_x + dx) % (w * 1.3) - w * 0.15
        y = h * 0.2 + dy
        rr = h * 0.07 * r
        body += (
            '<path d="M %.1f %.1f a %.1f %.1f 0 0 1 %.1f -%.1f a %.1f %.1f 0 0 1 %.1f 0 a %.1f %.1f 0 0 1 %.1f %.1f z" fill="#FFFFFF"/>'
            % (x, y, rr, rr, rr * 1.6, rr * 0.6, rr * 1.2, rr * 1.2, rr * 2.2, rr, rr, rr * 1.4, rr * 0.6)
        )
    body += (
        '<path d="M -10 %.1f Q %.1f %.1f %.1f %.1f T %.1f %.1f V %.1f H -10 Z" fill="%s"/>'
        % (h * 0.75, w * 0.25, h * 0.6, w * 0.5, h * 0.72, w + 10, h * 0.68, h + 10, GRASS)
    )
    bounce = abs(math.sin(t * 2 * math.pi)) * h * 0.08
    body += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (w * 0.5, h * 0.52 - bounce, h * 0.3, shade(colour, 0.55))
    body += motif(kind, w * 0.5, h * 0.52 - bounce, h * 0.5, colour, t)
    for i in range(6):
        x = w * (0.08 + 0.17 * i)
        body += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (
            x, h * 0.86 + 4 * math.sin(t * 2 * math.pi + i), h * 0.025, [CLOTHES["red"], CLOTHES["yellow"], CLOTHES["white"]][i % 3])
    return svg(w, h, body)


def pieces():
    """The advert screens' own buttons."""
    close = svg(96, 96, '<circle cx="48" cy="48" r="40" fill="#FFFFFF"/>'
                '<path d="M 32 32 L 64 64 M 64 32 L 32 64" stroke-width="10" fill="none"/>')
    check = svg(96, 96, '<circle cx="48" cy="48" r="40" fill="%s"/>'
                '<path d="M 28 50 L 42 64 L 68 34" stroke="#FFFFFF" stroke-width="10" fill="none"/>' % CLOTHES["green"])
    store = svg(360, 120, '<rect x="6" y="6" width="348" height="108" rx="54" fill="%s"/>'
                '<rect x="22" y="16" width="316" height="40" rx="20" fill="#FFFFFF" opacity="0.35" stroke="none"/>'
                '<path d="M 150 38 V 78 M 132 62 L 150 80 L 168 62" stroke="#FFFFFF" stroke-width="10" fill="none"/>'
                '<path d="M 126 88 H 174" stroke="#FFFFFF" stroke-width="10"/>' % CLOTHES["green"])
    panel = svg(600, 200, '<rect x="6" y="6" width="588" height="188" rx="40" fill="#FFF6E0"/>')
    cover = svg(540, 100, '<rect x="4" y="4" width="532" height="92" rx="46" fill="#3D2B4F" opacity="0.75" stroke="none"/>')
    return {"close.svg": close, "check.svg": check, "btn_store.svg": store, "panel_title.svg": panel,
            "close_cover.svg": cover}


def rasterise(svg_path, png_path, w, h):
    subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", png_path, svg_path], check=True)


def make_video(key, colour, kind, out_path, w=640, h=360, fps=24, seconds=5):
    tmp = tempfile.mkdtemp(prefix="houseads_")
    try:
        n = fps * seconds
        for i in range(n):
            sp = os.path.join(tmp, "f.svg")
            with open(sp, "w") as f:
                f.write(scene(w, h, colour, kind, i / n))
            rasterise(sp, os.path.join(tmp, "f%04d.png" % i), w, h)
        subprocess.run(
            ["ffmpeg", "-loglevel", "error", "-y", "-framerate", str(fps), "-i", os.path.join(tmp, "f%04d.png"),
             "-c:v", "libx264", "-preset", "slow", "-crf", "30", "-pix_fmt", "yuv420p", "-movflags", "+faststart",
             "-an", out_path],
            check=True,
        )
    finally:
        shutil.rmtree(tmp)


def main():
    video = "--no-video" not in sys.argv
    os.makedirs(OUT_FILES, exist_ok=True)
    for name, text in pieces().items():
        write(os.path.join(OUT_ART, name), text)
    for key, colour, kind in APPS:
        ip = os.path.join(OUT_ART, "icon_%s.svg" % key)
        bp = os.path.join(OUT_ART, "banner_%s.svg" % key)
        write(ip, icon(key, colour, kind))
        write(bp, scene(1200, 600, colour, kind, 0.12))
        rasterise(ip, os.path.join(OUT_FILES, "icon_%s.png" % key), 256, 256)
        rasterise(bp, os.path.join(OUT_FILES, "banner_%s.png" % key), 1200, 600)
        if video:
            make_video(key, colour, kind, os.path.join(OUT_FILES, "video_%s.mp4" % key))
    for f in sorted(os.listdir(OUT_FILES)):
        print("%-24s %7d bytes" % (f, os.path.getsize(os.path.join(OUT_FILES, f))))


if __name__ == "__main__":
    main()
