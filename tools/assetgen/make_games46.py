#!/usr/bin/env python3
"""Writes the props of Game4 (car backpack) and Game6 (shadow match on scrolling strips).

Game4: a country road with a packing bench, the little car with its backpack basket, the
question bubble. Game6: a toy-shop wall with three conveyor belts, the belt, a slot cushion and
the thought bubble. Drawn at their display size in the kit's style (zubbyart).
"""

import os

from zubbyart import ART, OUTLINE, shade, svg, write


def game4_background():
    body = """
<rect x="-10" y="-10" width="1940" height="1100" fill="#A8E4FF" stroke="none"/>
<circle cx="1720" cy="120" r="70" fill="#FFE04A"/>
<path d="M260 140 Q276 110 316 118 Q340 86 386 102 Q426 98 426 134 Q452 144 442 170 L266 170 Q240 164 260 140 Z" fill="#FFFFFF"/>
<path d="M1180 200 Q1192 176 1224 182 Q1244 156 1280 168 Q1312 166 1312 194 Q1332 202 1324 222 L1186 222 Q1166 218 1180 200 Z" fill="#FFFFFF"/>
<path d="M-10 470 Q260 380 560 440 Q860 360 1160 430 Q1460 370 1700 420 Q1820 400 1930 420 L1930 800 L-10 800 Z" fill="#7DD67E"/>
<path d="M-10 560 Q400 500 900 560 Q1400 510 1930 560 L1930 800 L-10 800 Z" fill="#5DC96B"/>
<rect x="120" y="400" width="1680" height="34" rx="16" fill="#E7A866"/>
<rect x="120" y="396" width="1680" height="14" rx="7" fill="#F3C48E" stroke="none"/>
<rect x="170" y="430" width="30" height="120" rx="10" fill="#C98A4B"/>
<rect x="1720" y="430" width="30" height="120" rx="10" fill="#C98A4B"/>
<rect x="940" y="430" width="30" height="120" rx="10" fill="#C98A4B"/>
<circle cx="60" cy="640" r="70" fill="#4CC25A"/><rect x="44" y="660" width="32" height="110" rx="10" fill="#C98A4B"/>
<circle cx="1860" cy="620" r="80" fill="#4CC25A"/><rect x="1844" y="650" width="32" height="120" rx="10" fill="#C98A4B"/>
<g stroke-width="5"><circle cx="400" cy="700" r="12" fill="#FF8AC4"/><circle cx="430" cy="716" r="12" fill="#FFD23F"/>
<circle cx="1500" cy="690" r="12" fill="#FFFFFF"/><circle cx="1530" cy="706" r="12" fill="#FF8AC4"/></g>
<rect x="-10" y="780" width="1940" height="320" fill="#6E6E7E"/>
<rect x="-10" y="772" width="1940" height="22" fill="#B8B8C4"/>
<g fill="#FFFFFF" stroke="none">
<rect x="40" y="1000" width="160" height="18" rx="9"/><rect x="360" y="1000" width="160" height="18" rx="9"/>
<rect x="680" y="1000" width="160" height="18" rx="9"/><rect x="1000" y="1000" width="160" height="18" rx="9"/>
<rect x="1320" y="1000" width="160" height="18" rx="9"/><rect x="1640" y="1000" width="160" height="18" rx="9"/>
</g>
"""
    return svg(1920, 1080, body)


def car(colour="#3FA9F5"):
    dark = shade(colour, -0.25)
    # Facing right: bonnet at the right, the backpack basket at the back (left), open top.
    body = f"""
<path d="M30 270 L30 190 Q30 160 60 156 L330 150 L380 96 Q392 82 414 82 L470 82 Q490 82 502 98 L546 160 Q584 166 586 204 L586 270 Z" fill="{colour}"/>
<path d="M392 104 L472 104 L510 158 L360 158 Z" fill="#BFE9FF" stroke-width="6"/>
<path d="M30 232 L586 232" fill="none" stroke="{dark}" stroke-width="14"/>
<path d="M30 232 L586 232" fill="none" stroke-width="4" opacity="0.5"/>
<rect x="560" y="196" width="30" height="22" rx="8" fill="#FFE04A" stroke-width="5"/>
<rect x="26" y="200" width="24" height="26" rx="6" fill="#F2483F" stroke-width="5"/>
<path d="M48 70 L296 70 L282 160 L62 160 Z" fill="#E7A866"/>
<path d="M60 100 L290 100 M56 130 L286 130" fill="none" stroke="#C98A4B" stroke-width="6"/>
<path d="M48 70 L296 70" fill="none" stroke-width="10"/>
<path d="M110 70 Q172 10 234 70" fill="none" stroke="#C98A4B" stroke-width="14"/>
<circle cx="140" cy="284" r="54" fill="#4A4A58"/><circle cx="140" cy="284" r="22" fill="#D8D8E0"/>
<circle cx="470" cy="284" r="54" fill="#4A4A58"/><circle cx="470" cy="284" r="22" fill="#D8D8E0"/>
<path d="M350 170 Q420 168 440 200" fill="none" stroke="#FFFFFF" stroke-width="9" opacity="0.5"/>
"""
    return svg(600, 360, body)


def question_bubble():
    body = """
<path d="M40 40 Q40 14 70 14 L250 14 Q280 14 280 44 L280 176 Q280 204 250 204 L104 204 L44 250 L66 204 Q40 204 40 176 Z" fill="#FFFFFF"/>
<path d="M70 40 Q60 44 60 64" fill="none" stroke="#A8E4FF" stroke-width="8"/>
"""
    return svg(300, 260, body)


def game6_background():
    colours = ["#F2483F", "#FFD23F", "#3C8DF0", "#4CC25A", "#FF8AC4", "#9B5CE0"]
    flags = []
    for i, x in enumerate(range(40, 1920, 120)):
        t = (x + 30) / 1920.0
        y = 20 + 70 * 4 * t * (1 - t)  # on the string's curve (a parabola through its ends)
        flags.append('<path d="M%d %d L%d %d L%d %d Z" fill="%s" stroke-width="5"/>'
                     % (x, y, x + 60, y, x + 30, y + 60, colours[i % len(colours)]))
    body = """
<rect x="-10" y="-10" width="1940" height="1100" fill="#FFE9C2" stroke="none"/>
<g stroke="none" fill="#FFDDA8">
<rect x="0" y="0" width="120" height="1080"/><rect x="240" y="0" width="120" height="1080"/>
<rect x="480" y="0" width="120" height="1080"/><rect x="720" y="0" width="120" height="1080"/>
<rect x="960" y="0" width="120" height="1080"/><rect x="1200" y="0" width="120" height="1080"/>
<rect x="1440" y="0" width="120" height="1080"/><rect x="1680" y="0" width="120" height="1080"/>
</g>
<path d="M-10 20 Q960 90 1930 20" fill="none" stroke-width="6"/>
{flags}
<rect x="-10" y="880" width="1940" height="210" fill="#E7A866"/>
<path d="M-10 880 L1930 880" fill="none" stroke-width="8"/>
<g fill="none" stroke="#C98A4B" stroke-width="6">
<path d="M-10 950 L1930 950"/><path d="M-10 1020 L1930 1020"/>
</g>
<ellipse cx="1680" cy="895" rx="220" ry="32" fill="#FF8AC4" opacity="0.8"/>
""".replace("{flags}", "\n".join(flags))
    return svg(1920, 1080, body)


def belt():
    rollers = "".join('<circle cx="%d" cy="196" r="14" fill="#D8D8E0" stroke-width="5"/>' % x
                      for x in range(60, 1400, 120))
    body = f"""
<rect x="10" y="150" width="1380" height="60" rx="30" fill="#6E6E7E"/>
{rollers}
<rect x="10" y="146" width="1380" height="22" rx="11" fill="#9A9AAA"/>
<rect x="30" y="206" width="22" height="12" rx="4" fill="#4A4A58" stroke="none"/>
"""
    return svg(1400, 220, body)


def slot():
    body = """
<ellipse cx="110" cy="178" rx="92" ry="18" fill="#3D2B4F" opacity="0.18" stroke="none"/>
<rect x="18" y="20" width="184" height="160" rx="36" fill="#FFFFFF" opacity="0.85"/>
<path d="M42 44 Q52 30 78 30" fill="none" stroke="#A8E4FF" stroke-width="8"/>
"""
    return svg(220, 200, body)


def thought_bubble():
    body = """
<path d="M70 210 Q20 200 30 150 Q10 100 60 80 Q70 30 130 40 Q170 0 220 30 Q280 10 310 60 Q370 70 360 130 Q380 190 320 210 Q300 250 240 236 Q190 262 150 236 Q100 250 70 210 Z" fill="#FFFFFF"/>
<circle cx="120" cy="266" r="18" fill="#FFFFFF"/>
<circle cx="96" cy="300" r="11" fill="#FFFFFF"/>
<path d="M70 110 Q76 80 110 72" fill="none" stroke="#A8E4FF" stroke-width="9"/>
"""
    return svg(380, 320, body)


def main():
    write(os.path.join(ART, "game4", "background.svg"), game4_background())
    write(os.path.join(ART, "game4", "car.svg"), car())
    write(os.path.join(ART, "game4", "bubble.svg"), question_bubble())
    write(os.path.join(ART, "game6", "background.svg"), game6_background())
    write(os.path.join(ART, "game6", "belt.svg"), belt())
    write(os.path.join(ART, "game6", "slot.svg"), slot())
    write(os.path.join(ART, "game6", "thought.svg"), thought_bubble())


if __name__ == "__main__":
    main()
