#!/usr/bin/env python3
"""Draws the play field backdrop (rink.svg), the jungle above and below it (rink_above.svg,
rink_below.svg, seen on screens less wide than the field) and the menu backdrop (bg_menu.svg).

The play field covers world x -7.1111..7.1111 and y -4.2..3.8 on a 1600 x 900 picture:
    px = (x + 7.1111) * 112.5        py = (3.8 - y) * 112.5
Every platform in PLATFORMS is drawn with its walkable top on the row py(top); the group
`platform-<name>` starts with a rectangle that covers the slab exactly (check_field.py reads it).

Run:  python3 scripts/art/field.py
"""
from __future__ import annotations

import math
import pathlib
import random
import sys

sys.dont_write_bytecode = True  # no __pycache__ next to the scripts
_HERE = str(pathlib.Path(__file__).resolve().parent)
if _HERE not in sys.path:
    sys.path.insert(0, _HERE)

import svgkit  # noqa: E402
import layout  # noqa: E402
from svgkit import (  # noqa: E402
    OUTLINE, G1, G2, G3, G4, WD1, WD2, WD3, WD4, M1, M2, M3, M4, RED, PINK, GOLD, GOLD2, LEMON, LIGHT,
    n, el, path, group, poly_d, smooth_d, leaf_d, lin_grad, rad_grad, write)

W, H = 1600, 900
UNIT = 112.5            # pixels per world unit
X_SHIFT = 7.1111        # world x of the picture's left edge, negated
Y_TOP = 3.8             # world y of the picture's top edge
THICKNESS = layout.THICKNESS  # slab thickness in world units
WALL_X = layout.DRAWN_WALL  # the side walls are drawn at x = -6 and x = +6, where the table ends the slabs

# name, x from, x to, y of the walkable top: the game's own table (src/game/scenes/play_layout.h)
PLATFORMS = layout.PLATFORMS


def px(x: float) -> float:
    return (x + X_SHIFT) * UNIT


def py(y: float) -> float:
    return (Y_TOP - y) * UNIT


# The bottom row, P9 and P10, lies on the earth, and the pit opens between them.
_BY_NAME = {p[0]: p for p in PLATFORMS}
PIT_L, PIT_R = px(_BY_NAME["P9"][2]), px(_BY_NAME["P10"][1])  # picture columns of the pit's edges
GROUND_Y = py(_BY_NAME["P9"][3])  # picture row of the bottom row's walkable top


def platform_rects() -> list[tuple[str, float, float, float, float]]:
    """(name, left, top, width, height) of every slab in picture pixels."""
    rects = []
    for name, x0, x1, top in PLATFORMS:
        rects.append((name, px(x0), py(top), px(x1) - px(x0), THICKNESS * UNIT))
    return rects


# ---------------------------------------------------------------- shapes of the jungle

def vein_d(x: float, y: float, ang: float, length: float, width: float, bend: float = 0.0) -> str:
    a = math.radians(ang)
    ca, sa = math.cos(a), math.sin(a)
    b = bend * width
    x1, y1 = x + length * 0.15 * ca, y + length * 0.15 * sa
    mx, my = x + length * 0.5 * ca - b * sa, y + length * 0.5 * sa + b * ca
    x2, y2 = x + length * 0.82 * ca - b * 1.3 * sa, y + length * 0.82 * sa + b * 1.3 * ca
    return f"M{n(x1)},{n(y1)} Q{n(mx)},{n(my)} {n(x2)},{n(y2)}"


def blob_d(cx: float, cy: float, rx: float, ry: float, rng: random.Random, lumps: int = 9,
           rough: float = 0.18) -> str:
    pts = []
    for i in range(lumps):
        a = 2 * math.pi * i / lumps
        r = 1 + rng.uniform(-rough, rough)
        pts.append((cx + math.cos(a) * rx * r, cy + math.sin(a) * ry * r))
    return smooth_d(pts)


def svg_doc(defs: list[str], body: list[str]) -> str:
    """The whole W x H picture; W and H are whole numbers, so svgkit writes them as they are."""
    return svgkit.svg_doc(W, H, body, defs)


# ---------------------------------------------------------------- jungle pieces

def tree_silhouette(x: float, base: float, top: float, width: float, color: str, rng: random.Random,
                    canopy: bool = True) -> list[str]:
    """A straight far-away trunk flaring into roots at its base, no outline."""
    out = []
    w0, w1 = width, width * 0.75
    flare = width * 1.6
    d = (f"M{n(x - w1 / 2)},{n(top)} L{n(x + w1 / 2)},{n(top)} L{n(x + w0 / 2)},{n(base - 120)} "
         f"Q{n(x + w0 / 2)},{n(base - 30)} {n(x + w0 / 2 + flare)},{n(base)} "
         f"L{n(x - w0 / 2 - flare)},{n(base)} Q{n(x - w0 / 2)},{n(base - 30)} {n(x - w0 / 2)},{n(base - 120)} Z")
    out.append(path(d, fill=color))
    if canopy:
        for _ in range(4):
            out.append(path(blob_d(x + rng.uniform(-90, 90), top + rng.uniform(-30, 30),
                                   rng.uniform(70, 120), rng.uniform(40, 70), rng), fill=color))
    return out


def lianas(xs: list[float], y: float, sag: float, color: str, width: float, rng: random.Random) -> str:
    """Ropes of liana sagging between neighbouring trunks."""
    d = []
    for a, b in zip(xs, xs[1:]):
        y0 = y + rng.uniform(-60, 60)
        y1 = y + rng.uniform(-60, 60)
        d.append(f"M{n(a)},{n(y0)} Q{n((a + b) / 2)},{n(max(y0, y1) + sag * rng.uniform(0.7, 1.3))} {n(b)},{n(y1)}")
    return path(" ".join(d), fill="none", stroke=color, stroke_width=n(width), stroke_linecap="round")


def bush_line(y: float, x0: float, x1: float, r0: float, r1: float, color: str, rng: random.Random,
              depth: float = 200) -> str:
    """A lumpy horizon of bushes from x0 to x1 whose crowns sit about y; filled down by depth."""
    pts = [(x0, y + depth)]
    x = x0
    while x < x1:
        r = rng.uniform(r0, r1)
        pts.append((x, y - rng.uniform(0, r)))
        x += r * rng.uniform(0.8, 1.3)
    pts.append((x1, y - rng.uniform(0, r1)))
    pts.append((x1, y + depth))
    top = pts[1:-1]
    d = f"M{n(x0)},{n(y + depth)} L{n(top[0][0])},{n(top[0][1])}"
    for (ax, ay), (bx, by) in zip(top, top[1:]):
        mx = (ax + bx) / 2
        bulge = min(ay, by) - abs(bx - ax) * 0.45
        d += f" Q{n(mx)},{n(bulge)} {n(bx)},{n(by)}"
    d += f" L{n(x1)},{n(y + depth)} Z"
    return path(d, fill=color)


def palm_frond(x: float, y: float, ang: float, length: float, color: str, rng: random.Random,
               droop: float = 0.35, leaflet: float = 1.0, stroke: str | None = None) -> list[str]:
    """A drooping frond: a curved stalk with leaflets on both sides."""
    a = math.radians(ang)
    out = []
    pts = []
    for i in range(13):
        t = i / 12
        u = length * t
        v = droop * length * t * t
        pts.append((x + u * math.cos(a) - v * math.sin(a) * (1 if math.cos(a) >= 0 else -1),
                    y + u * math.sin(a) + v * math.cos(a) * (1 if math.cos(a) >= 0 else -1)))
    leaves = []
    for i in range(1, 12):
        t = i / 12
        (ax, ay), (bx, by) = pts[i], pts[i + 1]
        tang = math.degrees(math.atan2(by - ay, bx - ax))
        ll = length * 0.42 * math.sin(math.pi * (0.15 + 0.85 * t)) * leaflet
        wd = ll * 0.16
        for side in (-1, 1):
            leaves.append(leaf_d(ax, ay, tang + side * 50 + rng.uniform(-6, 6), ll, wd, 0.3 * side))
    kw = {"stroke": stroke, "stroke_width": "3", "stroke_linejoin": "round"} if stroke else {}
    out.append(path(" ".join(leaves), fill=color, **kw))
    sw = max(4.0, length * 0.022)
    if stroke:
        out.append(path(smooth_d(pts, closed=False), fill="none", stroke=stroke, stroke_width=n(sw + 5),
                        stroke_linecap="round"))
    out.append(path(smooth_d(pts, closed=False), fill="none", stroke=G4 if stroke else color,
                    stroke_width=n(sw), stroke_linecap="round"))
    return out


def hanging_vine(x: float, y0: float, length: float, rng: random.Random, stem: str, leaf: str,
                 leaf_dark: str | None = None, width: float = 5, leaf_size: float = 1.0,
                 outline: str | None = None) -> list[str]:
    """A vine hanging down from (x, y0) with leaves along it."""
    pts = []
    sway = rng.uniform(8, 22) * rng.choice((-1, 1))
    steps = max(3, int(length / 40))
    for i in range(steps + 1):
        t = i / steps
        pts.append((x + sway * math.sin(t * math.pi * rng.uniform(0.8, 1.4)), y0 + length * t))
    out = []
    if outline:
        out.append(path(smooth_d(pts, closed=False), fill="none", stroke=outline,
                        stroke_width=n(width + 4), stroke_linecap="round"))
    out.append(path(smooth_d(pts, closed=False), fill="none", stroke=stem, stroke_width=n(width),
                    stroke_linecap="round"))
    leaves, dark = [], []
    for i in range(1, steps + 1):
        lx, ly = pts[i]
        for side in ((-1,) if i % 2 else (1,)):
            ang = 90 + side * rng.uniform(35, 70)
            size = rng.uniform(24, 36) * leaf_size
            (dark if rng.random() < 0.4 else leaves).append(leaf_d(lx, ly, ang, size, size * 0.36, 0.2))
    kw = {"stroke": outline, "stroke_width": "3", "stroke_linejoin": "round"} if outline else {}
    if leaves:
        out.append(path(" ".join(leaves), fill=leaf, **kw))
    if dark:
        out.append(path(" ".join(dark), fill=leaf_dark or leaf, **kw))
    return out


def light_rays(defs: list[str], x_top: list[float], spread: float, height: float, strength: float,
               gid: str) -> list[str]:
    defs.append(lin_grad(gid, 0, 0, 0, height, [(0, LIGHT, strength), (0.6, LIGHT, strength * 0.45),
                                                (1, LIGHT, 0)]))
    out = []
    for i, xt in enumerate(x_top):
        w = 40 + 30 * (i % 3)
        slant = spread * (0.7 + 0.15 * (i % 4))
        out.append(path(poly_d([(xt, 0), (xt + w, 0), (xt + w + slant + w * 1.4, height),
                                (xt + slant, height)]), fill=f"url(#{gid})"))
    return out


def leaf_clump(cx: float, cy: float, rng: random.Random, count: int, size: float, colors: list[str],
               angle_range=(30, 150)) -> list[str]:
    out = []
    for _ in range(count):
        ang = rng.uniform(*angle_range)
        length = size * rng.uniform(0.7, 1.2)
        out.append(path(leaf_d(cx + rng.uniform(-size * 0.4, size * 0.4), cy + rng.uniform(-8, 8), ang,
                               length, length * 0.33, rng.uniform(-0.3, 0.3)), fill=rng.choice(colors)))
    return out


# ---------------------------------------------------------------- the play field

def backdrop(defs: list[str], rng: random.Random) -> list[str]:
    out = []
    defs.append(lin_grad("sky", 0, 0, 0, H, [(0, M1, 1), (0.22, M2, 1), (0.5, M3, 1), (0.78, M2, 1),
                                             (1, M1, 1)]))
    defs.append(rad_grad("haze", 800, 430, 720, [(0, M4, 0.75), (0.45, M4, 0.3), (1, M4, 0)]))
    out.append(el("rect", x=0, y=0, width=W, height=H, fill="url(#sky)"))
    out.append(el("rect", x=0, y=0, width=W, height=H, fill="url(#haze)"))

    # farthest trees, almost lost in the haze
    far = []
    far_x = [200, 370, 520, 690, 860, 1010, 1180, 1330, 1460]
    far_x = [x + rng.uniform(-20, 20) for x in far_x]
    for x in far_x:
        far += tree_silhouette(x, 700, -10, rng.uniform(20, 32), M3, rng, canopy=False)
    far.append(lianas(far_x, 250, 90, M3, 5, rng))
    out.append(group(far, opacity="0.5"))
    out.append(group([bush_line(520, 0, W, 50, 90, M3, rng, 400)], opacity="0.6"))
    # mist band
    out.append(path(smooth_d([(0, 470), (300, 440), (650, 480), (1000, 445), (1350, 475), (1600, 450),
                              (1600, 560), (1200, 590), (800, 560), (400, 595), (0, 565)]),
                    fill=M4, opacity="0.22"))
    # middle trees
    mid = []
    mid_x = [300, 640, 1090, 1330]
    for x, w in zip(mid_x, (50, 40, 46, 42)):
        mid += tree_silhouette(x, 760, -10, w, M2, rng, canopy=False)
    mid.append(lianas([130] + mid_x + [1470], 330, 110, M2, 7, rng))
    mid.append(bush_line(610, 0, W, 45, 85, M2, rng, 400))
    # big leaves sprouting from the middle trunks
    for x in mid_x:
        for k in range(3):
            ang = rng.choice((-30, -150)) + rng.uniform(-20, 20)
            mid.append(path(leaf_d(x, rng.uniform(200, 520), ang, rng.uniform(70, 110), 26, 0.3), fill=M2))
    out.append(group(mid, opacity="0.85"))
    out.append(path(smooth_d([(0, 640), (350, 610), (700, 650), (1050, 615), (1400, 650), (1600, 620),
                              (1600, 720), (1100, 740), (600, 715), (0, 740)]), fill=M4, opacity="0.16"))
    # nearest background foliage: fronds rising behind the platforms
    near = []
    for x, y, ang, length in ((250, 760, -70, 300), (420, 770, -110, 260), (1180, 770, -65, 280),
                              (1360, 760, -115, 300), (700, 780, -80, 220), (900, 780, -100, 230)):
        near += palm_frond(x, y, ang, length, M1, rng, droop=0.45)
    out.append(group(near, opacity="0.55"))
    out += light_rays(defs, [380, 560, 760, 930, 1100], 140, 720, 0.11, "rays")
    return out


def canopy(rng: random.Random) -> list[str]:
    """The calm dark canopy along the top edge, with vines hanging out of it."""
    out = []
    # hanging vines (behind the platforms); they stop well above any platform top below them
    vines = []
    for x in (170, 330, 470, 560, 760, 1000, 1160, 1300, 1420):
        start = 70
        limit = lowest_free_y(x) - 40 - start
        length = min(rng.uniform(160, 420), limit)
        if length > 60:
            vines += hanging_vine(x, start, length, rng, G1, G2, G1, width=5, leaf_size=0.9)
    out.append(group(vines, opacity="0.8"))
    # canopy mass: a lumpy band of big dark leaves
    out.append(bush_line(40, -40, W + 40, 50, 80, M1, rng, -200).replace('fill="', 'fill="', 1))
    band = [path(f"M0,0 L{W},0 L{W},70 " + " ".join(
        f"Q{n(x + 50)},{n(120 + 25 * math.sin(x))} {n(x + 100)},{n(75 + 15 * math.cos(x * 0.7))}"
        for x in range(W, -100, -100)) + " Z", fill=M1)]
    leaves = []
    for x in range(-20, W + 40, 46):
        ang = rng.uniform(65, 115)
        length = rng.uniform(60, 95)
        leaves.append(leaf_d(x, rng.uniform(70, 95), ang, length, length * 0.3, rng.uniform(-0.3, 0.3)))
    band.append(path(" ".join(leaves), fill=M1))
    leaves2 = []
    for x in range(0, W, 70):
        ang = rng.uniform(70, 110)
        length = rng.uniform(50, 80)
        leaves2.append(leaf_d(x + rng.uniform(-10, 10), rng.uniform(50, 80), ang, length, length * 0.3,
                              rng.uniform(-0.3, 0.3)))
    band.append(path(" ".join(leaves2), fill=G1, opacity="0.7"))
    out += band
    return out


def lowest_free_y(x: float) -> float:
    """The highest platform top below the canopy at picture column x (or the ground)."""
    best = GROUND_Y
    for name, x0, x1, top in PLATFORMS:
        if px(x0) - 30 <= x <= px(x1) + 30:
            best = min(best, py(top))
    return best


def trunk_span(side: int) -> tuple[float, float, float]:
    """The picture column of a side wall's inner face, and the left and right ends of its trunk
    (from the wall line out to the picture edge)."""
    inner = px(side * WALL_X)
    edge = 0.0 if side < 0 else float(W)
    return inner, min(inner, edge), max(inner, edge)


def trunk_bark(defs: list[str], side: int, rng: random.Random, height: int, gid: str) -> list[str]:
    """A side wall's trunk from y = -10 to height + 10: its bark gradient (id gid + L or R), five
    grooves and the light streak on its lit side."""
    _, lo, hi = trunk_span(side)
    width = hi - lo
    out = []
    g = f"{gid}{'L' if side < 0 else 'R'}"
    defs.append(lin_grad(g, lo, 0, hi, 0, [(0, WD2 if side < 0 else WD1, 1), (0.5, WD1, 1),
                                           (1, WD1 if side < 0 else WD2, 1)]))
    out.append(el("rect", x=lo, y=-10, width=width, height=height + 20, fill=f"url(#{g})"))
    # bark grooves
    grooves = []
    for i in range(5):
        gx = lo + width * (0.12 + 0.19 * i) + rng.uniform(-6, 6)
        pts = [(gx + rng.uniform(-7, 7), y) for y in range(-10, height + 40, 60)]
        grooves.append(smooth_d(pts, closed=False))
    out.append(path(" ".join(grooves), fill="none", stroke=OUTLINE, stroke_width="5", stroke_linecap="round",
                    opacity="0.45"))
    # light streak on the lit side (upper left light)
    lit_x = lo + width * (0.22 if side < 0 else 0.3)
    streak = [(lit_x + rng.uniform(-4, 4), y) for y in range(-10, height + 40, 80)]
    out.append(path(smooth_d(streak, closed=False), fill="none", stroke=WD3, stroke_width="7",
                    stroke_linecap="round", opacity="0.55"))
    return out


def trunk_rim(side: int, height: int) -> str:
    """The trunk's inner face: a dark rim exactly from the wall line outwards."""
    inner, _, _ = trunk_span(side)
    rim_x = inner - 6 if side < 0 else inner
    return el("rect", x=rim_x, y=-10, width=6, height=height + 20, fill=OUTLINE)


def wall(defs: list[str], side: int, rng: random.Random) -> list[str]:
    """A huge trunk from the wall line (x = +-6) out to the picture edge."""
    inner, lo, hi = trunk_span(side)
    width = hi - lo
    out = trunk_bark(defs, side, rng, H, "bark")
    # knots
    for ky in (rng.uniform(330, 420), rng.uniform(600, 660)):
        kx = lo + width * rng.uniform(0.35, 0.6)
        out.append(el("ellipse", cx=kx, cy=ky, rx=16, ry=24, fill=WD1, stroke=OUTLINE, stroke_width=4))
        out.append(el("ellipse", cx=kx + 2, cy=ky + 3, rx=7, ry=12, fill=OUTLINE, opacity="0.8"))
    # bracket fungi on the trunk, clear of the shelves
    for fy in wall_free_rows(side, rng):
        out += bracket_fungus(inner + side * 62, fy, side, rng)
    # a vine winding down the trunk
    vx = [lo + width * (0.3 + 0.4 * (0.5 + 0.5 * math.sin(y / 70 + side))) for y in range(0, H + 60, 35)]
    vine_pts = list(zip(vx, range(0, H + 60, 35)))
    out.append(path(smooth_d(vine_pts, closed=False), fill="none", stroke=OUTLINE, stroke_width="9",
                    stroke_linecap="round"))
    out.append(path(smooth_d(vine_pts, closed=False), fill="none", stroke=G2, stroke_width="5",
                    stroke_linecap="round"))
    vl = []
    for i, (x, y) in enumerate(vine_pts[2:-2:3]):
        ang = 200 if i % 2 else -20
        if side > 0:
            ang = 180 - ang
        vl.append(leaf_d(x, y, ang + rng.uniform(-20, 20), 34, 12, 0.2))
    out.append(path(" ".join(vl), fill=G3, stroke=OUTLINE, stroke_width="3", stroke_linejoin="round"))
    out.append(trunk_rim(side, H))
    out.append(el("rect", x=inner - 16 if side < 0 else inner + 6, y=-10, width=10, height=H + 20,
                  fill=OUTLINE, opacity="0.25"))
    return out


def wall_free_rows(side: int, rng: random.Random) -> list[float]:
    """Heights on a wall where nothing leans against it (two per wall)."""
    busy = [py(top) for name, x0, x1, top in PLATFORMS if (x0 <= -WALL_X if side < 0 else x1 >= WALL_X)]
    rows = []
    for y in (rng.uniform(170, 200), rng.uniform(400, 440)):
        if all(abs(y - b) > 50 and not (b < y < b + 110) for b in busy):
            rows.append(y)
    return rows


def bracket_fungus(x: float, y: float, side: int, rng: random.Random) -> list[str]:
    """Shelf mushrooms growing out of the bark around (x, y), seen from the front."""
    out = []
    for dx, dy, r in ((0, 0, 30), (-side * 16, 30, 22), (side * 10, -26, 18))[: rng.choice((2, 3))]:
        cx, cy = x + dx, y + dy
        d = (f"M{n(cx - r)},{n(cy)} Q{n(cx)},{n(cy - r * 0.55)} {n(cx + r)},{n(cy)} "
             f"Q{n(cx + r * 0.9)},{n(cy + r * 0.5)} {n(cx)},{n(cy + r * 0.5)} "
             f"Q{n(cx - r * 0.9)},{n(cy + r * 0.5)} {n(cx - r)},{n(cy)} Z")
        out.append(path(d, fill=WD3, stroke=OUTLINE, stroke_width="4", stroke_linejoin="round"))
        out.append(path(f"M{n(cx - r * 0.8)},{n(cy - r * 0.02)} Q{n(cx)},{n(cy - r * 0.42)} {n(cx + r * 0.8)},"
                        f"{n(cy - r * 0.02)} Q{n(cx)},{n(cy + r * 0.2)} {n(cx - r * 0.8)},{n(cy - r * 0.02)} Z",
                        fill=WD4))
        out.append(path(f"M{n(cx - r * 0.55)},{n(cy - r * 0.12)} Q{n(cx - r * 0.2)},{n(cy - r * 0.3)} "
                        f"{n(cx + r * 0.1)},{n(cy - r * 0.28)}", fill="none", stroke=LIGHT, stroke_width="3",
                        stroke_linecap="round", opacity="0.8"))
    return out


def root_d(x: float, y: float, rng: random.Random, drop: float) -> str:
    """A root winding down from (x, y) in four steps, each up to 45 to either side and 18 to drop down."""
    pts = [(x, y)]
    for _ in range(4):
        x += rng.uniform(-45, 45)
        y += rng.uniform(18, drop)
        pts.append((x, y))
    return smooth_d(pts, closed=False)


def stone(x: float, y: float, rng: random.Random, fill: str, opacity: str) -> str:
    """A flat stone in the earth about (x, y)."""
    return el("ellipse", cx=x, cy=y, rx=rng.uniform(8, 16), ry=rng.uniform(5, 9), fill=fill, opacity=opacity)


def ground(defs: list[str], rng: random.Random) -> list[str]:
    """Earth under the bottom row and the dark pit between P9 and P10."""
    out = []
    top = GROUND_Y + THICKNESS * UNIT  # underside of the bottom slabs
    left, right = px(-WALL_X), px(WALL_X)
    defs.append(lin_grad("earth", 0, top, 0, H, [(0, WD1, 1), (1, OUTLINE, 1)]))
    defs.append(lin_grad("pit", 0, GROUND_Y, 0, H, [(0, M1, 1), (0.55, OUTLINE, 1), (1, OUTLINE, 1)]))
    # pit first (it sits behind the earth's cut edges)
    out.append(el("rect", x=PIT_L - 10, y=GROUND_Y - 4, width=PIT_R - PIT_L + 20, height=H, fill="url(#pit)"))
    # earth blocks with a wavy cut edge into the pit
    for x0, x1, pit_side in ((left - 20, PIT_L, 1), (PIT_R, right + 20, -1)):
        edge_x = x1 if pit_side > 0 else x0
        pts = []
        for i, y in enumerate(range(int(top), H + 40, 40)):
            pts.append((edge_x - pit_side * (4 + 6 * (i % 2) + 5 * (y - top) / 200), y))
        if pit_side > 0:
            shape = [(x0, top)] + [(edge_x, top)] + pts + [(x0, H + 40)]
        else:
            shape = [(edge_x, top)] + pts + [(x1, H + 40), (x1, top)]
        d = poly_d(shape)
        out.append(path(d, fill="url(#earth)"))
        out.append(path(smooth_d([(edge_x, top)] + pts, closed=False), fill="none", stroke=OUTLINE,
                        stroke_width="5", stroke_linecap="round"))
        # roots: calm, low contrast
        roots = []
        for _ in range(7):
            rx = rng.uniform(x0 + 30, x1 - 30)
            roots.append(root_d(rx, top + rng.uniform(6, 40), rng, 40))
        out.append(path(" ".join(roots), fill="none", stroke=WD2, stroke_width="6", stroke_linecap="round",
                        opacity="0.35"))
        stones = []
        for _ in range(6):
            sx, sy = rng.uniform(x0 + 30, x1 - 30), rng.uniform(top + 30, top + 130)
            stones.append(stone(sx, sy, rng, WD2, "0.3"))
        out += stones
        # roots dangling into the pit
        dang = []
        for k in range(3):
            ry = top + 15 + k * 38
            rx = edge_x - pit_side * 6
            length = rng.uniform(30, 60)
            dang.append(f"M{n(rx)},{n(ry)} q{n(pit_side * 14)},{n(length * 0.3)} {n(pit_side * 10)},{n(length)}")
        out.append(path(" ".join(dang), fill="none", stroke=WD2, stroke_width="5", stroke_linecap="round",
                        opacity="0.75"))
    return out


def hanging_under(x0: float, x1: float, bottom: float, rng: random.Random) -> list[str]:
    """Leafy vines and a few roots dangling below a slab."""
    out = []
    span = x1 - x0
    count = max(2, int(span / 95))
    for i in range(count):
        sx = x0 + span * (i + 0.5 + rng.uniform(-0.3, 0.3)) / count
        limit = next_top_below(sx, bottom) - 40 - bottom
        length = min(rng.uniform(30, 95), limit)
        if length < 16:
            continue
        if i % 3 != 1 and length > 34:
            out += hanging_vine(sx, bottom - 4, length, rng, G2, G3, G2, width=4, leaf_size=0.75, outline=OUTLINE)
        else:
            pts = [(sx, bottom - 4), (sx + rng.uniform(-6, 6), bottom + length * 0.45),
                   (sx + rng.uniform(-10, 10), bottom + length * 0.7)]
            out.append(path(smooth_d(pts, closed=False), fill="none", stroke=OUTLINE, stroke_width="8",
                            stroke_linecap="round"))
            out.append(path(smooth_d(pts, closed=False), fill="none", stroke=WD3, stroke_width="4",
                            stroke_linecap="round"))
    return out


def moss_fringe(x0: float, x1: float, bottom: float, rng: random.Random) -> list[str]:
    """A shaggy moss curtain hanging just under a slab."""
    a, b = x0 + 10, x1 - 10
    y = bottom - 3
    d = f"M{n(a)},{n(y)}"
    x = a
    while x < b:
        step = rng.uniform(10, 20)
        nx = min(b, x + step)
        depth = rng.uniform(4, 9) if rng.random() < 0.75 else rng.uniform(10, 15)
        d += f" Q{n((x + nx) / 2)},{n(y + depth * 2)} {n(nx)},{n(y)}"
        x = nx
    d += " Z"
    return [path(d, fill=G2, stroke=OUTLINE, stroke_width="2.5", stroke_linejoin="round")]


def flowers_on(x0: float, x1: float, y: float, rng: random.Random, count: int) -> list[str]:
    out = []
    for _ in range(count):
        fx = rng.uniform(x0 + 30, x1 - 30)
        col = rng.choice((PINK, GOLD2, LIGHT))
        petals = []
        for k in range(5):
            a = 2 * math.pi * k / 5 + 0.3
            petals.append(el("circle", cx=fx + 3.6 * math.cos(a), cy=y + 3.6 * math.sin(a), r=3.2, fill=col,
                             stroke=OUTLINE, stroke_width=1.5))
        out += petals
        out.append(el("circle", cx=fx, cy=y, r=2.2, fill=GOLD))
    return out


def next_top_below(x: float, y: float) -> float:
    best = float(H + 200)
    for name, x0, x1, top in PLATFORMS:
        t = py(top)
        if t > y + 1 and px(x0) - 20 <= x <= px(x1) + 20:
            best = min(best, t)
    if x < PIT_L or x > PIT_R:
        best = min(best, GROUND_Y)
    return best


def moss_top(x0: float, x1: float, top: float, rng: random.Random, inset: float = 3.5) -> list[str]:
    """A mossy grass layer whose upper edge lies on the slab's inner top; drips hang over the front."""
    a, b = x0 + inset, x1 - inset
    y = top + inset
    drips = []
    x = a
    while x < b - 8:
        step = rng.uniform(12, 26)
        depth = rng.uniform(6, 11) if rng.random() < 0.7 else rng.uniform(12, 17)
        nx = min(b, x + step)
        drips.append(((x + nx) / 2, y + depth))
        x = nx
    d = f"M{n(a)},{n(y)} L{n(b)},{n(y)} L{n(b)},{n(y + 6)}"
    for mx, my in reversed(drips):
        d += f" Q{n(mx + 6)},{n(my + 3)} {n(mx - 4)},{n(y + 6)}"
    d += f" L{n(a)},{n(y + 6)} Z"
    out = [path(d, fill=G3, stroke=OUTLINE, stroke_width="2.5", stroke_linejoin="round")]
    # bright strip along the walkable edge, and a few grass flecks
    out.append(el("rect", x=a, y=y, width=b - a, height=3.5, fill=G4))
    flecks = []
    for _ in range(int((b - a) / 40)):
        fx = rng.uniform(a + 8, b - 8)
        flecks.append(f"M{n(fx)},{n(y + 5)} l3,4 M{n(fx + 7)},{n(y + 4)} l2,5")
    out.append(path(" ".join(flecks), fill="none", stroke=G1, stroke_width="2", stroke_linecap="round",
                    opacity="0.8"))
    return out


def slab(name: str, x0: float, x1: float, top: float, kind: str, rng: random.Random) -> str:
    """One platform. The group's first child is the exact slab rectangle."""
    h = THICKNESS * UNIT
    bottom = top + h
    items = [el("rect", x=x0, y=top, width=x1 - x0, height=h, rx=5, fill=OUTLINE)]
    i = 3.5
    if kind == "earth":
        items.append(el("rect", x=x0 + i, y=top + i, width=x1 - x0 - 2 * i, height=h - 2 * i, rx=3, fill=WD2))
        items.append(el("rect", x=x0 + i, y=bottom - i - 7, width=x1 - x0 - 2 * i, height=7, fill=WD1))
        pebbles = []
        for _ in range(int((x1 - x0) / 45)):
            cx = rng.uniform(x0 + 14, x1 - 14)
            pebbles.append(el("ellipse", cx=cx, cy=bottom - 9 + rng.uniform(-2, 2), rx=rng.uniform(5, 9),
                              ry=3.5, fill=WD3, stroke=OUTLINE, stroke_width=2))
        items += pebbles
    else:
        items.append(el("rect", x=x0 + i, y=top + i, width=x1 - x0 - 2 * i, height=h - 2 * i, rx=3, fill=WD2))
        items.append(el("rect", x=x0 + i, y=top + 15, width=x1 - x0 - 2 * i, height=3, fill=WD3, opacity="0.8"))
        items.append(el("rect", x=x0 + i, y=bottom - i - 5, width=x1 - x0 - 2 * i, height=5, fill=WD1))
        seams = []
        sx = x0 + rng.uniform(50, 90)
        while sx < x1 - 30:
            seams.append(f"M{n(sx)},{n(top + 13)} L{n(sx)},{n(bottom - 3)}")
            sx += rng.uniform(70, 120)
        if kind == "plank" and seams:
            items.append(path(" ".join(seams), fill="none", stroke=OUTLINE, stroke_width="2.5"))
            nails = []
            for s in seams:
                xs = float(s.split(",")[0][1:])
                nails.append(el("circle", cx=xs - 6, cy=bottom - 9, r=1.8, fill=OUTLINE))
                nails.append(el("circle", cx=xs + 6, cy=bottom - 9, r=1.8, fill=OUTLINE))
            items += nails
        else:
            grain = []
            for _ in range(int((x1 - x0) / 60)):
                gx = rng.uniform(x0 + 25, x1 - 50)
                gl = rng.uniform(25, 45)
                grain.append(f"M{n(gx)},{n(bottom - 8)} q{n(gl / 2)},-3 {n(gl)},0")
            items.append(path(" ".join(grain), fill="none", stroke=WD1, stroke_width="2", stroke_linecap="round"))
    if kind != "earth":
        items = moss_fringe(x0, x1, bottom, rng) + items
    items += moss_top(x0, x1, top, rng)
    items += flowers_on(x0, x1, top + 14, rng, max(1, int((x1 - x0) / 220)))
    if kind == "log":
        # cut log ends showing tree rings
        for cx in (x0 + 9, x1 - 9):
            items.append(el("ellipse", cx=cx, cy=top + h / 2 + 1, rx=9, ry=h / 2 - 1, fill=WD4, stroke=OUTLINE,
                            stroke_width=3))
            items.append(el("ellipse", cx=cx, cy=top + h / 2 + 1, rx=4.5, ry=h / 4, fill="none", stroke=WD3,
                            stroke_width=2))
            items.append(el("circle", cx=cx, cy=top + h / 2 + 1, r=1.6, fill=WD2))
    return group(items, id=f"platform-{name}")


def wall_bracket(x_wall: float, side: int, top: float, rng: random.Random) -> list[str]:
    """A diagonal branch propping a shelf against the trunk (side -1: left wall)."""
    h = THICKNESS * UNIT
    bx = x_wall
    by = top + h + 60
    ex = x_wall - side * 70
    ey = top + h - 4
    d = f"M{n(bx)},{n(by)} Q{n(bx - side * 20)},{n(by - 35)} {n(ex)},{n(ey)}"
    return [path(d, fill="none", stroke=OUTLINE, stroke_width="17", stroke_linecap="round"),
            path(d, fill="none", stroke=WD2, stroke_width="10", stroke_linecap="round"),
            path(d, fill="none", stroke=WD3, stroke_width="3", stroke_linecap="round", opacity="0.8",
                 transform=f"translate({-2 * -side},-3)"),
            path(leaf_d(bx - side * 2, by + 2, 90 + side * 50, 30, 10, 0.2) + " "
                 + leaf_d(bx - side * 2, by + 2, 90 - side * 10, 24, 8, -0.2), fill=G3, stroke=OUTLINE,
                 stroke_width="3", stroke_linejoin="round")]


def platforms(rng: random.Random) -> list[str]:
    out = []
    under = []
    braces = []
    rects = {r[0]: r for r in platform_rects()}
    for name, x0, x1, top in PLATFORMS:
        _, left, t, width, h = rects[name]
        if name not in ("P9", "P10"):
            # soft shadow on the jungle behind
            under.append(el("ellipse", cx=left + width / 2 + 8, cy=t + h + 8, rx=width / 2, ry=12, fill=M1,
                            opacity="0.35"))
            under += hanging_under(left + 10, left + width - 10, t + h, rng)
        if x0 <= -WALL_X + 1e-6 and name != "P9":
            braces += wall_bracket(px(-WALL_X), -1, t, rng)
        if x1 >= WALL_X - 1e-6 and name != "P10":
            braces += wall_bracket(px(WALL_X), 1, t, rng)
    out += under
    out += braces
    for name, x0, x1, top in PLATFORMS:
        _, left, t, width, h = rects[name]
        kind = "earth" if name in ("P9", "P10") else ("plank" if x0 <= -WALL_X or x1 >= WALL_X else "log")
        out.append(slab(name, left, left + width, t, kind, rng))
    return out


def calm_strips(defs: list[str]) -> list[str]:
    """Darken the bottom strip (touch buttons) and soften the top strip (score)."""
    defs.append(lin_grad("bottomcalm", 0, py(-2.7), 0, H, [(0, OUTLINE, 0), (0.3, OUTLINE, 0.25),
                                                          (1, OUTLINE, 0.5)]))
    defs.append(lin_grad("topcalm", 0, 0, 0, py(2.3), [(0, M1, 0.55), (1, M1, 0)]))
    return [el("rect", x=0, y=py(-2.7), width=W, height=H - py(-2.7), fill="url(#bottomcalm)"),
            el("rect", x=0, y=0, width=W, height=py(2.3), fill="url(#topcalm)")]


def rink() -> str:
    rng = random.Random(20240611)
    defs: list[str] = []
    body: list[str] = []
    body += backdrop(defs, rng)
    body += canopy(rng)
    body += ground(defs, rng)
    body += wall(defs, -1, rng)
    body += wall(defs, 1, rng)
    body += platforms(rng)
    body += calm_strips(defs)
    return svg_doc(defs, body)


# ---------------------------------------------------------------- above and below the field

BAND_H = 450  # 4 world units: enough for a square window


def band_trunks(defs: list[str], rng: random.Random, height: int, gid: str) -> list[str]:
    """The side walls' trunks carried on through a band, with their grooves, streak and rim."""
    out = []
    for side in (-1, 1):
        out += trunk_bark(defs, side, rng, height, gid)
        out.append(trunk_rim(side, height))
    return out


def rink_above() -> str:
    """The canopy over the field: dark leaves thickening upwards, vines, the two trunks."""
    rng = random.Random(515)
    h = BAND_H
    defs: list[str] = [lin_grad("crown", 0, 0, 0, h, [(0, OUTLINE, 1), (0.6, M1, 1), (1, M1, 1)])]
    body: list[str] = [el("rect", x=0, y=0, width=W, height=h, fill="url(#crown)")]
    # layers of big dark leaves, sparser and lighter near the field
    for row, (y0, col, op) in enumerate(((60, OUTLINE, 0.55), (170, M1, 0.9), (290, G1, 0.45), (390, G1, 0.6))):
        leaves = []
        for x in range(-30 + row * 17, W + 40, 52):
            ang = rng.uniform(60, 120)
            length = rng.uniform(70, 120)
            leaves.append(leaf_d(x + rng.uniform(-12, 12), y0 + rng.uniform(-25, 25), ang, length, length * 0.3,
                                 rng.uniform(-0.3, 0.3)))
        body.append(path(" ".join(leaves), fill=col, opacity=str(op)))
    # vines hanging down into the field's own canopy
    vines = []
    for x in (240, 420, 610, 900, 1080, 1250, 1380):
        vines += hanging_vine(x, rng.uniform(120, 260), rng.uniform(150, 260), rng, G1, G2, G1, width=5,
                              leaf_size=0.9)
    body.append(group(vines, opacity="0.7"))
    # the bottom row matches the field's top edge: its canopy band is solid M1 there
    body.append(el("rect", x=0, y=h - 14, width=W, height=14, fill=M1))
    body += band_trunks(defs, rng, h, "abark")
    # the same veil as the field's top strip where they meet, deepening upwards
    defs.append(lin_grad("veil", 0, 0, 0, h, [(0, OUTLINE, 0.8), (1, M1, 0.55)]))
    body.append(el("rect", x=0, y=0, width=W, height=h, fill="url(#veil)"))
    return svgkit.svg_doc(W, BAND_H, body, defs)


def rink_below() -> str:
    """The earth under the field: dark soil with faint roots and stones, the pit running on, the
    two trunks, under the same darkening as the field's bottom strip."""
    rng = random.Random(616)
    h = BAND_H
    # the field's earth has darkened to the outline colour at its bottom edge
    body: list[str] = [el("rect", x=0, y=0, width=W, height=h, fill=OUTLINE)]
    defs: list[str] = []
    roots = []
    for _ in range(18):
        rx, ry = rng.uniform(40, W - 40), rng.uniform(-20, h * 0.6)
        if PIT_L - 30 < rx < PIT_R + 30:
            continue
        roots.append(root_d(rx, ry, rng, 45))
    body.append(path(" ".join(roots), fill="none", stroke=WD1, stroke_width="6", stroke_linecap="round",
                     opacity="0.5"))
    for _ in range(14):
        sx = rng.uniform(30, W - 30)
        if PIT_L - 20 < sx < PIT_R + 20:
            continue
        body.append(stone(sx, rng.uniform(20, h - 20), rng, WD1, "0.45"))
    body.append(el("rect", x=PIT_L - 10, y=-4, width=PIT_R - PIT_L + 20, height=h + 8, fill=OUTLINE))
    body += band_trunks(defs, rng, h, "bbark")
    # the field's bottom strip ends half darkened; the band goes on darkening from there
    defs.append(lin_grad("sink", 0, 0, 0, h, [(0, OUTLINE, 0.5), (0.6, OUTLINE, 0.75), (1, OUTLINE, 0.9)]))
    body.append(el("rect", x=0, y=0, width=W, height=h, fill="url(#sink)"))
    return svgkit.svg_doc(W, BAND_H, body, defs)


# ---------------------------------------------------------------- the menu backdrop

def bg_menu() -> str:
    rng = random.Random(77)
    defs: list[str] = []
    body: list[str] = []
    defs.append(lin_grad("msky", 0, 0, 0, H, [(0, M2, 1), (0.45, M3, 1), (0.8, M2, 1), (1, M1, 1)]))
    defs.append(rad_grad("mglow", 800, 380, 760, [(0, LIGHT, 0.55), (0.3, M4, 0.45), (1, M4, 0)]))
    body.append(el("rect", x=0, y=0, width=W, height=H, fill="url(#msky)"))
    body.append(el("rect", x=0, y=0, width=W, height=H, fill="url(#mglow)"))
    far = []
    for x in (150, 330, 520, 1080, 1270, 1450):
        far += tree_silhouette(x + rng.uniform(-20, 20), 800, rng.uniform(60, 160), rng.uniform(26, 40), M3, rng,
                               canopy=False)
    body.append(group(far, opacity="0.6"))
    body.append(group([bush_line(600, -20, W + 20, 60, 100, M3, rng, 400)], opacity="0.7"))
    body.append(path(smooth_d([(0, 560), (400, 530), (800, 570), (1200, 535), (1600, 560), (1600, 660),
                               (800, 690), (0, 660)]), fill=M4, opacity="0.3"))
    body += light_rays(defs, [470, 640, 820, 990], 120, 820, 0.14, "mrays")
    body.append(group([bush_line(700, -20, W + 20, 60, 110, M2, rng, 300)], opacity="0.95"))
    # foreground frame: big fronds from the corners and the sides, leaving the middle open
    front = []
    for x, y, ang, length, col in ((-30, 880, -40, 420, G1), (-40, 700, -15, 380, G2), (-20, 420, 10, 330, G1),
                                   (1630, 880, -140, 420, G1), (1640, 700, -165, 380, G2),
                                   (1620, 420, 170, 330, G1), (-30, 120, 30, 300, G2),
                                   (1630, 120, 150, 300, G2)):
        front += palm_frond(x, y, ang, length, col, rng, droop=0.35, stroke=OUTLINE)
    body += front
    # ground strip with bushes
    body.append(bush_line(830, -20, W + 20, 40, 70, G1, rng, 200))
    bushes = []
    for x in range(-30, W + 60, 64):
        base = 905
        for k in range(4):
            ang = -90 + rng.uniform(-55, 55)
            length = rng.uniform(90, 140) * (0.75 if 420 < x < 1180 else 1.0)
            col = rng.choice((G2, G3, G2))
            lx, bend = x + rng.uniform(-20, 20), rng.uniform(-0.3, 0.3)
            bushes.append(path(leaf_d(lx, base, ang, length, length * 0.3, bend), fill=col, stroke=OUTLINE,
                               stroke_width="4", stroke_linejoin="round"))
            bushes.append(path(vein_d(lx, base, ang, length, length * 0.3, bend), fill="none", stroke=G1,
                               stroke_width="3", stroke_linecap="round", opacity="0.6"))
    body += bushes
    # hanging vines across the top, with flowers
    vines = []
    for x in (90, 230, 380, 1220, 1370, 1510):
        vines += hanging_vine(x, -10, rng.uniform(200, 380), rng, G1, G3, G2, width=7, leaf_size=1.3,
                              outline=OUTLINE)
    body += vines
    garland = smooth_d([(-20, 40), (200, 95), (420, 55), (640, 105), (800, 70), (960, 105), (1180, 55),
                        (1400, 95), (1620, 40)], closed=False)
    body.append(path(garland, fill="none", stroke=OUTLINE, stroke_width="13", stroke_linecap="round"))
    body.append(path(garland, fill="none", stroke=G2, stroke_width="7", stroke_linecap="round"))
    gl = []
    for i, x in enumerate(range(0, W, 55)):
        yy = 70 + 25 * math.sin(x / 135)
        gl.append(leaf_d(x, yy, 90 + (40 if i % 2 else -40) + rng.uniform(-15, 15), 42, 14, 0.2))
    body.append(path(" ".join(gl), fill=G3, stroke=OUTLINE, stroke_width="3.5", stroke_linejoin="round"))
    canopy_band = path(f"M0,0 L{W},0 L{W},30 " + " ".join(
        f"Q{n(x + 60)},{n(70 + 15 * math.sin(x))} {n(x + 120)},{n(35 + 10 * math.cos(x))}"
        for x in range(W, -120, -120)).replace(f"L{W},30 Q", f"L{W},30 Q") + " Z", fill=G1, stroke=OUTLINE,
        stroke_width=5)
    body.append(canopy_band)
    flowers = []
    for fx, fy, col in ((250, 100, PINK), (700, 110, GOLD), (1000, 112, PINK), (1450, 92, GOLD), (130, 760, RED),
                        (1480, 770, RED), (330, 830, GOLD), (1260, 835, PINK)):
        for k in range(5):
            a = 2 * math.pi * k / 5
            flowers.append(el("circle", cx=fx + 11 * math.cos(a), cy=fy + 11 * math.sin(a), r=9, fill=col,
                              stroke=OUTLINE, stroke_width=3))
        flowers.append(el("circle", cx=fx, cy=fy, r=6, fill=LEMON, stroke=OUTLINE, stroke_width=2.5))
    body += flowers
    return svg_doc(defs, body)


def main() -> None:
    write("rink.svg", rink())
    write("rink_above.svg", rink_above())
    write("rink_below.svg", rink_below())
    write("bg_menu.svg", bg_menu())
    print("wrote rink.svg, rink_above.svg, rink_below.svg and bg_menu.svg")


if __name__ == "__main__":
    main()
