#!/usr/bin/env python3
"""Writes Game10's train: the locomotive, a car per colour as a back wall and a front wall, and a
wheel. Actors sit between the two walls, so they look as if they ride inside the car.

Placement (pixels, y down from the top of each picture; see docs/art.md):
  car_back_<c>.svg / car_front_<c>.svg  340x260, the same canvas: overlay them at one spot.
      Inside of the car x 26..314; the front wall's top edge is at y 120, the back wall's at y 52.
      A rider's feet go near y 200 (hidden by the front wall), a load's centre near y 110.
      The colour cue (its shape on a white plate) is centred at (170, 178), radius 46.
      Wheels: centres at x 80 and 260, y 240 (a wheel is 100x100).
  locomotive.svg  460x360, faces right. The cab's window (x 42..150, y 62..176) is open: a driver
      drawn behind the picture shows through it; stand the driver's feet near (96, 300).
      Wheels: centres at x 96, 236 and 366, y 320 (the front pair bigger: draw at 1.2).
      The chimney's top centre is at (360, 40), where smoke puffs start.
  wheel.svg  100x100, centred; turns or squashes about its centre.
"""

import os

from colour_cues import cue_svg
from zubbyart import ART, CLOTHES, OUTLINE, shade, write

CAR_COLOURS = ["orange", "white", "violet", "red"]
CAR_W, CAR_H = 340, 260


def car_back(name):
    c = CLOTHES[name]
    inside = shade(c, -0.35) if name != "white" else "#C9C9D6"
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{CAR_W}" height="{CAR_H}" viewBox="0 0 {CAR_W} {CAR_H}">
<!-- the car's back wall: drawn behind its rider or load -->
<g stroke="{OUTLINE}" stroke-width="8" stroke-linejoin="round" stroke-linecap="round">
<path d="M26 220 L26 64 Q26 52 38 52 L302 52 Q314 52 314 64 L314 220 Z" fill="{inside}"/>
<path d="M26 52 L314 52" fill="none" stroke="{c}" stroke-width="16"/>
<path d="M26 52 L314 52" fill="none" stroke-width="4" opacity="0.5"/>
<path d="M60 84 L60 200 M120 84 L120 200 M180 84 L180 200 M240 84 L240 200" fill="none" stroke-width="5" opacity="0.25"/>
</g>
</svg>
"""


def car_front(name):
    c = CLOTHES[name]
    dark = shade(c, -0.3) if name != "white" else "#B9B9C8"
    light = shade(c, 0.45) if name != "white" else "#FFFFFF"
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{CAR_W}" height="{CAR_H}" viewBox="0 0 {CAR_W} {CAR_H}">
<!-- the car's front wall: drawn over its rider or load; the white plate carries the colour cue -->
<g stroke="{OUTLINE}" stroke-width="8" stroke-linejoin="round" stroke-linecap="round">
<rect x="2" y="214" width="30" height="14" rx="6" fill="#8A8A9A"/>
<rect x="308" y="214" width="30" height="14" rx="6" fill="#8A8A9A"/>
<path d="M14 126 Q14 120 22 120 L318 120 Q326 120 326 126 L326 226 Q326 236 316 236 L24 236 Q14 236 14 226 Z" fill="{c}"/>
<path d="M30 134 L310 134" fill="none" stroke="{light}" stroke-width="10" opacity="0.8"/>
<rect x="20" y="222" width="300" height="24" rx="10" fill="{dark}"/>
<circle cx="170" cy="178" r="46" fill="#FFFFFF" stroke-width="7"/>
{cue_svg(name, 170, 178, 62)}
<circle cx="64" cy="180" r="9" fill="{dark}" stroke-width="4"/>
<circle cx="276" cy="180" r="9" fill="{dark}" stroke-width="4"/>
</g>
</svg>
"""


def locomotive():
    body = "#3C8DF0"
    dark = shade(body, -0.3)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="460" height="360" viewBox="0 0 460 360">
<!-- the locomotive faces right; its cab window is open so the driver behind it shows through -->
<g stroke="{OUTLINE}" stroke-width="8" stroke-linejoin="round" stroke-linecap="round">
<rect x="336" y="70" width="48" height="96" rx="8" fill="#4A4A58"/>
<path d="M326 44 Q326 32 338 32 L382 32 Q394 32 394 44 L394 70 L326 70 Z" fill="#4A4A58"/>
<path d="M150 150 L414 150 Q446 150 446 182 L446 292 L150 292 Z" fill="{body}"/>
<path d="M170 170 L420 170" fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.5"/>
<rect x="230" y="118" width="54" height="40" rx="18" fill="#FFD23F"/>
<circle cx="436" cy="214" r="14" fill="#FFE57A" stroke-width="6"/>
<path d="M22 292 L22 56 Q22 36 42 36 L162 36 Q178 36 178 56 L178 292 Z M42 62 L42 176 L150 176 L150 62 Z" fill="#F2483F" fill-rule="evenodd"/>
<path d="M10 40 L190 40" fill="none" stroke="#FFD23F" stroke-width="18"/>
<path d="M10 40 L190 40" fill="none" stroke-width="4" opacity="0.45"/>
<rect x="12" y="282" width="436" height="30" rx="12" fill="{dark}"/>
<path d="M440 300 L452 328 L416 328 Z" fill="#FFD23F"/>
<path d="M300 206 L420 206" fill="none" stroke="#FFD23F" stroke-width="14"/>
</g>
</svg>
"""


def wheel():
    spokes = "".join(
        f'<path d="M50 50 L{50 + 30 * x:.1f} {50 + 30 * y:.1f}" fill="none" stroke-width="6"/>'
        for x, y in [(1, 0), (0.5, 0.866), (-0.5, 0.866), (-1, 0), (-0.5, -0.866), (0.5, -0.866)])
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<g stroke="{OUTLINE}" stroke-width="8" stroke-linejoin="round" stroke-linecap="round">
<circle cx="50" cy="50" r="44" fill="#4A4A58"/>
<circle cx="50" cy="50" r="32" fill="#C8C8D2" stroke-width="5"/>
{spokes}
<circle cx="50" cy="50" r="11" fill="#FFD23F" stroke-width="5"/>
<path d="M22 30 Q32 14 52 12" fill="none" stroke="#FFFFFF" stroke-width="6" opacity="0.5"/>
</g>
</svg>
"""


def main():
    d = os.path.join(ART, "game10")
    write(os.path.join(d, "locomotive.svg"), locomotive())
    write(os.path.join(d, "wheel.svg"), wheel())
    for name in CAR_COLOURS:
        write(os.path.join(d, "car_back_%s.svg" % name), car_back(name))
        write(os.path.join(d, "car_front_%s.svg" % name), car_front(name))


if __name__ == "__main__":
    main()
