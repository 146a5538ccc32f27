#!/usr/bin/env python3
"""Runs the engine benchmarks and t1calc of a Release build and prints each
figure beside its target and, where one was measured before the engine's
speed work, as a ratio to that baseline. Each benchmark runs three times
in one process (the first time also fills a fresh heap) and the median is
printed, unless the arguments name another number of repetitions.

    tools/bench_report.py BUILD_DIR [extra t1bench arguments]
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

build = sys.argv[1]
extra = sys.argv[2:]
if not any(a.startswith("--benchmark_repetitions") for a in extra):
    extra.append("--benchmark_repetitions=3")

# name: (label, target, unit, baseline) -- targets and baselines in the unit.
ROWS = [
    ("BM_BuildModelBothReturns", "both returns' model built", 5, "ms", 13),
    ("BM_StoreNoDependants", "a store with no dependants", 100, "ns", 223),
    ("BM_StoreChain100", "a store through a chain of 100 dependants", 10, "us", 38),
    ("BM_OpenReturn30T5_10T5013", "opening 30 T5 + 10 T5013 slips", 10, "ms", 61),
    ("BM_OpenCoupled40Slips", "opening a coupled return with 40 slips", 10, "ms", None),
    ("BM_OpenT4Copies/100", "opening 100 T4 copies", None, "ms", None),
    ("BM_OpenT4Copies/1000", "opening 1,000 T4 copies", 100, "ms", 24000),
    ("BM_OpenT4Copies/9000", "opening 9,000 saved T4 copies", None, "ms", None),
    ("BM_OpenT4Copies/10000", "opening 10,000 saved T4 copies", None, "ms", None),
    ("BM_OpenDependantsMJ/0", "opening the same return without dependants", None, "ms", None),
    ("BM_OpenDependantsMJ/10", "opening 10 dependants on S5A and S5AMJ", 10, "ms", None),
    ("BM_OpenDependantsMJ/40", "opening 40 dependants on S5A and S5AMJ", None, "ms", None),
    ("BM_FiledLinesCouple", "reading the line maps of a complete couple", 2, "ms", None),
    ("BM_EncodeBarcode840", "encoding and drawing one 840-byte barcode", 2, "ms", None),
    ("BM_EncodeBarcodeHalf", "encoding one half of a split barcode", 2, "ms", None),
    ("BM_SweepRRSP", "the RRSP planner's sweep of 21 samples", 50, "ms", None),
    ("BM_SweepPension", "the pension planner's sweep of a couple", 50, "ms", None),
    ("BM_SweepMedical", "the medical planner's sweep of a couple", 50, "ms", None),
]
SCALE = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def line(label, value, unit, target, baseline):
    t = "target under %g %s" % (target, unit) if target is not None else "no target"
    ok = "" if target is None else ("  met" if value < target else "  NOT MET")
    b = "  (%.2fx of %g %s before)" % (value / baseline, baseline, unit) if baseline else ""
    print("%-46s %10.3g %-3s  %-24s%s%s" % (label, value, unit, t, ok, b))


with tempfile.TemporaryDirectory() as tmp:
    out = os.path.join(tmp, "bench.json")
    subprocess.run([os.path.join(build, "tests", "bench", "t1bench"), "--benchmark_out=" + out,
                    "--benchmark_out_format=json"] + extra, check=True, stdout=subprocess.DEVNULL)
    with open(out) as f:
        runs = json.load(f)["benchmarks"]
    # With repetitions, each figure is the median of the repetitions (the
    # "_median" aggregate); a single run stands for itself.
    results = {b["name"]: b for b in runs if b.get("run_type") != "aggregate"}
    for b in runs:
        if b.get("aggregate_name") == "median":
            results[b["run_name"]] = b

    print()
    for name, label, target, unit, baseline in ROWS:
        b = results.get(name)
        if not b:
            continue
        seconds = b["real_time"] * SCALE[b["time_unit"]]
        line(label, seconds / SCALE[unit], unit, target, baseline)

    # Linear: a copy of 10,000 takes no longer to open than one of 1,000.
    small, large = results.get("BM_OpenT4Copies/1000"), results.get("BM_OpenT4Copies/10000")
    if small and large:
        ratio = (large["real_time"] / 10000) / (small["real_time"] / 1000)
        line("a copy of 10,000 against one of 1,000 (time)", ratio, "x", 1.5, None)

    b = results.get("BM_ReopenT4Memory/iterations:1")
    if b and "growth_MB" in b:
        line("memory growth over 24 opens of 1,000 slips", b["growth_MB"], "MB", 5, None)

    # t1calc as a whole process: one entry and one figure read back.
    t1calc = os.path.join(build, "t1calc")
    args = [t1calc, "--set", "T4.box14=50000", "--get", "T1.line15000"]
    walls = []
    peak_kb = 0
    for _ in range(20):
        start = time.perf_counter()
        p = subprocess.Popen(args, stdout=subprocess.DEVNULL)
        _, status, usage = os.wait4(p.pid, 0)
        walls.append((time.perf_counter() - start) * 1000)
        if status != 0:
            sys.exit("t1calc failed")
        peak_kb = max(peak_kb, usage.ru_maxrss)
    line("t1calc, one entry, whole process (median)", statistics.median(walls), "ms", 30, 160)
    line("t1calc peak memory", peak_kb / 1024, "MB", 30, None)

    # Opening a file of 10,000 T4 copies (the most of one form a file may
    # hold), written here, two amounts on each: t1calc's peak memory.
    big = os.path.join(tmp, "copies.X24")
    with open(big, "w") as f:
        f.write('<file decimalSep="." groupSep=","><return><form name="ID"><formData index="1">'
                '<field name="dec31_province" type="0">ON</field></formData></form><form name="T4">')
        for i in range(1, 10001):
            f.write('<formData index="%d"><field name="box14" type="0">%d.00</field>'
                    '<field name="box22" type="0">%d.00</field></formData>' % (i, 1000 + i, 100 + i))
        f.write("</form></return></file>")
    def opened(path, what, save=None):
        args = [t1calc, "--open", path, "--get", "T1.line10100"] + (["--save", save] if save else [])
        start = time.perf_counter()
        p = subprocess.Popen(args, stdout=subprocess.DEVNULL)
        _, status, usage = os.wait4(p.pid, 0)
        if status != 0:
            sys.exit("t1calc could not open the file of " + what)
        return (time.perf_counter() - start) * 1000, usage.ru_maxrss / 1024

    wall, peak = opened(big, "10,000 copies")
    line("opening 10,000 T4 copies, peak memory", peak, "MB", 100, None)
    line("opening 10,000 T4 copies, whole process", wall, "ms", None, None)
    # The same return as the program saves it (its worked-out lines too).
    saved = os.path.join(tmp, "saved.X24")
    opened(big, "10,000 copies", save=saved)
    wall, peak = opened(saved, "10,000 saved copies")
    line("opening 10,000 saved T4 copies, peak memory", peak, "MB", 100, None)
    line("opening 10,000 saved T4 copies, whole process", wall, "ms", None, None)
