"""The four event kinds as emblems on a 100-unit grid, centred on (50, 50).

The same emblem marks a kind everywhere: on its progress tile, on its introduction card and in the
camera scenes' overlays, so that an operator learns one picture per kind.
"""


def _line(c, w):
    return f'fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"'


def position(c, accent, w=4.5):
    """Post duty: a guard with a peaked cap behind the post's counter."""
    return (f'<circle cx="50" cy="42" r="11" {_line(c, w)}/>'
            f'<path d="M37 34 Q50 15 63 34 Z" fill="{accent}" stroke="{accent}" stroke-width="{w * 0.6}" stroke-linejoin="round"/>'
            f'<path d="M34 35 H66" {_line(accent, w)}/>'
            f'<path d="M27 78 Q27 59 50 59 Q73 59 73 78" {_line(c, w)}/>'
            f'<path d="M50 60 V70" {_line(c, w * 0.7)}/>'
            f'<circle cx="61" cy="68" r="3.2" fill="{accent}"/>'
            f'<path d="M16 80 H84" {_line(c, w)}/>')


def street(c, accent, w=4.5):
    """Street management: a shop front with its awning, the place where stalls and clutter appear."""
    edge = [78 - 11.2 * i for i in range(6)]
    scallops = "".join(f"Q{(a + b) / 2:.1f} 51 {b:.1f} 45 " for a, b in zip(edge, edge[1:]))
    return (f'<path d="M20 32 H80 L78 45 {scallops}L20 32 Z" fill="none" stroke="{accent}" stroke-width="{w}" '
            f'stroke-linejoin="round"/>'
            f'<path d="M35 33 L33 45 M50 33 V45 M65 33 L67 45" {_line(accent, w * 0.7)}/>'
            f'<path d="M25 50 V80 H75 V50" {_line(c, w)}/>'
            f'<rect x="44" y="60" width="12" height="20" {_line(c, w * 0.8)}/>'
            f'<rect x="30" y="57" width="9" height="9" {_line(c, w * 0.7)}/>'
            f'<rect x="61" y="57" width="9" height="9" {_line(c, w * 0.7)}/>'
            f'<path d="M14 80 H86" {_line(c, w)}/>')


def lift(c, accent, w=4.5):
    """Lift: its doors with the floor arrows above them."""
    return (f'<rect x="27" y="34" width="46" height="48" rx="3" {_line(c, w)}/>'
            f'<path d="M50 34 V82" {_line(c, w)}/>'
            f'<path d="M41 63 L35 58 L41 53 M59 53 L65 58 L59 63" {_line(c, w * 0.7)}/>'
            f'<path d="M36 25 L41 18 L46 25 Z" fill="{accent}" stroke="{accent}" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M54 18 L59 25 L64 18 Z" fill="{accent}" stroke="{accent}" stroke-width="2" stroke-linejoin="round"/>')


def access(c, accent, w=4.5):
    """Fire escape: a figure running out through the exit door."""
    return (f'<path d="M56 80 V24 H80 V80" {_line(c, w)}/>'
            f'<path d="M56 24 L70 30 V80" {_line(c, w * 0.7)}/>'
            f'<circle cx="36" cy="27" r="5.5" fill="{accent}"/>'
            f'<path d="M34 36 L29 54 L38 63 L35 77 M29 54 L22 62 H13" {_line(accent, w)}/>'
            f'<path d="M22 45 L33 38 L43 45 L50 42" {_line(accent, w)}/>')


BY_KIND = {"Position": position, "Street": street, "Lift": lift, "Access": access}
