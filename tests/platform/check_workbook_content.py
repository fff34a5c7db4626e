#!/usr/bin/env python3
"""Reads a workbook written by kel with another program's reader (openpyxl
for .xlsx, xlrd for .xls) and compares it with a JSON description:

    {"title": "..." (checked in .xlsx only),
     "sheets": [{"name": "...",
                 "cells": [[row, column, "text" or number], ...],
                 "merges": [[first row, first column, last row, last column,
                             "general"|"left"|"center", vertical centre], ...],
                 "heights": [[row, points], ...]}]}

Rows and columns count from 0. Every described cell must hold exactly its
value, as a text or a number as described, and no other cell may hold a
value or a formula. Takes any number of workbook and description pairs.
Exit 0 when all hold; otherwise the first difference of each workbook that
differs is printed."""
import json
import sys


class Mismatch(Exception):
    pass


def fail(msg):
    raise Mismatch(msg)


def short(v):
    return repr(v[:40] + "...") if isinstance(v, str) and len(v) > 40 else repr(v)


def check(path, expected):
    if path.endswith(".xlsx"):
        import openpyxl

        wb = openpyxl.load_workbook(path)
        names = [s["name"] for s in expected["sheets"]]
        if wb.sheetnames != names:
            fail("sheets: %r != %r" % (wb.sheetnames, names))
        if "title" in expected and wb.properties.title != expected["title"]:
            fail("title: %r" % wb.properties.title)
        for s in expected["sheets"]:
            ws = wb[s["name"]]
            wanted = {(r, c): v for r, c, v in s["cells"]}
            for cell in list(ws._cells.values()):
                if cell.data_type == "f":
                    fail("%s: formula at %s" % (s["name"], cell.coordinate))
                if cell.value is None:
                    continue
                key = (cell.row - 1, cell.column - 1)
                if key not in wanted:
                    fail("%s: unexpected %s = %s" % (s["name"], cell.coordinate, short(cell.value)))
                v = wanted.pop(key)
                if isinstance(v, str):
                    if cell.data_type != "s" or cell.value != v:
                        fail("%s: %s is %s (%s), not the text %s"
                             % (s["name"], cell.coordinate, short(cell.value), cell.data_type, short(v)))
                elif cell.data_type != "n" or cell.value != v:
                    fail("%s: %s is %r (%s), not the number %r" % (s["name"], cell.coordinate, cell.value,
                                                                  cell.data_type, v))
            if wanted:
                fail("%s: missing %r" % (s["name"], sorted(wanted)[:5]))
            merges = sorted(str(r) for r in ws.merged_cells.ranges)
            expected = []
            for r1, c1, r2, c2, align, vcenter in s.get("merges", []):
                ref = "%s:%s" % (ws.cell(row=r1 + 1, column=c1 + 1).coordinate,
                                 ws.cell(row=r2 + 1, column=c2 + 1).coordinate)
                expected.append(ref)
                a = ws.cell(row=r1 + 1, column=c1 + 1).alignment
                horizontal = a.horizontal or "general"
                if horizontal != align or (a.vertical == "center") != vcenter:
                    fail("%s: alignment of %s is %r/%r" % (s["name"], ref, a.horizontal, a.vertical))
            if merges != sorted(expected):
                fail("%s: merges %r != %r" % (s["name"], merges, sorted(expected)))
            for r, pts in s.get("heights", []):
                h = ws.row_dimensions[r + 1].height
                if h is None or abs(h - pts) > 1e-9:
                    fail("%s: height of row %d is %r, not %r" % (s["name"], r + 1, h, pts))
    else:
        import xlrd

        book = xlrd.open_workbook(path, formatting_info=True, ragged_rows=True)
        names = [s["name"] for s in expected["sheets"]]
        if book.sheet_names() != names:
            fail("sheets: %r != %r" % (book.sheet_names(), names))
        for index, s in enumerate(expected["sheets"]):
            sh = book.sheet_by_index(index)
            wanted = {(r, c): v for r, c, v in s["cells"]}
            for r in range(sh.nrows):
                types = sh.row_types(r)
                for c in range(len(types)):
                    t = types[c]
                    if t in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                        continue
                    value = sh.cell_value(r, c)
                    if (r, c) not in wanted:
                        fail("%s: unexpected (%d, %d) = %s" % (s["name"], r, c, short(value)))
                    v = wanted.pop((r, c))
                    if isinstance(v, str):
                        if t != xlrd.XL_CELL_TEXT or value != v:
                            fail("%s: (%d, %d) is %s (type %d), not the text %s" % (s["name"], r, c, short(value), t,
                                                                                 short(v)))
                    elif t != xlrd.XL_CELL_NUMBER or value != v:
                        fail("%s: (%d, %d) is %r (type %d), not the number %r" % (s["name"], r, c, value, t, v))
            if wanted:
                fail("%s: missing %r" % (s["name"], sorted(wanted)[:5]))
            expected = []
            for r1, c1, r2, c2, align, vcenter in s.get("merges", []):
                expected.append((r1, r2 + 1, c1, c2 + 1))
                for r in range(r1, r2 + 1):
                    for c in range(c1, c2 + 1):
                        try:
                            xf = book.xf_list[sh.cell_xf_index(r, c)]
                            hor, vert = xf.alignment.hor_align, xf.alignment.vert_align
                        except IndexError:
                            hor, vert = 0, 2  # no record: the sheet's plain cell
                        horizontal = {0: "general", 1: "left", 2: "center"}.get(hor)
                        if horizontal != align or (vert == 1) != vcenter:
                            fail("%s: alignment of (%d, %d) is %r/%r" % (s["name"], r, c, hor, vert))
            if sorted(sh.merged_cells) != sorted(expected):
                fail("%s: merges %r != %r" % (s["name"], sorted(sh.merged_cells), sorted(expected)))
            for r, pts in s.get("heights", []):
                info = sh.rowinfo_map.get(r)
                if info is None or info.height != round(pts * 20):
                    fail("%s: height of row %d is %r twips, not %r" % (s["name"], r + 1,
                                                                      info and info.height, round(pts * 20)))


failures = 0
for path, expected_path in zip(sys.argv[1::2], sys.argv[2::2]):
    with open(expected_path, encoding="utf-8") as f:
        expected = json.load(f)
    try:
        check(path, expected)
    except Mismatch as e:
        failures += 1
        print("%s: %s" % (path, e))
if failures:
    sys.exit(1)
print("ok")
