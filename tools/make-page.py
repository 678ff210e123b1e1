#!/usr/bin/python3
"""Puts the page together: one HTML file with the style, the window's markup, the strikes, the
face, the module and its script inside, packed, so that it plays from the disk (file://, where
a browser fetches no side files) as well as served. Prints the sizes the page is held to, and
where its bytes go."""

import argparse
import io
import json
import os
import re
import struct
import subprocess
import sys
import tempfile

from fontTools.ttLib import TTFont

PAGE_LIMIT = 20480  # the page part: HTML, script and module, without the face and its strikes
PAGE_AIM = 14336


# Base 85 in a JavaScript string in a script element: printable ASCII without the quote, the
# backslash and "<" (so never "</script"), from "!" on, as the loader's bytesOf reads it.
DIGITS = "".join(chr(c) for c in range(33, 127) if chr(c) not in '"\\<')[:85]


def base85(data):
    text = []
    for at in range(0, len(data), 4):
        group = data[at:at + 4]
        value = int.from_bytes(group + bytes(4 - len(group)), "big")
        digits = []
        for _ in range(5):
            value, digit = divmod(value, 85)
            digits.append(DIGITS[digit])
        # A last group of n bytes keeps n + 1 digits; the loader fills in the largest digit.
        text.append("".join(reversed(digits))[:len(group) + 1])
    return "".join(text)


def packed(data):
    # Raw deflate, as DecompressionStream("deflate-raw") takes it: zopfli's, a twentieth smaller
    # than zlib's best.
    with tempfile.NamedTemporaryFile() as unpacked:
        unpacked.write(data)
        unpacked.flush()
        squeezed = subprocess.run(["zopfli", "--deflate", "-c", unpacked.name], stdout=subprocess.PIPE, check=True).stdout
    return base85(squeezed)


def outlines_only(face):
    # The page draws the strikes itself (strikes.js) and the browser only the outlines: the
    # face's own bitmap tables would be carried twice. As WOFF 2, which the browser unpacks
    # itself: a fifth smaller than the outlines deflated, and that much less for it to parse.
    font = TTFont(io.BytesIO(face))
    # The face's own time stamp kept, so that the same sources make the same page.
    font.recalcTimestamp = False
    for table in ("EBDT", "EBLC", "EBSC"):
        if table in font:
            del font[table]
    font.flavor = "woff2"
    out = io.BytesIO()
    font.save(out)
    return out.getvalue()


def lean_css(css):
    css = re.sub(r"/\*.*?\*/", "", css, flags=re.S)
    css = re.sub(r"\s+", " ", css)
    return re.sub(r" ?([{}:;,>]) ?", r"\1", css).replace(";}", "}").strip()


def lean_js(js, terser):
    # Local names shortened and comments and spaces dropped (emscripten's glue leaves its names
    # as they are); the names at the top level stay, since the page's parts and its checks call
    # each other by them. Debian's terser finds its modules under /usr/share/nodejs, where a node
    # not Debian's own does not look by itself.
    env = dict(os.environ, NODE_PATH=os.pathsep.join(filter(None, ["/usr/share/nodejs", os.environ.get("NODE_PATH")])))
    lean = subprocess.run([terser, "--mangle", "--comments", "false"], input=js, stdout=subprocess.PIPE, env=env,
                          check=True).stdout
    return lean.strip()


def lean_html(html):
    return re.sub(r">\s+<", "><", html).strip() + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--template", required=True)
    parser.add_argument("--style", required=True)
    parser.add_argument("--window", required=True, help="the window's markup, which the loader puts in")
    parser.add_argument("--loader", required=True)
    parser.add_argument("--script", required=True, help="emscripten's glue with the page's script")
    parser.add_argument("--module", required=True, help="the WebAssembly module")
    parser.add_argument("--face", required=True)
    parser.add_argument("--strikes", required=True, help="the strikes' script (cut-strikes.py)")
    parser.add_argument("--layout", required=True,
                        help="tools/label-layout.cpp as the build made it: the client area's size and colour")
    parser.add_argument("--terser", default="terser", help="the JavaScript minifier (Debian's terser)")
    parser.add_argument("--output", required=True)
    parser.add_argument("--summary", help="also writes the sizes here")
    args = parser.parse_args()

    read = lambda path: open(path, "rb").read()
    script, module, whole_face = lean_js(read(args.script), args.terser), read(args.module), read(args.face)
    face = outlines_only(whole_face)
    strikes = read(args.strikes).decode()
    # The client area as the look layer has it, there from the first moment the window shows,
    # before the module runs.
    window_look = json.loads(subprocess.run([args.layout, "labels"], check=True, capture_output=True).stdout)
    client = "#client{width:%dpx;height:%dpx;background:rgb(%d,%d,%d)}" % (*window_look["client"], *window_look["back"])
    style = (lean_css(open(args.style, encoding="utf-8").read()) + client).encode()
    window = lean_html(open(args.window, encoding="utf-8").read()).encode()
    code = struct.pack("<III", len(style), len(window), len(script)) + style + window + script + module
    packed_code, packed_face = packed(code), base85(face)
    loader = lean_js(read(args.loader), args.terser).decode()
    if loader.count("unpack(CODE)") != 1:
        sys.exit("make-page: the loader does not unpack CODE once")
    loader = loader.replace("unpack(CODE)", 'unpack("' + packed_code + '")')
    face_script = 'givenFace("' + packed_face + '")'
    html = lean_html(open(args.template, encoding="utf-8").read())
    for marker, text in (("/*STRIKES*/", strikes), ("/*SCRIPT*/", loader), ("/*FACE*/", face_script)):
        if marker not in html:
            sys.exit(f"make-page: the template has no {marker}")
        html = html.replace(marker, text, 1)
    page = html.encode()
    with open(args.output, "wb") as out:
        out.write(page)

    face_share = len(packed_face) + len(strikes.encode())
    page_part = len(page) - face_share
    loader_only = len(loader) - len(packed_code)
    lines = [
        f"page part (HTML, script, module): {page_part:,} bytes (limit {PAGE_LIMIT:,}, aim {PAGE_AIM:,})",
        f"face's share: {face_share:,} bytes (face {len(packed_face):,} in base 85, strikes {len(strikes.encode()):,})",
        f"whole file: {len(page):,} bytes",
        "where the page part goes:",
        f"  style, window, script and module, packed together: {len(packed_code):,} bytes in base 85"
        f" (style {len(style):,}, window {len(window):,}, script {len(script):,}, module {len(module):,}"
        f" bytes before packing, {len(code):,} in all)",
        f"  the page around them: {page_part - len(packed_code) - loader_only:,} bytes, the loader {loader_only:,}",
        f"the face: {len(whole_face):,} bytes, {len(face):,} as WOFF 2 without its bitmap strikes, {len(packed_face):,} in base 85",
    ]
    print("\n".join(lines))
    if args.summary:
        with open(args.summary, "w") as out:
            out.write("\n".join(lines) + "\n")
    if page_part > PAGE_LIMIT:
        sys.exit(f"make-page: the page part is {page_part:,} bytes, over {PAGE_LIMIT:,}")


if __name__ == "__main__":
    main()
