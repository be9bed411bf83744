#!/usr/bin/env python3
"""Writes Game2's sunny street (Game3's intro drives the bus along it too) in pieces: the sky is a
flat colour (#A8E4FF) and the pavement and road flat bands, drawn by kit::street; over the sky come
the sun, a cloud, the hills as an opaque strip (sky behind them, y 490..700), the three houses and two
trees, each cut to its own box, and one lane mark drawn six times on the road (y 966).

Children wait on the pavement (y 700..860); the bus drives on the road (y 860..1080).
"""

import os

from zubbyart import ART, cut, write

SKY = "#A8E4FF"
HILLS_TOP = 490  # above the hills' outline: from this row to the pavement the strip is opaque


def hills():
    return ('<rect x="-10" y="%d" width="1940" height="220" fill="%s" stroke="none"/>' % (HILLS_TOP - 10, SKY)
            + '<path d="M-10 560 Q200 500 400 540 Q700 470 1000 530 Q1300 480 1600 520 Q1800 490 1930 520 '
            'L1930 710 L-10 710 Z" fill="#7DD67E"/>')


PIECES = [
    ("sun", (1622, 52, 156, 156), '<circle cx="1700" cy="130" r="70" fill="#FFE04A"/>', "the sun over the street"),
    ("cloud", (270, 88, 230, 100),
     '<path d="M300 150 Q316 120 356 128 Q380 96 426 112 Q466 108 466 144 Q492 154 482 180 L306 180 '
     'Q280 174 300 150 Z" fill="#FFFFFF"/>', "a cloud over the street"),
    ("hills", (0, HILLS_TOP, 1920, 700 - HILLS_TOP), hills(),
     "the green hills behind the street; opaque, with the sky behind them"),
    ("house_pink", (52, 222, 356, 478),
     '<rect x="80" y="330" width="300" height="370" rx="14" fill="#FF8AC4"/>'
     '<path d="M60 340 L230 230 L400 340 Z" fill="#9B5CE0"/>'
     '<rect x="130" y="400" width="80" height="80" rx="10" fill="#BFE9FF"/>'
     '<rect x="250" y="400" width="80" height="80" rx="10" fill="#BFE9FF"/>'
     '<rect x="190" y="560" width="80" height="140" rx="30" fill="#FFD23F"/>', "the pink house"),
    ("house_yellow", (492, 282, 316, 418),
     '<rect x="520" y="380" width="260" height="320" rx="14" fill="#FFD23F"/>'
     '<path d="M500 390 L650 290 L800 390 Z" fill="#F2483F"/>'
     '<rect x="560" y="440" width="70" height="70" rx="10" fill="#BFE9FF"/>'
     '<rect x="670" y="440" width="70" height="70" rx="10" fill="#BFE9FF"/>'
     '<rect x="610" y="580" width="80" height="120" rx="30" fill="#3C8DF0"/>', "the yellow house"),
    ("house_blue", (1112, 192, 376, 508),
     '<rect x="1140" y="300" width="320" height="400" rx="14" fill="#7FD3F5"/>'
     '<path d="M1120 310 L1300 200 L1480 310 Z" fill="#FF9A2E"/>'
     '<rect x="1190" y="370" width="90" height="90" rx="10" fill="#FFFFFF"/>'
     '<rect x="1320" y="370" width="90" height="90" rx="10" fill="#FFFFFF"/>'
     '<rect x="1260" y="560" width="90" height="140" rx="30" fill="#F2483F"/>', "the blue house"),
    ("tree_big", (1542, 412, 196, 288),
     '<rect x="1620" y="560" width="40" height="140" rx="12" fill="#C98A4B"/>'
     '<circle cx="1640" cy="510" r="90" fill="#4CC25A"/>', "the big tree on the street"),
    ("tree_small", (850, 492, 136, 208),
     '<rect x="900" y="600" width="34" height="100" rx="12" fill="#C98A4B"/>'
     '<circle cx="917" cy="560" r="60" fill="#5DC96B"/>', "the small tree on the street"),
    ("lane_mark", (60, 966, 160, 20), '<rect x="60" y="966" width="160" height="20" rx="10" fill="#FFFFFF" stroke="none"/>',
     "a white mark on the road, drawn six times"),
]


def main():
    for name, box, body, note in PIECES:
        write(os.path.join(ART, "game2", name + ".svg"), cut(box, body, note, stroke=8))


if __name__ == "__main__":
    main()
