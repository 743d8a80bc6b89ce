#!/usr/bin/python3
"""Renders a contact sheet of the drawn images on the skin's background, for looking them over.

    scripts/artwork/contact_sheet.py OUTPUT.png [SCALE] [FOLDER ...]

Each image appears at its own size times SCALE (default 1), in cells of 150 x 100 that shrink only
what is larger, labelled with its file name. Folders are
taken relative to resources/ (default: images and skin/images). Animated GIFs show their first frame.
"""

import os
import subprocess
import sys
import tempfile

from svgkit import BASE, RESOURCES, TEXT_DIM


def collect(folders):
    for folder in folders:
        for dirpath, _, names in sorted(os.walk(os.path.join(RESOURCES, folder))):
            for name in sorted(names):
                if name.endswith((".svg", ".png", ".gif")):
                    yield os.path.join(dirpath, name)


def rasterise(path, scale, tmp, index):
    out = os.path.join(tmp, f"{index:04d}.png")
    if path.endswith(".svg"):
        subprocess.run(["rsvg-convert", "-z", str(scale), path, "-o", out], check=True)
    else:
        subprocess.run(["convert", path + "[0]", "-scale", f"{scale * 100}%", out], check=True)
    return out


def main(argv):
    if not argv:
        sys.exit(__doc__)
    output = argv[0]
    scale = float(argv[1]) if len(argv) > 1 else 1.0
    folders = argv[2:] or ["images", "skin/images"]
    with tempfile.TemporaryDirectory() as tmp:
        args = []
        for i, path in enumerate(collect(folders)):
            args += ["-label", os.path.basename(path), rasterise(path, scale, tmp, i)]
        subprocess.run(["montage", "-background", BASE, "-fill", TEXT_DIM, "-font", "DejaVu-Sans",
                        "-pointsize", "9", "-geometry", "150x100>+6+6", "-tile", "10x", *args, output], check=True)


if __name__ == "__main__":
    main(sys.argv[1:])
