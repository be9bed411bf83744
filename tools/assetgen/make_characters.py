#!/usr/bin/env python3
"""Draws the character part SVGs and writes each rig.json.

All characters share one skeleton (same part sizes and joints), so one set of
animations fits all of them; heads, faces and colours tell them apart.
Rig units: canvas pixels, y up, origin at the centre of the feet.
"""

import json
import os

from colour_cues import cue_svg
from zubbyart import ART, OUTLINE, CLOTHES, SKIN_COLOURS, shade, svg, write

# name -> (w, h, pivot, parent, position, order)
SKELETON = [
    ("cape", 300, 250, (0.5, 0.93), "body", (0, 128), 0),
    ("leg_l", 56, 100, (0.5, 0.88), "body", (-32, -4), 1),
    ("leg_r", 56, 100, (0.5, 0.88), "body", (32, -4), 2),
    ("body", 170, 150, (0.5, 0.10), "", (0, 92), 3),
    ("arm_l", 54, 120, (0.5, 0.88), "body", (-80, 110), 4),
    ("arm_r", 54, 120, (0.5, 0.88), "body", (80, 110), 5),
    ("head", 250, 210, (0.5, 0.08), "body", (0, 122), 6),
    ("face", 170, 120, (0.5, 0.50), "head", (0, 95), 7),
]
FIG_SIZE = [300, 420]


def walk_anim():
    """A calm walk for characters that cross a scene: smaller steps than the run, a gentle bob."""
    leg = [[0, 16], [0.5, -16], [1.0, 16]]
    arm = [[0, -14], [0.5, 14], [1.0, -14]]
    return {"duration": 1.0, "events": [], "keys": {
        "leg_l": {"rotation": leg},
        "leg_r": {"rotation": [[t, -v] for t, v in leg]},
        "arm_l": {"rotation": arm},
        "arm_r": {"rotation": arm},
        "body": {"offset": [[0, 0, 0], [0.25, 0, 6], [0.5, 0, 0], [0.75, 0, 6], [1.0, 0, 0]]},
        "head": {"rotation": [[0, -2], [0.5, 2], [1.0, -2]]},
    }}


def anims():
    def mirror(track):
        return [[t, -v] for t, v in track]

    run_leg = [[0, 25], [0.3, -25], [0.6, 25]]
    run_arm = [[0, -30], [0.3, 30], [0.6, -30]]
    jump_arm = [[0, 0], [0.15, -20], [0.35, -135], [0.6, -135], [0.75, -10], [0.8, 0]]
    exc_arm = [[0, -120], [0.2, -150], [0.4, -120], [0.6, -150], [0.8, -120]]
    shake_arm = [[0, 0], [0.4, -20], [0.8, 0]]
    return {
        "idle": {"duration": 1.6, "events": [], "keys": {
            "head": {"rotation": [[0, 0], [0.8, 3], [1.6, 0]],
                     "offset": [[0, 0, 0], [0.8, 0, -4], [1.6, 0, 0]]},
            "arm_l": {"rotation": [[0, -4], [0.8, -9], [1.6, -4]]},
            "arm_r": {"rotation": [[0, 4], [0.8, 9], [1.6, 4]]},
            "face": {"scale": [[0, 1, 1], [1.4, 1, 1], [1.5, 1, 0.2], [1.6, 1, 1]]},
        }},
        "run": {"duration": 0.6, "events": [], "keys": {
            "leg_l": {"rotation": run_leg},
            "leg_r": {"rotation": mirror(run_leg)},
            "arm_l": {"rotation": run_arm},
            "arm_r": {"rotation": run_arm},
            "body": {"offset": [[0, 0, 0], [0.15, 0, 12], [0.3, 0, 0], [0.45, 0, 12], [0.6, 0, 0]],
                     "rotation": [[0, -4], [0.3, -4], [0.6, -4]]},
            "head": {"rotation": [[0, -3], [0.3, 3], [0.6, -3]]},
        }},
        "jump": {"duration": 0.8, "events": [0.35], "keys": {
            "body": {"offset": [[0, 0, 0], [0.1, 0, -6], [0.35, 0, 120], [0.65, 0, 0], [0.8, 0, 0]]},
            "arm_l": {"rotation": jump_arm},
            "arm_r": {"rotation": mirror(jump_arm)},
            "leg_l": {"rotation": [[0, 0], [0.35, -18], [0.65, 0]]},
            "leg_r": {"rotation": [[0, 0], [0.35, 18], [0.65, 0]]},
            "head": {"offset": [[0, 0, 0], [0.1, 0, -6], [0.35, 0, 6], [0.65, 0, -4], [0.8, 0, 0]]},
        }},
        "excited": {"duration": 0.8, "events": [], "keys": {
            "body": {"offset": [[0, 0, 0], [0.2, 0, 40], [0.4, 0, 0], [0.6, 0, 40], [0.8, 0, 0]]},
            "arm_l": {"rotation": exc_arm},
            "arm_r": {"rotation": mirror(exc_arm)},
            "head": {"rotation": [[0, -6], [0.4, 6], [0.8, -6]]},
            "face": {"scale": [[0, 1, 1], [0.2, 1.08, 1.08], [0.4, 1, 1], [0.6, 1.08, 1.08], [0.8, 1, 1]]},
        }},
        "head_shake": {"duration": 0.8, "events": [], "keys": {
            "head": {"rotation": [[0, 0], [0.1, 12], [0.3, -12], [0.5, 12], [0.7, -12], [0.8, 0]]},
            "arm_l": {"rotation": shake_arm},
            "arm_r": {"rotation": mirror(shake_arm)},
        }},
    }


# ---------------------------------------------------------------- parts

def leg(main, foot, extra=""):
    return svg(56, 100, f"""
<rect x="11" y="4" width="34" height="78" rx="17" fill="{main}"/>
{extra}
<ellipse cx="28" cy="83" rx="24" ry="13" fill="{foot}"/>
<ellipse cx="21" cy="79" rx="8" ry="3.5" fill="#FFFFFF" opacity="0.5" stroke="none"/>""")


def arm(main, hand, sleeve=None):
    sl = ""
    if sleeve:
        sl = f'<path d="M10 22 Q10 4 27 4 Q44 4 44 22 L44 62 Q27 70 10 62 Z" fill="{sleeve}"/>'
    return svg(54, 120, f"""
<rect x="10" y="4" width="34" height="92" rx="17" fill="{main}"/>
{sl}
<circle cx="27" cy="97" r="19" fill="{hand}"/>
<ellipse cx="21" cy="90" rx="6" ry="4" fill="#FFFFFF" opacity="0.45" stroke="none"/>""")


def monster_body(main, belly):
    return svg(170, 150, f"""
<path d="M24 140 Q8 140 8 110 L8 70 Q8 8 85 8 Q162 8 162 70 L162 110 Q162 140 146 140 Z" fill="{main}"/>
<ellipse cx="85" cy="88" rx="50" ry="42" fill="{belly}" stroke="none"/>
<path d="M58 62 Q70 52 82 56" fill="none" stroke="#FFFFFF" stroke-width="6" opacity="0.6"/>""")


def head_shape(main, highlight=True):
    hl = ('<path d="M52 74 Q70 46 104 40" fill="none" stroke="#FFFFFF" stroke-width="9" opacity="0.55"/>'
          if highlight else "")
    return f'<ellipse cx="125" cy="117" rx="112" ry="86" fill="{main}"/>\n{hl}'


def face(lashes=False, tooth=False, nose=None, fangs=False, freckles=False, eye_y=42):
    lash = ""
    if lashes:
        lash = (f'<path d="M34 {eye_y - 14} L26 {eye_y - 22} M44 {eye_y - 20} L40 {eye_y - 29} M126 {eye_y - 20} L130 {eye_y - 29} M136 {eye_y - 14} L144 {eye_y - 22}" '
                'fill="none" stroke-width="5"/>')
    mouth = ('<path d="M58 78 Q85 86 112 78 Q108 108 85 108 Q62 108 58 78 Z" fill="#7A2E4A"/>'
             '<path d="M70 98 Q85 90 100 98 Q95 106 85 106 Q75 106 70 98 Z" fill="#FF7A8A" stroke="none"/>')
    if tooth:
        mouth += '<rect x="78" y="80" width="15" height="13" rx="3" fill="#FFFFFF" stroke-width="4"/>'
    if fangs:
        mouth += ('<path d="M66 81 L72 96 L78 83 Z" fill="#FFFFFF" stroke-width="3.5"/>'
                  '<path d="M92 83 L98 96 L104 81 Z" fill="#FFFFFF" stroke-width="3.5"/>')
    nz = f'<ellipse cx="85" cy="68" rx="12" ry="8" fill="{nose}"/>' if nose else ""
    fr = ""
    if freckles:
        fr = "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="{OUTLINE}" opacity="0.35" stroke="none"/>'
                     for x, y in [(22, 70), (32, 74), (26, 80), (138, 70), (148, 74), (144, 80)])
    eyes = ""
    for cx in (52, 118):
        eyes += (f'<ellipse cx="{cx}" cy="{eye_y}" rx="21" ry="25" fill="#FFFFFF"/>'
                 f'<circle cx="{cx + 3}" cy="{eye_y + 4}" r="12" fill="{OUTLINE}" stroke="none"/>'
                 f'<circle cx="{cx + 7}" cy="{eye_y - 2}" r="5" fill="#FFFFFF" stroke="none"/>')
    cheeks = ('<ellipse cx="24" cy="84" rx="15" ry="9" fill="#FF6F91" opacity="0.45" stroke="none"/>'
              '<ellipse cx="146" cy="84" rx="15" ry="9" fill="#FF6F91" opacity="0.45" stroke="none"/>')
    return svg(170, 120, lash + eyes + cheeks + fr + nz + mouth)


BLANK = ('<svg xmlns="http://www.w3.org/2000/svg" width="300" height="250" viewBox="0 0 300 250">'
         '<!-- intentionally empty: a part only some skins show --></svg>\n')


# ---------------------------------------------------------------- characters

def zubby_head(main, hair=None):
    horn = "#FFE08A"
    top = f"""
<path d="M62 58 Q48 14 70 8 Q84 22 92 46 Z" fill="{horn}"/>
<path d="M188 58 Q202 14 180 8 Q166 22 158 46 Z" fill="{horn}"/>
{head_shape(main)}"""
    if hair:  # vampire hair: slicked with a widow's peak
        top += f"""
<path d="M20 108 Q22 36 125 32 Q228 36 230 108 Q200 64 160 64 L125 86 L90 64 Q50 64 20 108 Z" fill="{hair}"/>
<path d="M70 52 Q100 40 130 42" fill="none" stroke="#FFFFFF" stroke-width="6" opacity="0.35"/>"""
    else:
        top += f'<path d="M108 34 Q112 14 126 22 Q132 6 146 20 Q150 30 142 38" fill="{main}"/>'
    return svg(250, 210, top)


def moffle_head(main):
    inner = shade(main, 0.5)
    return svg(250, 210, f"""
<circle cx="40" cy="52" r="34" fill="{main}"/><circle cx="40" cy="52" r="17" fill="{inner}" stroke="none"/>
<circle cx="210" cy="52" r="34" fill="{main}"/><circle cx="210" cy="52" r="17" fill="{inner}" stroke="none"/>
{head_shape(main)}
<path d="M100 36 Q112 22 125 34 Q138 22 150 36" fill="none" stroke-width="6"/>""")


def tizzy_head(main):
    ball = "#FFD23F"
    return svg(250, 210, f"""
<path d="M96 40 Q86 22 76 16" fill="none" stroke-width="8"/>
<path d="M154 40 Q164 22 174 16" fill="none" stroke-width="8"/>
<circle cx="74" cy="16" r="12" fill="{ball}" stroke-width="5"/>
<circle cx="176" cy="16" r="12" fill="{ball}" stroke-width="5"/>
{head_shape(main)}
<path d="M20 122 Q8 112 16 100 M230 122 Q242 112 234 100" fill="none" stroke-width="6"/>""")


def dorla_head(main):
    inner = shade(main, 0.55)
    bow = "#FF5FA2"
    return svg(250, 210, f"""
<path d="M70 60 Q44 0 66 4 Q90 8 100 44 Z" fill="{main}"/>
<path d="M72 48 Q60 18 68 14 Q82 16 90 42 Z" fill="{inner}" stroke="none"/>
<path d="M180 60 Q206 0 184 4 Q160 8 150 44 Z" fill="{main}"/>
<path d="M178 48 Q190 18 182 14 Q168 16 160 42 Z" fill="{inner}" stroke="none"/>
{head_shape(main)}
<path d="M176 48 L206 30 L204 66 Z" fill="{bow}" stroke-width="5"/>
<path d="M176 48 L150 28 L148 62 Z" fill="{bow}" stroke-width="5"/>
<circle cx="176" cy="48" r="9" fill="{shade(bow, -0.15)}" stroke-width="5"/>""")


def gusko_head(main):
    inner = shade(main, 0.5)
    return svg(250, 210, f"""
<circle cx="52" cy="46" r="24" fill="{main}"/><circle cx="52" cy="46" r="11" fill="{inner}" stroke="none"/>
<circle cx="198" cy="46" r="24" fill="{main}"/><circle cx="198" cy="46" r="11" fill="{inner}" stroke="none"/>
{head_shape(main)}
<path d="M110 34 L118 18 L126 32 L134 16 L140 34" fill="{main}" stroke-width="6"/>""")


MONSTERS = {
    # name: (main colour, belly, head drawer, face options)
    "Zubby": ("#FF8A3D", "#FFDDB0", zubby_head, dict()),
    "Moffle": ("#FF7EB6", "#FFD6EA", moffle_head, dict(nose="#C2457A")),
    "Tizzy": ("#5DC96B", "#DDF6BE", tizzy_head, dict(freckles=True)),
    "Dorla": ("#A27BF2", "#E6DAFF", dorla_head, dict(lashes=True)),
    "Gusko": ("#3FA9F5", "#D2ECFF", gusko_head, dict(tooth=True)),
}


def dracura_body(main):
    suit = "#4A2C6E"
    return svg(170, 150, f"""
<path d="M24 140 Q8 140 8 110 L8 70 Q8 8 85 8 Q162 8 162 70 L162 110 Q162 140 146 140 Z" fill="{suit}"/>
<path d="M60 12 L85 84 L110 12 Z" fill="#FFFFFF"/>
<path d="M70 22 L85 36 L100 22 L100 42 L85 34 L70 42 Z" fill="#E8323C" stroke-width="5"/>
<circle cx="85" cy="104" r="13" fill="#FFD23F" stroke-width="5"/>
<circle cx="85" cy="104" r="5" fill="#E8323C" stroke="none"/>
<path d="M8 120 Q85 134 162 120" fill="none" stroke-width="5" opacity="0.5"/>""")


def dracura_cape():
    # standing collar shows beside the head, red lining at the edges
    return svg(300, 250, f"""
<path d="M150 16 L40 4 Q62 40 70 60 L10 236 Q80 220 150 240 Q220 220 290 236 L230 60 Q238 40 260 4 Z" fill="#4A2C6E"/>
<path d="M150 16 L52 10 Q70 40 76 58 L150 50 L224 58 Q230 40 248 10 Z" fill="#E8323C" stroke-width="5"/>
<path d="M34 200 Q90 190 150 206 Q210 190 266 200" fill="none" stroke="#7B4FB0" stroke-width="6"/>""")


# The colour a friend stands for where a game matches friends by colour (Game10's train): the friend
# wears a shirt and a cap of that colour with its cue printed on them, so the figure and the car agree.
FRIEND_OUTFITS = {"Tizzy": "orange", "Moffle": "red", "Dorla": "violet", "Gusko": "white"}


def outfit_body(main, col, cue):
    """A friend's body in a colour shirt: the shirt covers the belly, the cue sits on its chest."""
    dark = shade(col, -0.22)
    return svg(170, 150, f"""
<path d="M24 140 Q8 140 8 110 L8 70 Q8 8 85 8 Q162 8 162 70 L162 110 Q162 140 146 140 Z" fill="{main}"/>
<path d="M22 140 Q12 140 12 112 L12 62 Q14 22 56 14 Q85 34 114 14 Q156 22 158 62 L158 112 Q158 140 148 140 Z" fill="{col}"/>
<path d="M14 122 L156 122" fill="none" stroke="{dark}" stroke-width="6"/>
<path d="M40 40 Q52 30 64 32" fill="none" stroke="#FFFFFF" stroke-width="6" opacity="0.55"/>
{cue_svg(cue, 85, 76, 70)}""")


def outfit_head(head_svg, col, cue):
    """The friend's head with a cap of its colour, which still shows when it rides in a car."""
    dark = shade(col, -0.22)
    cap = f"""
<path d="M62 68 Q62 10 125 10 Q188 10 188 68 Z" fill="{col}"/>
<path d="M40 70 Q125 88 210 70 L204 56 Q125 74 46 56 Z" fill="{dark}"/>
<path d="M84 30 Q100 18 118 16" fill="none" stroke="#FFFFFF" stroke-width="6" opacity="0.55"/>
{cue_svg(cue, 125, 42, 38)}"""
    return head_svg.replace("\n</g>\n</svg>\n", cap + "\n</g>\n</svg>\n")


def make_monster(name, main, belly, head_fn, face_opts):
    d = os.path.join(ART, "characters", name)
    dark = shade(main, -0.25)
    files = {
        "leg_l": leg(main, dark), "leg_r": leg(main, dark),
        "arm_l": arm(main, main), "arm_r": arm(main, main),
        "body": monster_body(main, belly), "head": head_fn(main),
        "face": face(**face_opts), "cape": BLANK,
    }
    skins = {"default": {p: (p if p != "cape" else "blank") + ".svg" for p in files}}
    for p, text in files.items():
        write(os.path.join(d, ("blank" if p == "cape" else p) + ".svg"), text)
    if name in FRIEND_OUTFITS:
        colour = FRIEND_OUTFITS[name]
        col = CLOTHES[colour]
        outfit = {"body": outfit_body(main, col, colour), "head": outfit_head(files["head"], col, colour),
                  "arm_l": arm(main, main, sleeve=col), "arm_r": arm(main, main, sleeve=col)}
        for p, text in outfit.items():
            write(os.path.join(d, p + "_" + colour + ".svg"), text)
        skin_name = next(k for k, v in SKIN_COLOURS if v == colour)
        skins[skin_name] = {p: p + "_" + colour + ".svg" for p in outfit}
    if name == "Zubby":
        suit = "#4A2C6E"
        dr = {
            "body": dracura_body(main), "cape": dracura_cape(),
            "head": zubby_head(main, hair="#2E2040"),
            "face": face(fangs=True),
            "arm_l": arm(main, main, sleeve=suit), "arm_r": arm(main, main, sleeve=suit),
        }
        for p, text in dr.items():
            write(os.path.join(d, p + "_dracura.svg"), text)
        skins["Dracura"] = {p: p + "_dracura.svg" for p in dr}
    write_rig(d, name, skins)


# ---------------------------------------------------------------- children

SKIN_BOY = "#F2B98C"
SKIN_GIRL = "#FFD4B5"
HAIR_BOY = "#6B4226"
HAIR_GIRL = "#2F2A3A"
DEFAULT_CLOTHES = "#29C2C9"  # teal: a neutral that is none of the game colours


def child_head(skin, hair, girl):
    if girl:
        hairs = f"""
<circle cx="22" cy="120" r="30" fill="{hair}"/><circle cx="228" cy="120" r="30" fill="{hair}"/>
<circle cx="40" cy="98" r="9" fill="#FF5FA2" stroke-width="4"/><circle cx="210" cy="98" r="9" fill="#FF5FA2" stroke-width="4"/>
<ellipse cx="125" cy="118" rx="100" ry="84" fill="{skin}"/>
<path d="M26 112 Q28 30 125 28 Q222 30 224 112 Q200 60 150 56 Q135 70 112 60 Q60 56 26 112 Z" fill="{hair}"/>"""
    else:
        hairs = f"""
<circle cx="24" cy="126" r="18" fill="{skin}"/><circle cx="226" cy="126" r="18" fill="{skin}"/>
<ellipse cx="125" cy="118" rx="100" ry="84" fill="{skin}"/>
<path d="M28 108 Q26 30 125 26 Q214 28 224 100 Q200 66 170 68 L174 52 Q140 66 100 58 L104 70 Q60 64 28 108 Z" fill="{hair}"/>"""
    return svg(250, 210, hairs + '<path d="M60 70 Q80 48 110 44" fill="none" stroke="#FFFFFF" stroke-width="7" opacity="0.35"/>')


def child_body(col, girl, cue=None):
    """cue: the file colour whose shape the clothes carry (the colour skins), None for default."""
    dark = shade(col, -0.22)
    if girl:  # dress flaring out over the hips
        mark = cue_svg(cue, 85, 104, 40) if cue else ""
        return svg(170, 150, mark_after(f"""
<path d="M40 10 Q85 0 130 10 L142 64 L164 142 Q85 150 6 142 L28 64 Z" fill="{col}"/>
<path d="M60 10 Q85 30 110 10" fill="{shade(col, 0.5)}"/>
<path d="M16 120 Q85 132 154 120" fill="none" stroke="{dark}" stroke-width="6"/>
<circle cx="85" cy="70" r="8" fill="#FFFFFF" stroke-width="4"/>""", mark))
    mark = cue_svg(cue, 54, 76, 40) if cue else ""
    return svg(170, 150, mark_after(f"""
<path d="M26 140 Q12 140 12 112 L12 50 Q12 10 85 10 Q158 10 158 50 L158 112 Q158 140 144 140 Z" fill="{col}"/>
<path d="M62 12 Q85 34 108 12" fill="{shade(col, 0.5)}"/>
<rect x="98" y="62" width="30" height="26" rx="6" fill="{shade(col, 0.25)}" stroke-width="5"/>
<path d="M12 124 L158 124" fill="none" stroke="{dark}" stroke-width="6"/>""", mark))


def mark_after(body, mark):
    # The cue group carries its own stroke="none", so it may sit inside the outlined group.
    return body + "\n" + mark if mark else body


def child_leg(col, skin, girl):
    shoe = "#5A3A2A"
    if girl:  # bare leg with coloured stocking
        return svg(56, 100, f"""
<rect x="13" y="4" width="30" height="78" rx="15" fill="{skin}"/>
<path d="M13 46 L43 46 L43 82 L13 82 Z" fill="{col}"/>
<ellipse cx="28" cy="84" rx="23" ry="12" fill="{shoe}"/>
<ellipse cx="21" cy="80" rx="7" ry="3" fill="#FFFFFF" opacity="0.5" stroke="none"/>""")
    return leg(col, shoe)


def make_child(name, girl):
    d = os.path.join(ART, "characters", name)
    skin = SKIN_GIRL if girl else SKIN_BOY
    hair = HAIR_GIRL if girl else HAIR_BOY
    clothes = {
        "default": DEFAULT_CLOTHES,
        **{skin_name: CLOTHES[c] for skin_name, c in SKIN_COLOURS},
    }
    shared = {"head": child_head(skin, hair, girl),
              "face": face(lashes=girl, nose=shade(skin, -0.2), eye_y=50),
              "cape": BLANK}
    for p, text in shared.items():
        write(os.path.join(d, ("blank" if p == "cape" else p) + ".svg"), text)
    skins = {}
    for skin_name, col in clothes.items():
        suffix = "" if skin_name == "default" else "_" + dict(SKIN_COLOURS)[skin_name]
        parts = {
            "body": child_body(col, girl, None if skin_name == "default" else dict(SKIN_COLOURS)[skin_name]),
            "arm_l": arm(col if not girl else skin, skin, sleeve=col),
            "arm_r": arm(col if not girl else skin, skin, sleeve=col),
            "leg_l": child_leg(col, skin, girl),
            "leg_r": child_leg(col, skin, girl),
        }
        entry = {}
        for p, text in parts.items():
            fname = p + suffix + ".svg"
            write(os.path.join(d, fname), text)
            entry[p] = fname
        if skin_name == "default":
            entry.update({"head": "head.svg", "face": "face.svg", "cape": "blank.svg"})
        skins[skin_name] = entry
    write_rig(d, name, skins)


def write_rig(d, name, skins):
    parts = [{"name": n, "parent": parent, "position": list(pos), "pivot": list(pv),
              "size": [w, h], "order": order}
             for n, w, h, pv, parent, pos, order in SKELETON]
    animations = anims()
    animations["walk"] = walk_anim()
    rig = {"name": name, "size": FIG_SIZE, "parts": parts, "skins": skins, "animations": animations}
    write(os.path.join(d, "rig.json"), json.dumps(rig, indent=1) + "\n")


def main():
    for name, (main_c, belly, head_fn, opts) in MONSTERS.items():
        make_monster(name, main_c, belly, head_fn, opts)
    make_child("ChildBoy", girl=False)
    make_child("ChildGirl", girl=True)


if __name__ == "__main__":
    main()
