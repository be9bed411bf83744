#!/usr/bin/env python3
"""Writes assets/art/items/<type>_<colour>.svg from one master per clothes type.

Masters (tools/assetgen/items/<type>.svg) use the placeholders {MAIN} {DEEP}
{ACCENT} {STAR} {OUTLINE}; the accent is a lighter tint, except on pale
colours where a lighter tint would vanish.
"""

import os

from colour_cues import cue_svg
from zubbyart import ART, CLOTHES, OUTLINE, shade, write

TYPES = ["socks", "shirt", "trousers", "gloves", "hat", "scarf"]
HERE = os.path.dirname(os.path.abspath(__file__))
# Where each type carries its colour's cue (centre and size, y down), on the plain cloth.
CUE_SPOT = {
    "socks": (118, 161, 36),
    "shirt": (86, 112, 40),
    "trousers": (68, 120, 34),
    "gloves": (98, 100, 40),
    "hat": (100, 92, 40),
    "scarf": (33, 52, 28),
}


def colours(name, main):
    pale = name in ("white", "yellow")
    return {
        "MAIN": main,
        "DEEP": shade(main, -0.18 if pale else -0.25) if name != "black" else "#262630",
        "ACCENT": shade(main, -0.12) if pale else shade(main, 0.45),
        "STAR": "#FFD23F" if name != "yellow" else "#FF9A2E",
        "OUTLINE": OUTLINE,
    }


def main():
    for t in TYPES:
        master = open(os.path.join(HERE, "items", t + ".svg")).read()
        for name, main_c in CLOTHES.items():
            text = master
            for k, v in colours(name, main_c).items():
                text = text.replace("{%s}" % k, v)
            x, y, size = CUE_SPOT[t]
            text = text.replace("\n</g>\n</svg>", "\n</g>\n%s\n</svg>" % cue_svg(name, x, y, size), 1)
            write(os.path.join(ART, "items", "%s_%s.svg" % (t, name)), text)


if __name__ == "__main__":
    main()
