"""The dark skin: one style sheet for the platform's widgets, the playback library and the plug-in.

The sheet is written from the palette of svgkit, so that its colours and the drawn images agree. Widgets
are chosen by object name (the client's convention) and, where a form gives a toolkit widget its own
object name, also by class ("Quilvane--CCommandButton" stands for Quilvane::CCommandButton).
"""

import os
from string import Template

import svgkit
from svgkit import SKIN, write

SHEET = Template(r"""/* Patrolvue dark skin. Written by scripts/artwork/skin.py; edit it there. */

/* ---- Ground ---------------------------------------------------------------------------------- */
QWidget {
    color: $TEXT;
    font-family: "Microsoft YaHei", "DejaVu Sans", sans-serif;
    font-size: 13px;
    selection-background-color: $ACCENT_LO;
    selection-color: #FFFFFF;
}
QWidget:disabled { color: $TEXT_MUTED; }
QMainWindow, QDialog, #PatrolvueDlg { background-color: $PAGE; }
QToolTip {
    color: $TEXT; background-color: $RAISED; border: 1px solid $LINE; padding: 4px 6px; border-radius: 3px;
}
QLabel { background: transparent; }
QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; border: none; }

/* ---- Buttons of the toolkit --------------------------------------------------------------------- */
#Quilvane__CCommandButton, Quilvane--CCommandButton, #m_pBtnConfirm {
    color: #FFFFFF; background-color: $ACCENT_LO; border: 1px solid $ACCENT;
    border-radius: 3px; padding: 0 14px; min-height: 28px;
}
#Quilvane__CCommandButton:hover, Quilvane--CCommandButton:hover, #m_pBtnConfirm:hover {
    background-color: $ACCENT; }
#Quilvane__CCommandButton:pressed, Quilvane--CCommandButton:pressed, #m_pBtnConfirm:pressed {
    background-color: #086C9E; border-color: $ACCENT_LO; }
#Quilvane__CCommandButton:disabled, Quilvane--CCommandButton:disabled, #m_pBtnConfirm:disabled {
    color: $TEXT_MUTED; background-color: $RAISED; border-color: $LINE; }

#Quilvane__CPushButton, Quilvane--CPushButton, Quilvane--CSecondaryButton, #m_pBtnCancel {
    color: $TEXT; background-color: $RAISED; border: 1px solid $LINE;
    border-radius: 3px; padding: 0 14px; min-height: 28px;
}
#Quilvane__CPushButton:hover, Quilvane--CPushButton:hover, Quilvane--CSecondaryButton:hover,
#m_pBtnCancel:hover { background-color: $HOVER; border-color: $ACCENT; }
#Quilvane__CPushButton:pressed, Quilvane--CPushButton:pressed, Quilvane--CSecondaryButton:pressed,
#m_pBtnCancel:pressed { background-color: $BASE; border-color: $ACCENT_LO; }
#Quilvane__CPushButton:disabled, Quilvane--CPushButton:disabled, Quilvane--CSecondaryButton:disabled,
#m_pBtnCancel:disabled { color: $TEXT_MUTED; background-color: $PANEL; border-color: $RAISED; }

Quilvane--CToolPushButton, QToolButton {
    background: transparent; border: 1px solid transparent; border-radius: 3px; }
Quilvane--CToolPushButton:hover, QToolButton:hover { background-color: $HOVER; }
Quilvane--CToolPushButton:pressed, QToolButton:pressed { background-color: $BASE; }

/* ---- Dialogs of the toolkit ------------------------------------------------------------------- */
#Quilvane__CBaseDialog, Quilvane--CBaseDialog { background-color: $PANEL; }
#m_pDialogFrame { background-color: $PANEL; border: 1px solid $LINE; }
#m_pTitleBar { background-color: $RAISED; border-bottom: 1px solid $LINE; }
#pTitleLabel { color: $TEXT; font-size: 14px; font-weight: bold; }
#m_pBtnClose {
    background: transparent; border: none; border-radius: 3px; image: url(:/skin/images/controls/close.svg); }
#m_pBtnClose:hover { background-color: $ALERT; image: url(:/skin/images/controls/close_hover.svg); }
#m_pBtnClose:pressed { background-color: #C8331A; image: url(:/skin/images/controls/close_hover.svg); }
#m_pContentWidget, Quilvane--CBaseDialog #AlarmPopupDlg,
Quilvane--CBaseDialog #CCustomCaptureDialog { background-color: $PANEL; }
#m_pBottomWidget { background-color: $PANEL; border-top: 1px solid $LINE; }

/* ---- The dashboard that hosts the module ------------------------------------------------------- */
#DashboardTitle { color: $TEXT; font-size: 20px; font-weight: bold; }
QToolButton[dashboardCard="true"] {
    color: $TEXT; background-color: $PANEL; border: 1px solid $LINE; border-radius: 6px;
    padding: 18px 8px 14px 8px; font-size: 15px; }
QToolButton[dashboardCard="true"]:hover { background-color: $RAISED; border-color: $ACCENT; }
QToolButton[dashboardCard="true"]:pressed { background-color: $BASE; }
#DashboardModuleHeader { background-color: $PANEL; border-bottom: 1px solid $LINE; }
#DashboardBackButton {
    color: $TEXT; background-color: $RAISED; border: 1px solid $LINE; border-radius: 3px;
    padding: 0 14px; min-height: 28px; }
#DashboardBackButton:hover { border-color: $ACCENT; }
#DashboardModuleTitle { color: $TEXT; font-size: 15px; font-weight: bold; }

/* ---- Notices at the screen corner --------------------------------------------------------------- */
#Glassmoor__CNoticeWindow {
    background-color: $RAISED; border: 1px solid $LINE; border-left: 4px solid $ACCENT; }
#Glassmoor__CNoticeWindow[noticeKind="information"] { border-left-color: $ACCENT; }
#Glassmoor__CNoticeWindow[noticeKind="success"] { border-left-color: $GOOD; }
#Glassmoor__CNoticeWindow[noticeKind="error"] { border-left-color: $ALERT; }
#m_pLabelNoticeTitle {
    color: $TEXT; font-size: 14px; font-weight: bold; padding-left: 26px; background-repeat: no-repeat;
    background-position: left center; background-image: url(:/skin/images/controls/notice_information.svg); }
#Glassmoor__CNoticeWindow[noticeKind="success"] #m_pLabelNoticeTitle {
    background-image: url(:/skin/images/controls/notice_success.svg); }
#Glassmoor__CNoticeWindow[noticeKind="error"] #m_pLabelNoticeTitle {
    background-image: url(:/skin/images/controls/notice_error.svg); }
#m_pLabelNoticeText { color: $TEXT_DIM; }
#m_pLabelNoticePicture { background-color: #000000; border: 1px solid $LINE; }
#m_pBtnNoticeClose {
    background: transparent; border: none; image: url(:/skin/images/controls/notice_close.svg); }
#m_pBtnNoticeClose:hover { image: url(:/skin/images/controls/notice_close_hover.svg); }

/* ---- Inputs ------------------------------------------------------------------------------------- */
QLineEdit, QComboBox, QDateTimeEdit, QSpinBox, QAbstractSpinBox {
    color: $TEXT; background-color: $BASE; border: 1px solid $LINE; border-radius: 3px;
    padding: 0 8px; min-height: 26px;
}
QLineEdit:hover, QComboBox:hover, QDateTimeEdit:hover, QAbstractSpinBox:hover { border-color: $TEXT_MUTED; }
QLineEdit:focus, QComboBox:focus, QDateTimeEdit:focus, QAbstractSpinBox:focus { border-color: $ACCENT; }
QLineEdit:disabled, QComboBox:disabled, QDateTimeEdit:disabled, QAbstractSpinBox:disabled {
    color: $TEXT_MUTED; background-color: $PANEL; border-color: $RAISED; }
QComboBox::drop-down, QDateTimeEdit::drop-down {
    subcontrol-origin: padding; subcontrol-position: center right; width: 24px; border: none; }
QComboBox::down-arrow, QDateTimeEdit::down-arrow {
    image: url(:/skin/images/controls/arrow_down.svg); width: 12px; height: 12px; }
QComboBox::down-arrow:disabled, QDateTimeEdit::down-arrow:disabled {
    image: url(:/skin/images/controls/arrow_down_dis.svg); }
QComboBox QAbstractItemView {
    color: $TEXT; background-color: $RAISED; border: 1px solid $LINE; outline: none;
    selection-background-color: $HOVER; selection-color: #FFFFFF;
}
QAbstractSpinBox::up-button, QAbstractSpinBox::down-button { border: none; width: 18px; }
QAbstractSpinBox::up-arrow { image: url(:/skin/images/controls/arrow_up.svg); width: 10px; height: 10px; }
QAbstractSpinBox::down-arrow { image: url(:/skin/images/controls/arrow_down.svg); width: 10px; height: 10px; }
QAbstractSpinBox::up-arrow:disabled { image: url(:/skin/images/controls/arrow_up_dis.svg); }
QAbstractSpinBox::down-arrow:disabled { image: url(:/skin/images/controls/arrow_down_dis.svg); }

QCheckBox, QRadioButton { spacing: 8px; background: transparent; }
QCheckBox::indicator, QTreeView::indicator { width: 16px; height: 16px; }
QCheckBox::indicator:unchecked, QTreeView::indicator:unchecked {
    image: url(:/skin/images/controls/check_off.svg); }
QCheckBox::indicator:unchecked:hover, QTreeView::indicator:unchecked:hover {
    image: url(:/skin/images/controls/check_off_hover.svg); }
QCheckBox::indicator:checked, QTreeView::indicator:checked { image: url(:/skin/images/controls/check_on.svg); }
QCheckBox::indicator:checked:hover, QTreeView::indicator:checked:hover {
    image: url(:/skin/images/controls/check_on_hover.svg); }
QCheckBox::indicator:indeterminate, QTreeView::indicator:indeterminate {
    image: url(:/skin/images/controls/check_part.svg); }
QCheckBox::indicator:unchecked:disabled, QTreeView::indicator:unchecked:disabled {
    image: url(:/skin/images/controls/check_off_dis.svg); }
QCheckBox::indicator:checked:disabled, QTreeView::indicator:checked:disabled {
    image: url(:/skin/images/controls/check_on_dis.svg); }
QCheckBox::indicator:indeterminate:disabled, QTreeView::indicator:indeterminate:disabled {
    image: url(:/skin/images/controls/check_part_dis.svg); }
QRadioButton::indicator { width: 16px; height: 16px; }
QRadioButton::indicator:unchecked { image: url(:/skin/images/controls/radio_off.svg); }
QRadioButton::indicator:unchecked:hover { image: url(:/skin/images/controls/radio_off_hover.svg); }
QRadioButton::indicator:checked { image: url(:/skin/images/controls/radio_on.svg); }
QRadioButton::indicator:unchecked:disabled { image: url(:/skin/images/controls/radio_off_dis.svg); }
QRadioButton::indicator:checked:disabled { image: url(:/skin/images/controls/radio_on_dis.svg); }

QSlider::groove:vertical { background: $BASE; width: 4px; border-radius: 2px; }
QSlider::sub-page:vertical { background: $BASE; border-radius: 2px; }
QSlider::add-page:vertical { background: $ACCENT; border-radius: 2px; }
QSlider::add-page:vertical:disabled { background: $DISABLED; }
QSlider::handle:vertical {
    background: #FFFFFF; border: 2px solid $ACCENT; width: 8px; height: 8px; margin: 0 -4px; border-radius: 6px; }
QSlider::handle:vertical:disabled { background: $DISABLED; border-color: $DISABLED; }
QSlider::groove:horizontal { background: $BASE; height: 4px; border-radius: 2px; }
QSlider::sub-page:horizontal { background: $ACCENT; border-radius: 2px; }
QSlider::handle:horizontal {
    background: #FFFFFF; border: 2px solid $ACCENT; width: 8px; height: 8px; margin: -4px 0; border-radius: 6px; }

QProgressBar {
    color: $TEXT; background-color: $BASE; border: 1px solid $LINE; border-radius: 3px; text-align: center;
    min-height: 16px;
}
QProgressBar::chunk { background-color: $ACCENT; border-radius: 2px; }

QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }
QScrollBar::handle:vertical { background: $LINE; border-radius: 4px; min-height: 30px; margin: 1px; }
QScrollBar::handle:vertical:hover { background: $TEXT_MUTED; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 0; }
QScrollBar::handle:horizontal { background: $LINE; border-radius: 4px; min-width: 30px; margin: 1px; }
QScrollBar::handle:horizontal:hover { background: $TEXT_MUTED; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }

/* ---- Trees of cameras and devices ------------------------------------------------------------- */
QTreeView {
    color: $TEXT; background-color: transparent; border: none; outline: none;
    show-decoration-selected: 1;
}
QTreeView::item { min-height: 26px; }
QTreeView::item:hover { background-color: $HOVER; }
QTreeView::item:selected { background-color: rgba(0, 178, 255, 56); color: #FFFFFF; }
QTreeView::branch { background: transparent; }
QTreeView::branch:has-children:closed { image: url(:/skin/images/controls/branch_closed.svg); }
QTreeView::branch:has-children:open { image: url(:/skin/images/controls/branch_open.svg); }
QHeaderView::section { color: $TEXT_DIM; background-color: $RAISED; border: none; padding: 4px; }

/* ---- The folder chooser of the export: Qt's own dialog in the skin's colours ---------------------- */
/* Wide enough for the modification times beside the names. */
QFileDialog { min-width: 760px; min-height: 460px; }
QFileDialog QPushButton {
    color: $TEXT; background-color: $RAISED; border: 1px solid $LINE; border-radius: 3px;
    padding: 0 14px; min-height: 26px; min-width: 64px; }
QFileDialog QPushButton:hover { background-color: $HOVER; border-color: $ACCENT; }
QFileDialog QPushButton:default { border-color: $ACCENT; }
QFileDialog QPushButton:disabled { color: $TEXT_MUTED; background-color: $PANEL; border-color: $RAISED; }
QFileDialog QListView, QFileDialog QTreeView {
    color: $TEXT; background-color: $BASE; border: 1px solid $LINE; }
QFileDialog QListView::item:selected { background-color: rgba(0, 178, 255, 56); color: #FFFFFF; }
QFileDialog QHeaderView { background-color: $RAISED; }

/* ---- Menus of the playback window ------------------------------------------------------------- */
QMenu, Quilvane--CMenu {
    color: $TEXT; background-color: $RAISED; border: 1px solid $LINE; padding: 4px 0; }
QMenu::item { padding: 6px 28px 6px 32px; background: transparent; }
QMenu::item:selected { background-color: $HOVER; color: #FFFFFF; }
QMenu::item:disabled { color: $TEXT_MUTED; }
QMenu::icon { padding-left: 8px; }
QMenu::separator { height: 1px; background: $LINE; margin: 4px 8px; }
QMenu::right-arrow { image: url(:/skin/images/controls/menu_arrow.svg); width: 12px; height: 12px; }
#CConvertPlaybackMenuWidgetUi, #CPrecisePositionMenuWidgetClassUi { background-color: $RAISED; }
#CConvertPlaybackMenuWidgetUi QLabel { color: $TEXT_DIM; }
QCalendarWidget QWidget { background-color: $RAISED; alternate-background-color: $PANEL; }
QCalendarWidget QAbstractItemView:enabled {
    color: $TEXT; selection-background-color: $ACCENT_LO; selection-color: #FFFFFF; }
QCalendarWidget QAbstractItemView:disabled { color: $DISABLED; }
QCalendarWidget QToolButton { color: $TEXT; padding: 2px 8px; }
#qt_calendar_prevmonth { qproperty-icon: url(:/skin/images/controls/arrow_left.svg); }
#qt_calendar_nextmonth { qproperty-icon: url(:/skin/images/controls/arrow_right.svg); }

/* Custom capture: the picture it names sits on black. */
#CCustomCaptureDialog #m_pLabelPic { background-color: #000000; border: 1px solid $LINE; }

/* ---- Plug-in: home page ------------------------------------------------------------------------- */
#m_pWidgetBigBack {
    background-color: $BASE; }
#m_pWidgetCityPic {
    image: url(:/skin/images/home/area.png); image-position: center; background: transparent; }
/* The bubble holds the headline alone, so that its text sits in the middle of it. */
#m_pLabelDefult {
    color: $TEXT; font-size: 22px; padding: 8px 24px; background-color: rgba(0, 178, 255, 18);
    border: 1px solid rgba(0, 178, 255, 90); border-radius: 10px; }
#m_pWidgetSearch {
    background-color: $PANEL; border: 1px solid $LINE; border-radius: 6px; min-height: 64px; }
#m_pLabelDevice, #m_pLabelTime { color: $TEXT_DIM; }

/* The progress tiles: the title turns red once its kind has found anomalies. */
#ProgressWidget, #m_pWidgetPicWithProgress, #m_pWidgetRight { background: transparent; }
#m_pLabelTitleNormal { color: $TEXT; font-size: 17px; font-weight: bold; }
#m_pLabelTitleAbnormal { color: $ALERT; font-size: 17px; font-weight: bold; }
#m_pLabelTip { image: url(:/skin/images/controls/tip_abnormal.svg); image-position: center; }
#m_pLabelNumNormal { color: $TEXT_DIM; font-size: 14px; }
#m_pLabelProgress {
    color: #FFFFFF; font-size: 18px; font-weight: bold; background-color: rgba(17, 24, 33, 200);
    border: 1px solid $LINE; border-radius: 16px; }

/* ---- Plug-in: result and detail pages ------------------------------------------------------------ */
#m_pWidgetResultBg, #m_pWidgetDetailBg { background-color: $PAGE; }
#m_pWidgetTop { background: transparent; }
#m_pBtnBack { background: transparent; border: none; border-radius: 4px; }
#m_pBtnBack:hover { background-color: $HOVER; }
#m_pLabelHome { color: $TEXT_DIM; font-size: 14px; }
#m_pLabelDetail, #m_pLabelMore { color: $TEXT; font-size: 14px; font-weight: bold; }
#m_pWidgetDetailBg #m_pLabelDetail { color: $TEXT_DIM; font-weight: normal; }
#m_pLabelNextIcon, #m_pLabelNextIcon1, #m_pLabelNextIcon2 {
    image: url(:/skin/images/controls/next.svg); image-position: center; }
#m_pLabelTimeIcon { image: url(:/skin/images/controls/time.svg); image-position: center; }
#m_pWidgetResultBg #m_pLabelTime, #m_pWidgetDetailBg #m_pLabelTime { color: $TEXT_DIM; }
#m_pWidgetResultBg #m_pWidgetLeft, #m_pWidgetDetailBg #m_pWidgetLeft,
#m_pWidgetResultBg #m_pWidgetRight, #m_pWidgetDetailBg #m_pWidgetRight {
    background-color: $BASE; border: 1px solid $RAISED; border-radius: 6px; }
#m_pWidgetDevice, #m_pWidgetLeftBg { background-color: $PANEL; border-radius: 4px; }
#m_pLabelDevTitle, #m_pLabelAlarmType, #m_pLabelSelectDevice { color: $TEXT; font-size: 14px; font-weight: bold; }
#m_pLabelAbnormal { color: $TEXT; font-size: 15px; font-weight: bold; }
#m_pWidgetResult, #m_pWidgetResult1 { background: transparent; }
#m_pWidgetResultBg #m_pWidgetPosition, #m_pWidgetResultBg #m_pWidgetStreet,
#m_pWidgetResultBg #m_pWidgetLift, #m_pWidgetResultBg #m_pWidgetAccess {
    background: transparent; border-bottom: 1px solid $RAISED; }
#m_pWidgetExport { background: transparent; }
#m_pLabelLine { background-color: $LINE; }
#m_pToolExport { color: $ACCENT; background: transparent; border: none; padding: 2px 6px; }
#m_pToolExport:hover { color: $ACCENT_HI; background-color: $HOVER; }
#m_pToolExport:disabled { color: $TEXT_MUTED; }
#m_pWidgetDetailBg #m_pWidgetBottom { background: transparent; border-top: 1px solid $RAISED; }
#m_pFrameResult, #CDetaiCardList, #pCenterArea { background: transparent; border: none; }
nimbrel--CPageController QPushButton, nimbrel--CPageController QToolButton {
    color: $TEXT; background-color: $PANEL; border: 1px solid $LINE; border-radius: 3px;
    min-width: 26px; min-height: 26px; padding: 0 6px;
}
nimbrel--CPageController QPushButton:hover, nimbrel--CPageController QToolButton:hover { border-color: $ACCENT; }
nimbrel--CPageController QPushButton:checked, nimbrel--CPageController QToolButton:checked {
    color: #FFFFFF; background-color: $ACCENT_LO; border-color: $ACCENT; }
nimbrel--CPageController QPushButton:disabled, nimbrel--CPageController QToolButton:disabled {
    color: $DISABLED; border-color: $RAISED; }

/* Introduction card of a kind, and the event cards. */
#TypeIntroductionCard {
    background-color: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 $RAISED, stop:1 $PANEL);
    border: 1px solid $LINE; border-radius: 6px; }
#m_pLabelTypeName { color: $TEXT; font-size: 13px; font-weight: bold; }
#m_pLabelIntro { color: $TEXT_DIM; font-size: 12px; }
#m_pBtnViewMore { color: $ACCENT; background: transparent; border: none; }
#m_pBtnViewMore:hover { color: $ACCENT_HI; }
#m_pWidgetDeatilBg { background-color: $PANEL; }
#m_pWidgetDeatilBg #m_pLabelCamera { color: $TEXT; font-weight: bold; }
#m_pWidgetDeatilBg #m_pLabelTime { color: $TEXT_DIM; font-size: 12px; }
#m_pWidgetDeatilBg #m_pLabelType { color: $ACCENT_HI; font-size: 12px; }
#CBlankPictureFrame { background: transparent; border: 1px dashed $LINE; border-radius: 6px; }
#m_pDataLabel { color: $TEXT_DIM; }

/* Export range chooser: it paints its own body; the radio buttons sit on it. */
#CExportWidget #frame { background: transparent; border: none; }
#CExportWidget QRadioButton { color: $TEXT; min-height: 24px; }

/* ---- Plug-in: event pop-up and its clip player ----------------------------------------------- */
#m_pWidgetDetail { background-color: $BASE; border: 1px solid $RAISED; border-radius: 6px; }
#labelEvtDetail {
    color: $TEXT; font-size: 15px; font-weight: bold; border-bottom: 1px solid $LINE; }
#labelDetail_1, #labelDetail_4, #labelDetail_5 { color: $TEXT_DIM; }
#labelSource, #labelTime { color: $TEXT; }
#labelEventType { color: $ACCENT_HI; font-weight: bold; }
#m_pLabelShowPic { background-color: #000000; border: 1px solid $RAISED; color: $TEXT_MUTED; }
#widOperation { background: transparent; }

#m_pWidgetPlayWnd { background-color: #000000; }
#m_pBtnStartPlay {
    background: transparent; border: none; image: url(:/skin/images/playbar/start_nor.svg); }
#m_pBtnStartPlay:hover { background: transparent; image: url(:/skin/images/playbar/start_hover.svg); }
#m_pBtnStartPlay:pressed { background: transparent; image: url(:/skin/images/playbar/start_pressed.svg); }
#PlayBtnFrame, #m_pWidgetBack {
    background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 $RAISED, stop:1 $PANEL); }
#m_pMidBtnFrame { background: transparent; border: none; }
#m_pLabelSpeed { color: $TEXT; font-size: 12px; }
$PLAYBAR_BUTTONS
/* The volume pop-up above the sound button. */
#CVolumeWidgetUi { background-color: $RAISED; border: 1px solid $LINE; }
""")

# Play bar buttons by object name, with the image for each state.
PLAYBAR = {
    "m_pBtnPlay": "play", "m_pBtnNormal": "play", "m_pBtnPause": "pause", "m_pBtnStop": "stop",
    "m_pBtnFrame": "frame", "m_pBtnSlower": "slower", "m_pBtnFaster": "faster",
    "m_pBtnEnlarge": "enlarge", "m_pBtnRestore": "restore",
    # The sound starts closed, so the button's first name shows the closed look.
    "m_pBtnVolumnCtrl": "volume_close", "m_pBtnVolumnCtrlClose": "volume_close",
    "m_pBtnVolumnCtrlOpen": "volume_open",
    "m_pBtnVolumnClose": "volume_close_small", "m_pBtnVolumnOpen": "volume_open_small",
}
STATES = (("", "nor"), (":hover", "hover"), (":pressed", "pressed"), (":disabled", "dis"))


def _playbar_rules():
    rules = []
    for name, image in PLAYBAR.items():
        for pseudo, state in STATES:
            extra = " background: transparent; border: none;" if not pseudo else ""
            rules.append(f"#{name}{pseudo} {{{extra} image: url(:/skin/images/playbar/{image}_{state}.svg); }}")
    return "\n".join(rules)


def dark_skin():
    palette = {k: v for k, v in vars(svgkit).items() if k.isupper() and isinstance(v, str) and v.startswith("#")}
    write(os.path.join(SKIN, "dark.qss"), SHEET.substitute(palette, PLAYBAR_BUTTONS=_playbar_rules()))
