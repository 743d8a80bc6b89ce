"""People and things that move through the recorded scenes, drawn flat in side view."""

import math


def person(x, y, scale=1.0, facing=1, walk=None, shirt="#3B5B8C", trousers="#2B2F3A", skin="#E0B592",
           hair="#2A211C", cap=None, arm_raise=0.0, head_drop=0.0, seated=False):
    """A person standing on (x, y), 120 px tall at scale 1. `walk` is the gait phase in radians (None
    stands still), `arm_raise` lifts the front arm from 0 to 1, `head_drop` bows the head onto the chest
    or a desk (0 to 1), `seated` bends the legs."""
    swing = 0.0 if walk is None else 0.45 * math.sin(walk)
    bob = 0.0 if walk is None else 1.5 * abs(math.cos(walk))
    parts = []
    hip = (0, -55 + bob)
    if seated:
        parts.append(f'<path d="M-4 {hip[1]} L22 {hip[1] + 2} L24 -4" fill="none" stroke="{trousers}" '
                     'stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>')
    else:
        for side in (1, -1):
            a = side * swing
            knee = (hip[0] + 27 * math.sin(a), hip[1] + 27 * math.cos(a))
            foot = (knee[0] + 27 * math.sin(a - abs(a) * 0.6), knee[1] + 27)
            parts.append(f'<path d="M{hip[0]:.1f} {hip[1]:.1f} L{knee[0]:.1f} {knee[1]:.1f} L{foot[0]:.1f} '
                         f'{min(foot[1], 0):.1f}" fill="none" stroke="{trousers}" stroke-width="10" '
                         'stroke-linecap="round" stroke-linejoin="round"/>')
            parts.append(f'<path d="M{foot[0] - 3:.1f} {min(foot[1], 0):.1f} h9" stroke="#15171C" stroke-width="6" '
                         'stroke-linecap="round"/>')
    top = -96 + bob + 10 * head_drop
    parts.append(f'<rect x="-11" y="{top:.1f}" width="22" height="{hip[1] - top + 4:.1f}" rx="7" fill="{shirt}"/>')
    shoulder = (0, top + 6)
    back_arm = -swing * 0.8
    hand = (shoulder[0] + 38 * math.sin(back_arm), shoulder[1] + 38 * math.cos(back_arm))
    parts.insert(0, f'<path d="M{shoulder[0]} {shoulder[1]:.1f} L{hand[0]:.1f} {hand[1]:.1f}" stroke="{shirt}" '
                 'stroke-width="7" stroke-linecap="round" opacity="0.8"/>')
    front = swing * 0.8 + arm_raise * 2.2
    hand = (shoulder[0] + 38 * math.sin(front), shoulder[1] + 38 * math.cos(front))
    parts.append(f'<path d="M{shoulder[0]} {shoulder[1]:.1f} L{hand[0]:.1f} {hand[1]:.1f}" stroke="{shirt}" '
                 'stroke-width="7" stroke-linecap="round"/>')
    parts.append(f'<circle cx="{hand[0]:.1f}" cy="{hand[1]:.1f}" r="4" fill="{skin}"/>')
    head = (4 + 10 * head_drop, top - 12 + 18 * head_drop)
    parts.append(f'<circle cx="{head[0]:.1f}" cy="{head[1]:.1f}" r="11" fill="{skin}"/>')
    if cap:
        parts.append(f'<path d="M{head[0] - 11:.1f} {head[1] - 3:.1f} Q{head[0]:.1f} {head[1] - 20:.1f} '
                     f'{head[0] + 11:.1f} {head[1] - 3:.1f} Z" fill="{cap}"/>')
        parts.append(f'<path d="M{head[0] + 4:.1f} {head[1] - 3:.1f} h12" stroke="#101317" stroke-width="3" '
                     'stroke-linecap="round"/>')
    else:
        parts.append(f'<path d="M{head[0] - 11:.1f} {head[1]:.1f} Q{head[0] - 8:.1f} {head[1] - 15:.1f} '
                     f'{head[0] + 9:.1f} {head[1] - 8:.1f} L{head[0] - 2:.1f} {head[1] - 4:.1f} Z" fill="{hair}"/>')
    return (f'<g transform="translate({x:.1f} {y:.1f}) scale({facing * scale:.3f} {scale:.3f})">'
            + "".join(parts) + "</g>")


def bicycle(x, y, scale=1.0, facing=1, colour="#2F7D6D", spin=0.0):
    """A bicycle on (x, y) with its wheels turned by `spin` radians."""
    r = 20
    spokes = "".join(
        f'<path d="M{cx} -{r} l{r * 0.9 * math.cos(spin + k * math.pi / 3):.1f} {r * 0.9 * math.sin(spin + k * math.pi / 3):.1f}" '
        'stroke="#9AA0A6" stroke-width="1"/>' for cx in (-30, 30) for k in range(3))
    body = (f'<circle cx="-30" cy="-{r}" r="{r}" fill="none" stroke="#1B1D21" stroke-width="4"/>'
            f'<circle cx="30" cy="-{r}" r="{r}" fill="none" stroke="#1B1D21" stroke-width="4"/>{spokes}'
            f'<path d="M-30 -{r} L-8 -{r} L12 -44 L-14 -44 Z M-8 -{r} L-16 -50 M12 -44 L30 -{r} M12 -44 L8 -56" '
            f'fill="none" stroke="{colour}" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M-22 -52 h12" stroke="#1B1D21" stroke-width="5" stroke-linecap="round"/>'
            '<path d="M2 -58 h12" stroke="#1B1D21" stroke-width="4" stroke-linecap="round"/>')
    return f'<g transform="translate({x:.1f} {y:.1f}) scale({facing * scale:.3f} {scale:.3f})">{body}</g>'


def e_bike(x, y, scale=1.0, facing=1, colour="#C9473A"):
    """An electric moped with its battery box, the kind of vehicle a lift must not carry."""
    body = ('<circle cx="-34" cy="-18" r="18" fill="#1B1D21"/><circle cx="-34" cy="-18" r="8" fill="#5A5F66"/>'
            '<circle cx="36" cy="-18" r="18" fill="#1B1D21"/><circle cx="36" cy="-18" r="8" fill="#5A5F66"/>'
            f'<path d="M-50 -36 Q-40 -52 -18 -50 L14 -50 L22 -70 L30 -70 L40 -30 L26 -26 L-16 -30 Z" fill="{colour}"/>'
            '<rect x="-20" y="-48" width="26" height="16" rx="3" fill="#23262C"/>'
            '<path d="M-2 -44 h8 M2 -48 v8" stroke="#F2C84B" stroke-width="2.4"/>'
            '<path d="M-40 -56 Q-26 -64 -8 -58" stroke="#1B1D21" stroke-width="9" stroke-linecap="round" fill="none"/>'
            '<path d="M26 -70 L18 -92 M10 -94 h18" stroke="#1B1D21" stroke-width="4" stroke-linecap="round"/>'
            '<circle cx="30" cy="-80" r="4" fill="#FFE9A8"/>')
    return f'<g transform="translate({x:.1f} {y:.1f}) scale({facing * scale:.3f} {scale:.3f})">{body}</g>'


def car(x, y, colour="#B8453A", facing=1):
    body = (f'<path d="M-80 -18 L-74 -40 L-40 -44 L-22 -66 L34 -66 L56 -44 L80 -38 L82 -18 Z" fill="{colour}"/>'
            '<path d="M-16 -60 L30 -60 L46 -44 L-32 -44 Z" fill="#9EC3D6" opacity="0.85"/>'
            '<path d="M8 -60 v16" stroke="#5E6A73" stroke-width="3"/>'
            '<circle cx="-48" cy="-16" r="14" fill="#1B1D21"/><circle cx="50" cy="-16" r="14" fill="#1B1D21"/>'
            '<circle cx="-48" cy="-16" r="6" fill="#8A9096"/><circle cx="50" cy="-16" r="6" fill="#8A9096"/>'
            '<rect x="74" y="-36" width="8" height="6" fill="#FFE9A8"/>')
    return f'<g transform="translate({x:.1f} {y:.1f}) scale({facing} 1)">{body}</g>'


def box(x, y, w, h, colour="#B88A55", tape="#D9C08E"):
    """A cardboard box standing on (x, y)."""
    return (f'<rect x="{x}" y="{y - h}" width="{w}" height="{h}" fill="{colour}" stroke="#6B4E2C" stroke-width="1.5"/>'
            f'<path d="M{x + w / 2} {y - h} v{h * 0.35}" stroke="{tape}" stroke-width="5"/>'
            f'<path d="M{x + 4} {y - h + 4} h{w - 8}" stroke="#8E6A3E" stroke-width="1"/>')
