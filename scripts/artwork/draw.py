#!/usr/bin/python3
"""Draws every picture of the product's resources and the built-in site's recordings.

    scripts/artwork/draw.py [family ...]

Without arguments it draws all families; with names it draws only those (see FAMILIES). It needs
Debian's python3 with python3-pil, librsvg2-bin, imagemagick and ffmpeg, and writes into resources/.
"""

import sys
import time

import animations
import icons
import pictures
import recordings
import resource_lists
import skin

FAMILIES = {
    "menu": icons.menu_icons,
    "toolbar": icons.toolbar_icons,
    "view": icons.view_icons,
    "camera": icons.camera_icons,
    "page": icons.page_icons,
    "playbar": icons.playbar_icons,
    "controls": icons.control_icons,
    "kinds": pictures.kind_icons,
    "card": pictures.module_icon,
    "empty": pictures.empty_picture,
    "city": pictures.city_picture,
    "tiles": animations.progress_tiles,
    "roll": animations.rolling_picture,
    "loading": animations.loading,
    "skin": skin.dark_skin,
    "recordings": recordings.all_recordings,
    "qrc": resource_lists.qrc_files,
}


def main(names):
    unknown = [n for n in names if n not in FAMILIES]
    if unknown:
        sys.exit(f"unknown families: {', '.join(unknown)}; known: {', '.join(FAMILIES)}")
    for name in names or FAMILIES:
        began = time.monotonic()
        FAMILIES[name]()
        print(f"{name}: {time.monotonic() - began:.1f} s")


if __name__ == "__main__":
    main(sys.argv[1:])
