"""Reads or writes a workbook with an independent reader, for the workbook wrapper's tests.

  workbook_probe.py describe FILE    prints the sheets, cells, formats and hyperlinks as JSON
  workbook_probe.py inspect FILE     prints all of that and everything else a save could lose: the
                                     document's properties, dates, calculation, theme fonts, and each
                                     sheet's fonts, layout, views and margins
  workbook_probe.py make FILE KIND   writes a workbook that holds values, a text cell and a link, and
                                     for a KIND other than "plain" one thing more: see EXTRAS
"""
import datetime
import json
import re
import sys
import zipfile

import openpyxl
from openpyxl.comments import Comment
from openpyxl.styles import Font
from openpyxl.utils.datetime import CALENDAR_MAC_1904
from openpyxl.utils.indexed_list import IndexedList
from openpyxl.writer.theme import theme_xml


def number_cell_with_text(sheet):
    cell = sheet["D1"]
    cell._value = "forty-two"
    cell.data_type = "n"


def default_font(sheet):
    fonts = IndexedList()
    fonts.add(Font(name="Courier New", sz=11, family=3))
    sheet.parent._fonts = fonts


def theme_fonts(sheet):
    sheet.parent.loaded_theme = theme_xml.replace('<a:latin typeface="Calibri"/>',
                                                  '<a:latin typeface="Courier New"/>').encode()


def margins(sheet):
    sheet.page_margins.left = 1.25
    sheet.page_margins.header = 0.1


def title_and_author(sheet):
    sheet.parent.properties.title = "Night patrol"
    sheet.parent.properties.creator = "Duty officer"
    sheet.parent.properties.subject = "Gate events"


def rewrite_sheets(path, change):
    """Changes the text of each sheet part after the workbook was saved."""
    with zipfile.ZipFile(path) as source:
        parts = [(info.filename, source.read(info.filename)) for info in source.infolist()]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=1) as target:
        for name, content in parts:
            target.writestr(name, change(content) if name.startswith("xl/worksheets/sheet") else content)


def oversized(path):
    """Pads each sheet part with white space, so that the parts together unpack to more than any
    workbook may, though each part alone stays below that."""
    padding = b" " * (140 * 1024 * 1024)
    rewrite_sheets(path, lambda content: content.replace(b"</worksheet>", padding + b"</worksheet>"))


def inexact(path):
    """The writer here prints 0.1 + 0.2 as 0.3, so the file gets all the digits that the double needs."""
    rewrite_sheets(path, lambda content: content.replace(b"<v>0.3</v>", b"<v>0.30000000000000004</v>"))


def cell_twice(path):
    rewrite_sheets(path, lambda content: content.replace(b'<c r="B1" t="n"><v>42</v></c>',
                                                         b'<c r="B1" t="n"><v>42</v></c><c r="B1" t="n"><v>43</v></c>'))


# Changes made to the file once it was saved.
AFTERWARDS = {
    "oversized": oversized,
    "inexact number": inexact,
    "cell twice": cell_twice,
    "link twice": lambda path: rewrite_sheets(path, lambda content: re.sub(
        rb"(<hyperlink [^>]*)/>", lambda found: found.group(0) + found.group(1) + b' tooltip="second"/>', content)),
}


# What a workbook may hold beyond values, the text format and links, each added to the first sheet.
EXTRAS = {
    "formula": lambda sheet: sheet.__setitem__("D1", "=B1*2"),
    "bold": lambda sheet: setattr(sheet["A1"], "font", Font(bold=True)),
    "merged": lambda sheet: sheet.merge_cells("A5:B6"),
    "width": lambda sheet: setattr(sheet.column_dimensions["A"], "width", 30),
    "date": lambda sheet: sheet.__setitem__("E1", datetime.date(2026, 3, 14)),
    "comment": lambda sheet: setattr(sheet["B1"], "comment", Comment("checked", "operator")),
    "hidden": lambda sheet: setattr(sheet.parent["Notes"], "sheet_state", "hidden"),
    "default font": default_font,
    "theme fonts": theme_fonts,
    "default column width": lambda sheet: setattr(sheet.sheet_format, "defaultColWidth", 20),
    "rows hidden by default": lambda sheet: setattr(sheet.sheet_format, "zeroHeight", True),
    "frozen panes": lambda sheet: setattr(sheet, "freeze_panes", "B2"),
    "right to left": lambda sheet: setattr(sheet.sheet_view, "rightToLeft", True),
    "no gridlines": lambda sheet: setattr(sheet.sheet_view, "showGridLines", False),
    "zoom": lambda sheet: setattr(sheet.sheet_view, "zoomScale", 150),
    "margins": margins,
    "negative margin": lambda sheet: setattr(sheet.page_margins, "left", -0.5),
    "title and author": title_and_author,
    "code name": lambda sheet: setattr(sheet.sheet_properties, "codeName", "EventSheet"),
    "tab colour": lambda sheet: setattr(sheet.sheet_properties, "tabColor", "FF0000"),
    "manual calculation": lambda sheet: setattr(sheet.parent.calculation, "calcMode", "manual"),
    "1904 dates": lambda sheet: setattr(sheet.parent, "epoch", CALENDAR_MAC_1904),
    "second sheet active": lambda sheet: setattr(sheet.parent, "active", 1),
    "inexact number": lambda sheet: sheet.__setitem__("D1", 0.1 + 0.2),
    "exact numbers": lambda sheet: [sheet.__setitem__(cell, value) for cell, value in
                                    (("D1", 0.1), ("D2", -1.5e-300), ("D3", 123456789012345.6))],
    "number cell with text": number_cell_with_text,
}


def cells_of(sheet, with_fonts):
    cells = {}
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None and cell.hyperlink is None and cell.number_format == "General":
                continue
            entry = {"value": cell.value, "format": cell.number_format}
            if cell.hyperlink is not None:
                entry["link"] = {"target": cell.hyperlink.target, "location": cell.hyperlink.location,
                                 "tooltip": cell.hyperlink.tooltip}
            elif with_fonts:
                # A link's look is its own; every other cell keeps its font.
                font = cell.font
                color = font.color
                entry["font"] = [font.name, font.sz, font.b, font.i, font.u, font.strike,
                                 None if color is None else [color.type, repr(color.value)]]
            cells[cell.coordinate] = entry
    return cells


def describe(path):
    workbook = openpyxl.load_workbook(path)
    sheets = [{"name": sheet.title, "cells": cells_of(sheet, False)} for sheet in workbook.worksheets]
    print(json.dumps({"sheets": sheets, "active": workbook.active.title}))


def attributes(thing, names):
    return {name: repr(getattr(thing, name)) for name in names}


def inspect(path):
    workbook = openpyxl.load_workbook(path)
    properties = workbook.properties
    theme = (workbook.loaded_theme or b"").decode()
    sheets = []
    for sheet in workbook.worksheets:
        view = sheet.sheet_view
        sheets.append({
            "name": sheet.title,
            "state": sheet.sheet_state,
            "cells": cells_of(sheet, True),
            "properties": attributes(sheet.sheet_properties, ["codeName", "tabColor", "filterMode",
                                                              "enableFormatConditionsCalculation"]),
            "format": attributes(sheet.sheet_format, ["baseColWidth", "defaultColWidth", "defaultRowHeight",
                                                      "customHeight", "zeroHeight"]),
            "view": attributes(view, ["rightToLeft", "showGridLines", "zoomScale", "topLeftCell",
                                      "showFormulas", "showZeros", "view"]),
            "frozen": sheet.freeze_panes,
            "margins": attributes(sheet.page_margins, ["left", "right", "top", "bottom", "header", "footer"]),
            "columns": {key: dimension.width for key, dimension in sheet.column_dimensions.items()},
            "merged": [str(cells) for cells in sheet.merged_cells.ranges],
        })
    print(json.dumps({
        "active": workbook.active.title,
        "sheets": sheets,
        "epoch": str(workbook.epoch),
        "calculation": attributes(workbook.calculation, ["calcMode", "fullPrecision", "iterate", "refMode"]),
        "themeFonts": re.findall(r'<a:latin typeface="([^"]*)"', theme),
        "properties": attributes(properties, ["title", "subject", "creator", "keywords", "description",
                                              "category", "contentStatus", "created", "identifier",
                                              "language", "revision", "version"]),
    }))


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
    if kind in EXTRAS:
        EXTRAS[kind](first)
    elif kind != "plain" and kind not in AFTERWARDS:
        sys.exit("unknown kind " + kind)
    workbook.save(path)
    if kind in AFTERWARDS:
        AFTERWARDS[kind](path)


if __name__ == "__main__":
    if sys.argv[1] == "describe":
        describe(sys.argv[2])
    elif sys.argv[1] == "inspect":
        inspect(sys.argv[2])
    else:
        make(sys.argv[2], sys.argv[3])
