"""Reads or writes a workbook with an independent reader, for the workbook wrapper's tests.

  workbook_probe.py describe FILE    prints the sheets, cells, formats and hyperlinks as JSON
  workbook_probe.py make FILE KIND   writes a workbook that holds values, a text cell and a link, and
                                     for a KIND other than "plain" one thing more: see EXTRAS
"""
import json
import sys

import datetime

import openpyxl
from openpyxl.comments import Comment
from openpyxl.styles import Font

# What a workbook may hold beyond values, the text format and links, each added to the first sheet.
EXTRAS = {
    "formula": lambda sheet: sheet.__setitem__("D1", "=B1*2"),
    "bold": lambda sheet: setattr(sheet["A1"], "font", Font(bold=True)),
    "merged": lambda sheet: sheet.merge_cells("A5:B6"),
    "width": lambda sheet: setattr(sheet.column_dimensions["A"], "width", 30),
    "date": lambda sheet: sheet.__setitem__("E1", datetime.date(2026, 3, 14)),
    "comment": lambda sheet: setattr(sheet["B1"], "comment", Comment("checked", "operator")),
    "hidden": lambda sheet: setattr(sheet.parent["Notes"], "sheet_state", "hidden"),
}


def describe(path):
    workbook = openpyxl.load_workbook(path)
    sheets = []
    for sheet in workbook.worksheets:
        cells = {}
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is None and cell.hyperlink is None and cell.number_format == "General":
                    continue
                entry = {"value": cell.value, "format": cell.number_format}
                if cell.hyperlink is not None:
                    entry["link"] = {"target": cell.hyperlink.target, "location": cell.hyperlink.location,
                                     "tooltip": cell.hyperlink.tooltip}
                cells[cell.coordinate] = entry
        sheets.append({"name": sheet.title, "cells": cells})
    print(json.dumps({"sheets": sheets, "active": workbook.active.title}))


def make(path, kind):
    workbook = openpyxl.Workbook()
    first = workbook.active
    first.title = "Events"
    first["A1"] = "Gate 1"
    first["B1"] = 42
    first["C1"] = "007"
    first["C1"].number_format = "@"
    first["A2"] = "picture"
    first["A2"].hyperlink = "PIC/0001.jpg"
    workbook.create_sheet("Notes")["B2"] = "second sheet"
    if kind != "plain":
        EXTRAS[kind](first)
    workbook.save(path)


if __name__ == "__main__":
    if sys.argv[1] == "describe":
        describe(sys.argv[2])
    else:
        make(sys.argv[2], sys.argv[3])
