#!/usr/bin/env python3
"""Composes docs/contact_sheet.png: every rig posed from its rig.json (same
transform rules the engine uses), the clothes in every colour, and the menu,
effect and game props. The sheet is one SVG that inlines each part, rasterised
with rsvg-convert.

  python3 contact_sheet.py [--only characters|items|ui] [--out file.png]
"""

import argparse
import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

from zubbyart import ART, ROOT, OUTLINE

SVG_NS = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG_NS)
_uid = [0]


def inline(path, x, y, w, h, extra=""):
    """Nested <svg> for one file, with its ids made unique within the sheet."""
    tree = ET.parse(path)
    root = tree.getroot()
    vb = root.get("viewBox") or "0 0 %s %s" % (root.get("width"), root.get("height"))
    _uid[0] += 1
    pre = "u%d_" % _uid[0]
    inner = "".join(ET.tostring(c, encoding="unicode") for c in root)
    inner = re.sub(r'\sid="([^"]+)"', lambda m: ' id="%s%s"' % (pre, m.group(1)), inner)
    inner = re.sub(r'url\(#([^)]+)\)', lambda m: "url(#%s%s)" % (pre, m.group(1)), inner)
    inner = re.sub(r'href="#([^"]+)"', lambda m: 'href="#%s%s"' % (pre, m.group(1)), inner)
    inner = inner.replace("ns0:", "").replace(' xmlns:ns0="%s"' % SVG_NS, "")
    return ('<svg x="%g" y="%g" width="%g" height="%g" viewBox="%s" %s>%s</svg>'
            % (x, y, w, h, vb, extra, inner))


def sample(track, t, dur, width):
    """Linear interpolation of [[t, v...], ...]; time wraps over the duration."""
    if not track:
        return None
    if dur > 0:
        t = t % dur if t != dur else dur
    if t <= track[0][0]:
        return track[0][1:]
    for a, b in zip(track, track[1:]):
        if a[0] <= t <= b[0]:
            f = 0 if b[0] == a[0] else (t - a[0]) / (b[0] - a[0])
            return [va + (vb - va) * f for va, vb in zip(a[1:], b[1:])]
    return track[-1][1:]


def pose_svg(rig_dir, rig, skin, anim, t, scale=1.0):
    """Group in y-up figure space (origin = feet centre), drawn into a y-down sheet."""
    default = rig["skins"]["default"]
    chosen = rig["skins"].get(skin, {})
    keys = rig["animations"][anim]["keys"] if anim else {}
    dur = rig["animations"][anim]["duration"] if anim else 0
    parts = {p["name"]: p for p in rig["parts"]}
    children = {}
    for p in rig["parts"]:
        children.setdefault(p["parent"], []).append(p["name"])

    # Draw order is global, so compute each part's full transform chain.
    def chain(name):
        p = parts[name]
        k = keys.get(name, {})
        rot = (sample(k.get("rotation"), t, dur, 1) or [0])[0]
        off = sample(k.get("offset"), t, dur, 2) or [0, 0]
        sc = sample(k.get("scale"), t, dur, 2) or [1, 1]
        own = "translate(%g %g) rotate(%g) scale(%g %g)" % (
            p["position"][0] + off[0], p["position"][1] + off[1], rot, sc[0], sc[1])
        return (chain(p["parent"]) + " " if p["parent"] else "") + own

    out = []
    for p in sorted(rig["parts"], key=lambda p: p["order"]):
        img = chosen.get(p["name"], default.get(p["name"]))
        if not img:
            continue
        w, h = p["size"]
        px, py = p["pivot"]
        out.append('<g transform="%s translate(%g %g) scale(1 -1)">%s</g>' % (
            chain(p["name"]), -px * w, (1 - py) * h,
            inline(os.path.join(rig_dir, img), 0, 0, w, h)))
    return '<g transform="scale(%g %g)">%s</g>' % (scale, -scale, "".join(out))


def label(x, y, text, size=22, anchor="middle"):
    return ('<text x="%g" y="%g" font-family="DejaVu Sans" font-weight="bold" font-size="%d" '
            'fill="%s" text-anchor="%s">%s</text>' % (x, y, size, OUTLINE, anchor, text))


ANIMS = ["idle", "run", "jump", "excited", "head_shake", "walk"]


def characters_section(y0, width):
    out = []
    y = y0
    cell = 150
    sc = 0.32
    for name in ["Zubby", "Moffle", "Tizzy", "Dorla", "Gusko", "ChildBoy", "ChildGirl"]:
        d = os.path.join(ART, "characters", name)
        rig = json.load(open(os.path.join(d, "rig.json")))
        out.append(label(20, y + 30, name, 28, "start"))
        x = 200
        # setup pose of every skin
        for skin in rig["skins"]:
            out.append('<g transform="translate(%g %g)">%s</g>' % (x + cell / 2, y + 165,
                                                                 pose_svg(d, rig, skin, None, 0, sc)))
            out.append(label(x + cell / 2, y + 188, skin, 15))
            x += cell * 0.8
        y += 200
        x = 200
        # each animation at three times, in the default skin (Zubby also in Dracura)
        skins = ["default"] + (["Dracura"] if "Dracura" in rig["skins"] else [])
        for skin in skins:
            x = 200
            for a in ANIMS:
                dur = rig["animations"][a]["duration"]
                for i, f in enumerate((0.125, 0.375, 0.5)):
                    t = dur * f
                    out.append('<g transform="translate(%g %g)">%s</g>' % (
                        x + cell / 2, y + 165, pose_svg(d, rig, skin, a, t, sc)))
                    out.append(label(x + cell / 2, y + 188, "%s %.2f" % (a, t), 13))
                    x += cell * 0.72
                x += 20
            y += 200
        y += 20
    return "".join(out), y


def grid_section(y0, width, title, files, cell, per_row, label_fn=os.path.basename):
    small = 11 if cell < 120 else 14
    out = [label(20, y0 + 34, title, 30, "start")]
    y = y0 + 50
    for i, path in enumerate(files):
        col, row = i % per_row, i // per_row
        x = 20 + col * (cell + 16)
        yy = y + row * (cell + 36)
        root = ET.parse(path).getroot()
        vb = [float(v) for v in (root.get("viewBox") or "0 0 1 1").split()]
        aspect = vb[3] / vb[2]
        w, h = (cell, cell * aspect) if aspect <= 1 else (cell / aspect, cell)
        out.append('<rect x="%g" y="%g" width="%g" height="%g" rx="12" fill="#FFFFFF" opacity="0.7"/>'
                   % (x, yy, cell, cell))
        out.append(inline(path, x + (cell - w) / 2, yy + (cell - h) / 2, w, h))
        out.append(label(x + cell / 2, yy + cell + 22, label_fn(path)[:-4], small))
    rows = (len(files) + per_row - 1) // per_row
    return "".join(out), y + rows * (cell + 36) + 20


def listing(sub, names=None):
    d = os.path.join(ART, sub)
    if not os.path.isdir(d):
        return []
    fs = sorted(f for f in os.listdir(d) if f.endswith(".svg"))
    if names:
        fs = [f for f in fs if any(f.startswith(n) for n in names)]
    return [os.path.join(d, f) for f in fs]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--only", default="")
    ap.add_argument("--out", default=os.path.join(ROOT, "docs", "contact_sheet.png"))
    ap.add_argument("--width", type=int, default=2400, help="output pixels")
    args = ap.parse_args()
    width = 2400  # layout units of the sheet
    body, y = [], 20
    body.append(label(20, 60, "Zubby art kit", 48, "start"))
    y = 80
    if args.only in ("", "characters"):
        s, y = characters_section(y, width)
        body.append(s)
    if args.only in ("", "items"):
        types = ["socks", "shirt", "trousers", "gloves", "hat", "scarf"]
        files = []
        for t in types:
            files += listing("items", [t + "_"])
        s, y = grid_section(y, width, "Clothes (right-facing)", files, 100, 20)
        body.append(s)
    if args.only in ("", "ui"):
        for title, sub, cell, per_row in [
            ("Menu and frame", ["ui"], 200, 10), ("Effects and tutorial", ["fx", "tutorial"], 120, 12),
            ("Game1", ["game1"], 280, 7), ("Game2", ["game2"], 200, 10),
            ("Toys (Games 3, 5 and 7)", ["toys"], 160, 12), ("Game3", ["game3"], 280, 7),
            ("Game5", ["game5"], 160, 12), ("Game7", ["game7"], 200, 10),
            ("Game8", ["game8"], 160, 13), ("Game9", ["game9"], 200, 10),
            ("Game10 train and journey", ["game10"], 200, 10),
            ("Game4", ["game4"], 300, 8), ("Game6", ["game6"], 300, 8),
            ("Game10 first arrangement", ["game10_first"], 200, 10), ("Test adverts", ["ads"], 200, 10),
            ("Colour cues", ["cues"], 80, 10), ("Parents' area", ["parents"], 200, 10),
            ("House adverts", ["houseads"], 200, 10), ("Cross-promotion", ["crosspromo"], 200, 10)]:
            files = [f for d in sub for f in listing(d)]
            if files:
                s, y = grid_section(y, width, title, files, cell, per_row)
                body.append(s)
    height = y + 20
    sheet = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
             '<rect width="100%%" height="100%%" fill="#FFF6E3"/>%s</svg>'
             % (width, height, width, height, "".join(body)))
    tmp = args.out + ".svg"
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    with open(tmp, "w") as f:
        f.write(sheet)
    w = args.width
    subprocess.run(["rsvg-convert", "-w", str(w), "-o", args.out, tmp], check=True)
    os.remove(tmp)
    print(args.out)


if __name__ == "__main__":
    sys.exit(main())
