"""SVG helpers and palette colours shared by the art scripts in this folder.

The scripts import this module from their own folder, e.g.

    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
    from svgkit import n, el, path, ...

Everything here writes exactly what the scripts wrote with their own copies before, so the
generated pictures stay the same byte for byte. Where scripts write something slightly differently,
that difference is a parameter here (e.g. `sep` in poly_d/smooth_d, `scale` in svg_doc) or the
helper stays in the script that needs the other form.
"""
from __future__ import annotations

import math
import pathlib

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
