#!/usr/bin/python3
"""Cuts the Song face's bitmap strikes into a script that draws texts from them on a canvas.

A page can ask a browser neither for a face's embedded bitmaps nor for text without smoothing,
so at a device pixel ratio of 1 the page draws the window's texts from the strikes itself, pixel
by pixel, as the desktop builds have FreeType and GDI do.

Writes web/page/strikes.js with the strikes' data put in: per pixel size its ascent and
descent, the characters it carries, and one base64 bit stream of each glyph's advance, ink box
and ink, one bit a pixel. The characters are all the face has, those of --characters, or per
size those of --characters-by-size, --strike or --labels. Run with /usr/bin/python3: Debian's
fontTools belongs to it."""

import argparse
import base64
import json
import os
import subprocess
import sys

from fontTools.ttLib import TTFont

SIZES = (12, 14, 16)  # the window's 9, 10.5 and 12 points at 96 dpi
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DRAWER = os.path.join(ROOT, "web", "page", "strikes.js")
DATA_MARKER = "/* strikes */ []"  # where strikes.js takes its data

# A glyph's record: advance, ink box left (from the pen), top (rows above the baseline), width,
# height. Each field takes as many bits as its range in the strike needs.
FIELDS = ("advance", "left", "top", "width", "height")


class Glyph:
    def __init__(self, advance, left, top, rows):
        self.advance = advance
        # Trimmed to the ink: blank rows and columns cost bits and draw nothing.
        ink = [(x, y) for y, row in enumerate(rows) for x, on in enumerate(row) if on]
        if not ink:
            self.left = self.top = self.width = self.height = 0
            self.rows = []
            return
        x0, x1 = min(x for x, _ in ink), max(x for x, _ in ink) + 1
        y0, y1 = min(y for _, y in ink), max(y for _, y in ink) + 1
        self.left = left + x0
        self.top = top - y0
        self.width = x1 - x0
        self.height = y1 - y0
        self.rows = [row[x0:x1] for row in rows[y0:y1]]


def strike_glyphs(font, ppem):
    """The strike's glyphs by name, and its ascent and descent in pixels."""
    eblc, ebdt = font["EBLC"], font["EBDT"]
    for index, strike in enumerate(eblc.strikes):
        size = strike.bitmapSizeTable
        if size.ppemY != ppem:
            continue
        if size.bitDepth != 1:
            sys.exit(f"the {ppem}-pixel strike has {size.bitDepth} bits a pixel, not 1")
        shared = {}  # formats 2 and 5 keep one set of metrics for a range of glyphs
        for table in strike.indexSubTables:
            for name in table.names:
                shared[name] = getattr(table, "metrics", None)
        glyphs = {}
        for name, bitmap in ebdt.strikeData[index].items():
            bitmap.ensureDecompiled()
            metrics = getattr(bitmap, "metrics", None) or shared.get(name)
            if metrics is None:
                sys.exit(f"the {ppem}-pixel strike's glyph {name} has no metrics")
            glyphs[name] = Glyph(metrics.horiAdvance, metrics.horiBearingX, metrics.horiBearingY,
                                 rows_of(bitmap, metrics))
        # FreeType takes a strike's line metrics from its own table, and Qt places lines by them.
        return glyphs, size.hori.ascender, -size.hori.descender
    sys.exit(f"the face has no {ppem}-pixel strike")


def rows_of(bitmap, metrics):
    if type(bitmap).__name__ in ("ebdt_bitmap_format_2", "ebdt_bitmap_format_5", "ebdt_bitmap_format_7"):
        row_bits = metrics.width  # bit-aligned: rows follow each other without padding
    elif type(bitmap).__name__ in ("ebdt_bitmap_format_1", "ebdt_bitmap_format_6"):
        row_bits = (metrics.width + 7) // 8 * 8
    else:
        sys.exit(f"unhandled bitmap format {type(bitmap).__name__}")
    data = bitmap.imageData
    return [[bool(data[(y * row_bits + x) >> 3] & (0x80 >> ((y * row_bits + x) & 7))) for x in range(metrics.width)]
            for y in range(metrics.height)]


class BitWriter:
    def __init__(self):
        self.bits = []

    def put(self, value, count):
        self.bits.extend((value >> (count - 1 - i)) & 1 for i in range(count))

    def data(self):
        padded = self.bits + [0] * (-len(self.bits) % 8)
        return bytes(int("".join(map(str, padded[i:i + 8])), 2) for i in range(0, len(padded), 8))


def packed_strike(glyphs, characters):
    """[lowest value, bits] for each field, and the base64 of the glyphs' bit stream."""
    fields = []
    for field in FIELDS:
        values = [getattr(g, field) for g in glyphs]
        low = min(values)
        fields.append([low, (max(values) - low).bit_length()])
    out = BitWriter()
    for glyph in glyphs:
        for field, (low, count) in zip(FIELDS, fields):
            out.put(getattr(glyph, field) - low, count)
        for row in glyph.rows:
            out.bits.extend(int(on) for on in row)
    return fields, base64.b64encode(out.data()).decode("ascii")


def compact(script):
    """The script without its comment lines and indentation: strikes.js keeps its comments on
    lines of their own and no text across lines, so nothing else changes."""
    lines = (line.strip() for line in script.splitlines())
    return "".join(line + "\n" for line in lines if line and not line.startswith("//"))


def label_characters(tool):
    """label-layout's "PX CHARACTERS" lines: what each label can show, by its pixel size."""
    return subprocess.run([tool, "characters"], check=True, capture_output=True).stdout.decode("utf-8")


def characters_of(path):
    with open(path, encoding="utf-8") as text:
        return text.read()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--face", required=True, help="the built Song face (MorvekSong.ttf)")
    parser.add_argument("--output", required=True, help="the script to write")
    parser.add_argument("--characters", help="a file of the characters every strike carries (default: all the face has)")
    parser.add_argument("--strike", action="append", default=[], metavar="PX=FILE",
                        help="the characters the PX-pixel strike carries instead, from FILE")
    parser.add_argument("--characters-by-size", metavar="FILE",
                        help="the characters each strike carries instead, a line \"PX CHARACTERS\" each"
                             " (as tools/label-layout characters prints them for the labels)")
    parser.add_argument("--labels", action="store_true",
                        help="each strike carries the characters the window's labels can show at its size, as"
                             " the label layout tool (--layout) lists them")
    parser.add_argument("--layout", metavar="TOOL", help="tools/label-layout.cpp as the build made it")
    parser.add_argument("--sizes", default=",".join(map(str, SIZES)), help="the pixel sizes to cut")
    args = parser.parse_args()

    font = TTFont(args.face)
    cmap = font.getBestCmap()
    if args.characters:
        common = characters_of(args.characters)
    else:
        common = "".join(chr(c) for c in sorted(cmap))
    own = {}
    by_size = characters_of(args.characters_by_size) if args.characters_by_size else ""
    if args.labels:
        if not args.layout:
            parser.error("--labels needs --layout")
        by_size += label_characters(args.layout)
    for line in by_size.split("\n"):
        if line:
            px, _, characters = line.partition(" ")
            own[int(px)] = own.get(int(px), "") + characters
    for item in args.strike:
        px, _, path = item.partition("=")
        own[int(px)] = characters_of(path)

    strikes = []
    for px in (int(s) for s in args.sizes.split(",")):
        # Line ends are laid out, not drawn; each character once, in code point order.
        characters = "".join(sorted({c for c in own.get(px, common) if c not in "\r\n"}))
        glyphs, ascent, descent = strike_glyphs(font, px)
        missing = [c for c in characters if cmap.get(ord(c)) not in glyphs]
        if missing:
            sys.exit(f"the {px}-pixel strike has no glyph for: {' '.join(f'{c} (U+{ord(c):04X})' for c in missing)}")
        fields, bits = packed_strike([glyphs[cmap[ord(c)]] for c in characters], characters)
        strikes.append([px, ascent, descent, characters, fields, bits])

    with open(DRAWER, encoding="utf-8") as source:
        drawer = source.read()
    if drawer.count(DATA_MARKER) != 1:
        sys.exit(f"{DRAWER} must hold {DATA_MARKER!r} once, where the data goes")
    data = json.dumps(strikes, ensure_ascii=False, separators=(",", ":"))
    with open(args.output, "w", encoding="utf-8") as out:
        out.write(f"// The Song face's bitmap strikes, cut from {os.path.basename(args.face)} by tools/cut-strikes.py\n")
        out.write(compact(drawer).replace(DATA_MARKER, data))
    print(f"{args.output}: strikes {args.sizes}, {sum(len(s[3]) for s in strikes)} glyphs, "
          f"data {len(data.encode('utf-8'))} bytes, script {os.path.getsize(args.output)} bytes")


if __name__ == "__main__":
    main()
