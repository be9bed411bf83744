#!/usr/bin/env python3
"""Writes the props of Game3 (classroom, school, thought bubble), Game5 (ten surprise eggs in
their layers, the hook, the shelf, the playroom) and Game7 (the box in its parts, the lamp, the
column, the bedroom). Toys are in make_toys.py.

Eggs are drawn as polygons computed here (no clip paths): every egg shares one outline and one
zigzag split line, so its halves, cracks and whole picture line up exactly when stacked.
"""

import math
import os

from zubbyart import ART, CLOTHES, OUTLINE, STROKE, cut, shade, svg, write

C = CLOTHES
HL = '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="10" opacity="0.5"/>'


def pts(points):
    return " ".join("%.1f,%.1f" % p for p in points)


# ---------------------------------------------------------------- Game3

def cloud(circles, fill="#FFFFFF", stroke=7):
    """Circles merged into one outlined shape: outlines first, fills over them."""
    out = "".join('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke-width="%d"/>' % (x, y, r + stroke / 2, OUTLINE, 0)
                  for x, y, r in circles)
    out += "".join('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="none"/>' % (x, y, r - stroke / 2, fill)
                   for x, y, r in circles)
    return out


def bubble():
    body = cloud([(150, 112, 92), (78, 118, 62), (222, 118, 62), (112, 60, 52), (190, 62, 52), (150, 170, 62)])
    body += '<circle cx="46" cy="218" r="17" fill="#FFFFFF"/><circle cx="22" cy="246" r="10" fill="#FFFFFF"/>'
    return svg(300, 260, body)


# The classroom is drawn as flat colours for the wall (#FFE9C2) and its top band (#FFD8A0, y 0..60),
# an opaque floor strip and each decoration cut to its own box; Game3Template.cpp places them in
# this order.
FLOOR_TOP = 756  # the floor's outline starts here: from this row down the classroom is opaque
WOOD = "#E7A866"


def window():
    return "".join([
        '<rect x="90" y="150" width="380" height="330" rx="20" fill="#A8E4FF"/>',
        '<circle cx="400" cy="220" r="36" fill="#FFE04A"/>',
        '<circle cx="180" cy="400" r="60" fill="#5DC96B"/><rect x="170" y="420" width="20" height="60" fill="#9A6034"/>',
        '<path d="M280 150 L280 480 M90 315 L470 315" fill="none" stroke="#FFFFFF" stroke-width="16"/>',
        '<rect x="90" y="150" width="380" height="330" rx="20" fill="none"/>'])


def blackboard():
    chalk = 'fill="none" stroke="#FFFFFF" stroke-width="6" opacity="0.85"'
    return "".join([
        '<rect x="620" y="110" width="680" height="380" rx="18" fill="%s"/>' % WOOD,
        '<rect x="650" y="140" width="620" height="320" rx="10" fill="#3F7A5A"/>',
        '<circle cx="760" cy="240" r="44" %s/>' % chalk,
        '<path d="M760 176 L760 160 M760 304 L760 320 M696 240 L680 240 M824 240 L840 240 M714 194 L702 182 '
        'M806 286 L818 298 M806 194 L818 182 M714 286 L702 298" %s/>' % chalk,
        '<path d="M900 390 L900 300 L980 240 L1060 300 L1060 390 Z M960 390 L960 340 L1000 340 L1000 390" %s/>' % chalk,
        '<path d="M1110 380 Q1150 300 1190 380 M1130 350 L1170 350" fill="none" stroke="#FFD23F" stroke-width="6"/>',
        '<rect x="700" y="470" width="110" height="18" rx="6" fill="#FFFFFF" stroke-width="4"/>'])


def clock():
    return ('<circle cx="1560" cy="200" r="70" fill="#FFFFFF"/><path d="M1560 200 L1560 155 M1560 200 L1592 214" fill="none"/>'
            '<circle cx="1560" cy="200" r="70" fill="none" stroke="%s" stroke-width="12"/>' % C["red"])


def bunting():
    b = ['<path d="M0 70 Q480 150 960 70 Q1440 150 1920 70" fill="none" stroke-width="5"/>']
    cols = [C["red"], C["yellow"], C["blue"], C["green"], C["pink"], C["orange"]]
    for i in range(16):
        x = 40 + i * 120
        t = (x % 960) / 960.0
        y = 70 + 80 * 4 * t * (1 - t)
        b.append('<path d="M%g %g L%g %g L%g %g Z" fill="%s" stroke-width="5"/>' % (x - 26, y - 4, x + 26, y - 4, x, y + 50,
                                                                                    cols[i % len(cols)]))
    return "".join(b)


def shelf():
    b = ['<rect x="1440" y="360" width="380" height="300" rx="14" fill="%s"/>' % WOOD,
         '<path d="M1440 510 L1820 510" fill="none"/>']
    for i, col in enumerate([C["blue"], C["red"], C["green"], C["yellow"], C["violet"]]):
        b.append('<rect x="%d" y="%d" width="44" height="%d" rx="6" fill="%s" stroke-width="5"/>'
                 % (1470 + i * 60, 400 + (i % 2) * 14, 106 - (i % 2) * 14, col))
    b.append('<circle cx="1560" cy="610" r="34" fill="%s" stroke-width="5"/>' % C["pink"])
    b.append('<rect x="1650" y="560" width="120" height="90" rx="10" fill="%s" stroke-width="5"/>' % C["orange"])
    return "".join(b)


def floor():
    b = ['<rect x="0" y="760" width="1920" height="320" fill="%s" stroke="none"/>' % WOOD,
         '<path d="M0 760 L1920 760" fill="none" stroke-width="8"/>']
    for x in range(0, 1920, 240):
        b.append('<path d="M%d 760 L%d 1080" fill="none" stroke="%s" stroke-width="5"/>' % (x, x - 60, shade(WOOD, -0.2)))
    b.append('<ellipse cx="960" cy="890" rx="860" ry="130" fill="#A8E4FF"/>')
    b.append('<ellipse cx="960" cy="890" rx="760" ry="96" fill="none" stroke="#FFFFFF" stroke-width="10" opacity="0.7"/>')
    return "".join(b)


# name, box on the screen, body, what it is
CLASSROOM = [
    ("window", (80, 140, 400, 350), window, "the classroom window, a tree and the sun outside"),
    ("blackboard", (614, 104, 692, 392), blackboard, "the blackboard with chalk drawings"),
    ("clock", (1480, 120, 160, 160), clock, "the classroom clock"),
    ("bunting", (0, 64, 1920, 140), bunting, "the bunting across the classroom wall"),
    ("shelf", (1434, 354, 392, 312), shelf, "the shelf with books, a ball and a box"),
    ("floor", (0, FLOOR_TOP, 1920, 1080 - FLOOR_TOP), floor, "the classroom floor and rug; opaque, the wall ends above it"),
]


def school():
    b = ['<path d="M60 200 L380 40 L700 200 Z" fill="%s"/>' % C["red"],
         '<rect x="90" y="200" width="580" height="340" fill="#FFE9C2"/>',
         '<rect x="330" y="330" width="100" height="210" rx="10" fill="#9A6034"/>',
         '<circle cx="412" cy="440" r="7" fill="#FFE04A" stroke-width="4"/>',
         '<circle cx="380" cy="140" r="38" fill="#FFFFFF"/><path d="M380 140 L380 116 M380 140 L398 150" fill="none"/>']
    for x in (130, 230, 480, 580):
        for y in (240, 380):
            b.append('<rect x="%d" y="%d" width="70" height="80" rx="8" fill="#A8E4FF"/>' % (x, y))
    b.append('<path d="M380 40 L380 0 L440 14 L380 28" fill="%s" stroke-width="5"/>' % C["yellow"])
    b.append('<rect x="60" y="530" width="640" height="26" rx="8" fill="#C8C8D2"/>')
    return svg(760, 560, "\n".join(b))


def game3():
    d = os.path.join(ART, "game3")
    write(os.path.join(d, "bubble.svg"), bubble())
    for name, box, body, note in CLASSROOM:
        write(os.path.join(d, name + ".svg"), cut(box, body(), note, STROKE))
    write(os.path.join(d, "school.svg"), school())


# ---------------------------------------------------------------- Game5

EGG_W, EGG_H = 200, 260
CX, TOP, BOT, HALF_W = 100, 22, 252, 86
SPLIT = 128          # the zigzag split line's height
TEETH = 7
ZIG = 13


def egg_half_width(y):
    """Half width of the egg at height y (y down): rounder and wider below the middle."""
    u = (y - (TOP + BOT) / 2) / ((BOT - TOP) / 2)
    u = max(-1.0, min(1.0, u))
    return HALF_W * math.sqrt(max(0.0, 1 - u * u)) * (0.9 + 0.1 * u + 0.08 * (1 - u * u))


def egg_outline(n=72):
    out = []
    for i in range(n):
        t = 2 * math.pi * i / n
        y = (TOP + BOT) / 2 - math.cos(t) * (BOT - TOP) / 2
        x = CX + (egg_half_width(y) if math.sin(t) >= 0 else -egg_half_width(y))
        out.append((x, y))
    return out


def side(y_from, y_to, right, steps=24):
    return [(CX + (1 if right else -1) * egg_half_width(y_from + (y_to - y_from) * i / steps),
             y_from + (y_to - y_from) * i / steps) for i in range(steps + 1)]


def zigzag(x0, x1):
    w = (x1 - x0) / TEETH
    return [(x0 + i * w, SPLIT + (0 if i in (0, TEETH) else (ZIG if i % 2 else -ZIG))) for i in range(TEETH + 1)]


def half_polygon(top):
    left, right = CX - egg_half_width(SPLIT), CX + egg_half_width(SPLIT)
    if top:
        # left edge up over the top, down the right edge to the split, zigzag back to the left
        p = side(SPLIT, TOP, False)[:-1] + side(TOP, SPLIT, True) + list(reversed(zigzag(left, right)))[1:-1]
    else:
        p = zigzag(left, right) + side(SPLIT, BOT, True)[1:] + side(BOT, SPLIT, False)[1:-1]
    return p


def inside(x, y, r, margin=8):
    if y - r < TOP + margin or y + r > BOT - margin:
        return False
    return all(abs(x - CX) + r + margin < egg_half_width(yy) for yy in (y - r, y, y + r))


def band(y0, y1, wave=0.0, waves=3):
    """A band between heights y0 < y1 across the egg, edges optionally wavy."""
    def edge(y, sign):
        w = egg_half_width(y) - 3
        return [(CX - w + 2 * w * i / 20, y + sign * wave * math.sin(math.pi * waves * i / 20)) for i in range(21)]
    top = edge(y0, 1)
    bot = edge(y1, -1)
    return top + list(reversed(bot))


def star(cx, cy, r):
    p = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return p


def heart(cx, cy, r):
    return ('M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z'
            % (cx, cy + r * 0.9, cx - r * 1.4, cy - r * 0.1, cx - r * 0.6, cy - r * 1.1, cx, cy - r * 0.4,
               cx + r * 0.6, cy - r * 1.1, cx + r * 1.4, cy - r * 0.1, cx, cy + r * 0.9))


# Each decoration: (is_top, svg) -- kept clear of the split zone so the halves need no clipping.
def dots(col, r, spots):
    return [(y < SPLIT, '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke-width="5"/>' % (x, y, r, col))
            for x, y in spots if inside(x, y, r)]


def grid_spots(step, r, offset=0):
    out = []
    row = 0
    for y in range(TOP + 20, BOT - 10, step):
        for x in range(CX - 90 + (step // 2 if row % 2 else 0) + offset, CX + 90, step):
            if abs(y - SPLIT) > r + ZIG + 6:
                out.append((x, y))
        row += 1
    return out


def bands(cols, ranges, wave=0.0):
    return [((a + b) / 2 < SPLIT, '<polygon points="%s" fill="%s" stroke-width="5"/>' % (pts(band(a, b, wave)), c))
            for (a, b), c in zip(ranges, cols)]


EGGS = {
    "pink_dots": (C["pink"], lambda: dots("#FFFFFF", 11, grid_spots(44, 11))),
    "blue_stars": (C["blue"], lambda: [(y < SPLIT, '<polygon points="%s" fill="%s" stroke-width="4"/>'
                                        % (pts(star(x, y, 16)), C["yellow"]))
                                       for x, y in [(76, 70), (124, 86), (100, 50), (70, 184), (128, 176), (100, 220)]]),
    "green_stripes": (C["green"], lambda: bands(["#FFFFFF"] * 4, [(56, 74), (90, 104), (156, 172), (196, 214)])),
    "yellow_hearts": (C["yellow"], lambda: [(y < SPLIT, '<path d="%s" fill="%s" stroke-width="4"/>' % (heart(x, y, 15), C["red"]))
                                            for x, y in [(74, 78), (124, 70), (100, 42), (66, 182), (132, 182), (100, 222)]]),
    "violet_waves": (C["violet"], lambda: bands([C["orange"], C["yellow"]], [(72, 96), (168, 196)], wave=8)),
    "orange_spots": (C["orange"], lambda: dots(C["green"], 18, [(72, 84), (128, 70), (66, 188), (124, 198), (104, 44)])),
    "red_polka": (C["red"], lambda: dots("#FFFFFF", 7, grid_spots(30, 7))),
    "sky_clouds": ("#3FA9F5", lambda: bands(["#FFFFFF", "#FFFFFF"], [(70, 92), (170, 192)], wave=10)
                   + dots(C["yellow"], 12, [(100, 46), (100, 226)])),
    "white_rainbow": (C["white"], lambda: bands([C["red"], C["orange"], C["yellow"], C["green"], C["blue"]],
                                                [(48, 66), (66, 84), (84, 102), (158, 178), (178, 198)])),
    "mint_flowers": ("#8BE0B8", lambda: sum(([(y < SPLIT, '<circle cx="%g" cy="%g" r="9" fill="%s" stroke-width="4"/>'
                                               % (x + 11 * math.cos(a), y + 11 * math.sin(a), C["pink"]))
                                              for a in [k * math.pi * 2 / 5 for k in range(5)]]
                                             + [(y < SPLIT, '<circle cx="%g" cy="%g" r="7" fill="%s" stroke-width="4"/>'
                                                 % (x, y, C["yellow"]))]
                                             for x, y in [(78, 80), (126, 68), (74, 190), (128, 186)]), [])),
}


def egg_files(name, colour, decos):
    outline = egg_outline()
    shine = HL % "M58 86 Q64 52 92 36"
    whole = '<polygon points="%s" fill="%s"/>' % (pts(outline), colour)
    whole += "".join(s for _, s in decos) + '<polygon points="%s" fill="none"/>' % pts(outline) + shine
    top = '<polygon points="%s" fill="%s" stroke="none"/>' % (pts(half_polygon(True)), colour)
    top += "".join(s for t, s in decos if t) + '<polygon points="%s" fill="none"/>' % pts(half_polygon(True)) + shine
    bot = '<polygon points="%s" fill="%s" stroke="none"/>' % (pts(half_polygon(False)), colour)
    bot += "".join(s for t, s in decos if not t) + '<polygon points="%s" fill="none"/>' % pts(half_polygon(False))
    d = os.path.join(ART, "game5")
    write(os.path.join(d, "egg_%s.svg" % name), svg(EGG_W, EGG_H, whole))
    write(os.path.join(d, "egg_%s_top.svg" % name), svg(EGG_W, EGG_H, top))
    write(os.path.join(d, "egg_%s_bottom.svg" % name), svg(EGG_W, EGG_H, bot))


def cracks():
    """The split line in two halves (left 0..100, right 100..200 of the egg's width), each its own
    100x260 picture so a left-to-right fill draws it."""
    left, right = CX - egg_half_width(SPLIT), CX + egg_half_width(SPLIT)
    z = zigzag(left, right)
    mid = len(z) // 2
    first = z[:mid + 1]
    second = [(x - 100, y) for x, y in z[mid:]]
    first[-1] = (100, first[-1][1])
    second[0] = (0, second[0][1])
    def path(p):
        return ('<polyline points="%s" fill="none" stroke-width="8"/>'
                '<polyline points="%s" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.6"/>' % (pts(p), pts(p)))
    d = os.path.join(ART, "game5")
    write(os.path.join(d, "crack1.svg"), svg(100, EGG_H, path(first)))
    write(os.path.join(d, "crack2.svg"), svg(100, EGG_H, path(second)))


def hook():
    b = ('<path d="M40 64 Q20 40 40 18 Q60 40 40 64" fill="none" stroke-width="6"/>'
         '<path d="M40 64 L16 52 L18 76 Z" fill="%s" stroke-width="5"/><path d="M40 64 L64 52 L62 76 Z" fill="%s" stroke-width="5"/>'
         '<circle cx="40" cy="64" r="8" fill="%s" stroke-width="5"/><circle cx="40" cy="12" r="9" fill="#C8C8D2" stroke-width="5"/>'
         % (C["red"], C["red"], C["yellow"]))
    return svg(80, 90, b)


def shelf():
    wood = "#E7A866"
    b = ('<rect x="40" y="40" width="30" height="80" rx="8" fill="%s"/><rect x="1130" y="40" width="30" height="80" rx="8" fill="%s"/>'
         '<rect x="10" y="10" width="1180" height="46" rx="14" fill="%s"/>'
         '<path d="M30 24 L1170 24" fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.45"/>'
         % (shade(wood, -0.15), shade(wood, -0.15), wood))
    return svg(1200, 130, b)


def playroom():
    b = ['<rect x="0" y="0" width="1920" height="800" fill="#FFE1EE" stroke="none"/>']
    for y in range(60, 800, 120):
        for x in range(60 + (60 if (y // 120) % 2 else 0), 1920, 120):
            b.append('<circle cx="%d" cy="%d" r="10" fill="#FFFFFF" stroke="none" opacity="0.8"/>' % (x, y))
    b.append('<rect x="0" y="780" width="1920" height="300" fill="#B4E4A0" stroke="none"/>')
    b.append('<path d="M0 780 L1920 780" fill="none" stroke-width="8"/>')
    for x in range(0, 1920, 160):
        b.append('<path d="M%d 800 L%d 1080" fill="none" stroke="#9ACF86" stroke-width="6"/>' % (x + 40, x))
    # the line the eggs hang from
    b.append('<path d="M0 96 Q960 150 1920 96" fill="none" stroke-width="6"/>')
    for i, col in enumerate([C["yellow"], C["pink"], C["blue"], C["green"], C["orange"], C["violet"]]):
        x = 140 + i * 330
        b.append('<circle cx="%d" cy="%d" r="22" fill="%s" stroke-width="5"/>' % (x, 126 - abs(x - 960) * 0.05, col))
    return svg(1920, 1080, "\n".join(b))


def light_rays(diagonal, upright=False):
    """Two opposite rays of the light behind an egg (the shared light's rays, #FFF3A8 at 0.6),
    meeting at the centre: the egg stacks four of these, one across, one upright and two turned
    by 45 degrees. Thin bars instead of one square picture: a turned picture costs the software
    renderer for every pixel of its square, and the rays fill a fifth of it. The upright bar is
    drawn upright (the renderer reads a picture fastest along its rows). The diagonal rays end a
    little narrower."""
    half = 11.31 if diagonal else 12.0
    reach = 121.6 if diagonal else 122.0
    left, right = 122 - reach, 122 + reach
    ends = [(left, 12 - half, left, 12 + half), (right, 12 - half, right, 12 + half)]
    if upright:
        ends = [(y0, x0, y1, x1) for x0, y0, x1, y1 in ends]
    tip = "12 122" if upright else "122 12"
    rays = "".join('<path d="M%s L%.2f %.2f L%.2f %.2f Z"/>' % ((tip,) + e) for e in ends)
    w, h = (24, 244) if upright else (244, 24)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<!-- two opposite light rays, %s -->\n<g fill="#FFF3A8" opacity="0.6">%s</g>\n</svg>\n'
            % (w, h, w, h, "diagonal" if diagonal else "upright" if upright else "across", rays))


def game5():
    for name, (col, deco) in EGGS.items():
        egg_files(name, col, deco())
    cracks()
    d = os.path.join(ART, "game5")
    write(os.path.join(d, "light_rays.svg"), light_rays(False))
    write(os.path.join(d, "light_rays_upright.svg"), light_rays(False, upright=True))
    write(os.path.join(d, "light_rays_diagonal.svg"), light_rays(True))
    write(os.path.join(d, "hook.svg"), hook())
    write(os.path.join(d, "shelf.svg"), shelf())
    write(os.path.join(d, "background.svg"), playroom())


# ---------------------------------------------------------------- Game7

BOX = C["red"]
BOX_IN = shade(C["red"], -0.45)


def box_stars(y0):
    return "".join('<polygon points="%s" fill="%s" stroke-width="4"/>' % (pts(star(x, y0 + dy, 22)), C["yellow"])
                   for x, dy in [(90, 70), (210, 40), (330, 80)])


def box_closed():
    b = ('<rect x="20" y="90" width="380" height="250" rx="18" fill="%s"/>' % BOX + box_stars(90)
         + '<rect x="6" y="40" width="408" height="70" rx="16" fill="%s"/>' % shade(BOX, 0.15)
         + '<rect x="180" y="40" width="60" height="300" fill="%s" stroke-width="5"/>' % C["yellow"]
         + '<path d="M210 40 Q150 -4 140 30 Q150 50 210 40 Q270 50 280 30 Q270 -4 210 40" fill="%s" stroke-width="5"/>' % C["yellow"]
         + HL % "M40 130 L40 300")
    return svg(420, 350, b)


def box_front_open():
    b = ('<rect x="20" y="20" width="380" height="250" rx="18" fill="%s"/>' % BOX + box_stars(20)
         + '<path d="M20 40 L400 40" fill="none" stroke="%s" stroke-width="10" opacity="0.5"/>' % shade(BOX, 0.3)
         + '<rect x="180" y="20" width="60" height="250" fill="%s" stroke-width="5"/>' % C["yellow"]
         + HL % "M40 60 L40 230")
    return svg(420, 280, b)


def box_back():
    b = ('<path d="M20 120 L50 20 L370 20 L400 120 Z" fill="%s"/>' % BOX_IN
         + '<path d="M50 20 L370 20" fill="none" stroke="%s" stroke-width="10"/>' % shade(BOX, 0.15))
    return svg(420, 140, b)


def box_lid():
    b = ('<rect x="6" y="20" width="408" height="70" rx="16" fill="%s"/>' % shade(BOX, 0.15)
         + '<rect x="180" y="20" width="60" height="70" fill="%s" stroke-width="5"/>' % C["yellow"]
         + '<path d="M210 20 Q150 -24 140 10 Q150 30 210 20 Q270 30 280 10 Q270 -24 210 20" fill="%s" stroke-width="5"/>' % C["yellow"])
    return svg(420, 100, b)


def box_light():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="420" height="700" viewBox="0 0 420 700">\n'
            '<defs><linearGradient id="g" x1="0" y1="1" x2="0" y2="0">'
            '<stop offset="0" stop-color="#FFF6B0" stop-opacity="0.95"/>'
            '<stop offset="1" stop-color="#FFE04A" stop-opacity="0"/></linearGradient></defs>\n'
            '<path d="M80 700 L-0 0 L420 0 L340 700 Z" fill="url(#g)"/>\n'
            '<path d="M150 700 L120 60 M270 700 L300 60" stroke="#FFFFFF" stroke-width="18" opacity="0.35"/>\n'
            '</svg>\n')


def lamp(on):
    glow = ('<circle cx="100" cy="90" r="88" fill="#FFE04A" stroke="none" opacity="0.35"/>'
            + "".join('<path d="M%g %g L%g %g" stroke="#FFB02E" stroke-width="7"/>'
                      % (100 + 62 * math.cos(a), 84 + 62 * math.sin(a), 100 + 84 * math.cos(a), 84 + 84 * math.sin(a))
                      for a in [math.pi * (1 + k / 6) for k in range(7)])) if on else ""
    shade_col = C["yellow"] if on else "#B9B2C4"
    b = (glow + '<path d="M88 120 L88 170 M112 120 L112 170" fill="none" stroke-width="8"/>'
         + '<ellipse cx="100" cy="176" rx="52" ry="14" fill="%s"/>' % C["violet"]
         + '<path d="M44 118 L66 40 L134 40 L156 118 Z" fill="%s"/>' % shade_col
         + '<circle cx="100" cy="126" r="14" fill="%s" stroke-width="5"/>' % ("#FFF6B0" if on else "#DCD6E4")
         + HL % "M74 56 L62 104")
    return svg(200, 200, b)


def column():
    wood = "#E7A866"
    b = ('<rect x="10" y="10" width="240" height="740" rx="24" fill="%s"/>' % wood
         + "".join('<rect x="30" y="%d" width="200" height="200" rx="18" fill="%s" stroke-width="5"/>'
                   % (40 + i * 240, shade(wood, 0.45)) for i in range(3))
         + "".join('<path d="M24 %d L236 %d" fill="none" stroke-width="10"/>' % (250 + i * 240, 250 + i * 240) for i in range(2)))
    return svg(260, 760, b)


def plate():
    return svg(200, 200, '<circle cx="100" cy="100" r="92" fill="#FFF6E3" opacity="0.9"/>')


def slot_glow():
    return svg(220, 220, '<circle cx="110" cy="110" r="100" fill="none" stroke="#FFFFFF" stroke-width="9" '
                          'stroke-dasharray="22 16" opacity="0.9"/>')


def bedroom():
    b = ['<rect x="0" y="0" width="1920" height="790" fill="#CFEFFF" stroke="none"/>',
         '<rect x="0" y="770" width="1920" height="310" fill="#E7A866" stroke="none"/>',
         '<path d="M0 770 L1920 770" fill="none" stroke-width="8"/>',
         '<rect x="0" y="740" width="1920" height="34" fill="#FFFFFF"/>',
         # a window with a moon and stars, a rug
         '<rect x="760" y="120" width="400" height="300" rx="24" fill="#3C4C8C"/>',
         '<circle cx="1060" cy="200" r="40" fill="#FFE04A"/><circle cx="1080" cy="190" r="36" fill="#3C4C8C" stroke="none"/>',
         '<path d="M960 120 L960 420" fill="none" stroke="#FFFFFF" stroke-width="14"/>',
         '<rect x="760" y="120" width="400" height="300" rx="24" fill="none"/>',
         '<ellipse cx="960" cy="940" rx="700" ry="110" fill="%s"/>' % C["pink"],
         '<ellipse cx="960" cy="940" rx="600" ry="80" fill="none" stroke="#FFFFFF" stroke-width="10" opacity="0.6"/>']
    for x, y in [(820, 170), (900, 250), (830, 340), (1010, 330)]:
        b.append('<polygon points="%s" fill="#FFFFFF" stroke="none"/>' % pts(star(x, y, 12)))
    return svg(1920, 1080, "\n".join(b))


def game7():
    d = os.path.join(ART, "game7")
    write(os.path.join(d, "box_closed.svg"), box_closed())
    write(os.path.join(d, "box_front.svg"), box_front_open())
    write(os.path.join(d, "box_back.svg"), box_back())
    write(os.path.join(d, "box_lid.svg"), box_lid())
    write(os.path.join(d, "box_light.svg"), box_light())
    write(os.path.join(d, "lamp_off.svg"), lamp(False))
    write(os.path.join(d, "lamp_on.svg"), lamp(True))
    write(os.path.join(d, "column.svg"), column())
    write(os.path.join(d, "item_plate.svg"), plate())
    write(os.path.join(d, "slot_glow.svg"), slot_glow())
    write(os.path.join(d, "background.svg"), bedroom())


def main():
    game3()
    game5()
    game7()


if __name__ == "__main__":
    main()
