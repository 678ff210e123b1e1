#!/usr/bin/python3
"""Fails unless every link of the project's Markdown files resolves: a relative link to a file
or a folder that exists, and a link's #part to a heading of that file, as GitHub names its
headings' anchors. Links to other sites are not fetched (nothing goes over the network).

Usage: tools/doc-links.py [SOURCE_DIR]   (default: the folder above this script)
Checks README.md, HACKING.md and every other .md file of the tree but the build trees."""

import os
import re
import sys
import unicodedata

INLINE = re.compile(r"!?\[(?:[^\]\\]|\\.)*\]\(\s*<?([^)\s>]*)>?(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE_USE = re.compile(r"!?\[((?:[^\]\\]|\\.)+)\]\[([^\]]*)\]")
REFERENCE_DEFINITION = re.compile(r"^ {0,3}\[([^\]]+)\]:\s*<?(\S+?)>?(?:\s+.*)?$")
HEADING = re.compile(r"^ {0,3}(#{1,6})\s+(.*?)\s*#*\s*$")
FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})")
CODE_SPAN = re.compile(r"(`+)(.+?)\1")
# A link or an image in a heading counts by its text.
LINK_TEXT = re.compile(r"!?\[((?:[^\]\\]|\\.)*)\]\([^)]*\)")
EXTERNAL = re.compile(r"^[a-zA-Z][a-zA-Z0-9+.-]*:")


def is_build_tree(path):
    return os.path.exists(os.path.join(path, "CMakeCache.txt"))


def markdown_files(root):
    for folder, subfolders, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        subfolders[:] = sorted(
            name
            for name in subfolders
            if not (relative == "." and (name == "build" or name.startswith("build-") or name.startswith(".")))
            and not is_build_tree(os.path.join(folder, name))
        )
        for name in sorted(files):
            if name.endswith(".md"):
                yield os.path.join(folder, name)


def outside_fences(text):
    """The lines outside fenced code, each with its number."""
    fence = None
    for number, line in enumerate(text.splitlines(), 1):
        opened = FENCE.match(line)
        if fence:
            if opened and opened.group(1)[0] == fence[0] and len(opened.group(1)) >= len(fence):
                fence = None
            continue
        if opened:
            fence = opened.group(1)
            continue
        yield number, line


def prose_lines(text):
    """The lines outside fenced code, each with its number and its code spans blanked."""
    for number, line in outside_fences(text):
        yield number, CODE_SPAN.sub(lambda m: " " * len(m.group(0)), line)


def anchor_of(heading):
    """GitHub's anchor: the heading's text in lower case, without punctuation, spaces as '-'."""
    text = CODE_SPAN.sub(lambda m: m.group(2), heading)
    text = LINK_TEXT.sub(lambda m: m.group(1), text)
    text = re.sub(r"<[^>]+>", "", text)
    kept = []
    for character in text.lower():
        if character in " -_":
            kept.append("-" if character == " " else character)
        elif unicodedata.category(character)[0] in "LNM":
            kept.append(character)
    return "".join(kept)


def anchors(path, cache={}):
    if path not in cache:
        found, seen = set(), {}
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for _, line in outside_fences(text):
            heading = HEADING.match(line)
            if heading:
                base = anchor_of(heading.group(2))
                count = seen.get(base, 0)
                seen[base] = count + 1
                found.add(base if count == 0 else f"{base}-{count}")
        cache[path] = found
    return cache[path]


def check(root, path):
    faults = []
    with open(path, encoding="utf-8") as f:
        text = f.read()
    lines = list(prose_lines(text))
    definitions = {}
    for _, line in lines:
        definition = REFERENCE_DEFINITION.match(line)
        if definition:
            definitions[definition.group(1).lower()] = definition.group(2)
    for number, line in lines:
        targets = [m.group(1) for m in INLINE.finditer(line)]
        for use in REFERENCE_USE.finditer(line):
            label = (use.group(2) or use.group(1)).lower()
            if label not in definitions:
                faults.append(f"{number}: no definition for the reference [{label}]")
            else:
                targets.append(definitions[label])
        definition = REFERENCE_DEFINITION.match(line)
        if definition:
            targets.append(definition.group(2))
        for target in targets:
            fault = resolve(root, path, target)
            if fault:
                faults.append(f"{number}: {target}: {fault}")
    return faults


def resolve(root, path, target):
    if not target:
        return "an empty link"
    if EXTERNAL.match(target):
        return None  # another site's page: not fetched
    file_part, _, anchor = target.partition("#")
    if file_part:
        if file_part.startswith("/"):
            return "a link from the site's root, which no copy of the tree resolves"
        linked = os.path.normpath(os.path.join(os.path.dirname(path), file_part))
        if not os.path.realpath(linked).startswith(os.path.realpath(root) + os.sep):
            return "outside the source tree"
        if not os.path.exists(linked):
            return "no such file or folder"
    else:
        linked = path
    if anchor:
        if not linked.endswith(".md") or os.path.isdir(linked):
            return "a #part of a file that is not Markdown"
        if anchor not in anchors(linked):
            return f"no heading with the anchor #{anchor} in {os.path.relpath(linked, root)}"
    return None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    files = list(markdown_files(root))
    if not any(os.path.relpath(f, root) == "README.md" for f in files):
        print(f"doc-links: no README.md in {root}", file=sys.stderr)
        return 1
    faults = 0
    links = 0
    for path in files:
        for fault in check(root, path):
            print(f"{os.path.relpath(path, root)}:{fault}", file=sys.stderr)
            faults += 1
    if faults:
        print(f"doc-links: {faults} link(s) that do not resolve", file=sys.stderr)
        return 1
    print(f"doc-links: every link of {len(files)} Markdown files resolves")
    return 0


if __name__ == "__main__":
    sys.exit(main())
