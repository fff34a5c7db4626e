#!/usr/bin/env python3
"""Prints, as one line of JSON, what a workbook says of itself beside its
cells, read with other programs than kel: which sheets are hidden, how each
is protected, its tab colour, and the document's properties. For .xls, xlrd
gives the sheets, their visibility and the colours of the palette, its
compound file reader the streams, and the sheet records are walked here;
for .xlsx, openpyxl reads it all. Two files whose lines are equal carry the
same of these.

    check_workbook_features.py file [file ...]
"""
import hashlib
import json
import os
import struct
import sys


def xls(path):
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
        if not protection.get("sheet"):
            protection = {}
        sheets.append({"name": book.sheet_names()[index], "visibility": state, "protection": protection,
                       "tab": tab})
    properties = {}
    for name in ("\x05SummaryInformation", "\x05DocumentSummaryInformation"):
        try:
            s = doc.get_named_stream(name)
        except Exception:
            s = None
        # A stream padded with zeros holds the same properties.
        properties[name[1:]] = hashlib.sha256(s.rstrip(b"\0")).hexdigest() if s else None
    return {"sheets": sheets, "properties": properties}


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
        sheets.append({"name": ws.title, "visibility": {"visible": 0, "hidden": 1, "veryHidden": 2}[ws.sheet_state],
                       "protection": protection, "tab": tab})
    pr = wb.properties
    properties = {"title": pr.title, "creator": pr.creator, "subject": pr.subject}
    return {"sheets": sheets, "properties": properties}


for path in sys.argv[1:]:
    print(json.dumps(xls(path) if path.endswith(".xls") else xlsx(path), sort_keys=True))
