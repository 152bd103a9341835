#!/usr/bin/env python3
"""Holds the tree's #include "..." lines to the layer orders written in docs/layers.md.

usage: layers_check.py [ROOT]       check the tree at ROOT (default: this script's tree)
       layers_check.py --self-test  check a small planted tree, once clean and once broken

docs/layers.md is the only source of the orders: each row of its tables whose first cell is a
library (in backquotes) and whose second cell is an order, such as

    | `QX` | `Utilities < Analytics < Ads < Privacy` |

gives the floors from the ground up; names joined by "," share a floor and may not include
each other. The library `.` is the top level: its rooms are the folders of ROOT. Any other
library's rooms are its subfolders, its loose files forming the room "(files of NAME)"; a
subfolder written in the order by its path (Rewards/Records) is a room of its own. A file
may include only rooms on lower floors of its library; a room missing from the order fails
too, so a new folder is placed on purpose. Libraries written as not yet ordered are skipped.
Exit status 1 and one line per fault, naming the file, the line, the include and both rooms.
"""
import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE = (".h", ".hpp", ".cpp", ".cc", ".inl")
ROW = re.compile(r"^\|\s*`([^`]+)`\s*\|\s*`([^`]+)`\s*\|")
DOC = os.path.join("docs", "layers.md")


def read_orders(root):
    """{library: [[room, ...] floor, ...]} from the doc's table rows."""
    orders = {}
    with open(os.path.join(root, DOC), encoding="utf-8") as doc:
        for line in doc:
            m = ROW.match(line.strip())
            if not m:
                continue
            floors = [[name.strip() for name in floor.split(",")] for floor in m.group(2).split("<")]
            orders[m.group(1).strip().rstrip("/")] = floors
    return orders


def room_of(rel, library, splits=()):
    """The room of a path (relative to the root) inside a library, or None outside it."""
    parts = rel.split("/")
    if library == ".":
        return parts[0] if len(parts) > 1 else None
    lib = library.split("/")
    if parts[: len(lib)] != lib or len(parts) == len(lib):
        return None
    inner = parts[len(lib):]
    for split in splits:
        if "/".join(inner).startswith(split + "/"):
            return split
    return inner[0] if len(inner) > 1 else "(files of %s)" % lib[-1]


def sources(root, folder):
    for dirpath, dirs, files in os.walk(os.path.join(root, folder)):
        dirs[:] = sorted(d for d in dirs if not d.startswith(".") and not d.startswith("build"))
        for name in sorted(files):
            if name.endswith(SOURCE):
                yield os.path.join(dirpath, name)


def includes(root, path):
    """(line number, include text, included file relative to the root) of each include found."""
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            for cand in (os.path.join(root, m.group(1)), os.path.join(os.path.dirname(path), m.group(1))):
                if os.path.isfile(cand):
                    yield number, m.group(1), os.path.relpath(os.path.normpath(cand), root).replace(os.sep, "/")
                    break


def check(root):
    orders = read_orders(root)
    faults = []
    for library, floors in sorted(orders.items()):
        floor_of = {room: i for i, floor in enumerate(floors) for room in floor}
        written = " < ".join(", ".join(floor) for floor in floors)
        # A subfolder written as a room of its own, such as Rewards/Records, is one.
        splits = sorted((name for name in floor_of if "/" in name and library != "."), key=len, reverse=True)
        folders = [name for name in floor_of if not name.startswith("(")] if library == "." else [library]
        for folder in folders:
            if not os.path.isdir(os.path.join(root, folder)):
                faults.append("%s: %s is in the order of %s but not in the tree" % (DOC, folder, library))
                continue
            for path in sources(root, folder):
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                src = room_of(rel, library, splits)
                if src is None:
                    continue
                if src not in floor_of:
                    faults.append("%s: room %s of %s is not in the written order (%s)" % (rel, src, library, written))
                    continue
                for number, text, target in includes(root, path):
                    dst = room_of(target, library, splits)
                    if dst is None or dst == src:
                        continue
                    if dst not in floor_of:
                        if library != ".":
                            faults.append("%s:%d: #include \"%s\": room %s of %s is not in the written order (%s)"
                                          % (rel, number, text, dst, library, written))
                        continue
                    if floor_of[dst] >= floor_of[src]:
                        faults.append("%s:%d: #include \"%s\" points up in %s: %s -> %s (written order: %s)"
                                      % (rel, number, text, library, src, dst, written))
    return faults


def self_test():
    doc = ("| library | order |\n|---|---|\n"
           "| `.` | `Low < Lib, Side < Top` |\n"
           "| `Lib` | `Base < Mid/Records < Mid < (files of Lib)` |\n")
    tree = {
        "Low/Value.h": "",
        "Side/Other.h": '#include "Low/Value.h"\n',
        "Lib/Base/Types.h": '#include "Low/Value.h"\n',
        "Lib/Mid/Records/Record.h": '#include "Lib/Base/Types.h"\n',
        "Lib/Mid/Service.h": '#include "Lib/Base/Types.h"\n#include "Lib/Mid/Records/Record.h"\n',
        "Lib/Facade.h": '#include "Lib/Mid/Service.h"\n',
        "Top/Main.cpp": '#include "Lib/Facade.h"\n#include "Side/Other.h"\n',
    }
    planted = {
        "Lib/Base/Types.h": '#include "Low/Value.h"\n#include "Lib/Mid/Service.h"\n',
        "Low/Value.h": '#include "Top/Main.cpp"\n',
        "Side/Other.h": '#include "Lib/Facade.h"\n',
        "Lib/New/Thing.h": "",
        "Lib/Mid/Records/Record.h": '#include "Lib/Mid/Service.h"\n',
    }
    expected = [
        'Lib/Base/Types.h:2: #include "Lib/Mid/Service.h" points up in Lib: Base -> Mid',
        'Lib/Mid/Records/Record.h:1: #include "Lib/Mid/Service.h" points up in Lib: Mid/Records -> Mid',
        "Lib/New/Thing.h: room New of Lib is not in the written order",
        'Low/Value.h:1: #include "Top/Main.cpp" points up in .: Low -> Top',
        'Side/Other.h:1: #include "Lib/Facade.h" points up in .: Side -> Lib',
    ]
    with tempfile.TemporaryDirectory() as root:
        def write(files):
            for rel, text in files.items():
                path = os.path.join(root, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
        write({DOC: doc})
        write(tree)
        clean = check(root)
        if clean:
            print("self-test: the clean tree fails:\n" + "\n".join(clean))
            return 1
        write(planted)
        faults = check(root)
        print("\n".join(faults))
        missing = [e for e in expected if not any(f.startswith(e) for f in faults)]
        if missing or len(faults) != len(expected):
            print("self-test: expected faults not reported as written:\n" + "\n".join(missing))
            return 1
    print("self-test: the clean tree passes; each planted fault is named")
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print("layers: %d include(s) against the order of %s" % (len(faults), DOC))
        return 1
    print("layers: every include follows %s" % DOC)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
