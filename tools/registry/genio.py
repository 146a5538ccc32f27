"""What the registry generators share: reading a table and writing the
generated sources into the build tree."""
import csv
import os
import sys


class TableError(Exception):
    """A row the generator cannot write; the message names it."""


def read_table(path):
    """The rows of a tab-separated table (dicts by the heading's names), each
    with its line number as "_line". Lines starting with # are comments."""
    rows, heading = [], None
    with open(path, newline="") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if heading is None:
                heading = cells
                continue
            row = dict(zip(heading, cells + [""] * (len(heading) - len(cells))))
            row["_line"] = n
            rows.append(row)
    return rows


def write_if_changed(dst, text):
    """Writes dst unless it already holds text, so an unchanged source is
    not compiled again."""
    if os.path.exists(dst):
        with open(dst) as f:
            if f.read() == text:
                return
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    with open(dst, "w") as f:
        f.write(text)


def run(main):
    """Runs a generator; a table fault is printed and fails the build."""
    try:
        main(sys.argv[1:])
    except TableError as e:
        print("error: %s" % e, file=sys.stderr)
        sys.exit(1)
