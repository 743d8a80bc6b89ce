"""Animated pictures: the four progress tiles, the rolling picture of the home page and the wait
animation.

The tiles are played once by the home page, which steers them by frame number: frames 0 to 99 open,
the per-cent label appears from frame 100, frames 250 to 370 loop while the search runs, and the
closing sequence starts at frame 370. Each frame changes only the few pixels that move, and the GIF is
written as deltas against the previous frame, so that decoding all of them stays cheap.
"""

import math
import os
import shutil
import tempfile

import emblems
from svgkit import (ACCENT, ACCENT_HI, BASE, IMAGES, LINE, PANEL, RAISED, TEXT, TEXT_DIM, TEXT_MUTED,
                    render_many, run, svg)

TILE = 236
CENTRE = (118, 100)
RING = 74
TICKS = 24
OPENING_END = 100       # the per-cent label appears from here
LOOP_FIRST, LOOP_LAST = 250, 370
CLOSING_FRAMES = 60
FRAME_COUNT = LOOP_LAST + CLOSING_FRAMES
# One loop (frames 250 to 371, where the home page jumps back) is exactly two turns of the comet.
LOOP_STEP = 720.0 / (LOOP_LAST + 1 - LOOP_FIRST)
CLOSING_STEP = 360.0 / (CLOSING_FRAMES - 12)
FRAME_DELAY_CS = 4


def _polar(angle_deg, radius):
    a = math.radians(angle_deg - 90)
    return CENTRE[0] + radius * math.cos(a), CENTRE[1] + radius * math.sin(a)


def _arc(start_deg, end_deg, radius):
    """An SVG arc path clockwise from start to end (degrees from the top)."""
    sweep = max(0.0, min(359.0, end_deg - start_deg))
    x0, y0 = _polar(start_deg, radius)
    x1, y1 = _polar(start_deg + sweep, radius)
    large = 1 if sweep > 180 else 0
    return f"M{x0:.2f} {y0:.2f} A{radius} {radius} 0 {large} 1 {x1:.2f} {y1:.2f}"


def _tile_background():
    return (f'<rect width="{TILE}" height="{TILE}" fill="{BASE}"/>'
            f'<circle cx="{CENTRE[0]}" cy="{CENTRE[1]}" r="{RING - 6}" fill="{PANEL}"/>'
            f'<circle cx="{CENTRE[0]}" cy="{CENTRE[1]}" r="{RING}" fill="none" stroke="{LINE}" stroke-width="5"/>')


def _ticks(lit):
    out = []
    for k in range(TICKS):
        x0, y0 = _polar(k * 360 / TICKS, RING + 9)
        x1, y1 = _polar(k * 360 / TICKS, RING + 15)
        colour, opacity = (ACCENT, 1) if k < lit else (TEXT_MUTED, 0.55)
        out.append(f'<path d="M{x0:.2f} {y0:.2f} L{x1:.2f} {y1:.2f}" stroke="{colour}" stroke-opacity="{opacity}" '
                   'stroke-width="3" stroke-linecap="round"/>')
    return "".join(out)


def _comet(angle):
    out = []
    for i in range(7, 0, -1):
        x, y = _polar(angle - i * 5, RING)
        out.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{4.6 - i * 0.45:.2f}" fill="{ACCENT}" '
                   f'fill-opacity="{0.8 - i * 0.1:.2f}"/>')
    x, y = _polar(angle, RING)
    out.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="6" fill="{ACCENT_HI}"/>')
    out.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="2.6" fill="#FFFFFF"/>')
    return "".join(out)


def _tile_frame(kind, frame):
    emblem = emblems.BY_KIND[kind](TEXT, ACCENT)
    lit = 0 if frame < 2 else min(TICKS, (frame - 2) // 4 + 1)
    parts = [_tile_background(), _ticks(lit)]
    if frame >= LOOP_LAST:
        # The sweep is laid down one fixed segment per frame, so earlier segments keep their pixels.
        start = (LOOP_LAST - OPENING_END) * LOOP_STEP
        done = min(frame - LOOP_LAST, round(360 / CLOSING_STEP))
        for i in range(done):
            a = start + i * CLOSING_STEP
            parts.append(f'<path d="{_arc(a, a + CLOSING_STEP, RING)}" fill="none" stroke="{ACCENT}" '
                         'stroke-width="5" stroke-linecap="round"/>')
        if done * CLOSING_STEP < 359:
            parts.append(_comet(start + done * CLOSING_STEP))
    elif frame >= OPENING_END:
        parts.append(_comet((frame - OPENING_END) * LOOP_STEP))
    size = 100 * 1.02
    offset = (CENTRE[0] - size / 2, CENTRE[1] - size / 2)
    parts.append(f'<g transform="translate({offset[0]:.1f} {offset[1]:.1f}) scale(1.02)">{emblem}</g>')
    return svg(TILE, TILE, "".join(parts))


def _write_sparse_gif(frame_pngs, target, delay_cs, loop_once, colours=128):
    """Joins full frames into a GIF of deltas: one shared palette (so unchanged pixels stay equal),
    no dithering, and every frame cut down to what changed since the one before."""
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        palette = os.path.join(tmp, "palette.png")
        run(["convert", *frame_pngs[:: max(1, len(frame_pngs) // 40)], "-append", "+dither",
             "-colors", str(colours), "-unique-colors", palette])
        # ImageMagick writes no loop extension for one iteration, which players take as "play once".
        run(["convert", "-delay", str(delay_cs), *frame_pngs, "+dither", "-remap", palette,
             "-layers", "Optimize", "-loop", "1" if loop_once else "0", target])


def progress_tiles():
    """Position, Street, Lift and Access: 236 x 236, played once."""
    folder = os.path.join(IMAGES, "Patrolvista", "SearchGif")
    for kind in emblems.BY_KIND:
        tmp = tempfile.mkdtemp()
        try:
            pngs = [os.path.join(tmp, f"{i:04d}.png") for i in range(FRAME_COUNT)]
            render_many([(_tile_frame(kind, i), png) for i, png in enumerate(pngs)])
            _write_sparse_gif(pngs, os.path.join(folder, f"{kind}.gif"), FRAME_DELAY_CS, loop_once=True)
        finally:
            shutil.rmtree(tmp)


ROLL_FRAMES = 30
ROLL_W, ROLL_H = 120, 150


def _patroller(phase, resting):
    """The home page's little patroller: a hovering scout whose eye sweeps the area while it searches.
    `phase` runs from 0 to 1 over one cycle."""
    wave = math.sin(2 * math.pi * phase)
    bob = 0 if resting else 4 * wave
    look = 0 if resting else 9 * math.sin(2 * math.pi * phase)
    glow = 0.35 if resting else 0.55 + 0.45 * math.cos(2 * math.pi * phase)
    beam = "" if resting else (
        f'<path d="M{60 + look:.1f} {64 + bob:.1f} L{30 + look * 2.5:.1f} 138 L{90 + look * 2.5:.1f} 138 Z" '
        'fill="url(#beam)"/>')
    shadow_rx = 26 - (0 if resting else 3 * wave)
    body = (
        f'<ellipse cx="60" cy="140" rx="{shadow_rx:.1f}" ry="5" fill="#000000" fill-opacity="0.35"/>'
        f'{beam}'
        f'<g transform="translate(0 {bob:.1f})">'
        f'<path d="M60 22 V10" stroke="{TEXT_DIM}" stroke-width="3" stroke-linecap="round"/>'
        f'<circle cx="60" cy="9" r="5" fill="{ACCENT_HI}" fill-opacity="{glow:.2f}"/>'
        f'<circle cx="60" cy="9" r="2.4" fill="#FFFFFF"/>'
        f'<rect x="28" y="22" width="64" height="56" rx="24" fill="{RAISED}" stroke="{TEXT_DIM}" stroke-width="3"/>'
        f'<rect x="36" y="36" width="48" height="26" rx="13" fill="#0B1118" stroke="{LINE}" stroke-width="2"/>'
        f'<circle cx="{60 + look:.1f}" cy="49" r="8" fill="{ACCENT}"/>'
        f'<circle cx="{60 + look:.1f}" cy="49" r="3.4" fill="#FFFFFF"/>'
        f'<path d="M40 84 Q60 96 80 84 L74 104 Q60 110 46 104 Z" fill="{PANEL}" stroke="{TEXT_DIM}" stroke-width="3" '
        'stroke-linejoin="round"/>'
        f'<path d="M30 60 Q18 70 22 84 M90 60 Q102 70 98 84" fill="none" stroke="{TEXT_DIM}" stroke-width="3" '
        'stroke-linecap="round"/>'
        f'<rect x="52" y="90" width="16" height="6" rx="3" fill="{ACCENT}" fill-opacity="{glow:.2f}"/>'
        '</g>')
    beam_fade = (f'<linearGradient id="beam" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{ACCENT}" '
                 f'stop-opacity="0.45"/><stop offset="1" stop-color="{ACCENT}" stop-opacity="0"/></linearGradient>')
    return svg(ROLL_W, ROLL_H, body, extra_defs=beam_fade)


def rolling_picture():
    """1.png at rest, then 2.png to 30.png as one seamless cycle (the page rolls 2 ... 30, 2 ...)."""
    folder = os.path.join(IMAGES, "Patrolvista", "SearchGif")
    cycle = ROLL_FRAMES - 1
    jobs = [(_patroller(0, True), os.path.join(folder, "1.png"))]
    jobs += [(_patroller((n - 2) / cycle, False), os.path.join(folder, f"{n}.png")) for n in range(2, ROLL_FRAMES + 1)]
    render_many(jobs)


def loading():
    """The wait dialog's chaser: twelve dots, the bright one running round, on the dialog's panel."""
    size, count = 64, 12
    tmp = tempfile.mkdtemp()
    try:
        pngs = []
        jobs = []
        for f in range(count):
            dots = []
            for k in range(count):
                age = (f - k) % count
                a = math.radians(k * 360 / count - 90)
                x, y = 32 + 22 * math.cos(a), 32 + 22 * math.sin(a)
                opacity = max(0.18, 1 - age * 0.2)
                r = 5 if age == 0 else 4
                dots.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{r}" fill="{ACCENT}" fill-opacity="{opacity:.2f}"/>')
            png = os.path.join(tmp, f"{f:02d}.png")
            pngs.append(png)
            jobs.append((svg(size, size, f'<rect width="{size}" height="{size}" fill="{PANEL}"/>' + "".join(dots)), png))
        render_many(jobs)
        target = os.path.join(IMAGES, "Public", "Control", "Dialog", "Loading.gif")
        _write_sparse_gif(pngs, target, 7, loop_once=False, colours=32)
    finally:
        shutil.rmtree(tmp)
