#!/usr/bin/python3
"""Where the bytes of morvek.exe go, from the linker's map: per output section, the input
files' shares in bytes, largest first. Usage: map-summary.py MAP [EXE]"""
import collections
import os
import re
import sys


def main():
    text = open(sys.argv[1]).read()
    text = text[text.index("Linker script and memory map"):]
    share = collections.defaultdict(collections.Counter)
    section = None
    lines = text.split("\n")
    for i, line in enumerate(lines):
        top = re.match(r"^(\.\w+)\s+0x[0-9a-f]+\s+0x([0-9a-f]+)", line)
        if top:
            section = top.group(1)
            continue
        item = re.match(r"^ \S+\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(\S+)", line)
        if not item and re.match(r"^ \S+$", line) and i + 1 < len(lines):
            item = re.match(r"^\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(\S+)", lines[i + 1])
        if item and section:
            name = os.path.basename(item.group(2))
            dll = re.match(r"^lib(\w+)\.a\(lib\w+s\d+\.o\)$", name)
            member = re.match(r"^(?:lib)?(\w+)\.a\((\w+)\.cpp\.obj\)$", name)
            if dll:
                name = dll.group(1) + ".dll imports"
            elif member:
                folder = {"win32front": "win32", "objects": "win32"}.get(member.group(1), member.group(1))
                name = f"{folder}/{member.group(2)}"
            elif name == "objects.a(resources.rc.res)":
                name = "icon and manifest"
            share[section][name] += int(item.group(1), 16)
    if len(sys.argv) > 2:
        print(f"{sys.argv[2]}: {os.path.getsize(sys.argv[2])} bytes on disk (sections padded to 512)")
    for section, files in share.items():
        total = sum(files.values())
        if total == 0:
            continue
        parts = ", ".join(f"{name} {size}" for name, size in files.most_common() if size >= 64)
        print(f"{section:7} {total:6d}: {parts}")


main()
