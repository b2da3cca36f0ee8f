#!/usr/bin/env python3
"""Checks that the play field picture puts every platform and wall where the game expects it.

The platforms are the game's own table, read from its layout header by layout.py.

1. rink.svg holds, for every platform, a group `platform-<name>` whose first rectangle covers the slab
   exactly: left/right at the x range, top on the walkable y, 0.25 world units thick.
2. The rasterised picture (made with the svg_sheet tool, i.e. the game's own SVG loader) shows the
   slab's dark rim on the first pixel row below the walkable top and no rim two rows above it, and
   the wall rims just outside x = -6 and x = +6.
3. Self-test: the same checks run against a copy of the picture with one platform moved by two
   pixels must fail, so the checks can catch a misplaced platform.

Run:  python3 scripts/art/check_field.py        (exit status 0 when every check passes)
"""
from __future__ import annotations

import math
import os
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
RINK = ROOT / "assets" / "sprites" / "rink.svg"

# The level layout: name, x from, x to, y of the walkable top (world units), as the game has it.
sys.dont_write_bytecode = True  # no __pycache__ next to the scripts
sys.path.insert(0, str(ROOT / "scripts" / "art"))
import layout  # noqa: E402

EXPECTED = layout.PLATFORMS
SLAB = layout.THICKNESS
TOLERANCE = 0.05        # pixels
RIM = (0x2B, 0x1B, 0x12)
SVG_NS = "{http://www.w3.org/2000/svg}"


def to_px(x: float) -> float:
    return (x + 7.1111) * 112.5


def to_py(y: float) -> float:
    return (3.8 - y) * 112.5


def check_svg(svg_text: str, errors: list[str]) -> None:
    root = ET.fromstring(svg_text)
    if root.get("viewBox", "").split() != ["0", "0", "1600", "900"]:
        errors.append(f"rink viewBox is {root.get('viewBox')!r}, expected '0 0 1600 900'")
    groups = {g.get("id"): g for g in root.iter(f"{SVG_NS}g") if g.get("id")}
    for name, x0, x1, top in EXPECTED:
        g = groups.get(f"platform-{name}")
        if g is None:
            errors.append(f"{name}: no group platform-{name} in rink.svg")
            continue
        rects = [c for c in g if c.tag == f"{SVG_NS}rect"]
        if not rects:
            errors.append(f"{name}: group has no slab rectangle")
            continue
        r = rects[0]
        got = {k: float(r.get(k, "nan")) for k in ("x", "y", "width", "height")}
        want = {"x": to_px(x0), "y": to_py(top), "width": to_px(x1) - to_px(x0), "height": SLAB * 112.5}
        for k in want:
            if not abs(got[k] - want[k]) <= TOLERANCE:
                errors.append(f"{name}: slab {k} = {got[k]:.3f}, expected {want[k]:.3f}")


# ---------------------------------------------------------------- raster checks

def read_png(data: bytes):
    """Decodes an 8-bit RGB or RGBA PNG into (width, height, channels, rows)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat = 8, b""
    width = height = channels = 0
    while pos < len(data):
        length, = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError("only 8-bit RGB/RGBA PNGs are read")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        f = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + ((a + b) >> 1)) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def find_sheet_tool() -> str | None:
    tool = os.environ.get("SVG_SHEET", "/tmp/svg_sheet")
    if os.access(tool, os.X_OK):
        return tool
    if shutil.which("g++") and shutil.which("pkg-config"):
        out = os.path.join(tempfile.gettempdir(), "svg_sheet_check_field")
        flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2", "SDL2_image"], capture_output=True,
                               text=True)
        if flags.returncode == 0:
            built = subprocess.run(["g++", "-O2", "-std=c++20", str(ROOT / "scripts" / "svg_sheet.cpp"), "-o", out]
                                   + flags.stdout.split(), capture_output=True)
            if built.returncode == 0:
                return out
    return None


def rasterise(tool: str, svg_path: pathlib.Path):
    """The picture at 1600 x 900 as the game's loader draws it: a pixel lookup (x, y) -> (r, g, b)."""
    with tempfile.TemporaryDirectory() as tmp:
        png = pathlib.Path(tmp) / "rink.png"
        run = subprocess.run([tool, str(png), "1600", str(svg_path)], capture_output=True, text=True)
        if run.returncode != 0:
            raise RuntimeError(f"svg_sheet failed: {run.stderr.strip()}")
        width, height, channels, rows = read_png(png.read_bytes())
    # svg_sheet pads by 8 pixels and centres the 1600 x 900 picture in a 1600 x 1600 cell
    ox, oy = 8, 8 + (1600 - 900) // 2
    if width < ox + 1600 or height < oy + 900:
        raise RuntimeError("unexpected contact sheet size")

    def pixel(x: int, y: int):
        line = rows[oy + y]
        return tuple(line[(ox + x) * channels:(ox + x) * channels + 3])
    return pixel


def is_rim(rgb) -> bool:
    return all(abs(a - b) <= 24 for a, b in zip(rgb, RIM))


def check_raster(pixel, errors: list[str]) -> None:
    for name, x0, x1, top in EXPECTED:
        left, right, t = to_px(x0), to_px(x1), to_py(top)
        below, above = math.ceil(t), math.floor(t) - 2
        columns = range(int(left) + 12, int(right) - 12, 3)
        rim_below = sum(is_rim(pixel(x, below)) for x in columns) / len(columns)
        rim_above = sum(is_rim(pixel(x, above)) for x in columns) / len(columns)
        if rim_below < 0.95:
            errors.append(f"{name}: only {rim_below:.0%} of row {below} (just below the top) shows the slab rim")
        if rim_above > 0.05:
            errors.append(f"{name}: {rim_above:.0%} of row {above} (above the top) looks like a slab rim")
    # wall rims: just outside the wall line dark, just inside it open (away from the shelves)
    shelf_rows = [to_py(top) for _, _, _, top in EXPECTED]
    rows = [y for y in range(200, 700, 5) if all(not (s - 20 <= y <= s + 120) for s in shelf_rows)]
    for label, outside, inside in (("left wall", math.floor(to_px(-6.0)) - 2, math.ceil(to_px(-6.0)) + 2),
                                   ("right wall", math.ceil(to_px(6.0)) + 2, math.floor(to_px(6.0)) - 2)):
        dark = sum(is_rim(pixel(outside, y)) for y in rows) / len(rows)
        open_ = sum(is_rim(pixel(inside, y)) for y in rows) / len(rows)
        if dark < 0.95:
            errors.append(f"{label}: the rim at column {outside} is shown on only {dark:.0%} of the rows")
        if open_ > 0.05:
            errors.append(f"{label}: column {inside} inside the field looks like a rim on {open_:.0%} of the rows")


def run_checks(svg_text: str, tool: str | None) -> list[str]:
    errors: list[str] = []
    check_svg(svg_text, errors)
    if tool:
        with tempfile.TemporaryDirectory() as tmp:
            p = pathlib.Path(tmp) / "rink.svg"
            p.write_text(svg_text)
            check_raster(rasterise(tool, p), errors)
    return errors


def moved_copy(svg_text: str, name: str, dy: float) -> str:
    """rink.svg with one platform group shifted down by dy pixels."""
    marker = f'<g id="platform-{name}">'
    if marker not in svg_text:
        raise RuntimeError(f"cannot find {marker}")
    return svg_text.replace(marker, f'<g id="platform-{name}" transform="translate(0 {dy})">', 1)


def moved_rect_copy(svg_text: str, name: str, dy: float) -> str:
    """rink.svg with one platform's slab rectangle written two pixels lower."""
    root = ET.fromstring(svg_text)
    for g in root.iter(f"{SVG_NS}g"):
        if g.get("id") == f"platform-{name}":
            r = [c for c in g if c.tag == f"{SVG_NS}rect"][0]
            r.set("y", str(float(r.get("y")) + dy))
    ET.register_namespace("", "http://www.w3.org/2000/svg")
    return ET.tostring(root, encoding="unicode")


def main() -> int:
    require_raster = "--require-raster" in sys.argv
    errors: list[str] = []
    svg_text = RINK.read_text()
    tool = find_sheet_tool()
    if tool is None:
        msg = "raster checks: svg_sheet tool not available"
        if require_raster:
            errors.append(msg)
        else:
            print(f"SKIPPED {msg}")
    errors += run_checks(svg_text, tool)

    # self-test: a platform moved by two pixels must be reported
    if not run_checks(moved_rect_copy(svg_text, "P4", 2.0), None):
        errors.append("self-test: a slab rectangle two pixels too low was not reported")
    if tool and not run_checks(moved_copy(svg_text, "P7", 2.0), tool):
        errors.append("self-test: a platform drawn two pixels too low was not reported")

    if errors:
        print("check_field: FAILED")
        for e in errors:
            print("  " + e)
        return 1
    print(f"check_field: {len(EXPECTED)} platforms and both walls are where the level puts them"
          + (" (SVG and raster)" if tool else " (SVG)"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
