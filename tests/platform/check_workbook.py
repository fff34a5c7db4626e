#!/usr/bin/env python3
"""Reads a workbook written by kel with another program's reader and checks
that column A holds the expected texts (base64 lines), B1 the number
13800138000, that no cell holds a formula, and the merge, row height and
title of the first row. Exit 0 when all hold."""
import base64
import sys

path, expected_path = sys.argv[1], sys.argv[2]
with open(expected_path, encoding="ascii") as f:
    expected = [base64.b64decode(line.strip()).decode("utf-8") for line in f if line.strip()]

def fail(msg):
    print(msg)
    sys.exit(1)

if path.endswith(".xlsx"):
    import openpyxl
    wb = openpyxl.load_workbook(path)
    ws = wb.worksheets[0]
    for i, text in enumerate(expected):
        cell = ws.cell(row=i + 1, column=1)
        if cell.data_type == "f":
            fail("formula cell at A%d" % (i + 1))
        if cell.value != text:
            fail("A%d: %r != %r" % (i + 1, cell.value, text[:40]))
    for row in ws.iter_rows():
        for cell in row:
            if cell.data_type == "f":
                fail("formula cell at %s" % cell.coordinate)
    if ws["B1"].value != 13800138000:
        fail("B1: %r" % ws["B1"].value)
    if "C1:E1" not in [str(r) for r in ws.merged_cells.ranges]:
        fail("merges: %r" % ws.merged_cells.ranges)
    if ws["C1"].alignment.horizontal != "center" or ws["C1"].alignment.vertical != "center":
        fail("alignment: %r" % ws["C1"].alignment)
    if ws.row_dimensions[1].height != 22:
        fail("row height: %r" % ws.row_dimensions[1].height)
    if wb.properties.title != "标题":
        fail("title: %r" % wb.properties.title)
else:
    import xlrd
    book = xlrd.open_workbook(path, formatting_info=True)
    sh = book.sheet_by_index(0)
    for i, text in enumerate(expected):
        if sh.cell_type(i, 0) != xlrd.XL_CELL_TEXT or sh.cell_value(i, 0) != text:
            fail("A%d: %r != %r" % (i + 1, sh.cell_value(i, 0)[:40], text[:40]))
    if sh.cell_value(0, 1) != 13800138000:
        fail("B1: %r" % sh.cell_value(0, 1))
    if (0, 1, 2, 5) not in sh.merged_cells:
        fail("merges: %r" % sh.merged_cells)
    xf = book.xf_list[sh.cell_xf_index(0, 2)]
    if xf.alignment.hor_align != 2 or xf.alignment.vert_align != 1:
        fail("alignment: %r %r" % (xf.alignment.hor_align, xf.alignment.vert_align))
    if sh.rowinfo_map[0].height != 440:
        fail("row height: %r" % sh.rowinfo_map[0].height)
print("ok")
