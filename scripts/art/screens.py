#!/usr/bin/env python3
"""Draws the pictures of the menu, store, challenges, advertisement, rate-us and pause screens, and
the desktop launcher icon (icon_tandleberry.svg).

Every viewBox is in screen pixels of a 1920 x 1080 screen (the launcher icon: 256 x 256), so the
proportions are the ones the game draws. As in ui.py, text areas are left plain and light (the game
writes every text itself), and pictures the game tints are drawn light or white so a multiply tint
colours them evenly. The hero, the orc, the fruits and the backpack are the drawings of
characters.py, placed here with svgkit.embed.

Run:  python3 scripts/art/screens.py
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

import characters  # noqa: E402
from svgkit import (  # noqa: E402
    OUTLINE, G1, G2, G3, G4, G5, WD1, WD2, WD3, WD4, M2, M3, M4, RED, PINK, GOLD, GOLD2, PURPLE, LILAC,
    CYAN, LEMON, FUR, LIGHT, ICE, WHITE,
    n, path, circle, ellipse, group, poly_d, smooth_d, star_pts, rad_grad, svg_doc, write,
    mix, dark, rect, leaf, vine_along, flower, board, plus_shape,
    power_fist, potion_flask, check_items, coin_items, gem_items, embed)

ORANGE = mix(GOLD, FUR, 0.45)     # the shadow tone of golden things
STEEL, STEEL_SH = mix(M4, LIGHT, 0.35), mix(M4, M3, 0.45)   # padlock shackles and chains


# ---------------------------------------------------------------- building blocks

def thick(d: str, width, color, ow, **kw) -> list[str]:
    """A bold stroked line: the outline colour under it, width + 2 * ow wide, round ends."""
    return [path(d, fill="none", stroke=OUTLINE, stroke_width=n(width + 2 * ow), stroke_linecap="round",
                 stroke_linejoin="round", **kw),
            path(d, fill="none", stroke=color, stroke_width=n(width), stroke_linecap="round",
                 stroke_linejoin="round", **kw)]


def rrect_d(x, y, w, h, tl, tr, br, bl) -> str:
    """A rectangle with its own radius in each corner (top left, top right, bottom right, bottom left)."""
    return (f"M{n(x + tl)},{n(y)} L{n(x + w - tr)},{n(y)} Q{n(x + w)},{n(y)} {n(x + w)},{n(y + tr)} "
            f"L{n(x + w)},{n(y + h - br)} Q{n(x + w)},{n(y + h)} {n(x + w - br)},{n(y + h)} "
            f"L{n(x + bl)},{n(y + h)} Q{n(x)},{n(y + h)} {n(x)},{n(y + h - bl)} "
            f"L{n(x)},{n(y + tl)} Q{n(x)},{n(y)} {n(x + tl)},{n(y)} Z")


def disc(cx, cy, r, ow, face, shade, hi) -> list[str]:
    """A round shape: shadow tone on the lower right, the face, a highlight arc on the upper left."""
    t = r * 0.09
    a0, a1 = math.radians(200), math.radians(250)
    rh = r * 0.72
    return [circle(cx, cy, r, fill=shade),
            circle(cx - t, cy - t, r - t * 1.45, fill=face),
            path(f"M{n(cx - t + rh * math.cos(a0))},{n(cy - t + rh * math.sin(a0))} A{n(rh)},{n(rh)} 0 0 1 "
                 f"{n(cx - t + rh * math.cos(a1))},{n(cy - t + rh * math.sin(a1))}", fill="none", stroke=hi,
                 stroke_width=n(max(ow * 0.9, r * 0.1)), stroke_linecap="round", opacity="0.9"),
            circle(cx, cy, r, fill="none", stroke=OUTLINE, stroke_width=n(ow))]


def rounded_poly(points, r, ow, face, shade, hi=None, hi_pts=None, *, shift) -> list[str]:
    """A polygon with corners rounded by r (drawn as a stroke of that width), a shadow tone on the
    lower right, its face moved by shift to the upper left and a highlight along hi_pts."""
    d = poly_d(points)
    out = [path(d, fill=OUTLINE, stroke=OUTLINE, stroke_width=n(2 * r + 2 * ow), stroke_linejoin="round"),
           path(d, fill=shade, stroke=shade, stroke_width=n(2 * r), stroke_linejoin="round"),
           path(d, fill=face, stroke=face, stroke_width=n(max(0.1, 2 * r - shift * 2)), stroke_linejoin="round",
                transform=f"translate({n(-shift)} {n(-shift)})")]
    if hi and hi_pts:
        out.append(path(poly_d(hi_pts, closed=False), fill="none", stroke=hi, stroke_width=n(max(ow * 0.9, r * 0.6)),
                        stroke_linecap="round", stroke_linejoin="round", opacity="0.9"))
    return out


def face_rrect(x, y, w, h, r, ow, face, shade, hi, depth) -> list[str]:
    """A rounded rectangle: shadow tone along the bottom and right (depth deep), the face above it, a
    highlight in hi (none when hi is None)."""
    out = [rect(x, y, w, h, r, fill=shade),
           rect(x, y, w - depth * 0.5, h - depth, max(0.0, r - depth * 0.3), fill=face),
           rect(x, y, w, h, r, fill="none", stroke=OUTLINE, stroke_width=n(ow))]
    if hi:
        out.insert(2, path(f"M{n(x + r * 0.8)},{n(y + ow * 1.5)} L{n(x + w * 0.5)},{n(y + ow * 1.5)}", fill="none",
                           stroke=hi, stroke_width=n(ow * 0.9), stroke_linecap="round", opacity="0.9"))
    return out


def moved(items: list[str], dx, dy, k=1.0) -> str:
    """The items moved by (dx, dy) and scaled by k about the origin."""
    tr = f"translate({n(dx)} {n(dy)})" + (f" scale({k:.4f})" if k != 1.0 else "")
    return group(items, transform=tr)


def cropped(items: list[str], defs: list[str], x0, y0, w, h) -> str:
    """A document of the part x0, y0, w, h of a drawing, to be embedded."""
    return svg_doc(w, h, [moved(items, -x0, -y0)], defs)


# ---------------------------------------------------------------- drawings of characters.py

def fruit_doc(kind: str) -> str:
    """One of the fruit pictures exactly as characters.py writes it."""
    fn = {"common": characters.fruit_common, "rare": characters.fruit_rare, "epic": characters.fruit_epic,
          "legendary": characters.fruit_legendary}[kind]
    return characters.centred(fn(), characters.FRUIT_EXTENT[f"fruit_{kind}.svg"])


def fruit(kind: str, x, y, size, uid: str, defs: list[str], rot=0.0) -> str:
    """A fruit picture in the square box x, y, size, turned by rot degrees about its centre."""
    d, g = embed(fruit_doc(kind), x, y, size, uid=uid)
    defs += d
    if rot:
        g = group([g], transform=f"rotate({n(rot)} {n(x + size / 2)} {n(y + size / 2)})")
    return g


def hero_face_doc(uid: str) -> str:
    """The default hero's head (ears, tuft and face) cut from its standing picture."""
    defs: list[str] = []
    look = characters.LOOKS["default"]
    head = group([characters.hero_head("default", look, defs, uid)],
                 transform=f"translate(0 {n(characters.HEAD_DY)})")
    return cropped([head], defs, 13.0, 7.5, 51.0, 46.0)


def orc_face_doc(uid: str) -> str:
    """The orc enemy's head cut from its standing picture."""
    defs: list[str] = []
    rig = characters.orc_rig(characters.STAND_POSE, defs, uid)
    return cropped(rig["head"], defs, 12.0, 19.5, 33.0, 38.0)


# ---------------------------------------------------------------- shapes of these screens

def rating_star(cx, cy, r, ow) -> list[str]:
    pts = star_pts(cx, cy, r * 0.9, r * 0.42)
    hi = [pts[8], pts[9], pts[0]]
    hi = [(cx + (x - cx) * 0.62 - r * 0.05, cy + (y - cy) * 0.62 - r * 0.05) for x, y in hi]
    return rounded_poly(pts, r * 0.1, ow, GOLD, ORANGE, GOLD2, hi, shift=r * 0.06) + [
        circle(cx - r * 0.3, cy - r * 0.12, r * 0.07, fill=WHITE, opacity="0.9")]


def medal(cx, cy, r, ow, done=True) -> list[str]:
    """A round medal on a V ribbon; golden when met, a pale hollow one when not."""
    if done:
        rib_l, rib_r, rib_hi = RED, dark(RED, 0.25), PINK
        face, shade, hi = GOLD, ORANGE, GOLD2
    else:
        rib_l, rib_r, rib_hi = mix(WD4, LIGHT, 0.35), mix(WD3, LIGHT, 0.3), LIGHT
        face, shade, hi = mix(WD4, LIGHT, 0.55), mix(WD3, LIGHT, 0.2), WHITE
    top = cy - r * 2.05
    w = r * 0.62
    out = []
    # the ribbon: two bands crossing down to the medal
    left = [(cx - r * 0.95, top), (cx - r * 0.95 + w, top), (cx + r * 0.32, cy - r * 0.2), (cx - r * 0.3, cy - r * 0.2)]
    right = [(cx + r * 0.95 - w, top), (cx + r * 0.95, top), (cx + r * 0.3, cy - r * 0.2), (cx - r * 0.32, cy - r * 0.2)]
    for pts, col in ((right, rib_r), (left, rib_l)):
        out.append(path(poly_d(pts), fill=col, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"))
    out.append(path(f"M{n(left[0][0] + w * 0.35)},{n(top + ow)} L{n(cx - r * 0.02)},{n(cy - r * 0.45)}", fill="none",
                    stroke=rib_hi, stroke_width=n(ow * 0.9), stroke_linecap="round", opacity="0.8"))
    out += disc(cx, cy, r, ow, face, shade, hi)
    if done:
        out.append(circle(cx - r * 0.05, cy - r * 0.05, r * 0.66, fill=GOLD2, stroke=ORANGE, stroke_width=n(ow * 0.5),
                          stroke_opacity="0.7"))
        out.append(path(poly_d(star_pts(cx - r * 0.05, cy - r * 0.02, r * 0.48, r * 0.21)), fill=GOLD, stroke=ORANGE,
                        stroke_width=n(ow * 0.55), stroke_linejoin="round"))
    else:
        # hollow: a pale ring around an empty centre with the star only dotted in
        out.append(circle(cx - r * 0.05, cy - r * 0.05, r * 0.64, fill=LIGHT, opacity="0.45", stroke=WD3,
                          stroke_width=n(ow * 0.6)))
        out.append(path(poly_d(star_pts(cx - r * 0.05, cy - r * 0.02, r * 0.46, r * 0.2)), fill="none", stroke=WD3,
                        stroke_width=n(ow * 0.7), stroke_linejoin="round"))
    return out


def padlock(cx, cy, s, ow) -> list[str]:
    """A golden padlock; s is its height (the shackle included), cy its middle."""
    k = s / 80.0
    x0, y0 = cx - 28 * k, cy - 40 * k

    def P(x, y):
        return f"{n(x0 + x * k)},{n(y0 + y * k)}"
    out = []
    shackle = f"M{P(12, 40)} L{P(12, 24)} C{P(12, 4)} {P(44, 4)} {P(44, 24)} L{P(44, 40)}"
    out += thick(shackle, 10 * k, STEEL_SH, ow)
    out.append(path(f"M{P(10.5, 38)} L{P(10.5, 24)} C{P(10.5, 6.5)} {P(42.5, 6.5)} {P(42.5, 22)}", fill="none",
                    stroke=STEEL, stroke_width=n(6 * k), stroke_linecap="round"))
    out.append(path(f"M{P(13, 24)} C{P(13, 16)} {P(18, 12)} {P(22, 11)}", fill="none", stroke=WHITE,
                    stroke_width=n(2.6 * k), stroke_linecap="round", opacity="0.9"))
    out += face_rrect(x0, y0 + 34 * k, 56 * k, 46 * k, 10 * k, ow, GOLD, ORANGE, GOLD2, depth=6 * k)
    out.append(path(f"M{P(5, 48)} L{P(5, 62)}", fill="none", stroke=GOLD2, stroke_width=n(ow * 0.9),
                    stroke_linecap="round"))
    # keyhole
    out.append(circle(x0 + 27 * k, y0 + 52 * k, 6 * k, fill=OUTLINE))
    out.append(path(poly_d([(x0 + 24 * k, y0 + 54 * k), (x0 + 30 * k, y0 + 54 * k), (x0 + 31.5 * k, y0 + 68 * k),
                            (x0 + 22.5 * k, y0 + 68 * k)]), fill=OUTLINE, stroke=OUTLINE, stroke_width=n(1.5 * k),
                    stroke_linejoin="round"))
    return out


def phone(x, y, w, h, ow, screen=M4) -> list[str]:
    """A phone seen from the front, portrait or landscape as w and h say."""
    r = min(w, h) * 0.22
    b = min(w, h) * 0.14
    out = [rect(x, y, w, h, r, fill=WD1, stroke=OUTLINE, stroke_width=n(ow)),
           rect(x + b, y + b, w - 2 * b, h - 2 * b, r * 0.35, fill=screen),
           path(f"M{n(x + b * 1.8)},{n(y + b * 1.9)} L{n(x + b * 1.8 + min(w, h) * 0.25)},{n(y + b * 1.9)}", fill="none",
                stroke=WHITE, stroke_width=n(ow * 0.7), stroke_linecap="round", opacity="0.9")]
    if h > w:
        out.append(circle(x + w / 2, y + h - b * 0.5, b * 0.28, fill=WD3))
    else:
        out.append(circle(x + w - b * 0.5, y + h / 2, b * 0.28, fill=WD3))
    return out


def arrow_head(tip, ang, size, ow, color) -> list[str]:
    """A triangular arrow head with its point at tip, pointing towards ang degrees."""
    a = math.radians(ang)
    ux, uy = math.cos(a), math.sin(a)
    base = (tip[0] - ux * size, tip[1] - uy * size)
    pts = [tip, (base[0] - uy * size * 0.72, base[1] + ux * size * 0.72), (base[0] + uy * size * 0.72, base[1] - ux * size * 0.72)]
    return [path(poly_d(pts), fill=color, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round")]


# ---------------------------------------------------------------- menu icons (96 x 96)

S = 96
OWI = S * 0.04


def ui_icon_trophy() -> str:
    ow = OWI
    body = []
    # handles behind the cup
    for side in (-1, 1):
        d = (f"M{n(48 + side * 20)},{n(24)} C{n(48 + side * 38)},{n(20)} {n(48 + side * 38)},{n(48)} "
             f"{n(48 + side * 16)},{n(50)}")
        body += thick(d, 5.5, GOLD, ow)
    # base: a wooden step with a golden plate, the stem above it
    body += face_rrect(24, 74, 48, 16, 5, ow, WD2, WD1, WD3, depth=4)
    body.append(rect(36, 78, 24, 6, 2, fill=GOLD2, stroke=OUTLINE, stroke_width=n(ow * 0.5)))
    body.append(path("M42,56 L54,56 L56,68 C62,69 64,72 64,75 L32,75 C32,72 34,69 40,68 Z", fill=GOLD,
                     stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"))
    body.append(path("M50,58 L52,69 C57,70 59,72 60,74 L48,74 Z", fill=ORANGE))
    # the cup
    cup = "M20,12 L76,12 L75,28 C74,48 62,58 48,59 C34,58 22,48 21,28 Z"
    body.append(path(cup, fill=GOLD))
    body.append(path("M62,14 L75,14 L74,28 C73,46 62,56 48,58 C60,50 64,36 62,14 Z", fill=ORANGE))
    body.append(path(cup, fill="none", stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"))
    body.append(rect(16, 8, 64, 10, 5, fill=GOLD2, stroke=OUTLINE, stroke_width=n(ow)))
    body.append(path("M29,24 C29,36 33,44 39,49", fill="none", stroke=WHITE, stroke_width=n(ow * 1.1),
                     stroke_linecap="round", opacity="0.9"))
    body.append(path(poly_d(star_pts(48, 33, 11, 4.8)), fill=GOLD2, stroke=ORANGE, stroke_width=n(ow * 0.5),
                     stroke_linejoin="round"))
    return svg_doc(S, S, body)


def ui_icon_clock() -> str:
    ow = OWI
    cx, cy, r = 48, 54, 36
    body = []
    # crown button and side button of a stopwatch
    body.append(rect(41, 6, 14, 9, 3, fill=G3, stroke=OUTLINE, stroke_width=n(ow)))
    body.append(rect(44, 13, 8, 8, 1, fill=G2, stroke=OUTLINE, stroke_width=n(ow * 0.8)))
    body.append(group([rect(70, 18, 10, 9, 2.5, fill=G3, stroke=OUTLINE, stroke_width=n(ow * 0.9))],
                      transform="rotate(45 75 22.5)"))
    body += disc(cx, cy, r, ow, G3, G2, G5)
    body.append(circle(cx - 1, cy - 1, r - 9, fill=LIGHT, stroke=OUTLINE, stroke_width=n(ow * 0.8)))
    body.append(path(f"M{n(cx - 18)},{n(cy - 10)} A20,20 0 0 1 {n(cx - 8)},{n(cy - 20)}", fill="none", stroke=WHITE,
                     stroke_width=n(ow), stroke_linecap="round"))
    ticks = []
    for k in range(12):
        a = math.radians(30 * k)
        r0, r1 = (r - 16, r - 12) if k % 3 else (r - 18, r - 12)
        ticks.append(f"M{n(cx - 1 + r0 * math.cos(a))},{n(cy - 1 + r0 * math.sin(a))} "
                     f"L{n(cx - 1 + r1 * math.cos(a))},{n(cy - 1 + r1 * math.sin(a))}")
    body.append(path(" ".join(ticks), fill="none", stroke=WD2, stroke_width=n(ow * 0.7), stroke_linecap="round"))
    body += thick(f"M{n(cx - 1)},{n(cy - 1)} L{n(cx - 1)},{n(cy - 20)}", 4, WD1, ow * 0.35)
    body += thick(f"M{n(cx - 1)},{n(cy - 1)} L{n(cx + 11)},{n(cy + 6)}", 4, RED, ow * 0.35)
    body.append(circle(cx - 1, cy - 1, 4, fill=WD1, stroke=OUTLINE, stroke_width=n(ow * 0.4)))
    return svg_doc(S, S, body)


def ui_icon_play() -> str:
    ow = OWI
    pts = [(30, 16), (80, 48), (30, 80)]
    body = rounded_poly(pts, 9, ow, G3, G2, G5, [(27, 62), (27, 22), (44, 32)], shift=4)
    return svg_doc(S, S, body)


def ui_icon_pause() -> str:
    ow = OWI
    body = []
    for x in (20, 56):
        body += face_rrect(x, 14, 22, 68, 8, ow, G3, G2, None, depth=6)
        body.append(path(f"M{n(x + 6)},{n(24)} L{n(x + 6)},{n(54)}", fill="none", stroke=G5, stroke_width=n(ow),
                         stroke_linecap="round"))
    return svg_doc(S, S, body)


def ui_icon_star() -> str:
    return svg_doc(S, S, rating_star(48, 51, 43, OWI))


def ui_icon_challenges() -> str:
    return svg_doc(S, S, medal(48, 62, 28, OWI))


def ui_icon_store() -> str:
    ow = OWI
    body = []
    # posts and counter
    for x in (15, 75):
        body.append(rect(x, 30, 7, 52, 2, fill=WD2, stroke=OUTLINE, stroke_width=n(ow * 0.9)))
    body += face_rrect(8, 62, 80, 26, 5, ow, WD3, WD2, WD4, depth=5)
    body.append(path("M14,76 L82,76", fill="none", stroke=WD2, stroke_width=n(ow * 0.6), stroke_linecap="round"))
    # fruit on the counter: a red berry, a golden star fruit, grapes
    body += [circle(27, 55, 9, fill=RED, stroke=OUTLINE, stroke_width=n(ow * 0.8)),
             circle(24, 52, 2.6, fill=PINK)]
    body += leaf(28, 46, -60, 10, 3.5, ow * 0.6, G3, G2)
    body.append(path(poly_d(star_pts(48, 53, 11, 5.5)), fill=GOLD, stroke=OUTLINE, stroke_width=n(ow * 0.8),
                     stroke_linejoin="round"))
    body.append(circle(45, 50, 2, fill=WHITE, opacity="0.9"))
    for gx, gy in ((64, 50), (72, 50), (68, 57)):
        body.append(circle(gx, gy, 5.2, fill=PURPLE, stroke=OUTLINE, stroke_width=n(ow * 0.6)))
        body.append(circle(gx - 1.6, gy - 1.6, 1.6, fill=LILAC))
    # striped awning with a scalloped edge
    top = [(18, 10), (78, 10), (90, 32), (6, 32)]
    stripes = 6
    for k in range(stripes):
        t0, t1 = k / stripes, (k + 1) / stripes
        pts = [(18 + 60 * t0, 10), (18 + 60 * t1, 10), (6 + 84 * t1, 32), (6 + 84 * t0, 32)]
        body.append(path(poly_d(pts), fill=RED if k % 2 == 0 else LIGHT))
    scallop = "M6,32"
    for k in range(stripes):
        x0, x1 = 6 + 84 * k / stripes, 6 + 84 * (k + 1) / stripes
        scallop += f" Q{n((x0 + x1) / 2)},{n(46)} {n(x1)},32"
        body.append(path(f"M{n(x0)},32 Q{n((x0 + x1) / 2)},{n(46)} {n(x1)},32 Z", fill=RED if k % 2 == 0 else LIGHT))
    body.append(path(scallop + " L" + " L".join(f"{n(x)},{n(y)}" for x, y in (top[1], top[0])) + " Z", fill="none",
                     stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"))
    body.append(path("M6,32 L90,32", fill="none", stroke=OUTLINE, stroke_width=n(ow * 0.5)))
    body.append(path("M22,14 L44,14", fill="none", stroke=WHITE, stroke_width=n(ow * 0.8), stroke_linecap="round",
                     opacity="0.8"))
    return svg_doc(S, S, body)


def ui_icon_instructions() -> str:
    ow = OWI
    body = []
    # the sheet of the scroll between its two rolls
    body.append(rect(20, 16, 56, 66, 3, fill=LIGHT, stroke=OUTLINE, stroke_width=n(ow)))
    body.append(path("M70,20 L70,78", fill="none", stroke=WD4, stroke_width=n(ow * 1.4), stroke_linecap="round"))
    for y in (8, 74):
        body += face_rrect(12, y, 72, 14, 7, ow, WD4, WD3, LIGHT, depth=4)
        for x in (12, 84):
            body.append(circle(x, y + 7, 5.5, fill=WD2, stroke=OUTLINE, stroke_width=n(ow * 0.8)))
    # the question mark as a bold stroke and a dot
    q = "M36,37 C36,25 60,25 60,37 C60,46 48,46 48,55"
    body += thick(q, 10, G3, ow)
    body.append(path("M38,35 C39,30 44,28 48,28", fill="none", stroke=G5, stroke_width="3", stroke_linecap="round"))
    body.append(circle(48, 66, 6.5, fill=G3, stroke=OUTLINE, stroke_width=n(ow)))
    return svg_doc(S, S, body)


def ui_icon_exit() -> str:
    ow = OWI
    body = []
    door = "M12,88 L12,30 C12,16 22,8 34,8 C46,8 56,16 56,30 L56,88 Z"
    body.append(path("M6,90 L62,90", fill="none", stroke=OUTLINE, stroke_width=n(ow * 2), stroke_linecap="round"))
    body.append(path(door, fill=WD3, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"))
    body.append(path("M46,14 C52,18 55,24 55,30 L55,87 L46,87 Z", fill=WD2))
    body.append(path("M26,12 L26,86 M40,10 L40,86", fill="none", stroke=WD2, stroke_width=n(ow * 0.7),
                     stroke_linecap="round"))
    body.append(path("M18,28 C19,20 24,15 30,13", fill="none", stroke=WD4, stroke_width=n(ow), stroke_linecap="round"))
    body.append(path(door, fill="none", stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"))
    body.append(circle(46, 54, 4.5, fill=GOLD, stroke=OUTLINE, stroke_width=n(ow * 0.7)))
    # the arrow leading out
    body += thick("M44,62 L80,62", 10, G3, ow)
    body += arrow_head((92, 62), 0, 20, ow, G3)
    body.append(path("M46,59 L74,59", fill="none", stroke=G5, stroke_width="2.6", stroke_linecap="round"))
    return svg_doc(S, S, body)


def ui_icon_globe() -> str:
    ow = OWI
    cx, cy, r = 48, 48, 42
    body = disc(cx, cy, r, ow, CYAN, M3, ICE)[:2]
    # meridians and parallels, all inside the ball
    lines = [f"M{n(cx)},{n(cy - r)} L{n(cx)},{n(cy + r)}"]
    for k in (0.5, 0.85):
        lines.append(f"M{n(cx)},{n(cy - r)} A{n(r * k * 0.6)},{n(r)} 0 0 0 {n(cx)},{n(cy + r)} "
                     f"A{n(r * k * 0.6)},{n(r)} 0 0 0 {n(cx)},{n(cy - r)}")
    for dy in (-0.5, 0, 0.5):
        half = r * math.sqrt(1 - dy * dy)
        lines.append(f"M{n(cx - half)},{n(cy + dy * r)} L{n(cx + half)},{n(cy + dy * r)}")
    body.append(path(" ".join(lines), fill="none", stroke=ICE, stroke_width=n(ow * 0.6), opacity="0.8"))
    # land: blobs well inside the rim
    lands = [[(20, 30), (30, 18), (44, 16), (48, 26), (40, 34), (42, 44), (32, 50), (24, 44)],
             [(56, 40), (66, 34), (80, 38), (82, 52), (74, 66), (64, 72), (58, 60)],
             [(30, 64), (40, 62), (44, 72), (36, 80), (28, 74)]]
    for pts in lands:
        d = smooth_d(pts)
        body.append(path(d, fill=G3, stroke=OUTLINE, stroke_width=n(ow * 0.7), stroke_linejoin="round"))
    body.append(path(smooth_d([(62, 44), (70, 40), (76, 46), (68, 50)]), fill=G4))
    body.append(path(smooth_d([(26, 32), (32, 24), (40, 22), (34, 30)]), fill=G4))
    body.append(path(f"M{n(cx - 30)},{n(cy - 12)} A34,34 0 0 1 {n(cx - 14)},{n(cy - 30)}", fill="none", stroke=WHITE,
                     stroke_width=n(ow * 1.1), stroke_linecap="round", opacity="0.9"))
    body.append(circle(cx, cy, r, fill="none", stroke=OUTLINE, stroke_width=n(ow)))
    return svg_doc(S, S, body)


def ui_icon_video() -> str:
    ow = OWI
    body = [rect(6, 16, 84, 64, 10, fill=WD1, stroke=OUTLINE, stroke_width=n(ow))]
    holes = []
    for k in range(7):
        x = 14 + k * 11.4
        for y in (21, 69):
            holes.append(rect(x - 3, y, 6, 6, 1.5, fill=LIGHT, opacity="0.9"))
    body += holes
    body += face_rrect(16, 30, 64, 36, 6, ow * 0.8, RED, dark(RED, 0.25), PINK, depth=4)
    body += rounded_poly([(41, 38), (59, 48), (41, 58)], 3, ow * 0.7, LIGHT, WD4, shift=1.2)
    return svg_doc(S, S, body)


def ui_icon_wifi_off() -> str:
    ow = OWI
    cx, cy = 48, 82
    body = []
    for r in (18, 35, 52):
        a0, a1 = math.radians(-135), math.radians(-45)
        d = (f"M{n(cx + r * math.cos(a0))},{n(cy + r * math.sin(a0))} A{n(r)},{n(r)} 0 0 1 "
             f"{n(cx + r * math.cos(a1))},{n(cy + r * math.sin(a1))}")
        body += thick(d, 10, M3, ow)
        b0, b1 = math.radians(-128), math.radians(-105)
        body.append(path(f"M{n(cx + (r - 1) * math.cos(b0))},{n(cy + (r - 1) * math.sin(b0))} A{n(r - 1)},{n(r - 1)} 0 0 1 "
                         f"{n(cx + (r - 1) * math.cos(b1))},{n(cy + (r - 1) * math.sin(b1))}", fill="none", stroke=M4,
                         stroke_width="3", stroke_linecap="round"))
    body.append(circle(cx, cy - 4, 8, fill=M3, stroke=OUTLINE, stroke_width=n(ow)))
    # crossed out as ui_music_off is
    x = "M16,18 L80,82"
    body += thick(x, 12, RED, ow)
    body.append(path("M19,21 L35,37", fill="none", stroke=PINK, stroke_width="4", stroke_linecap="round"))
    return svg_doc(S, S, body)


def ui_icon_rotate() -> str:
    ow = OWI
    body = [group(phone(8, 8, 30, 50, ow * 0.9, screen=LIGHT), opacity="0.5")]
    body += phone(34, 52, 56, 34, ow)
    # curved arrow from the upright phone round to the lying one
    body += thick("M42,16 C62,12 76,22 78,38", 8, G3, ow)
    body += arrow_head((78, 50), 90, 15, ow, G3)
    body.append(path("M46,15 C56,13 64,15 70,20", fill="none", stroke=G5, stroke_width="2.4", stroke_linecap="round"))
    return svg_doc(S, S, body)


# ---------------------------------------------------------------- buttons and plates

def cap(x, y, w, h, radii, ow, face, rim, edge, depth, hi=WHITE) -> list[str]:
    """A raised plate: a drop shadow, the edge colour showing depth below, the rim, the face inset,
    highlights on the upper left and the outline. radii: one radius or (tl, tr, br, bl)."""
    rr = radii if isinstance(radii, tuple) else (radii,) * 4
    tl, tr, br, bl = rr
    k = ow * 0.8
    out = [path(rrect_d(x + ow * 0.4, y + ow * 1.2, w, h, *rr), fill=OUTLINE, opacity="0.25")]
    out.append(path(rrect_d(x, y, w, h, *rr), fill=edge))
    out.append(path(rrect_d(x, y, w, h - depth, tl, tr, max(1.0, br * 0.8), max(1.0, bl * 0.8)), fill=rim))
    out.append(path(rrect_d(x + k, y + k * 0.9, w - 2 * k, h - depth - k * 1.9, max(1.0, tl - k), max(1.0, tr - k),
                            max(1.0, br * 0.8 - k), max(1.0, bl * 0.8 - k)), fill=face))
    if hi:
        out.append(path(f"M{n(x + tl * 0.8)},{n(y + ow * 2.1)} L{n(x + w * 0.42)},{n(y + ow * 2.1)}", fill="none",
                        stroke=hi, stroke_width=n(ow * 0.9), stroke_linecap="round", opacity="0.9"))
        out.append(path(f"M{n(x + ow * 2.2)},{n(y + tl * 0.8)} L{n(x + ow * 2.2)},{n(y + (h - depth) * 0.55)}",
                        fill="none", stroke=hi, stroke_width=n(ow * 0.9), stroke_linecap="round", opacity="0.9"))
    out.append(path(rrect_d(x, y, w, h, *rr), fill="none", stroke=OUTLINE, stroke_width=n(ow)))
    return out


def ui_plus() -> str:
    s = 72
    ow = s * 0.04
    body = disc(36, 36, 32, ow, G3, G2, G5)
    body += plus_shape(35.5, 35.5, 19, 6.5, ow, fill=LIGHT, shade=WD4, hi=WHITE)
    return svg_doc(s, s, body)


def ui_info() -> str:
    s = 80
    ow = s * 0.04
    body = disc(40, 40, 35, ow, M3, M2, M4)
    body.append(circle(39, 22.5, 6.5, fill=LIGHT, stroke=OUTLINE, stroke_width=n(ow)))
    body += face_rrect(33, 33, 12, 30, 4.5, ow, LIGHT, WD4, None, depth=3)
    return svg_doc(s, s, body)


def ui_close() -> str:
    ow = OWI
    body = disc(48, 48, 42, ow, RED, dark(RED, 0.25), PINK)
    body += thick("M33,33 L62,62 M62,33 L33,62", 12, LIGHT, ow)
    body.append(path("M34,34 L44,44", fill="none", stroke=WHITE, stroke_width="3.5", stroke_linecap="round"))
    body.append(path("M38,60 L46,52 M52,46 L60,38", fill="none", stroke=WD4, stroke_width="3",
                     stroke_linecap="round", transform="translate(2.5 2.5)"))
    return svg_doc(S, S, body)


def ui_dropdown() -> str:
    w, h = 420, 96
    ow = h * 0.04
    body = cap(6, 5, 406, 82, 30, ow, LIGHT, WD4, WD3, 10)
    body.append(path("M340,18 L340,66", fill="none", stroke=WD4, stroke_width=n(ow * 0.9), stroke_linecap="round"))
    body += rounded_poly([(362, 34), (392, 34), (377, 53)], 3.5, ow, WD2, WD1, shift=1.4)
    return svg_doc(w, h, body)


def ui_key(w: int) -> str:
    h = 96
    ow = h * 0.04
    body = cap(6, 5, w - 12, 84, 16, ow, LIGHT, WD4, WD3, 14)
    return svg_doc(w, h, body)


def ui_tab() -> str:
    w, h = 220, 120
    ow = h * 0.04
    body = cap(6, 6, 208, 106, (40, 40, 16, 16), ow, LIGHT, WD4, WD4, 12)
    body += leaf(188, 26, -20, 26, 9, ow * 0.75, G5, G4)
    body += leaf(188, 26, -70, 20, 7, ow * 0.75, G5, G4)
    return svg_doc(w, h, body)


def ui_select_button() -> str:
    """White-faced, so that the game's multiply tint gives its face exactly the tint colour."""
    w, h = 300, 96
    ow = h * 0.04
    body = cap(6, 5, 288, 82, 36, ow, WHITE, "#E3E3E3", "#A8A8A8", 11, hi=None)
    return svg_doc(w, h, body)


def ui_plate() -> str:
    w, h = 360, 100
    ow = h * 0.04
    rng = random.Random(41)
    body = board(44, 17, 306, 70, 24, ow, 15, rng)
    body += leaf(338, 22, -50, 20, 7, ow * 0.8, G3, G2)
    body += leaf(338, 22, -10, 18, 6.5, ow * 0.8, G4, G2)
    # a round wooden frame at the left, its light middle holds the icon
    body.append(circle(51.5, 52, 44, fill=OUTLINE, opacity="0.3"))
    body += disc(50, 50, 44, ow, WD3, WD2, WD4)
    body.append(circle(50, 50, 34, fill=WD1, stroke=OUTLINE, stroke_width=n(ow * 0.7)))
    body.append(circle(50, 50, 32.5, fill=WD4))
    body.append(circle(50, 51.5, 31, fill=LIGHT))
    for a in (-135, -45, 45, 135):
        x, y = 50 + 39 * math.cos(math.radians(a)), 50 + 39 * math.sin(math.radians(a))
        body.append(circle(x, y, 2.6, fill=WD1, stroke=OUTLINE, stroke_width=n(ow * 0.35)))
    return svg_doc(w, h, body)


# ---------------------------------------------------------------- boards

REDWOOD = (mix(RED, OUTLINE, 0.55), mix(RED, WD1, 0.4), mix(RED, WD3, 0.42), mix(PINK, LIGHT, 0.4))


def leaf_tuft(x, y, ow, side, flower_col, big) -> list[str]:
    """Three leaves and a flower sprouting from a corner; side -1 spreads them to the left, +1 to the
    right."""
    out = leaf(x, y, -90 - side * 55, 60 * big, 21 * big, ow, G3, G2)
    out += leaf(x, y, -90 - side * 15, 48 * big, 17 * big, ow, G4, G2)
    out += leaf(x, y, 90 - side * 90, 44 * big, 16 * big, ow, G2, G1)
    return out + flower(x, y, 10 * big, flower_col, ow)


def end_leaves(x, y, side, ow, flower_col, big=1.0) -> list[str]:
    """Three leaves and a flower at the end of a long strip, pointing out (side -1: to the left)."""
    out = leaf(x, y, 90 - side * 90, 58 * big, 20 * big, ow, G3, G2, 0.2)
    out += leaf(x, y, 90 - side * 90 - side * 40, 50 * big, 17 * big, ow, G4, G2)
    out += leaf(x, y, 90 - side * 90 + side * 40, 48 * big, 17 * big, ow, G2, G1)
    return out + flower(x, y, 10 * big, flower_col, ow)


def leafy_strip(x, y, w, h, r, ow, frame, rng, leaf_y, big=1.0) -> list[str]:
    """A long board with leaves and a flower at both ends, a pink one at the left, a golden one at
    the right; leaf_y is the row the leaves sprout from."""
    out = board(x, y, w, h, r, ow, frame, rng)
    for lx, side, col in ((x + 6, -1, PINK), (x + w - 6, 1, GOLD)):
        out += end_leaves(lx, leaf_y, side, ow, col, big)
    return out


def ui_title_banner() -> str:
    """A sign hung on two vines; its plain light middle (x 78..1022, y 110..252) takes the title."""
    w, h = 1100, 300
    ow = 10.0
    rng = random.Random(51)
    defs: list[str] = []
    body = []
    # the vines the sign hangs from, coming down from above the picture
    for x0, x1 in ((236, 250), (864, 850)):
        body += vine_along([(x0 - 14, -30), (x0 + 10, 8), (x1 - 10, 46), (x1, 86)], ow, rng, 40)
    body += board(40, 72, 1020, 218, 52, ow, 38, rng)
    top = [(26, 150), (44, 92), (120, 76), (240, 86), (370, 72), (500, 84), (630, 70), (760, 84), (880, 72),
           (980, 82), (1056, 94), (1074, 150)]
    body += vine_along(top, ow, rng, 48)
    for fx, fy, col in ((240, 86, PINK), (500, 84, GOLD), (630, 70, PINK), (880, 72, GOLD), (370, 72, GOLD)):
        body += flower(fx, fy, 13, col, ow)
    # leaves behind the fruit at both ends
    for x, side in ((46, -1), (1054, 1)):
        body += leaf(x, 150, 90 - side * 90 - side * 30, 70, 25, ow * 0.8, G2, G1)
        body += leaf(x, 150, 90 - side * 90 + side * 35, 64, 22, ow * 0.8, G3, G2)
    # the fruit: berry and star fruit at the left, grapes and dragon fruit at the right
    body.append(fruit("rare", -2, 176, 116, "fr", defs, -16))
    body.append(fruit("common", -10, 42, 132, "fc", defs, -10))
    body.append(fruit("legendary", 978, 170, 124, "fl", defs, 10))
    body.append(fruit("epic", 964, 36, 134, "fe", defs, 8))
    return svg_doc(w, h, body, defs)


def ui_card() -> str:
    w, h = 380, 520
    ow = 8.0
    rng = random.Random(61)
    defs = [rad_grad("pic", 190, 160, 130, [(0, LEMON, 0.55), (0.6, GOLD2, 0.25), (1, GOLD2, 0)])]
    body = board(12, 22, 356, 486, 40, ow, 30, rng)
    # a soft glow where the item's picture goes
    body.append(circle(190, 160, 130, fill="url(#pic)"))
    body += vine_along([(6, 110), (20, 50), (90, 30), (190, 40), (290, 28), (356, 46), (370, 100)], ow, rng, 38)
    body += vine_along([(20, 50), (30, 150), (20, 230)], ow, rng, 32)
    body += flower(90, 30, 11, PINK, ow)
    body += flower(290, 28, 11, GOLD, ow)
    body += flower(30, 150, 9, GOLD, ow)
    return svg_doc(w, h, body, defs)


def chain(x0, y0, x1, y1, link, ow) -> list[str]:
    """A chain of links from (x0, y0) to (x1, y1), open rings and links seen edge-on by turns."""
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
    count = int(math.hypot(x1 - x0, y1 - y0) / link) // 2 * 2  # rings at both ends
    flat_links, rings = [], []
    for i in range(count + 1):
        t = i / count
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        tr = f"rotate({n(ang)} {n(x)} {n(y)})"
        if i % 2:
            flat_links.append(ellipse(x, y, link * 0.62, link * 0.16, fill=STEEL_SH, stroke=OUTLINE,
                                      stroke_width=n(ow * 0.7), transform=tr))
        else:
            rings += [ellipse(x, y, link * 0.6, link * 0.34, fill="none", stroke=OUTLINE, stroke_width=n(link * 0.26 + ow),
                              transform=tr),
                      ellipse(x, y, link * 0.6, link * 0.34, fill="none", stroke=STEEL, stroke_width=n(link * 0.26),
                              transform=tr)]
    return rings + flat_links


def ui_lock_cover() -> str:
    """Laid over ui_card: the same outline, darkened, with chains and a padlock."""
    w, h = 380, 520
    ow = 8.0
    body = [rect(12, 22, 356, 486, 40, fill=OUTLINE, opacity="0.62")]
    body += chain(56, 80, 324, 450, 30, ow * 0.5)
    body += chain(324, 80, 56, 450, 30, ow * 0.5)
    body.append(circle(190, 272, 92, fill=OUTLINE, opacity="0.35"))
    body += padlock(190, 262, 150, ow * 0.9)
    return svg_doc(w, h, body)


def bubble_d(x, y, w, h, r, tx, tw, th, lean=-1) -> str:
    """A rounded box with a speech tail under it; the tail's base is tw wide about tx, its tip th below,
    leaning to the left (lean -1) or to the right (lean 1)."""
    b = y + h
    # The curve from the base's right end to the tip, and its control from the tip back to the left end.
    if lean < 0:
        c1, tip, c2 = (tx + tw * 0.12, b + th * 0.45), (tx - tw * 0.18, b + th), (tx - tw * 0.3, b + th * 0.4)
    else:
        c1, tip, c2 = (tx + tw * 0.3, b + th * 0.4), (tx + tw * 0.18, b + th), (tx - tw * 0.12, b + th * 0.45)
    return (f"M{n(x + r)},{n(y)} L{n(x + w - r)},{n(y)} Q{n(x + w)},{n(y)} {n(x + w)},{n(y + r)} "
            f"L{n(x + w)},{n(b - r)} Q{n(x + w)},{n(b)} {n(x + w - r)},{n(b)} "
            f"L{n(tx + tw / 2)},{n(b)} Q{n(c1[0])},{n(c1[1])} {n(tip[0])},{n(tip[1])} "
            f"Q{n(c2[0])},{n(c2[1])} {n(tx - tw / 2)},{n(b)} "
            f"L{n(x + r)},{n(b)} Q{n(x)},{n(b)} {n(x)},{n(b - r)} L{n(x)},{n(y + r)} Q{n(x)},{n(y)} {n(x + r)},{n(y)} Z")


def ui_bubble(tx=392, lean=-1) -> str:
    """The rim is a stroke along one path, so it runs round the tail as thick as round the box. The
    tail stands at tx: near the middle, or near one end for a bubble that opens away from a screen's
    edge."""
    w, h = 760, 420
    ow, rim = 8.0, 14.0
    e = rim + ow
    x, y, bw, bh, r = e + 6, e + 38, w - 2 * e - 12, 272, 46
    tw, th = 136, 70
    d = bubble_d(x, y, bw, bh, r, tx, tw, th, lean)
    body = [path(d, fill=OUTLINE, stroke=OUTLINE, stroke_width=n(2 * e), stroke_linejoin="round", opacity="0.3",
                 transform=f"translate({n(ow * 0.6)} {n(ow)})"),
            path(d, fill="none", stroke=OUTLINE, stroke_width=n(2 * e), stroke_linejoin="round"),
            path(d, fill=LIGHT),
            path(f"M{n(x + r)},{n(y + rim + ow + 6)} L{n(x + bw - r)},{n(y + rim + ow + 6)}", fill="none", stroke=WD4,
                 stroke_width="10", stroke_linecap="round"),
            path(d, fill="none", stroke=OUTLINE, stroke_width=n(2 * rim + 1.2 * ow), stroke_linejoin="round"),
            path(d, fill="none", stroke=WD3, stroke_width=n(2 * rim), stroke_linejoin="round"),
            path(f"M{n(x + r * 0.6)},{n(y - rim * 0.45)} L{n(x + bw - r * 0.6)},{n(y - rim * 0.45)}", fill="none",
                 stroke=WD4, stroke_width=n(ow * 0.7), stroke_linecap="round"),
            path(f"M{n(x + r)},{n(y + rim * 0.45)} L{n(x + bw * 0.4)},{n(y + rim * 0.45)}", fill="none",
                 stroke=WD2, stroke_width=n(ow * 0.5), stroke_linecap="round", opacity="0.6")]
    body += leaf_tuft(x + 30, y - 4, ow * 0.8, 1, PINK, 1.1)
    body += leaf(x + bw - 20, y - 6, -35, 50, 18, ow * 0.8, G3, G2)
    body += leaf(x + bw - 20, y - 6, -95, 44, 16, ow * 0.8, G4, G2)
    body += flower(x + bw - 20, y - 6, 9, GOLD, ow)
    return svg_doc(w, h, body)


def ui_notice() -> str:
    w, h = 560, 160
    ow = 6.0
    rng = random.Random(71)
    body = board(12, 16, 536, 130, 34, ow, 24, rng, woods=REDWOOD)
    body += leaf(30, 26, -130, 32, 11, ow * 0.8, G3, G2)
    body += leaf(30, 26, -75, 28, 10, ow * 0.8, G4, G2)
    body += leaf(530, 26, -50, 32, 11, ow * 0.8, G3, G2)
    body += leaf(530, 26, -105, 28, 10, ow * 0.8, G4, G2)
    return svg_doc(w, h, body)


def ui_row() -> str:
    w, h = 1500, 140
    ow = 6.0
    rng = random.Random(81)
    return svg_doc(w, h, leafy_strip(40, 16, 1420, 110, 34, ow, 20, rng, 71, 0.9))


def ui_howto_card(w: int) -> str:
    """A board for one topic of the instructions page, one or two grid cells wide: a thin wooden
    frame round a big light middle for the pictures and the words, a sprout at its upper right
    corner."""
    h = 270
    ow = 5.0
    rng = random.Random(83)
    body = board(8, 10, w - 16, 248, 26, ow, 16, rng)
    body += leaf(w - 22, 18, -40, 22, 8, ow * 0.8, G3, G2)
    body += leaf(w - 22, 18, 0, 19, 7, ow * 0.8, G4, G2)
    return svg_doc(w, h, body)


def ui_challenge(done: bool) -> str:
    s = 110
    ow = s * 0.04
    body = medal(54, 72, 31, ow, done)
    if done:
        k = 0.5
        body.append(moved(check_items(ow / k), 110 - 120 * k - 2, 110 - 120 * k - 4, k))
    return svg_doc(s, s, body)


def ui_stars() -> str:
    w, h = 520, 110
    ow = h * 0.04
    body = []
    for i in range(5):
        body += rating_star(52 + 104 * i, 58, 49, ow)
    return svg_doc(w, h, body)


# ---------------------------------------------------------------- advertisements

def ad_card_bg() -> str:
    w, h = 1920, 1080
    ow = 12.0
    cx, cy = 960, 540
    rng = random.Random(91)
    defs = [rad_grad("sky", cx, cy, 1100, [(0, G4, 1), (0.45, G3, 1), (1, G1, 1)]),
            rad_grad("sun", cx, cy, 900, [(0, LEMON, 0.9), (0.35, GOLD2, 0.55), (0.7, GOLD2, 0.15), (1, GOLD2, 0)])]
    body = [rect(0, 0, w, h, fill="url(#sky)")]
    # sun rays turning round the middle
    rays = []
    count = 28
    for i in range(count):
        if i % 2:
            continue
        a0 = math.radians(360 * i / count - 90)
        a1 = math.radians(360 * (i + 1) / count - 90)
        rays.append(poly_d([(cx, cy), (cx + 1400 * math.cos(a0), cy + 1400 * math.sin(a0)),
                            (cx + 1400 * math.cos(a1), cy + 1400 * math.sin(a1))]))
    body.append(path(" ".join(rays), fill=G5, opacity="0.22"))
    body.append(circle(cx, cy, 900, fill="url(#sun)"))
    # leaves reaching in from the four corners
    for (x, y, base) in ((0, 0, 45), (w, 0, 135), (0, h, -45), (w, h, -135)):
        for k, (da, length, col) in enumerate(((-28, 300, G2), (28, 300, G2), (-10, 250, G3), (12, 230, G3),
                                                (0, 180, G4))):
            body += leaf(x, y, base + da + rng.uniform(-4, 4), length * rng.uniform(0.92, 1.05),
                         length * 0.34, ow, col, G1 if col == G2 else G2, rng.uniform(-0.2, 0.2))
    # vines hanging from the top between the leaves
    for x0 in (430, 1490):
        body += vine_along([(x0, -20), (x0 + 24, 60), (x0 - 10, 130), (x0 + 16, 200)], ow, rng, 54)
    # vines down both sides of the screen, between the corner leaves
    for x0, side in ((96, 1), (1824, -1)):
        body += vine_along([(x0 - side * 110, 250), (x0, 330), (x0 + side * 40, 460), (x0 - side * 10, 600),
                            (x0 + side * 36, 730), (x0 - side * 100, 830)], ow, rng, 60)
    for x, y, col in ((136, 460, PINK), (86, 600, GOLD), (1784, 460, GOLD), (1834, 600, PINK)):
        body += flower(x, y, 17, col, ow)
    body += board(300, 170, 1320, 780, 64, ow, 66, rng)
    top = [(280, 320), (300, 200), (420, 168), (600, 186), (780, 164), (960, 184), (1140, 164), (1320, 186),
           (1500, 168), (1620, 200), (1640, 320)]
    body += vine_along(top, ow, rng, 62)
    for fx, fy, col in ((600, 186, PINK), (960, 184, GOLD), (1320, 186, PINK), (300, 200, GOLD), (1620, 200, PINK)):
        body += flower(fx, fy, 17, col, ow)
    # fruits on the board's corners
    body.append(fruit("common", 170, 66, 240, "fc", defs, -12))
    body.append(fruit("rare", 1510, 60, 240, "fr", defs, 12))
    body.append(fruit("epic", 172, 774, 250, "fe", defs, -8))
    body.append(fruit("legendary", 1494, 764, 260, "fl", defs, 8))
    return svg_doc(w, h, body, defs)


def ad_banner() -> str:
    w, h = 1280, 120
    ow = 5.0
    rng = random.Random(95)
    return svg_doc(w, h, leafy_strip(50, 14, 1180, 94, 28, ow, 16, rng, 60))


# ---------------------------------------------------------------- store tab icons (96 x 96)

def ui_tab_characters() -> str:
    defs, g = embed(hero_face_doc("tc"), 2, 6, 92, 84)
    return svg_doc(S, S, [g], defs)


def ui_tab_enemies() -> str:
    defs, g = embed(orc_face_doc("te"), 6, 2, 84, 92)
    return svg_doc(S, S, [g], defs)


def ui_tab_backpacks() -> str:
    doc = characters.backpack("1", False)
    d, g = embed(doc, 0, 0, 50)
    # the pack stands in the lower left of its 50 x 50 picture
    defs, g = embed(cropped([g], d, 0.0, 14.5, 33.0, 35.5), 4, 4, 88, 88)
    return svg_doc(S, S, [g], defs)


def ui_tab_spells() -> str:
    ow = OWI
    k1, k2 = 0.56, 0.52
    body = [moved(potion_flask(ow / k1), 4 - 36 * k1, 14 - 18 * k1, k1),
            moved(power_fist(ow / k2), 92 - 138 * k2, 94 - 128 * k2, k2)]
    return svg_doc(S, S, body)


def ui_tab_coinsgems() -> str:
    ow = OWI
    k1, k2 = 0.82, 0.74
    body = [moved(coin_items(ow / k1), 2, 2, k1),
            moved(gem_items(ow / k2), 94 - 78 * k2, 94 - 76 * k2, k2)]
    return svg_doc(S, S, body)


def ui_tab_maps() -> str:
    ow = OWI
    paper, paper_sh = mix(WD4, LIGHT, 0.55), WD4
    body = [rect(16, 20, 64, 60, 2, fill=paper_sh, stroke=OUTLINE, stroke_width=n(ow)),
            rect(16, 20, 62, 56, 2, fill=paper)]
    body.append(rect(16, 20, 64, 60, 2, fill="none", stroke=OUTLINE, stroke_width=n(ow)))
    # a dotted trail to the red cross
    body.append(path("M30,70 C40,66 44,74 54,66 C62,60 58,52 66,46", fill="none", stroke=RED,
                     stroke_width=n(ow * 0.8), stroke_linecap="round", stroke_dasharray=f"{n(ow * 0.4)} {n(ow * 1.3)}"))
    body += thick("M62,34 L72,44 M72,34 L62,44", 4.5, RED, ow * 0.6)
    # a jungle tree on the map
    body.append(rect(31, 44, 7, 20, 2, fill=WD2, stroke=OUTLINE, stroke_width=n(ow * 0.7)))
    canopy = [(22, 42), (24, 32), (32, 26), (42, 28), (46, 38), (42, 46), (30, 48)]
    body.append(path(smooth_d(canopy), fill=G3, stroke=OUTLINE, stroke_width=n(ow * 0.8), stroke_linejoin="round"))
    body.append(path(smooth_d([(27, 36), (31, 30), (37, 30), (33, 36)]), fill=G5))
    body.append(path("M36,44 C40,46 44,42 44,38", fill="none", stroke=G2, stroke_width="3", stroke_linecap="round"))
    # the two rolls
    for x in (8, 76):
        body += face_rrect(x, 12, 14, 76, 7, ow, WD4, WD3, LIGHT, depth=4)
        body.append(ellipse(x + 7, 12 + 3, 4.5, 2.2, fill=WD2))
    return svg_doc(S, S, body)


# ---------------------------------------------------------------- the launcher icon

def icon_tandleberry() -> str:
    s = 256
    ow = s * 0.04
    body = []
    # a leaf behind the badge, reaching out at the upper right, a smaller one at the left
    body += leaf(180, 58, -38, 80, 30, ow * 0.8, G4, G2, 0.2)
    body += leaf(70, 52, -150, 56, 21, ow * 0.8, G3, G2, -0.2)
    body += disc(128, 134, 114, ow, G3, G2, G5)
    body.append(circle(127, 133, 97, fill=G2, stroke=OUTLINE, stroke_width=n(ow * 0.5)))
    body.append(circle(125, 131, 93, fill=mix(G3, G2, 0.35)))
    defs, g = embed(hero_face_doc("ic"), 14, 38, 228, 200)
    body.append(g)
    return svg_doc(s, s, body, defs)


def main() -> None:
    pictures = {
        "ui_title_banner": ui_title_banner(),
        "ui_plate": ui_plate(),
        "ui_icon_trophy": ui_icon_trophy(),
        "ui_icon_clock": ui_icon_clock(),
        "ui_icon_play": ui_icon_play(),
        "ui_icon_store": ui_icon_store(),
        "ui_icon_challenges": ui_icon_challenges(),
        "ui_icon_instructions": ui_icon_instructions(),
        "ui_icon_exit": ui_icon_exit(),
        "ui_icon_globe": ui_icon_globe(),
        "ui_icon_video": ui_icon_video(),
        "ui_icon_star": ui_icon_star(),
        "ui_icon_wifi_off": ui_icon_wifi_off(),
        "ui_icon_pause": ui_icon_pause(),
        "ui_icon_rotate": ui_icon_rotate(),
        "ui_plus": ui_plus(),
        "ui_dropdown": ui_dropdown(),
        "ui_key": ui_key(96),
        "ui_key_wide": ui_key(240),
        "ui_tab": ui_tab(),
        "ui_card": ui_card(),
        "ui_select_button": ui_select_button(),
        "ui_info": ui_info(),
        "ui_bubble": ui_bubble(),
        "ui_bubble_left": ui_bubble(150, -1),
        "ui_bubble_right": ui_bubble(610, 1),
        "ui_notice": ui_notice(),
        "ui_lock_cover": ui_lock_cover(),
        "ui_tab_characters": ui_tab_characters(),
        "ui_tab_enemies": ui_tab_enemies(),
        "ui_tab_backpacks": ui_tab_backpacks(),
        "ui_tab_spells": ui_tab_spells(),
        "ui_tab_coinsgems": ui_tab_coinsgems(),
        "ui_tab_maps": ui_tab_maps(),
        "ui_row": ui_row(),
        "ui_howto_card": ui_howto_card(600),
        "ui_howto_card_wide": ui_howto_card(1220),
        "ui_challenge_todo": ui_challenge(False),
        "ui_challenge_done": ui_challenge(True),
        "ad_card_bg": ad_card_bg(),
        "ui_close": ui_close(),
        "ad_banner": ad_banner(),
        "ui_stars": ui_stars(),
        "icon_tandleberry": icon_tandleberry(),
    }
    for name, text in pictures.items():
        write(f"{name}.svg", text)
    print(f"wrote {len(pictures)} pictures")


if __name__ == "__main__":
    main()
