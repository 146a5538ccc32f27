#!/usr/bin/env python3
"""Writes the interview's pages and templates from the page-set data files.

    gen_interview.py SRC LABELS OUT

SRC is the interview folder of the sources (config/Interview): its data files
in pages/*.txt (one per page set), the province credit table
pages/credits479.tsv, the style sheet, the host script and the pictures.
LABELS is the forms folder, under which each form's label table <FORM>.tsv sits
beside its source, from which
the provincial summaries take each province's 428 lines. OUT is the build
tree's interview folder: every page is written there as NAME.htm, every
generated page's template as templat/NAME.htm (lines end in CR LF, which the
template reader needs), and the shared files are copied beside them.

The data files are plain lines; '#' starts a comment line.

    page NAME | TITLE          a fixed page
    template NAME | TITLE      a page generated from its template each time
    ask TEXT                   the page's question (every page has one)
    help TEXT                  a short explanation below what it follows
    note TEXT                  a paragraph
    flag FLAG | LABEL [| HELP] a check box setting a yes/no answer
    yesno FLAG | QUESTION [| HELP]
                               a Yes/No pair setting a yes/no answer
    answer FORM FIELD | QUESTION [| HELP]
                               a Yes/No pair that ticks the form's FIELD_yes
                               or FIELD_no, as ticking it on the form does
    forms FORM | LABEL         the list of a form's copies, with an add picture
    link FORM_BLOCK[_PAGE] | LABEL
                               a link that shows a block of a form
    button ACTION | LABEL      a button running a command
    value FIELD | LABEL        an amount of the page's form
    amount OPERATION | LABEL   an amount the interview works out
    item TEXT                  one line of a summary
    person 1|2                 the taxpayer's or the spouse's name
    show field|function|page NAME ... end
                               lines kept only when the field has a value or
                               the condition answers yes
    lines FORM FROM TO         the form's numbered lines in that range that
                               hold an amount (a template's summary)
    summary428 XX | NAME       a province's summary: its 428 lines and credits
"""
import html
import os
import re
import shutil
import sys

CRLF = "\r\n"


class DataError(Exception):
    pass


class Page:
    def __init__(self, name, title, dynamic, where):
        self.name, self.title, self.dynamic, self.where = name, title, dynamic, where
        self.body = []      # lines of markup
        self.asked = False
        self.has_forms = False
        self.block = None   # open marker block


def esc(text):
    return html.escape(text.strip(), quote=False)


def split_args(rest, least, most, where):
    parts = [p.strip() for p in rest.split("|")]
    if len(parts) < least or len(parts) > most or any(not p for p in parts[:least]):
        raise DataError(f"{where}: expected {least} to {most} parts separated by '|'")
    return parts + [""] * (most - len(parts))


def load_credits(src):
    """Province code -> [(condition or '', amount, label)] from the credit table."""
    credits = {}
    path = os.path.join(src, "pages", "credits479.tsv")
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cols = line.split("\t")
            if len(cols) != 4:
                raise DataError(f"{path}:{n}: expected 4 columns")
            code, condition, amount, label = cols
            credits.setdefault(code, []).append((condition, amount, label))
    return credits


def label_file(labels, form):
    for folder, _dirs, files in os.walk(labels):
        if form + ".tsv" in files:
            return os.path.join(folder, form + ".tsv")
    raise SystemExit("gen_interview: no label table for " + form)


def load_labels(labels, form):
    rows = []
    with open(label_file(labels, form), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line[0] in "#@%":
                continue
            cols = line.split("\t")
            if len(cols) >= 2:
                rows.append((cols[0], cols[1]))
    return rows


def amount_line(field, label, number=None):
    """A line of a form kept only when it holds an amount, with that amount."""
    label = re.sub(r"^(Line )?\d{5} [–-] ", "", label)
    head = f"Line {number}: " if number else ""
    return [f'<span id="showfield_{field}">',
            f'<p class="item">{esc(head + label)} <span class="amt" id="fieldvalue_{field}"></span></p>',
            "</span>"]


def summary428(page, code, province, labels, credits, where):
    """The lines of a provincial summary: the 428's numbered lines that carry
    an amount, the tax on taxable income and the province's tax, then the
    credits of the province's credit form and their total."""
    rows = load_labels(labels, code + "428")
    tax_on_income = [r for r in rows if re.fullmatch(r"line\d{1,3}", r[0]) and "tax on taxable income (line 7" in r[1]]
    final = [r for r in rows if re.fullmatch(r"line\d{1,3}", r[0])
             and (r[1].startswith(province + " tax") or "line 42800" in r[1])]
    if not tax_on_income or not final:
        raise DataError(f"{where}: {code}428 has no tax on taxable income or no {province} tax line")
    out = []

    def line_of(field, label, number=None):
        out.extend(amount_line(field, label, number))

    out.append(f'<h3>{esc(province)} tax on taxable income</h3>')
    line_of(*tax_on_income[0])
    out.append("<h3>Non-refundable tax credits you claim</h3>")
    for field, label in rows:
        m = re.fullmatch(r"line(\d{5})", field)
        if m:
            line_of(field, label, m.group(1))
    out.append(f"<h3>{esc(province)} tax</h3>")
    line_of(*final[-1])
    mine = credits.get(code, [])
    if mine:
        out.append("<h3>Refundable and other credits</h3>")
        for condition, amount, label in mine:
            if condition:
                out.append(f'<span id="showfunction_{condition}">')
                out.append(f'<p class="item">{esc(label)} <span class="amt" id="functionvalue_{amount}"></span></p>')
                out.append("</span>")
            else:
                out.append(f'<p class="item total">{esc(label)} <span class="amt" id="functionvalue_{amount}"></span></p>')
    page.body.extend(out)


def parse(path, labels, credits):
    pages = []
    page = None
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for n, raw in enumerate(lines, 1):
        where = f"{os.path.basename(path)}:{n}"
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        word, _, rest = line.partition(" ")
        rest = rest.strip()
        if word in ("page", "template"):
            if page and page.block:
                raise DataError(f"{where}: block of {page.name} not closed")
            name, title = split_args(rest, 2, 2, where)
            if not re.fullmatch(r"I\dmn[0-9A-Z]+", name):
                raise DataError(f"{where}: {name} is not a page name")
            page = Page(name, title, word == "template", where)
            pages.append(page)
            continue
        if page is None:
            raise DataError(f"{where}: '{word}' before the first page")
        body = page.body
        if word == "ask":
            body.append(f'<p class="ask">{esc(rest)}</p>')
            page.asked = page.asked or bool(rest)
        elif word == "help":
            body.append(f'<p class="help">{esc(rest)}</p>')
        elif word == "note":
            body.append(f"<p>{esc(rest)}</p>")
        elif word == "person":
            if rest not in ("1", "2"):
                raise DataError(f"{where}: person 1 or person 2")
            body.append(f'<p class="person"><span id="couple{rest}"></span></p>')
        elif word == "item":
            body.append(f'<p class="item">{esc(rest)}</p>')
        elif word == "flag":
            flag, label, hint = split_args(rest, 2, 3, where)
            body.append(f'<p class="q"><label><input type="checkbox" id="{flag}"> {esc(label)}</label></p>')
            if hint:
                body.append(f'<p class="help">{esc(hint)}</p>')
        elif word == "yesno":
            flag, question, hint = split_args(rest, 2, 3, where)
            body.append(f'<p class="q">{esc(question)}</p>')
            body.append(f'<p class="choice"><label><input type="radio" name="{flag}" id="{flag}Yes"> Yes</label>'
                        f' <label><input type="radio" name="{flag}" id="{flag}No"> No</label></p>')
            if hint:
                body.append(f'<p class="help">{esc(hint)}</p>')
        elif word == "answer":
            target, question, hint = split_args(rest, 2, 3, where)
            parts = target.split()
            if len(parts) != 2 or not re.fullmatch(r"[A-Za-z0-9()-]+", parts[0]) \
                    or not re.fullmatch(r"[A-Za-z0-9_]+", parts[1]):
                raise DataError(f"{where}: answer FORM FIELD | QUESTION")
            key = f"ans:{parts[0]}:{parts[1]}"
            body.append(f'<p class="q">{esc(question)}</p>')
            body.append(f'<p class="choice"><label><input type="radio" name="{key}" id="{key}:yes"> Yes</label>'
                        f' <label><input type="radio" name="{key}" id="{key}:no"> No</label></p>')
            if hint:
                body.append(f'<p class="help">{esc(hint)}</p>')
        elif word == "forms":
            form, label = split_args(rest, 2, 2, where)
            body.append(f'<div class="forms"><p>{esc(label)} <img class="add" src="images/add.svg" '
                        f'id="frm_{form}" title="Add a copy" alt="Add"></p>')
            body.append(f'<ul id="form_{form}"></ul></div>')
            page.has_forms = True
        elif word == "link":
            target, label = split_args(rest, 2, 2, where)
            if target.count("_") not in (1, 2):
                raise DataError(f"{where}: a form link is FORM_BLOCK or FORM_BLOCK_PAGE")
            body.append(f'<p class="link"><a href="error.htm" id="{target}">{esc(label)}</a></p>')
        elif word == "button":
            action, label = split_args(rest, 2, 2, where)
            body.append(f'<p class="buttons"><button id="{action}">{esc(label)}</button></p>')
        elif word == "value":
            field, label = split_args(rest, 2, 2, where)
            body.append(f'<p class="item">{esc(label)} <span class="amt" id="fieldvalue_{field}"></span></p>')
        elif word == "amount":
            op, label = split_args(rest, 2, 2, where)
            body.append(f'<p class="item">{esc(label)} <span class="amt" id="functionvalue_{op}"></span></p>')
        elif word == "show":
            kind, _, name = rest.partition(" ")
            marker = {"field": "showfield", "function": "showfunction", "page": "showpagefunction"}.get(kind)
            if not marker or not re.fullmatch(r"[A-Za-z0-9_()-]+", name.strip()):
                raise DataError(f"{where}: show field|function|page NAME")
            if page.block:
                raise DataError(f"{where}: blocks do not nest")
            if marker == "showpagefunction" and not page.dynamic:
                raise DataError(f"{where}: a page condition block belongs on a template")
            page.block = n
            body.append(f'<span id="{marker}_{name.strip()}">')
        elif word == "end":
            if not page.block:
                raise DataError(f"{where}: 'end' without a block")
            page.block = None
            body.append("</span>")
        elif word == "lines":
            parts = rest.split()
            if len(parts) != 3 or not all(x.isdigit() for x in parts[1:]):
                raise DataError(f"{where}: lines FORM FROM TO")
            form, low, high = parts[0], int(parts[1]), int(parts[2])
            for field, label in load_labels(labels, form):
                m = re.fullmatch(r"line(\d{5})", field)
                if m and low <= int(m.group(1)) <= high:
                    body.extend(amount_line(field, label, m.group(1)))
        elif word == "summary428":
            code, province = split_args(rest, 2, 2, where)
            summary428(page, code, province, labels, credits, where)
        else:
            raise DataError(f"{where}: unknown word '{word}'")
    if page and page.block:
        raise DataError(f"{os.path.basename(path)}: block of {page.name} not closed")
    return pages


# The arrows take the focus with Tab and act on Enter and Space (host.js).
NAV = ('<p class="nav"><img src="images/back.svg" title="BACK" alt="Back" tabindex="0" role="button"> '
       '<img src="images/jump.svg" title="QUICK JUMP" alt="Quick Jump" tabindex="0" role="button"> '
       '<img src="images/forward.svg" title="FORWARD" alt="Forward" tabindex="0" role="button"></p>')


def render(page):
    if not page.asked:
        raise DataError(f"{page.where}: {page.name} has no question text")
    out = [
        "<!DOCTYPE html>",
        "<html><head><meta charset=\"utf-8\"><title>" + esc(page.title) + "</title>"
        "<link rel=\"stylesheet\" href=\"interview.css\">",
        "<script>function registerEventHandler() {} function goBack() { history.back(); }</script></head>",
        "<body>",
        f'<h2>{esc(page.title)} <span id="formAlias"></span></h2>',
        '<p class="who"><span id="couple1"></span> <span id="couple2"></span></p>',
    ]
    out += page.body
    if page.has_forms:
        out.append('<p class="bin"><img id="bin" src="images/bin.svg" title="Drop a copy here to delete it" '
                   'alt="Bin"> Drag a copy onto the bin to delete it.</p>')
    out += [NAV, "</body></html>"]
    return out


def write_if_changed(path, text):
    data = text.encode("utf-8")
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except OSError:
        pass
    with open(path, "wb") as f:
        f.write(data)


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    src, labels, out = argv[1:]
    credits = load_credits(src)
    pages = []
    data_dir = os.path.join(src, "pages")
    for name in sorted(os.listdir(data_dir)):
        if name.endswith(".txt"):
            pages += parse(os.path.join(data_dir, name), labels, credits)
    seen = {}
    for p in pages:
        if p.name in seen:
            raise DataError(f"{p.where}: {p.name} also at {seen[p.name]}")
        seen[p.name] = p.where
    os.makedirs(os.path.join(out, "templat"), exist_ok=True)
    os.makedirs(os.path.join(out, "images"), exist_ok=True)
    for p in pages:
        lines = render(p)
        if p.dynamic:
            write_if_changed(os.path.join(out, "templat", p.name + ".htm"), CRLF.join(lines) + CRLF)
        else:
            write_if_changed(os.path.join(out, p.name + ".htm"), "\n".join(lines) + "\n")
    for name in ("interview.css", "host.js", "errorNext.htm"):
        shutil.copyfile(os.path.join(src, name), os.path.join(out, name))
    for name in os.listdir(os.path.join(src, "images")):
        shutil.copyfile(os.path.join(src, "images", name), os.path.join(out, "images", name))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except (DataError, OSError) as e:
        sys.stderr.write(f"gen_interview: {e}\n")
        sys.exit(1)
