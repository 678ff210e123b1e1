#!/usr/bin/python3
"""Makes the program's own Song face: one face of a TrueType collection cut down to the
characters of the program's texts, under a family name of its own.

The characters are those of every string literal in the given source files, plus the ones Qt
composes from the program's data (--composed). Fails if the source face lacks any of them.

Debian's fontTools belongs to /usr/bin/python3, so the build calls that interpreter by path."""

import argparse
import re
import sys
import unicodedata

from fontTools import subset
from fontTools.ttLib import TTCollection

# The face has no hinting instructions, so FreeType's auto-hinter draws it. It measures stem
# widths and blue zones on these characters (its Latin and CJK reference strings), whatever the
# text: a face without them is measured differently and its glyphs land on other pixels.
HINTER_REFERENCE = (
    "THEZOCQSLU fijkdbh uvnrxzoesc pqgjy oO0"
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人他以们你來個們到和大对對就我时時有来為要說说主些因它想意理生當看着置者自著裡过还进進過道還里面"
    "田囗"
)

# Names that say what the face is; every other name record (licence, copyright, URLs) stays.
FAMILY_NAME_IDS = (1, 4, 16)
POSTSCRIPT_NAME_ID = 6
UNIQUE_NAME_ID = 3
DESCRIPTION_NAME_ID = 10  # the Arphic Public License asks a modified font to say how it was changed

TOKEN = re.compile(
    r"""^[ \t]*\#[ \t]*include[^\n]*                  # an include's file name is no text
      | //[^\n]*                                 # line comment
      | /\*.*?\*/                                 # block comment
      | (?:u8|[uUL])?R"(?P<delim>[^(\s]*)\((?P<raw>.*?)\)(?P=delim)"   # raw string
      | (?:u8|[uUL])?"(?P<text>(?:[^"\\\n]|\\.)*)"                  # string
      | '(?:[^'\\\n]|\\.)*'                       # character
    """,
    re.VERBOSE | re.DOTALL | re.MULTILINE,
)
ESCAPE = re.compile(r"""\\(x[0-9A-Fa-f]+|u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|[0-7]{1,3}|.)""", re.DOTALL)
SIMPLE_ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}


def unescape(literal):
    def one(match):
        code = match.group(1)
        if code[0] in "xuU":
            return chr(int(code[1:], 16))
        if code[0] in "01234567":
            return chr(int(code, 8))
        return SIMPLE_ESCAPES.get(code, code)

    return ESCAPE.sub(one, literal)


def literals(path):
    with open(path, encoding="utf-8") as source:
        text = source.read()
    for match in TOKEN.finditer(text):
        if match.group("raw") is not None:
            yield match.group("raw")
        elif match.group("text") is not None:
            yield unescape(match.group("text"))


def drawn(character):
    # Line breaks and other controls are laid out, not drawn; a space has an advance, so it stays.
    return unicodedata.category(character) not in ("Cc", "Cf")


def strike_characters(font, characters):
    """The characters each bitmap strike has a glyph for, by its size in pixels per em."""
    if "EBLC" not in font:
        return {}
    cmap = font.getBestCmap()
    strikes = {}
    for strike in font["EBLC"].strikes:
        glyphs = {name for table in strike.indexSubTables for name in table.names}
        strikes[strike.bitmapSizeTable.ppemY] = {c for c in characters if cmap.get(ord(c)) in glyphs}
    return strikes


def face_named(collection_path, family):
    for font in TTCollection(collection_path, lazy=False).fonts:
        if font["name"].getDebugName(1) == family:
            return font
    sys.exit(f"{collection_path} has no face named {family!r}")


def rename(font, family, notice):
    names = font["name"]
    names.setName(notice, DESCRIPTION_NAME_ID, 3, 1, 0x409)
    postscript = re.sub(r"[^A-Za-z0-9-]", "", family)
    for record in list(names.names):
        if record.nameID in FAMILY_NAME_IDS:
            value = family
        elif record.nameID == POSTSCRIPT_NAME_ID:
            value = postscript
        elif record.nameID == UNIQUE_NAME_ID:
            value = f"{family}: {record.toUnicode()}"
        else:
            continue
        names.setName(value, record.nameID, record.platformID, record.platEncID, record.langID)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--collection", required=True, help="the TrueType collection to take the face from")
    parser.add_argument("--face", required=True, help="the family name of the face to take")
    parser.add_argument("--family", required=True, help="the family name the subset goes by")
    parser.add_argument("--notice", required=True, help="how and when the face was changed, for its name table")
    parser.add_argument("--composed", default="", help="characters Qt composes from the program's data")
    parser.add_argument("--output", required=True)
    parser.add_argument("--characters", required=True, help="where to write the characters the texts need")
    parser.add_argument("sources", nargs="+", help="source files whose string literals are the texts")
    args = parser.parse_args()

    needed = set(args.composed)
    for path in args.sources:
        for literal in literals(path):
            needed.update(literal)
    needed = {c for c in needed if drawn(c)}

    font = face_named(args.collection, args.face)
    cmap = font.getBestCmap()
    missing = sorted(c for c in needed if ord(c) not in cmap)
    if missing:
        sys.exit(f"{args.face} has no glyph for: {' '.join(f'{c} (U+{ord(c):04X})' for c in missing)}")

    # The window draws its texts from these where a size has one: the subset must keep them whole.
    strikes = strike_characters(font, needed)

    options = subset.Options()
    # Keep the embedded bitmap strikes, which the default drops, and every layout feature.
    options.drop_tables = [t for t in options.drop_tables if t not in ("EBDT", "EBLC", "EBSC")]
    # Properties of the strikes for BDF tools, and FontForge's time stamps: nothing draws with them.
    options.drop_tables += ["BDF", "FFTM"]
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = True
    keep = needed | {c for c in HINTER_REFERENCE if not c.isspace() and ord(c) in cmap}
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(ord(c) for c in keep))
    subsetter.subset(font)
    rename(font, args.family, args.notice)
    # The glyphs' own bounding boxes place their outlines; recomputed, some shift by a fraction
    # of a pixel. And the same input makes the same file.
    font.recalcBBoxes = False
    font.recalcTimestamp = False

    kept = font.getBestCmap()
    lost = sorted(c for c in needed if ord(c) not in kept)
    if lost:
        sys.exit(f"the subset lost: {' '.join(lost)}")
    if "EBLC" not in font or "EBDT" not in font:
        sys.exit("the subset lost the embedded bitmaps")
    kept_strikes = strike_characters(font, needed)
    for ppem, characters in sorted(strikes.items()):
        lost = sorted(characters - kept_strikes.get(ppem, set()))
        if lost:
            sys.exit(f"the subset's {ppem}-pixel strike lost: {' '.join(lost)}")
    font.save(args.output)
    with open(args.characters, "w", encoding="utf-8") as out:
        out.write("".join(sorted(needed)) + "\n")


if __name__ == "__main__":
    main()
