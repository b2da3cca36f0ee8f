#!/usr/bin/env python3
"""Draws the visual effects (fx_*.svg) and the bobbing decorations (deco_*.svg).

Every picture is laid out at 400 viewBox units per world unit, so its proportions match the size the
game gives it (e.g. fx_jumpdust is 0.9 x 0.4 world units -> viewBox 0 0 360 160).

Run:  python3 scripts/art/effects.py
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

from svgkit import (  # noqa: E402
    OUTLINE, G1, G2, G3, G4, G5, WD1, WD2, WD3, WD4, M4, RED, PINK, GOLD, GOLD2, PURPLE, LILAC, CYAN,
    MAGENTA, LEMON, POISON, LIGHT, ICE, WHITE,
    n, el, path, circle, ellipse, group, poly_d, smooth_d, star_d, leaf_d, lin_grad, rad_grad, svg_doc, write,
    plus_d, plus_shape)

U = 400  # viewBox units per world unit

# colours of the effects only (docs/art.md)
DUST, DUST_SH = "#E8DFD0", "#BFB3A1"
SMOKE, SMOKE_MID, SMOKE_SH = "#B8A9C9", "#8C7A9E", "#5E4F73"


# ---------------------------------------------------------------- shapes of the effects

def sparkle_d(cx, cy, r, pinch=0.18, rot=0.0) -> str:
    """A four-point sparkle with concave sides."""
    pts = []
    for i in range(4):
        a = math.radians(rot + 90 * i - 90)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = f"M{n(pts[0][0])},{n(pts[0][1])}"
    for i in range(4):
        b = pts[(i + 1) % 4]
        d += f" Q{n(cx + (pts[i][0] + b[0] - 2 * cx) * pinch)},{n(cy + (pts[i][1] + b[1] - 2 * cy) * pinch)} {n(b[0])},{n(b[1])}"
    return d + " Z"


def burst_d(cx, cy, r_out, r_in, spikes, rng: random.Random, rot=0.0) -> str:
    pts = []
    for i in range(spikes * 2):
        r = (r_out * rng.uniform(0.8, 1.1)) if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / spikes)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly_d(pts)


def drop_d(cx, cy, r, ang=-90.0, stretch=1.9) -> str:
    """A teardrop whose round end (radius r) is at (cx, cy) and whose point lies toward ang."""
    a = math.radians(ang)
    tx, ty = cx + math.cos(a) * r * stretch, cy + math.sin(a) * r * stretch
    px_, py_ = -math.sin(a), math.cos(a)
    l = (cx + px_ * r, cy + py_ * r)
    rr = (cx - px_ * r, cy - py_ * r)
    back = (cx - math.cos(a) * r, cy - math.sin(a) * r)
    k = 0.55 * r
    return (f"M{n(tx)},{n(ty)} Q{n(l[0] + math.cos(a) * r * 0.6)},{n(l[1] + math.sin(a) * r * 0.6)} {n(l[0])},{n(l[1])} "
            f"C{n(l[0] - math.cos(a) * k)},{n(l[1] - math.sin(a) * k)} {n(back[0] + px_ * k)},{n(back[1] + py_ * k)} "
            f"{n(back[0])},{n(back[1])} "
            f"C{n(back[0] - px_ * k)},{n(back[1] - py_ * k)} {n(rr[0] - math.cos(a) * k)},{n(rr[1] - math.sin(a) * k)} "
            f"{n(rr[0])},{n(rr[1])} Q{n(rr[0] + math.cos(a) * r * 0.6)},{n(rr[1] + math.sin(a) * r * 0.6)} {n(tx)},{n(ty)} Z")


# ---------------------------------------------------------------- cartoon building blocks

def puffs(circles, base, shade, hi, ow, hi_alpha=0.9) -> list[str]:
    """A cloud made of overlapping circles (cx, cy, r) with one outline round the whole union."""
    out = [circle(cx, cy, r + ow, fill=OUTLINE) for cx, cy, r in circles]
    out += [circle(cx, cy, r, fill=shade) for cx, cy, r in circles]
    out += [circle(cx - r * 0.14, cy - r * 0.16, r * 0.8, fill=base) for cx, cy, r in circles]
    out += [ellipse(cx - r * 0.38, cy - r * 0.42, r * 0.26, r * 0.17, fill=hi, opacity=f"{hi_alpha}",
                    transform=f"rotate(-30 {n(cx - r * 0.38)} {n(cy - r * 0.42)})") for cx, cy, r in circles if r > 9]
    return out


def star_shape(cx, cy, r, ow, fill=LEMON, shade=GOLD, rot=-90.0) -> list[str]:
    return [path(star_d(cx, cy, r, r * 0.5, 5, rot), fill=shade, stroke=OUTLINE, stroke_width=n(ow),
                 stroke_linejoin="round"),
            path(star_d(cx - r * 0.08, cy - r * 0.08, r * 0.78, r * 0.38, 5, rot), fill=fill),
            circle(cx - r * 0.22, cy - r * 0.2, r * 0.13, fill=WHITE, opacity="0.9")]


def sparkle_shape(cx, cy, r, ow, fill=WHITE, edge=ICE, rot=0.0) -> list[str]:
    return [path(sparkle_d(cx, cy, r, 0.2, rot), fill=edge, stroke=OUTLINE, stroke_width=n(ow),
                 stroke_linejoin="round"),
            path(sparkle_d(cx - r * 0.03, cy - r * 0.03, r * 0.62, 0.2, rot), fill=fill)]


def glow(defs, gid, cx, cy, r, stops) -> str:
    defs.append(rad_grad(gid, cx, cy, r, stops))
    return circle(cx, cy, r, fill=f"url(#{gid})")


# ---------------------------------------------------------------- particles

def fx_dust() -> str:
    s = 0.3 * U
    ow = s * 0.04
    body = puffs([(46, 74, 28), (76, 70, 26), (60, 48, 24)], DUST, DUST_SH, LIGHT, ow)
    return svg_doc(s, s, body)


def fx_sparkle() -> str:
    s = 0.3 * U
    ow = s * 0.04
    defs: list[str] = []
    body = [glow(defs, "sg", 60, 60, 58, [(0, WHITE, 0.7), (0.35, LILAC, 0.5), (0.7, PURPLE, 0.2), (1, PURPLE, 0)])]
    body += sparkle_shape(60, 60, 50, ow, WHITE, CYAN)
    body.append(path(sparkle_d(57, 57, 16, 0.25), fill=WHITE))
    body += sparkle_shape(96, 24, 13, ow * 0.8, WHITE, LILAC)
    body.append(circle(24, 92, 6, fill=ICE, stroke=OUTLINE, stroke_width=n(ow * 0.8)))
    return svg_doc(s, s, body, defs)


def fx_jumpdust(frame: int) -> str:
    w, h = 0.9 * U, 0.4 * U
    ow = h * 0.04
    spread = [40, 84, 122, 150][frame]
    big = [30, 38, 33, 22][frame]
    lift = [4, 12, 22, 32][frame]
    circles = []
    for side in (-1, 1):
        cx = w / 2 + side * spread
        circles.append((cx, h - 6 - big - lift * 0.3, big))
        circles.append((cx - side * big * 0.95, h - 6 - big * 0.62, big * 0.72))
        if frame < 3:
            circles.append((cx + side * big * 0.85, h - 6 - big * 0.5 - lift * 0.4, big * 0.6))
        if frame >= 1:
            circles.append((cx + side * big * 0.2, h - 6 - big * 1.5 - lift, big * 0.45))
    if frame == 0:
        circles.append((w / 2, h - 6 - 18, 20))
    body = puffs(circles, DUST, DUST_SH, LIGHT, ow)
    if frame <= 1:
        flecks = []
        for side in (-1, 1):
            for k in range(2):
                flecks.append(circle(w / 2 + side * (spread + 40 + 16 * k + 10 * frame), h - 30 - 18 * k - 6 * frame,
                                     5 - k, fill=DUST, stroke=OUTLINE, stroke_width=n(ow * 0.7)))
        body += flecks
    return svg_doc(w, h, body)


# ---------------------------------------------------------------- hero death

def ghost(cx, cy, size, ow, body_col=LIGHT, shade=M4, cheek=PINK, eye=OUTLINE, halo=True) -> list[str]:
    """A little round ghost centred about (cx, cy); size is its height."""
    s = size / 100.0

    def P(x, y):
        return f"{n(cx + x * s)},{n(cy + y * s)}"
    d = (f"M{P(-34, 30)} L{P(-34, -10)} C{P(-34, -42)} {P(-18, -52)} {P(0, -52)} C{P(18, -52)} {P(34, -42)} {P(34, -10)} "
         f"L{P(34, 30)} Q{P(30, 46)} {P(22, 34)} Q{P(15, 48)} {P(8, 36)} Q{P(0, 50)} {P(-8, 36)} "
         f"Q{P(-15, 48)} {P(-22, 34)} Q{P(-30, 46)} {P(-34, 30)} Z")
    inner = (f"M{P(-30, 22)} L{P(-30, -10)} C{P(-30, -38)} {P(-16, -46)} {P(-2, -46)} C{P(12, -46)} {P(24, -38)} "
             f"{P(24, -14)} L{P(24, 22)} Q{P(0, 30)} {P(-30, 22)} Z")
    out = []
    if halo:
        out.append(ellipse(cx, cy - 62 * s, 22 * s, 7 * s, fill="none", stroke=OUTLINE, stroke_width=n(ow + 6 * s)))
        out.append(ellipse(cx, cy - 62 * s, 22 * s, 7 * s, fill="none", stroke=LEMON, stroke_width=n(6 * s)))
    out.append(path(d, fill=shade, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"))
    out.append(path(inner, fill=body_col))
    out.append(ellipse(cx - 16 * s, cy - 32 * s, 6 * s, 9 * s, fill=WHITE, opacity="0.9",
                       transform=f"rotate(25 {n(cx - 16 * s)} {n(cy - 32 * s)})"))
    # closed happy eyes, cheeks and a small round mouth
    out.append(path(f"M{P(-19, -10)} Q{P(-13, -17)} {P(-7, -10)} M{P(7, -10)} Q{P(13, -17)} {P(19, -10)}",
                    fill="none", stroke=eye, stroke_width=n(5 * s), stroke_linecap="round"))
    out.append(ellipse(cx - 21 * s, cy + 1 * s, 5 * s, 3.5 * s, fill=cheek, opacity="0.8"))
    out.append(ellipse(cx + 21 * s, cy + 1 * s, 5 * s, 3.5 * s, fill=cheek, opacity="0.8"))
    out.append(ellipse(cx, cy + 6 * s, 4.5 * s, 5.5 * s, fill=eye))
    # little arms waving
    out.append(path(f"M{P(-34, 4)} Q{P(-46, 0)} {P(-48, -10)}", fill="none", stroke=OUTLINE, stroke_width=n(ow + 7 * s),
                    stroke_linecap="round"))
    out.append(path(f"M{P(-34, 4)} Q{P(-46, 0)} {P(-48, -10)}", fill="none", stroke=body_col, stroke_width=n(7 * s),
                    stroke_linecap="round"))
    out.append(path(f"M{P(34, 4)} Q{P(46, 0)} {P(48, -10)}", fill="none", stroke=OUTLINE, stroke_width=n(ow + 7 * s),
                    stroke_linecap="round"))
    out.append(path(f"M{P(34, 4)} Q{P(46, 0)} {P(48, -10)}", fill="none", stroke=shade, stroke_width=n(7 * s),
                    stroke_linecap="round"))
    return out


def ring_puffs(cx, cy, radius, r, count, rng, squash=0.8, jitter=0.15, rot=0.0):
    out = []
    for i in range(count):
        a = math.radians(rot + 360.0 * i / count + rng.uniform(-8, 8))
        rr = r * rng.uniform(1 - jitter, 1 + jitter)
        out.append((cx + math.cos(a) * radius, cy + math.sin(a) * radius * squash, rr))
    return out


def cloudlets(cx, cy, spread, r, count, rng, rise=0.0, squash=0.75, rot=0.0):
    """Puffs breaking away from a cloud: each puff is a pair of overlapping circles."""
    out = []
    for i in range(count):
        a = math.radians(rot + 360.0 * i / count + rng.uniform(-14, 14))
        d = spread * rng.uniform(0.8, 1.1)
        x, y = cx + math.cos(a) * d, cy + math.sin(a) * d * squash - rise * rng.uniform(0.6, 1.2)
        rr = r * rng.uniform(0.75, 1.15)
        out.append((x, y, rr))
        out.append((x + math.cos(a) * rr * 0.7 + rr * 0.25, y + rr * 0.25, rr * 0.66))
    return out


def curls(points, size, ow, color) -> list[str]:
    """Little smoke curls (a loop ending in a tail) at the given points."""
    d = []
    for x, y, flip in points:
        k = size * flip
        d.append(f"M{n(x - k)},{n(y + size * 0.6)} C{n(x - k)},{n(y - size * 0.2)} {n(x + k * 0.9)},{n(y - size * 0.5)} "
                 f"{n(x + k * 0.7)},{n(y + size * 0.2)} C{n(x + k * 0.5)},{n(y + size * 0.6)} {n(x - k * 0.1)},{n(y + size * 0.4)} "
                 f"{n(x)},{n(y)}")
    dd = " ".join(d)
    return [path(dd, fill="none", stroke=OUTLINE, stroke_width=n(ow + size * 0.28), stroke_linecap="round"),
            path(dd, fill="none", stroke=color, stroke_width=n(size * 0.28), stroke_linecap="round")]


def fx_hero_death(frame: int) -> str:
    s = U
    ow = s * 0.04
    rng = random.Random(100 + frame)
    cx, cy = 200, 270
    body: list[str] = []
    star_ring = [(0, 0, 0), (120, 24, 10), (150, 20, 40), (165, 15, 75), (170, 11, 105), (0, 0, 0)][frame]
    if frame == 0:
        body.append(path(burst_d(cx, cy, 120, 62, 12, rng), fill=GOLD2, stroke=OUTLINE, stroke_width=n(ow * 0.8),
                         stroke_linejoin="round"))
        body.append(path(burst_d(cx, cy, 80, 44, 12, rng, 15), fill=WHITE))
        body += puffs(ring_puffs(cx, cy, 40, 40, 6, rng) + [(cx, cy, 46)], DUST, DUST_SH, WHITE, ow * 0.8)
    elif frame == 1:
        body += puffs(ring_puffs(cx, cy, 82, 46, 8, rng) + [(cx, cy, 60)], DUST, DUST_SH, WHITE, ow * 0.8)
    elif frame == 2:
        body += puffs(cloudlets(cx, cy + 10, 95, 36, 7, rng, 10) + [(cx - 30, cy + 20, 34), (cx + 34, cy + 26, 30)],
                      DUST, DUST_SH, WHITE, ow * 0.8)
    elif frame == 3:
        body += puffs(cloudlets(cx, cy + 20, 122, 25, 6, rng, 30, rot=20), DUST, DUST_SH, WHITE, ow * 0.7)
        body += curls([(cx - 60, cy - 10, 1), (cx + 70, cy + 40, -1)], 16, ow * 0.5, DUST)
    elif frame == 4:
        body += puffs(cloudlets(cx, cy + 30, 140, 13, 5, rng, 55, rot=40), DUST, DUST_SH, WHITE, ow * 0.55)
        body += curls([(cx - 100, cy - 40, 1), (cx + 96, cy - 20, -1), (cx + 10, cy + 70, 1)], 12, ow * 0.45, DUST)
    # stars flying outwards
    if star_ring[0]:
        dist, size, rot = star_ring
        for i in range(5):
            a = math.radians(-90 + 72 * i + rot)
            body += star_shape(cx + math.cos(a) * dist, cy - 30 + math.sin(a) * dist * 0.75, size, ow * 0.7,
                               rot=-90 + rot * 2)
    # the ghost rises out of the cloud
    ghost_y = [None, 252, 212, 172, 140, 112][frame]
    ghost_size = [0, 92, 130, 140, 140, 132][frame]
    if ghost_y is not None:
        g = ghost(cx, ghost_y, ghost_size, ow * (0.7 if frame == 1 else 1.0), halo=frame >= 2)
        body.append(group(g, opacity="0.55") if frame == 5 else group(g))
    if frame == 5:
        for x, y, r in ((120, 190, 14), (290, 150, 11), (250, 250, 8)):
            body += sparkle_shape(x, y, r, ow * 0.6, WHITE, LEMON)
    elif frame >= 3:
        # dizzy stars round the ghost's head
        gy = ghost_y - ghost_size * 0.55
        for i in range(3):
            a = math.radians(frame * 50 + 120 * i)
            body += star_shape(cx + math.cos(a) * 84, gy + math.sin(a) * 16, 13, ow * 0.55)
    return svg_doc(s, s, body)


def spiral_arm(cx, cy, r0, r1, a0, turn, width) -> str:
    """A tapering comet-like arm swirling from radius r0 (thick end) to r1 (thin end)."""
    steps = 14
    outer, inner = [], []
    for i in range(steps + 1):
        t = i / steps
        r = r0 + (r1 - r0) * t
        a = math.radians(a0 + turn * t)
        w = width * (1 - t) ** 0.8 + 1.0
        outer.append((cx + math.cos(a) * (r + w / 2), cy + math.sin(a) * (r + w / 2)))
        inner.append((cx + math.cos(a) * (r - w / 2), cy + math.sin(a) * (r - w / 2)))
    return smooth_d(outer + inner[::-1])


def fx_hero_death_galactic(frame: int) -> str:
    s = U
    ow = s * 0.04
    rng = random.Random(300 + frame)
    cx, cy = 200, 260
    defs: list[str] = []
    body: list[str] = []
    if frame <= 2:
        radius = [120, 80, 40][frame]
        body.append(glow(defs, "cg", cx, cy, radius + 70, [(0, WHITE, 0.9), (0.25, ICE, 0.7), (0.6, PURPLE, 0.45),
                                                            (1, PURPLE, 0)]))
        arms = []
        for i in range(4):
            arms.append(spiral_arm(cx, cy, radius * 1.05, radius * 0.25, 90 * i + frame * 40, 150, 26 - frame * 5))
        body.append(path(" ".join(arms), fill=PURPLE, stroke=OUTLINE, stroke_width=n(ow * 0.6), stroke_linejoin="round"))
        arms2 = [spiral_arm(cx, cy, radius * 0.95, radius * 0.3, 90 * i + frame * 40 + 18, 120, 12 - frame * 2)
                 for i in range(4)]
        body.append(path(" ".join(arms2), fill=ICE))
        core = [34, 26, 22][frame]
        body.append(circle(cx, cy, core, fill=CYAN, stroke=OUTLINE, stroke_width=n(ow * 0.7)))
        body.append(circle(cx - core * 0.12, cy - core * 0.12, core * 0.7, fill=WHITE))
        # stars pulled inwards
        for i in range(6):
            a = math.radians(60 * i + frame * 25)
            d = radius + 50 - frame * 10
            body += sparkle_shape(cx + math.cos(a) * d, cy + math.sin(a) * d * 0.9, 14 - frame * 2, ow * 0.5, WHITE,
                                  LILAC if i % 2 else ICE, rot=frame * 15)
    elif frame == 3:
        body.append(glow(defs, "cf", cx, cy, 190, [(0, WHITE, 1), (0.2, ICE, 0.85), (0.55, PURPLE, 0.4), (1, PURPLE, 0)]))
        body.append(circle(cx, cy, 130, fill="none", stroke=OUTLINE, stroke_width=n(16 + ow)))
        body.append(circle(cx, cy, 130, fill="none", stroke=LILAC, stroke_width="16"))
        body += sparkle_shape(cx, cy, 110, ow, WHITE, ICE)
        body += sparkle_shape(cx, cy, 60, ow * 0.6, WHITE, WHITE, rot=45)
    else:
        ring_r = [0, 0, 0, 0, 165, 185][frame]
        body.append(glow(defs, "cr", cx, cy, ring_r + 20, [(0, PURPLE, 0), (0.75, PURPLE, 0), (0.9, LILAC, 0.5),
                                                            (1, LILAC, 0)]))
        for i in range(9):
            a = math.radians(40 * i + 10)
            d = ring_r * rng.uniform(0.55, 0.95)
            size = rng.uniform(10, 18) * (1 if frame == 4 else 0.65)
            if i % 3 == 0:
                body += star_shape(cx + math.cos(a) * d, cy + math.sin(a) * d * 0.8, size, ow * 0.6, WHITE, ICE)
            else:
                body += sparkle_shape(cx + math.cos(a) * d, cy + math.sin(a) * d * 0.8, size, ow * 0.5, WHITE,
                                      LILAC if i % 2 else ICE)
        g = ghost(cx, [0, 0, 0, 0, 175, 112][frame], 136, ow, body_col=LILAC, shade=PURPLE, cheek=MAGENTA, halo=True)
        body.append(group(g, opacity="0.6") if frame == 5 else group(g))
        if frame == 4:
            body += sparkle_shape(cx + 40, 120, 10, ow * 0.5, WHITE, ICE)
    return svg_doc(s, s, body, defs)


# ---------------------------------------------------------------- enemy deaths

def fx_enemy_death(frame: int) -> str:
    s = U
    ow = s * 0.04
    rng = random.Random(500 + frame)
    cx, cy = 200, 230
    body: list[str] = []
    if frame == 0:
        body.append(path(burst_d(cx, cy, 105, 60, 10, rng), fill=SMOKE, stroke=OUTLINE, stroke_width=n(ow * 0.7),
                         stroke_linejoin="round"))
        body += puffs(ring_puffs(cx, cy, 36, 36, 6, rng) + [(cx, cy, 44)], SMOKE, SMOKE_MID, WHITE, ow)
    elif frame == 1:
        body += puffs(ring_puffs(cx, cy, 78, 46, 8, rng) + [(cx, cy, 62)], SMOKE, SMOKE_MID, WHITE, ow)
    elif frame == 2:
        body += puffs(ring_puffs(cx, cy - 10, 104, 44, 9, rng) + [(cx - 20, cy - 20, 40), (cx + 30, cy + 10, 34)],
                      SMOKE, SMOKE_MID, WHITE, ow)
    elif frame == 3:
        body += puffs(cloudlets(cx, cy - 10, 120, 30, 6, rng, 30, rot=15), SMOKE, SMOKE_MID, WHITE, ow * 0.8)
        body += curls([(cx - 40, cy - 70, 1), (cx + 60, cy + 30, -1)], 20, ow * 0.5, SMOKE)
    else:
        body += puffs(cloudlets(cx, cy - 20, 140, 16, 5, rng, 60, rot=35), SMOKE, SMOKE_MID, WHITE, ow * 0.6)
        body += curls([(cx - 90, cy - 90, 1), (cx + 100, cy - 60, -1), (cx, cy + 10, 1)], 15, ow * 0.45, SMOKE)
    if frame in (1, 2):
        # a few bits of dark soot flung out
        for i in range(5):
            a = math.radians(72 * i + 20 + frame * 12)
            d = 130 + frame * 25
            body.append(circle(cx + math.cos(a) * d, cy + math.sin(a) * d * 0.85, 11 - frame * 2, fill=SMOKE_SH,
                               stroke=OUTLINE, stroke_width=n(ow * 0.6)))
    if frame <= 2:
        for i in range(4):
            a = math.radians(90 * i + 45 + frame * 20)
            d = 120 + frame * 30
            body += star_shape(cx + math.cos(a) * d, cy + math.sin(a) * d * 0.8, 14 - frame * 2, ow * 0.6, WHITE, SMOKE,
                               rot=-90 + frame * 25)
    return svg_doc(s, s, body)


def goo(shape_d: str, ow: float) -> str:
    return path(shape_d, fill=G2, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round")


def goo_drop(cx, cy, r, ang, ow, stretch=1.9) -> list[str]:
    return [path(drop_d(cx, cy, r, ang, stretch), fill=G2, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"),
            circle(cx - r * 0.12, cy - r * 0.12, r * 0.72, fill=G3),
            circle(cx - r * 0.35, cy - r * 0.35, r * 0.24, fill=G5)]


def puddle(cx, cy, rx, ry, ow, rng) -> list[str]:
    pts = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        k = 1 + rng.uniform(-0.12, 0.12)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return [path(smooth_d(pts), fill=G2, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"),
            ellipse(cx - rx * 0.1, cy - ry * 0.15, rx * 0.8, ry * 0.6, fill=G3),
            ellipse(cx - rx * 0.45, cy - ry * 0.3, rx * 0.18, ry * 0.2, fill=G5)]


def bubble(cx, cy, r, ow, fill=POISON, alpha=0.85, edge=OUTLINE) -> list[str]:
    return [circle(cx, cy, r, fill=fill, fill_opacity=f"{alpha}", stroke=edge, stroke_width=n(ow)),
            path(f"M{n(cx - r * 0.55)},{n(cy - r * 0.1)} A{n(r * 0.55)},{n(r * 0.55)} 0 0 1 {n(cx - r * 0.1)},{n(cy - r * 0.55)}",
                 fill="none", stroke=WHITE, stroke_width=n(max(1.5, r * 0.2)), stroke_linecap="round"),
            circle(cx + r * 0.35, cy + r * 0.35, r * 0.1, fill=WHITE, opacity="0.7")]


def fx_enemy_death_green(frame: int) -> str:
    s = U
    ow = s * 0.04
    rng = random.Random(700 + frame)
    cx, ground = 200, 372
    body: list[str] = []
    if frame == 0:
        # the goblin bursts: a wobbly splat with the first drops leaving it
        pts = []
        for i in range(18):
            a = 2 * math.pi * i / 18
            r = (96 if i % 3 == 0 else 70) * rng.uniform(0.92, 1.08)
            pts.append((cx + math.cos(a) * r, ground - 95 + math.sin(a) * r * 0.8))
        splat = smooth_d(pts)
        body.append(path(splat, fill=G2, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"))
        body.append(path(splat, fill=G3, transform=f"translate({cx - 8} {ground - 103}) scale(0.8) translate({-cx} {-(ground - 95)})"))
        body.append(ellipse(cx - 36, ground - 130, 18, 11, fill=G5, transform=f"rotate(-30 {cx - 36} {ground - 130})"))
        body += bubble(cx + 30, ground - 80, 14, ow * 0.6)
        for ang, d in ((-150, 110), (-100, 90), (-60, 105), (-20, 118)):
            a = math.radians(ang)
            body += goo_drop(cx + math.cos(a) * d * 1.2, ground - 95 + math.sin(a) * d * 1.1, 14, ang + 180, ow * 0.8)
    elif frame == 1:
        body += puddle(cx, ground - 28, 120, 40, ow, rng)
        for ang, d, r in ((-165, 150, 18), (-130, 140, 22), (-95, 150, 20), (-60, 145, 24), (-20, 150, 16),
                          (-112, 95, 12), (-75, 90, 13)):
            a = math.radians(ang)
            body += goo_drop(cx + math.cos(a) * d, ground - 40 + math.sin(a) * d, r, ang + 180, ow * 0.8, 2.3)
    elif frame == 2:
        body += puddle(cx, ground - 14, 140, 26, ow, rng)
        for ang, d, r in ((-170, 175, 14), (-135, 185, 18), (-98, 195, 16), (-62, 190, 19), (-15, 175, 13)):
            a = math.radians(ang)
            body += goo_drop(cx + math.cos(a) * d, ground - 30 + math.sin(a) * d * 0.95, r, ang + 200, ow * 0.7)
        body += bubble(cx - 40, ground - 50, 12, ow * 0.6)
    elif frame == 3:
        body += puddle(cx, ground - 8, 155, 20, ow, rng)
        for x, y, r in ((40, 250, 12), (95, 170, 14), (215, 130, 12), (300, 170, 15), (360, 260, 11)):
            body += goo_drop(x, y, r, -90, ow * 0.7, 1.7)
        body += bubble(cx - 50, ground - 30, 13, ow * 0.6)
        body += bubble(cx + 60, ground - 46, 9, ow * 0.5)
    else:
        body += puddle(cx, ground - 6, 150, 16, ow, rng)
        for x, y, r in ((60, 330, 9), (320, 320, 10)):
            body += goo_drop(x, y, r, -90, ow * 0.6, 1.6)
        body += bubble(cx + 20, ground - 40, 14, ow * 0.6)
        body += bubble(cx - 30, ground - 80, 8, ow * 0.5)
    return svg_doc(s, s, body)


# ---------------------------------------------------------------- poison

def fx_poison_bubble() -> str:
    s = 0.2 * U
    ow = s * 0.04 * 1.5
    return svg_doc(s, s, bubble(40, 40, 33, ow, POISON, 0.8))


def aura(outline_pts, bubbles, drops, wisps) -> str:
    s = 0.8 * U
    ow = s * 0.04
    d = smooth_d(outline_pts)
    top = min(y for _, y in outline_pts)
    defs = [lin_grad("ag", 0, top, 0, s, [(0, POISON, 0.08), (0.6, POISON, 0.22), (1, G4, 0.45)])]
    body = [path(d, fill="none", stroke=POISON, stroke_width="44", stroke_linejoin="round", opacity="0.16"),
            path(d, fill="none", stroke=POISON, stroke_width="24", stroke_linejoin="round", opacity="0.28"),
            path(d, fill="url(#ag)"),
            path(d, fill="none", stroke=G4, stroke_width="9", stroke_linejoin="round", opacity="0.8"),
            path(d, fill="none", stroke=G5, stroke_width="3", stroke_linejoin="round", opacity="0.9")]
    # toxic vapour curling up from the head
    for x, y, flip in wisps:
        k = 14 * flip
        wd = (f"M{n(x)},{n(y)} C{n(x - k)},{n(y - 16)} {n(x + k)},{n(y - 26)} {n(x)},{n(y - 40)} "
              f"C{n(x - k)},{n(y - 52)} {n(x + k * 0.5)},{n(y - 62)} {n(x + k * 0.2)},{n(y - 70)}")
        body.append(path(wd, fill="none", stroke=G4, stroke_width="8", stroke_linecap="round", opacity="0.7"))
        body.append(path(wd, fill="none", stroke=G5, stroke_width="3", stroke_linecap="round", opacity="0.9"))
    for x, y, r in bubbles:
        body += bubble(x, y, r, ow * 0.45, POISON, 0.7, G1)
    for x, y in drops:
        body.append(path(drop_d(x, y, 8, -90, 1.8), fill=PURPLE, stroke=G1, stroke_width=n(ow * 0.4)))
        body.append(circle(x - 2, y + 1, 3, fill=LILAC))
    return svg_doc(s, s, [group(body, opacity="0.6")], defs)


HEAD = [(160, 34), (196, 40), (222, 60), (236, 84), (252, 92), (266, 112), (262, 136), (244, 148), (232, 168),
        (214, 186)]


def mirrored(points, dx=0.0):
    """The right half of a left-right symmetric outline followed by its mirror image, shifted by dx."""
    right = [(x + dx, y) for x, y in points]
    left = [(320 - x + dx, y) for x, y in reversed(points[1:])]
    return right, left


def fx_poisoned_idle() -> str:
    # a standing rounded creature: big round head with ears, a smaller body, bottom-centred in the 320 box
    head_r, head_l = mirrored(HEAD)
    body = [(222, 204), (232, 236), (236, 272), (228, 302), (214, 318), (172, 318), (160, 306), (148, 318), (106, 318),
            (92, 302), (84, 272), (88, 236), (98, 204)]
    return aura(head_r + body + head_l[:-1], [(40, 200, 13), (282, 190, 10), (276, 270, 9), (42, 276, 8),
                                              (110, 20, 9), (290, 50, 7)],
                [(252, 24), (34, 80)], [(58, 236, 1), (262, 226, -1)])


def fx_poisoned_run() -> str:
    # the running pose: the same head leaning a little forward (the hero faces left), legs apart
    head_r, head_l = mirrored(HEAD, -8)
    body = [(218, 204), (230, 236), (240, 268), (252, 296), (248, 316), (214, 318), (196, 296), (170, 288),
            (150, 296), (122, 318), (84, 316), (82, 298), (94, 270), (84, 236), (92, 204)]
    return aura(head_r + body + head_l[:-1], [(34, 200, 12), (282, 196, 10), (288, 266, 8), (30, 270, 8),
                                              (200, 16, 9), (286, 46, 7)],
                [(270, 120), (30, 70)], [(50, 240, 1), (268, 240, -1)])


def fx_mark_poison() -> str:
    s = 0.2 * U
    ow = s * 0.04 * 1.5
    body = [path(drop_d(40, 50, 25, -90, 1.6), fill=PURPLE, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"),
            circle(37, 52, 17, fill=LILAC, opacity="0.5"),
            path(drop_d(40, 56, 13, -90, 1.3), fill=POISON),
            circle(43, 59, 4, fill=G2, opacity="0.7"),
            ellipse(30, 40, 4, 7, fill=WHITE, opacity="0.9", transform="rotate(25 30 40)")]
    return svg_doc(s, s, body)


# ---------------------------------------------------------------- healing

def fx_heal_plus() -> str:
    s = 0.25 * U
    ow = s * 0.04 * 1.4
    defs: list[str] = []
    body = [glow(defs, "hg", 50, 50, 50, [(0, LEMON, 0.6), (0.6, G5, 0.3), (1, G5, 0)])]
    body += plus_shape(50, 50, 36, 14, ow)
    body.append(path(plus_d(47, 47, 17, 5), fill=WHITE, opacity="0.85"))
    return svg_doc(s, s, body, defs)


def fx_heal_ring() -> str:
    s = 1.2 * U
    ow = s * 0.04 * 0.5
    c = s / 2
    defs: list[str] = []
    body = [glow(defs, "hr", c, c, 236, [(0, G5, 0), (0.45, G5, 0), (0.7, LEMON, 0.45), (0.8, LEMON, 0.85),
                                          (0.88, G4, 0.6), (1, G4, 0)])]
    body.append(circle(c, c, 190, fill="none", stroke=OUTLINE, stroke_width="16", opacity="0.55"))
    body.append(circle(c, c, 190, fill="none", stroke=G4, stroke_width="10"))
    body.append(circle(c, c, 190, fill="none", stroke=LEMON, stroke_width="4", stroke_dasharray="26 18"))
    for i in range(4):
        a = math.radians(45 + 90 * i)
        body += plus_shape(c + math.cos(a) * 190, c + math.sin(a) * 190, 22, 9, ow * 1.4)
    for i in range(4):
        a = math.radians(90 * i)
        body += sparkle_shape(c + math.cos(a) * 190, c + math.sin(a) * 190, 16, ow, WHITE, LEMON)
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        body.append(circle(c + math.cos(a) * 212, c + math.sin(a) * 212, 5, fill=LEMON, opacity="0.8"))
    return svg_doc(s, s, body, defs)


def fx_heal_top() -> str:
    w, h = 1.0 * U, 0.5 * U
    defs = [rad_grad("ht", 200, 0, 200, [(0, LEMON, 0.9), (0.3, GOLD2, 0.6), (0.65, G5, 0.3), (1, G5, 0)]),
            lin_grad("hray", 0, 0, 0, 150, [(0, WHITE, 0.4), (0.5, LEMON, 0.15), (1, LEMON, 0)])]
    body = [el("rect", x=0, y=0, width=400, height=200, fill="url(#ht)")]
    rays = []
    for x0, x1 in ((120, 70), (170, 150), (230, 250), (280, 330)):
        rays.append(poly_d([(x0 - 12, 0), (x0 + 12, 0), (x1 + 24, 150), (x1 - 24, 150)]))
    body.append(path(" ".join(rays), fill="url(#hray)"))
    for x, y, r in ((110, 40, 9), (200, 70, 12), (290, 36, 8), (160, 120, 6), (250, 110, 7)):
        body.append(path(sparkle_d(x, y, r, 0.22), fill=WHITE, opacity="0.9"))
    return svg_doc(w, h, body, defs)


# ---------------------------------------------------------------- energy

def fx_glow() -> str:
    s = 0.4 * U
    defs = [rad_grad("g", 80, 80, 80, [(0, WHITE, 0.95), (0.18, ICE, 0.85), (0.45, LILAC, 0.5), (0.75, PURPLE, 0.2),
                                        (1, PURPLE, 0)])]
    return svg_doc(s, s, [circle(80, 80, 80, fill="url(#g)")], defs)


def bolt_points(x0, x1, y, rng, limit, step=(60.0, 170.0), swing=(40.0, 120.0)):
    """A jagged lightning line from (x0, y) to (x1, y), wandering within y +- limit."""
    pts = [(x0, y)]
    x, cur, up = x0, y, rng.choice((-1, 1))
    sign = 1 if x1 > x0 else -1
    while (x1 - x) * sign > step[1]:
        x += sign * rng.uniform(*step)
        cur = max(y - limit, min(y + limit, cur + up * rng.uniform(*swing)))
        pts.append((x, cur))
        up = -up if rng.random() < 0.8 else up
    pts.append((x1, y))
    # a little extra crackle on every segment
    out = [pts[0]]
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        out += [((ax + bx) / 2 + rng.uniform(-8, 8), (ay + by) / 2 + rng.uniform(-14, 14)), (bx, by)]
    return out


def fx_power_wave() -> str:
    w, h = 12.5 * U, 0.9 * U
    ow = h * 0.04
    rng = random.Random(11)
    mid = h / 2
    defs = [lin_grad("band", 0, 0, 0, h, [(0, PURPLE, 0), (0.22, PURPLE, 0.3), (0.4, LILAC, 0.45), (0.5, ICE, 0.6),
                                           (0.6, LILAC, 0.45), (0.78, PURPLE, 0.3), (1, PURPLE, 0)]),
            lin_grad("core", 0, mid - 40, 0, mid + 40, [(0, ICE, 0), (0.5, WHITE, 0.7), (1, ICE, 0)])]
    # a glowing band with tapered ends
    band = (f"M0,{n(mid)} C{n(90)},{n(mid - 120)} {n(260)},{n(18)} {n(520)},{n(14)} L{n(w - 520)},14 "
            f"C{n(w - 260)},18 {n(w - 90)},{n(mid - 120)} {n(w)},{n(mid)} C{n(w - 90)},{n(mid + 120)} {n(w - 260)},"
            f"{n(h - 18)} {n(w - 520)},{n(h - 14)} L520,{n(h - 14)} C260,{n(h - 18)} 90,{n(mid + 120)} 0,{n(mid)} Z")
    body = [path(band, fill="url(#band)")]
    core = (f"M60,{n(mid)} Q300,{n(mid - 40)} 600,{n(mid - 36)} L{n(w - 600)},{n(mid - 36)} Q{n(w - 300)},{n(mid - 40)} "
            f"{n(w - 60)},{n(mid)} Q{n(w - 300)},{n(mid + 40)} {n(w - 600)},{n(mid + 36)} L600,{n(mid + 36)} "
            f"Q300,{n(mid + 40)} 60,{n(mid)} Z")
    body.append(path(core, fill="url(#core)"))

    def bolt(pts, width, color, outline_alpha="1"):
        d = poly_d(pts, closed=False)
        return [path(d, fill="none", stroke=OUTLINE, stroke_width=n(width + 2 * ow), stroke_linejoin="round",
                     stroke_linecap="round", opacity=outline_alpha),
                path(d, fill="none", stroke=color, stroke_width=n(width), stroke_linejoin="round",
                     stroke_linecap="round"),
                path(d, fill="none", stroke=WHITE, stroke_width=n(max(3.0, width * 0.35)), stroke_linejoin="round",
                     stroke_linecap="round")]

    # a second, thinner bolt twisting round the main one
    side = bolt_points(120, w - 120, mid, rng, 115, (90, 220), (50, 140))
    body += bolt(side, 9, LILAC, "0.85")
    # the main bolt, glowing
    main = bolt_points(30, w - 30, mid, rng, 90)
    body.append(path(poly_d(main, closed=False), fill="none", stroke=PURPLE, stroke_width="46", stroke_linejoin="round",
                     stroke_linecap="round", opacity="0.3"))
    body += bolt(main, 20, CYAN)
    # short forks leaping off the main bolt
    for i in range(1, 16):
        bx, by = main[int(len(main) * i / 16)]
        up = -1 if by > mid else 1
        length = rng.uniform(70, 130)
        dx = rng.uniform(30, 80) * rng.choice((-1, 1))
        pts = [(bx, by)]
        for k in range(1, 4):
            t = k / 3
            pts.append((bx + dx * t + rng.uniform(-18, 18) * (k < 3), by + up * length * t))
        body += bolt(pts, 6, ICE, "0.8")
    # sparks
    for i in range(16):
        x = 200 + (w - 400) * (i + rng.uniform(0.1, 0.9)) / 16
        y = mid + rng.choice((-1, 1)) * rng.uniform(60, 135)
        r = rng.uniform(10, 18)
        body += sparkle_shape(x, y, r, ow * 0.6, WHITE, ICE if i % 2 else LILAC, rot=rng.uniform(0, 45))
    return svg_doc(w, h, body, defs)


# ---------------------------------------------------------------- decorations

def deco_butterfly() -> str:
    w, h = 0.45 * U, 0.35 * U
    ow = h * 0.04
    cx = w / 2
    body: list[str] = []
    for side in (-1, 1):
        def X(v):
            return n(cx + side * v)
        upper = (f"M{X(6)},58 C{X(20)},8 {X(70)},-2 {X(84)},22 C{X(94)},42 {X(70)},66 {X(8)},70 Z")
        lower = (f"M{X(6)},72 C{X(40)},72 {X(66)},86 {X(60)},110 C{X(54)},128 {X(24)},126 {X(6)},86 Z")
        body.append(path(lower, fill=CYAN, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"))
        body.append(path(f"M{X(10)},78 C{X(36)},80 {X(54)},90 {X(50)},106 C{X(44)},118 {X(24)},114 {X(10)},86 Z",
                         fill=ICE))
        body.append(path(upper, fill=MAGENTA, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"))
        body.append(path(f"M{X(12)},58 C{X(26)},18 {X(64)},10 {X(76)},26 C{X(82)},40 {X(62)},58 {X(12)},64 Z",
                         fill=PINK))
        body.append(circle(cx + side * 58, 30, 9, fill=LEMON, stroke=OUTLINE, stroke_width=n(ow * 0.7)))
        body.append(circle(cx + side * 36, 44, 5, fill=WHITE, opacity="0.9"))
        body.append(circle(cx + side * 40, 100, 6, fill=LEMON, stroke=OUTLINE, stroke_width=n(ow * 0.6)))
    body.append(ellipse(cx, 74, 7, 32, fill=OUTLINE))
    body.append(ellipse(cx - 1.5, 68, 3, 14, fill=WD2))
    body.append(circle(cx, 40, 9, fill=OUTLINE))
    body.append(path(f"M{n(cx - 3)},34 Q{n(cx - 12)},14 {n(cx - 22)},10 M{n(cx + 3)},34 Q{n(cx + 12)},14 {n(cx + 22)},10",
                     fill="none", stroke=OUTLINE, stroke_width=n(ow * 0.7), stroke_linecap="round"))
    body.append(circle(cx - 22, 10, 4, fill=OUTLINE))
    body.append(circle(cx + 22, 10, 4, fill=OUTLINE))
    return svg_doc(w, h, body)


def deco_firefly() -> str:
    s = 0.25 * U
    ow = s * 0.04
    defs = [rad_grad("ff", 58, 62, 48, [(0, LEMON, 0.95), (0.35, LEMON, 0.55), (0.7, GOLD2, 0.2), (1, GOLD2, 0)])]
    body = [circle(58, 62, 48, fill="url(#ff)")]
    body.append(ellipse(40, 32, 13, 8, fill=M4, fill_opacity="0.8", stroke=OUTLINE, stroke_width=n(ow * 0.7),
                        transform="rotate(-35 40 32)"))
    body.append(ellipse(56, 28, 13, 8, fill=M4, fill_opacity="0.8", stroke=OUTLINE, stroke_width=n(ow * 0.7),
                        transform="rotate(-70 56 28)"))
    body.append(ellipse(58, 62, 14, 17, fill=LEMON, stroke=OUTLINE, stroke_width=n(ow)))
    body.append(ellipse(55, 58, 6, 8, fill=WHITE))
    body.append(ellipse(42, 44, 12, 10, fill=WD1, stroke=OUTLINE, stroke_width=n(ow), transform="rotate(-30 42 44)"))
    body.append(circle(33, 37, 8, fill=OUTLINE))
    body.append(circle(30, 35, 2.5, fill=WHITE))
    body.append(path("M30,31 Q24,20 18,18 M35,30 Q34,19 30,14", fill="none", stroke=OUTLINE, stroke_width=n(ow * 0.7),
                     stroke_linecap="round"))
    return svg_doc(s, s, body, defs)


def deco_leaf() -> str:
    w, h = 0.4 * U, 0.3 * U
    ow = h * 0.04
    d = leaf_d(20, 86, -18, 130, 40, 0.25)
    body = [path("M20,86 Q10,92 6,104", fill="none", stroke=OUTLINE, stroke_width=n(ow + 5), stroke_linecap="round"),
            path("M20,86 Q10,92 6,104", fill="none", stroke=G2, stroke_width="5", stroke_linecap="round"),
            path(d, fill=G2, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"),
            path(leaf_d(24, 82, -22, 112, 30, 0.2), fill=G3),
            path(leaf_d(40, 70, -26, 60, 9, 0.0), fill=G4, opacity="0.9"),
            path("M22,86 Q80,70 140,40", fill="none", stroke=G1, stroke_width="4", stroke_linecap="round"),
            path("M60,74 Q68,60 66,48 M90,62 Q100,50 100,38 M64,76 Q80,84 94,84 M96,62 Q112,68 124,64", fill="none",
                 stroke=G1, stroke_width="3", stroke_linecap="round", opacity="0.8")]
    return svg_doc(w, h, body)


def deco_parrot() -> str:
    s = 0.6 * U
    ow = s * 0.04
    body: list[str] = []
    # tail feathers hanging below the branch
    body.append(path("M132,150 C140,190 146,214 150,236 L166,232 C160,206 154,180 150,148 Z", fill=CYAN, stroke=OUTLINE,
                     stroke_width=n(ow), stroke_linejoin="round"))
    body.append(path("M120,150 C120,190 124,214 128,238 L144,236 C142,206 140,180 140,148 Z", fill=RED, stroke=OUTLINE,
                     stroke_width=n(ow), stroke_linejoin="round"))
    body.append(path("M124,160 C124,190 127,210 131,230", fill="none", stroke=PINK, stroke_width="4",
                     stroke_linecap="round"))
    # body (facing left)
    body_d = "M86,70 C84,40 106,26 126,30 C150,34 160,60 158,92 C156,126 150,150 132,164 C112,172 96,160 92,136 C88,114 88,96 86,70 Z"
    body.append(path(body_d, fill=RED, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"))
    body.append(path("M96,72 C95,48 110,36 126,38 C142,42 148,62 146,90 C144,116 130,134 112,136 C100,130 97,104 96,72 Z",
                     fill=PINK, opacity="0.45"))
    # wing
    wing = "M118,84 C140,78 160,92 160,120 C160,146 150,166 136,178 C128,150 118,120 118,84 Z"
    body.append(path(wing, fill=GOLD, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"))
    body.append(path("M126,118 C136,120 150,128 156,138 C152,154 146,166 136,178 C130,156 126,136 126,118 Z", fill=CYAN))
    body.append(path("M128,100 Q140,96 152,104", fill="none", stroke=GOLD2, stroke_width="5", stroke_linecap="round"))
    # face patch, eye and beak
    body.append(path("M92,52 C98,40 112,40 116,52 C118,64 108,72 98,70 C92,66 90,60 92,52 Z", fill=LIGHT,
                     stroke=OUTLINE, stroke_width=n(ow * 0.6)))
    body.append(circle(104, 55, 7, fill=OUTLINE))
    body.append(circle(102, 53, 2.5, fill=WHITE))
    body.append(path("M92,54 C76,50 62,58 64,76 C66,86 74,82 76,76 C80,70 86,70 92,72 Z", fill=GOLD2, stroke=OUTLINE,
                     stroke_width=n(ow), stroke_linejoin="round"))
    body.append(path("M76,76 C80,84 88,86 94,80 L92,72 C86,70 80,70 76,76 Z", fill=WD1, stroke=OUTLINE,
                     stroke_width=n(ow * 0.7), stroke_linejoin="round"))
    body.append(path("M72,60 Q80,56 88,58", fill="none", stroke=WHITE, stroke_width="3", stroke_linecap="round"))
    # head crest
    body.append(path("M116,34 C122,18 132,12 142,14 C136,20 134,26 136,34 Z", fill=RED, stroke=OUTLINE,
                     stroke_width=n(ow * 0.8), stroke_linejoin="round"))
    # branch and feet
    branch = "M10,160 C60,150 140,152 228,146 Q236,158 228,170 C140,176 60,176 10,184 Q2,172 10,160 Z"
    body.append(path(branch, fill=WD2, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"))
    body.append(path("M14,166 C60,158 140,158 226,154", fill="none", stroke=WD3, stroke_width="4", stroke_linecap="round"))
    body.append(path("M206,150 C210,136 218,128 226,126 M196,178 Q200,192 192,204", fill="none", stroke=OUTLINE,
                     stroke_width=n(ow + 6), stroke_linecap="round"))
    body.append(path("M206,150 C210,136 218,128 226,126 M196,178 Q200,192 192,204", fill="none", stroke=WD2,
                     stroke_width="6", stroke_linecap="round"))
    body.append(path(leaf_d(196, 204, 110, 34, 11), fill=G3, stroke=OUTLINE, stroke_width=n(ow * 0.7)))
    body.append(path(leaf_d(226, 126, -120, 28, 10), fill=G3, stroke=OUTLINE, stroke_width=n(ow * 0.7)))
    for fx in (108, 128):
        body.append(path(f"M{fx},150 q-6,4 -8,12 M{fx},150 q2,6 0,13 M{fx},150 q8,4 8,12", fill="none", stroke=OUTLINE,
                         stroke_width="9", stroke_linecap="round"))
        body.append(path(f"M{fx},150 q-6,4 -8,12 M{fx},150 q2,6 0,13 M{fx},150 q8,4 8,12", fill="none", stroke=WD4,
                         stroke_width="4", stroke_linecap="round"))
    return svg_doc(s, s, body)


# ---------------------------------------------------------------- main

def main() -> None:
    pictures = {
        "fx_dust": fx_dust(),
        "fx_sparkle": fx_sparkle(),
        "fx_poison_bubble": fx_poison_bubble(),
        "fx_poisoned_idle": fx_poisoned_idle(),
        "fx_poisoned_run": fx_poisoned_run(),
        "fx_heal_plus": fx_heal_plus(),
        "fx_heal_ring": fx_heal_ring(),
        "fx_heal_top": fx_heal_top(),
        "fx_glow": fx_glow(),
        "fx_power_wave": fx_power_wave(),
        "fx_mark_poison": fx_mark_poison(),
        "deco_butterfly": deco_butterfly(),
        "deco_firefly": deco_firefly(),
        "deco_leaf": deco_leaf(),
        "deco_parrot": deco_parrot(),
    }
    for i in range(4):
        pictures[f"fx_jumpdust_{i}"] = fx_jumpdust(i)
    for i in range(6):
        pictures[f"fx_hero_death_{i}"] = fx_hero_death(i)
        pictures[f"fx_hero_death_galactic_{i}"] = fx_hero_death_galactic(i)
    for i in range(5):
        pictures[f"fx_enemy_death_{i}"] = fx_enemy_death(i)
        pictures[f"fx_enemy_death_green_{i}"] = fx_enemy_death_green(i)
    for name, text in pictures.items():
        write(f"{name}.svg", text)
    print(f"wrote {len(pictures)} pictures")


if __name__ == "__main__":
    main()
