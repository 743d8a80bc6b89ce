"""Recordings of the built-in site: short drawn camera scenes, one per kind of place, with sound.

Each scene is a function of time drawn as SVG, rendered frame by frame and joined with its sound by
ffmpeg into H.264 + AAC. Every movement and every sound repeats with the clip's length, because the
site plays a recording as an endless loop and takes a card's picture from any moment of it.
"""

import math
import os
import random
import shutil
import tempfile

import figures as fg
from sound import Track
from svgkit import RESOURCES, render_many, run, svg

W, H = 640, 360
FPS = 15
LENGTH = 24  # seconds
FOLDER = os.path.join(RESOURCES, "site", "recordings")


def _lerp(a, b, x):
    return a + (b - a) * x


def _phase(t, start, end):
    """0 before start, 1 after end, eased in between."""
    if t <= start:
        return 0.0
    if t >= end:
        return 1.0
    x = (t - start) / (end - start)
    return x * x * (3 - 2 * x)


def _wrap(x, low, high):
    return low + (x - low) % (high - low)


def _cycles(t, n):
    """The phase of something that repeats n times in one clip, so that it meets itself at the seam."""
    return 2 * math.pi * n * t / LENGTH


def _lap(t, low, high, offset=0.0, direction=1):
    """A position that crosses from low to high (or back) exactly once per clip."""
    return _wrap(offset + direction * (high - low) * t / LENGTH, low, high)


def _vignette():
    return ('<radialGradient id="vig" cx="0.5" cy="0.5" r="0.75"><stop offset="0.6" stop-color="#000" '
            'stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.45"/></radialGradient>')


def _frame(body, defs=""):
    return svg(W, H, body + f'<rect width="{W}" height="{H}" fill="url(#vig)"/>', extra_defs=_vignette() + defs)


# ---- Guard post: the guard leaves the post, comes back and dozes off -------------------------------

def _guard_post_background():
    return (
        '<rect width="640" height="360" fill="#46566B"/>'
        '<rect y="262" width="640" height="98" fill="#2C333D"/>'
        '<path d="M0 262 H640" stroke="#1F252C" stroke-width="3"/>'
        # Window onto the gate at night.
        '<rect x="40" y="40" width="250" height="140" fill="#101826" stroke="#262E38" stroke-width="8"/>'
        '<rect x="40" y="150" width="250" height="30" fill="#1B2330"/>'
        '<rect x="60" y="120" width="14" height="40" fill="#7D8794"/>'
        '<path d="M74 128 H270" stroke="#D8DDE2" stroke-width="8"/>'
        + "".join(f'<path d="M{86 + 36 * i} 128 h18" stroke="#C8372D" stroke-width="8"/>' for i in range(5))
        + '<circle cx="250" cy="70" r="10" fill="#F6D98A" opacity="0.85"/><path d="M250 80 V150" stroke="#59606B" stroke-width="4"/>'
        '<path d="M165 40 V180 M40 110 H290" stroke="#262E38" stroke-width="5"/>'
        # Wall clock and door.
        '<circle cx="470" cy="70" r="24" fill="#E9ECEF" stroke="#23272D" stroke-width="4"/>'
        '<rect x="560" y="92" width="70" height="170" fill="#37404C" stroke="#262C34" stroke-width="5"/>'
        '<circle cx="570" cy="180" r="4" fill="#B9BEC4"/>'
        # Chair back.
        '<rect x="258" y="140" width="76" height="96" rx="10" fill="#1E2329"/>')


def _guard_post_desk():
    return (
        '<rect x="170" y="222" width="370" height="14" fill="#7A5C3E"/>'
        '<rect x="180" y="236" width="350" height="90" fill="#5E4630"/>'
        '<rect x="180" y="236" width="350" height="6" fill="#4C3826"/>'
        # Monitor with the gate cameras.
        '<rect x="410" y="146" width="112" height="70" rx="3" fill="#15181D"/>'
        '<rect x="416" y="152" width="48" height="28" fill="#3E6E5A"/><rect x="468" y="152" width="48" height="28" fill="#4A5E7A"/>'
        '<rect x="416" y="184" width="48" height="28" fill="#5B6A4E"/><rect x="468" y="184" width="48" height="28" fill="#3F5260"/>'
        '<rect x="456" y="216" width="20" height="6" fill="#15181D"/>'
        '<rect x="196" y="214" width="70" height="9" fill="#E6E1D3"/>')


def guard_post(t):
    """0-2 s on duty, 2-5.5 s leaves, empty post until 11 s, back and seated by 14.5 s, asleep from
    15.5 s to 22 s, awake again by 23 s."""
    guard = dict(shirt="#25344F", trousers="#1D2433", cap="#1B2640")
    scale, seat_x, seat_y, floor_y = 1.45, 296, 286, 292
    parts = [_guard_post_background()]
    hand = 2 * math.pi * int(t) / LENGTH
    parts.append(f'<path d="M470 70 L{470 + 16 * math.sin(hand):.1f} {70 - 16 * math.cos(hand):.1f}" '
                 'stroke="#C8372D" stroke-width="2"/><path d="M470 70 L470 56" stroke="#23272D" stroke-width="3"/>')
    if t < 2 or t >= 23:
        parts.append(fg.person(seat_x, seat_y, scale, 1, None, seated=True, head_drop=0.08 * math.sin(_cycles(t, 5)),
                               arm_raise=0.25, **guard))
    elif t < 3:
        rise = _phase(t, 2, 3)
        parts.append(fg.person(seat_x + 10 * rise, _lerp(seat_y, floor_y, rise), scale, 1, None, seated=rise < 0.5, **guard))
    elif t < 5.5:
        parts.append(fg.person(_lerp(seat_x + 10, 720, (t - 3) / 2.5), floor_y, scale, 1, t * 9, **guard))
    elif 11 <= t < 13.5:
        parts.append(fg.person(_lerp(720, seat_x + 10, (t - 11) / 2.5), floor_y, scale, -1, t * 9, **guard))
    elif 13.5 <= t < 14.5:
        sit = _phase(t, 13.5, 14.5)
        parts.append(fg.person(seat_x + 10 - 10 * sit, _lerp(floor_y, seat_y, sit), scale, 1, None, seated=sit > 0.5, **guard))
    elif 14.5 <= t < 23:
        # Dozing: the guard slumps forward onto the desk and breathes slowly.
        drop = _phase(t, 14.5, 15.5) * (1 - _phase(t, 22, 23))
        breath = 2 * math.sin(t * 2.2) * drop
        lean = 52 * drop + breath
        hip_y = seat_y - 55 * scale
        parts.append(f'<g transform="rotate({lean:.1f} {seat_x} {hip_y:.1f})">'
                     + fg.person(seat_x, seat_y, scale, 1, None, seated=True, head_drop=drop, arm_raise=0.9 * drop, **guard)
                     + '</g>')
        if drop > 0.9:
            for k in range(3):
                age = ((t - 15.5) * 0.6 + k / 3) % 1
                parts.append(f'<text x="{380 + 50 * age:.1f}" y="{175 - 90 * age:.1f}" font-family="DejaVu Sans" '
                             f'font-weight="bold" font-size="{18 + 16 * age:.1f}" fill="#E9EEF5" '
                             f'fill-opacity="{1 - age:.2f}">Z</text>')
    parts.append(_guard_post_desk())
    return _frame("".join(parts))


def guard_post_sound(track):
    track.noise_bed(0.05, 0.97)
    track.hum(50, 0.015)
    for s in range(LENGTH):
        track.burst(s, 0.02, 0.12, smooth=0.2, decay=200)
    for k in range(6):
        track.burst(3.1 + 0.42 * k, 0.08, 0.5, smooth=0.7)
        track.burst(11.1 + 0.42 * k, 0.08, 0.5, smooth=0.7)
    for k in range(3):
        start = 16 + 2.1 * k
        track.swell(start, 1.2, 0.35, smooth=0.97, shape=lambda x: math.sin(math.pi * x) ** 2)


# ---- Street with stalls: vendors, a stall under an umbrella, a sign board, clothes on a line -------

def _street_ground(shops):
    return (
        '<rect width="640" height="200" fill="#9DA7AE"/>'
        + shops +
        '<rect y="196" width="640" height="64" fill="#B9B6AE"/>'
        + "".join(f'<path d="M{40 * i} 196 l-14 64" stroke="#A5A29A" stroke-width="1.5"/>' for i in range(18))
        + '<rect y="256" width="640" height="8" fill="#8F8C84"/>'
        '<rect y="264" width="640" height="96" fill="#4B4F55"/>'
        + "".join(f'<rect x="{80 * i + 10}" y="318" width="44" height="5" fill="#E3E0D6"/>' for i in range(8)))


def _shop_fronts():
    out = []
    for i, (wall, awning) in enumerate((("#C9B79C", "#C0392B"), ("#A8B5A2", "#2E7D5B"), ("#C2A9A0", "#2B5D9A"))):
        x = 20 + i * 210
        out.append(f'<rect x="{x}" y="20" width="190" height="176" fill="{wall}"/>')
        out.append(f'<rect x="{x + 16}" y="98" width="158" height="98" fill="#3E4A55"/>')
        out.append(f'<rect x="{x + 22}" y="104" width="70" height="86" fill="#6E8696"/>')
        out.append(f'<rect x="{x + 100}" y="104" width="68" height="92" fill="#2C343C"/>')
        stripes = "".join(f'<path d="M{x + 6 + 22 * k} 64 h11 l-4 26 h-11 Z" fill="#F2EEE6"/>' for k in range(8))
        out.append(f'<path d="M{x} 60 H{x + 190} L{x + 180} 90 H{x + 10} Z" fill="{awning}"/>{stripes}')
        out.append(f'<rect x="{x + 30}" y="30" width="130" height="22" fill="#F4F1EA" stroke="#55606B" stroke-width="2"/>')
        out.append(f'<path d="M{x + 42} 41 h{40 + 20 * i} M{x + 42} 46 h{60 - 10 * i}" stroke="#55606B" stroke-width="3"/>')
    return "".join(out)


def _fruit_table(x, y):
    fruit = "".join(f'<circle cx="{x + 10 + 12 * (k % 6) + 6 * (k // 6)}" cy="{y - 24 - 9 * (k // 6)}" r="6" '
                    f'fill="{("#E67E22", "#C0392B", "#F1C40F", "#27AE60")[k % 4]}"/>' for k in range(15))
    return (f'<rect x="{x}" y="{y - 20}" width="84" height="8" fill="#7A5534"/>'
            f'<path d="M{x + 6} {y - 12} V{y} M{x + 78} {y - 12} V{y}" stroke="#5B3F26" stroke-width="5"/>{fruit}')


def street_stalls(t):
    parts = [_street_ground(_shop_fronts())]
    # A sign board put out on the pavement and a banner hung across a shop front.
    parts.append('<path d="M236 250 L252 188 L268 250" fill="none" stroke="#3A3F45" stroke-width="4"/>'
                 '<rect x="238" y="186" width="30" height="44" fill="#F5D547" stroke="#3A3F45" stroke-width="2"/>'
                 '<path d="M244 198 h18 M244 206 h14 M244 214 h18" stroke="#C0392B" stroke-width="3"/>')
    sway = 4 * math.sin(2 * math.pi * t / 3)
    parts.append(f'<path d="M250 8 Q340 {22 + sway:.1f} 430 8" fill="none" stroke="#3A3F45" stroke-width="2"/>'
                 f'<rect x="290" y="{12 + sway * 0.5:.1f}" width="100" height="26" fill="#E84393"/>'
                 f'<path d="M300 {22 + sway * 0.5:.1f} h80 M300 {30 + sway * 0.5:.1f} h56" stroke="#FFFFFF" stroke-width="3"/>')
    # Goods laid out in front of the first shop, its keeper beside them.
    parts.append(_fruit_table(70, 246))
    parts.append(fg.person(168, 250, 0.9, -1, None, shirt="#8E44AD", arm_raise=0.3 + 0.3 * math.sin(_cycles(t, 8))))
    # Clothes on a line between two poles along the street.
    parts.append('<path d="M480 250 V150 M630 250 V150" stroke="#50565D" stroke-width="5"/>'
                 '<path d="M480 156 Q555 170 630 156" fill="none" stroke="#2C3036" stroke-width="2"/>')
    for k, colour in enumerate(("#E74C3C", "#3498DB", "#F39C12", "#1ABC9C")):
        cx = 500 + 36 * k
        s = 5 * math.sin(2 * math.pi * t / 4 + k)
        parts.append(f'<g transform="rotate({s:.1f} {cx} 162)"><path d="M{cx - 12} 162 h24 l6 10 -6 2 v26 h-24 v-26 l-6 -2 Z" '
                     f'fill="{colour}"/></g>')
    # A stall under an umbrella, out on the road.
    flap = 2 * math.sin(2 * math.pi * t / 2)
    parts.append(fg.person(368, 292, 0.95, 1, None, shirt="#D35400", arm_raise=0.5 + 0.4 * math.sin(_cycles(t, 11))))
    parts.append('<rect x="330" y="262" width="110" height="10" fill="#6D4C41"/>'
                 '<rect x="334" y="272" width="102" height="30" fill="#8D6E63"/>'
                 '<circle cx="346" cy="310" r="9" fill="#1B1D21"/><circle cx="424" cy="310" r="9" fill="#1B1D21"/>'
                 + "".join(f'<circle cx="{346 + 12 * k}" cy="256" r="6" fill="#F1C40F"/>' for k in range(7))
                 + '<path d="M386 262 V176" stroke="#4A4A4A" stroke-width="4"/>')
    parts.append(f'<path d="M312 {186 + flap:.1f} Q386 120 460 {186 - flap:.1f} Z" fill="#E74C3C"/>'
                 f'<path d="M349 {153:.1f} L336 {186 + flap:.1f} L362 {186 + flap * 0.5:.1f} Z M423 153 L410 {186 - flap * 0.5:.1f} '
                 f'L436 {186 - flap:.1f} Z M386 140 L374 186 L398 186 Z" fill="#F5F0E6"/>')
    # Passers-by and traffic, each on a path that repeats with the clip.
    for direction, offset, y, shirt in ((1, 0, 252, "#2980B9"), (-1, 200, 236, "#16A085"), (1, 420, 244, "#7F8C8D")):
        x = _lap(t, -60, 700, offset, direction)
        parts.append(fg.person(x, y, 0.85, direction, _cycles(t, 31) + offset, shirt=shirt))
    for lap, colour in ((0, "#2E86C1"), (12, "#BDC3C7")):
        x = _lerp(-120, 780, ((t - lap) % LENGTH) / 6)
        if x < 780:
            parts.append(fg.car(x, 352, colour))
    return _frame("".join(parts))


def street_stalls_sound(track):
    track.noise_bed(0.12, 0.9)
    for lap in (0, 12):
        track.swell(lap + 0.5, 5.0, 0.5, smooth=0.93)
    for start in (2.0, 9.5, 17.0):
        for k, f in enumerate((660, 880, 740)):
            track.tone(start + 0.22 * k, 0.5, f, 0.12, decay=7, partials=(1.0, 0.3))


# ---- Street with clutter: an overflowing bin, bags, rubbish, a heap and bikes on the pavement -------

def _residential_front():
    windows = "".join(f'<rect x="{40 + 120 * i}" y="{34 + 70 * j}" width="60" height="40" fill="#6F8796" '
                      'stroke="#E7E3DA" stroke-width="4"/>' for i in range(5) for j in range(2))
    return ('<rect width="640" height="196" fill="#C7B9A4"/>' + windows
            + '<rect x="470" y="110" width="70" height="86" fill="#5D4037"/><circle cx="530" cy="156" r="4" fill="#D7CCC8"/>')


def street_clutter(t):
    rng = random.Random(3)
    parts = [_street_ground(_residential_front())]
    # Bikes left in a row across the pavement.
    for k in range(4):
        parts.append(fg.bicycle(300 + 46 * k, 252, 0.75, 1 if k % 2 else -1, ("#2F7D6D", "#B03A2E", "#34495E", "#D68910")[k]))
    # The heap of bricks and boards.
    bricks = "".join(f'<rect x="{470 + 17 * (k % 7) + (8 if (k // 7) % 2 else 0)}" y="{240 - 9 * (k // 7)}" '
                     'width="16" height="8" fill="#B5523B" stroke="#7B3326" stroke-width="1"/>' for k in range(30))
    parts.append(bricks + '<path d="M462 252 L600 214 L604 222 L470 258 Z" fill="#C8A165"/>'
                 '<path d="M480 252 L612 230 L614 236 L482 258 Z" fill="#A9834C"/>')
    # The overflowing bin with bags heaped round it, and rubbish spread over the pavement.
    parts.append('<rect x="60" y="176" width="64" height="78" rx="4" fill="#2E7D32"/>'
                 '<rect x="56" y="170" width="72" height="10" rx="3" fill="#1B5E20"/>')
    for k in range(7):
        x, y = 58 + rng.uniform(0, 60), 168 - rng.uniform(0, 22)
        parts.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rng.uniform(10, 16):.1f}" ry="{rng.uniform(8, 12):.1f}" '
                     f'fill="{rng.choice(("#F5F5F5", "#263238", "#90A4AE", "#FFCA28"))}"/>')
    for k in range(5):
        x = 140 + 26 * k
        parts.append(f'<path d="M{x} 254 Q{x - 16} 250 {x - 12} 228 Q{x} 214 {x + 12} 228 Q{x + 16} 250 {x} 254 Z" '
                     'fill="#212121"/><path d="M{0} 216 l-4 -8 M{0} 216 l4 -8" stroke="#212121" stroke-width="3"/>'.format(x))
    for k in range(14):
        x, y = rng.uniform(20, 300), rng.uniform(256, 262) if k % 3 else rng.uniform(228, 252)
        parts.append(f'<rect x="{x:.1f}" y="{y:.1f}" width="{rng.uniform(6, 14):.1f}" height="{rng.uniform(3, 7):.1f}" '
                     f'transform="rotate({rng.uniform(-40, 40):.1f} {x:.1f} {y:.1f})" '
                     f'fill="{rng.choice(("#ECEFF1", "#FFB74D", "#A1887F", "#4FC3F7", "#E57373"))}"/>')
    # Flies round the bin.
    for k in range(6):
        a = _cycles(t, (12, 10, 8, 11, 9, 7)[k]) + k
        parts.append(f'<circle cx="{92 + 44 * math.cos(a):.1f}" cy="{150 + 20 * math.sin(2 * a):.1f}" r="2" fill="#111"/>')
    # A paper bag blown along, a pedestrian stepping round the mess, a cyclist on the road.
    px = _lap(t, -40, 680)
    parts.append(f'<g transform="rotate({30 * math.sin(_cycles(t, 11)):.1f} {px:.1f} 290)"><rect x="{px - 8:.1f}" y="282" width="16" '
                 'height="14" fill="#D7CCC8"/></g>')
    walker = _lap(t, -60, 700, 300, -1)
    parts.append(fg.person(walker, 246 + (8 if 120 < walker < 320 else 0), 0.85, -1, _cycles(t, 31), shirt="#5D6D7E"))
    rider = _lerp(-100, 760, (t % 12) / 7)
    if rider < 760:
        parts.append(fg.bicycle(rider, 344, 1.0, 1, "#1F618D", spin=t * 8)
                     + fg.person(rider - 16, 336, 0.8, 1, None, shirt="#C0392B", seated=True, arm_raise=0.7))
    return _frame("".join(parts))


def street_clutter_sound(track):
    track.noise_bed(0.1, 0.9)
    for k in range(12):
        track.buzz(k * 2, 1.6, 210 + 15 * (k % 3), 0.05)
    for lap in (0, 12):
        track.tone(lap + 1.2, 0.6, 2100, 0.12, decay=5, partials=(1.0, 0.5))
        track.tone(lap + 1.45, 0.6, 2100, 0.12, decay=5, partials=(1.0, 0.5))
        track.swell(lap + 0.2, 6.0, 0.15, smooth=0.85)


# ---- Lift: a resident wheels an electric moped into the car, rides up and out --------------------

LIFT_FLOOR = {0: 1, 7.5: 1, 15: 6, 21: 6, 24: 1}


def _lift_floor(t):
    if t < 7.5:
        return 1, ""
    if t < 15:
        return 1 + int(5 * (t - 7.5) / 7.5), "up"
    if t < 21:
        return 6, ""
    return max(1, 6 - int(5 * (t - 21) / 3)), "down"


def lift(t):
    doors = _phase(t, 1.5, 3) * (1 - _phase(t, 6, 7.5)) + _phase(t, 15, 16.5) * (1 - _phase(t, 19.5, 21))
    floor, direction = _lift_floor(t)
    parts = [
        '<rect width="640" height="360" fill="#8E979E"/>',
        '<path d="M0 0 L150 40 V300 L0 360 Z" fill="#A7B0B6"/><path d="M640 0 L490 40 V300 L640 360 Z" fill="#A0A9AF"/>',
        '<path d="M0 360 L150 300 H490 L640 360 Z" fill="#5D6166"/>',
        '<path d="M20 220 L140 200 M620 220 L500 200" stroke="#D5DBDF" stroke-width="6" stroke-linecap="round"/>',
        '<rect x="150" y="40" width="340" height="260" fill="#B5BDC2"/>',
        '<rect x="236" y="74" width="168" height="226" fill="#30353B"/>',
    ]
    # The landing beyond the doors.
    parts.append('<rect x="240" y="78" width="160" height="222" fill="#C9C2B4"/>'
                 '<rect x="240" y="260" width="160" height="40" fill="#8C8376"/>'
                 f'<text x="320" y="140" text-anchor="middle" font-family="DejaVu Sans" font-size="40" fill="#7C7468" '
                 f'font-weight="bold">{floor}F</text>')
    rider = None
    if 3 <= t < 6:
        k = _phase(t, 3, 6)
        rider = (_lerp(340, 300, k), _lerp(292, 330, k), _lerp(0.75, 1.0, k), -1)
    elif 6 <= t < 16.5:
        rider = (300, 330, 1.0, -1)
    elif 16.5 <= t < 19.5:
        k = _phase(t, 16.5, 19.5)
        rider = (_lerp(300, 340, k), _lerp(330, 292, k), _lerp(1.0, 0.75, k), 1)
    inside = rider is not None and (6 <= t < 16.5 or (3 <= t < 6 and t > 4.2) or (16.5 <= t < 19.5 and t < 18))
    if rider and not inside:
        x, y, s, face = rider
        parts.append(fg.e_bike(x, y, s * 1.2, face) + fg.person(x + 40 * s, y, s * 1.2, face, t * 7, shirt="#6C5B7B"))
    gap = 80 * doors
    parts.append(f'<rect x="{240 - gap:.1f}" y="78" width="80" height="222" fill="#D0D6DA" stroke="#9AA3AA" stroke-width="2"/>'
                 f'<rect x="{320 + gap:.1f}" y="78" width="80" height="222" fill="#D0D6DA" stroke="#9AA3AA" stroke-width="2"/>')
    parts.append('<rect x="150" y="78" width="86" height="222" fill="#B5BDC2"/><rect x="404" y="78" width="86" height="222" fill="#B5BDC2"/>')
    # Floor display and the call panel.
    arrow = {"up": "M296 62 l8 -10 l8 10 Z", "down": "M296 52 l8 10 l8 -10 Z"}.get(direction, "")
    parts.append('<rect x="280" y="46" width="80" height="22" rx="3" fill="#101214"/>'
                 f'<path d="{arrow}" fill="#FF5A36"/>'
                 f'<text x="338" y="64" text-anchor="middle" font-family="DejaVu Sans Mono" font-size="18" fill="#FF5A36" '
                 f'font-weight="bold">{floor}</text>')
    parts.append('<rect x="430" y="140" width="34" height="90" rx="3" fill="#7D868D"/>'
                 + "".join(f'<circle cx="{441 + 12 * (k % 2)}" cy="{154 + 14 * (k // 2)}" r="4" '
                           f'fill="{"#FFB74D" if k + 1 == floor else "#D5DBDF"}"/>' for k in range(6)))
    if rider and inside:
        x, y, s, face = rider
        parts.append(fg.e_bike(x, y, s * 1.2, face) + fg.person(x + 40 * s, y, s * 1.2, face,
                                                                  t * 7 if (t < 6 or t >= 16.5) else None, shirt="#6C5B7B"))
    return _frame("".join(parts))


def lift_sound(track):
    track.hum(90, 0.02)
    track.noise_bed(0.04, 0.98)
    for opened in (1.5, 15.0):
        track.tone(opened - 0.3, 1.2, 1320, 0.2, decay=3, partials=(1.0, 0.25))
    for move in (1.5, 6.0, 15.0, 19.5):
        track.swell(move, 1.5, 0.12, smooth=0.9)
    for ride, seconds in ((7.5, 7.5), (21.0, 3.0)):
        track.swell(ride, seconds, 0.1, smooth=0.985, shape=lambda x: min(1, 5 * x, 5 * (1 - x)))
    for k in range(6):
        track.burst(3.1 + 0.45 * k, 0.07, 0.3, smooth=0.7)
        track.burst(16.6 + 0.45 * k, 0.07, 0.3, smooth=0.7)


# ---- Fire escape: boxes stacked in front of the exit; someone comes and has to turn back -----------

def fire_escape(t):
    flicker = 18.2 <= t < 18.8 and int(t * 15) % 2 == 0
    parts = [
        '<rect width="640" height="360" fill="#B7BDB5"/>',
        '<path d="M0 0 L170 60 V270 L0 360 Z" fill="#A4AAA1"/><path d="M640 0 L470 60 V270 L640 360 Z" fill="#9EA49B"/>',
        '<path d="M0 360 L170 270 H470 L640 360 Z" fill="#7B7F78"/>',
        '<rect x="170" y="60" width="300" height="210" fill="#C6CBC3"/>',
        # The exit door with its push bar, and the exit sign above it.
        '<rect x="250" y="110" width="140" height="160" fill="#8E9C91" stroke="#5F6A62" stroke-width="5"/>',
        '<path d="M320 110 V270" stroke="#5F6A62" stroke-width="3"/>',
        '<rect x="262" y="190" width="116" height="8" rx="3" fill="#D0D4CF"/>',
        '<rect x="270" y="70" width="100" height="32" rx="3" fill="#0E8A4A" stroke="#08572E" stroke-width="2"/>',
        '<circle cx="288" cy="79" r="3.4" fill="#FFFFFF"/>'
        '<path d="M287 84 L284 92 L290 96 M284 92 L279 96 M282 87 L289 84 L294 88" fill="none" stroke="#FFFFFF" '
        'stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>',
        '<text x="336" y="94" text-anchor="middle" font-family="DejaVu Sans" font-size="17" font-weight="bold" '
        'fill="#FFFFFF">EXIT</text>',
        # The stairs going down at the right and the extinguisher on the wall.
        '<path d="M470 270 L640 360 V300 L520 246 Z" fill="#8A8E87"/>'
        + "".join(f'<path d="M{480 + 22 * k} {262 + 10 * k} l{30 + 6 * k} {14 + 3 * k}" stroke="#6A6E68" stroke-width="3"/>'
                  for k in range(6))
        + '<path d="M520 246 L640 300" stroke="#C0392B" stroke-width="5"/>',
        '<rect x="190" y="200" width="22" height="52" rx="8" fill="#C0392B"/><rect x="196" y="192" width="10" height="10" fill="#2C2C2C"/>',
    ]
    # The boxes that block the way to the door.
    stack = [(226, 290, 70, 50), (296, 290, 66, 58), (362, 290, 62, 46), (240, 240, 58, 44), (304, 232, 56, 40),
             (364, 244, 54, 40), (270, 196, 50, 40), (330, 192, 48, 36)]
    parts += [fg.box(x, y, w, h, "#B88A55" if k % 3 else "#A67C4A") for k, (x, y, w, h) in enumerate(stack)]
    parts.append('<rect x="420" y="250" width="44" height="40" fill="#5D6D7E"/><path d="M424 256 h36" stroke="#85929E" stroke-width="3"/>')
    # Someone comes along, finds the way shut and goes back.
    if 4 <= t < 15:
        if t < 9:
            x, face, walk = _lerp(-40, 196, (t - 4) / 5), 1, t * 8
        elif t < 10.5:
            x, face, walk = 196, 1 if t < 9.8 else -1, None
        else:
            x, face, walk = _lerp(196, -40, (t - 10.5) / 4.5), -1, t * 8
        parts.append(fg.person(x, 330, 1.25, face, walk, shirt="#2E4053", arm_raise=0.6 if 9 <= t < 9.8 else 0))
    if flicker:
        parts.append('<rect width="640" height="360" fill="#000000" fill-opacity="0.35"/>')
    parts.append('<rect x="260" y="8" width="120" height="12" rx="4" fill="#F4F6F1"/>')
    return _frame("".join(parts))


def fire_escape_sound(track):
    track.hum(100, 0.02)
    track.noise_bed(0.05, 0.985)
    for k in range(11):
        track.burst(4.1 + 0.45 * k, 0.12, 0.35, smooth=0.75, decay=18)
        track.burst(10.6 + 0.42 * k, 0.12, 0.35, smooth=0.75, decay=18)
    track.buzz(18.1, 0.8, 120, 0.1, wobble=14)


SCENES = {
    "guard-post.mp4": (guard_post, guard_post_sound),
    "street-stalls.mp4": (street_stalls, street_stalls_sound),
    "street-clutter.mp4": (street_clutter, street_clutter_sound),
    "lift.mp4": (lift, lift_sound),
    "fire-escape.mp4": (fire_escape, fire_escape_sound),
}


def record(name, draw, sound):
    """Renders one scene and encodes it: 640 x 360 at 15 fps, H.264 with AAC mono."""
    tmp = tempfile.mkdtemp()
    try:
        frames = [os.path.join(tmp, f"{i:04d}.png") for i in range(LENGTH * FPS)]
        render_many([(draw(i / FPS), frame) for i, frame in enumerate(frames)])
        track = Track(LENGTH, seed=len(name))
        sound(track)
        wav = os.path.join(tmp, "sound.wav")
        track.write(wav)
        os.makedirs(FOLDER, exist_ok=True)
        run(["ffmpeg", "-loglevel", "error", "-y", "-framerate", str(FPS), "-i", os.path.join(tmp, "%04d.png"),
             "-i", wav, "-c:v", "libx264", "-preset", "slow", "-crf", "27", "-tune", "animation",
             "-pix_fmt", "yuv420p", "-g", str(FPS * 2), "-c:a", "aac", "-b:a", "48k", "-ac", "1",
             "-t", str(LENGTH), "-movflags", "+faststart", os.path.join(FOLDER, name)])
    finally:
        shutil.rmtree(tmp)


def all_recordings():
    for name, (draw, sound) in SCENES.items():
        record(name, draw, sound)
