"""Still pictures: the kinds' introduction icons, the module's card icon, the empty picture of a card
and the home page's residential-area picture."""

import os
import random

import emblems
from svgkit import (ACCENT, ACCENT_HI, ACCENT_LO, BASE, IMAGES, LINE, PANEL, SKIN, TEXT_MUTED, WARN, render,
                    render_many, svg)

KIND_FILES = {"Position": "PosiDetection.png", "Street": "StreetDetection.png",
              "Lift": "LiftDetection.png", "Access": "AccessDetection.png"}


def _accent_gradient(ident):
    return (f'<linearGradient id="{ident}" x1="0" y1="0" x2="1" y2="1">'
            f'<stop offset="0" stop-color="{ACCENT_HI}"/><stop offset="1" stop-color="{ACCENT_LO}"/></linearGradient>')


def kind_icons():
    """50 x 50 icons of the introduction cards: the kind's emblem in white on the accent."""
    folder = os.path.join(IMAGES, "Patrolvista", "SearchTypeIcon")
    jobs = []
    for kind, name in KIND_FILES.items():
        emblem = emblems.BY_KIND[kind]("#FFFFFF", "#FFFFFF", w=5.5)
        body = (f'<rect x="1" y="1" width="98" height="98" rx="22" fill="url(#g)"/>'
                f'<g transform="translate(12 12) scale(0.76)">{emblem}</g>')
        jobs.append((svg(50, 50, body, view="0 0 100 100", extra_defs=_accent_gradient("g")),
                     os.path.join(folder, name)))
    render_many(jobs)


def module_icon():
    """The dashboard card's icon: a shield with the patrol's scanning eye."""
    body = (f'<path d="M50 6 L86 19 V47 C86 70 70 86 50 94 C30 86 14 70 14 47 V19 Z" fill="url(#g)"/>'
            f'<path d="M50 14 L78 24.5 V47 C78 65 66 78 50 85 C34 78 22 65 22 47 V24.5 Z" fill="none" '
            'stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="2.5"/>'
            '<path d="M27 50 C35 37 65 37 73 50 C65 63 35 63 27 50 Z" fill="#FFFFFF"/>'
            f'<circle cx="50" cy="50" r="9" fill="{ACCENT_LO}"/><circle cx="50" cy="50" r="3.6" fill="#FFFFFF"/>'
            '<path d="M50 27 V33 M50 67 V73" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>')
    render(svg(64, 64, body, view="0 0 100 100", extra_defs=_accent_gradient("g")),
           os.path.join(IMAGES, "Insightdeck", "PatrolvueI.png"))


def empty_picture():
    """A card's picture when the event has none: a quiet frame with a struck-out photo mark."""
    w, h = 480, 270
    mark = (f'<g transform="translate({w / 2 - 48} {h / 2 - 40})">'
            f'<rect x="4" y="8" width="88" height="64" rx="8" fill="none" stroke="{TEXT_MUTED}" stroke-width="4"/>'
            f'<path d="M14 62 L36 38 L52 54 L64 44 L82 62" fill="none" stroke="{TEXT_MUTED}" stroke-width="4" '
            'stroke-linejoin="round" stroke-linecap="round"/>'
            f'<circle cx="68" cy="26" r="7" fill="{TEXT_MUTED}"/>'
            f'<path d="M-2 82 L98 -2" stroke="{BASE}" stroke-width="10"/>'
            f'<path d="M-2 82 L98 -2" stroke="{TEXT_MUTED}" stroke-width="4" stroke-linecap="round"/></g>')
    body = (f'<rect width="{w}" height="{h}" fill="url(#bg)"/>'
            f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" fill="none" stroke="{LINE}"/>' + mark)
    defs = (f'<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{PANEL}"/>'
            f'<stop offset="1" stop-color="{BASE}"/></linearGradient>')
    render(svg(w, h, body, extra_defs=defs), os.path.join(IMAGES, "Patrolvista", "Image", "empty_picture.png"))


# The residential area in isometric view: one unit of the ground grid is ISO_W wide and ISO_H high.
ISO_W, ISO_H = 26, 15


def _iso(gx, gy, gz, origin):
    return origin[0] + (gx - gy) * ISO_W, origin[1] + (gx + gy) * ISO_H - gz


def _block(gx, gy, w, d, height, origin, rng, lit_share):
    """One residential block with lit windows on its two visible faces."""
    p = lambda x, y, z: "%.1f %.1f" % _iso(x, y, z, origin)
    top = f"M{p(gx, gy, height)} L{p(gx + w, gy, height)} L{p(gx + w, gy + d, height)} L{p(gx, gy + d, height)} Z"
    left = f"M{p(gx, gy + d, 0)} L{p(gx + w, gy + d, 0)} L{p(gx + w, gy + d, height)} L{p(gx, gy + d, height)} Z"
    right = f"M{p(gx + w, gy, 0)} L{p(gx + w, gy + d, 0)} L{p(gx + w, gy + d, height)} L{p(gx + w, gy, height)} Z"
    out = [f'<path d="{left}" fill="#22324A"/>', f'<path d="{right}" fill="#1A2738"/>',
           f'<path d="{top}" fill="#2E4260" stroke="#3D5678" stroke-width="1"/>']
    floors = int(height // 18)
    for f in range(floors):
        z = 8 + f * 18
        for i in range(int(w * 2)):
            x = gx + 0.25 + i * 0.5
            colour = WARN if rng.random() < lit_share * 0.4 else (ACCENT if rng.random() < lit_share else "#30445F")
            a, b = _iso(x, gy + d, z, origin), _iso(x + 0.28, gy + d, z, origin)
            out.append(f'<path d="M{a[0]:.1f} {a[1]:.1f} L{b[0]:.1f} {b[1]:.1f} L{b[0]:.1f} {b[1] - 8:.1f} '
                       f'L{a[0]:.1f} {a[1] - 8:.1f} Z" fill="{colour}"/>')
        for j in range(int(d * 2)):
            y = gy + 0.25 + j * 0.5
            colour = ACCENT if rng.random() < lit_share * 0.7 else "#273850"
            a, b = _iso(gx + w, y, z, origin), _iso(gx + w, y + 0.28, z, origin)
            out.append(f'<path d="M{a[0]:.1f} {a[1]:.1f} L{b[0]:.1f} {b[1]:.1f} L{b[0]:.1f} {b[1] - 8:.1f} '
                       f'L{a[0]:.1f} {a[1] - 8:.1f} Z" fill="{colour}"/>')
    return "".join(out)


def _tree(gx, gy, origin):
    x, y = _iso(gx, gy, 0, origin)
    return (f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="9" ry="4" fill="#000000" fill-opacity="0.3"/>'
            f'<path d="M{x:.1f} {y:.1f} V{y - 10:.1f}" stroke="#3D4E63" stroke-width="3"/>'
            f'<circle cx="{x:.1f}" cy="{y - 18:.1f}" r="10" fill="#1F6F66"/>'
            f'<circle cx="{x - 3:.1f}" cy="{y - 21:.1f}" r="4" fill="#2A8F82"/>')


def _pin(gx, gy, origin, colour):
    """A camera marker of the patrol with its viewing cone on the ground."""
    x, y = _iso(gx, gy, 0, origin)
    return (f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="22" ry="11" fill="{colour}" fill-opacity="0.16" '
            f'stroke="{colour}" stroke-opacity="0.6" stroke-width="1.5"/>'
            f'<path d="M{x:.1f} {y:.1f} V{y - 34:.1f}" stroke="{colour}" stroke-width="2"/>'
            f'<circle cx="{x:.1f}" cy="{y - 40:.1f}" r="7" fill="{colour}"/>'
            f'<circle cx="{x:.1f}" cy="{y - 40:.1f}" r="2.8" fill="#FFFFFF"/>')


def city_picture():
    """The home page's picture beside the tiles: the residential area under patrol, at night."""
    w, h = 900, 560
    origin = (w / 2, 110)
    rng = random.Random(7)
    p = lambda x, y: "%.1f %.1f" % _iso(x, y, 0, origin)
    ground = f'<path d="M{p(0, 0)} L{p(12, 0)} L{p(12, 12)} L{p(0, 12)} Z" fill="#142233" stroke="{LINE}" stroke-width="2"/>'
    grid = "".join(f'<path d="M{p(i, 0)} L{p(i, 12)} M{p(0, i)} L{p(12, i)}" stroke="{LINE}" stroke-opacity="0.5" '
                   'stroke-width="1"/>' for i in range(1, 12))
    roads = (f'<path d="M{p(5.6, 0)} L{p(6.4, 0)} L{p(6.4, 12)} L{p(5.6, 12)} Z" fill="#0E1824"/>'
             f'<path d="M{p(0, 5.6)} L{p(12, 5.6)} L{p(12, 6.4)} L{p(0, 6.4)} Z" fill="#0E1824"/>'
             f'<path d="M{p(6, 0)} L{p(6, 12)} M{p(0, 6)} L{p(12, 6)}" stroke="{TEXT_MUTED}" stroke-width="1.5" '
             'stroke-dasharray="8 8"/>')
    blocks = [(1, 1, 3, 2, 150, 0.35), (1, 3.6, 3, 1.6, 96, 0.4), (7.2, 1, 2, 3.6, 190, 0.3),
              (9.8, 1.2, 1.6, 1.6, 72, 0.5), (1.2, 7.4, 2, 3.4, 120, 0.35), (7.4, 7.2, 3.4, 1.6, 110, 0.4),
              (7.4, 9.4, 1.8, 1.8, 160, 0.3), (3.6, 7.4, 1.4, 1.4, 54, 0.6)]
    blocks.sort(key=lambda b: b[0] + b[1] + b[2] + b[3])
    scene = [ground, grid, roads]
    scene += [_tree(x, y, origin) for x, y in ((4.8, 1.4), (4.8, 4.8), (10.8, 4.6), (4.6, 10.6), (11, 10.8), (0.6, 11))]
    scene += [_block(*b[:5], origin, rng, b[5]) for b in blocks]
    scene += [_pin(6.9, 3.2, origin, ACCENT), _pin(3.0, 6.9, origin, ACCENT), _pin(9.4, 6.9, origin, ACCENT),
              _pin(6.9, 10.2, origin, "#FF441F")]
    cx, cy = _iso(6, 6, 0, origin)
    rings = "".join(f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{r * 1.73:.1f}" ry="{r:.1f}" fill="none" '
                    f'stroke="{ACCENT}" stroke-opacity="{0.5 - r / 400:.2f}" stroke-width="2"/>' for r in (40, 80, 120))
    body = f'<rect width="{w}" height="{h}" fill="none"/>' + rings + "".join(scene)
    render(svg(w, h, body), os.path.join(SKIN, "images", "home", "area.png"))
