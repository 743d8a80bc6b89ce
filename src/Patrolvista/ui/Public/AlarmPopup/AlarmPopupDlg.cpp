#include "Patrolvista/ui/Public/AlarmPopup/AlarmPopupDlg.h"

#include "Patrolvista/logical/SearchLogical/SearchDefine.h"
#include "Patrolvista/ui/Public/AlarmPopup/SmartPlayFrame.h"
#include "ui_AlarmPopupDlg.h"

#include <QDateTime>
#include <QHideEvent>

namespace Patrolvue {

namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

QString subTypeOf(const tagAlarmPopupInfo& info) {
    if (!info.strSubType.empty()) {
        return QString::fromStdString(info.strSubType);
    }
    return QString::fromStdString(info.strSubType2);
}

} // namespace

AlarmPopupDlg::AlarmPopupDlg(QWidget* parent)
    : Quilvane::CBaseDialog(parent), m_pUi(std::make_unique<Ui::AlarmPopupDlg>()) {
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("EventInformationCcLyFlSkOL"));
    SetFittedFixedSize(QSize(kWidth, kHeight));
    m_pUi->btnPre->hide();
    m_pUi->btnNext->hide();
    m_pUi->btnExit->setFocusPolicy(Qt::NoFocus);
    SetCloseBtnVisible(true);
    // Qt makes a dialog modal only as it is shown, and the pages show the pop-up before they run it:
    // modal from the start, or it would stay modeless under exec.
    setWindowModality(Qt::ApplicationModal);
    // Both ways out close alike, through onBtnClose, and not by the base dialog's reject.
    disconnect(GetCloseBtn(), &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pUi->btnExit, &QPushButton::clicked, this, &AlarmPopupDlg::onBtnClose);
    connect(GetCloseBtn(), &QPushButton::clicked, this, &AlarmPopupDlg::onBtnClose);
}

AlarmPopupDlg::~AlarmPopupDlg() = default;

CSmartPlayFrame* AlarmPopupDlg::playFrame() const {
    return m_pUi->frameVideo;
}

void AlarmPopupDlg::setEventInfo(const tagAlarmPopupInfo& info, kestrix::ICamera* camera, const qint64& start,
                                 const qint64& stop) {
    m_pUi->labelSource->setText(QString::fromStdString(info.strCameraName));
    m_pUi->labelEventType->setText(getEventDisplayText(info.iSearchKind, subTypeOf(info).toStdString()));
    m_pUi->labelTime->setText(QString::fromStdString(info.strTime));
    // A time that does not parse gives no span of the recording to ask for.
    const bool timeParses = QDateTime::fromString(m_pUi->labelTime->text(), kTimeFormat).isValid();
    m_pUi->frameVideo->SetPlaybackParams(timeParses ? camera : nullptr, start, stop);
    showPicture(info.pixPicture);
    m_pUi->frameVideo->startPlayback();
}

void AlarmPopupDlg::showPicture(const QPixmap& picture) {
    QLabel* label = m_pUi->m_pLabelShowPic;
    label->clear();
    if (picture.isNull()) {
        label->setText(tr("LoadingPicturesFailed"));
        return;
    }
    label->setPixmap(
        picture.scaled(label->width(), label->height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void AlarmPopupDlg::clearEventInfo() {
    m_pUi->labelSource->clear();
    m_pUi->labelEventType->clear();
    m_pUi->labelTime->clear();
    m_pUi->frameVideo->stopPlayback();
    m_pUi->frameVideo->resetPlayback();
    m_pUi->m_pLabelShowPic->clear();
}

void AlarmPopupDlg::showPopup() {
    show();
    // Reused for every event: it comes up over the windows opened since it was last shown. Showing it
    // activates it once it is mapped; asking for that before, X refuses the focus with an error.
    raise();
}

void AlarmPopupDlg::onBtnClose() {
    clearEventInfo();
    accept();
}

void AlarmPopupDlg::hideEvent(QHideEvent* event) {
    Quilvane::CBaseDialog::hideEvent(event);
    // Minimising hides the window too, but the operator means to come back to the same event.
    if (event->spontaneous() || isMinimized()) {
        return;
    }
    clearEventInfo();
}

void AlarmPopupDlg::resizeEvent(QResizeEvent* event) {
    Quilvane::CBaseDialog::resizeEvent(event);
}

} // namespace Patrolvue
