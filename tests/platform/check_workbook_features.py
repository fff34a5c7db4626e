#!/usr/bin/env python3
"""Prints, as one line of JSON, what a workbook says of itself beside its
cells, read with other programs than kel: which sheets are hidden and which
one is active, how each is protected, its tab colour, its default row
height and column width, and the document's properties; of an .xls file
also each sheet's page setup, margins, header and footer, zoom and panes,
the fonts, fills and borders its cells show, and the workbook's names. For
.xls, xlrd gives the sheets, their visibility, defaults, window and cell
formats and the colours of the palette, its compound file reader the
streams, and the sheet records are walked here; for .xlsx, openpyxl reads
it all. Two files whose lines are equal carry the same of these.

    check_workbook_features.py [--first-sheet-from-row N] file [file ...]

With --first-sheet-from-row, the cells of the first sheet above row N
(counted from 0), which a writer of a table there replaced, are not looked
at for the fonts, fills and borders shown.
"""
import hashlib
import json
import os
import struct
import sys


def xls(path, first_row=0):
    import xlrd
    from xlrd import compdoc

    with open(path, "rb") as f:
        data = f.read()
    book = xlrd.open_workbook(path, formatting_info=True, on_demand=True)
    doc = compdoc.CompDoc(data, logfile=open(os.devnull, "w"))
    stream = doc.get_named_stream("Workbook")

    def records(at):
        while at + 4 <= len(stream):
            kind, size = struct.unpack_from("<HH", stream, at)
            yield kind, stream[at + 4:at + 4 + size]
            at += 4 + size

    offsets = []
    for kind, body in records(0):
        if kind == 0x0085:
            offsets.append((struct.unpack_from("<I", body)[0], body[4] & 3))
        if kind == 0x000A:
            break
    sheets = []
    for index, (offset, state) in enumerate(offsets):
        protection = {}
        tab = None
        page = {}
        depth = 0
        for kind, body in records(offset):
            if kind == 0x0809:
                depth += 1
            elif kind == 0x000A:
                depth -= 1
                if depth == 0:
                    break
            elif depth != 1:
                continue
            elif kind in (0x0012, 0x0063, 0x00DD, 0x0013):
                name = {0x0012: "sheet", 0x0063: "objects", 0x00DD: "scenarios", 0x0013: "password"}[kind]
                protection[name] = struct.unpack_from("<H", body)[0]
            elif kind == 0x0867 and len(body) >= 23 and struct.unpack_from("<H", body, 12)[0] == 2:
                protection["allowed"] = struct.unpack_from("<I", body, 19)[0]
            elif kind == 0x0862 and len(body) >= 20:
                icv = struct.unpack_from("<I", body, 16)[0] & 0x7F
                rgb = book.colour_map.get(icv)
                tab = "%02X%02X%02X" % rgb if rgb else None
            elif kind == 0x00A1 and len(body) >= 34:
                paper, scale, _, width, height, flags = struct.unpack_from("<6H", body)
                page["setup"] = [paper, scale, width, height, flags & 0x46]
                page["margins"] = list(struct.unpack_from("<2d", body, 16))
            elif kind in (0x0026, 0x0027, 0x0028, 0x0029) and len(body) >= 8:
                page[{0x26: "left", 0x27: "right", 0x28: "top", 0x29: "bottom"}[kind]] = \
                    struct.unpack_from("<d", body)[0]
            elif kind in (0x0014, 0x0015):
                page[{0x14: "header", 0x15: "footer"}[kind]] = body.hex()
        if not protection.get("sheet"):
            protection = {}
        sh = book.sheet_by_index(index)
        looks = set()
        for r in range(first_row if index == 0 else 0, sh.nrows):
            for c in range(sh.ncols):
                if sh.cell_type(r, c) == xlrd.XL_CELL_EMPTY:
                    continue
                xf = book.xf_list[sh.cell_xf_index(r, c)]
                font = book.font_list[xf.font_index]
                fill = xf.background
                border = xf.border
                looks.add((font.name, font.height, font.weight, font.italic, font.underline_type,
                           font.colour_index, fill.fill_pattern,
                           fill.pattern_colour_index if fill.fill_pattern else None,
                           border.left_line_style, border.right_line_style, border.top_line_style,
                           border.bottom_line_style))
        sheets.append({"name": book.sheet_names()[index], "visibility": state, "protection": protection,
                       "tab": tab, "active": bool(sh.sheet_visible),
                       "defaults": [sh.default_row_height, sh.default_row_height_mismatch, sh.defcolwidth,
                                    sh.standardwidth],
                       "window": [sh.scl_mag_factor, sh.panes_are_frozen, sh.show_grid_lines,
                                  sh.horz_split_pos, sh.vert_split_pos],
                       "page": page, "looks": sorted(looks, key=repr)})
    properties = {}
    for name in ("\x05SummaryInformation", "\x05DocumentSummaryInformation"):
        try:
            s = doc.get_named_stream(name)
        except Exception:
            s = None
        # A stream padded with zeros holds the same properties.
        properties[name[1:]] = hashlib.sha256(s.rstrip(b"\0")).hexdigest() if s else None
    names = sorted([n.name, n.scope, n.raw_formula.hex()] for n in book.name_obj_list)
    return {"sheets": sheets, "properties": properties, "names": names}


FAR_COLUMN = 500


def xlsx(path):
    import openpyxl

    wb = openpyxl.load_workbook(path)
    sheets = []
    for ws in wb.worksheets:
        p = ws.protection
        protection = {}
        if p.sheet:
            protection = {"sheet": 1, "password": p.password, "objects": bool(p.objects),
                          "scenarios": bool(p.scenarios)}
        color = ws.sheet_properties.tabColor
        tab = color.rgb[-6:].upper() if color is not None and isinstance(color.rgb, str) else None
        fmt = ws.sheet_format
        # A column far from the cells shows the sheet's default width: its
        # width in whole pixels of a 7-pixel digit, as it is seen.
        width = None
        for dim in ws.column_dimensions.values():
            if dim.min is not None and dim.min <= FAR_COLUMN <= (dim.max or dim.min) and dim.width:
                width = dim.width
        if width is None:
            width = float(fmt.defaultColWidth) if fmt.defaultColWidth is not None else 8.43
        sheets.append({"name": ws.title, "visibility": {"visible": 0, "hidden": 1, "veryHidden": 2}[ws.sheet_state],
                       "protection": protection, "tab": tab, "active": ws is wb.active,
                       "defaults": [float(fmt.defaultRowHeight) if fmt.defaultRowHeight is not None else 15.0,
                                    round(width * 7)]})
    pr = wb.properties
    properties = {"title": pr.title, "creator": pr.creator, "subject": pr.subject}
    return {"sheets": sheets, "properties": properties}


args = sys.argv[1:]
first_row = 0
if args[:1] == ["--first-sheet-from-row"]:
    first_row = int(args[1])
    args = args[2:]
for path in args:
    print(json.dumps(xls(path, first_row) if path.endswith(".xls") else xlsx(path), sort_keys=True))
