#!/usr/bin/env python3
"""Reads the column widths of a workbook's first sheet with another program
than kel (openpyxl for .xlsx, xlrd for .xls) and checks that each described
text fits the columns it stands in: their widths added up are at least the
text's width, counting a wide or full-width East Asian character as two and
any other as one, up to the bound; and that no column is wider than the
bound allows.

    check_column_widths.py file description.json

The description: {"bound": characters, "texts": [[first column, last column,
"text"], ...]} (columns count from 0). Exit 0 when all hold; otherwise what
did not is printed.
"""
import json
import sys
import unicodedata

PLAIN = 8.43  # a column without a width of its own


def widths(path):
    if path.endswith(".xlsx"):
        import openpyxl
        from openpyxl.utils import get_column_letter

        ws = openpyxl.load_workbook(path).worksheets[0]
        out = {}
        for key, dim in ws.column_dimensions.items():
            if dim.width:
                for c in range(dim.min, dim.max + 1):
                    out[c - 1] = dim.width
        return out
    import xlrd

    sh = xlrd.open_workbook(path, formatting_info=True).sheet_by_index(0)
    return {c: info.width / 256.0 for c, info in sh.colinfo_map.items()}


def text_width(text):
    return max(sum(2 if unicodedata.east_asian_width(ch) in "WF" else 1 for ch in line)
               for line in text.split("\n"))


path, description = sys.argv[1], sys.argv[2]
with open(description, encoding="utf-8") as f:
    wanted = json.load(f)
bound = wanted["bound"]
have = widths(path)
failures = []
for first, last, text in wanted["texts"]:
    total = sum(have.get(c, PLAIN) for c in range(first, last + 1))
    need = min(text_width(text), bound)
    if total < need:
        failures.append("columns %d-%d are %.2f wide, %r needs %.2f" % (first, last, total, text[:30], need))
for c, w in sorted(have.items()):
    # The bound and the cell's margins.
    if w > bound + 2:
        failures.append("column %d is %.2f wide" % (c, w))
if failures:
    print("\n".join(failures))
    sys.exit(1)
print("ok")
