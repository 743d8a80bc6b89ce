"""Shared ground of the artwork scripts: the skin's palette, SVG documents and rendering.

Every picture is written as SVG first. Vector resources keep that SVG; raster ones are rendered from it
with rsvg-convert, so that the same drawing gives the same pixels on every run.
"""

import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
RESOURCES = os.path.join(ROOT, "resources")
IMAGES = os.path.join(RESOURCES, "images")
SKIN = os.path.join(RESOURCES, "skin")

# The dark skin: a blue-grey family from the page to the raised panel, one accent, and the two signal
# colours that the pages themselves write into their rich texts (blue counts, red anomalies).
PAGE = "#111821"
BASE = "#161E29"
PANEL = "#1C2633"
RAISED = "#243040"
HOVER = "#2C3A4D"
LINE = "#33425A"
TEXT = "#E4EBF3"
TEXT_DIM = "#A3B2C2"
TEXT_MUTED = "#6F8196"
DISABLED = "#4B596A"
ACCENT = "#00B2FF"
ACCENT_HI = "#5CCEFF"
ACCENT_LO = "#0978B0"
ALERT = "#FF441F"
WARN = "#FFB020"
GOOD = "#2BC48A"

FONT = "DejaVu Sans"


def svg(width, height, body, view=None, extra_defs=""):
    """A complete SVG document of the given pixel size; `view` is the viewBox (defaults to the size)."""
    vb = view or f"0 0 {width} {height}"
    defs = f"<defs>{extra_defs}</defs>" if extra_defs else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{width}" height="{height}" '
        f'viewBox="{vb}">{defs}{body}</svg>\n'
    )


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def render(svg_text, png_path, width=None, height=None):
    """Renders one SVG text to a PNG file."""
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write(svg_text)
        src = f.name
    try:
        cmd = ["rsvg-convert", src, "-o", png_path]
        if width:
            cmd += ["-w", str(width)]
        if height:
            cmd += ["-h", str(height)]
        subprocess.run(cmd, check=True)
    finally:
        os.unlink(src)


def render_many(jobs):
    """Renders (svg text, png path) pairs on every core."""
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        list(pool.map(lambda job: render(*job), jobs))


def run(cmd, **kw):
    subprocess.run(cmd, check=True, **kw)
