"""Shared palette and SVG helpers for the generated art, so every script draws in one style."""

import os

OUTLINE = "#3D2B4F"  # soft dark plum instead of black: friendlier, still high contrast
STROKE = 7

# Clothes colours, keyed by the lower-case file-name colour.
CLOTHES = {
    "red": "#F2483F",
    "blue": "#3C8DF0",
    "yellow": "#FFD23F",
    "pink": "#FF8AC4",
    "green": "#4CC25A",
    "white": "#F8F8F2",
    "orange": "#FF9A2E",
    "violet": "#9B5CE0",
    "black": "#3A3A46",
    "brown": "#9A6034",
}

# Skin names of the child rigs, in game enumeration order, with their file colour.
SKIN_COLOURS = [
    ("Red", "red"), ("Blue", "blue"), ("Yellow", "yellow"), ("Pink", "pink"),
    ("Green", "green"), ("Whilte", "white"), ("Orange", "orange"),
    ("Violet", "violet"), ("Black", "black"), ("Brown", "brown"),
]

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ART = os.path.join(ROOT, "assets", "art")


def _rgb(hexcol):
    h = hexcol.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join("%02X" % max(0, min(255, round(c))) for c in rgb)


def shade(hexcol, f):
    """f < 0 darkens towards black, f > 0 lightens towards white (fraction 0..1)."""
    r = _rgb(hexcol)
    if f < 0:
        return _hex([c * (1 + f) for c in r])
    return _hex([c + (255 - c) * f for c in r])


def svg(w, h, body):
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
        '<g stroke="%s" stroke-width="%d" stroke-linejoin="round" stroke-linecap="round">\n'
        "%s\n</g>\n</svg>\n" % (w, h, w, h, OUTLINE, STROKE, body.strip())
    )


def svg_open(w, h, note, stroke=8):
    """The start of a picture with a comment saying what it is; close it with SVG_CLOSE."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<!-- {note} -->\n<g stroke="{OUTLINE}" stroke-width="{stroke}" stroke-linejoin="round" '
            'stroke-linecap="round">\n')


SVG_CLOSE = "</g>\n</svg>\n"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def cut(box, body, note, stroke=STROKE):
    """One piece of a larger drawing: the box (x, y, w, h; y down) in the drawing's pixels, and what is
    drawn there in the drawing's own coordinates, so the shapes keep their numbers."""
    x, y, w, h = box
    return (svg_open(w, h, note, stroke) + f'<g transform="translate({-x} {-y})">\n' + body.strip()
            + "\n</g>\n" + SVG_CLOSE)
