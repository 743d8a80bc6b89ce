"""Line glyphs on a 24-unit grid, shared by the menu, the toolbars, the play bar and the skin.

Each glyph is a function of one colour that returns SVG elements. Strokes are 1.8 units with round
ends, so that the glyphs read at 16 px and stay one family at 24 px and above. Only elements that the
client's SVG renderer draws are used: paths, circles, rectangles and plain fills.
"""

import math


def _stroke(c, w=1.8):
    return f'fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"'


def _solid(c):
    return f'fill="{c}" stroke="{c}" stroke-width="1.4" stroke-linejoin="round"'


def play(c):
    return f'<path d="M8 5.5 L18.5 12 L8 18.5 Z" {_solid(c)}/>'


def reverse(c):
    return f'<path d="M16 5.5 L5.5 12 L16 18.5 Z" {_solid(c)}/>'


def pause(c):
    return (f'<rect x="6.8" y="5.5" width="3.4" height="13" rx="1" fill="{c}"/>'
            f'<rect x="13.8" y="5.5" width="3.4" height="13" rx="1" fill="{c}"/>')


def stop(c):
    return f'<rect x="6.5" y="6.5" width="11" height="11" rx="1.6" fill="{c}"/>'


def faster(c):
    return f'<path d="M4.5 6.5 L11.5 12 L4.5 17.5 Z M12.5 6.5 L19.5 12 L12.5 17.5 Z" {_solid(c)}/>'


def slower(c):
    return f'<path d="M19.5 6.5 L12.5 12 L19.5 17.5 Z M11.5 6.5 L4.5 12 L11.5 17.5 Z" {_solid(c)}/>'


def frame_forward(c):
    return (f'<path d="M5.5 6 L14.5 12 L5.5 18 Z" {_solid(c)}/>'
            f'<rect x="16" y="6" width="2.6" height="12" rx="0.8" fill="{c}"/>')


def frame_reverse(c):
    return (f'<path d="M18.5 6 L9.5 12 L18.5 18 Z" {_solid(c)}/>'
            f'<rect x="5.4" y="6" width="2.6" height="12" rx="0.8" fill="{c}"/>')


def zoom(c):
    return (f'<circle cx="10.5" cy="10.5" r="6.2" {_stroke(c)}/>'
            f'<path d="M15.2 15.2 L20 20" {_stroke(c, 2.4)}/>'
            f'<path d="M7.8 10.5 H13.2 M10.5 7.8 V13.2" {_stroke(c)}/>')


def tag(c):
    return (f'<path d="M4 4.5 H11.5 L19.8 12.8 L12.8 19.8 L4.5 11.5 Z" {_stroke(c)}/>'
            f'<circle cx="8.4" cy="8.6" r="1.5" fill="{c}"/>')


def _small_tag(c):
    return (f'<path d="M3 3.5 H9.5 L16.5 10.5 L10.5 16.5 L3.5 9.5 Z" {_stroke(c)}/>'
            f'<circle cx="6.8" cy="7" r="1.3" fill="{c}"/>')


def quick_tag(c, badge):
    return (_small_tag(c) + f'<circle cx="17.5" cy="17.5" r="5" fill="{badge}"/>'
            f'<path d="M18.4 14.4 L16.2 18 H18.8 L16.6 21" {_stroke("#FFFFFF", 1.4)}/>')


def custom_tag(c, badge):
    return (_small_tag(c) + f'<circle cx="17.5" cy="17.5" r="5" fill="{badge}"/>'
            f'<path d="M15.2 19.8 L15.6 17.9 L19.2 14.3 L20.7 15.8 L17.1 19.4 Z" {_stroke("#FFFFFF", 1.2)}/>')


def eye(c):
    return (f'<path d="M2.5 12 C6 6 18 6 21.5 12 C18 18 6 18 2.5 12 Z" {_stroke(c)}/>'
            f'<circle cx="12" cy="12" r="3" fill="{c}"/>')


def convert_play(c):
    return (f'<path d="M18.8 9 A7.6 7.6 0 0 0 5.6 7.8" {_stroke(c)}/>'
            f'<path d="M19.4 4.8 L18.9 9.1 L14.7 8.5" {_stroke(c)}/>'
            f'<path d="M5.2 15 A7.6 7.6 0 0 0 18.4 16.2" {_stroke(c)}/>'
            f'<path d="M4.6 19.2 L5.1 14.9 L9.3 15.5" {_stroke(c)}/>'
            f'<path d="M10.2 9.3 L14.6 12 L10.2 14.7 Z" {_solid(c)}/>')


def thermometer(c):
    return (f'<path d="M10 5 A2 2 0 0 1 14 5 V13.6 A4.2 4.2 0 1 1 10 13.6 Z" {_stroke(c)}/>'
            f'<circle cx="12" cy="17" r="1.9" fill="{c}"/>'
            f'<path d="M12 9 V15.5" {_stroke(c)}/>'
            f'<path d="M16.5 6 H19 M16.5 9 H18.5" {_stroke(c, 1.4)}/>')


def precise_time(c):
    return (f'<circle cx="12" cy="12" r="6.6" {_stroke(c)}/>'
            f'<path d="M12 2.5 V5 M12 19 V21.5 M2.5 12 H5 M19 12 H21.5" {_stroke(c)}/>'
            f'<path d="M12 8.4 V12 L14.6 13.6" {_stroke(c)}/>')


def snapshot(c):
    return (f'<path d="M4 8 H7.6 L9.1 5.5 H14.9 L16.4 8 H20 V18.5 H4 Z" {_stroke(c)}/>'
            f'<circle cx="12" cy="13" r="3.3" {_stroke(c)}/>')


def record(c, dot):
    return f'<circle cx="12" cy="12" r="7.6" {_stroke(c)}/><circle cx="12" cy="12" r="4" fill="{dot}"/>'


def record_stop(c, dot):
    return (f'<circle cx="12" cy="12" r="7.6" {_stroke(c)}/>'
            f'<rect x="8.6" y="8.6" width="6.8" height="6.8" rx="1" fill="{dot}"/>')


def download(c):
    return (f'<path d="M12 4 V14 M7.5 9.8 L12 14.3 L16.5 9.8" {_stroke(c)}/>'
            f'<path d="M4.5 15.5 V19.5 H19.5 V15.5" {_stroke(c)}/>')


def _speaker(c):
    return f'<path d="M3.8 9.4 H7.4 L11.8 5.6 V18.4 L7.4 14.6 H3.8 Z" {_stroke(c)}/>'


def volume_open(c):
    return (_speaker(c) + f'<path d="M15 9 A4.2 4.2 0 0 1 15 15" {_stroke(c)}/>'
            f'<path d="M17.6 6.4 A8 8 0 0 1 17.6 17.6" {_stroke(c)}/>')


def volume_close(c):
    return _speaker(c) + f'<path d="M15.2 9.4 L20.2 14.4 M20.2 9.4 L15.2 14.4" {_stroke(c)}/>'


def switch_channel(c):
    return (f'<path d="M4.5 8.5 H18.5 M15.2 5.2 L18.5 8.5 L15.2 11.8" {_stroke(c)}/>'
            f'<path d="M19.5 15.5 H5.5 M8.8 12.2 L5.5 15.5 L8.8 18.8" {_stroke(c)}/>')


def fisheye(c):
    return (f'<circle cx="12" cy="12" r="5.4" {_stroke(c)}/>'
            f'<path d="M6.6 12 C9 13.8 15 13.8 17.4 12" {_stroke(c, 1.3)}/>'
            f'<path d="M3.5 7.5 V3.5 H7.5 M16.5 3.5 H20.5 V7.5 M20.5 16.5 V20.5 H16.5 M7.5 20.5 H3.5 V16.5" {_stroke(c)}/>')


def panorama_expand(c):
    return (f'<path d="M6 8.2 Q12 6.4 18 8.2 V15.8 Q12 17.6 6 15.8 Z" {_stroke(c)}/>'
            f'<path d="M4.2 9.6 L1.8 12 L4.2 14.4 M19.8 9.6 L22.2 12 L19.8 14.4" {_stroke(c, 1.5)}/>'
            f'<path d="M8 14.2 L10.6 11.2 L12.4 13 L14 11.2 L16 14.2" {_stroke(c, 1.3)}/>')


def panorama_original(c):
    return (f'<rect x="4" y="6" width="16" height="12" rx="1.5" {_stroke(c)}/>'
            f'<path d="M6.5 15.5 L10 11.5 L12.5 14 L15 11 L17.5 15.5" {_stroke(c, 1.4)}/>'
            f'<circle cx="8.5" cy="9.3" r="1.2" fill="{c}"/>')


def live(c):
    return (f'<circle cx="12" cy="12" r="2.3" fill="{c}"/>'
            f'<path d="M8.2 8.2 A5.4 5.4 0 0 0 8.2 15.8 M15.8 8.2 A5.4 5.4 0 0 1 15.8 15.8" {_stroke(c)}/>'
            f'<path d="M5.3 5.3 A9.5 9.5 0 0 0 5.3 18.7 M18.7 5.3 A9.5 9.5 0 0 1 18.7 18.7" {_stroke(c)}/>')


def vca_search(c):
    return (f'<circle cx="10.5" cy="10.5" r="6.6" {_stroke(c)}/>'
            f'<path d="M15.3 15.3 L20.3 20.3" {_stroke(c, 2.4)}/>'
            f'<path d="M6.4 11 H8.2 L9.6 8 L11.4 13.4 L12.6 11 H14.4" {_stroke(c, 1.4)}/>')


def motion(c):
    return (f'<circle cx="15.5" cy="12" r="4" fill="{c}"/>'
            f'<path d="M3.5 8.2 H9 M2.5 12 H8.5 M3.5 15.8 H9" {_stroke(c)}/>')


def tripwire(c):
    return (f'<path d="M12 3.5 V20.5" {_stroke(c)}/><circle cx="12" cy="3.5" r="1.6" fill="{c}"/>'
            f'<circle cx="12" cy="20.5" r="1.6" fill="{c}"/>'
            f'<path d="M3.5 12 H19.5 M16 8.6 L19.5 12 L16 15.4" {_stroke(c)}/>')


def intrusion(c):
    return (f'<path d="M8 5 L19.5 4.5 L21 15 L13.5 20 L7 16.5" {_stroke(c)} stroke-dasharray="2.6 2.2"/>'
            f'<path d="M2.5 12 H13 M9.6 8.6 L13 12 L9.6 15.4" {_stroke(c)}/>')


def gear(c):
    teeth = 8
    pts = []
    for i in range(teeth * 4):
        a = math.pi * 2 * i / (teeth * 4)
        r = 8.2 if (i % 4) in (1, 2) else 6.2
        pts.append(f"{12 + r * math.cos(a):.2f} {12 + r * math.sin(a):.2f}")
    d = "M" + " L".join(pts) + " Z"
    return f'<path d="{d}" {_stroke(c, 1.6)}/><circle cx="12" cy="12" r="2.6" {_stroke(c, 1.6)}/>'


def enlarge(c):
    return f'<path d="M4.5 9.5 V4.5 H9.5 M14.5 4.5 H19.5 V9.5 M19.5 14.5 V19.5 H14.5 M9.5 19.5 H4.5 V14.5" {_stroke(c)}/>'


def restore(c):
    return f'<path d="M9.5 4.5 V9.5 H4.5 M14.5 4.5 V9.5 H19.5 M19.5 14.5 H14.5 V19.5 M4.5 14.5 H9.5 V19.5" {_stroke(c)}/>'


def back_arrow(c):
    return f'<path d="M19 12 H5.5 M11 6.3 L5.3 12 L11 17.7" {_stroke(c, 2)}/>'


def view_more(c):
    return f'<path d="M6.5 6.5 L12 12 L6.5 17.5 M12.5 6.5 L18 12 L12.5 17.5" {_stroke(c, 2)}/>'


def export(c):
    return (f'<path d="M13 4 H20 V11 M20 4 L11 13" {_stroke(c)}/>'
            f'<path d="M17 14 V19.5 H4.5 V7 H10" {_stroke(c)}/>')


def chevron_right(c, w=1.8):
    return f'<path d="M9.5 6 L15.5 12 L9.5 18" {_stroke(c, w)}/>'


def chevron_down(c, w=1.8):
    return f'<path d="M6 9.5 L12 15.5 L18 9.5" {_stroke(c, w)}/>'


def chevron_up(c, w=1.8):
    return f'<path d="M6 14.5 L12 8.5 L18 14.5" {_stroke(c, w)}/>'


def chevron_left(c, w=1.8):
    return f'<path d="M14.5 6 L8.5 12 L14.5 18" {_stroke(c, w)}/>'


def cross(c, w=1.8):
    return f'<path d="M6.5 6.5 L17.5 17.5 M17.5 6.5 L6.5 17.5" {_stroke(c, w)}/>'


def clock(c):
    return f'<circle cx="12" cy="12" r="8" {_stroke(c)}/><path d="M12 7.5 V12 L15.2 14" {_stroke(c)}/>'


def warning(c, mark):
    return (f'<path d="M12 3.2 L21.6 19.8 H2.4 Z" fill="{c}" stroke="{c}" stroke-width="1.6" stroke-linejoin="round"/>'
            f'<path d="M12 9 V14" {_stroke(mark, 2.2)}/><circle cx="12" cy="17" r="1.3" fill="{mark}"/>')


def cctv(c):
    return (f'<path d="M3.2 7.6 L16 4.8 L17.6 10.6 L4.8 13.4 Z" {_stroke(c)}/>'
            f'<path d="M17.2 7 L20.6 6.2 L21.2 8.6 L17.8 9.4" {_stroke(c, 1.4)}/>'
            f'<path d="M9.2 12.4 L10 16.6 H4.2 M4.2 14.6 V18.6" {_stroke(c)}/>')


def info_mark(c):
    return f'<circle cx="12" cy="12" r="8.5" {_stroke(c)}/><path d="M12 11 V16.5" {_stroke(c, 2)}/><circle cx="12" cy="7.8" r="1.2" fill="{c}"/>'


def check_mark(c):
    return f'<circle cx="12" cy="12" r="8.5" {_stroke(c)}/><path d="M7.8 12.2 L10.8 15.2 L16.4 9.2" {_stroke(c, 2)}/>'


def error_mark(c):
    return f'<circle cx="12" cy="12" r="8.5" {_stroke(c)}/><path d="M9 9 L15 15 M15 9 L9 15" {_stroke(c, 2)}/>'
