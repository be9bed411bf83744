#!/usr/bin/env python3
"""Writes the art of Game10's first arrangement (a train journey along a strip of houses).

The train itself is the complete journey's (make_train.py, assets/art/game10/); this adds the
houses, candies, gifts, Zubby's house, the ground and a sky that tiles sideways (its texture
scrolls). Colours are the four of the journey: orange, white, violet and red.
"""

import os

from colour_cues import cue_svg
from zubbyart import ART, CLOTHES, shade, svg, write

OUT = os.path.join(ART, "game10_first")
COLOURS = ["orange", "white", "violet", "red"]


def sky():
    # Tiles sideways: the clouds stay inside the picture, the edges are plain sky.
    body = """
<rect x="-10" y="-10" width="1940" height="620" fill="#A8E4FF" stroke="none"/>
<path d="M160 170 Q176 136 220 146 Q246 108 298 126 Q344 120 344 162 Q372 174 360 204 L166 204 Q136 196 160 170 Z" fill="#FFFFFF"/>
<path d="M820 110 Q832 86 864 92 Q884 66 920 78 Q952 76 952 104 Q972 112 964 132 L826 132 Q806 128 820 110 Z" fill="#FFFFFF"/>
<path d="M1400 220 Q1416 186 1460 196 Q1486 158 1538 176 Q1584 170 1584 212 Q1612 224 1600 254 L1406 254 Q1376 246 1400 220 Z" fill="#FFFFFF"/>
"""
    return svg(1920, 600, body)


def ground():
    sleepers = "".join('<rect x="%d" y="930" width="26" height="40" rx="6" fill="#9A6034" stroke-width="5"/>' % x
                       for x in range(10, 1920, 70))
    body = f"""
<path d="M-10 560 Q300 500 640 540 Q980 480 1320 530 Q1640 490 1930 520 L1930 1090 L-10 1090 Z" fill="#7DD67E"/>
<path d="M-10 700 Q480 660 960 700 Q1440 660 1930 700 L1930 1090 L-10 1090 Z" fill="#5DC96B"/>
{sleepers}
<path d="M-10 944 L1930 944 M-10 962 L1930 962" fill="none" stroke="#8A8A9A" stroke-width="8"/>
<rect x="-10" y="990" width="1940" height="100" fill="#E8DCCB"/>
"""
    return svg(1920, 1080, body)




def house(c, w=400, h=420, door="#C98A4B"):
    col = CLOTHES[c] if c in CLOTHES else c
    roof = shade(col, -0.3) if c != "white" else "#9B5CE0"
    body = f"""
<rect x="40" y="170" width="{w - 80}" height="{h - 190}" rx="14" fill="{col}"/>
<path d="M16 184 L{w // 2} 30 L{w - 16} 184 Z" fill="{roof}"/>
<rect x="70" y="210" width="80" height="80" rx="10" fill="#BFE9FF"/>
<rect x="{w - 150}" y="210" width="80" height="80" rx="10" fill="#BFE9FF"/>
<rect x="{w // 2 - 45}" y="{h - 140}" width="90" height="120" rx="30" fill="{door}"/>
<circle cx="{w // 2 + 25}" cy="{h - 80}" r="7" fill="#FFE04A" stroke-width="4"/>
{cue_svg(c, w // 2, 235, 56) if c in CLOTHES else ""}
"""
    return svg(w, h, body)


def candy(c):
    col = CLOTHES[c]
    stripe = "#FFFFFF" if c != "white" else "#FF8AC4"
    body = f"""
<path d="M20 50 L46 70 L46 90 L20 110 Z" fill="{col}"/>
<path d="M140 50 L114 70 L114 90 L140 110 Z" fill="{col}"/>
<ellipse cx="80" cy="80" rx="40" ry="34" fill="{col}"/>
<path d="M58 56 Q80 80 60 106 M84 48 Q106 80 86 112" fill="none" stroke="{stripe}" stroke-width="8"/>
{cue_svg(c, 80, 80, 30, opacity=1.0)}
"""
    return svg(160, 160, body)


def gift(c):
    col = CLOTHES[c]
    ribbon = "#F2483F" if c != "red" else "#FFD23F"
    body = f"""
<rect x="22" y="60" width="116" height="86" rx="10" fill="{col}"/>
<rect x="14" y="44" width="132" height="30" rx="8" fill="{shade(col, -0.15)}"/>
<path d="M80 44 L80 146" fill="none" stroke="{ribbon}" stroke-width="16"/>
<path d="M80 44 Q50 10 40 30 Q36 46 80 44 Q124 46 120 30 Q110 10 80 44 Z" fill="{ribbon}"/>
{cue_svg(c, 110, 108, 32)}
"""
    return svg(160, 160, body)


def main():
    write(os.path.join(OUT, "sky.svg"), sky())
    write(os.path.join(OUT, "ground.svg"), ground())
    for c in COLOURS:
        write(os.path.join(OUT, "house_%s.svg" % c), house(c))
        write(os.path.join(OUT, "candy_%s.svg" % c), candy(c))
        write(os.path.join(OUT, "gift_%s.svg" % c), gift(c))
    write(os.path.join(OUT, "house_zubby.svg"), house("#FF8A3D", 460, 480, "#3FA9F5"))


if __name__ == "__main__":
    main()
