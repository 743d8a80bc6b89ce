"""Takes the operator's walk and reads the workbook it exported.

usage: walk_and_check.py PATROLVUE_WALK OUTPUT_DIR
"""
import glob
import os
import re
import shutil
import subprocess
import sys

import openpyxl

# The header as the English translation words it; the walk runs with the translations installed.
HEADER = ["No.", "Capture time", "Camera", "Event type", "Picture"]


def main():
    walk, output = sys.argv[1], sys.argv[2]
    shutil.rmtree(output, ignore_errors=True)
    run = subprocess.run([walk, "--output", output], capture_output=True, text=True, check=False)
    sys.stdout.write(run.stdout)
    sys.stderr.write(run.stderr)
    assert run.returncode == 0, run.returncode
    block = re.search(r"exported events (\d+)-(\d+)", run.stdout)
    assert block, "the walk named no exported block"
    first, last = int(block.group(1)), int(block.group(2))
    # The page that the walk exports from holds more than one block of events.
    assert (first, last) == (1, 500), (first, last)

    workbooks = glob.glob(os.path.join(output, "export", "*.xlsx"))
    assert len(workbooks) == 1, workbooks
    sheet = openpyxl.load_workbook(workbooks[0])["sheet1"]
    rows = list(sheet.iter_rows(values_only=True))
    assert list(rows[0][:5]) == HEADER, rows[0]
    body = rows[1:]
    assert len(body) == last - first + 1, (len(body), first, last)
    pic = os.path.realpath(os.path.join(output, "export", "PIC"))
    pictures = set()
    for index, row in enumerate(body):
        assert row[0] == index, (index, row)
        assert row[1] and row[2] and row[3], row
        # Every event of the site has its picture, so every row links one of its own.
        picture = row[4] if len(row) > 4 else None
        assert picture, ("a row without its picture", row)
        real = os.path.realpath(picture)
        assert os.path.dirname(real) == pic, (picture, pic)
        with open(real, "rb") as f:
            assert f.read(2) == b"\xff\xd8", picture
        pictures.add(real)
    assert len(pictures) == len(body), ("rows share a picture", len(pictures), len(body))
    screens = glob.glob(os.path.join(output, "screens", "*.png"))
    assert screens, "the walk left no screenshot"
    print("walk ok: %d rows, %d pictures, %d screenshots" % (len(body), len(pictures), len(screens)))


main()
