"""Reads or writes a workbook with an independent reader, for the workbook wrapper's tests.

  workbook_probe.py describe FILE    prints the sheets, cells, formats and hyperlinks as JSON
  workbook_probe.py make FILE KIND   writes a workbook: "plain" holds values, a text cell and a link;
                                     "rich" also holds a formula, a bold cell and merged cells
"""
import json
import sys

import openpyxl
from openpyxl.styles import Font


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
    if kind == "rich":
        first["D1"] = "=B1*2"
        first["A3"] = "bold"
        first["A3"].font = Font(bold=True)
        first.merge_cells("A5:B6")
    workbook.save(path)


if __name__ == "__main__":
    if sys.argv[1] == "describe":
        describe(sys.argv[2])
    else:
        make(sys.argv[2], sys.argv[3])
