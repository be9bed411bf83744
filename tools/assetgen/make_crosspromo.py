#!/usr/bin/env python3
"""Draws the cross-promotion pieces under assets/art/crosspromo/ and their videos under
assets/video/, from the house adverts' own art (make_house_ads.py), so the studio's imaginary
apps look the same everywhere:

- <package id>.svg: each app's icon, named by its package id (the list of our apps reads the id
  from the picture's name);
- iaa_<shape>_<n>.svg: the full-screen promotion pictures for each screen shape
  (normal 16:9 1920x1080, long 2340x1080, tablet 1440x1080);
- fill_ring.svg: the ring that fills around the close button; ad_tag.svg: the "Ad" corner tag;
- panel_more_apps.svg: the grown-ups' "More apps from us" panel;
- assets/video/iaa_phone.mp4 (640x360) and iaa_tablet.mp4 (480x360): the promotion video.

  python3 make_crosspromo.py [--no-video]
"""

import os
import sys

import make_house_ads as ha
from zubbyart import ART, ROOT, OUTLINE, svg, write

OUT = os.path.join(ART, "crosspromo")
OUT_VIDEO = os.path.join(ROOT, "assets", "video")

# package id of each house-ad app, in make_house_ads.APPS order
PACKAGES = {"paint": "zubby.pebbleton.paints", "music": "zubby.pebbleton.music", "garden": "zubby.pebbleton.garden"}
SHAPES = {"normal": (1920, 1080), "long": (2340, 1080), "tablet": (1440, 1080)}
PROMOTED = "paint"  # the app the full-screen unit promotes


def main():
    video = "--no-video" not in sys.argv
    for key, colour, kind in ha.APPS:
        write(os.path.join(OUT, PACKAGES[key] + ".svg"), ha.icon(key, colour, kind))
    key, colour, kind = next(a for a in ha.APPS if a[0] == PROMOTED)
    for shape, (w, h) in SHAPES.items():
        for n, t in ((1, 0.12), (2, 0.62)):
            write(os.path.join(OUT, "iaa_%s_%d.svg" % (shape, n)), ha.scene(w, h, colour, kind, t))
    write(os.path.join(OUT, "fill_ring.svg"),
          svg(140, 140, '<circle cx="70" cy="70" r="60" fill="none" stroke="#FFE04A" stroke-width="14"/>'))
    write(os.path.join(OUT, "ad_tag.svg"),
          svg(120, 64, '<rect x="4" y="4" width="112" height="56" rx="16" fill="#FFFFFF" opacity="0.9"/>'))
    write(os.path.join(OUT, "panel_more_apps.svg"),
          svg(1200, 760, '<rect x="6" y="6" width="1188" height="748" rx="48" fill="#FFF6E0"/>'
                         '<rect x="40" y="150" width="1120" height="4" fill="%s" stroke="none" opacity="0.25"/>' % OUTLINE))
    if video:
        os.makedirs(OUT_VIDEO, exist_ok=True)
        ha.make_video(key, colour, kind, os.path.join(OUT_VIDEO, "iaa_phone.mp4"), w=640, h=360)
        ha.make_video(key, colour, kind, os.path.join(OUT_VIDEO, "iaa_tablet.mp4"), w=480, h=360)


if __name__ == "__main__":
    main()
