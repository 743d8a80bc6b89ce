"""Icon families: the playback menu, its toolbar and view icons, the camera tree, the pages' buttons,
the play button bar and the skin's own controls."""

import os

import glyphs as g
from svgkit import (ACCENT, ACCENT_HI, ACCENT_LO, ALERT, DISABLED, GOOD, IMAGES, PANEL, BASE, SKIN,
                    TEXT, TEXT_DIM, TEXT_MUTED, render_many, svg, write)

GRID = "0 0 24 24"


def glyph_svg(body, size):
    return svg(size, size, body, view=GRID)


def menu_icons():
    """The context menu's items, shown at 16 px beside their texts."""
    c = TEXT_DIM
    icons = {
        "ReversePlay_nor.svg": g.reverse(c),
        "Play_nor.svg": g.play(c),
        "Pause_nor.svg": g.pause(c),
        "Stop_nor.svg": g.stop(c),
        "PlayFast_nor.svg": g.faster(c),
        "PlaySlow_nor.svg": g.slower(c),
        "ReverseFrame_nor.svg": g.frame_reverse(c),
        "ForwardPlay_nor.svg": g.frame_forward(c),
        "EZoom_nor.svg": g.zoom(c),
        "tag_nor.svg": g.tag(c),
        "ManualThermometry_dis.svg": g.thermometer(c),
        "Synchronization_nor.svg": g.precise_time(c),
        "Snapshot_nor.svg": g.snapshot(c),
        "Record_nor.svg": g.record(c, ALERT),
        "RecordStop_nor.svg": g.record_stop(c, ALERT),
        "Download.svg": g.download(c),
        "VolumeOpen_nor.svg": g.volume_open(c),
        "VolumeClose_nor.svg": g.volume_close(c),
        "FishEyeExpansion_nor.svg": g.fisheye(c),
        "InstanReplay_nor.svg": g.live(c),
        "vca_Search.svg": g.vca_search(c),
        "motion.svg": g.motion(c),
        "travsplan.svg": g.tripwire(c),
        "instrusion.svg": g.intrusion(c),
        "config.svg": g.gear(c),
    }
    for name, body in icons.items():
        write(os.path.join(IMAGES, "Public", "Menu", name), glyph_svg(body, 16))


def toolbar_icons():
    """Link-button icons of the playback toolbar, with the selected (_sli) looks in the accent colour.
    The PNG ones are drawn at twice the 16 px menu size so that they stay sharp when scaled."""
    folder = os.path.join(IMAGES, "Public", "Control", "Toolbar")
    c = TEXT_DIM
    vector = {
        "EZoom_nor.svg": g.zoom(c),
        "EZoom_sli.svg": g.zoom(ACCENT),
        "ConvertPlay.svg": g.convert_play(c),
        "Record_nor.svg": g.record(c, ALERT),
        "RecordStop_sli.svg": g.record_stop(ACCENT, ALERT),
    }
    for name, body in vector.items():
        write(os.path.join(folder, name), glyph_svg(body, 24))
    raster = {
        "QuickAddTag.png": g.quick_tag(c, ACCENT),
        "CustomAddTag.png": g.custom_tag(c, ACCENT),
        "See.png": g.eye(c),
        "SwitchChannel.png": g.switch_channel(c),
    }
    render_many([(glyph_svg(body, 32), os.path.join(folder, name)) for name, body in raster.items()])


def view_icons():
    """The panoramic-view toggle of the playback menu: expand, and back to the original view."""
    folder = os.path.join(IMAGES, "Public", "Icon")
    render_many([
        (glyph_svg(g.panorama_expand(TEXT_DIM), 32), os.path.join(folder, "SkyglintExpand.png")),
        (glyph_svg(g.panorama_original(TEXT_DIM), 32), os.path.join(folder, "Skyglint.png")),
    ])


def camera_icons():
    """Camera rows of the resource tree: available, playing, offline; and the row's preview button."""
    folder = os.path.join(IMAGES, "Public", "PublicIcon")
    write(os.path.join(folder, "Camera.svg"), glyph_svg(g.cctv(TEXT_DIM), 16))
    playing = g.cctv(ACCENT) + f'<circle cx="18" cy="18" r="5.2" fill="{GOOD}"/>' + \
        '<path d="M16.6 15.6 L20.4 18 L16.6 20.4 Z" fill="#FFFFFF"/>'
    write(os.path.join(folder, "CameraPlaying.svg"), glyph_svg(playing, 16))
    offline = g.cctv(DISABLED) + f'<path d="M3.5 3.5 L20.5 20.5" fill="none" stroke="{TEXT_MUTED}" ' \
        'stroke-width="2" stroke-linecap="round"/>'
    write(os.path.join(folder, "CameraOffline.svg"), glyph_svg(offline, 16))
    preview = f'<circle cx="12" cy="12" r="11" fill="{ACCENT}"/>' + \
        '<path d="M9.6 7.4 L17 12 L9.6 16.6 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="1.2" stroke-linejoin="round"/>'
    write(os.path.join(IMAGES, "Public", "btn", "PlaywithBg.svg"), glyph_svg(preview, 20))


def page_icons():
    """The pages' own buttons: back, view more, export."""
    folder = os.path.join(IMAGES, "Patrolvista", "Image")
    write(os.path.join(folder, "return.svg"), glyph_svg(g.back_arrow(TEXT), 21))
    write(os.path.join(folder, "viewMore.svg"), glyph_svg(g.view_more(ACCENT), 20))
    write(os.path.join(folder, "export.svg"), glyph_svg(g.export(ACCENT), 20))


# Looks of one tool button in the play bar; the skin picks one per pseudo-state.
BUTTON_STATES = {"nor": TEXT_DIM, "hover": "#FFFFFF", "pressed": ACCENT, "dis": DISABLED}


def playbar_icons():
    """The clip player's button bar (24 px buttons), the volume pop-up's 22 px sound button and the
    large start button laid over the video."""
    folder = os.path.join(SKIN, "images", "playbar")
    glyph_of = {
        "play": g.play, "pause": g.pause, "stop": g.stop, "frame": g.frame_forward,
        "slower": g.slower, "faster": g.faster, "enlarge": g.enlarge, "restore": g.restore,
        "volume_open": g.volume_open, "volume_close": g.volume_close,
    }
    for name, glyph in glyph_of.items():
        for state, colour in BUTTON_STATES.items():
            write(os.path.join(folder, f"{name}_{state}.svg"), glyph_svg(glyph(colour), 24))
            if name.startswith("volume"):
                write(os.path.join(folder, f"{name}_small_{state}.svg"), glyph_svg(glyph(colour), 22))
    looks = {
        "nor": ("#000000", 0.45, "#FFFFFF", "#FFFFFF"),
        "hover": ("#000000", 0.6, ACCENT_HI, ACCENT_HI),
        "pressed": (ACCENT_LO, 0.85, ACCENT_HI, "#FFFFFF"),
    }
    for state, (fill, opacity, ring, mark) in looks.items():
        body = (f'<circle cx="32" cy="32" r="29" fill="{fill}" fill-opacity="{opacity}" stroke="{ring}" '
                f'stroke-width="2.5"/>'
                f'<path d="M26 19.5 L45 32 L26 44.5 Z" fill="{mark}" stroke="{mark}" stroke-width="3" '
                'stroke-linejoin="round"/>')
        write(os.path.join(folder, f"start_{state}.svg"), svg(64, 64, body))


def control_icons():
    """The skin's check boxes, radio buttons, arrows, close buttons and the small page marks."""
    folder = os.path.join(SKIN, "images", "controls")

    def box(name, fill, edge, mark=""):
        body = (f'<rect x="1.5" y="1.5" width="13" height="13" rx="2.5" fill="{fill}" stroke="{edge}" '
                f'stroke-width="1.2"/>{mark}')
        write(os.path.join(folder, name), svg(16, 16, body))

    tick = '<path d="M4.4 8.3 L7 10.8 L11.8 5.6" fill="none" stroke="#FFFFFF" stroke-width="1.8" ' \
        'stroke-linecap="round" stroke-linejoin="round"/>'
    bar = '<rect x="4.5" y="7.1" width="7" height="1.8" rx="0.9" fill="#FFFFFF"/>'
    box("check_off.svg", BASE, TEXT_MUTED)
    box("check_off_hover.svg", BASE, ACCENT)
    box("check_off_dis.svg", PANEL, DISABLED)
    box("check_on.svg", ACCENT, ACCENT, tick)
    box("check_on_hover.svg", ACCENT_HI, ACCENT_HI, tick)
    box("check_on_dis.svg", DISABLED, DISABLED, tick)
    box("check_part.svg", ACCENT, ACCENT, bar)
    box("check_part_dis.svg", DISABLED, DISABLED, bar)

    def radio(name, edge, dot=None, fill=BASE):
        body = f'<circle cx="8" cy="8" r="6.4" fill="{fill}" stroke="{edge}" stroke-width="1.2"/>'
        if dot:
            body += f'<circle cx="8" cy="8" r="3.2" fill="{dot}"/>'
        write(os.path.join(folder, name), svg(16, 16, body))

    radio("radio_off.svg", TEXT_MUTED)
    radio("radio_off_hover.svg", ACCENT)
    radio("radio_off_dis.svg", DISABLED, fill=PANEL)
    radio("radio_on.svg", ACCENT, ACCENT)
    radio("radio_on_dis.svg", DISABLED, DISABLED, fill=PANEL)

    small = {
        "arrow_down.svg": (g.chevron_down(TEXT_DIM, 2.2), 12),
        "arrow_down_dis.svg": (g.chevron_down(DISABLED, 2.2), 12),
        "arrow_up.svg": (g.chevron_up(TEXT_DIM, 2.2), 12),
        "arrow_up_dis.svg": (g.chevron_up(DISABLED, 2.2), 12),
        "arrow_left.svg": (g.chevron_left(TEXT_DIM, 2.2), 12),
        "arrow_right.svg": (g.chevron_right(TEXT_DIM, 2.2), 12),
        "branch_closed.svg": (g.chevron_right(TEXT_DIM, 2.2), 12),
        "branch_open.svg": (g.chevron_down(TEXT_DIM, 2.2), 12),
        "menu_arrow.svg": (g.chevron_right(TEXT_DIM, 2.2), 12),
        "close.svg": (g.cross(TEXT_DIM, 2), 16),
        "close_hover.svg": (g.cross("#FFFFFF", 2), 16),
        "notice_close.svg": (g.cross(TEXT_MUTED, 2.2), 12),
        "notice_close_hover.svg": (g.cross(TEXT, 2.2), 12),
        "next.svg": (g.chevron_right(TEXT_MUTED, 2), 20),
        "time.svg": (g.clock(ACCENT), 20),
        "notice_information.svg": (g.info_mark(ACCENT), 18),
        "notice_success.svg": (g.check_mark(GOOD), 18),
        "notice_error.svg": (g.error_mark(ALERT), 18),
    }
    for name, (body, size) in small.items():
        write(os.path.join(folder, name), glyph_svg(body, size))
    # The tile's anomaly tip, beside a kind's title once it has found something.
    write(os.path.join(folder, "tip_abnormal.svg"), svg(22, 20, g.warning(ALERT, "#FFFFFF"), view="0 1 24 21"))
