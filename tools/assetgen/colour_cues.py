"""The shape each game colour carries, so a child who cannot tell two colours apart can still
match them by shape. The game's copy of this table is content/kit/ColourCues.h; both list the
colours in ItemColor order and must name the same shapes (tests/assets checks the cue files).

    from colour_cues import cue_svg
    body += cue_svg("red", 150, 120, 36)      # a small dark-red star centred at (150, 120)

Cues are drawn without the outline, in a darker shade of the colour they mark (a lighter one on
black, where a darker shade would vanish), so they read as a print on the cloth, not a sticker.
"""

import math
import os

from zubbyart import ART, CLOTHES, shade, write

# (enum name, file colour, shape), in ItemColor order.
CUES = [
    ("Red", "red", "star"),
    ("Blue", "blue", "ring"),
    ("Yellow", "yellow", "triangle"),
    ("Pink", "pink", "heart"),
    ("Green", "green", "square"),
    ("Whilte", "white", "moon"),
    ("Orange", "orange", "diamond"),
    ("Violet", "violet", "flower"),
    ("Black", "black", "cross"),
    ("Brown", "brown", "hexagon"),
]

SHAPE = {colour: shape for _, colour, shape in CUES}
CUE_SIZE = 64  # assets/art/cues/cue_<colour>.svg, for code that lays a cue over its own art


def cue_colour(colour, base=None):
    """The ink of a cue: darker than the colour it marks, lighter on black."""
    main = base or CLOTHES[colour]
    if colour == "black":
        return shade(main, 0.38)
    if colour in ("white", "yellow"):
        return shade(main, -0.30)
    return shade(main, -0.32)


def _poly(points):
    return "M" + " L".join("%.1f %.1f" % p for p in points) + " Z"


def _regular(cx, cy, r, n, start_deg):
    return [(cx + r * math.cos(math.radians(start_deg + i * 360 / n)),
             cy + r * math.sin(math.radians(start_deg + i * 360 / n))) for i in range(n)]


def shape_path(shape, cx, cy, size):
    """SVG element(s) for a shape filling about size x size around (cx, cy), y down, no colours."""
    r = size / 2
    if shape == "star":
        pts = []
        for i in range(10):
            rr = r if i % 2 == 0 else r * 0.45
            a = math.radians(-90 + i * 36)
            pts.append((cx + rr * math.cos(a), cy + 0.06 * size + rr * math.sin(a)))
        return '<path d="%s"/>' % _poly(pts)
    if shape == "ring":
        w = size * 0.2
        return ('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" stroke-width="%.1f" stroke="{INK}"/>'
                % (cx, cy, r - w / 2, w))
    if shape == "triangle":
        h = size * 0.9
        return '<path d="%s"/>' % _poly([(cx, cy - h / 2), (cx + r, cy + h / 2), (cx - r, cy + h / 2)])
    if shape == "heart":
        s = size / 100.0
        def p(x, y):
            return "%.1f %.1f" % (cx + (x - 50) * s, cy + (y - 50) * s)
        return ('<path d="M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z"/>'
                % (p(50, 92), p(20, 70), p(0, 50), p(2, 30), p(4, 8), p(36, 2), p(50, 24),
                   p(64, 2), p(96, 8), p(98, 30), p(100, 50), p(80, 70), p(50, 92)))
    if shape == "square":
        a = size * 0.84
        return ('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f"/>'
                % (cx - a / 2, cy - a / 2, a, a, a * 0.12))
    if shape == "moon":
        # Outer circle r, inner circle cut from it towards the right: a crescent opening right.
        ri = r * 0.82
        ox = r * 0.5
        # The two circles cross where x = (r^2 - ri^2 + ox^2) / (2 ox) from the outer centre.
        x = (r * r - ri * ri + ox * ox) / (2 * ox)
        y = math.sqrt(max(0.0, r * r - x * x))
        top = (cx + x, cy - y)
        bot = (cx + x, cy + y)
        return ('<path d="M%.1f %.1f A%.1f %.1f 0 1 0 %.1f %.1f A%.1f %.1f 0 1 1 %.1f %.1f Z"/>'
                % (top[0], top[1], r, r, bot[0], bot[1], ri, ri, top[0], top[1]))
    if shape == "diamond":
        return '<path d="%s"/>' % _poly([(cx, cy - r), (cx + r * 0.72, cy), (cx, cy + r), (cx - r * 0.72, cy)])
    if shape == "flower":
        # Five long petals round a small heart, so it reads as a flower and not a bunch of dots.
        petals = "".join(
            '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" transform="rotate(%.1f %.1f %.1f)"/>'
            % (cx + r * 0.52 * math.cos(math.radians(a)), cy + r * 0.52 * math.sin(math.radians(a)),
               r * 0.48, r * 0.27, a, cx + r * 0.52 * math.cos(math.radians(a)),
               cy + r * 0.52 * math.sin(math.radians(a)))
            for a in (-90 + i * 72 for i in range(5)))
        return petals + '<circle cx="%.1f" cy="%.1f" r="%.1f"/>' % (cx, cy, r * 0.2)
    if shape == "cross":
        w = size * 0.32
        return ('<path d="%s"/>' % _poly([
            (cx - w / 2, cy - r), (cx + w / 2, cy - r), (cx + w / 2, cy - w / 2), (cx + r, cy - w / 2),
            (cx + r, cy + w / 2), (cx + w / 2, cy + w / 2), (cx + w / 2, cy + r), (cx - w / 2, cy + r),
            (cx - w / 2, cy + w / 2), (cx - r, cy + w / 2), (cx - r, cy - w / 2), (cx - w / 2, cy - w / 2)]))
    if shape == "hexagon":
        return '<path d="%s"/>' % _poly(_regular(cx, cy, r, 6, 0))
    raise ValueError("unknown cue shape " + shape)


def cue_svg(colour, cx, cy, size, base=None, opacity=0.9):
    """The cue of a file colour ("red" ... "brown") as an SVG group centred at (cx, cy), y down.

    base: the fill the cue sits on when it is not the clothes colour (a bus body, say), so the
    ink is a shade of what is under it."""
    ink = cue_colour(colour, base)
    body = shape_path(SHAPE[colour], cx, cy, size).replace("{INK}", ink)
    return ('<g class="cue-%s" fill="%s" stroke="none" opacity="%.2f">%s</g>'
            % (SHAPE[colour], ink, opacity, body))


def cue_file(colour):
    """A stand-alone 64 x 64 cue picture; the comment names the shape for the kit's test."""
    c = CUE_SIZE / 2
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            "<!-- cue: %s -->\n%s\n</svg>\n"
            % (CUE_SIZE, CUE_SIZE, CUE_SIZE, CUE_SIZE, SHAPE[colour],
               cue_svg(colour, c, c, CUE_SIZE * 0.9, opacity=1.0)))


def main():
    for _, colour, _ in CUES:
        write(os.path.join(ART, "cues", "cue_%s.svg" % colour), cue_file(colour))


if __name__ == "__main__":
    main()
