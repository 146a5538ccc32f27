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
