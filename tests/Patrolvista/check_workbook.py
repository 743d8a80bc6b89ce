"""Reads an exported workbook as an independent reader would and checks its cells.

usage: check_workbook.py WORKBOOK EXPECTED_ROWS
EXPECTED_ROWS is a JSON file: a list of [time, camera, eventType, picture] per record. The picture is
the URL that the cell holds, "" for no cell, "path:P" for the JPEG file at exactly P, or anything else
for some JPEG file inside "PIC".
"""
import json
import os
import sys

import openpyxl


def main():
    workbook_path, expected_path = sys.argv[1], sys.argv[2]
    with open(expected_path, encoding="utf-8") as f:
        expected = json.load(f)
    sheet = openpyxl.load_workbook(workbook_path)["sheet1"]
    rows = list(sheet.iter_rows(values_only=True))
    assert list(rows[0][:5]) == ["Index", "CapturedTime", "Camera", "EventType", "Picture"], rows[0]
    body = rows[1:]
    assert len(body) == len(expected), (len(body), len(expected))
    pic = os.path.realpath(os.path.join(os.path.dirname(workbook_path), "PIC"))
    for index, (row, (time, camera, event_type, url)) in enumerate(zip(body, expected)):
        assert row[0] == index, (index, row)
        assert row[1] == time and row[2] == camera and row[3] == event_type, (row, time, camera, event_type)
        picture = row[4] if len(row) > 4 else None
        if url == "":
            assert picture is None, row
        elif url.startswith("path:"):
            assert picture == url[len("path:"):], (picture, url)
            with open(picture, "rb") as f:
                assert f.read(2) == b"\xff\xd8", picture
        elif picture != url:
            real = os.path.realpath(picture)
            assert os.path.dirname(real) == pic, (picture, pic)
            with open(real, "rb") as f:
                assert f.read(2) == b"\xff\xd8", picture
    print("workbook ok")


main()
