"""The .qrc files that map the drawn files to the resource paths that the code asks for.

Each entry is (prefix, folder under resources/, the path under the prefix that the folder's files take).
Files keep a readable layout on disk; the alias gives each its path in the resource system.
"""

import os
from xml.sax.saxutils import escape

from svgkit import RESOURCES, write

QRC = {
    "patrolvue.qrc": [
        ("/SearchGif", "images/Patrolvista/SearchGif", "Images/Patrolvista/SearchGif"),
        ("/SearchTypeIcon", "images/Patrolvista/SearchTypeIcon", "Images/Patrolvista/SearchTypeIcon"),
        ("/Image", "images/Patrolvista/Image", "Images/Patrolvista/Image"),
        ("/Images", "images/Insightdeck", "Images/Insightdeck"),
    ],
    "reelpane.qrc": [
        ("/Kestrix/Menu", "images/Public/Menu", "Images/Public/Menu"),
        ("/Kestrix/Toolbar", "images/Public/Control/Toolbar", "Images/Public/Control/Toolbar"),
        ("/Kestrix/Icon", "images/Public/Icon", "Images/Public/Icon"),
    ],
    "platform.qrc": [
        ("/Kestrix/Dialog", "images/Public/Control/Dialog", "Images/Public/Control/Dialog"),
        ("/publicIcon", "images/Public/PublicIcon", "Images/public/PublicIcon"),
        ("/public/btn", "images/Public/btn", "Public"),
        ("/skin", "skin", ""),
    ],
}


def _files(folder):
    root = os.path.join(RESOURCES, folder)
    for dirpath, dirs, names in os.walk(root):
        dirs.sort()
        for name in sorted(names):
            yield os.path.relpath(os.path.join(dirpath, name), root)


def qrc_files():
    for qrc, sections in QRC.items():
        lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">']
        for prefix, folder, alias_root in sections:
            lines.append(f'    <qresource prefix="{prefix}">')
            for rel in _files(folder):
                alias = "/".join(p for p in (alias_root, rel.replace(os.sep, "/")) if p)
                source = f"{folder}/{rel.replace(os.sep, '/')}"
                lines.append(f'        <file alias="{escape(alias)}">{escape(source)}</file>')
            lines.append('    </qresource>')
        lines.append('</RCC>')
        write(os.path.join(RESOURCES, qrc), "\n".join(lines) + "\n")
