#!/usr/bin/env python3
"""Makes the application icon: Zubby's head and face on a rounded sky tile.

Writes packaging/icons/zubby.svg and PNGs at the sizes desktops ask for
(rasterised with rsvg-convert, which gives the same pixels on every run).

  python3 make_icon.py
"""

import os
import re
import subprocess

from zubbyart import ART, OUTLINE, ROOT

OUT = os.path.join(ROOT, "packaging", "icons")
SIZES = [16, 24, 32, 48, 64, 128, 256, 512]


def body(path):
    """The drawing inside a part's <svg>, with its outer group, and its size."""
    text = open(path).read()
    w, h = (float(v) for v in re.search(r'width="([\d.]+)" height="([\d.]+)"', text).groups())
    inner = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    return inner, w, h


def icon_svg():
    head, hw, hh = body(os.path.join(ART, "characters", "Zubby", "head.svg"))
    face, fw, fh = body(os.path.join(ART, "characters", "Zubby", "face.svg"))
    # The rig puts the face's centre 95 px above the head's pivot (0.5, 0.08 from the bottom).
    fx, fy = hw / 2 - fw / 2, hh * (1 - 0.08) - 95 - fh / 2
    scale = 430 / hw
    ox, oy = (512 - hw * scale) / 2, 60
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">\n'
        '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#A8E4FF"/><stop offset="1" stop-color="#D9F3FF"/></linearGradient></defs>\n'
        '<rect x="16" y="16" width="480" height="480" rx="96" fill="url(#sky)" stroke="%s" stroke-width="14"/>\n'
        '<path d="M23 400 Q256 350 489 400 L489 400 Q489 489 400 489 L112 489 Q23 489 23 400 Z" fill="#8FD37A"/>\n'
        '<g transform="translate(%g %g) scale(%g)">%s<g transform="translate(%g %g)">%s</g></g>\n'
        "</svg>\n" % (OUTLINE, ox, oy, scale, head, fx, fy, face)
    )


def main():
    os.makedirs(OUT, exist_ok=True)
    svg = os.path.join(OUT, "zubby.svg")
    with open(svg, "w") as f:
        f.write(icon_svg())
    for size in SIZES:
        png = os.path.join(OUT, "zubby_%d.png" % size)
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", png, svg], check=True)


if __name__ == "__main__":
    main()
