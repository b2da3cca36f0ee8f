#!/usr/bin/env python3
"""Draws the hero (five looks), the eight backpacks, the four enemies and the fruits.

Every picture is written to assets/sprites/ with 100 viewBox units per world unit, so an 0.8 x 0.8
sprite has viewBox 0 0 80 80. Characters face left and stand with their feet on the bottom edge.

Run:  python3 scripts/art/characters.py
"""
from __future__ import annotations

import math
import pathlib
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ next to the scripts
_HERE = str(pathlib.Path(__file__).resolve().parent)
if _HERE not in sys.path:
    sys.path.insert(0, _HERE)

import svgkit  # noqa: E402
from svgkit import (  # noqa: E402
    OUT_DIR, OUTLINE, G2, G3, G4, G5, WD1, WD2, WD3, WD4, M2, M3, M4, RED, PINK, GOLD, GOLD2, PURPLE, LILAC,
    CYAN, MAGENTA, LEMON, ROT1, ROT2, ROT3, POISON, SKIN, FUR, LIGHT,
    n, el, grad_stops, write, mix, dark, lite)

# colours of the space suit only (docs/art.md)
SPACE1, SPACE2 = "#231A5C", "#3A2D8F"

OW = 3.2  # outline width on an 80-unit picture (4 %)


# ---------------------------------------------------------------------------------------------
# small SVG toolkit

def group(items: list[str], **kw) -> str:
    """Unlike svgkit.group, a bare <g> also when every keyword given is None."""
    a = svgkit.attrs(kw)
    return f"<g{(' ' + a) if a else ''}>" + "".join(items) + "</g>"


def rot(p, ang, c=(0.0, 0.0)):
    a = math.radians(ang)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * math.cos(a) - y * math.sin(a), c[1] + x * math.sin(a) + y * math.cos(a))


# the path data of these pictures separates x and y by a space (svgkit's default is a comma)
def poly_d(points, closed=True) -> str:
    return svgkit.poly_d(points, closed, sep=" ")


def smooth_d(points, closed=True, tension=1.0) -> str:
    """Catmull-Rom spline through the points as cubic Beziers."""
    return svgkit.smooth_d(points, closed, tension, sep=" ")


class Shape:
    """A closed shape that knows its bounding box, so it can be drawn with shadow and light."""

    def __init__(self, tag: str, box, **geom):
        self.tag, self.box, self.geom = tag, box, geom

    def svg(self, **kw) -> str:
        return el(self.tag, **self.geom, **kw)


def ellipse(cx, cy, rx, ry=None) -> Shape:
    ry = rx if ry is None else ry
    return Shape("ellipse", (cx - rx, cy - ry, cx + rx, cy + ry), cx=float(cx), cy=float(cy),
                 rx=float(rx), ry=float(ry))


def blob(points, tension=1.0) -> Shape:
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return Shape("path", (min(xs), min(ys), max(xs), max(ys)), d=smooth_d(points, True, tension))


def polygon(points) -> Shape:
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return Shape("path", (min(xs), min(ys), max(xs), max(ys)), d=poly_d(points))


def rrect(x, y, w, h, r) -> Shape:
    return Shape("rect", (x, y, x + w, y + h), x=float(x), y=float(y), width=float(w),
                 height=float(h), rx=float(r), ry=float(r))


def ell_pts(cx, cy, rx, ry, count=48, ang=0.0, f=None):
    pts = []
    for i in range(count):
        t = 2 * math.pi * i / count
        k = f(t) if f else 1.0
        p = (cx + rx * k * math.cos(t), cy + ry * k * math.sin(t))
        pts.append(rot(p, ang, (cx, cy)) if ang else p)
    return pts


def shaded(shape: Shape, base: str, shadow: str | None = None, light: str | None = None,
           sw: float = OW, inset: float | None = None, shine: bool = True, opacity=None) -> str:
    """Flat fill, one shadow band at the lower right, one highlight at the upper left, outline."""
    x0, y0, x1, y1 = shape.box
    w, h = x1 - x0, y1 - y0
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    shadow = shadow or dark(base)
    light = light or lite(base, 0.55)
    t = inset if inset is not None else min(2.6, 0.11 * min(w, h))
    items = [shape.svg(fill=shadow)]
    if t > 0 and w > 2 * t and h > 2 * t:
        sx, sy = (w - 2 * t) / w, (h - 2 * t) / h
        tr = (f"translate({n(cx - t)} {n(cy - t)}) scale({sx:.4f} {sy:.4f}) "
              f"translate({n(-cx)} {n(-cy)})")
        items.append(group([shape.svg(fill=base)], transform=tr))
    if shine and min(w, h) > 6:
        rx, ry = w / 2, h / 2
        a0, a1 = math.radians(200), math.radians(245)
        k = 0.66
        p0 = (cx - t + rx * k * math.cos(a0), cy - t + ry * k * math.sin(a0))
        p1 = (cx - t + rx * k * math.cos(a1), cy - t + ry * k * math.sin(a1))
        lw = max(1.4, min(w, h) * 0.09)
        items.append(el("path", d=f"M{n(p0[0])} {n(p0[1])} A{n(rx * k)} {n(ry * k)} 0 0 1 "
                                  f"{n(p1[0])} {n(p1[1])}",
                        fill="none", stroke=light, stroke_width=lw, stroke_linecap="round",
                        opacity=0.9))
    if sw > 0:
        items.append(shape.svg(fill="none", stroke=OUTLINE, stroke_width=sw,
                               stroke_linejoin="round"))
    return group(items, opacity=opacity) if opacity is not None else "".join(items)


def flat(shape: Shape, fill: str, sw: float = OW, **kw) -> str:
    if sw > 0:
        sw = max(sw, 1.1)  # no hairlines
        return shape.svg(fill=fill, stroke=OUTLINE, stroke_width=sw, stroke_linejoin="round", **kw)
    return shape.svg(fill=fill, **kw)


def limb(points, width: float, color: str, sw: float = OW, smooth=False) -> str:
    d = smooth_d(points, closed=False) if smooth and len(points) > 2 else poly_d(points, False)
    return (el("path", d=d, fill="none", stroke=OUTLINE, stroke_width=width + 2 * sw,
               stroke_linecap="round", stroke_linejoin="round")
            + el("path", d=d, fill="none", stroke=color, stroke_width=width,
                 stroke_linecap="round", stroke_linejoin="round"))


def line(points, color=OUTLINE, width=2.0, smooth=False, closed=False, **kw) -> str:
    width = max(width, 1.3)  # no hairlines
    d = smooth_d(points, closed=closed) if smooth and len(points) > 2 else poly_d(points, closed)
    return el("path", d=d, fill="none", stroke=color, stroke_width=width, stroke_linecap="round",
              stroke_linejoin="round", **kw)


def sparkle(cx, cy, r, color=LIGHT, sw=0.0, opacity=None) -> str:
    """A four-point twinkle."""
    k = 0.28
    pts = [(cx, cy - r), (cx + r * k, cy - r * k), (cx + r, cy), (cx + r * k, cy + r * k),
           (cx, cy + r), (cx - r * k, cy + r * k), (cx - r, cy), (cx - r * k, cy - r * k)]
    d = poly_d(pts)
    out = ""
    if sw:
        out += el("path", d=d, fill=OUTLINE, stroke=OUTLINE, stroke_width=sw, stroke_linejoin="round",
                  opacity=opacity)
    return out + el("path", d=d, fill=color, opacity=opacity)


def rad_grad(gid: str, cx, cy, r, stops) -> str:
    """Like svgkit.rad_grad but with gradientUnits written before the centre."""
    return (f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{n(cx)}" cy="{n(cy)}" '
            f'r="{n(r)}">{grad_stops(stops)}</radialGradient>')


def svg_doc(w: float, h: float, body: list[str], defs: list[str] | None = None) -> str:
    """Written at 4 pixels per viewBox unit."""
    return svgkit.svg_doc(w, h, body, defs, scale=4)


def union_pts(circles, center, count=96):
    """Outline points of a union of circles (cx, cy, r), seen from a point inside the union."""
    ox, oy = center
    pts = []
    for i in range(count):
        a = 2 * math.pi * i / count
        dx, dy = math.cos(a), math.sin(a)
        best = 0.0
        for cx, cy, r in circles:
            fx, fy = ox - cx, oy - cy
            b = fx * dx + fy * dy
            c = fx * fx + fy * fy - r * r
            disc = b * b - c
            if disc >= 0:
                best = max(best, -b + math.sqrt(disc))
        pts.append((ox + dx * best, oy + dy * best))
    return pts


def ellipse_band(cx, cy, rx, ry, y0, y1, steps=10, ang=0.0):
    """The part of an ellipse between the rows y0 and y1 (before rotating by ang about the centre)."""
    y0, y1 = max(y0, cy - ry + 1e-3), min(y1, cy + ry - 1e-3)

    def half(y):
        return rx * math.sqrt(max(0.0, 1 - ((y - cy) / ry) ** 2))
    left, right = [], []
    for i in range(steps + 1):
        y = y0 + (y1 - y0) * i / steps
        left.append((cx - half(y), y))
        right.append((cx + half(y), y))
    pts = left + right[::-1]
    if ang:
        pts = [rot(p, ang, (cx, cy)) for p in pts]
    return polygon(pts)


def ik(hip, foot, length, forward=-1.0):
    """Knee point of a two-part limb of total length from hip to foot, bending towards forward x."""
    dx, dy = foot[0] - hip[0], foot[1] - hip[1]
    d = math.hypot(dx, dy)
    half = length / 2
    mx, my = (hip[0] + foot[0]) / 2, (hip[1] + foot[1]) / 2
    if d >= length - 1e-6:
        return (mx, my)
    h = math.sqrt(half * half - (d / 2) ** 2)
    px, py = -dy / d, dx / d
    if px * forward < 0:
        px, py = -px, -py
    return (mx + px * h, my + py * h)


# ---------------------------------------------------------------------------------------------
# the hero: 80 x 80 picture, feet on y = 80, body between x = 18 and x = 62

GROUND = 80.0
HIP_Y = 68.5
LEG = 8.6          # hip to ankle
ANKLE_UP = 3.2     # ankle height above the sole

LOOKS = {
    "default": dict(shirt=WD4, shorts=WD3, boots=WD2, limbs=FUR, hands=SKIN, scarf=G2),
    "shat1": dict(shirt=G5, shorts=WD3, boots=WD2, limbs=FUR, hands=SKIN, scarf=None),
    "shat2": dict(shirt=M3, shorts=WD3, boots=WD2, limbs=FUR, hands=SKIN, scarf=None),
    "banded": dict(shirt=None, shorts=G3, boots=None, limbs=FUR, hands=SKIN, scarf=None),
    "galactic": dict(shirt=SPACE2, shorts=SPACE2, boots=LIGHT, limbs=SPACE2, hands=LIGHT,
                     scarf=None),
}

# run poses: body drop, lean, near foot and far foot as (x from hip, height above ground),
# near arm and far arm swing in degrees (positive: forward, to the left)
IDLE_POSE = dict(drop=0.0, lean=0.0, near=(-2.0, 0.0), far=(3.0, 0.0), arm_near=22.0, arm_far=-10.0,
                 bend=25.0)
RUN_POSES = [
    dict(drop=1.6, lean=-7.0, near=(-7.0, 0.0), far=(6.5, 3.0), arm_near=-45.0, arm_far=40.0, bend=75.0),
    dict(drop=-0.6, lean=-5.0, near=(0.5, 0.0), far=(3.5, 5.5), arm_near=-5.0, arm_far=5.0, bend=80.0),
    dict(drop=1.6, lean=-7.0, near=(6.5, 3.0), far=(-7.0, 0.0), arm_near=40.0, arm_far=-45.0, bend=75.0),
    dict(drop=-0.6, lean=-5.0, near=(3.5, 5.5), far=(0.5, 0.0), arm_near=5.0, arm_far=-5.0, bend=80.0),
]


def boot(ankle, color, lift_tilt=0.0, sw=OW, far=False) -> str:
    x, y = ankle
    c = dark(color, 0.18) if far else color
    sole = ellipse(x - 1.6, y + 1.35, 5.0, 1.9 + 0.01)
    top = blob([(x - 6.4, y + 2.9), (x - 6.0, y + 0.2), (x - 3.5, y - 1.9), (x + 1.2, y - 2.7),
                (x + 3.3, y - 0.8), (x + 3.4, y + 2.9)], tension=0.9)
    body = group([shaded(top, c, inset=0.9, shine=False, sw=sw)],
                 transform=f"rotate({n(lift_tilt)} {n(x)} {n(y)})")
    del sole
    return body


def bare_foot(ankle, far=False) -> str:
    x, y = ankle
    c = dark(SKIN, 0.15) if far else SKIN
    foot = blob([(x - 6.0, y + 2.9), (x - 6.2, y + 0.6), (x - 3.5, y - 1.2), (x + 1.5, y - 1.6),
                 (x + 3.0, y + 0.5), (x + 2.8, y + 2.9)], tension=0.9)
    toes = "".join(line([(x - 5.0 + i * 1.7, y + 2.8), (x - 5.2 + i * 1.7, y + 1.2)], OUTLINE, 1.1)
                   for i in range(2))
    return shaded(foot, c, inset=0.8, shine=False) + toes


def hero_leg(hip, foot_rel, look, far) -> str:
    fx = hip[0] + foot_rel[0]
    ankle = (fx, GROUND - ANKLE_UP - foot_rel[1])
    knee = ik(hip, ankle, LEG * 1.06, forward=-1.0)
    col = look["limbs"] if not far else dark(look["limbs"], 0.2)
    tilt = -8.0 * foot_rel[1] / 5.5 if foot_rel[0] > 0 else 0.0
    out = limb([hip, knee, ankle], 6.8, col, sw=OW * 0.8)
    if look["boots"]:
        out += boot(ankle, look["boots"], tilt, far=far)
    else:
        out += group([bare_foot(ankle, far)], transform=f"rotate({n(tilt)} {n(ankle[0])} {n(ankle[1])})")
    return out


def hero_arm(shoulder, swing, bend, look, far) -> str:
    a = math.radians(swing)
    up = 5.6
    elbow = (shoulder[0] - up * math.sin(a), shoulder[1] + up * math.cos(a))
    b = math.radians(swing + bend)
    fore = 5.2
    hand = (elbow[0] - fore * math.sin(b), elbow[1] + fore * math.cos(b))
    col = look["limbs"] if not far else dark(look["limbs"], 0.22)
    hc = look["hands"] if not far else dark(look["hands"], 0.18)
    out = limb([shoulder, elbow, hand], 5.4, col, sw=OW * 0.8)
    if look["shirt"] and look["shirt"] != look["limbs"]:
        sc = look["shirt"] if not far else dark(look["shirt"], 0.2)
        cuff = (shoulder[0] + (elbow[0] - shoulder[0]) * 0.75, shoulder[1] + (elbow[1] - shoulder[1]) * 0.75)
        out += el("path", d=poly_d([shoulder, cuff], False), stroke=sc, stroke_width=6.6,
                  stroke_linecap="round", fill="none")
    out += shaded(ellipse(hand[0], hand[1], 3.3), hc, inset=0.7, shine=False, sw=OW * 0.8)
    return out


# the torso and head in the upper-body frame (before drop and lean)
TORSO = (41.0, 59.0, 13.4, 12.4)
HEAD = (38.0, 35.0, 19.0, 17.0)
HEAD_DY = -2.5   # the head is drawn at HEAD and moved up by this much


def hero_torso(look_name, look) -> str:
    cx, cy, rx, ry = TORSO
    out = []
    base = look["shirt"] or FUR
    out.append(shaded(ellipse(cx, cy, rx, ry), base, inset=2.2))
    if look_name == "banded":
        belly = ellipse(cx - 3.5, cy + 1.0, 7.0, 8.0)
        out.append(shaded(belly, SKIN, inset=1.2, shine=False, sw=0))
        # painted chevrons on the fur
        for i in range(2):
            y = cy - 5.5 + i * 4.0
            out.append(line([(cx + 4.0, y - 2.0), (cx + 7.0, y + 0.5), (cx + 10.0, y - 2.0)], LIGHT, 1.9))
        # leaf skirt
        leaves = []
        for i, x in enumerate([30.5, 35.0, 39.5, 44.0, 48.5, 52.0]):
            tip = (x - 1.0, cy + ry + 3.8 - (0.6 if i % 2 else 0))
            leaves.append(blob([(x - 3.2, cy + ry - 4.5), (x + 3.2, cy + ry - 4.5), (x + 1.8, tip[1] - 2.5),
                                tip, (x - 3.0, tip[1] - 2.5)], 0.9))
        band = ellipse_band(cx, cy, rx, ry, cy + ry - 6.0, cy + ry - 3.2)
        for i, lf in enumerate(leaves):
            out.append(shaded(lf, G3 if i % 2 == 0 else G4, inset=0.8, shine=False, sw=OW * 0.75))
        out.append(shaded(band, WD2, inset=0.6, shine=False, sw=OW * 0.75))
        out.append(ellipse(cx, cy, rx, ry).svg(fill="none", stroke=OUTLINE, stroke_width=OW) if False else "")
        return "".join(out)
    # shorts and belt
    out.append(shaded(ellipse_band(cx, cy, rx, ry, cy + 5.2, cy + ry), look["shorts"], inset=0.9,
                      shine=False, sw=OW * 0.8))
    belt = WD1 if look_name != "galactic" else LILAC
    out.append(flat(ellipse_band(cx, cy, rx, ry, cy + 3.6, cy + 6.2), belt, sw=OW * 0.55))
    out.append(flat(rrect(cx - 6.5, cy + 3.2, 4.2, 3.4, 0.8), GOLD if look_name != "galactic" else CYAN,
                    sw=OW * 0.5))
    if look_name == "galactic":
        # chest panel and stars
        out.append(flat(rrect(cx - 8.0, cy - 5.5, 7.5, 6.0, 1.6), SPACE1, sw=OW * 0.55))
        out.append(el("circle", cx=cx - 6.0, cy=cy - 2.5, r=1.2, fill=CYAN))
        out.append(el("circle", cx=cx - 2.8, cy=cy - 2.5, r=1.2, fill=MAGENTA))
        for (sx, sy, r) in [(cx + 4.0, cy - 6.0, 0.8), (cx + 7.5, cy - 1.0, 0.6), (cx + 2.5, cy + 0.5, 0.55),
                            (cx - 4.5, cy + 8.5, 0.5)]:
            out.append(el("circle", cx=sx, cy=sy, r=r, fill=LEMON))
        out.append(sparkle(cx + 6.0, cy - 5.0, 2.2, LEMON))
    else:
        # shirt pocket with flap
        out.append(flat(rrect(cx - 8.0, cy - 4.5, 5.5, 5.0, 1.2), dark(look["shirt"], 0.12), sw=OW * 0.5))
        out.append(line([(cx - 8.0, cy - 3.0), (cx - 2.5, cy - 3.0)], OUTLINE, 1.2))
    if look.get("scarf"):
        sc = look["scarf"]
        knot = blob([(cx - 13.0, cy - 8.5), (cx - 2.0, cy - 10.0), (cx - 5.0, cy - 4.0), (cx - 9.5, cy + 0.5),
                     (cx - 11.5, cy - 4.5)], 0.8)
        out.append(shaded(knot, sc, inset=1.0))
    # strap of the backpack over the shoulder
    out.append(limb([(cx + 5.0, cy - 12.0), (cx + 7.5, cy - 5.0), (cx + 8.5, cy + 1.0)], 2.4,
                    WD2 if look_name != "galactic" else LILAC, sw=OW * 0.45, smooth=True))
    return "".join(out)


def hero_head(look_name, look, defs, uid) -> str:
    cx, cy, rx, ry = HEAD
    out = []
    fur = FUR
    galactic = look_name == "galactic"
    head_col = SPACE2 if galactic else fur
    # ears behind the head
    if not galactic:
        for ex, ey, r in [(56.0, 35.0, 6.2), (20.0, 29.5, 5.2)]:
            out.append(shaded(ellipse(ex, ey, r), fur, inset=1.0, shine=False))
            out.append(el("circle", cx=ex + (0.6 if ex > 40 else -0.4), cy=ey + 0.4, r=r * 0.55, fill=SKIN))
    if look_name in ("default", "banded"):
        tuft = blob([(33.0, 20.5), (34.0, 13.5), (37.5, 17.0), (40.5, 11.0), (42.0, 17.0), (46.5, 15.0),
                     (45.0, 21.0)], 0.6)
        out.append(shaded(tuft, fur, inset=0.8, shine=False))
    if galactic:
        # antenna with a glowing star ball
        out.append(line([(46.0, 19.5), (49.0, 12.0)], OUTLINE, 3.6) + line([(46.0, 19.5), (49.0, 12.0)], LILAC, 1.6))
        defs.append(rad_grad(f"ant{uid}", 49.3, 10.8, 6.5, [(0, LEMON, 0.9), (1, LEMON, 0)]))
        out.append(el("circle", cx=49.3, cy=10.8, r=6.5, fill=f"url(#ant{uid})"))
        out.append(shaded(ellipse(49.3, 10.8, 2.8), LEMON, inset=0.5, shine=False, sw=OW * 0.7))
    head = ellipse(cx, cy, rx, ry)
    out.append(shaded(head, head_col, shadow=dark(head_col, 0.25), light=lite(head_col, 0.5), inset=2.6))
    if galactic:
        for (sx, sy, r) in [(45.0, 23.0, 0.9), (51.5, 30.0, 0.7), (49.0, 43.0, 0.6), (30.0, 22.0, 0.6),
                            (53.0, 38.5, 0.9), (23.0, 27.0, 0.5)]:
            out.append(el("circle", cx=sx, cy=sy, r=r, fill=LEMON))
        out.append(sparkle(40.0, 22.5, 2.0, LEMON))
        # helmet rim
        out.append(ellipse(cx + 1, cy + 1, rx - 4.0, ry - 4.0).svg(fill="none", stroke=LILAC, stroke_width=1.6,
                                                                  opacity=0.8) if False else "")
    # face mask
    mask_pts = union_pts([(27.5, 34.0, 8.2), (39.5, 34.0, 8.6), (33.0, 42.0, 9.0)], (33.0, 37.0))
    mask = polygon(mask_pts)
    out.append(shaded(mask, SKIN, shadow=dark(SKIN, 0.12), inset=0.9, shine=False, sw=OW * 0.7))
    # eyes
    for ex, ey, erx, ery, pr in [(27.0, 33.2, 5.0, 6.4, 3.5), (39.4, 33.0, 5.6, 7.0, 3.9)]:
        out.append(flat(ellipse(ex, ey, erx, ery), "#FFFFFF", sw=1.6))
        out.append(el("ellipse", cx=ex - 1.4, cy=ey + 1.0, rx=pr, ry=pr * 1.12, fill=OUTLINE))
        out.append(el("circle", cx=ex - 2.4, cy=ey - 0.6, r=pr * 0.42, fill="#FFFFFF"))
        out.append(el("circle", cx=ex - 0.2, cy=ey + 2.6, r=pr * 0.18, fill="#FFFFFF"))
    # blush, nose, mouth
    out.append(el("ellipse", cx=23.0, cy=41.5, rx=2.8, ry=1.7, fill=PINK, opacity=0.75))
    out.append(el("ellipse", cx=42.5, cy=41.5, rx=3.0, ry=1.8, fill=PINK, opacity=0.75))
    out.append(el("ellipse", cx=32.4, cy=40.6, rx=2.1, ry=1.5, fill=OUTLINE))
    mouth = blob([(28.0, 44.0), (33.0, 44.6), (37.0, 43.6), (35.5, 47.5), (31.5, 48.6), (28.8, 46.8)], 0.9)
    out.append(mouth.svg(fill=OUTLINE))
    out.append(el("ellipse", cx=32.6, cy=47.0, rx=2.4, ry=1.1, fill=PINK))
    if look_name == "banded":
        for side, x in ((-1, 22.5), (1, 43.5)):
            for i in range(2):
                y = 38.5 + i * 2.6
                out.append(line([(x - 2.2, y), (x + 2.2, y + 0.5 * side)], RED, 1.7))
        band = ellipse_band(cx, cy, rx, ry, 23.0, 28.5, steps=12)
        out.append(shaded(band, RED, inset=0.8, shine=False))
        out.append(line([(21.5, 25.7), (54.5, 25.7)], GOLD2, 1.2, opacity=0.9))
        # knot and short tails at the back
        out.append(shaded(blob([(57.5, 22.0), (62.5, 25.0), (64.0, 32.0), (60.0, 28.5), (57.0, 29.5)], 0.9),
                          RED, inset=0.6, shine=False, sw=OW * 0.8))
        out.append(shaded(blob([(57.0, 23.0), (61.0, 21.0), (66.0, 24.5), (61.0, 26.5)], 0.9), RED,
                          inset=0.6, shine=False, sw=OW * 0.8))
        out.append(shaded(ellipse(56.0, 25.5, 2.8), dark(RED, 0.12), inset=0.5, shine=False, sw=OW * 0.8))
        # forehead stripes on the fur
        for x in (31.0, 36.0, 41.0):
            out.append(line([(x, 19.2), (x - 0.5, 22.0)], LIGHT, 1.8))
    if look_name == "shat1":
        # straw sun hat, tilted a little forward
        g = []
        brim = ellipse(36.0, 21.5, 25.0, 6.0)
        g.append(shaded(brim, WD4, shadow=WD3, inset=1.3, shine=False))
        for k in range(5):
            x0 = 15.0 + k * 10.0
            g.append(line([(x0, 24.0), (x0 + 4.0, 25.6)], WD3, 1.3))
        crown = blob([(23.0, 22.0), (23.8, 12.5), (30.0, 6.5), (38.0, 5.0), (46.0, 7.5), (50.5, 13.0),
                      (50.0, 22.0), (36.5, 23.5)], 0.9)
        g.append(shaded(crown, WD4, shadow=WD3, inset=1.6))
        g.append(line([(28.0, 10.5), (31.5, 15.5)], WD3, 1.2) + line([(38.0, 8.0), (39.0, 14.0)], WD3, 1.2)
                 + line([(46.0, 10.0), (44.5, 15.0)], WD3, 1.2))
        g.append(shaded(blob([(23.4, 16.5), (36.5, 18.0), (50.4, 16.5), (50.2, 21.0), (36.5, 23.0),
                              (23.2, 21.0)], 0.9), G2, inset=0.8, shine=False, sw=OW * 0.8))
        g.append(shaded(blob([(25.0, 17.0), (28.5, 12.0), (31.0, 17.5), (28.5, 21.5)], 0.9), G4, inset=0.6,
                        shine=False, sw=OW * 0.7))
        out.append(group(g, transform="rotate(-6 37 20)"))
    if look_name == "shat2":
        g = []
        # feather sweeping up and back
        fea = blob([(47.0, 19.0), (50.0, 12.5), (55.0, 8.0), (61.0, 6.0), (59.0, 11.5), (53.5, 16.5),
                    (49.5, 20.5)], 0.9)
        g.append(shaded(fea, GOLD, inset=0.9, shine=False))
        g.append(line([(48.5, 19.5), (53.0, 12.5), (59.5, 7.0)], OUTLINE, 1.2, smooth=True))
        g.append(line([(52.0, 15.0), (55.5, 13.0)], GOLD2, 1.0) + line([(55.5, 10.5), (58.5, 9.0)], GOLD2, 1.0))
        dome = blob([(19.5, 28.0), (20.5, 20.0), (27.0, 12.5), (37.5, 10.0), (48.0, 12.5), (55.5, 20.0),
                     (57.0, 28.5), (38.0, 27.0)], 0.9)
        g.append(shaded(dome, RED, light=PINK, inset=2.0))
        g.append(line([(37.5, 10.5), (32.5, 27.0)], dark(RED, 0.3), 1.3) + line([(45.0, 12.0), (47.5, 27.5)],
                                                                                 dark(RED, 0.3), 1.3))
        g.append(flat(ellipse(37.8, 10.6, 2.4, 1.6), dark(RED, 0.1), sw=OW * 0.6))
        bill = blob([(7.5, 28.2), (12.0, 25.2), (22.0, 24.5), (28.0, 26.5), (26.0, 30.5), (14.0, 30.8)], 0.9)
        g.append(shaded(bill, dark(RED, 0.12), light=PINK, inset=0.9, shine=False))
        g.append(shaded(ellipse(33.0, 11.5 + 0, 0.01), RED, sw=0, shine=False) if False else "")
        out.append(group(g))
    if galactic:
        # visor over the eyes
        defs.append(rad_grad(f"vis{uid}", 33.0, 32.0, 18.0, [(0, CYAN, 0.55), (0.6, CYAN, 0.25), (1, CYAN, 0)]))
        out.append(el("ellipse", cx=33.0, cy=32.5, rx=19.0, ry=12.0, fill=f"url(#vis{uid})"))
        visor = blob([(18.5, 27.0), (33.0, 25.0), (48.0, 26.0), (48.0, 39.0), (33.0, 40.5), (19.0, 39.5)], 0.8)
        out.append(visor.svg(fill=CYAN, opacity=0.38))
        out.append(visor.svg(fill="none", stroke=OUTLINE, stroke_width=OW * 0.8, stroke_linejoin="round"))
        out.append(line([(22.0, 29.0), (28.0, 27.6)], "#FFFFFF", 1.6, opacity=0.85))
        out.append(line([(41.0, 27.5), (44.5, 28.0)], "#FFFFFF", 1.2, opacity=0.7))
    return "".join(out)


def hero(look_name: str, pose: dict, uid: str) -> str:
    look = LOOKS[look_name]
    defs: list[str] = []
    drop, lean = pose["drop"], pose["lean"]
    hip_y = HIP_Y + drop
    pivot = (41.0, hip_y)
    near_hip = (37.5, hip_y)
    far_hip = (44.5, hip_y)

    def up(p):
        q = (p[0], p[1] + drop)
        return rot(q, lean, pivot)
    ub = f"translate(0 {n(drop)}) rotate({n(lean)} {n(pivot[0])} {n(HIP_Y)})"
    sh_far = up((46.5, 52.0))
    sh_near = up((40.5, 53.0))
    body = []
    body.append(hero_arm(sh_far, pose["arm_far"] + lean, pose["bend"], look, far=True))
    body.append(hero_leg(far_hip, pose["far"], look, far=True))
    body.append(hero_leg(near_hip, pose["near"], look, far=False))
    head = group([hero_head(look_name, look, defs, uid)], transform=f"translate(0 {n(HEAD_DY)})")
    body.append(group([hero_torso(look_name, look), head], transform=ub))
    body.append(hero_arm(sh_near, pose["arm_near"] + lean, pose["bend"], look, far=False))
    return svg_doc(80, 80, body, defs)


def write_heroes() -> list[str]:
    names = []
    for look in LOOKS:
        write(f"hero_{look}_idle.svg", hero(look, IDLE_POSE, f"{look}i"))
        names.append(f"hero_{look}_idle.svg")
        for i, pose in enumerate(RUN_POSES):
            write(f"hero_{look}_run_{i}.svg", hero(look, pose, f"{look}{i}"))
            names.append(f"hero_{look}_run_{i}.svg")
    return names



# ---------------------------------------------------------------------------------------------
# backpacks: 50 x 50 pictures; the pack stands on the lower-left part of the box

BOW = 2.4
# id: height as a share of the box, width over height
PACK_SIZES = {"default": 0.45, "1": 0.52, "2": 0.59, "3": 0.66, "4": 0.73, "5": 0.80, "6": 0.87, "7": 0.95}
PACK_WIDTH = {"default": 0.86, "1": 0.84, "2": 0.82, "3": 0.84, "4": 0.86, "5": 0.8, "6": 0.82, "7": 0.84}


def pack_body(w, h, body, flap, flap_depth=0.34, pocket=None, buckle=GOLD, round_top=0.5) -> list[str]:
    """A rucksack in local units: x from 0 to w, y from -h to 0 (bottom)."""
    r = min(w, h) * 0.22
    rt = w * round_top * 0.5
    shape = blob([(r * 0.6, 0), (w - r * 0.6, 0), (w, -r * 0.6), (w + w * 0.03, -h * 0.55),
                  (w - rt * 0.35, -h + rt * 0.35), (w * 0.5, -h), (rt * 0.35, -h + rt * 0.35),
                  (-w * 0.02, -h * 0.55), (0, -r * 0.6)], 0.85)
    out = [shaded(shape, body, sw=BOW, inset=min(2.4, w * 0.07))]
    fd = h * flap_depth
    flap_s = blob([(rt * 0.2, -h + rt * 0.5), (w * 0.5, -h - h * 0.025), (w - rt * 0.2, -h + rt * 0.5),
                   (w + w * 0.02, -h + fd * 0.95), (w * 0.5, -h + fd * 1.12), (-w * 0.02, -h + fd * 0.95)],
                  0.85)
    out.append(shaded(flap_s, flap, sw=BOW, inset=min(1.6, w * 0.05)))
    if buckle:
        bx, by = w * 0.5, -h + fd * 1.05
        out.append(flat(rrect(bx - w * 0.07, by - h * 0.02, w * 0.14, h * 0.16, 1.0), dark(flap, 0.35), sw=BOW * 0.6))
        out.append(flat(rrect(bx - w * 0.09, by + h * 0.05, w * 0.18, h * 0.085, 0.8), buckle, sw=BOW * 0.6))
    if pocket:
        px0, px1 = w * 0.16, w * 0.84
        py0, py1 = -h * 0.42, -h * 0.1
        p = rrect(px0, py0, px1 - px0, py1 - py0, min(w, h) * 0.1)
        out.append(shaded(p, pocket, sw=BOW * 0.85, inset=0.9, shine=False))
        out.append(line([(px0 + 1.2, py0 + (py1 - py0) * 0.33), (px1 - 1.2, py0 + (py1 - py0) * 0.33)],
                        dark(pocket, 0.35), 1.2))
    return out


def pack_art(pid: str, w: float, h: float, defs: list[str], uid: str) -> list[str]:
    out: list[str] = []
    if pid == "default":
        out += pack_body(w, h, WD3, WD2, 0.4, pocket=None, buckle=GOLD2)
        out.append(line([(w * 0.25, -h * 0.28), (w * 0.75, -h * 0.28)], dark(WD3, 0.3), 1.3, stroke_dasharray="2 1.6"))
    elif pid == "1":
        out += pack_body(w, h, G3, G2, 0.36, pocket=None, buckle=GOLD)
        leaf = blob([(w * 0.3, -h * 0.2), (w * 0.42, -h * 0.38), (w * 0.66, -h * 0.44), (w * 0.62, -h * 0.26),
                     (w * 0.45, -h * 0.16)], 0.9)
        out.append(shaded(leaf, G5, sw=BOW * 0.7, inset=0.6, shine=False))
        out.append(line([(w * 0.33, -h * 0.2), (w * 0.6, -h * 0.4)], G2, 1.1))
    elif pid == "2":
        # water flask strapped on the outer side
        bottle = rrect(w * 0.7, -h * 0.62, w * 0.36, h * 0.5, w * 0.12)
        out.append(flat(rrect(w * 0.78, -h * 0.71, w * 0.2, h * 0.12, 1.0), WD1, sw=BOW * 0.8))
        out += [shaded(bottle, M4, sw=BOW, inset=1.0)]
        out += pack_body(w * 0.86, h, M3, M2, 0.36, pocket=M4, buckle=GOLD)
        out.append(flat(rrect(w * 0.8, -h * 0.44, w * 0.28, h * 0.09, 0.8), WD2, sw=BOW * 0.6))
    elif pid == "3":
        out += pack_body(w, h * 0.86, WD2, WD1, 0.34, pocket=WD3, buckle=GOLD)
        roll = rrect(-w * 0.04, -h, w * 1.08, h * 0.24, h * 0.12)
        out.append(shaded(roll, WD4, shadow=WD3, sw=BOW, inset=1.2))
        out.append(line([(w * 0.08, -h * 0.96), (w * 0.08, -h * 0.8)], WD3, 1.3))
        for x in (0.28, 0.72):
            out.append(flat(rrect(w * x - w * 0.05, -h * 1.01, w * 0.1, h * 0.26, 0.8), WD1, sw=BOW * 0.55))
    elif pid == "4":
        # woven basket pack full of fruit
        for cx, cy, r, c in [(0.3, -0.9, 0.17, RED), (0.62, -0.95, 0.16, GOLD), (0.82, -0.84, 0.13, PURPLE)]:
            out.append(shaded(ellipse(w * cx, h * cy, w * r), c, sw=BOW, inset=1.0))
        out.append(line([(w * 0.3, -h * 1.01), (w * 0.35, -h * 1.07)], WD1, 1.8))
        out.append(shaded(blob([(w * 0.35, -h * 1.05), (w * 0.5, -h * 1.12), (w * 0.48, -h * 1.02)], 0.9), G3,
                          sw=BOW * 0.6, inset=0.4, shine=False))
        basket = blob([(w * 0.06, 0), (w * 0.94, 0), (w * 1.02, -h * 0.45), (w * 1.05, -h * 0.78),
                       (w * 0.5, -h * 0.82), (-w * 0.05, -h * 0.78), (-w * 0.02, -h * 0.45)], 0.8)
        out.append(shaded(basket, WD4, shadow=WD3, sw=BOW, inset=1.8))
        for i in range(1, 5):
            y = -h * 0.78 * i / 5
            out.append(line([(w * 0.02, y), (w * 0.5, y - h * 0.015), (w * 0.99, y)], WD3, 1.4, smooth=True))
        for i in range(1, 6):
            x = w * i / 6
            out.append(line([(x, -h * 0.79), (x + w * 0.01 * (i - 3), -h * 0.02)], WD3, 1.2))
        out.append(shaded(rrect(-w * 0.06, -h * 0.86, w * 1.12, h * 0.1, h * 0.05), WD2, sw=BOW, inset=0.8,
                          shine=False))
    elif pid == "5":
        out += pack_body(w, h * 0.88, RED, dark(RED, 0.18), 0.3, pocket=PINK, buckle=GOLD)
        mat = rrect(w * 0.02, -h, w * 0.96, h * 0.2, h * 0.1)
        out.append(shaded(mat, G4, shadow=G3, sw=BOW, inset=1.0))
        out.append(line([(w * 0.2, -h * 0.97), (w * 0.2, -h * 0.83)], G3, 1.3) +
                   line([(w * 0.8, -h * 0.97), (w * 0.8, -h * 0.83)], G3, 1.3))
        # coiled rope on the side
        out.append(flat(ellipse(w * 0.98, -h * 0.42, w * 0.17, h * 0.14), WD4, sw=BOW))
        out.append(el("ellipse", cx=w * 0.98, cy=-h * 0.42, rx=w * 0.09, ry=h * 0.07, fill="none", stroke=WD3,
                      stroke_width=1.6))
        out.append(flat(rrect(w * 0.84, -h * 0.48, w * 0.06, h * 0.12, 0.6), WD1, sw=BOW * 0.5))
    elif pid == "6":
        out += pack_body(w, h * 0.9, GOLD, dark(GOLD, 0.2), 0.32, pocket=GOLD2, buckle=LIGHT)
        roll = rrect(w * 0.0, -h, w * 1.0, h * 0.18, h * 0.09)
        out.append(shaded(roll, PURPLE, light=LILAC, sw=BOW, inset=1.0))
        # jewel badge on the pocket
        gem = polygon([(w * 0.5, -h * 0.36), (w * 0.6, -h * 0.28), (w * 0.5, -h * 0.14), (w * 0.4, -h * 0.28)])
        out.append(shaded(gem, CYAN, sw=BOW * 0.8, inset=0.6))
        out.append(line([(w * 0.03, -h * 0.62), (w * 0.97, -h * 0.62)], dark(GOLD, 0.35), 1.2))
        for sx, sy, r in [(0.95, -0.98, 3.0), (0.06, -0.6, 2.2)]:
            out.append(sparkle(w * sx, h * sy, r, LIGHT, sw=1.6))
    elif pid == "7":
        defs.append(rad_grad(f"aura{uid}", w * 0.5, -h * 0.5, max(w, h) * 0.62,
                             [(0, LILAC, 0.0), (0.72, LILAC, 0.5), (1, LILAC, 0.0)]))
        out.append(el("ellipse", cx=w * 0.5, cy=-h * 0.5, rx=w * 0.62, ry=h * 0.56, fill=f"url(#aura{uid})"))
        out += pack_body(w, h, SPACE2, PURPLE, 0.32, pocket=None, buckle=LEMON)
        # ringed planet badge
        pcx, pcy = w * 0.5, -h * 0.3
        out.append(el("ellipse", cx=pcx, cy=pcy, rx=w * 0.3, ry=h * 0.07, fill="none", stroke=OUTLINE,
                      stroke_width=3.6, transform=f"rotate(-14 {n(pcx)} {n(pcy)})"))
        out.append(el("ellipse", cx=pcx, cy=pcy, rx=w * 0.3, ry=h * 0.07, fill="none", stroke=CYAN,
                      stroke_width=1.6, transform=f"rotate(-14 {n(pcx)} {n(pcy)})"))
        out.append(shaded(ellipse(pcx, pcy, w * 0.15), MAGENTA, sw=BOW, inset=1.0))
        out.append(el("path", d=f"M{n(pcx - w * 0.29)} {n(pcy + h * 0.055)} A{n(w * 0.3)} {n(h * 0.07)} -14 0 0 "
                                f"{n(pcx + w * 0.29)} {n(pcy - h * 0.09)}", fill="none", stroke=CYAN,
                      stroke_width=1.6))
        for sx, sy, r in [(0.2, -0.55, 0.9), (0.78, -0.62, 1.1), (0.3, -0.12, 0.7), (0.85, -0.2, 0.8),
                          (0.55, -0.72, 0.6), (0.14, -0.35, 0.7), (0.4, -0.9, 0.8), (0.68, -0.86, 0.7)]:
            out.append(el("circle", cx=w * sx, cy=h * sy, r=r, fill=LEMON))
        out.append(sparkle(w * 0.72, -h * 0.5, 2.6, LEMON))
        out.append(sparkle(w * 0.96, -h * 0.96, 3.2, LIGHT, sw=1.6))
        out.append(sparkle(w * 0.05, -h * 0.72, 2.4, LIGHT, sw=1.4))
    return out


def backpack(pid: str, running: bool) -> str:
    h = 50.0 * PACK_SIZES[pid]
    w = h * PACK_WIDTH[pid]
    defs: list[str] = []
    art = pack_art(pid, w, h, defs, pid + ("r" if running else "i"))
    # picture bounds of the art in local units (the extras stick out a little)
    lx0, lx1, ly0, ly1 = -0.1 * w - 2.0, 1.12 * w + 2.0, -1.14 * h - 2.0, 1.5
    margin = 1.0
    if not running:
        s = min(1.0, (50 - 2 * margin) / (lx1 - lx0), (50 - 2 * margin) / (ly1 - ly0))
        tx = margin - lx0 * s
        ty = 50 - margin - ly1 * s
        tr = f"translate({n(tx)} {n(ty)}) scale({s:.4f})"
    else:
        ang = -5.0
        corners = [rot((x, y), ang) for x in (lx0, lx1) for y in (ly0, ly1)]
        bx0 = min(p[0] for p in corners)
        bx1 = max(p[0] for p in corners)
        by0 = min(p[1] for p in corners)
        by1 = max(p[1] for p in corners)
        lift = 2.5
        s = min(1.0, (50 - 2 * margin) / (bx1 - bx0), (50 - 2 * margin - lift) / (by1 - by0))
        tx = margin - bx0 * s
        ty = 50 - margin - lift - by1 * s
        tr = f"translate({n(tx)} {n(ty)}) scale({s:.4f}) rotate({n(ang)})"
    return svg_doc(50, 50, [group(art, transform=tr)], defs)


def write_backpacks() -> list[str]:
    names = []
    for pid in PACK_SIZES:
        for state in ("idle", "run"):
            name = f"backpack_{pid}_{state}.svg"
            write(name, backpack(pid, state == "run"))
            names.append(name)
    return names


# ---------------------------------------------------------------------------------------------
# enemies: 80 x 80 pictures, feet on y = 80, physics box x 15..65, y 20..80

ORC = mix(mix(G3, M3, 0.55), WD3, 0.3)
BOAR = mix(WD2, WD3, 0.4)
SNOUT = mix(SKIN, PINK, 0.45)
GOB = G4
SHAMAN = mix(G3, M3, 0.35)

WALK_POSES = [
    dict(drop=1.0, lean=-3.0, near=(-6.0, 0.0), far=(5.5, 2.0), arm_near=-30.0, arm_far=28.0),
    dict(drop=-0.4, lean=-2.0, near=(0.5, 0.0), far=(2.5, 4.5), arm_near=-4.0, arm_far=4.0),
    dict(drop=1.0, lean=-3.0, near=(5.5, 2.0), far=(-6.0, 0.0), arm_near=28.0, arm_far=-30.0),
    dict(drop=-0.4, lean=-2.0, near=(2.5, 4.5), far=(0.5, 0.0), arm_near=4.0, arm_far=-4.0),
]
STAND_POSE = dict(drop=0.0, lean=0.0, near=(-2.5, 0.0), far=(3.0, 0.0), arm_near=10.0, arm_far=-8.0)


def gen_leg(hip, foot_rel, length, width, col, foot_fn, ankle_up, far) -> str:
    ankle = (hip[0] + foot_rel[0], GROUND - ankle_up - foot_rel[1])
    knee = ik(hip, ankle, length * 1.05, forward=-1.0)
    c = dark(col, 0.2) if far else col
    tilt = -10.0 * foot_rel[1] / 5.0 if foot_rel[0] > 0 else 0.0
    return (limb([hip, knee, ankle], width, c, sw=OW * 0.8)
            + group([foot_fn(ankle, far)], transform=f"rotate({n(tilt)} {n(ankle[0])} {n(ankle[1])})"))


def gen_arm(shoulder, swing, bend, up, fore, width, col, hand_fn, far) -> tuple[str, tuple]:
    a = math.radians(swing)
    elbow = (shoulder[0] - up * math.sin(a), shoulder[1] + up * math.cos(a))
    b = math.radians(swing + bend)
    hand = (elbow[0] - fore * math.sin(b), elbow[1] + fore * math.cos(b))
    c = dark(col, 0.22) if far else col
    return limb([shoulder, elbow, hand], width, c, sw=OW * 0.8) + hand_fn(hand, far), hand


def big_foot(color, nails=None, length=7.5, height=4.0):
    def draw(ankle, far):
        x, y = ankle
        c = dark(color, 0.18) if far else color
        f = blob([(x - length, y + height - 0.6), (x - length - 0.4, y + 0.8), (x - length * 0.55, y - 1.6),
                  (x + 1.8, y - 2.0), (x + 3.4, y + 0.6), (x + 3.0, y + height - 0.6)], 0.9)
        out = shaded(f, c, inset=0.9, shine=False)
        if nails:
            for i in range(2):
                nx = x - length + 1.6 + i * 2.4
                out += flat(ellipse(nx, y + height - 2.2, 1.1, 0.9), nails, sw=0.9)
        return out
    return draw


def hoof(color):
    def draw(ankle, far):
        x, y = ankle
        c = dark(color, 0.2) if far else color
        f = blob([(x - 5.8, y + 3.4), (x - 5.0, y - 1.4), (x + 2.6, y - 1.8), (x + 3.6, y + 3.4)], 0.7)
        out = shaded(f, c, inset=0.7, shine=False)
        out += line([(x - 1.6, y + 3.2), (x - 1.2, y + 0.4)], OUTLINE, 1.4)
        return out
    return draw


def fist(color, r=4.2, claws=None):
    def draw(p, far):
        c = dark(color, 0.18) if far else color
        out = shaded(ellipse(p[0], p[1], r, r * 0.92), c, inset=0.8, shine=False, sw=OW * 0.85)
        out += line([(p[0] - r * 0.6, p[1] - r * 0.1), (p[0] - r * 0.05, p[1] + r * 0.05)], OUTLINE, 1.2)
        if claws:
            for k in range(2):
                cx = p[0] - r * 0.85
                cy = p[1] + r * 0.1 + k * r * 0.5
                out += line([(cx, cy), (cx - r * 0.5, cy + r * 0.25)], claws, 1.6)
        return out
    return draw


def angry_eye(x, y, r, iris=LEMON, brow_tilt=1.0, slit=False) -> str:
    out = flat(ellipse(x, y, r, r * 0.9), iris, sw=1.6)
    if slit:
        out += el("ellipse", cx=x - r * 0.25, cy=y, rx=r * 0.22, ry=r * 0.7, fill=OUTLINE)
    else:
        out += el("circle", cx=x - r * 0.3, cy=y + r * 0.1, r=r * 0.48, fill=OUTLINE)
    out += el("circle", cx=x - r * 0.45, cy=y - r * 0.2, r=r * 0.18, fill="#FFFFFF")
    return out


def brow(x0, y0, x1, y1, width=2.6, color=OUTLINE) -> str:
    return line([(x0, y0), (x1, y1)], color, width)


def orc_rig(pose, defs, uid):
    body_mid = []
    torso = blob([(27.0, 60.0), (26.5, 48.0), (33.0, 40.5), (45.0, 37.5), (56.0, 41.5), (61.0, 52.0),
                  (59.0, 64.0), (50.0, 69.5), (35.0, 69.5)], 0.9)
    body_mid.append(shaded(torso, ORC, inset=2.6))
    belly = blob([(29.5, 60.0), (31.0, 51.0), (38.0, 48.0), (45.0, 52.0), (46.0, 62.0), (38.0, 67.0)], 0.9)
    body_mid.append(belly.svg(fill=mix(ORC, LIGHT, 0.22)))
    # loincloth and belt
    body_mid.append(shaded(blob([(30.0, 63.0), (52.0, 63.0), (50.0, 70.0), (42.0, 76.0), (36.0, 70.0),
                                 (30.0, 69.0)], 0.8), WD2, inset=1.0, shine=False))
    body_mid.append(flat(rrect(27.5, 61.0, 32.0, 4.4, 2.0), WD1, sw=OW * 0.7))
    body_mid.append(flat(ellipse(35.0, 63.2, 2.6, 2.6), WD4, sw=OW * 0.6))
    # scars
    body_mid.append(line([(49.0, 45.0), (54.0, 50.0)], dark(ORC, 0.35), 1.4) +
                    line([(52.5, 44.5), (50.5, 48.5)], dark(ORC, 0.35), 1.2))
    head = []
    head.append(shaded(blob([(36.0, 30.0), (43.0, 28.5), (40.5, 35.0), (37.0, 37.0)], 0.8), ORC, inset=0.8,
                       shine=False))  # ear pointing back
    skull = blob([(17.0, 38.0), (19.0, 31.0), (26.0, 27.5), (34.0, 28.5), (38.5, 35.0), (38.5, 44.0),
                  (35.0, 51.5), (24.0, 53.0), (15.5, 50.0), (14.5, 44.0)], 0.9)
    head.append(shaded(skull, ORC, inset=2.0))
    # jaw with underbite
    jaw = blob([(14.0, 46.5), (25.0, 45.0), (35.0, 47.0), (33.5, 53.0), (24.0, 55.5), (15.0, 53.0)], 0.9)
    head.append(shaded(jaw, dark(ORC, 0.08), inset=1.0, shine=False))
    mouth = blob([(16.0, 47.8), (26.0, 46.8), (32.0, 48.5), (27.0, 51.0), (19.0, 51.0)], 0.9)
    head.append(mouth.svg(fill=OUTLINE))
    head.append(el("ellipse", cx=23.0, cy=50.0, rx=4.0, ry=1.1, fill=dark(RED, 0.25)))
    for tx in (17.5, 27.0):
        head.append(flat(polygon([(tx - 1.8, 48.5), (tx + 1.8, 48.5), (tx + 0.6, 42.5)]), LIGHT, sw=1.5))
    head.append(flat(polygon([(20.5, 47.5), (23.0, 47.5), (21.8, 49.5)]), LIGHT, sw=1.0))
    # heavy brow and small angry eyes
    head.append(angry_eye(20.5, 38.5, 3.0, iris=LEMON))
    head.append(angry_eye(30.0, 38.0, 3.3, iris=LEMON))
    brow_s = blob([(14.5, 35.5), (24.0, 34.5), (34.5, 33.0), (35.0, 36.0), (25.0, 37.5), (15.0, 38.0)], 0.7)
    head.append(brow_s.svg(fill=dark(ORC, 0.45)))
    head.append(el("ellipse", cx=24.0, cy=43.2, rx=2.6, ry=1.7, fill=dark(ORC, 0.4)))
    # tuft of hair
    head.append(shaded(blob([(25.0, 28.5), (27.0, 22.5), (30.0, 26.0), (33.0, 21.0), (35.0, 27.0),
                             (37.0, 25.0), (37.5, 31.0)], 0.6), WD1, inset=0.6, shine=False))
    # spiked shoulder pad on the near shoulder
    pad = []
    for sx, sy, a in [(40.5, 41.0, -25), (47.0, 39.0, 0), (53.0, 41.0, 25)]:
        pad.append(flat(polygon([rot((sx - 2.0, sy + 1.0), a, (sx, sy)), rot((sx, sy - 5.5), a, (sx, sy)),
                                 rot((sx + 2.0, sy + 1.0), a, (sx, sy))]), LIGHT, sw=OW * 0.7))
    pad.append(shaded(blob([(38.5, 47.5), (40.5, 41.5), (47.0, 39.0), (54.0, 41.5), (55.0, 47.0),
                            (46.5, 49.5)], 0.8), WD1, light=WD2, inset=1.2))
    pad.append(flat(ellipse(46.5, 44.5, 1.6), WD4, sw=1.0))
    return dict(torso=body_mid, head=head, pad=pad, hip=66.0, hips=(35.5, 48.5), leg=10.5, leg_w=8.4,
                foot=big_foot(ORC, nails=LIGHT, length=8.0, height=4.4), ankle=3.4,
                sh_near=(45.5, 46.0), sh_far=(56.0, 44.0), up=10.0, fore=9.5, arm_w=8.0, bend=25.0,
                hand=fist(ORC, 5.6, claws=None), limbs=ORC, arm_bias=18.0)


def boar_rig(pose, defs, uid):
    torso = blob([(28.0, 60.0), (28.5, 49.0), (35.0, 42.5), (46.0, 41.0), (55.5, 46.0), (58.0, 56.0),
                  (55.0, 66.0), (46.0, 70.0), (34.0, 69.5)], 0.9)
    t = [shaded(torso, BOAR, inset=2.4)]
    # leather chest plate with stitches and a rope belt
    plate = blob([(29.0, 58.0), (30.0, 48.5), (38.0, 44.0), (50.0, 44.5), (55.0, 52.0), (52.0, 61.0),
                  (36.0, 62.5)], 0.9)
    t.append(shaded(plate, WD4, shadow=WD3, light=LIGHT, inset=1.6))
    t.append(line([(31.0, 52.0), (53.5, 50.0)], RED, 2.2))
    for i in range(4):
        t.append(line([(33.5 + i * 4.2, 55.5 + (i % 2) * 0.4), (35.0 + i * 4.2, 57.0)], WD1, 1.2))
    t.append(flat(ellipse(40.5, 51.5, 3.2, 3.2), GOLD, sw=OW * 0.6))
    t.append(flat(rrect(29.0, 61.5, 28.0, 4.0, 2.0), WD4, sw=OW * 0.7))
    t.append(line([(36.0, 62.2), (38.0, 65.0)], WD3, 1.1) + line([(44.0, 62.2), (46.0, 65.0)], WD3, 1.1))
    t.append(shaded(blob([(31.0, 65.0), (40.0, 65.0), (39.0, 73.0), (35.0, 75.0), (31.5, 71.0)], 0.8), WD1,
                    light=WD2, inset=0.8, shine=False))
    head = []
    # bristly mane along the head and back
    mane = []
    for k in range(6):
        bx = 33.0 + k * 3.4
        by = 25.5 + k * 3.0
        mane.append(rot((bx + 1.5, by - 5.5 + k * 0.3), 10 + k * 6, (bx, by)))
        mane.append((bx + 2.2, by + 1.8))
    mane_pts = [(30.0, 28.0)] + mane + [(50.5, 44.0), (44.0, 40.0)]
    head.append(shaded(polygon(mane_pts), WD1, light=WD2, inset=0.6, shine=False))
    # ears
    head.append(shaded(blob([(34.0, 26.5), (38.0, 15.5), (44.0, 25.5), (40.0, 29.5)], 0.7), BOAR, inset=0.9,
                       shine=False))
    head.append(el("path", d=poly_d([(37.0, 25.0), (38.5, 19.0), (41.5, 25.5)]), fill=SNOUT))
    skull = blob([(18.0, 36.0), (22.0, 28.5), (31.0, 25.0), (40.0, 28.0), (45.0, 36.0), (43.5, 46.0),
                  (36.0, 51.5), (24.0, 50.5), (16.0, 45.0)], 0.9)
    head.append(shaded(skull, BOAR, inset=2.0))
    # snout
    snout = blob([(8.5, 38.5), (10.0, 34.5), (16.0, 33.5), (20.5, 36.0), (20.5, 44.5), (15.0, 47.0),
                  (9.5, 45.5)], 0.9)
    head.append(shaded(snout, SNOUT, shadow=dark(SNOUT, 0.18), inset=1.0))
    head.append(flat(ellipse(10.5, 39.8, 1.2, 2.2), OUTLINE, sw=0) + flat(ellipse(14.5, 39.6, 1.2, 2.2), OUTLINE, sw=0))
    # growling mouth and tusks
    head.append(blob([(13.0, 48.0), (22.0, 47.0), (31.0, 47.5), (26.0, 51.5), (16.0, 51.0)], 0.9).svg(fill=OUTLINE))
    for bx, by, tx, ty in [(15.5, 49.0, 11.0, 39.0), (27.0, 49.0, 24.5, 41.5)]:
        tusk = blob([(bx - 1.9, by), (bx - 2.3, by - 4.5), (tx, ty), (bx + 1.2, by - 4.0), (bx + 2.0, by)], 0.8)
        head.append(flat(tusk, LIGHT, sw=1.8))
    head.append(angry_eye(25.5, 35.0, 2.7, iris=RED))
    head.append(angry_eye(34.0, 34.5, 3.0, iris=RED))
    head.append(brow(21.5, 30.5, 29.0, 33.0, 2.8) + brow(31.0, 31.5, 38.0, 30.5, 2.8))
    # tooth necklace
    neck = []
    for k in range(4):
        x = 32.0 + k * 4.5
        y = 51.5 + math.sin(k * 0.9) * 0.6
        neck.append(flat(polygon([(x - 1.4, y), (x + 1.4, y), (x, y + 3.6)]), LIGHT, sw=1.3))
    head = head
    return dict(torso=t + neck, head=head, pad=[], hip=67.0, hips=(36.0, 48.0), leg=9.5, leg_w=7.8,
                foot=hoof(WD1), ankle=3.4, sh_near=(47.0, 49.0), sh_far=(55.5, 47.5), up=8.0, fore=7.5,
                arm_w=7.0, bend=30.0, hand=fist(WD2, 4.4), limbs=BOAR, pauldron=(47.5, 48.0))


def goblin_face(cx, cy, skin, defs) -> list[str]:
    head = []
    # ears: the far one pointing forward and up, the near one back and up
    head.append(shaded(blob([(27.0, cy - 2.0), (10.0, cy - 13.0), (12.0, cy - 9.5), (25.0, cy + 3.0)], 0.6),
                       dark(skin, 0.15), inset=0.8, shine=False))
    head.append(shaded(blob([(44.0, cy - 4.0), (66.0, cy - 14.5), (63.5, cy - 8.0), (47.0, cy + 4.0)], 0.6),
                       skin, inset=1.0, shine=False))
    head.append(el("path", d=poly_d([(47.0, cy - 2.0), (61.5, cy - 10.5), (48.0, cy + 1.5)]), fill=PINK,
                   opacity=0.8))
    skull = blob([(23.0, cy - 4.0), (27.0, cy - 11.0), (36.0, cy - 13.0), (44.5, cy - 9.5), (48.0, cy - 1.0),
                  (45.5, cy + 8.0), (36.0, cy + 12.0), (26.0, cy + 10.5), (21.5, cy + 4.0)], 0.9)
    head.append(shaded(skull, skin, inset=2.2))
    return head


def goblin_rig(pose, defs, uid):
    skin = GOB
    torso = blob([(32.0, 66.0), (32.0, 57.0), (37.5, 52.5), (46.0, 52.5), (52.0, 58.0), (52.0, 66.0),
                  (42.0, 71.0)], 0.9)
    t = [shaded(torso, skin, inset=1.8)]
    # ragged tunic
    tunic = polygon([(31.5, 58.5), (36.0, 53.5), (47.0, 53.5), (52.5, 59.0), (53.0, 68.0), (50.5, 71.5),
                     (48.5, 68.5), (46.0, 72.5), (43.5, 69.0), (40.5, 73.0), (38.0, 69.0), (35.0, 72.0),
                     (32.5, 68.0)])
    t.append(shaded(tunic, WD3, shadow=WD2, light=WD4, inset=1.2))
    t.append(line([(33.0, 63.0), (52.0, 63.0)], WD1, 2.0))
    t.append(flat(rrect(44.0, 56.0, 4.0, 4.0, 0.6), WD2, sw=1.3))
    cx, cy = 36.0, 42.0
    head = goblin_face(cx, cy, skin, defs)
    # long nose, sly eyes, huge grin
    nose = blob([(25.0, 40.0), (15.0, 45.5), (13.0, 47.5), (16.5, 48.0), (26.0, 46.0)], 0.8)
    eyes = [angry_eye(26.5, 38.5, 3.6, iris=LEMON, slit=True), angry_eye(36.5, 37.8, 4.0, iris=LEMON, slit=True)]
    head += eyes
    head.append(brow(22.0, 33.0, 29.5, 35.0, 2.4) + brow(33.0, 33.8, 41.0, 32.5, 2.4))
    grin = blob([(19.0, 47.0), (30.0, 49.5), (43.0, 46.0), (40.0, 52.0), (31.0, 55.0), (23.0, 52.5)], 0.9)
    head.append(flat(grin, OUTLINE, sw=1.4))
    head.append(el("path", d=smooth_d([(24.0, 52.5), (31.0, 54.3), (38.5, 51.8), (31.0, 52.5)], True),
                   fill=PINK))
    for k in range(6):
        x = 21.5 + k * 3.6
        y = 48.0 + math.sin((k + 0.5) / 6 * math.pi) * 1.8 - 0.3
        head.append(flat(polygon([(x - 1.5, y - 0.4), (x + 1.5, y - 0.4), (x, y + 2.6)]), LIGHT, sw=1.0))
    head.append(shaded(nose, skin, inset=0.9, shine=False))
    head.append(line([(25.5, 47.5), (28.5, 48.5)], dark(skin, 0.35), 1.2))
    head.append(el("circle", cx=46.0, cy=49.0, r=0.9, fill=dark(skin, 0.4)))
    head.append(el("circle", cx=43.0, cy=32.5, r=0.8, fill=dark(skin, 0.4)))

    def dagger_hand(p, far):
        out = ""
        if not far:
            bx, by = p
            blade = polygon([(bx - 1.2, by - 2.5), (bx - 3.5, by - 11.5), (bx + 1.0, by - 3.0)])
            out += flat(blade, M4, sw=1.6)
            out += line([(bx - 2.4, by - 9.0), (bx - 0.8, by - 4.0)], LIGHT, 0.9)
            out += flat(rrect(bx - 3.2, by - 3.6, 6.0, 2.0, 0.8), WD1, sw=1.2)
        return out + fist(skin, 3.2, claws=None)(p, far)
    return dict(torso=t, head=head, pad=[], hip=70.0, hips=(38.0, 46.5), leg=7.6, leg_w=5.6,
                foot=big_foot(skin, length=7.0, height=3.6), ankle=3.0, sh_near=(40.0, 56.5),
                sh_far=(48.5, 55.5), up=6.0, fore=5.5, arm_w=4.8, bend=70.0, hand=dagger_hand, limbs=skin)


def shaman_rig(pose, defs, uid):
    skin = SHAMAN
    # cloak of leaves and fur
    cloak = blob([(29.5, 68.0), (29.0, 56.0), (35.0, 49.0), (47.0, 48.5), (54.0, 55.0), (55.5, 67.0),
                  (50.0, 73.5), (42.0, 74.5), (34.0, 73.5)], 0.9)
    t = [shaded(cloak, WD2, shadow=WD1, light=WD3, inset=2.0)]
    for k, (x, y) in enumerate([(32.5, 71.0), (38.0, 73.0), (44.0, 73.5), (50.0, 71.5), (53.5, 66.0)]):
        leaf = blob([(x - 3.0, y - 4.0), (x + 3.0, y - 4.0), (x + 1.5, y + 1.0), (x - 0.5, y + 3.0),
                     (x - 2.5, y + 0.5)], 0.9)
        t.append(shaded(leaf, G2 if k % 2 else G3, inset=0.6, shine=False, sw=OW * 0.7))
    # bead necklace
    for k in range(6):
        a = math.radians(200 - k * 28)
        x, y = 41.5 + 8.5 * math.cos(a) * -1, 52.0 + 4.0 * math.sin(a) * -1 + 3.0
        t.append(flat(ellipse(x, y, 1.6), [RED, GOLD, CYAN][k % 3], sw=1.1))
    cy = 40.0
    head = []
    # feather headdress fanned out on top
    cols = [RED, GOLD, CYAN, G3, MAGENTA]
    for k, a in enumerate([-42, -20, 0, 20, 40]):
        base = (38.0, 31.0)
        L = 17.0 if k in (1, 2, 3) else 14.5
        pts = [(-2.6, 0.0), (-3.2, -L * 0.55), (0.0, -L), (3.2, -L * 0.55), (2.6, 0.0)]
        pts = [rot((base[0] + x, base[1] + y), a, base) for x, y in pts]
        head.append(shaded(blob(pts, 0.8), cols[k], inset=0.8, shine=False, sw=OW * 0.8))
        tip = rot((base[0], base[1] - L * 0.85), a, base)
        mid = rot((base[0], base[1] - L * 0.3), a, base)
        head.append(line([mid, tip], dark(cols[k], 0.4), 1.1))
    head.append(shaded(blob([(44.0, cy - 2.0), (63.0, cy - 10.0), (60.0, cy - 4.5), (46.5, cy + 5.0)], 0.6),
                       skin, inset=0.9, shine=False))
    skull = blob([(24.5, cy - 4.0), (28.0, cy - 10.5), (37.0, cy - 12.5), (45.5, cy - 9.0), (48.5, cy),
                  (46.0, cy + 9.0), (37.0, cy + 12.0), (28.0, cy + 10.0), (23.5, cy + 3.5)], 0.9)
    head.append(shaded(skull, skin, inset=2.0))
    # headband holding the feathers
    head.append(flat(rrect(27.0, 28.0, 21.0, 4.6, 2.2), RED, sw=OW * 0.75))
    for x in (31.0, 36.0, 41.0, 45.5):
        head.append(el("circle", cx=x, cy=30.3, r=0.9, fill=GOLD2))
    # carved wooden mask
    mask = blob([(16.5, 38.0), (19.0, 31.5), (27.0, 31.0), (35.5, 32.5), (38.5, 39.0), (37.5, 48.5),
                 (31.0, 56.5), (23.0, 57.5), (17.0, 52.0), (15.0, 45.0)], 0.9)
    head.append(shaded(mask, WD4, shadow=WD3, inset=1.6))
    head.append(line([(18.0, 35.5), (22.0, 33.5)], RED, 1.8) + line([(31.0, 33.5), (36.0, 35.5)], RED, 1.8))
    for x in (19.5, 24.0):
        head.append(line([(x, 45.0), (x + 0.8, 49.5)], CYAN, 1.8))
    # eye holes glowing
    defs.append(rad_grad(f"sg{uid}", 27.0, 39.5, 12.0, [(0, LEMON, 0.55), (1, LEMON, 0)]))
    head.append(el("ellipse", cx=27.0, cy=39.5, rx=12.0, ry=8.0, fill=f"url(#sg{uid})"))
    for ex, ey, rx in [(21.5, 39.5, 3.2), (31.5, 39.0, 3.6)]:
        hole = polygon([(ex - rx, ey - rx * 0.3), (ex + rx, ey - rx * 0.95), (ex + rx * 0.7, ey + rx * 0.7),
                        (ex - rx * 0.7, ey + rx * 0.6)])
        head.append(flat(hole, OUTLINE, sw=1.2))
        head.append(el("circle", cx=ex - 0.2, cy=ey + 0.1, r=rx * 0.45, fill=LEMON))
    # grinning carved mouth
    head.append(flat(blob([(19.5, 50.0), (26.5, 51.5), (34.0, 48.5), (31.0, 54.5), (23.0, 55.0)], 0.9),
                     OUTLINE, sw=1.2))
    for k in range(4):
        x = 22.0 + k * 3.0
        head.append(flat(rrect(x - 1.1, 50.6 + (0.4 if k in (1, 2) else 0), 2.2, 2.2, 0.5), LIGHT, sw=0.8))
    head.append(line([(26.5, 41.5), (26.0, 47.0)], WD3, 1.4))
    head = [group(head, transform="translate(8.0 0)")]

    def staff(p):
        out = ""
        if True:
            bx, by = p
            top = (bx - 1.5, by - 30.0)
            bot = (bx + 1.2, min(78.5, by + 22.0))
            out += limb([bot, top], 2.8, WD2, sw=OW * 0.7)
            defs.append(rad_grad(f"orb{uid}", top[0], top[1] - 3.0, 10.0,
                                 [(0, CYAN, 0.8), (0.45, CYAN, 0.35), (1, CYAN, 0)]))
            out += el("circle", cx=top[0], cy=top[1] - 3.0, r=10.0, fill=f"url(#orb{uid})")
            out += shaded(ellipse(top[0], top[1] - 3.0, 4.0), CYAN, light=LIGHT, inset=0.8, sw=OW * 0.8)
            out += sparkle(top[0] - 1.2, top[1] - 4.2, 1.8, LIGHT)
            out += flat(polygon([(top[0] - 5.0, top[1] + 1.0), (top[0] - 2.0, top[1] + 0.5), (top[0] - 3.5, top[1] + 4.0)]),
                        RED, sw=1.1)
        return out
    return dict(torso=t, head=head, pad=[], hip=69.0, hips=(38.0, 46.5), leg=8.4, leg_w=5.8,
                foot=big_foot(skin, length=6.8, height=3.6), ankle=3.0, sh_near=(40.5, 57.5),
                sh_far=(50.0, 55.5), up=8.0, fore=7.5, arm_w=5.0, bend=10.0, hand=fist(skin, 3.3), behind=staff, limbs=skin,
                arm_bias=72.0, arm_scale=0.25)


ENEMIES = [orc_rig, boar_rig, goblin_rig, shaman_rig]


def enemy(index: int, pose: dict, uid: str) -> str:
    defs: list[str] = []
    rig = ENEMIES[index](pose, defs, uid)
    drop, lean = pose["drop"], pose["lean"]
    hip_y = rig["hip"] + drop
    pivot = (42.0, hip_y)

    def up(p):
        return rot((p[0], p[1] + drop), lean, pivot)
    ub = f"translate(0 {n(drop)}) rotate({n(lean)} {n(pivot[0])} {n(rig['hip'])})"
    near_hip = (rig["hips"][0], hip_y)
    far_hip = (rig["hips"][1], hip_y)
    bias = rig.get("arm_bias", 0.0)
    k = rig.get("arm_scale", 1.0)
    arm = lambda sh, sw_, far: gen_arm(up(sh), sw_ * (k if not far else 1.0) + bias + lean, rig["bend"], rig["up"], rig["fore"],
                                       rig["arm_w"], rig["limbs"], rig["hand"], far)
    leg = lambda hip, rel, far: gen_leg(hip, rel, rig["leg"], rig["leg_w"], rig["limbs"], rig["foot"],
                                        rig["ankle"], far)
    near_arm, near_hand = arm(rig["sh_near"], pose["arm_near"], False)
    body = [arm(rig["sh_far"], pose["arm_far"], True)[0],
            leg(far_hip, pose["far"], True),
            leg(near_hip, pose["near"], False),
            rig["behind"](near_hand) if rig.get("behind") else "",
            group(rig["torso"] + rig["head"], transform=ub),
            near_arm]
    if rig["pad"]:
        body.append(group(rig["pad"], transform=ub))
    if rig.get("pauldron"):
        px_, py_ = rig["pauldron"]
        pd = blob([(px_ - 6.0, py_ + 2.5), (px_ - 5.0, py_ - 3.5), (px_ + 1.0, py_ - 5.5), (px_ + 6.0, py_ - 2.5),
                   (px_ + 5.5, py_ + 3.0), (px_, py_ + 4.0)], 0.9)
        body.append(group([shaded(pd, WD3, shadow=WD2, light=WD4, inset=1.0),
                           el("circle", cx=px_, cy=py_ - 0.5, r=1.3, fill=GOLD)], transform=ub))
    return svg_doc(80, 80, body, defs)


def write_enemies() -> list[str]:
    names = []
    for i in range(len(ENEMIES)):
        write(f"enemy_{i}_idle.svg", enemy(i, STAND_POSE, f"e{i}i"))
        names.append(f"enemy_{i}_idle.svg")
        for k, pose in enumerate(WALK_POSES):
            write(f"enemy_{i}_run_{k}.svg", enemy(i, pose, f"e{i}r{k}"))
            names.append(f"enemy_{i}_run_{k}.svg")
    return names


# ---------------------------------------------------------------------------------------------
# fruits: centred, about 5 % margin

def apple_outline(cx, cy, size):
    """The common fruit's body: two lobes that meet in a dimple at the stem, a rounder bottom."""
    k = size / 40.0
    circles = [(cx - 7.5 * k, cy - 1.5 * k, 14.0 * k), (cx + 7.5 * k, cy - 1.5 * k, 14.0 * k),
               (cx, cy + 4.5 * k, 14.5 * k), (cx - 4.0 * k, cy + 3.0 * k, 14.0 * k),
               (cx + 4.0 * k, cy + 3.0 * k, 14.0 * k)]
    return union_pts(circles, (cx, cy + 2.0 * k), 120)


def leaf_shape(base, ang, length, width) -> Shape:
    pts = []
    for i in range(13):
        t = i / 12
        pts.append((t * length, -width * math.sin(math.pi * t) ** 0.9))
    for i in range(11, 0, -1):
        t = i / 12
        pts.append((t * length, width * 0.55 * math.sin(math.pi * t) ** 0.9))
    pts = [rot((base[0] + x, base[1] + y), ang, base) for x, y in pts]
    return blob(pts, 0.9)


def fruit_common() -> str:
    sw = 2.2
    cx, cy = 27.5, 30.0
    out = []
    body = blob(apple_outline(cx, cy, 40.0), 0.6)
    out.append(line([(27.0, 14.5), (28.5, 9.0), (31.0, 5.0)], OUTLINE, 2.2 + 2 * sw, smooth=True))
    out.append(line([(27.0, 14.5), (28.5, 9.0), (31.0, 5.0)], WD1, 2.2, smooth=True))
    out.append(shaded(body, RED, shadow=dark(RED, 0.25), light=PINK, sw=sw, inset=2.4))
    out.append(el("ellipse", cx=18.5, cy=23.0, rx=3.2, ry=5.0, fill=LIGHT, opacity=0.8,
                  transform="rotate(30 18.5 23)"))
    out.append(el("circle", cx=16.5, cy=30.5, r=1.4, fill=LIGHT, opacity=0.8))
    leaf = leaf_shape((29.5, 9.5), -20.0, 17.0, 5.5)
    out.append(shaded(leaf, G3, shadow=G2, light=G5, sw=sw, inset=1.0))
    out.append(line([(30.5, 9.0), (44.0, 4.5)], G2, 1.2))
    return svg_doc(55, 55, out)


def bite(points, bites, center):
    """Bites circles out of a star-shaped outline seen from center: a point inside a bite moves in
    along its ray to the bite's rim. Also returns, for each bite, the points on its rim."""
    ox, oy = center
    out, edges = [], [[] for _ in bites]
    for x, y in points:
        for k, (bx, by, r) in enumerate(bites):
            if math.hypot(x - bx, y - by) >= r:
                continue
            length = math.hypot(x - ox, y - oy)
            ux, uy = (x - ox) / length, (y - oy) / length
            fx, fy = ox - bx, oy - by
            b = fx * ux + fy * uy
            disc = b * b - (fx * fx + fy * fy - r * r)
            t = -b - math.sqrt(max(0.0, disc))
            x, y = ox + ux * t, oy + uy * t
            edges[k].append((x, y))
        out.append((x, y))
    return out, edges


def fruit_rotten() -> str:
    sw = 2.2
    cx, cy = 27.5, 31.0
    pts = apple_outline(cx, cy, 40.0)
    # squashed: wider and lower, leaning a little
    pts = [rot((cx + (x - cx) * 1.05, cy + 3.0 + (y - cy) * 0.86), 7.0, (cx, cy)) for x, y in pts]
    bites = [(51.0, 24.5, 7.0), (50.5, 36.0, 6.2)]
    pts, edges = bite(pts, bites, (cx, cy + 3.0))
    out = []
    # droopy dead stem
    out.append(line([(25.5, 17.5), (24.5, 12.0), (20.0, 9.5)], OUTLINE, 2.2 + 2 * sw, smooth=True))
    out.append(line([(25.5, 17.5), (24.5, 12.0), (20.0, 9.5)], ROT3, 2.2, smooth=True))
    body = polygon(pts)
    out.append(shaded(body, ROT2, shadow=ROT1, light=mix(ROT2, LIGHT, 0.35), sw=0, inset=2.4))
    # the exposed, browning flesh along each bite
    for (bx, by, r), edge in zip(bites, edges):
        if len(edge) < 2:
            continue
        edge = sorted(edge, key=lambda p: math.atan2(p[1] - by, p[0] - bx) % (2 * math.pi))
        inner = [(bx + (x - bx) * (r + 4.2) / r, by + (y - by) * (r + 4.2) / r) for x, y in edge]
        out.append(el("path", d=poly_d(edge + inner[::-1]), fill=mix(WD4, ROT2, 0.2)))
        for x, y in inner[1:-1:3]:
            out.append(el("circle", cx=x, cy=y, r=0.9, fill=ROT3, opacity=0.7))
    out.append(body.svg(fill="none", stroke=OUTLINE, stroke_width=sw, stroke_linejoin="round"))
    # mould spots and bruises
    out.append(flat(ellipse(21.0, 37.5, 4.6, 3.4), ROT3, sw=0, opacity=0.7))
    for mx, my, r in [(30.5, 26.5, 3.6), (34.0, 29.5, 2.4), (27.5, 29.8, 1.8), (14.5, 30.0, 2.6), (36.0, 41.0, 2.2)]:
        out.append(flat(ellipse(mx, my, r), POISON, sw=1.4))
        out.append(el("circle", cx=mx - r * 0.3, cy=my - r * 0.3, r=r * 0.35, fill=G5))
    # a drip of poison hanging from the bottom
    drip = blob([(23.0, 45.0), (28.5, 45.5), (27.0, 49.5), (25.8, 53.0), (24.4, 49.5)], 0.8)
    out.append(shaded(drip, POISON, sw=sw * 0.9, inset=0.6, shine=False))
    out.append(el("circle", cx=25.0, cy=48.2, r=0.8, fill=LIGHT, opacity=0.9))
    # a wilted leaf
    leaf = leaf_shape((20.5, 10.0), 165.0, 10.0, 3.6)
    out.append(shaded(leaf, ROT1, shadow=ROT3, sw=sw * 0.9, inset=0.6, shine=False))
    # two little flies with dotted trails
    for fx, fy, s, tx in [(9.0, 13.0, 1.0, 1.0), (45.0, 8.5, 0.9, -1.0)]:
        out.append(line([(fx + 3 * s * tx, fy + 5 * s), (fx + 6 * s * tx, fy + 9 * s), (fx + 10 * s * tx, fy + 6 * s)],
                        ROT3, 1.1, smooth=True, stroke_dasharray="1.2 1.8", opacity=0.85))
        for wx in (-1.6, 1.6):
            out.append(el("ellipse", cx=fx + wx * s, cy=fy - 2.5 * s, rx=1.8 * s, ry=2.6 * s, fill=LIGHT,
                          stroke=OUTLINE, stroke_width=1.1, opacity=0.9,
                          transform=f"rotate({n(wx * 12)} {n(fx + wx * s)} {n(fy - 2.5 * s)})"))
        out.append(flat(ellipse(fx, fy, 2.2 * s, 1.8 * s), ROT3, sw=0.9))
        out.append(el("circle", cx=fx - 1.6 * s * tx, cy=fy - 0.4 * s, r=0.8 * s, fill=RED))
    return svg_doc(55, 55, out)


def fruit_rare() -> str:
    sw = 2.4
    cx, cy = 30.0, 31.0

    def star(r_in, r_out, count=160, p=1.6):
        pts = []
        for i in range(count):
            t = 2 * math.pi * i / count
            f = ((1 + math.cos(5 * (t + math.pi / 2))) / 2) ** p
            r = r_in + (r_out - r_in) * f
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
        return pts
    out = []
    body = polygon(star(12.5, 26.0))
    out.append(shaded(body, GOLD, shadow=dark(GOLD, 0.22), light=LIGHT, sw=sw, inset=2.4, shine=False))
    inner = polygon(star(6.5, 15.5))
    out.append(inner.svg(fill=GOLD2))
    for k in range(5):
        a = math.radians(-90 + 72 * k)
        tip = (cx + 21.0 * math.cos(a), cy + 21.0 * math.sin(a))
        out.append(line([(cx + 3.0 * math.cos(a), cy + 3.0 * math.sin(a)), tip], dark(GOLD, 0.18), 1.4))
        b = math.radians(-54 + 72 * k)
        sx, sy = cx + 7.0 * math.cos(b), cy + 7.0 * math.sin(b)
        out.append(el("ellipse", cx=sx, cy=sy, rx=1.3, ry=2.2, fill=WD2,
                      transform=f"rotate({n(math.degrees(b) + 90)} {n(sx)} {n(sy)})"))
    out.append(el("circle", cx=cx, cy=cy, r=2.0, fill=dark(GOLD, 0.2)))
    # shine
    out.append(line([(17.5, 22.0), (22.0, 17.5)], LIGHT, 2.6, opacity=0.95))
    out.append(el("circle", cx=15.5, cy=25.5, r=1.3, fill=LIGHT))
    out.append(sparkle(47.5, 11.5, 5.5, LIGHT, sw=2.0))
    out.append(sparkle(11.0, 46.0, 3.2, LIGHT, sw=1.6))
    return svg_doc(60, 60, out)


def fruit_epic() -> str:
    sw = 2.4
    out = []
    # stem and leaf first, the grapes hang in front
    out.append(line([(30.0, 16.0), (30.5, 9.5), (33.5, 4.5)], OUTLINE, 2.4 + 2 * sw, smooth=True))
    out.append(line([(30.0, 16.0), (30.5, 9.5), (33.5, 4.5)], G2, 2.4, smooth=True))
    leaf = leaf_shape((31.5, 9.0), -15.0, 17.0, 6.0)
    out.append(shaded(leaf, G3, shadow=G2, light=G5, sw=sw, inset=1.0))
    out.append(line([(32.0, 8.8), (46.0, 5.5)], G2, 1.2))
    r = 6.3
    rows = [4, 3, 2, 1]
    for j, count in enumerate(rows):
        y = 20.0 + j * 10.0
        for i in range(count):
            x = 30.0 + (i - (count - 1) / 2) * 11.6 + (0.6 if j % 2 else -0.3)
            out.append(shaded(ellipse(x, y, r), PURPLE, shadow=dark(PURPLE, 0.3), light=LILAC, sw=sw, inset=1.6,
                              shine=False))
            out.append(el("ellipse", cx=x - 2.4, cy=y - 2.4, rx=1.7, ry=1.2, fill=LILAC,
                          transform=f"rotate(-40 {n(x - 2.4)} {n(y - 2.4)})"))
    out.append(sparkle(50.0, 42.0, 5.0, LIGHT, sw=2.0))
    out.append(sparkle(9.0, 11.0, 3.2, LIGHT, sw=1.6))
    return svg_doc(60, 60, out)


def fruit_legendary() -> str:
    sw = 2.6
    cx, cy = 32.5, 38.0
    out = []
    defs = [rad_grad("halo", cx, cy - 4.0, 31.0, [(0, LEMON, 0.0), (0.55, LEMON, 0.45), (0.8, MAGENTA, 0.2),
                                                  (1, MAGENTA, 0.0)])]
    out.append(el("circle", cx=cx, cy=cy - 4.0, r=31.0, fill="url(#halo)"))
    body = ellipse(cx, cy, 16.5, 21.0)
    out.append(shaded(body, MAGENTA, shadow=dark(MAGENTA, 0.25), light=LIGHT, sw=sw, inset=2.6, shine=False))
    # scale flaps: leafy, lying on the skin and pointing up and out, with cyan tips
    flaps = [(-0.62, -0.5), (0.05, -0.62), (0.62, -0.42), (-0.3, -0.05), (0.38, 0.05), (-0.68, 0.42),
             (0.02, 0.5), (0.6, 0.55)]
    for fx, fy in flaps:
        bx, by = cx + fx * 14.5, cy + fy * 18.5
        a = -90.0 + fx * 55.0
        flap = leaf_shape((bx, by + 3.5), a, 11.0, 4.6)
        out.append(shaded(flap, mix(MAGENTA, LIGHT, 0.3), shadow=MAGENTA, sw=sw * 0.6, inset=0.6, shine=False))
        tip = leaf_shape(rot((bx + 5.0, by + 3.5), a, (bx, by + 3.5)), a, 6.5, 2.6)
        out.append(shaded(tip, CYAN, shadow=dark(CYAN, 0.2), sw=sw * 0.55, inset=0.4, shine=False))
    out.append(line([(21.5, 30.0), (23.5, 24.0)], LIGHT, 2.6, opacity=0.9))
    # little golden crown
    crown = polygon([(22.5, 19.5), (21.0, 8.5), (26.5, 13.0), (32.5, 5.0), (38.5, 13.0), (44.0, 8.5),
                     (42.5, 19.5)])
    out.append(shaded(crown, LEMON, shadow=GOLD, light=LIGHT, sw=sw * 0.9, inset=1.2, shine=False))
    for x, y in [(21.0, 8.5), (32.5, 5.0), (44.0, 8.5)]:
        out.append(flat(ellipse(x, y, 1.7), LEMON, sw=1.4))
    out.append(flat(ellipse(32.5, 15.0, 2.0, 2.4), MAGENTA, sw=1.3))
    out.append(flat(rrect(22.0, 17.0, 21.0, 3.6, 1.2), GOLD, sw=sw * 0.8))
    # halo sparkles
    for x, y, r in [(8.5, 16.0, 4.2), (56.5, 13.0, 5.0), (56.0, 46.0, 3.4), (9.0, 50.0, 3.0), (48.0, 60.0, 2.4)]:
        out.append(sparkle(x, y, r, LEMON if r < 4 else LIGHT, sw=1.6))
    return svg_doc(65, 65, out, defs)


# drawn extent of each fruit as shares of its box (x0, y0, x1, y1), measured on the drawings;
# the pictures are moved and scaled so that extent is centred with a 5 % margin
FRUIT_EXTENT = {
    "fruit_common.svg": (0.087, 0.0, 0.912, 0.912),
    "fruit_rare.svg": (0.065, 0.062, 0.935, 0.895),
    "fruit_epic.svg": (0.08, 0.0, 0.935, 0.96),
    "fruit_legendary.svg": (0.052, 0.04, 0.96, 0.973),
    "fruit_rotten.svg": (0.068, 0.062, 0.885, 0.983),
}


def centred(doc: str, extent) -> str:
    m = re.search(r'viewBox="0 0 ([0-9.]+) ([0-9.]+)"', doc)
    size = float(m.group(1))
    x0, y0, x1, y1 = extent
    k = 0.9 / max(x1 - x0, y1 - y0)
    cx, cy = (x0 + x1) / 2 * size, (y0 + y1) / 2 * size
    tr = f"translate({n(size / 2)} {n(size / 2)}) scale({k:.4f}) translate({n(-cx)} {n(-cy)})"
    head, rest = doc.split("\n", 1)
    if rest.startswith("<defs>"):
        defs, rest = rest.split("\n", 1)
        head += "\n" + defs
    body = rest.rsplit("</svg>", 1)[0]
    return f'{head}\n<g transform="{tr}">\n{body}</g>\n</svg>\n'


def write_fruits() -> list[str]:
    pics = {"fruit_common.svg": fruit_common, "fruit_rare.svg": fruit_rare, "fruit_epic.svg": fruit_epic,
            "fruit_legendary.svg": fruit_legendary, "fruit_rotten.svg": fruit_rotten}
    for name, fn in pics.items():
        write(name, centred(fn(), FRUIT_EXTENT[name]))
    return list(pics)

def main() -> None:
    names = write_heroes() + write_backpacks() + write_enemies() + write_fruits()
    print(f"wrote {len(names)} pictures to {OUT_DIR}")


if __name__ == "__main__":
    main()
