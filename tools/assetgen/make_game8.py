#!/usr/bin/env python3
"""Writes Game8's gift boxes (open box, lid, question bubble) and the toys that go in them.

Placement (pixels, y down from the top of each picture):
  box_<c>.svg   300x240: the box without its lid, open at the top (opening y 40..70).
  lid_<c>.svg   300x240, the same canvas: the lid closed on the box; drawn over it and faded in.
  question.svg  220x240: a bubble whose round part (centre (110, 104), radius 92) holds the asked-for
                toy; its tail points down at the box.
  toy_<name>.svg 200x200, centred.
"""

import os

from zubbyart import ART, CLOTHES, OUTLINE, SVG_CLOSE, shade, svg_open, write

BOX_COLOURS = ["red", "blue", "green", "yellow"]
RIBBON = {"red": "#FFD23F", "blue": "#FF8AC4", "green": "#FFFFFF", "yellow": "#9B5CE0"}


head = svg_open
TAIL = SVG_CLOSE


def box(name):
    c = CLOTHES[name]
    dark = shade(c, -0.35)
    r = RIBBON[name]
    return head(300, 240, "an open gift box; its lid is a separate picture on the same canvas") + f"""
<path d="M24 56 L276 56 L266 74 L34 74 Z" fill="{dark}"/>
<path d="M34 70 L266 70 L258 226 Q258 234 250 234 L50 234 Q42 234 42 226 Z" fill="{c}"/>
<rect x="128" y="70" width="44" height="164" fill="{r}"/>
<path d="M56 90 L60 210" fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.5"/>
""" + TAIL


def lid(name):
    c = CLOTHES[name]
    r = RIBBON[name]
    return head(300, 240, "the lid closed on the box") + f"""
<path d="M150 40 Q110 -4 92 22 Q80 46 150 46 Q220 46 208 22 Q190 -4 150 40 Z" fill="{r}"/>
<rect x="16" y="40" width="268" height="46" rx="10" fill="{shade(c, 0.1)}"/>
<rect x="128" y="40" width="44" height="46" fill="{r}"/>
<path d="M30 52 L120 52" fill="none" stroke="#FFFFFF" stroke-width="7" opacity="0.55"/>
""" + TAIL


def question():
    return head(220, 240, "the question bubble; the asked-for toy sits in the round part") + """
<path d="M110 226 L84 186 L136 186 Z" fill="#FFFFFF"/>
<circle cx="110" cy="104" r="92" fill="#FFFFFF"/>
<path d="M86 188 L134 188" fill="none" stroke="#FFFFFF" stroke-width="12"/>
<path d="M40 70 Q56 30 100 22" fill="none" stroke="#FFE04A" stroke-width="8" opacity="0.8"/>
""" + TAIL


TOYS = {
    "ball": """<circle cx="100" cy="104" r="78" fill="#F2483F"/>
<path d="M26 90 Q100 130 174 90" fill="none" stroke-width="7"/><path d="M30 86 Q100 124 170 86 L172 104 Q100 146 28 104 Z" fill="#FFFFFF"/>
<path d="M100 26 Q70 104 100 182" fill="none" stroke="#FFD23F" stroke-width="14"/>
<path d="M56 56 Q70 38 94 34" fill="none" stroke="#FFFFFF" stroke-width="9" opacity="0.6"/>""",
    "duck": """<path d="M36 120 Q40 180 110 178 Q176 176 178 126 Q150 136 130 118 Z" fill="#FFD23F"/>
<circle cx="96" cy="80" r="44" fill="#FFD23F"/>
<path d="M52 80 L18 92 L52 100 Z" fill="#FF9A2E"/>
<circle cx="84" cy="70" r="8" fill="#3D2B4F" stroke="none"/>
<path d="M110 140 Q132 128 150 140" fill="none" stroke-width="6"/>""",
    "teddy": """<circle cx="56" cy="46" r="22" fill="#C98A4B"/><circle cx="144" cy="46" r="22" fill="#C98A4B"/>
<ellipse cx="100" cy="146" rx="58" ry="46" fill="#C98A4B"/>
<circle cx="100" cy="78" r="50" fill="#C98A4B"/>
<ellipse cx="100" cy="96" rx="22" ry="16" fill="#FFE9C2"/>
<circle cx="100" cy="90" r="6" fill="#3D2B4F" stroke="none"/>
<circle cx="80" cy="68" r="6" fill="#3D2B4F" stroke="none"/><circle cx="120" cy="68" r="6" fill="#3D2B4F" stroke="none"/>
<ellipse cx="100" cy="150" rx="26" ry="22" fill="#FFE9C2"/>""",
    "car": """<path d="M20 140 L20 112 Q20 96 40 94 L62 62 Q70 52 84 52 L130 52 Q142 52 150 62 L170 94 Q184 96 184 112 L184 140 Z" fill="#3C8DF0"/>
<path d="M74 68 L92 68 L92 94 L58 94 Z M106 68 L128 68 L146 94 L106 94 Z" fill="#BFE9FF" stroke-width="5"/>
<circle cx="58" cy="146" r="22" fill="#4A4A58"/><circle cx="146" cy="146" r="22" fill="#4A4A58"/>
<circle cx="58" cy="146" r="8" fill="#C8C8D2" stroke-width="4"/><circle cx="146" cy="146" r="8" fill="#C8C8D2" stroke-width="4"/>""",
    "rocket": """<path d="M100 18 Q146 58 140 132 L60 132 Q54 58 100 18 Z" fill="#F8F8F2"/>
<circle cx="100" cy="78" r="20" fill="#3C8DF0" stroke-width="6"/>
<path d="M60 104 L30 150 L62 140 Z M140 104 L170 150 L138 140 Z" fill="#F2483F"/>
<path d="M76 134 Q100 194 124 134 Z" fill="#FF9A2E"/>
<path d="M88 134 Q100 168 112 134 Z" fill="#FFD23F" stroke-width="5"/>""",
    "drum": """<path d="M36 70 L36 150 Q100 186 164 150 L164 70 Z" fill="#F2483F"/>
<ellipse cx="100" cy="70" rx="64" ry="24" fill="#FFE9C2"/>
<path d="M40 96 L70 160 L100 104 L130 164 L160 96" fill="none" stroke="#FFD23F" stroke-width="9"/>
<path d="M120 20 L150 56 M162 22 L144 56" fill="none" stroke="#C98A4B" stroke-width="10"/>""",
    "boat": """<path d="M20 126 L180 126 Q168 176 120 176 L64 176 Q30 176 20 126 Z" fill="#F2483F"/>
<path d="M100 28 L100 120" fill="none" stroke-width="8"/>
<path d="M106 32 L160 108 L106 108 Z" fill="#FFFFFF"/>
<path d="M94 48 L50 108 L94 108 Z" fill="#FFD23F"/>
<path d="M40 150 L160 150" fill="none" stroke="#FFFFFF" stroke-width="7" opacity="0.6"/>""",
    "kite": """<path d="M100 16 L156 82 L100 150 L44 82 Z" fill="#4CC25A"/>
<path d="M100 16 L100 150 M44 82 L156 82" fill="none" stroke-width="6"/>
<path d="M100 16 L156 82 L100 82 Z" fill="#FFD23F" stroke-width="6"/>
<path d="M100 150 Q80 168 104 176 Q124 184 104 194" fill="none" stroke-width="6"/>
<path d="M86 166 L76 160 L82 172 Z M110 182 L122 176 L118 190 Z" fill="#F2483F" stroke-width="4"/>""",
    "robot": """<path d="M100 20 L100 40" fill="none" stroke-width="7"/><circle cx="100" cy="18" r="9" fill="#F2483F" stroke-width="5"/>
<rect x="56" y="40" width="88" height="64" rx="14" fill="#C8C8D2"/>
<circle cx="82" cy="70" r="10" fill="#3FA9F5" stroke-width="5"/><circle cx="118" cy="70" r="10" fill="#3FA9F5" stroke-width="5"/>
<rect x="48" y="110" width="104" height="66" rx="14" fill="#9B5CE0"/>
<rect x="80" y="128" width="40" height="26" rx="6" fill="#FFD23F" stroke-width="5"/>
<path d="M48 124 L26 150 M152 124 L174 150" fill="none" stroke-width="10"/>""",
    "dino": """<path d="M30 150 Q20 100 60 96 Q70 60 104 58 L112 26 Q134 14 150 30 Q166 46 148 62 L134 66 Q150 110 138 150 Z" fill="#4CC25A"/>
<circle cx="140" cy="38" r="6" fill="#3D2B4F" stroke="none"/>
<path d="M74 96 L82 80 L92 96 M96 84 L104 66 L114 84" fill="#FFD23F" stroke-width="5"/>
<path d="M56 150 L56 178 L80 178 L80 150 M104 150 L104 178 L128 178 L128 150" fill="#4CC25A"/>""",
}


def background():
    garland = "".join(
        f'<path d="M{x} 96 L{x + 40} 96 L{x + 20} 150 Z" fill="{c}" stroke-width="5"/>'
        for x, c in zip(range(120, 1800, 120), ["#F2483F", "#FFD23F", "#4CC25A", "#3C8DF0", "#FF8AC4",
                                                "#9B5CE0", "#FF9A2E"] * 3))
    return head(1920, 1080, "Game8: a party room; boxes stand on the table (y 320..620), toys wait in front") + f"""
<rect x="-10" y="-10" width="1940" height="1100" fill="#FFE9C2" stroke="none"/>
<path d="M-10 80 Q480 130 960 90 Q1440 130 1930 80" fill="none" stroke-width="6"/>
{garland}
<rect x="120" y="200" width="260" height="200" rx="16" fill="#BFE9FF"/>
<path d="M250 200 L250 400 M120 300 L380 300" fill="none" stroke-width="8"/>
<rect x="1540" y="200" width="260" height="200" rx="16" fill="#BFE9FF"/>
<path d="M1670 200 L1670 400 M1540 300 L1800 300" fill="none" stroke-width="8"/>
<rect x="-10" y="560" width="1940" height="60" fill="#C98A4B"/>
<rect x="-10" y="620" width="1940" height="470" fill="#E7A866"/>
<path d="M-10 700 L1930 700 M-10 820 L1930 820 M-10 960 L1930 960" fill="none" stroke="#C98A4B" stroke-width="6"/>
""" + TAIL


def toy(body):
    return head(200, 200, "a toy") + body + "\n" + TAIL


def main():
    d = os.path.join(ART, "game8")
    for name in BOX_COLOURS:
        write(os.path.join(d, "box_%s.svg" % name), box(name))
        write(os.path.join(d, "lid_%s.svg" % name), lid(name))
    write(os.path.join(d, "question.svg"), question())
    write(os.path.join(d, "background.svg"), background())
    for name, body in TOYS.items():
        write(os.path.join(d, "toy_%s.svg" % name), toy(body))


if __name__ == "__main__":
    main()
