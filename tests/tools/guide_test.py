#!/usr/bin/env python3
"""Walks docs/adding-a-form.md: takes the blocks marked with a file name
into a temporary copy of the forms tree (in the build folder), writes the
registry from the copy's forms.tsv, compiles the new form and the registry
with the build's own flags, links t1calc and the catalogue writer against
the built libraries and runs the page's commands, comparing what they print
with the page.

    guide_test.py SOURCE_DIR BUILD_DIR LIBRARY...

LIBRARY: what t1calc links, in link order: the driver, the interview's, the
subsystems' and the core's libraries, then libxml2."""
import concurrent.futures
import filecmp
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

SRC, BUILD, LIBS = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3:]
GUIDE = os.path.join(SRC, "docs", "adding-a-form.md")
WORK = os.path.join(BUILD, "guide-test")
TREE, GEN, BIN = os.path.join(WORK, "src"), os.path.join(WORK, "generated"), os.path.join(WORK, "bin")


def fail(msg):
    print("FAILED: " + msg)
    sys.exit(1)


COMPUTED_LINE = "Adding a computed line"

# A line added, as the page's section says, to forms the program has: one
# written in the page's shape from the start (SK479, a credit form built on
# first use) and one that expanded its table by hand before (S2). Each is
# two edits, a row of a shared kind and its label; t1calc then works the
# line. The values are worked by hand in the comments.
EXISTING = [
    {
        "table": "forms/provincial/credits/SK479Lines.inc",
        "row": 'SUM(line7, "amount_paid1 amount_paid2")\n',
        "labels": "forms/provincial/credits/SK479.tsv",
        "label": "line7\tLine 7 – Fees paid for the first two children\n",
        # 120 + 280.50 = 400.50
        "args": ["--set", "SK479.amount_paid1=120", "--set", "SK479.amount_paid2=280.50", "--get", "SK479.line7"],
        "output": "SK479.line7=400.500000",
    },
    {
        "table": "forms/credits/S2Lines.inc",
        "row": 'SUM(line14, "line35200 line35500")\n',
        "labels": "forms/credits/S2.tsv",
        "label": "line14\tLine 14 – Age amount plus pension amount transferred\n",
        # A spouse of 74 with a pension of 8,000 and no other income needs
        # none of the age amount (8,790) or the pension amount (2,000):
        # both pass to the taxpayer, 8,790 + 2,000 = 10,790.
        "args": ["--couple", "--set", "ID.married=X", "--set", "ID.dec31_province=ON", "--set", "ID.DOB_year=1964",
                 "--set", "ID@2.DOB_year=1950", "--set", "T4.box14=60001", "--set", "T4A@2.box016=8000",
                 "--set", "T1.claim30300=X", "--get", "S2.line14"],
        "output": "S2.line14=10790.000000",
    },
]


def section(text, title):
    """The text of the page's section whose heading holds `title`."""
    m = re.search(r"^## [^\n]*%s[^\n]*\n(.*?)(?=^## |\Z)" % re.escape(title), text, re.S | re.M)
    return m.group(1) if m else None


def blocks(text):
    """The page's fenced blocks: (language, {attribute: value}, body)."""
    out = []
    for m in re.finditer(r"^```(\w*)([^\n]*)\n(.*?)^```", text, re.S | re.M):
        attrs = {}
        for word in m.group(2).split():
            k, _, v = word.partition("=")
            attrs[k] = v
        out.append((m.group(1), attrs, m.group(3)))
    return out


def mirror():
    """The copy: forms/ as folders of links to the checkout's files (so new
    files land in the copy), the layers it includes as links, and a real
    copy of the registry's table."""
    shutil.rmtree(WORK, ignore_errors=True)
    os.makedirs(os.path.join(TREE, "tools", "registry"))
    subprocess.run(["cp", "-rs", os.path.join(SRC, "forms"), os.path.join(TREE, "forms")], check=True)
    for d in ("model", "platform", "linemaps"):
        os.symlink(os.path.join(SRC, d), os.path.join(TREE, d))
    shutil.copy(os.path.join(SRC, "tools", "registry", "forms.tsv"), os.path.join(TREE, "tools", "registry"))


def write(path, body, append):
    dst = os.path.normpath(os.path.join(TREE, path))
    if not dst.startswith(TREE + os.sep):
        fail("%s is outside the tree" % path)
    if append:
        if not os.path.isfile(dst) or os.path.islink(dst):
            fail("the page appends to %s, which the copy does not hold" % path)
        with open(dst, "a") as f:
            f.write(body)
        return
    if os.path.lexists(dst):
        fail("the page writes %s, which exists already" % path)
    with open(dst, "w") as f:
        f.write(body)


def compile_flags():
    """The build's compile line of a forms source, as a template: the
    compiler (with its launcher) and its flags, the checkout's include
    folder turned into the copy's, without optimisation or debug tables."""
    with open(os.path.join(BUILD, "compile_commands.json")) as f:
        commands = json.load(f)
    entry = next(e for e in commands if e["file"].endswith(os.path.join("forms", "Registry.cpp")))
    args = entry.get("arguments") or shlex.split(entry["command"])
    # The target's precompiled header was made from the checkout's headers,
    # not the copy's: it goes, with the -Xclang words that carry it.
    pch = [i for i, a in enumerate(args) if "cmake_pch" in a]
    drop = set()
    for i in pch:
        drop |= {i, i - 1}
        if args[i - 1] == "-Xclang":
            drop |= {i - 2, i - 3}
    args = [a for i, a in enumerate(args) if i not in drop and a != "-Winvalid-pch"]
    out, skip = [], False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-o", "-c", "-MT", "-MF"):
            skip = True
            continue
        if a == "-MD" or re.match(r"-O\d|-g\d?$", a):
            continue
        out.append("-I" + TREE if a == "-I" + SRC else a)
    return out + ["-O0", "-g0"], commands


def object_of(commands, target, source):
    for e in commands:
        args = e.get("arguments") or shlex.split(e["command"])
        if e["file"].endswith(source) and any(target + ".dir" in a for a in args):
            obj = args[args.index("-o") + 1]
            return os.path.join(e["directory"], obj)
    fail("no object of %s in %s" % (source, target))


def main():
    with open(GUIDE) as f:
        text = f.read()
    page = blocks(text)
    # Adding a computed line is two edits, a row and its label, to files the
    # form has already; the run after them shows the line worked.
    added = section(text, COMPUTED_LINE)
    if added is None:
        fail("the page has no section \"%s\"" % COMPUTED_LINE)
    edits = [a for _, a, _ in blocks(added) if "file" in a]
    if len(edits) != 2 or not all("append" in a for a in edits):
        fail("adding a computed line takes %d edits on the page, not a row and a label" % len(edits))
    if not any(a["file"].endswith("Lines.inc") for a in edits) or not any(a["file"].endswith(".tsv") for a in edits):
        fail("adding a computed line edits other files than the line table and the labels")
    if not any("run" in a for _, a, _ in blocks(added)):
        fail("adding a computed line runs nothing")
    mirror()
    written = []
    for _, attrs, body in page:
        if "file" in attrs:
            write(attrs["file"], body, "append" in attrs)
            written.append(attrs["file"])
    if not any(p.endswith(".h") for p in written) or "tools/registry/forms.tsv" not in written:
        fail("the page writes no header or no registry row")
    # The two edits on forms the program has: their files are the
    # checkout's, linked into the copy, and become the copy's own first.
    for case in EXISTING:
        for path, body in ((case["table"], case["row"]), (case["labels"], case["label"])):
            dst = os.path.join(TREE, path)
            if not os.path.islink(dst):
                fail("the copy does not hold %s" % path)
            os.unlink(dst)
            shutil.copy(os.path.join(SRC, path), dst)
            write(path, body, True)
    # A row of a shared kind adds no member to the copy class: the sources
    # that expand the edited tables are compiled again, nothing else.
    tables = [c["table"] for c in EXISTING]
    expanding = []
    for folder, _, names in os.walk(os.path.join(TREE, "forms")):
        for name in sorted(names):
            if name.endswith(".cpp"):
                with open(os.path.join(folder, name)) as f:
                    source = f.read()
                if any('"%s"' % t in source for t in tables):
                    expanding.append(os.path.join(folder, name))
    if len(expanding) < len(tables):
        fail("no source expands one of " + ", ".join(tables))

    # What the build does: the registry from the table.
    gen = subprocess.run([sys.executable, os.path.join(SRC, "tools", "registry", "gen_registry.py"), TREE, GEN,
                          os.path.join(TREE, "tools", "registry", "forms.tsv")], capture_output=True, text=True)
    if gen.returncode != 0:
        fail("the registry's generator stopped:\n" + gen.stderr)

    flags, commands = compile_flags()
    sources = [os.path.join(TREE, p) for p in written if p.endswith(".cpp")] + expanding
    sources.append(os.path.join(GEN, "forms", "Registry.cpp"))
    # The factories the new row changed; the others are the built library's.
    for name in sorted(os.listdir(os.path.join(GEN, "forms", "registry"))):
        built = os.path.join(BUILD, "generated", "forms", "registry", name)
        mine = os.path.join(GEN, "forms", "registry", name)
        if not os.path.exists(built) or not filecmp.cmp(built, mine, shallow=False):
            sources.append(mine)
    objects = [os.path.join(WORK, "obj", "%d.o" % i) for i in range(len(sources))]
    os.makedirs(os.path.join(WORK, "obj"))

    def build(pair):
        src, obj = pair
        return subprocess.run(flags + ["-c", src, "-o", obj], capture_output=True, text=True)

    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        for src, r in zip(sources, pool.map(build, zip(sources, objects))):
            if r.returncode != 0:
                fail("%s does not compile:\n%s" % (os.path.relpath(src, WORK), r.stderr[-4000:]))

    compiler = [a for a in flags if not a.endswith("ccache")][0]
    libs = ["-Wl,--start-group"] + LIBS + ["-Wl,--end-group", "-lm"]
    os.makedirs(os.path.join(BIN, "config"))
    programs = {"t1calc": ["tools/t1calc.cpp"], "gen_formlst": ["tools/gen_formlst.cpp"]}
    for program, mains in programs.items():
        main_objects = [object_of(commands, program, m) for m in mains]
        # A sanitizer tree's programs link its runtimes.
        sanitizers = [a for a in flags if a.startswith("-fsanitize=")]
        r = subprocess.run([compiler, "-o", os.path.join(BIN, program)] + sanitizers + objects + main_objects + libs,
                           capture_output=True, text=True)
        if r.returncode != 0:
            fail("%s does not link:\n%s" % (program, r.stderr[-4000:]))
    # The configuration folder of the build, with the catalogue written again.
    for name in os.listdir(os.path.join(BUILD, "config")):
        if name != "form.lst":
            os.symlink(os.path.join(BUILD, "config", name), os.path.join(BIN, "config", name))
    subprocess.run([os.path.join(BIN, "gen_formlst"), os.path.join(BIN, "config", "form.lst")], check=True)

    # The page's commands, each block's output against the block after it.
    runs = 0
    for i, (_, attrs, body) in enumerate(page):
        if "run" not in attrs:
            continue
        expected = next((b for _, a, b in page[i + 1:] if "output" in a), None)
        if expected is None:
            fail("a command block without its output block")
        printed = ""
        for line in body.splitlines():
            words = shlex.split(line)
            if words[:2] == ["cmake", "--build"]:
                continue   # the build: done above
            if not words or words[0] != "build/t1calc":
                fail("the page runs a step the test does not: " + line)
            r = subprocess.run([os.path.join(BIN, "t1calc")] + words[1:], capture_output=True, text=True)
            printed += r.stdout + r.stderr
            if r.returncode != int(attrs.get("status", "0")):
                fail("%s exited with %d:\n%s" % (line, r.returncode, r.stdout + r.stderr))
            runs += 1
        if printed.strip() != expected.strip():
            fail("the page says\n%s\nand t1calc printed\n%s" % (expected, printed))
    if runs == 0:
        fail("the page runs no command")
    for case in EXISTING:
        r = subprocess.run([os.path.join(BIN, "t1calc")] + case["args"], capture_output=True, text=True)
        if r.returncode != 0 or r.stdout.strip() != case["output"]:
            fail("after adding %s t1calc printed\n%s\nnot\n%s" % (case["row"].strip(), r.stdout + r.stderr,
                                                                   case["output"]))
        runs += 1
    print("the guide's form builds and runs (%d commands)" % runs)


if __name__ == "__main__":
    main()
