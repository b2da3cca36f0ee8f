#!/usr/bin/env python3
"""Draws the interface pictures (ui_*.svg).

Every viewBox is in screen pixels of a 1920 x 1080 screen, so the proportions are the ones the game draws.
Pictures the game tints (the touch buttons, ui_button) are drawn light, near #FFF8E7, with a soft
darker rim, so a tint colours them evenly. Text areas (panels, score plate, countdown badge) are
left plain and light: text goes on them in #2B1B12.

Run:  python3 scripts/art/ui.py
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
    OUTLINE, G1, G2, G3, G4, G5, WD1, WD2, WD3, WD4, M3, M4, RED, PINK, GOLD, GOLD2, PURPLE, LILAC, CYAN,
    MAGENTA, LEMON, ROT2, ROT3, POISON, LIGHT, WHITE,
    n, path, circle, ellipse, group, poly_d, smooth_d, leaf_d, svg_doc, write,
    rect, leaf, heart_d, vine_along, flower, board,
    power_fist, potion_flask, check_items, coin_items, gem_items)


# ---------------------------------------------------------------- tintable buttons

def light_plate(x, y, w, h, r, ow, alpha=0.88, grain=True, rng=None) -> list[str]:
    """A light wooden plate: dark outline, soft darker rim (thicker below), light face, highlight."""
    rng = rng or random.Random(1)
    out = [rect(x, y, w, h, r, fill=WD4, stroke=OUTLINE, stroke_width=n(ow), opacity=f"{alpha}"),
           rect(x + ow * 0.9, y + ow * 0.7, w - ow * 1.8, h - ow * 2.2, max(0.0, r - ow), fill=LIGHT,
                opacity=f"{min(1.0, alpha + 0.05)}")]
    if grain:
        lines = []
        for k in range(3):
            yy = y + h * (0.3 + 0.2 * k) + rng.uniform(-3, 3)
            x0 = x + w * rng.uniform(0.15, 0.3)
            x1 = x + w * rng.uniform(0.7, 0.85)
            lines.append(f"M{n(x0)},{n(yy)} Q{n((x0 + x1) / 2)},{n(yy + rng.uniform(-6, 6))} {n(x1)},{n(yy)}")
        out.append(path(" ".join(lines), fill="none", stroke=WD4, stroke_width=n(ow * 0.45), stroke_linecap="round",
                        opacity="0.7"))
    # highlight along the upper left
    out.append(path(f"M{n(x + r * 0.7)},{n(y + ow * 2.2)} L{n(x + w * 0.55)},{n(y + ow * 2.2)}", fill="none",
                    stroke=WHITE, stroke_width=n(ow * 0.8), stroke_linecap="round", opacity="0.9"))
    out.append(path(f"M{n(x + ow * 2.2)},{n(y + r * 0.75)} L{n(x + ow * 2.2)},{n(y + h * 0.45)}", fill="none",
                    stroke=WHITE, stroke_width=n(ow * 0.8), stroke_linecap="round", opacity="0.9"))
    return out


def light_leaf(x, y, ang, length, width, ow) -> list[str]:
    return leaf(x, y, ang, length, width, ow, fill=G5, vein=G4)


def arrow_d(cx, cy, size, direction) -> str:
    """A bold arrow pointing left (-1) or right (+1), centred about (cx, cy)."""
    s = size
    pts = [(-0.55, 0), (0.0, -0.5), (0.0, -0.22), (0.5, -0.22), (0.5, 0.22), (0.0, 0.22), (0.0, 0.5)]
    return poly_d([(cx - direction * px * s, cy + py * s) for px, py in pts])


def arrow_up_d(cx, cy, size) -> str:
    s = size
    pts = [(0, -0.55), (0.5, 0.0), (0.22, 0.0), (0.22, 0.45), (-0.22, 0.45), (-0.22, 0.0), (-0.5, 0.0)]
    return poly_d([(cx + px * s, cy + py * s) for px, py in pts])


def dark_icon(d: str, ow: float) -> list[str]:
    """A bold dark-brown symbol with a soft drop shadow."""
    return [path(d, fill=WD3, opacity="0.55", transform=f"translate({n(ow * 0.6)} {n(ow * 0.8)})"),
            path(d, fill=WD1, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round")]


def ui_btn_arrow(direction: int) -> str:
    s = 200
    ow = s * 0.04
    rng = random.Random(3 + direction)
    body = light_plate(10, 10, 180, 180, 46, ow, rng=rng)
    body += dark_icon(arrow_d(100 - direction * 4, 96, 104, direction), ow)
    # a lighter streak along the arrow's shaft
    cx = 100 - direction * 4
    body.append(path(f"M{n(cx - direction * 6)},{n(96 - 0.22 * 104 + 7)} L{n(cx - direction * 0.42 * 104)},"
                     f"{n(96 - 0.22 * 104 + 7)}", fill="none", stroke=WD2, stroke_width=n(ow * 0.9),
                     stroke_linecap="round"))
    body += light_leaf(152 if direction < 0 else 48, 160, -40 if direction < 0 else -140, 40, 13, ow * 0.7)
    return svg_doc(s, s, body)


def ui_btn_jump() -> str:
    s = 220
    ow = s * 0.04
    body = light_plate(11, 11, 198, 198, 52, ow, rng=random.Random(9))
    # a spring coil under the arrow
    d = "M72,182 L148,172 L72,162 L148,152 L80,144"
    body.append(path(d, fill="none", stroke=OUTLINE, stroke_width=n(ow * 2.6), stroke_linecap="round",
                     stroke_linejoin="round"))
    body.append(path(d, fill="none", stroke=WD3, stroke_width=n(ow * 1.2), stroke_linecap="round",
                     stroke_linejoin="round"))
    body.append(rect(62, 180, 96, 14, 7, fill=WD1, stroke=OUTLINE, stroke_width=n(ow * 0.8)))
    body += dark_icon(arrow_up_d(110, 86, 118), ow)
    body.append(path("M96,80 L96,112", fill="none", stroke=WD2, stroke_width=n(ow * 0.9), stroke_linecap="round"))
    body += light_leaf(36, 64, -70, 36, 12, ow * 0.7)
    return svg_doc(s, s, body)


def ui_button() -> str:
    w, h = 420, 140
    ow = h * 0.04
    x, y, bw, bh, r = 8, 8, 404, 124, 44
    body = [rect(x + ow * 0.4, y + ow * 1.2, bw, bh, r, fill=OUTLINE, opacity="0.25"),
            rect(x, y, bw, bh, r, fill=WD4, stroke=OUTLINE, stroke_width=n(ow)),
            rect(x + ow * 0.8, y + ow * 0.7, bw - ow * 1.6, bh - ow * 3.2, r - ow, fill=LIGHT)]
    grain = "M70,44 Q140,38 210,46 M236,84 Q300,90 350,82 M120,92 Q150,96 176,92"
    body.append(path(grain, fill="none", stroke=WD4, stroke_width=n(ow * 0.55), stroke_linecap="round", opacity="0.6"))
    body.append(path(f"M{n(x + r * 0.8)},{n(y + ow * 2.3)} L{n(x + bw * 0.45)},{n(y + ow * 2.3)}", fill="none",
                     stroke=WHITE, stroke_width=n(ow * 0.9), stroke_linecap="round"))
    body.append(path(f"M{n(x + ow * 2.4)},{n(y + r * 0.8)} L{n(x + ow * 2.4)},{n(y + bh * 0.5)}", fill="none",
                     stroke=WHITE, stroke_width=n(ow * 0.9), stroke_linecap="round"))
    body += light_leaf(372, 32, -12, 36, 12, ow * 0.75)
    body += light_leaf(372, 32, -62, 26, 9, ow * 0.75)
    return svg_doc(w, h, body)


# ---------------------------------------------------------------- spells

def badge(cx, cy, r, ow, disk, disk_hi) -> list[str]:
    return [circle(cx, cy, r, fill=LIGHT, stroke=OUTLINE, stroke_width=n(ow)),
            circle(cx, cy + r * 0.04, r * 0.78, fill=WD4),
            circle(cx, cy, r * 0.74, fill=disk, stroke=OUTLINE, stroke_width=n(ow * 0.6)),
            path(f"M{n(cx - r * 0.55)},{n(cy - r * 0.2)} A{n(r * 0.6)},{n(r * 0.6)} 0 0 1 {n(cx - r * 0.1)},{n(cy - r * 0.6)}",
                 fill="none", stroke=disk_hi, stroke_width=n(ow * 1.2), stroke_linecap="round")]


def ui_spell_power() -> str:
    s = 150
    ow = s * 0.04
    body = badge(75, 75, 70, ow, PURPLE, LILAC)
    body += power_fist(ow)
    return svg_doc(s, s, body)


def ui_spell_potion() -> str:
    s = 150
    ow = s * 0.04
    body = badge(75, 75, 70, ow, M3, M4)
    body += potion_flask(ow)
    return svg_doc(s, s, body)


# ---------------------------------------------------------------- chances

def ui_chance_full() -> str:
    s = 90
    ow = s * 0.04
    body = [path("M45,20 Q46,10 54,6", fill="none", stroke=OUTLINE, stroke_width=n(ow + 4), stroke_linecap="round"),
            path("M45,20 Q46,10 54,6", fill="none", stroke=G2, stroke_width="4", stroke_linecap="round"),
            path(heart_d(45, 48, 38), fill=G2, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"),
            path(heart_d(42.5, 45.5, 32), fill=G3),
            path("M45,28 L45,80 M45,44 L30,34 M45,44 L60,34 M45,58 L26,50 M45,58 L64,50 M45,70 L34,66 M45,70 L56,66",
                 fill="none", stroke=G2, stroke_width="2.6", stroke_linecap="round"),
            path("M18,40 C18,30 24,24 32,24", fill="none", stroke=G5, stroke_width=n(ow * 1.2), stroke_linecap="round"),
            circle(24, 48, 2.4, fill=G5)]
    body += leaf(54, 8, -20, 22, 7, ow * 0.7, G4, G2)
    return svg_doc(s, s, body)


def ui_chance_lost() -> str:
    s = 90
    ow = s * 0.04
    rng = random.Random(13)
    pts = []
    for i in range(16):
        a = 2 * math.pi * i / 16
        r = 34 if i % 2 == 0 else 24 + rng.uniform(-3, 3)
        if i % 4 == 0:
            r = 40
        pts.append((45 + math.cos(a) * r, 47 + math.sin(a) * r * 0.9))
    splat = smooth_d(pts)
    body = [path(splat, fill=ROT3, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"),
            path(splat, fill=ROT2, opacity="0.45", transform="translate(45 47) scale(0.8) translate(-47 -49)")]
    for x, y, r in ((10, 18, 4), (82, 80, 3.5), (80, 14, 3)):
        body.append(circle(x, y, r, fill=ROT3, stroke=OUTLINE, stroke_width=n(ow * 0.6)))
    xd = "M28,30 L62,64 M62,30 L28,64"
    body.append(path(xd, fill="none", stroke=OUTLINE, stroke_width=n(14 + 2 * ow), stroke_linecap="round"))
    body.append(path(xd, fill="none", stroke=PURPLE, stroke_width="14", stroke_linecap="round"))
    body.append(path("M27,29 L44,46 M61,29 L50,40", fill="none", stroke=LILAC, stroke_width="4",
                     stroke_linecap="round", opacity="0.9"))
    body.append(circle(36, 74, 3, fill=POISON, opacity="0.8"))
    return svg_doc(s, s, body)


# ---------------------------------------------------------------- boards

def ui_panel() -> str:
    w, h = 1100, 800
    ow = 12.0
    rng = random.Random(21)
    body = board(24, 60, 1040, 716, 56, ow, 76, rng)
    # vines along the top plank, hanging down the side planks
    top = [(12, 180), (30, 100), (110, 66), (230, 84), (360, 60), (490, 80), (620, 58), (750, 82), (880, 62),
           (1000, 76), (1070, 110), (1080, 200)]
    body += vine_along(top, ow, rng, 58)
    body += vine_along([(30, 100), (52, 200), (36, 300), (58, 400), (44, 480)], ow, rng, 50)
    body += vine_along([(1070, 110), (1048, 220), (1064, 330), (1046, 420)], ow, rng, 50)
    for fx, fy, col in ((230, 84, PINK), (620, 58, GOLD), (1000, 76, PINK), (52, 200, GOLD), (1048, 220, PINK)):
        body += flower(fx, fy, 15, col, ow)
    return svg_doc(w, h, body)


def ui_panel_small() -> str:
    w, h = 800, 220
    ow = h * 0.04
    rng = random.Random(23)
    body = board(20, 28, 760, 172, 40, ow, 42, rng)
    for side in (-1, 1):
        x = 400 + side * 372
        body += leaf(x, 42, -90 - side * 55, 62, 21, ow * 0.8, G3, G2)
        body += leaf(x, 42, -90 - side * 15, 50, 17, ow * 0.8, G4, G2)
        body += leaf(x, 42, 90 - side * 90, 46, 16, ow * 0.8, G2, G1)
        body += flower(x, 42, 10, PINK if side < 0 else GOLD, ow)
    return svg_doc(w, h, body)


def ui_score_badge() -> str:
    w, h = 320, 110
    ow = h * 0.04
    rng = random.Random(25)
    body = board(8, 16, 302, 86, 30, ow, 18, rng)
    # a small sprout on the left corner; the plate itself stays free for the score
    body += leaf(26, 26, -125, 22, 8, ow * 0.8, G3, G2)
    body += leaf(26, 26, -70, 20, 7, ow * 0.8, G4, G2)
    return svg_doc(w, h, body)


def ui_countdown_bg() -> str:
    s = 420
    ow = s * 0.04 * 0.6
    rng = random.Random(27)
    c = s / 2
    body = []
    for i in range(14):
        a = 360.0 * i / 14 + rng.uniform(-4, 4)
        r0 = 150
        x = c + math.cos(math.radians(a)) * r0
        y = c + math.sin(math.radians(a)) * r0
        body += leaf(x, y, a + rng.uniform(-12, 12), 62, 24, ow, G3 if i % 2 else G4, G2, rng.uniform(-0.3, 0.3))
    body.append(circle(c, c, 164, fill=G2, stroke=OUTLINE, stroke_width=n(ow)))
    body.append(path(f"M{n(c - 140)},{n(c - 30)} A150,150 0 0 1 {n(c - 30)},{n(c - 140)}", fill="none", stroke=G4,
                     stroke_width=n(ow * 1.1), stroke_linecap="round"))
    body.append(circle(c, c + 4, 134, fill=WD4))
    body.append(circle(c, c, 130, fill=LIGHT, stroke=OUTLINE, stroke_width=n(ow * 0.8)))
    body.append(path(f"M{n(c - 96)},{n(c - 56)} A112,112 0 0 1 {n(c - 40)},{n(c - 104)}", fill="none", stroke=WHITE,
                     stroke_width=n(ow * 1.2), stroke_linecap="round"))
    for a in (-60, 200):
        x = c + math.cos(math.radians(a)) * 164
        y = c + math.sin(math.radians(a)) * 164
        for k in range(5):
            b = 2 * math.pi * k / 5
            body.append(circle(x + 11 * math.cos(b), y + 11 * math.sin(b), 9, fill=PINK, stroke=OUTLINE,
                               stroke_width=n(ow * 0.5)))
        body.append(circle(x, y, 6, fill=LEMON, stroke=OUTLINE, stroke_width=n(ow * 0.4)))
    return svg_doc(s, s, body)


# ---------------------------------------------------------------- small icons

def ui_check() -> str:
    s = 120
    ow = s * 0.04
    return svg_doc(s, s, check_items(ow))


def speaker(ow) -> list[str]:
    d = "M22,44 L36,44 L56,26 L56,84 L36,66 L22,66 C18,66 16,64 16,60 L16,50 C16,46 18,44 22,44 Z"
    return [path(d, fill=WD1, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"),
            path("M22,50 L34,50", fill="none", stroke=WD2, stroke_width=n(ow * 0.8), stroke_linecap="round")]


def note(x, y, ow) -> list[str]:
    d_stem = f"M{n(x + 7)},{n(y)} L{n(x + 7)},{n(y - 26)} Q{n(x + 16)},{n(y - 20)} {n(x + 20)},{n(y - 12)}"
    return [path(d_stem, fill="none", stroke=OUTLINE, stroke_width=n(5 + 2 * ow * 0.6), stroke_linecap="round",
                 stroke_linejoin="round"),
            ellipse(x, y, 8.5, 6.5, fill=WD1, stroke=OUTLINE, stroke_width=n(ow * 0.6),
                    transform=f"rotate(-20 {n(x)} {n(y)})"),
            path(d_stem, fill="none", stroke=WD1, stroke_width="5", stroke_linecap="round", stroke_linejoin="round")]


def round_plate(ow) -> list[str]:
    """The round light plate of the music and pause buttons, on a 110 x 110 picture."""
    return [circle(55, 55, 51, fill=WD4, stroke=OUTLINE, stroke_width=n(ow)),
            circle(55, 53, 45, fill=LIGHT),
            path("M24,34 A34,34 0 0 1 48,16", fill="none", stroke=WHITE, stroke_width=n(ow), stroke_linecap="round")]


def ui_music(on: bool) -> str:
    s = 110
    ow = s * 0.04
    body = round_plate(ow)
    body.append(group(speaker(ow), transform="translate(6 2)"))
    waves = "M72,44 Q80,57 72,70 M81,36 Q95,57 81,78"
    body.append(path(waves, fill="none", stroke=OUTLINE, stroke_width=n(5 + 2 * ow * 0.6), stroke_linecap="round"))
    body.append(path(waves, fill="none", stroke=WD1, stroke_width="5", stroke_linecap="round"))
    body.append(group(note(0, 0, ow), transform="translate(74 34) scale(0.75)"))
    if not on:
        x = "M28,26 L84,84"
        body.append(path(x, fill="none", stroke=OUTLINE, stroke_width=n(12 + 2 * ow), stroke_linecap="round"))
        body.append(path(x, fill="none", stroke=RED, stroke_width="12", stroke_linecap="round"))
        body.append(path("M31,29 L47,45", fill="none", stroke=PINK, stroke_width="4", stroke_linecap="round"))
    return svg_doc(s, s, body)


def ui_pause() -> str:
    """The pause button: the music button's round plate with two dark bars."""
    s = 110
    ow = s * 0.04
    body = round_plate(ow)
    for x in (41, 69):
        body.append(rect(x - 8, 32, 16, 44, r=5, fill=WD1, stroke=OUTLINE, stroke_width=n(ow)))
        body.append(path(f"M{x - 3},38 L{x - 3},50", fill="none", stroke=WD2, stroke_width="3.5", stroke_linecap="round"))
    return svg_doc(s, s, body)


def ui_coin() -> str:
    s = 80
    ow = s * 0.04
    return svg_doc(s, s, coin_items(ow))


def ui_gem() -> str:
    s = 80
    ow = s * 0.04
    return svg_doc(s, s, gem_items(ow))


def ui_tier_rare() -> str:
    s = 80
    ow = s * 0.04
    # a plump star fruit slice standing up, with a leaf
    pts = []
    for i in range(10):
        r = 34 if i % 2 == 0 else 19
        a = math.radians(-90 + 36 * i)
        pts.append((40 + math.cos(a) * r, 44 + math.sin(a) * r))
    d = smooth_d(pts)
    inner = []
    for i in range(10):
        r = 25 if i % 2 == 0 else 14
        a = math.radians(-90 + 36 * i)
        inner.append((38 + math.cos(a) * r, 42 + math.sin(a) * r))
    body = [path(d, fill=GOLD, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"),
            path(smooth_d(inner), fill=GOLD2)]
    ridges = []
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        ridges.append(f"M40,44 L{n(40 + math.cos(a) * 22)},{n(44 + math.sin(a) * 22)}")
    body.append(path(" ".join(ridges), fill="none", stroke=GOLD, stroke_width=n(ow * 0.8), stroke_linecap="round"))
    body.append(circle(40, 44, 4, fill=LEMON, stroke=GOLD, stroke_width="1.5"))
    body.append(path("M31,32 Q33,27 37,25", fill="none", stroke=WHITE, stroke_width=n(ow), stroke_linecap="round"))
    body += leaf(44, 12, -35, 20, 7, ow * 0.7, G3, G2)
    return svg_doc(s, s, body)


def ui_tier_epic() -> str:
    s = 80
    ow = s * 0.04
    body = [path("M40,16 Q42,8 48,4", fill="none", stroke=OUTLINE, stroke_width=n(ow + 4), stroke_linecap="round"),
            path("M40,16 Q42,8 48,4", fill="none", stroke=WD2, stroke_width="4", stroke_linecap="round")]
    body += leaf(42, 14, -20, 24, 9, ow * 0.7, G3, G2)
    grapes = [(28, 26), (42, 25), (56, 27), (22, 40), (36, 39), (50, 39), (63, 40), (30, 53), (44, 53), (57, 53),
              (37, 66), (50, 66)]
    for x, y in grapes:
        body.append(circle(x, y, 9.5, fill=PURPLE, stroke=OUTLINE, stroke_width=n(ow * 0.8)))
    for x, y in grapes:
        body.append(circle(x - 1.2, y - 1.2, 6.8, fill=LILAC, opacity="0.55"))
        body.append(circle(x - 3.5, y - 3.5, 2.2, fill=WHITE, opacity="0.9"))
    return svg_doc(s, s, body)


def ui_tier_legendary() -> str:
    s = 80
    ow = s * 0.04
    body = []
    # green-cyan bracts behind the fruit
    body.append(path("M18,58 Q6,56 4,46 Q14,48 22,52 Z M62,58 Q74,56 76,46 Q66,48 58,52 Z", fill=CYAN,
                     stroke=OUTLINE, stroke_width=n(ow * 0.8), stroke_linejoin="round"))
    fruit = "M40,24 C58,24 68,38 68,52 C68,66 56,76 40,76 C24,76 12,66 12,52 C12,38 22,24 40,24 Z"
    body.append(path(fruit, fill=MAGENTA, stroke=OUTLINE, stroke_width=n(ow), stroke_linejoin="round"))
    body.append(path("M40,29 C54,29 62,40 62,52 C62,62 54,70 40,70 C28,70 18,62 18,52 C18,40 26,29 40,29 Z",
                     fill=PINK, opacity="0.55"))
    # scale flaps with cyan tips
    for x, y, a in ((26, 46, -140), (54, 46, -40), (40, 60, -90), (24, 64, -150), (56, 64, -30)):
        body.append(path(leaf_d(x, y, a, 15, 5.5, 0.2), fill=CYAN, stroke=OUTLINE, stroke_width=n(ow * 0.6),
                         stroke_linejoin="round"))
    body.append(path("M22,42 Q24,34 32,31", fill="none", stroke=WHITE, stroke_width=n(ow), stroke_linecap="round"))
    # the crown
    crown = "M24,26 L22,8 L32,16 L40,4 L48,16 L58,8 L56,26 Z"
    body.append(path(crown, fill=LEMON, stroke=OUTLINE, stroke_width=n(ow * 0.9), stroke_linejoin="round"))
    body.append(path("M25,22 L55,22", fill="none", stroke=GOLD, stroke_width=n(ow), stroke_linecap="round"))
    body.append(circle(40, 14, 2.8, fill=CYAN, stroke=OUTLINE, stroke_width="1.2"))
    return svg_doc(s, s, body)


def main() -> None:
    pictures = {
        "ui_btn_left": ui_btn_arrow(-1),
        "ui_btn_right": ui_btn_arrow(1),
        "ui_btn_jump": ui_btn_jump(),
        "ui_spell_power": ui_spell_power(),
        "ui_spell_potion": ui_spell_potion(),
        "ui_chance_full": ui_chance_full(),
        "ui_chance_lost": ui_chance_lost(),
        "ui_panel": ui_panel(),
        "ui_panel_small": ui_panel_small(),
        "ui_button": ui_button(),
        "ui_countdown_bg": ui_countdown_bg(),
        "ui_score_badge": ui_score_badge(),
        "ui_check": ui_check(),
        "ui_music_on": ui_music(True),
        "ui_music_off": ui_music(False),
        "ui_pause": ui_pause(),
        "ui_coin": ui_coin(),
        "ui_gem": ui_gem(),
        "ui_tier_rare": ui_tier_rare(),
        "ui_tier_epic": ui_tier_epic(),
        "ui_tier_legendary": ui_tier_legendary(),
    }
    for name, text in pictures.items():
        write(f"{name}.svg", text)
    print(f"wrote {len(pictures)} pictures")


if __name__ == "__main__":
    main()
