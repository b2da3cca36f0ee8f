"""SVG helpers, palette colours and shapes shared by the art scripts in this folder.

The scripts import this module from their own folder, e.g.

    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
    from svgkit import n, el, path, ...

Everything here writes exactly what the scripts wrote with their own copies before, so the
generated pictures stay the same byte for byte. Where scripts write something slightly differently,
that difference is a parameter here (e.g. `sep` in poly_d/smooth_d, `scale` in svg_doc, `woods` in
board) or the helper stays in the script that needs the other form. Shapes that more than one
script draws (the wooden boards, the coin, the spells' fist and flask ...) live here too, and
`embed` places a whole picture of another script inside a new one.
"""
from __future__ import annotations

import math
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT_DIR = ROOT / "assets" / "sprites"

# ---------------------------------------------------------------- palette (docs/art.md)

OUTLINE = "#2B1B12"
G1, G2, G3, G4, G5 = "#1E4D2B", "#2E7D32", "#4CAF50", "#8BC34A", "#C5E1A5"
WD1, WD2, WD3, WD4 = "#4B3229", "#876451", "#B08968", "#DDB892"
M1, M2, M3, M4 = "#0F3D3E", "#1B5E5A", "#3A8F85", "#A7D7C5"
RED, PINK = "#E53935", "#FF8A80"
GOLD, GOLD2 = "#FFC107", "#FFE082"
PURPLE, LILAC = "#8E24AA", "#CE93D8"
CYAN, MAGENTA, LEMON = "#00BCD4", "#FF4081", "#FFF176"
ROT1, ROT2, ROT3, POISON = "#6D6A2E", "#8D7B3A", "#4E342E", "#9CCC65"
SKIN, FUR = "#F2C094", "#C46A3A"
LIGHT = "#FFF8E7"
ICE, WHITE = "#80DEEA", "#FFFFFF"


# ---------------------------------------------------------------- numbers and attributes

def n(v: float) -> str:
    """A number with at most two decimals and no trailing zeros ("-0" becomes "0")."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(kw: dict) -> str:
    """Keyword arguments as SVG attributes: stroke_width -> stroke-width, a trailing _ is dropped
    (class_ -> class), None values are left out and floats go through n()."""
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = n(v)
        out.append(f'{k}="{v}"')
    return " ".join(out)


# ---------------------------------------------------------------- elements

def el(tag: str, **kw) -> str:
    return f"<{tag} {attrs(kw)}/>"


def path(d: str, **kw) -> str:
    return el("path", d=d, **kw)


def circle(cx, cy, r, **kw) -> str:
    return el("circle", cx=float(cx), cy=float(cy), r=float(r), **kw)


def ellipse(cx, cy, rx, ry, **kw) -> str:
    return el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), **kw)


def group(items: list[str], **kw) -> str:
    """A <g> around the items; with any keyword given the tag carries the attribute list."""
    head = f"<g {attrs(kw)}>" if kw else "<g>"
    return head + "".join(items) + "</g>"


# ---------------------------------------------------------------- path data

def poly_d(points, closed=True, sep=",") -> str:
    """Straight lines through the points; sep goes between the x and y of each point."""
    d = "M" + " L".join(f"{n(x)}{sep}{n(y)}" for x, y in points)
    return d + (" Z" if closed else "")


def smooth_d(points, closed=True, tension=1.0, sep=",") -> str:
    """A smooth curve through the points (Catmull-Rom turned into cubic Beziers).

    tension scales the control arms (1.0 is plain Catmull-Rom); sep goes between the x and y of
    each point, as in poly_d, which is used for fewer than three points."""
    pts = list(points)
    count = len(pts)
    if count < 3:
        return poly_d(pts, closed, sep)

    def xy(p) -> str:
        return f"{n(p[0])}{sep}{n(p[1])}"
    d = [f"M{xy(pts[0])}"]
    last = count if closed else count - 1
    for i in range(last):
        p0 = pts[(i - 1) % count] if closed or i > 0 else pts[0]
        p1 = pts[i % count]
        p2 = pts[(i + 1) % count]
        p3 = pts[(i + 2) % count] if closed or i + 2 < count else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append(f"C{xy(c1)} {xy(c2)} {xy(p2)}")
    if closed:
        d.append("Z")
    return " ".join(d)


def star_pts(cx, cy, r_out, r_in, points=5, rot=-90.0):
    """Corners of a star: r_out and r_in by turns, the first tip towards rot degrees."""
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star_d(cx, cy, r_out, r_in, points=5, rot=-90.0) -> str:
    return poly_d(star_pts(cx, cy, r_out, r_in, points, rot))


def leaf_d(x, y, ang, length, width, bend=0.0) -> str:
    """A pointed leaf from its stalk (x, y) towards angle ang (degrees)."""
    a = math.radians(ang)
    ca, sa = math.cos(a), math.sin(a)

    def p(u, v):
        return (x + u * ca - v * sa, y + u * sa + v * ca)

    b = bend * width
    (x0, y0), c1, c2, tip, c3, c4 = [p(0, 0), p(length * 0.25, -width + b), p(length * 0.72, -width * 0.8 + b),
                                     p(length, b * 1.6), p(length * 0.72, width * 0.8 + b), p(length * 0.25, width + b)]
    return (f"M{n(x0)},{n(y0)} C{n(c1[0])},{n(c1[1])} {n(c2[0])},{n(c2[1])} {n(tip[0])},{n(tip[1])} "
            f"C{n(c3[0])},{n(c3[1])} {n(c4[0])},{n(c4[1])} {n(x0)},{n(y0)} Z")


# ---------------------------------------------------------------- gradients

def grad_stops(stops) -> str:
    """<stop> elements for (offset, colour, opacity) triples."""
    return "".join(f'<stop offset="{n(o)}" stop-color="{c}" stop-opacity="{n(a)}"/>' for o, c, a in stops)


def lin_grad(gid: str, x1, y1, x2, y2, stops) -> str:
    return (f'<linearGradient id="{gid}" x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}" '
            f'gradientUnits="userSpaceOnUse">{grad_stops(stops)}</linearGradient>')


def rad_grad(gid: str, cx, cy, r, stops) -> str:
    return (f'<radialGradient id="{gid}" cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" '
            f'gradientUnits="userSpaceOnUse">{grad_stops(stops)}</radialGradient>')


# ---------------------------------------------------------------- colours

def mix(c1: str, c2: str, t: float) -> str:
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(a, b))


def dark(c: str, t: float = 0.28) -> str:
    return mix(c, OUTLINE, t)


def lite(c: str, t: float = 0.45) -> str:
    return mix(c, LIGHT, t)


# ---------------------------------------------------------------- shapes of the interface and effects

def rect(x, y, w, h, r=0.0, **kw) -> str:
    return el("rect", x=float(x), y=float(y), width=float(w), height=float(h), rx=float(r), **kw)


def leaf(x, y, ang, length, width, ow, fill=G3, vein=G2, bend=0.0) -> list[str]:
    a = math.radians(ang)
    return [path(leaf_d(x, y, ang, length, width, bend), fill=fill, stroke=OUTLINE, stroke_width=n(ow),
                 stroke_linejoin="round"),
            path(f"M{n(x + math.cos(a) * length * 0.12)},{n(y + math.sin(a) * length * 0.12)} "
                 f"L{n(x + math.cos(a) * length * 0.78)},{n(y + math.sin(a) * length * 0.78)}", fill="none",
                 stroke=vein, stroke_width=n(max(1.5, ow * 0.6)), stroke_linecap="round")]


def heart_d(cx, cy, s) -> str:
    """A heart centred about (cx, cy); s is about half its width."""
    def P(x, y):
        return f"{n(cx + x * s)},{n(cy + y * s)}"
    return (f"M{P(0, 0.95)} C{P(-0.35, 0.65)} {P(-1, 0.2)} {P(-1, -0.3)} C{P(-1, -0.8)} {P(-0.45, -1.02)} {P(0, -0.58)} "
            f"C{P(0.45, -1.02)} {P(1, -0.8)} {P(1, -0.3)} C{P(1, 0.2)} {P(0.35, 0.65)} {P(0, 0.95)} Z")


def bolt_d(cx, cy, s, flip=1) -> str:
    pts = [(0.15, -1.0), (-0.45, 0.1), (-0.05, 0.1), (-0.25, 1.0), (0.45, -0.2), (0.05, -0.2), (0.3, -1.0)]
    return poly_d([(cx + flip * x * s, cy + y * s) for x, y in pts])


def vine_along(points, ow, rng, leaf_len=44) -> list[str]:
    """A vine through the points with leaves sprouting along it (alternating sides)."""
    d = smooth_d(points, closed=False)
    out = [path(d, fill="none", stroke=OUTLINE, stroke_width=n(ow * 2.3), stroke_linecap="round"),
           path(d, fill="none", stroke=G2, stroke_width=n(ow * 1.1), stroke_linecap="round"),
           path(d, fill="none", stroke=G4, stroke_width=n(ow * 0.35), stroke_linecap="round", opacity="0.8",
                transform=f"translate({n(-ow * 0.2)} {n(-ow * 0.3)})")]
    leaves = []
    for i in range(1, len(points) - 1):
        (ax, ay), (bx, by) = points[i - 1], points[i + 1]
        tang = math.degrees(math.atan2(by - ay, bx - ax))
        side = 1 if i % 2 else -1
        x, y = points[i]
        length = leaf_len * rng.uniform(0.85, 1.15)
        leaves += leaf(x, y, tang + side * rng.uniform(35, 55), length, length * 0.36, ow * 0.8,
                       rng.choice((G3, G4, G3)), G2, side * 0.25)
    return out + leaves


def flower(x, y, r, col, ow) -> list[str]:
    out = []
    for k in range(5):
        a = 2 * math.pi * k / 5 - math.pi / 2
        out.append(circle(x + r * math.cos(a), y + r * math.sin(a), r * 0.8, fill=col, stroke=OUTLINE,
                          stroke_width=n(ow * 0.45)))
    out.append(circle(x, y, r * 0.55, fill=LEMON, stroke=OUTLINE, stroke_width=n(ow * 0.4)))
    return out


def board(x, y, w, h, r, ow, frame, rng, woods=(WD1, WD2, WD3, WD4)) -> list[str]:
    """A wooden frame of four planks around a plain light interior for text.

    woods are the four wood tones from dark to light (nails and the inner edge, the planks, their
    lit face, highlights and the recess); the brown ones by default."""
    w1, w2, w3, w4 = woods
    out = [rect(x + ow * 0.6, y + ow * 1.0, w, h, r, fill=OUTLINE, opacity="0.3")]
    out.append(rect(x, y, w, h, r, fill=w2, stroke=OUTLINE, stroke_width=n(ow)))
    out.append(rect(x + ow * 0.5, y + ow * 0.5, w - ow * 1.3, h - ow * 1.6, max(0.0, r - ow * 0.5), fill=w3))
    ix, iy, iw, ih = x + frame, y + frame, w - 2 * frame, h - 2 * frame
    # mitred plank joints at the corners
    joints = []
    for (ox, oy), (jx, jy) in (((x + r * 0.3, y + r * 0.3), (ix, iy)), ((x + w - r * 0.3, y + r * 0.3), (ix + iw, iy)),
                               ((x + r * 0.3, y + h - r * 0.3), (ix, iy + ih)),
                               ((x + w - r * 0.3, y + h - r * 0.3), (ix + iw, iy + ih))):
        joints.append(f"M{n(ox)},{n(oy)} L{n(jx)},{n(jy)}")
    out.append(path(" ".join(joints), fill="none", stroke=OUTLINE, stroke_width=n(ow * 0.55), stroke_linecap="round"))
    # grain on each plank, kept inside it
    grain = []
    for k in range(max(2, int(w / 180))):
        gx = x + frame + (w - 2 * frame) * (k + rng.uniform(0.1, 0.5)) / max(2, int(w / 180))
        gl = min(90.0, (w - 2 * frame) / max(2, int(w / 180)) * 0.6)
        for gy in (y + frame * 0.5, y + h - frame * 0.5):
            grain.append(f"M{n(gx)},{n(gy + rng.uniform(-frame * 0.12, frame * 0.12))} q{n(gl / 2)},{n(-3)} {n(gl)},0")
    for k in range(max(1, int(h / 200))):
        gy = y + frame + (h - 2 * frame) * (k + rng.uniform(0.2, 0.5)) / max(1, int(h / 200))
        gl = min(80.0, (h - 2 * frame) * 0.5)
        for gx in (x + frame * 0.5, x + w - frame * 0.5):
            grain.append(f"M{n(gx)},{n(gy)} q-3,{n(gl / 2)} 0,{n(gl)}")
    out.append(path(" ".join(grain), fill="none", stroke=w2, stroke_width=n(ow * 0.5), stroke_linecap="round"))
    # highlight along the top plank
    out.append(path(f"M{n(x + r)},{n(y + ow * 1.4)} L{n(x + w - r)},{n(y + ow * 1.4)}", fill="none", stroke=w4,
                    stroke_width=n(ow * 0.7), stroke_linecap="round"))
    # nails
    for nx, ny in ((x + frame * 0.5, y + frame * 0.5), (x + w - frame * 0.5, y + frame * 0.5),
                   (x + frame * 0.5, y + h - frame * 0.5), (x + w - frame * 0.5, y + h - frame * 0.5)):
        rr = max(3.0, frame * 0.12)
        out.append(circle(nx, ny, rr, fill=w1, stroke=OUTLINE, stroke_width=n(ow * 0.4)))
        out.append(circle(nx - rr * 0.3, ny - rr * 0.3, rr * 0.4, fill=w4))
    # the interior: a recessed light board, plain, with a soft shadow under the top plank
    out.append(rect(ix, iy, iw, ih, r * 0.5, fill=w1, stroke=OUTLINE, stroke_width=n(ow * 0.7)))
    out.append(rect(ix + ow * 0.35, iy + ow * 0.35, iw - ow * 0.7, ih - ow * 0.7, r * 0.45, fill=w4))
    out.append(rect(ix + ow * 0.35, iy + ow * 0.35 + min(ih * 0.06, 14.0), iw - ow * 0.7,
                    ih - ow * 0.7 - min(ih * 0.06, 14.0), r * 0.45, fill=LIGHT))
    return out


def plus_d(cx, cy, arm, half) -> str:
    """A plus with rounded ends; arm = half length, half = half thickness."""
    a, h = arm, half
    r = h * 0.6
    return (f"M{n(cx - h)},{n(cy - a + r)} Q{n(cx - h)},{n(cy - a)} {n(cx - h + r)},{n(cy - a)} L{n(cx + h - r)},{n(cy - a)} "
            f"Q{n(cx + h)},{n(cy - a)} {n(cx + h)},{n(cy - a + r)} L{n(cx + h)},{n(cy - h)} L{n(cx + a - r)},{n(cy - h)} "
            f"Q{n(cx + a)},{n(cy - h)} {n(cx + a)},{n(cy - h + r)} L{n(cx + a)},{n(cy + h - r)} Q{n(cx + a)},{n(cy + h)} "
            f"{n(cx + a - r)},{n(cy + h)} L{n(cx + h)},{n(cy + h)} L{n(cx + h)},{n(cy + a - r)} Q{n(cx + h)},{n(cy + a)} "
            f"{n(cx + h - r)},{n(cy + a)} L{n(cx - h + r)},{n(cy + a)} Q{n(cx - h)},{n(cy + a)} {n(cx - h)},{n(cy + a - r)} "
            f"L{n(cx - h)},{n(cy + h)} L{n(cx - a + r)},{n(cy + h)} Q{n(cx - a)},{n(cy + h)} {n(cx - a)},{n(cy + h - r)} "
            f"L{n(cx - a)},{n(cy - h + r)} Q{n(cx - a)},{n(cy - h)} {n(cx - a + r)},{n(cy - h)} L{n(cx - h)},{n(cy - h)} Z")


def plus_shape(cx, cy, arm, half, ow, fill=G4, shade=G2, hi=G5) -> list[str]:
    return [path(plus_d(cx, cy, arm, half), fill=shade, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"),
            path(plus_d(cx - half * 0.12, cy - half * 0.12, arm - half * 0.28, half * 0.72), fill=fill),
            path(f"M{n(cx - half * 0.45)},{n(cy - arm + half * 0.5)} L{n(cx - half * 0.45)},{n(cy - half * 0.4)} "
                 f"L{n(cx - arm + half * 0.5)},{n(cy - half * 0.4)}", fill="none", stroke=hi,
                 stroke_width=n(half * 0.32), stroke_linecap="round", stroke_linejoin="round")]


# ---------------------------------------------------------------- objects drawn on more than one picture

def power_fist(ow) -> list[str]:
    """The power spell's fist between two bolts, on a 150 x 150 picture."""
    body = []
    # lightning bolts crackling behind the fist
    for cx, cy, sz, fl in ((34, 52, 22, 1), (116, 50, 20, -1)):
        body.append(path(bolt_d(cx, cy, sz, fl), fill=LEMON, stroke=OUTLINE, stroke_width=n(ow * 0.7),
                         stroke_linejoin="round"))
    # the fist seen from the front: four curled fingers over a thumb, a cuff at the wrist
    body.append(path("M56,104 L94,104 L96,126 L54,126 Z", fill=CYAN, stroke=OUTLINE, stroke_width=n(ow),
                     stroke_linejoin="round"))
    body.append(path("M58,108 L92,108", fill="none", stroke=ICE, stroke_width=n(ow * 0.8), stroke_linecap="round"))
    palm = "M44,62 C44,50 52,44 62,44 L96,44 C104,44 108,52 108,62 L108,88 C108,102 98,108 86,108 L64,108 C52,108 44,100 44,88 Z"
    body.append(path(palm, fill=FUR, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"))
    body.append(path("M48,62 C48,52 54,48 62,48 L94,48 C101,48 104,54 104,62 L104,86 C104,98 96,103 86,103 L64,103 "
                     "C54,103 48,96 48,86 Z", fill=SKIN))
    fingers = []
    for i in range(4):
        x = 46 + i * 15.5
        fingers.append(rect(x, 38, 15.5, 30, 7.5, fill=SKIN, stroke=OUTLINE, stroke_width=n(ow * 0.75)))
        fingers.append(path(f"M{n(x + 4)},{n(44)} L{n(x + 4)},{n(52)}", fill="none", stroke=WHITE,
                            stroke_width=n(ow * 0.6), stroke_linecap="round", opacity="0.8"))
    body += fingers
    body.append(path("M44,78 C44,70 50,66 58,66 L86,66 C94,66 96,76 90,80 C84,84 60,86 50,86 C46,86 44,82 44,78 Z",
                     fill=SKIN, stroke=OUTLINE, stroke_width=n(ow * 0.75), stroke_linejoin="round"))
    body.append(path("M62,96 L90,96", fill="none", stroke=FUR, stroke_width=n(ow * 0.7), stroke_linecap="round"))
    # a spark on the knuckles
    body.append(path(star_d(112, 90, 12, 4, 4, 0), fill=WHITE, stroke=OUTLINE, stroke_width=n(ow * 0.5),
                     stroke_linejoin="round"))
    return body


def potion_flask(ow) -> list[str]:
    """The potion spell's flask of red healing drink, on a 150 x 150 picture."""
    body = []
    # flask
    flask = ("M64,34 L86,34 L86,56 C104,62 114,78 112,96 C110,116 94,128 75,128 C56,128 40,116 38,96 "
             "C36,78 46,62 64,56 Z")
    body.append(path(flask, fill=M4, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"))
    liquid = "M42,88 C54,80 66,94 76,86 C88,78 100,90 109,86 C112,106 98,122 75,123 C54,122 40,108 42,88 Z"
    body.append(path(liquid, fill=RED))
    body.append(path("M44,92 C56,86 66,98 76,91 C88,84 99,94 108,91", fill="none", stroke=PINK,
                     stroke_width=n(ow * 0.8), stroke_linecap="round"))
    body.append(path(heart_d(75, 104, 13), fill=PINK, stroke=OUTLINE, stroke_width=n(ow * 0.6),
                     stroke_linejoin="round"))
    body.append(circle(71, 100, 3, fill=WHITE))
    body.append(circle(96, 100, 4, fill=PINK, opacity="0.9"))
    body.append(circle(56, 108, 3, fill=PINK, opacity="0.9"))
    # glass shine and outline on top of the liquid
    body.append(path(flask, fill="none", stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"))
    body.append(path("M50,80 C46,88 46,98 50,106", fill="none", stroke=WHITE, stroke_width=n(ow * 1.1),
                     stroke_linecap="round", opacity="0.9"))
    body.append(path("M70,40 L70,54", fill="none", stroke=WHITE, stroke_width=n(ow * 0.8), stroke_linecap="round",
                     opacity="0.8"))
    # cork and a little string
    body.append(rect(60, 20, 30, 18, 6, fill=WD3, stroke=OUTLINE, stroke_width=n(ow * 0.9)))
    body.append(path("M64,26 L84,26", fill="none", stroke=WD4, stroke_width=n(ow * 0.6), stroke_linecap="round"))
    body.append(path("M86,52 Q100,58 100,70", fill="none", stroke=OUTLINE, stroke_width=n(ow * 1.3),
                     stroke_linecap="round"))
    body.append(path("M86,52 Q100,58 100,70", fill="none", stroke=GOLD, stroke_width=n(ow * 0.6),
                     stroke_linecap="round"))
    return body


def check_items(ow) -> list[str]:
    """The check of ui_check, on a 120 x 120 picture."""
    d = "M24,64 L50,90 L98,30"
    return [
        path(d, fill="none", stroke=OUTLINE, stroke_width=n(24 + 2 * ow), stroke_linecap="round", stroke_linejoin="round"),
        path(d, fill="none", stroke=G2, stroke_width="24", stroke_linecap="round", stroke_linejoin="round"),
        path("M22,62 L48,87 L95,28", fill="none", stroke=G3, stroke_width="17", stroke_linecap="round",
             stroke_linejoin="round"),
        path("M26,60 L40,74 M62,56 L90,24", fill="none", stroke=G5, stroke_width="5", stroke_linecap="round"),
    ]


def coin_items(ow) -> list[str]:
    """The coin of ui_coin, on an 80 x 80 picture."""
    return [
        circle(40, 40, 35, fill=GOLD, stroke=OUTLINE, stroke_width=n(ow)),
        path("M64,18 A35,35 0 0 1 40,75 A35,35 0 0 1 12,62 A30,30 0 0 0 64,18 Z", fill=OUTLINE, opacity="0.18"),
        circle(40, 40, 25, fill=GOLD2, stroke=FUR, stroke_width=n(ow * 0.5), stroke_opacity="0.6"),
        path(star_d(40, 41, 16, 7), fill=GOLD, stroke=FUR, stroke_width=n(ow * 0.5), stroke_linejoin="round",
             stroke_opacity="0.7"),
        path("M18,32 A24,24 0 0 1 32,16", fill="none", stroke=WHITE, stroke_width=n(ow * 1.2), stroke_linecap="round"),
        circle(34, 34, 3, fill=WHITE, opacity="0.8"),
    ]


def gem_items(ow) -> list[str]:
    """The gem of ui_gem, on an 80 x 80 picture."""
    outer = poly_d([(22, 14), (58, 14), (74, 32), (40, 72), (6, 32)])
    return [
        path(outer, fill=CYAN, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"),
        path(poly_d([(6, 32), (74, 32), (40, 72)]), fill=CYAN),
        path(poly_d([(24, 32), (56, 32), (40, 72)]), fill=ICE),
        path(poly_d([(22, 14), (30, 32), (6, 32)]), fill=ICE),
        path(poly_d([(22, 14), (58, 14), (50, 32), (30, 32)]), fill=WHITE, opacity="0.85"),
        path(poly_d([(58, 14), (74, 32), (50, 32)]), fill=CYAN),
        path(poly_d([(56, 32), (74, 32), (40, 72)]), fill=OUTLINE, opacity="0.2"),
        path("M6,32 L74,32 M30,32 L40,72 L50,32 M22,14 L30,32 M58,14 L50,32", fill="none", stroke=OUTLINE,
             stroke_width=n(ow * 0.5), stroke_linejoin="round", opacity="0.7"),
        path(outer, fill="none", stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"),
        path("M28,20 L40,20", fill="none", stroke=WHITE, stroke_width=n(ow * 0.9), stroke_linecap="round"),
    ]


# ---------------------------------------------------------------- documents and files

def svg_doc(w: float, h: float, body: list[str], defs: list[str] | None = None, scale=1) -> str:
    """A whole SVG file with viewBox 0 0 w h, drawn at scale pixels per viewBox unit."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{n(w * scale)}" height="{n(h * scale)}" '
            f'viewBox="0 0 {n(w)} {n(h)}">\n'
            + ("<defs>" + "".join(defs) + "</defs>\n" if defs else "")
            + "\n".join(body) + "\n</svg>\n")


def write(name: str, text: str) -> None:
    """Writes one picture to assets/sprites/."""
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    (OUT_DIR / name).write_text(text)


def embed(doc: str, x, y, w, h=None, uid: str = "") -> tuple[list[str], str]:
    """Another picture (a whole SVG document) drawn into the box x, y, w, h, keeping its aspect
    ratio and centred in the box (h defaults to w).

    Returns its gradients for the new picture's <defs> and a <g> with its drawing. Every id gets
    the prefix uid, so that two embedded pictures with the same gradient names do not clash."""
    h = w if h is None else h
    m = re.search(r'viewBox="0 0 ([0-9.]+) ([0-9.]+)"', doc)
    vw, vh = float(m.group(1)), float(m.group(2))
    k = min(w / vw, h / vh)
    tx, ty = x + (w - vw * k) / 2, y + (h - vh * k) / 2
    inner = re.sub(r"<svg[^>]*>", "", doc, count=1).rsplit("</svg>", 1)[0]
    defs = re.findall(r"<defs>(.*?)</defs>", inner, flags=re.S)
    body = re.sub(r"<defs>.*?</defs>", "", inner, flags=re.S).strip("\n")
    if uid:
        def rename(text: str) -> str:
            text = re.sub(r'id="([^"]+)"', lambda mm: f'id="{uid}{mm.group(1)}"', text)
            return re.sub(r"url\(#([^)]+)\)", lambda mm: f"url(#{uid}{mm.group(1)})", text)
        defs = [rename(d) for d in defs]
        body = rename(body)
    return defs, f'<g transform="translate({n(tx)} {n(ty)}) scale({k:.4f})">' + body.replace("\n", "") + "</g>"
