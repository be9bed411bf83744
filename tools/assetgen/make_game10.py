#!/usr/bin/env python3
"""Writes Game10's journey art beside the train (make_train.py): candies, gift boxes and their
silhouettes in the four colours, the friends' door silhouette, the pieces of the
scenery panels and of the sky, and content/games/game10/Game10Scenery.h, which places the pieces.

Placement (pixels, y down from the top of each picture):
  candy_<c>.svg / candy_shadow_<c>.svg  260x260, centred; the colour cue on a white plate at (130, 130), radius 38.
  gift_<c>.svg / gift_shadow_<c>.svg    280x280; the box y 100..266; the colour cue on a white plate at (140, 186), r 40.
  friend_shadow.svg 300x420: where a friend goes in at a door; feet at the bottom centre.
  Panels cover the 1920x1080 screen (the sky shows through above the ground): school, road, candy_shop,
    house_<c> (red, white, orange, violet), house_zubby. Each is the shared ground.svg (opaque, from
    y 636 down; the ground starts at y 640, the rails lie at y 960..990) and its own pieces, each cut
    tight round what it draws: the buildings school, candy_shop, house_<c>, house_zubby; flag; trees
    tree_<percent of full size> (foot at the bottom centre); the road's fence of post.svg and two
    flat-colour rails; a house's bench and crate; Zubby's four gift_table.svg. Game10Scenery.h has each
    panel's pieces in drawing order with their boxes on the screen.
    A house's door is x 860..1060, y 380..640; the colour cue over it is centred at (960, 300), r 44.
    The candy shop's counter top is at y 560 (candies stand on it at x 360, 760, 1160, 1560).
    Zubby's house has four gift tables at x 240, 490, 1430, 1680, their tops at y 534, legs on the grass.
  The sky: a flat colour with the sun (still), and over it one screen of cloud.svg pieces that tiles
    sideways (nothing crosses the left or right edge), two copies side by side.
"""

import os

from colour_cues import cue_svg
from zubbyart import ART, CLOTHES, ROOT, SVG_CLOSE, shade, svg_open, write

COLOURS = ["red", "white", "orange", "violet"]


head = svg_open
TAIL = SVG_CLOSE


def deep(name):
    return shade(CLOTHES[name], -0.3) if name != "white" else "#B9B9C8"


def candy_shape(fill, ends, extra=""):
    return (f'<path d="M62 130 L14 86 L22 130 L14 174 Z" fill="{ends}" {extra}/>'
            f'<path d="M198 130 L246 86 L238 130 L246 174 Z" fill="{ends}" {extra}/>'
            f'<ellipse cx="130" cy="130" rx="76" ry="64" fill="{fill}" {extra}/>')


def candy(name):
    c = CLOTHES[name]
    return head(260, 260, "a wrapped candy; the white plate carries the colour cue") + candy_shape(c, deep(name)) + """
<path d="M76 96 Q96 74 124 72" fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.6"/>
<circle cx="130" cy="130" r="38" fill="#FFFFFF" stroke-width="7"/>
""" + cue_svg(name, 130, 130, 52) + TAIL


def shadow_note(what):
    return "the %s's silhouette: where it goes, in its colour" % what


def candy_shadow(name):
    c = CLOTHES[name]
    # A pale underlay first, so the silhouette reads on a house wall of its own colour.
    body = (candy_shape("#FFFFFF", "#FFFFFF", 'opacity="0.7" stroke="none"')
            + candy_shape(c, c, 'opacity="0.45" stroke-dasharray="18 14"'))
    return head(260, 260, shadow_note("candy")) + body + """
<circle cx="130" cy="130" r="38" fill="#FFFFFF" opacity="0.8" stroke-width="6"/>
""" + cue_svg(name, 130, 130, 52, opacity=0.7) + TAIL


def gift_shape(name, extra=""):
    c = CLOTHES[name]
    r = "#FFD23F" if name != "orange" else "#3C8DF0"
    if extra:
        return (f'<path d="M140 100 Q96 48 76 74 Q62 100 140 104 Q218 100 204 74 Q184 48 140 100 Z" fill="{c}" {extra}/>'
                f'<rect x="30" y="100" width="220" height="166" rx="14" fill="{c}" {extra}/>')
    return (f'<path d="M140 100 Q96 48 76 74 Q62 100 140 104 Q218 100 204 74 Q184 48 140 100 Z" fill="{r}"/>'
            f'<rect x="30" y="100" width="220" height="166" rx="14" fill="{c}"/>'
            f'<rect x="22" y="96" width="236" height="44" rx="12" fill="{deep(name)}"/>'
            f'<rect x="124" y="96" width="32" height="170" fill="{r}"/>')


def gift(name):
    return head(280, 280, "a gift box for Zubby; the white plate carries the colour cue") + gift_shape(name) + """
<circle cx="140" cy="196" r="40" fill="#FFFFFF" stroke-width="7"/>
<path d="M46 156 L46 244" fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.5"/>
""" + cue_svg(name, 140, 196, 54) + TAIL


def gift_shadow(name):
    return head(280, 280, shadow_note("gift")) + gift_shape(name, 'opacity="0.45" stroke-dasharray="18 14"') + """
<circle cx="140" cy="196" r="40" fill="#FFFFFF" opacity="0.8" stroke-width="6"/>
""" + cue_svg(name, 140, 196, 54, opacity=0.7) + TAIL


def friend_shadow():
    return head(300, 420, "where a friend goes in at the door") + """
<g fill="#3D2B4F" opacity="0.3" stroke-dasharray="20 14">
<ellipse cx="150" cy="120" rx="92" ry="88"/>
<path d="M84 200 Q150 180 216 200 L226 330 Q150 350 74 330 Z"/>
<path d="M96 330 L100 410 L140 410 L142 340 M158 340 L160 410 L200 410 L204 330"/>
</g>
""" + TAIL


GROUND_TOP = 636  # the ground's outline starts here: from this row down a panel is opaque


def ground():
    sleepers = "".join('<rect x="%d" y="962" width="70" height="26" rx="6" fill="#9A6034" stroke-width="5"/>' % x
                       for x in range(10, 1920, 120))
    return f"""
<path d="M-10 640 L1930 640 L1930 1090 L-10 1090 Z" fill="#7DD67E"/>
<path d="M-10 700 Q480 680 960 700 Q1440 720 1930 700" fill="none" stroke="#5DB85F" stroke-width="6"/>
<rect x="-10" y="930" width="1940" height="90" fill="#C9B79C"/>
{sleepers}
<path d="M-10 966 L1930 966 M-10 986 L1930 986" fill="none" stroke="#8A8A9A" stroke-width="8"/>
"""


def tree(x, y, s=1.0):
    return (f'<rect x="{x - 16 * s}" y="{y - 120 * s}" width="{32 * s}" height="{120 * s}" rx="10" fill="#C98A4B"/>'
            f'<circle cx="{x}" cy="{y - 170 * s}" r="{80 * s}" fill="#4CC25A"/>'
            f'<path d="M{x - 40 * s} {y - 200 * s} Q{x - 30 * s} {y - 230 * s} {x} {y - 236 * s}" fill="none" '
            f'stroke="#FFFFFF" stroke-width="7" opacity="0.5"/>')


# A piece is one picture cut to a box of the drawing it belongs to: the box (x, y, w, h; y down) in
# that drawing's pixels, and what is drawn there in the same coordinates, so the shapes keep the
# numbers they have in the whole scene. A placement puts a piece into a panel moved by (dx, dy).
class Piece:
    def __init__(self, name, box, body, note, stroke=8):
        self.name, self.box, self.body, self.note, self.stroke = name, box, body, note, stroke

    def svg(self):
        x, y, w, h = self.box
        return (head(w, h, self.note, self.stroke) + f'<g transform="translate({-x} {-y})">\n'
                + self.body.strip() + "\n</g>\n" + TAIL)


TREE_SIZES = (100, 90, 80, 75, 70)  # percent of the full tree


def tree_piece(pct):
    s = pct / 100
    r = 80 * s + 6
    return Piece("tree_%d" % pct, (-int(r + 1), -int(250 * s + 7), 2 * int(r + 1), int(250 * s + 7) + 6),
                 tree(0, 0, s), "a tree at %d%% of full size; its foot at the bottom centre" % pct)


def ground_piece():
    # Everything from the ground's outline down is opaque, so the painter copies it.
    return Piece("ground", (0, GROUND_TOP, 1920, 1080 - GROUND_TOP), ground(),
                 "the grass and the rails under every scenery panel; opaque, the sky ends above it")


def school_piece():
    return Piece("school", (514, 84, 892, 562), """
<rect x="560" y="240" width="800" height="400" rx="14" fill="#FFE9C2"/>
<path d="M520 260 L960 90 L1400 260 Z" fill="#3C8DF0"/>
<circle cx="960" cy="190" r="44" fill="#FFFFFF"/><path d="M960 160 L960 190 L984 204" fill="none" stroke-width="7"/>
<rect x="620" y="300" width="150" height="130" rx="12" fill="#BFE9FF"/><rect x="1150" y="300" width="150" height="130" rx="12" fill="#BFE9FF"/>
<rect x="880" y="440" width="160" height="200" rx="16" fill="#FF9A2E"/>
""", "the school: the friends wait in the yard in front of it")


def flag_piece():
    return Piece("flag", (1494, 224, 152, 422), """
<rect x="1500" y="230" width="14" height="410" fill="#8A8A9A"/><path d="M1514 240 L1640 280 L1514 320 Z" fill="#F2483F"/>
""", "the school's flag")


FENCE_RAIL = "#E7A866"
FENCE_POSTS = range(40, 1920, 160)


def post_piece():
    return Piece("post", (-6, 524, 32, 122), f'<rect x="0" y="530" width="20" height="110" rx="6" fill="{FENCE_RAIL}"/>',
                 "a post of the fence along the road; the rails between are flat colour")


def candy_shop_piece():
    stripes = "".join(
        f'<path d="M{x} 190 L{x + 80} 190 L{x + 80} 260 Q{x + 40} 290 {x} 260 Z" fill="{c}"/>'
        for x, c in zip(range(280, 1640, 80), ["#FF8AC4", "#FFFFFF"] * 9))
    jars = "".join(
        f'<rect x="{x - 90}" y="330" width="180" height="200" rx="40" fill="#E6F6FF"/>'
        f'<rect x="{x - 70}" y="300" width="140" height="40" rx="12" fill="{lid}"/>'
        + "".join(f'<circle cx="{x + dx}" cy="{y}" r="24" fill="{c}" stroke-width="5"/>'
                  for dx, y, c in [(-40, 490, "#F2483F"), (10, 480, "#FFD23F"), (50, 488, "#4CC25A"),
                                   (-20, 440, "#FF8AC4"), (30, 430, "#3C8DF0")])
        for x, lid in [(520, "#FF8AC4"), (960, "#9B5CE0"), (1400, "#FF9A2E")])
    return Piece("candy_shop", (234, 74, 1452, 572), f"""
<rect x="260" y="200" width="1400" height="440" rx="14" fill="#FFD9EC"/>
{stripes}
<rect x="700" y="80" width="520" height="100" rx="50" fill="#FF8AC4"/>
<circle cx="800" cy="130" r="26" fill="#FFD23F"/><circle cx="960" cy="130" r="26" fill="#4CC25A"/><circle cx="1120" cy="130" r="26" fill="#3C8DF0"/>
{jars}
<rect x="240" y="560" width="1440" height="80" rx="16" fill="#C98A4B"/>
<path d="M260 576 L1660 576" fill="none" stroke="#FFFFFF" stroke-width="7" opacity="0.4"/>
""", "the candy shop: candies wait on the counter")


def house_piece(name):
    c = CLOTHES[name]
    roof = deep(name)
    return Piece("house_" + name, (574, 74, 772, 572), f"""
<rect x="620" y="250" width="680" height="390" rx="14" fill="{c}"/>
<path d="M580 270 L960 80 L1340 270 Z" fill="{roof}"/>
<rect x="680" y="330" width="130" height="120" rx="12" fill="#BFE9FF"/><rect x="1110" y="330" width="130" height="120" rx="12" fill="#BFE9FF"/>
<rect x="860" y="380" width="200" height="260" rx="24" fill="#FFE9C2"/>
<circle cx="1030" cy="520" r="9" fill="{roof}" stroke-width="5"/>
<circle cx="960" cy="300" r="44" fill="#FFFFFF" stroke-width="7"/>
{cue_svg(name, 960, 300, 60)}
""", "a friend's house in its colour; the door takes the friend home")


def bench_piece():
    return Piece("bench", (154, 464, 232, 107), """
<rect x="160" y="470" width="220" height="24" rx="10" fill="#E7A866"/>
<path d="M190 494 L190 560 M350 494 L350 560" fill="none" stroke="#C98A4B" stroke-width="10"/>
""", "the bench beside a friend's house: the candy silhouette sits on it")


def crate_piece():
    return Piece("crate", (1494, 514, 272, 132), '<rect x="1500" y="520" width="260" height="120" rx="16" fill="#E7A866"/>',
                 "the crate beside a friend's house: the gift box stands on it")


def gift_table_piece():
    # A little table standing on the grass behind the train, so a placed gift rests on something.
    return Piece("gift_table", (-106, 528, 212, 118), """
<rect x="-82" y="560" width="18" height="80" rx="6" fill="#C98A4E"/>
<rect x="64" y="560" width="18" height="80" rx="6" fill="#C98A4E"/>
<rect x="-100" y="534" width="200" height="28" rx="12" fill="#E7A866"/>
<ellipse cx="0" cy="534" rx="80" ry="9" fill="#FFE04A" stroke="none" opacity="0.8"/>
<path d="M-84 546 L60 546" fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.5"/>
""", "a gift table at Zubby's house: a gift stands on its top (y 534), its legs on the grass")


def house_zubby_piece():
    return Piece("house_zubby", (594, 4, 732, 642), """
<rect x="640" y="230" width="640" height="410" rx="14" fill="#FF8A3D"/>
<path d="M600 250 L960 60 L1320 250 Z" fill="#9B5CE0"/>
<path d="M930 40 L960 10 L990 40 L980 60 L940 60 Z" fill="#FFE04A"/>
<rect x="700" y="310" width="130" height="120" rx="12" fill="#BFE9FF"/><rect x="1090" y="310" width="130" height="120" rx="12" fill="#BFE9FF"/>
<rect x="860" y="380" width="200" height="260" rx="24" fill="#FFE9C2"/>
<circle cx="1030" cy="520" r="9" fill="#9B5CE0" stroke-width="5"/>
<path d="M900 300 Q960 250 1020 300" fill="none" stroke="#FFFFFF" stroke-width="12"/>
""", "Zubby's house: the gifts go on the four tables beside it")


GIFT_TABLES = (240, 490, 1430, 1680)
CLOUDS = [(180, 160), (720, 110), (1180, 220), (1560, 130), (420, 360), (1320, 420)]
SUN = (1750, 90)


def cloud_piece():
    x = y = 0
    return Piece("cloud", (-26, -60, 224, 96), (
        f'<path d="M{x} {y} Q{x + 16} {y - 30} {x + 56} {y - 22} Q{x + 80} {y - 54} {x + 126} {y - 38} '
        f'Q{x + 166} {y - 42} {x + 166} {y - 6} Q{x + 192} {y + 4} {x + 182} {y + 30} L{x + 6} {y + 30} '
        f'Q{x - 20} {y + 24} {x} {y} Z" fill="#FFFFFF"/>'), "a cloud of the sliding sky", stroke=7)


def sun_piece():
    return Piece("sun", (-66, -66, 132, 132), '<circle cx="0" cy="0" r="56" fill="#FFE04A"/>', "the sun of the still sky",
                 stroke=7)


# The sky's base is one flat colour (a fill costs no picture memory and nothing to blend): the
# light blue the game has always shown behind the clouds.
SKY = "#C9EEFF"


def pieces():
    out = [ground_piece(), school_piece(), flag_piece(), post_piece(), candy_shop_piece(), bench_piece(),
           crate_piece(), gift_table_piece(), house_zubby_piece(), cloud_piece(), sun_piece()]
    out += [tree_piece(p) for p in TREE_SIZES]
    out += [house_piece(c) for c in COLOURS]
    return {p.name: p for p in out}


COLOUR = "<colour>"  # in a piece's name: the panel's colour, one of COLOURS


def layouts(ps):
    """Each panel's pieces in drawing order: (piece name, dx, dy) or a flat colour (x, y, w, h, colour)."""
    ground = [("ground", 0, 0)]
    tree = lambda x, pct: ("tree_%d" % pct, x, 640)  # noqa: E731
    out = {
        "school": ground + [("school", 0, 0), ("flag", 0, 0), tree(240, 100), tree(1760, 80)],
        "road": ground + [tree(200, 100), tree(700, 70), tree(1180, 90), tree(1700, 75),
                          (0, 595, 1920, 10, FENCE_RAIL), (0, 555, 1920, 10, FENCE_RAIL)]
        + [("post", x, 0) for x in FENCE_POSTS],
        "candy_shop": ground + [("candy_shop", 0, 0)],
        # The four friends' houses: one layout, the building in the house's colour.
        "house": ground + [tree(200, 90), ("house_" + COLOUR, 0, 0), ("bench", 0, 0), ("crate", 0, 0), tree(1800, 70)],
        "house_zubby": ground + [("gift_table", x, 0) for x in GIFT_TABLES] + [("house_zubby", 0, 0)],
        # The sun stays put while the clouds drift past it: one sun, however far the sky has slid.
        "sky": [(0, 0, 1920, 1080, SKY), ("sun", SUN[0], SUN[1])],
        "clouds": [("cloud", x, y) for x, y in CLOUDS],
    }
    return out


def placed(ps, entry):
    """(art, x, y, w, h, rgb) in panel pixels; art None for a flat colour."""
    if len(entry) == 5:
        x, y, w, h, colour = entry
        return None, x, y, w, h, int(colour.lstrip("#"), 16)
    name, dx, dy = entry
    boxes = {ps[name.replace(COLOUR, c)].box for c in COLOURS}
    assert len(boxes) == 1, name + " differs in size between the colours"
    x, y, w, h = boxes.pop()
    return "art/game10/%s.svg" % name, x + dx, y + dy, w, h, 0


HEADER = os.path.join(ROOT, "content", "games", "game10", "Game10Scenery.h")


def header(ps, panels):
    def const(panel):
        return "k" + "".join(w.capitalize() for w in panel.split("_"))

    rows = []
    for panel, entries in panels.items():
        rows.append("inline constexpr ScenePiece %s[] = {" % const(panel))
        for e in entries:
            art, x, y, w, h, rgb = placed(ps, e)
            a = '"%s"' % art if art else "nullptr"
            rows.append("    {%s, %d, %d, %d, %d, 0x%06X}," % (a, x, y, w, h, rgb))
        rows.append("};")
    table = ",\n".join('    {"%s", %s}' % (p, const(p)) for p in panels)
    return f"""#pragma once
// Written by tools/assetgen/make_game10.py with the pictures it places; edit the script, not this.
// Game10's scenery, each panel's pieces in drawing order, in pixels of the 1920x1080 screen the panel
// covers (y down from the top): a picture drawn at its own size, or a flat colour where art is null.
// "sky" is the still sky behind everything, "clouds" one screen of the sliding sky layer; "house" is
// each friend's house, with <colour> in a piece's art standing for the house's colour.
#include <span>
#include <string_view>

#include "content/kit/Kit.h"

namespace content::game10 {{

using kit::ScenePiece;

{chr(10).join(rows)}

// In a piece's art: the panel's colour.
inline constexpr std::string_view kColour = "{COLOUR}";

struct ScenePanel {{
    std::string_view name;
    std::span<const ScenePiece> pieces;
}};

inline constexpr ScenePanel kScenery[] = {{
{table},
}};

}}  // namespace content::game10
"""


def main():
    d = os.path.join(ART, "game10")
    for name in COLOURS:
        write(os.path.join(d, "candy_%s.svg" % name), candy(name))
        write(os.path.join(d, "candy_shadow_%s.svg" % name), candy_shadow(name))
        write(os.path.join(d, "gift_%s.svg" % name), gift(name))
        write(os.path.join(d, "gift_shadow_%s.svg" % name), gift_shadow(name))
    write(os.path.join(d, "friend_shadow.svg"), friend_shadow())
    ps = pieces()
    for p in ps.values():
        write(os.path.join(d, p.name + ".svg"), p.svg())
    write(HEADER, header(ps, layouts(ps)))


if __name__ == "__main__":
    main()
