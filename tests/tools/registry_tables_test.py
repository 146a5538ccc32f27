#!/usr/bin/env python3
"""The registry generator stops, naming the row, on a table that does not
match the form classes: run with the checkout's root as argument."""
import os
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True   # nothing written into the checkout
ROOT = sys.argv.pop(1) if len(sys.argv) > 1 else os.getcwd()
sys.path.insert(0, os.path.join(ROOT, "tools", "registry"))
import gen_registry  # noqa: E402
from genio import TableError, read_table  # noqa: E402

TABLE = read_table(os.path.join(ROOT, "tools", "registry", "forms.tsv"))


def row(name):
    return next(r for r in TABLE if r["name"] == name)


def without(name):
    return [r for r in TABLE if r["name"] != name]


def changed(name, **cells):
    return [dict(r, **cells) if r["name"] == name else r for r in TABLE]


class RegistryTable(unittest.TestCase):
    def refused(self, rows, *words):
        with self.assertRaises(TableError) as e:
            gen_registry.generate(ROOT, rows)
        for w in words:
            self.assertIn(w, str(e.exception))

    def test_the_table_as_committed_gives_every_form(self):
        files = gen_registry.generate(ROOT, TABLE)
        registry = files["forms/Registry.cpp"]
        for r in TABLE:
            self.assertIn('{"%s", ' % r["name"], registry)
        factories = "".join(t for p, t in files.items() if "/registry/" in p)
        self.assertIn("makeForm<FormT5007s>", factories)
        self.assertEqual(factories.count("makeForm<"), len({r["class"] for r in TABLE if r["class"]}))

    def test_a_row_whose_header_or_class_is_missing_is_named(self):
        t5007 = "line %d (T5007)" % row("T5007")["_line"]
        cases = [
            changed("T5007", header="forms/slips/NoSuch.h"),          # no such header
            changed("T5007", **{"class": "FormNoSuchs"}),             # the header has no such class
            changed("T5007", header="forms/slips/T4.h"),             # the class is in another header
            changed("T5007", **{"class": ""}),                       # a header without its class
        ]
        for rows in cases:
            with self.subTest(rows=row_of(rows, "T5007")):
                self.refused(rows, t5007)

    def test_a_class_without_a_row_is_named(self):
        # A class written out in its header, and one a macro makes per province.
        self.refused(without("T5007"), "FormT5007s", "forms/slips/T5007.h")
        self.refused(without("AB(S11)"), "FormAB_S11s", "forms/provincial/schedules/ProvS11.h")
        self.refused(changed("T5007", header="", **{"class": ""}), "FormT5007s")

    def test_a_provincial_credit_form_in_the_other_folder_is_named(self):
        # A 479 (a 50NN- number) lives in credits/, a T form in tforms/.
        cases = [
            ("MB479", changed("MB479", number=""), "forms/provincial/tforms/"),
            ("T88", changed("T88", number="5010-TC"), "forms/provincial/credits/"),
        ]
        for name, rows, folder in cases:
            with self.subTest(name=name):
                self.refused(rows, "line %d (%s)" % (row(name)["_line"], name), folder)

    def test_a_second_row_for_a_form_is_named(self):
        self.refused(TABLE + [dict(row("T5007"), _line=999)], "line 999 (T5007)")

    def test_the_generator_fails_the_build_with_the_message(self):
        with tempfile.TemporaryDirectory() as tmp:
            table = os.path.join(tmp, "forms.tsv")
            with open(os.path.join(ROOT, "tools", "registry", "forms.tsv")) as f:
                text = f.read()
            with open(table, "w") as f:
                f.write(text + "XMPL\tD\tN\tExample\tN\tY\t\t\tforms/none/XMPL.h\tFormXMPLs\n")
            run = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "registry", "gen_registry.py"),
                                  ROOT, tmp, table], capture_output=True, text=True)
            self.assertIn("(XMPL): no header forms/none/XMPL.h", run.stderr)
            self.assertEqual(run.returncode, 1)
            self.assertFalse(os.path.exists(os.path.join(tmp, "forms", "Registry.cpp")))


def row_of(rows, name):
    return next(r for r in rows if r["name"] == name)


if __name__ == "__main__":
    unittest.main(verbosity=1)
