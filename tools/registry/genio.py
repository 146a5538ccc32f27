"""Writing a generated source, or with --check (CI) failing when the
committed file differs from what its tables give."""
import os
import sys


def write_or_check(dst, text, how):
    if "--check" in sys.argv:
        current = open(dst).read() if os.path.exists(dst) else ""
        if current != text:
            print("%s differs from its tables: run %s" % (os.path.relpath(dst), how))
            sys.exit(1)
        sys.exit(0)
    with open(dst, "w") as f:
        f.write(text)


def write_all_or_check(files, how):
    """Several generated sources at once: {path: text}."""
    if "--check" in sys.argv:
        stale = [dst for dst, text in files.items()
                 if (open(dst).read() if os.path.exists(dst) else "") != text]
        for dst in stale:
            print("%s differs from its tables: run %s" % (os.path.relpath(dst), how))
        sys.exit(1 if stale else 0)
    for dst, text in files.items():
        with open(dst, "w") as f:
            f.write(text)
