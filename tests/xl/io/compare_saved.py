#!/usr/bin/env python3
"""Compares workbooks before and after a save, as openpyxl reads them.

  compare_saved.py [--skip SHEET!CELL …] ORIGINAL SAVED [ORIGINAL SAVED …] [--lo ORIGINAL LO_OUTPUT …]

For every pair: each sheet's values (the stored results of formulas included), the paper size
(none is Letter), the number of charts and pivot tables; for pairs before "--lo" also each
cell's formula text and that every part of the original is still in the package. Prints each
difference and exits with 1 if there is any. Cells named by --skip (a clock's, which a reader that
computes on loading computes anew each time) are not compared.
"""
import sys
import zipfile
import warnings

import openpyxl

warnings.simplefilter("ignore")
# Parts every writer makes its own way.
OWN_PARTS = {"docprops/app.xml", "docprops/core.xml", "xl/calcchain.xml", "[content_types].xml"}
LETTER = "1"


def cells(path, data_only):
    book = openpyxl.load_workbook(path, data_only=data_only)
    return book, {ws.title: {c.coordinate: c.value for row in ws.iter_rows() for c in row
                             if c.value is not None} for ws in book.worksheets}


def same(a, b):
    if isinstance(a, float) or isinstance(b, float):
        try:
            return abs(float(a) - float(b)) <= 1e-9 * max(1.0, abs(float(a)))
        except (TypeError, ValueError):
            return False
    return a == b


SKIPPED = set()


def compare(original, saved, strict):
    faults = []
    before, values_before = cells(original, True)
    after, values_after = cells(saved, True)
    for title, values in values_before.items():
        got = values_after.get(title)
        if got is None:
            faults.append(f"sheet {title} is missing")
            continue
        for ref, value in values.items():
            if f"{title}!{ref}" in SKIPPED:
                continue
            if not same(value, got.get(ref)):
                faults.append(f"{title}!{ref}: {value!r} became {got.get(ref)!r}")
        ws_before, ws_after = before[title], after[title]
        paper_before = str(ws_before.page_setup.paperSize or LETTER)
        paper_after = str(ws_after.page_setup.paperSize or LETTER)
        if paper_before != paper_after:
            faults.append(f"{title}: paper {paper_before} became {paper_after}")
        for what in ("_charts", "_pivots"):
            if len(getattr(ws_before, what)) != len(getattr(ws_after, what)):
                faults.append(f"{title}: {what[1:]} {len(getattr(ws_before, what))} became "
                              f"{len(getattr(ws_after, what))}")
    if strict:
        _, formulas_before = cells(original, False)
        _, formulas_after = cells(saved, False)
        for title, values in formulas_before.items():
            for ref, value in values.items():
                if isinstance(value, str) and value.startswith("="):
                    if formulas_after.get(title, {}).get(ref) != value:
                        faults.append(f"{title}!{ref}: formula {value} became "
                                      f"{formulas_after.get(title, {}).get(ref)}")
        names_after = {n.lower() for n in zipfile.ZipFile(saved).namelist()}
        for name in zipfile.ZipFile(original).namelist():
            if name.lower() not in names_after and name.lower() not in OWN_PARTS:
                faults.append(f"part {name} is missing")
    return [f"{original} → {saved}: {f}" for f in faults]


def main(args):
    faults = []
    strict = True
    i = 0
    while i < len(args):
        if args[i] == "--lo":
            strict = False
            i += 1
            continue
        if args[i] == "--skip":
            SKIPPED.add(args[i + 1])
            i += 2
            continue
        faults += compare(args[i], args[i + 1], strict)
        i += 2
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
