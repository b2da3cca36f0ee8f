"""The play field's platforms, read from the game's own table (src/game/scenes/play_layout.h).

The header is the one place the platforms are written down: the scene builds its physics from it,
the pilot plans over it, and the art scripts draw the field picture and check it from it too.
Platforms that run into a side wall reach the drawn trunk at x = +/-6; the physics wall stands a
little further out, behind the bark (kWallX in the header).

    PLATFORMS  -- [(name, x from, x to, y of the walkable top), ...] as drawn, P1 .. P10
    THICKNESS  -- the slabs' thickness in world units
"""
from __future__ import annotations

import pathlib
import re

HEADER = pathlib.Path(__file__).resolve().parents[2] / "src" / "game" / "scenes" / "play_layout.h"
DRAWN_WALL = 6.0  # the trunks' inner faces in the picture


def _number(text: str) -> float:
    text = text.strip()
    if text in ("kWallX", "-kWallX"):
        return -DRAWN_WALL if text.startswith("-") else DRAWN_WALL
    return float(text.rstrip("f"))


def _read() -> tuple[list[tuple[str, float, float, float]], float]:
    source = HEADER.read_text(encoding="utf-8")
    table = re.search(r"kPlatforms\{\{(.*?)\}\};", source, re.S).group(1)
    rows = re.findall(r"\{([^{}]*)\}", table)
    platforms = []
    for i, row in enumerate(rows, start=1):
        left, right, top = (_number(v) for v in row.split(","))
        platforms.append((f"P{i}", left, right, top))
    thickness = float(re.search(r"constexpr float kPlatformThickness = ([-0-9.]+)f;", source).group(1))
    return platforms, thickness


PLATFORMS, THICKNESS = _read()
