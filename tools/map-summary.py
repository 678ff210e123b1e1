#!/usr/bin/python3
"""Where the bytes of morvek.exe go: per output section, from the linker's map, the input files'
shares in bytes, largest first. The program's code and constants come out of the whole-program
link as one object, so those are shared out by symbol instead, from the same program linked
with its symbols: each symbol's bytes up to the next one, summed by its class or namespace
(the stack probe from libgcc and the import jumps among them). Code the optimiser inlined
counts where it ended up: most of the window's start-up is in Start.
Usage: map-summary.py MAP EXE SYMBOLS-EXE"""
import collections
import os
import re
import subprocess
import sys

SYMBOL_SECTIONS = {".text": "tT", ".rdata": "rR"}


def owner(name):
    """The class or namespace a demangled symbol belongs to, or the function itself."""
    name = re.sub(r"^(vtable for |non-virtual thunk to )", "", name)
    name = re.sub(r" \[clone [^]]*\]", "", name)
    depth = 0
    for i, c in enumerate(name):
        if c in "<(":
            depth += 1
        elif c in ">)":
            depth -= 1
        elif depth == 0 and name.startswith("::", i):
            return name[:i]
    return re.sub(r"\(.*", "", name)


def by_symbol(program):
    """{section: Counter(owner: bytes)} for the code and constants of the program with symbols."""
    heads = subprocess.run(["x86_64-w64-mingw32-objdump", "-h", program], capture_output=True, text=True,
                           check=True).stdout
    ends = {m.group(1): int(m.group(3), 16) + int(m.group(2), 16)
            for m in re.finditer(r"^\s+\d+ (\.\w+)\s+([0-9a-f]+)\s+([0-9a-f]+)", heads, re.M)}
    starts = {m.group(1): int(m.group(2), 16)
              for m in re.finditer(r"^\s+\d+ (\.\w+)\s+[0-9a-f]+\s+([0-9a-f]+)", heads, re.M)}
    symbols = subprocess.run(["x86_64-w64-mingw32-nm", "-n", "-C", program], capture_output=True, text=True,
                             check=True).stdout
    share = collections.defaultdict(collections.Counter)
    for section, kinds in SYMBOL_SECTIONS.items():
        marks = []
        for line in symbols.splitlines():
            m = re.match(r"^([0-9a-f]+) (\w) (.*)$", line)
            if m and m.group(2) in kinds and starts[section] <= int(m.group(1), 16) < ends[section]:
                marks.append((int(m.group(1), 16), m.group(3)))
        marks.append((ends[section], None))
        # Bytes before the first symbol: the compiler's own unnamed constants.
        if marks[0][0] > starts[section]:
            share[section]["unnamed"] += marks[0][0] - starts[section]
        for (at, name), (following, _) in zip(marks, marks[1:]):
            share[section]["unnamed" if name.startswith(".") else "import tables" if name.startswith("__imp_") else owner(name)] += following - at
    return share


def main():
    # lld's map: an output section's line (address, size, alignment, name), then its input
    # sections' lines, indented to the "In" column, each followed by its symbols (size 0).
    share = collections.defaultdict(collections.Counter)
    sizes = {}
    section = None
    for line in open(sys.argv[1]):
        top = re.match(r"^[0-9a-f]+ ([0-9a-f]+) +\d+ (\.\S+)$", line)
        if top:
            section = top.group(2)
            sizes[section] = int(top.group(1), 16)
            continue
        item = re.match(r"^[0-9a-f]+ ([0-9a-f]+) +\d+ {9}(\S.*):\(", line)
        if item and section:
            name = os.path.basename(item.group(2))
            if name.endswith(".lto.obj"):
                name = "the program"
            elif name == "resources.rc.res":
                name = "icon and manifest"
            elif name == "_chkstk_ms.o":
                name = "libgcc's stack probe"
            share[section][name] += int(item.group(1), 16)
    # What no input file brings is the linker's own: the import tables and jumps, the base
    # relocations (for ASLR).
    for section, size in sizes.items():
        own = size - sum(share[section].values())
        if own > 0:
            share[section]["the linker's imports and relocations"] += own
    print(f"{sys.argv[2]}: {os.path.getsize(sys.argv[2])} bytes on disk (sections padded to 512)")
    symbols = by_symbol(sys.argv[3])
    for section, files in share.items():
        total = sum(files.values())
        if total == 0:
            continue
        if section in symbols:
            files = symbols[section]
            total = sum(files.values())
        parts = ", ".join(f"{name} {size}" for name, size in files.most_common() if size >= 64)
        print(f"{section:7} {total:6d}: {parts}")


main()
