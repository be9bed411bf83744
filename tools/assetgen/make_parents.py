#!/usr/bin/env python3
"""Writes the parents' area: the gate's eight pictures, its panel, the plain corner button, the
settings controls and the good-night screen (assets/art/parents/).

The grown-ups' screens are calmer than the child's: a soft blue-grey panel instead of the bright
orange of the game panels, still in the kit's outline and highlight style.
"""

import os

from zubbyart import ART, OUTLINE, shade, svg, write

OUT = os.path.join(ART, "parents")
PIC = 180
CALM = "#7FA7C9"      # panel frame
CALM_DEEP = shade(CALM, -0.25)
CREAM = "#FFF6E3"

# --- the gate's pictures: things an adult names at a glance and a preschooler cannot read

PICTURES = {
    "sun": '<circle cx="90" cy="90" r="40" fill="#FFD23F"/>'
           + "".join('<path d="M%d %d L%d %d" fill="none" stroke="#FF9A2E" stroke-width="10"/>' % p for p in [
               (90, 18, 90, 38), (90, 142, 90, 162), (18, 90, 38, 90), (142, 90, 162, 90),
               (39, 39, 53, 53), (127, 127, 141, 141), (39, 141, 53, 127), (127, 53, 141, 39)]),
    "moon": '<path d="M112 26 A64 64 0 1 0 150 128 A52 52 0 1 1 112 26 Z" fill="#FFE57A"/>'
            '<circle cx="150" cy="50" r="6" fill="#FFD23F" stroke-width="4"/>',
    "fish": '<path d="M30 90 Q70 38 120 66 L156 40 L150 90 L156 140 L120 114 Q70 142 30 90 Z" fill="#3FA9F5"/>'
            '<circle cx="62" cy="82" r="7" fill="#3D2B4F" stroke="none"/>'
            '<path d="M88 70 Q98 90 88 110" fill="none" stroke-width="5"/>',
    "boat": '<path d="M24 110 L156 110 L136 148 L44 148 Z" fill="#F2483F"/>'
            '<path d="M92 100 L92 24 L146 96 Z" fill="#FFFFFF"/>'
            '<path d="M86 100 L86 40 L40 96 Z" fill="#FFD23F"/>',
    "apple": '<path d="M90 56 Q130 30 148 70 Q160 120 120 150 Q104 160 90 150 Q76 160 60 150 Q20 120 32 70 Q50 30 90 56 Z" fill="#F2483F"/>'
             '<path d="M90 56 Q92 36 100 24" fill="none" stroke-width="7"/>'
             '<path d="M100 36 Q124 20 134 40 Q112 52 100 36 Z" fill="#4CC25A" stroke-width="5"/>',
    "tree": '<rect x="78" y="104" width="24" height="56" rx="6" fill="#9A6034"/>'
            '<circle cx="90" cy="70" r="50" fill="#4CC25A"/>'
            '<circle cx="70" cy="58" r="7" fill="#F2483F" stroke-width="4"/><circle cx="108" cy="82" r="7" fill="#F2483F" stroke-width="4"/>',
    "car": '<path d="M22 126 L22 102 Q22 92 34 90 L56 64 Q62 58 74 58 L112 58 Q124 58 132 68 L148 90 Q162 92 162 104 L162 126 Z" fill="#9B5CE0"/>'
           '<path d="M64 70 L86 70 L86 90 L50 90 Z M96 70 L118 70 L134 90 L96 90 Z" fill="#BFE9FF" stroke-width="5"/>'
           '<circle cx="54" cy="130" r="16" fill="#4A4A58"/><circle cx="130" cy="130" r="16" fill="#4A4A58"/>',
    "house": '<path d="M30 84 L90 30 L150 84 Z" fill="#F2483F"/>'
             '<rect x="42" y="84" width="96" height="72" fill="#FFE9C2"/>'
             '<rect x="78" y="112" width="26" height="44" rx="4" fill="#9A6034" stroke-width="5"/>'
             '<rect x="52" y="96" width="20" height="20" rx="3" fill="#BFE9FF" stroke-width="4"/>'
             '<rect x="110" y="96" width="20" height="20" rx="3" fill="#BFE9FF" stroke-width="4"/>',
}


def picture_tile(body):
    return svg(PIC, PIC, '<rect x="6" y="10" width="168" height="164" rx="30" fill="%s"/>'
                          '<rect x="6" y="6" width="168" height="162" rx="30" fill="#FFFFFF"/>%s'
               % (shade(CALM, 0.55), body))


def panel(w, h, title_band=True):
    band = ('<rect x="%d" y="10" width="600" height="100" rx="50" fill="%s"/>' % (w / 2 - 300, CALM_DEEP)
            if title_band else "")
    return svg(w, h, f"""
<rect x="20" y="60" width="{w - 40}" height="{h - 80}" rx="70" fill="{CALM_DEEP}"/>
<rect x="20" y="44" width="{w - 40}" height="{h - 84}" rx="70" fill="{CALM}"/>
<rect x="60" y="140" width="{w - 120}" height="{h - 230}" rx="44" fill="{CREAM}"/>
<path d="M80 100 Q90 70 130 64" fill="none" stroke="#FFFFFF" stroke-width="12" opacity="0.6"/>
{band}""")


def corner_button():
    # Small and plain: a grey-blue disc with a little padlock, nothing that invites a child.
    return svg(120, 120, f"""
<circle cx="60" cy="60" r="50" fill="{shade(CALM, 0.3)}" stroke-width="5" opacity="0.85"/>
<path d="M46 54 L46 44 Q46 30 60 30 Q74 30 74 44 L74 54" fill="none" stroke-width="6"/>
<rect x="38" y="54" width="44" height="36" rx="8" fill="#FFFFFF" stroke-width="5"/>
<circle cx="60" cy="70" r="5" fill="{OUTLINE}" stroke="none"/>""")


def slider_parts():
    track = svg(560, 60, f'<rect x="10" y="14" width="540" height="32" rx="16" fill="#E3E8EE" stroke-width="5"/>')
    fill = svg(560, 60, f'<rect x="10" y="14" width="540" height="32" rx="16" fill="{shade("#4CC25A", 0.1)}" stroke-width="5"/>')
    return track, fill


def round_calm(icon):
    return svg(120, 120, f'<circle cx="60" cy="64" r="50" fill="{CALM_DEEP}"/>'
                         f'<circle cx="60" cy="58" r="50" fill="{CALM}"/>{icon}')


def wide_button():
    return svg(480, 120, f'<rect x="8" y="18" width="464" height="94" rx="46" fill="{CALM_DEEP}"/>'
                         f'<rect x="8" y="8" width="464" height="94" rx="46" fill="{CALM}"/>'
                         '<path d="M40 40 Q48 24 70 22" fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.6"/>')


def hold_ring():
    return svg(120, 120, '<circle cx="60" cy="60" r="54" fill="none" stroke="#4CC25A" stroke-width="10"/>')


def toggle(on):
    # 200 x 110, well over the 96 px a small finger needs.
    bg = "#4CC25A" if on else "#C9CED6"
    x = 146 if on else 54
    return svg(200, 110, f'<rect x="8" y="12" width="184" height="86" rx="43" fill="{bg}" stroke-width="6"/>'
                         f'<circle cx="{x}" cy="55" r="34" fill="#FFFFFF" stroke-width="6"/>')


def choice(selected):
    # A 180 x 110 pill for choices like "Off / 10 / 20 / 30 min"; the label is the engine's text.
    bg = CALM if selected else "#FFFFFF"
    return svg(180, 110, f'<rect x="8" y="16" width="164" height="86" rx="30" fill="{shade(bg, -0.2)}"/>'
                         f'<rect x="8" y="10" width="164" height="84" rx="30" fill="{bg}"/>')


def hold_bar(filled):
    colour = "#4CC25A" if filled else "#E3E8EE"
    return svg(700, 50, f'<rect x="8" y="8" width="684" height="34" rx="17" fill="{colour}" stroke-width="5"/>')


def good_night():
    """The calm screen when the play time is over: night sky, moon and stars, a sleeping
    Zubby is drawn over it by the scene from his rig (eyes closed come from this picture's lid)."""
    stars = "".join('<path d="M{0} {1} Q{2} {3} {4} {3} Q{2} {5} {0} {6} Q{7} {5} {8} {3} Q{7} {3} {0} {1} Z" '
                    'fill="#FFE57A" stroke="none" opacity="0.9"/>'.format(
                        x, y - s, x + s * 0.2, y, x + s, y + s * 0.2, y + s, x - s * 0.2, x - s)
                    for x, y, s in [(180, 140, 18), (420, 90, 12), (700, 180, 16), (1020, 80, 14), (1240, 160, 20),
                                    (1500, 110, 13), (1760, 200, 17), (300, 330, 10), (1640, 380, 11), (880, 300, 9)])
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080" viewBox="0 0 1920 1080">
<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#1F2A5A"/><stop offset="1" stop-color="#4B4F8F"/></linearGradient></defs>
<rect width="1920" height="1080" fill="url(#sky)"/>
{stars}
<g stroke="{OUTLINE}" stroke-width="8" stroke-linejoin="round" stroke-linecap="round">
<path d="M1600 120 A120 120 0 1 0 1670 320 A98 98 0 1 1 1600 120 Z" fill="#FFE57A"/>
<path d="M0 880 Q480 800 960 860 Q1440 920 1920 840 L1920 1080 L0 1080 Z" fill="#3B6B5A"/>
</g>
</svg>
"""


def zubby_asleep():
    """Zubby tucked in on his pillow, eyes shut, from his own head drawing."""
    head = open(os.path.join(ART, "characters", "Zubby", "head.svg")).read()
    inner = head[head.index("<g "):head.rindex("</g>") + 4]
    z = "".join('<path d="M{0} {1} L{2} {1} L{0} {3} L{2} {3}" fill="none" stroke="#FFFFFF" stroke-width="{4}" opacity="0.85"/>'
                .format(x, y, x + w, y + w, sw) for x, y, w, sw in [(430, 120, 30, 7), (480, 70, 40, 8), (540, 16, 50, 9)])
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="640" height="380" viewBox="0 0 640 380">
<g stroke="{OUTLINE}" stroke-width="7" stroke-linejoin="round" stroke-linecap="round">
<ellipse cx="150" cy="250" rx="130" ry="56" fill="#FFFFFF"/>
</g>
<g transform="translate(40 96) rotate(-12 125 117) scale(0.92)">{inner}
<g stroke="{OUTLINE}" stroke-width="7" stroke-linecap="round" fill="none">
<path d="M72 120 Q90 134 108 120"/><path d="M142 120 Q160 134 178 120"/>
<path d="M108 158 Q125 168 142 158"/>
</g>
<ellipse cx="70" cy="146" rx="16" ry="10" fill="#FF7E8A" opacity="0.5"/>
<ellipse cx="180" cy="146" rx="16" ry="10" fill="#FF7E8A" opacity="0.5"/>
</g>
<g stroke="{OUTLINE}" stroke-width="7" stroke-linejoin="round" stroke-linecap="round">
<path d="M210 250 Q230 180 330 186 L580 196 Q620 200 620 250 L620 330 L200 330 Z" fill="#7FA7C9"/>
<path d="M260 230 Q300 212 360 218" fill="none" stroke="#FFFFFF" stroke-width="9" opacity="0.5"/>
<circle cx="330" cy="280" r="10" fill="#FFE57A" stroke-width="4"/><circle cx="450" cy="260" r="10" fill="#FFE57A" stroke-width="4"/>
<circle cx="560" cy="292" r="10" fill="#FFE57A" stroke-width="4"/>
</g>
{z}
</svg>
"""


def main():
    for name, body in PICTURES.items():
        write(os.path.join(OUT, "pic_%s.svg" % name), picture_tile(body))
    write(os.path.join(OUT, "panel_gate.svg"), panel(1400, 860))
    write(os.path.join(OUT, "panel_settings.svg"), panel(1500, 920))
    write(os.path.join(OUT, "panel_sends.svg"), panel(1760, 1000))
    write(os.path.join(OUT, "btn_parents.svg"), corner_button())
    track, fill = slider_parts()
    write(os.path.join(OUT, "slider_track.svg"), track)
    write(os.path.join(OUT, "slider_fill.svg"), fill)
    write(os.path.join(OUT, "toggle_on.svg"), toggle(True))
    write(os.path.join(OUT, "toggle_off.svg"), toggle(False))
    write(os.path.join(OUT, "choice_on.svg"), choice(True))
    write(os.path.join(OUT, "choice_off.svg"), choice(False))
    write(os.path.join(OUT, "hold_bar_back.svg"), hold_bar(False))
    write(os.path.join(OUT, "hold_bar_fill.svg"), hold_bar(True))
    write(os.path.join(OUT, "good_night.svg"), good_night())
    write(os.path.join(OUT, "zubby_asleep.svg"), zubby_asleep())
    write(os.path.join(OUT, "btn_minus.svg"), round_calm('<path d="M34 58 L86 58" fill="none" stroke="#FFFFFF" stroke-width="16"/>'))
    write(os.path.join(OUT, "btn_plus.svg"), round_calm('<path d="M34 58 L86 58 M60 32 L60 84" fill="none" stroke="#FFFFFF" stroke-width="16"/>'))
    write(os.path.join(OUT, "btn_wide.svg"), wide_button())
    write(os.path.join(OUT, "hold_ring.svg"), hold_ring())


if __name__ == "__main__":
    main()
