#!/usr/bin/env python3
"""Writes the simulated ad network's pieces: the advert frame's striped edge, its close button and
sample pictures.

Adverts must never pass for game panels, so they use a cool slate frame with square corners and a
striped edge instead of the kit's warm rounded panels.
"""

import os

from zubbyart import ART, svg, write

SLATE = "#2F3A4A"
PAPER = "#EEF2F7"
TAG = "#FFD23F"


def frame_stripes():
    # The frame itself is flat slate and paper, drawn as plain fills: only its striped top edge is
    # a picture (a whole-frame picture held 5 MB for two colours).
    w = 1476
    stripes = "".join(
        f'<path d="M{x} 0 L{x + 30} 0 L{x + 10} 28 L{x - 20} 28 Z" fill="{TAG}" stroke="none"/>'
        for x in range(8, w + 20, 60))
    return svg(w, 28, f"""
<rect x="0" y="0" width="{w}" height="28" fill="{SLATE}" stroke="none"/>
{stripes}
""")


def close_button():
    return svg(120, 120, f"""
<rect x="8" y="8" width="104" height="104" rx="14" fill="{SLATE}" stroke="#FFFFFF" stroke-width="6"/>
<path d="M38 38 L82 82 M82 38 L38 82" fill="none" stroke="#FFFFFF" stroke-width="14"/>
""")


def sample_toys():
    # A stack of toy blocks and a ball: a friendly, brand-free stand-in for an advert's picture.
    return svg(640, 400, """
<rect x="10" y="10" width="620" height="380" rx="24" fill="#A8E4FF"/>
<rect x="10" y="300" width="620" height="90" rx="0" fill="#7ED47F" stroke="none"/>
<rect x="90" y="210" width="120" height="120" rx="12" fill="#F2483F"/>
<rect x="210" y="210" width="120" height="120" rx="12" fill="#3C8DF0"/>
<rect x="150" y="90" width="120" height="120" rx="12" fill="#FFD23F"/>
<circle cx="470" cy="260" r="70" fill="#FF8AC4"/>
<path d="M420 230 Q450 200 490 205" fill="none" stroke="#FFFFFF" stroke-width="10" opacity="0.55"/>
""")


def sample_banner():
    return svg(200, 44, """
<rect x="4" y="4" width="192" height="36" rx="8" fill="#A8E4FF"/>
<rect x="16" y="12" width="20" height="20" rx="4" fill="#F2483F" stroke-width="4"/>
<rect x="40" y="12" width="20" height="20" rx="4" fill="#3C8DF0" stroke-width="4"/>
<circle cx="80" cy="22" r="10" fill="#FF8AC4" stroke-width="4"/>
""")


if __name__ == "__main__":
    out = os.path.join(ART, "ads")
    write(os.path.join(out, "ad_frame_stripes.svg"), frame_stripes())
    write(os.path.join(out, "ad_close.svg"), close_button())
    write(os.path.join(out, "ad_sample.svg"), sample_toys())
    write(os.path.join(out, "ad_banner_sample.svg"), sample_banner())
