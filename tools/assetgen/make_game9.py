#!/usr/bin/env python3
"""Writes Game9's wrapped gifts (red, white, orange, violet), the walker's gift sack and the
snowy schoolyard.

Placement (pixels, y down from the top of each picture):
  gift_<c>.svg  200x200: the box y 70..190, the bow above; a white plate for the colour cue is
                centred at (100, 132), radius 34.
  sack.svg      200x220: carried on the back; its neck (the hand's grip) is at (100, 40).
  background.svg 1920x1080: the children stand on the snow at y 700..760, gifts are left on the
                path y 900..980.
"""

import os

from colour_cues import cue_svg
from zubbyart import ART, CLOTHES, OUTLINE, SVG_CLOSE, shade, svg_open, write

GIFT_COLOURS = ["red", "white", "orange", "violet"]
RIBBON = {"red": "#FFD23F", "white": "#F2483F", "orange": "#3C8DF0", "violet": "#FFD23F"}


head = svg_open
TAIL = SVG_CLOSE


def gift(name):
    c = CLOTHES[name]
    r = RIBBON[name]
    dark = shade(c, -0.3) if name != "white" else "#C9C9D6"
    return head(200, 200, "a wrapped gift; the white plate carries the colour cue") + f"""
<path d="M100 66 Q62 18 44 42 Q32 66 100 70 Q168 66 156 42 Q138 18 100 66 Z" fill="{r}"/>
<rect x="22" y="70" width="156" height="120" rx="12" fill="{c}"/>
<rect x="16" y="64" width="168" height="34" rx="10" fill="{dark}"/>
<rect x="88" y="64" width="24" height="126" fill="{r}"/>
<circle cx="100" cy="140" r="34" fill="#FFFFFF" stroke-width="7"/>
{cue_svg(name, 100, 140, 46)}
<path d="M34 110 L34 176" fill="none" stroke="#FFFFFF" stroke-width="7" opacity="0.5"/>
""" + TAIL


def sack():
    return head(200, 220, "the walker's gift sack") + """
<path d="M70 44 Q20 90 24 150 Q28 210 100 212 Q172 210 176 150 Q180 90 130 44 Z" fill="#C98A4B"/>
<path d="M66 40 Q100 56 134 40" fill="none" stroke="#F2483F" stroke-width="14"/>
<path d="M78 30 Q100 0 122 30" fill="#FFD23F"/>
<path d="M48 120 Q52 90 70 76" fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.5"/>
<circle cx="90" cy="140" r="10" fill="#9A6034" stroke-width="5"/><circle cx="130" cy="170" r="8" fill="#9A6034" stroke-width="5"/>
""" + TAIL


def background():
    flakes = "".join('<circle cx="%d" cy="%d" r="%d" fill="#FFFFFF" stroke="none"/>' % (x, y, r)
                     for x, y, r in [(140, 90, 8), (420, 200, 6), (760, 70, 9), (1040, 180, 7), (1320, 60, 8),
                                     (1600, 210, 6), (1820, 110, 9), (260, 330, 6), (980, 320, 5),
                                     (1460, 340, 7), (640, 420, 5), (1760, 420, 6)])
    trees = "".join(
        f'<path d="M{x} {y} L{x - 70} {y + 150} L{x + 70} {y + 150} Z" fill="#4CC25A"/>'
        f'<path d="M{x} {y + 60} L{x - 90} {y + 230} L{x + 90} {y + 230} Z" fill="#3FA34D"/>'
        f'<rect x="{x - 16}" y="{y + 230}" width="32" height="50" fill="#9A6034"/>'
        for x, y in [(160, 420), (1780, 400)])
    return head(1920, 1080, "Game9: a snowy schoolyard") + f"""
<rect x="-10" y="-10" width="1940" height="1100" fill="#BFE3FF" stroke="none"/>
{flakes}
<rect x="520" y="300" width="880" height="400" rx="16" fill="#FFE9C2"/>
<path d="M480 320 L960 140 L1440 320 Z" fill="#F2483F"/>
<rect x="600" y="380" width="140" height="120" rx="12" fill="#BFE9FF"/><rect x="1180" y="380" width="140" height="120" rx="12" fill="#BFE9FF"/>
<rect x="890" y="520" width="140" height="180" rx="40" fill="#9B5CE0"/>
{trees}
<path d="M-10 660 Q480 620 960 650 Q1440 620 1930 660 L1930 1090 L-10 1090 Z" fill="#FFFFFF"/>
<path d="M-10 860 Q960 820 1930 860 L1930 1010 Q960 970 -10 1010 Z" fill="#E3EEF8"/>
""" + TAIL


def main():
    d = os.path.join(ART, "game9")
    for name in GIFT_COLOURS:
        write(os.path.join(d, "gift_%s.svg" % name), gift(name))
    write(os.path.join(d, "sack.svg"), sack())
    write(os.path.join(d, "background.svg"), background())


if __name__ == "__main__":
    main()
