#!/usr/bin/env python3
"""Writes the round buttons, the ten game tiles and the four bus colours.

These share one base shape each, so they are drawn from code; the one-off
pictures (backgrounds, panels, logo, effects) are hand-written SVG files.
Only the SVG subset that small engine rasterisers support is used: no <text>,
<use>, clip paths, masks or filters.
"""

import os

from colour_cues import cue_svg
from zubbyart import ART, OUTLINE, shade, write

BTN = 180


def round_button(colour, icon):
    dark = shade(colour, -0.28)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{BTN}" height="{BTN}" viewBox="0 0 {BTN} {BTN}">
<g stroke="{OUTLINE}" stroke-width="7" stroke-linejoin="round" stroke-linecap="round">
<circle cx="90" cy="96" r="78" fill="{dark}"/>
<circle cx="90" cy="86" r="78" fill="{colour}"/>
<path d="M40 56 Q58 30 92 26" fill="none" stroke="#FFFFFF" stroke-width="10" opacity="0.55"/>
{icon}
</g>
</svg>
"""


ICONS = {
    "play": ("#4CC25A", '<path d="M70 50 L128 86 L70 122 Z" fill="#FFFFFF"/>'),
    "home": ("#3C8DF0", '<path d="M46 88 L90 50 L134 88 L122 88 L122 124 L58 124 L58 88 Z" fill="#FFFFFF"/>'
                        '<rect x="80" y="98" width="20" height="26" rx="4" fill="#FFB24A" stroke-width="5"/>'),
    "replay": ("#FF9A2E", '<path d="M120 104 A36 36 0 1 1 114 60" fill="none" stroke-width="30"/>'
                          '<path d="M120 104 A36 36 0 1 1 114 60" fill="none" stroke="#FFFFFF" stroke-width="15"/>'
                          '<path d="M100 38 L138 56 L106 80 Z" fill="#FFFFFF"/>'),
    "next": ("#4CC25A", '<path d="M50 74 L96 74 L96 52 L134 86 L96 120 L96 98 L50 98 Z" fill="#FFFFFF"/>'),
    "menu": ("#9B5CE0", "".join('<rect x="%d" y="%d" width="32" height="32" rx="8" fill="#FFFFFF"/>' % (x, y)
                                for x in (54, 94) for y in (50, 90))),
    "close": ("#F2483F", '<path d="M62 58 L118 114 M118 58 L62 114" fill="none" stroke-width="32"/>'
                         '<path d="M62 58 L118 114 M118 58 L62 114" fill="none" stroke="#FFFFFF" stroke-width="18"/>'
),
}


# --- game tiles: one little picture per game, the number is left to the engine

def tile(colour, icon):
    dark = shade(colour, -0.28)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="220" height="220" viewBox="0 0 220 220">
<g stroke="{OUTLINE}" stroke-width="7" stroke-linejoin="round" stroke-linecap="round">
<rect x="10" y="20" width="200" height="190" rx="40" fill="{dark}"/>
<rect x="10" y="10" width="200" height="188" rx="40" fill="{colour}"/>
<rect x="28" y="26" width="164" height="154" rx="30" fill="#FFFFFF" opacity="0.9"/>
<path d="M30 64 Q36 32 70 26" fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.7"/>
{icon}
</g>
</svg>
"""


GAME_ICONS = [
    # 1 pairs of socks
    ("#FF8AC4", '<path d="M56 52 L86 52 L86 110 L104 116 Q118 122 112 138 Q106 150 90 146 L66 140 Q52 136 54 120 Z" fill="#3C8DF0"/>'
                '<path d="M112 52 L142 52 L142 110 L160 116 Q174 122 168 138 Q162 150 146 146 L122 140 Q108 136 110 120 Z" fill="#3C8DF0"/>'
                '<path d="M54 66 L86 66 M110 66 L142 66" fill="none" stroke="#FFFFFF" stroke-width="8"/>'),
    # 2 bus
    ("#FFD23F", '<rect x="40" y="60" width="140" height="76" rx="16" fill="#F2483F"/>'
                '<rect x="54" y="72" width="30" height="26" rx="5" fill="#BFE9FF" stroke-width="5"/>'
                '<rect x="94" y="72" width="30" height="26" rx="5" fill="#BFE9FF" stroke-width="5"/>'
                '<rect x="134" y="72" width="30" height="26" rx="5" fill="#BFE9FF" stroke-width="5"/>'
                '<circle cx="72" cy="140" r="14" fill="#4A4A58"/><circle cx="148" cy="140" r="14" fill="#4A4A58"/>'),
    # 3 teddy toy
    ("#4CC25A", '<circle cx="82" cy="62" r="14" fill="#C98A4B"/><circle cx="138" cy="62" r="14" fill="#C98A4B"/>'
                '<ellipse cx="110" cy="134" rx="34" ry="30" fill="#C98A4B"/>'
                '<circle cx="110" cy="86" r="32" fill="#C98A4B"/>'
                '<ellipse cx="110" cy="96" rx="13" ry="9" fill="#F3D3AE" stroke-width="4"/>'
                '<circle cx="98" cy="80" r="4" fill="#3D2B4F" stroke="none"/><circle cx="122" cy="80" r="4" fill="#3D2B4F" stroke="none"/>'),
    # 4 car
    ("#3C8DF0", '<path d="M40 124 L40 104 Q40 94 52 92 L74 70 Q80 64 92 64 L130 64 Q142 64 150 74 L166 92 Q180 94 180 106 L180 124 Z" fill="#FF9A2E"/>'
                '<path d="M82 76 L104 76 L104 92 L68 92 Z M114 76 L136 76 L152 92 L114 92 Z" fill="#BFE9FF" stroke-width="5"/>'
                '<circle cx="72" cy="128" r="15" fill="#4A4A58"/><circle cx="148" cy="128" r="15" fill="#4A4A58"/>'),
    # 5 surprise egg
    ("#9B5CE0", '<path d="M110 40 Q156 42 158 106 Q158 152 110 154 Q62 152 62 106 Q64 42 110 40 Z" fill="#FFD23F"/>'
                '<path d="M64 104 L80 92 L96 106 L112 92 L128 106 L144 92 L158 104" fill="none" stroke-width="6"/>'
                '<circle cx="92" cy="130" r="7" fill="#FF8AC4" stroke-width="4"/><circle cx="128" cy="126" r="7" fill="#4CC25A" stroke-width="4"/>'
                '<circle cx="112" cy="66" r="6" fill="#3C8DF0" stroke-width="4"/>'),
    # 6 shadow match
    ("#FF9A2E", '<path d="M126 50 L135 76 L162 77 L141 94 L148 120 L126 105 L104 120 L111 94 L90 77 L117 76 Z" fill="#4A4A58" opacity="0.55" stroke="none"/>'
                '<path d="M92 70 L101 96 L128 97 L107 114 L114 140 L92 125 L70 140 L77 114 L56 97 L83 96 Z" fill="#FFD23F"/>'),
    # 7 open the box
    ("#F2483F", '<path d="M54 94 L166 94 L160 150 L60 150 Z" fill="#C98A4B"/>'
                '<path d="M54 94 L34 64 L98 58 L110 94 Z" fill="#E0A96A"/>'
                '<path d="M166 94 L186 64 L122 58 L110 94 Z" fill="#E0A96A"/>'
                '<circle cx="110" cy="56" r="14" fill="#3C8DF0"/><path d="M94 40 L100 48 M126 40 L120 48 M110 34 L110 28" fill="none" stroke-width="5"/>'),
    # 8 gift boxes
    ("#4CC25A", '<rect x="52" y="84" width="116" height="68" rx="8" fill="#FF8AC4"/>'
                '<rect x="44" y="68" width="132" height="24" rx="6" fill="#FF8AC4"/>'
                '<path d="M110 68 L110 152" fill="none" stroke="#FFD23F" stroke-width="14"/>'
                '<path d="M110 68 Q86 40 76 56 Q72 70 110 68 Q148 70 144 56 Q134 40 110 68 Z" fill="#FFD23F"/>'),
    # 9 gift delivery (gift with a flying arrow)
    ("#FFD23F", '<rect x="92" y="82" width="80" height="64" rx="8" fill="#9B5CE0"/>'
                '<path d="M132 82 L132 146 M92 112 L172 112" fill="none" stroke="#FFD23F" stroke-width="10"/>'
                '<path d="M40 86 L76 86 M32 110 L76 110 M44 134 L76 134" fill="none" stroke="#3C8DF0" stroke-width="9"/>'),
    # 10 train
    ("#3C8DF0", '<rect x="40" y="86" width="72" height="50" rx="8" fill="#F2483F"/>'
                '<rect x="112" y="66" width="58" height="70" rx="8" fill="#F2483F"/>'
                '<rect x="122" y="76" width="38" height="26" rx="5" fill="#BFE9FF" stroke-width="5"/>'
                '<rect x="62" y="64" width="18" height="24" rx="3" fill="#4A4A58"/>'
                '<circle cx="66" cy="140" r="13" fill="#4A4A58"/><circle cx="104" cy="140" r="13" fill="#4A4A58"/><circle cx="148" cy="140" r="13" fill="#4A4A58"/>'
                '<circle cx="62" cy="46" r="9" fill="#FFFFFF" stroke-width="5"/><circle cx="80" cy="36" r="6" fill="#FFFFFF" stroke-width="4"/>'),
]


# --- bus: one drawing, four colours; the roof overlay is the same frame minus the windows

BUS_COLOURS = {"red": "#F2483F", "white": "#F4F4EE", "orange": "#FF9A2E", "violet": "#9B5CE0"}
W, H = 600, 360
WINDOWS = [(116, 60, 116, 116), (246, 60, 116, 116), (376, 60, 116, 116)]  # x, y, w, h (y down)


def bus_body(c):
    dark = shade(c, -0.25)
    trim = "#FFD23F" if c != BUS_COLOURS["orange"] else "#FFFFFF"
    wins = "".join(
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="18" fill="#BFE9FF"/>'
        f'<path d="M{x + 14} {y + h - 6} L{x + 14} {y + 58} Q{x + w / 2} {y + 44} {x + w - 14} {y + 58} L{x + w - 14} {y + h - 6} Z" fill="#6FA8DC" stroke-width="5"/>'
        for x, y, w, h in WINDOWS)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
<!-- the bus faces right; passengers sit in the three windows, see docs/art.md -->
<g stroke="{OUTLINE}" stroke-width="8" stroke-linejoin="round" stroke-linecap="round">
<path d="M40 300 L40 70 Q40 34 80 34 L500 34 Q540 34 556 70 L584 170 Q590 186 590 206 L590 300 Z" fill="{c}"/>
{wins}
<path d="M508 60 Q532 60 542 80 L566 164 L508 164 Z" fill="#BFE9FF"/>
<rect x="508" y="180" width="62" height="100" rx="10" fill="{dark}" opacity="0.55"/>
<path d="M40 206 L508 206" fill="none" stroke="{trim}" stroke-width="18"/>
<path d="M40 206 L508 206" fill="none" stroke-width="4" opacity="0.4"/>
<rect x="30" y="282" width="570" height="30" rx="14" fill="{dark}"/>
<circle cx="578" cy="228" r="12" fill="#FFE57A" stroke-width="5"/>
<circle cx="150" cy="308" r="40" fill="#4A4A58"/><circle cx="150" cy="308" r="16" fill="#C8C8D2" stroke-width="5"/>
<circle cx="470" cy="308" r="40" fill="#4A4A58"/><circle cx="470" cy="308" r="16" fill="#C8C8D2" stroke-width="5"/>
<path d="M70 54 L480 54" fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.5"/>
</g>
{bus_cue(c)}
</svg>
"""


def bus_cue(c):
    """The colour's cue on the side, under the trim, where the roof overlay draws it again."""
    name = next(n for n, v in BUS_COLOURS.items() if v == c)
    return cue_svg(name, 300, 246, 50, base=c)


def bus_roof(c):
    """Everything of the body around the windows, so a passenger is seen only through them."""
    dark = shade(c, -0.25)
    trim = "#FFD23F" if c != BUS_COLOURS["orange"] else "#FFFFFF"
    holes = " ".join(
        f"M{x + 18} {y} L{x + w - 18} {y} Q{x + w} {y} {x + w} {y + 18} L{x + w} {y + h - 18} "
        f"Q{x + w} {y + h} {x + w - 18} {y + h} L{x + 18} {y + h} Q{x} {y + h} {x} {y + h - 18} "
        f"L{x} {y + 18} Q{x} {y} {x + 18} {y} Z" for x, y, w, h in WINDOWS)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
<!-- drawn over seated passengers: the bus frame with the three windows left open -->
<g stroke="{OUTLINE}" stroke-width="8" stroke-linejoin="round" stroke-linecap="round">
<path d="M40 290 L40 70 Q40 34 80 34 L506 34 L506 290 Z {holes}" fill="{c}" fill-rule="evenodd"/>
<path d="M40 206 L500 206" fill="none" stroke="{trim}" stroke-width="18"/>
<path d="M40 206 L500 206" fill="none" stroke-width="4" opacity="0.4"/>
<path d="M70 54 L480 54" fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.5"/>
<rect x="30" y="282" width="480" height="30" rx="14" fill="{dark}"/>
<circle cx="150" cy="308" r="40" fill="#4A4A58"/><circle cx="150" cy="308" r="16" fill="#C8C8D2" stroke-width="5"/>
<circle cx="470" cy="308" r="40" fill="#4A4A58"/><circle cx="470" cy="308" r="16" fill="#C8C8D2" stroke-width="5"/>
</g>
{bus_cue(c)}
</svg>
"""


def main():
    for name, (colour, icon) in ICONS.items():
        write(os.path.join(ART, "ui", "btn_%s.svg" % name), round_button(colour, icon))
    write(os.path.join(ART, "ui", "btn_game.svg"), tile("#FFB24A", ""))
    for i, (colour, icon) in enumerate(GAME_ICONS, 1):
        write(os.path.join(ART, "ui", "btn_game%d.svg" % i), tile(colour, icon))
    for name, c in BUS_COLOURS.items():
        write(os.path.join(ART, "game2", "bus_%s.svg" % name), bus_body(c))
        write(os.path.join(ART, "game2", "roof_%s.svg" % name), bus_roof(c))


if __name__ == "__main__":
    main()
