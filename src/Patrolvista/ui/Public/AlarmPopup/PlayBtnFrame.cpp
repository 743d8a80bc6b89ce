#include "Patrolvista/ui/Public/AlarmPopup/PlayBtnFrame.h"

#include "Patrolvista/ui/Public/AlarmPopup/VolumeButton.h"
#include "Patrolvista/ui/Public/AlarmPopup/VolumeWidget.h"
#include "Quilvane/Buttons.h"
#include "Quilvane/Label.h"
#include "Quilvane/WidgetUtil.h"

#include <QFrame>
#include <QHBoxLayout>

#include <array>

namespace Patrolvue {

namespace {
// Relative widths of the bar's parts.
constexpr int kEdgeStretch = 8;
constexpr int kButtonStretch = 24;
constexpr int kGapStretch = 70;
constexpr int kMidStretch = 184;
} // namespace

CPlayBtnFrame::CPlayBtnFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PlayBtnFrame"));
    auto* barLayout = new QHBoxLayout(this);
    barLayout->setContentsMargins(0, 0, 0, 0);
    m_pWidgetBack = new QWidget(this);
    m_pWidgetBack->setObjectName(QStringLiteral("m_pWidgetBack"));
    barLayout->addWidget(m_pWidgetBack);
    m_pBackLayout = new QHBoxLayout(m_pWidgetBack);
    m_pBackLayout->setContentsMargins(0, 0, 0, 0);
    m_pMidBtnFrame = new QFrame(m_pWidgetBack);
    m_pMidBtnFrame->setObjectName(QStringLiteral("m_pMidBtnFrame"));
    m_pMidLayout = new QHBoxLayout(m_pMidBtnFrame);
    m_pMidLayout->setContentsMargins(0, 0, 0, 0);

    m_pBtnPlay = makeButton("m_pBtnPlay", tr("PlayVideo"));
    m_pBtnNormal = makeButton("m_pBtnNormal", tr("PlayVideo"));
    m_pBtnPause = makeButton("m_pBtnPause", tr("Pause"));
    m_pBtnStop = makeButton("m_pBtnStop", tr("Stop"));
    m_pBtnStop->hide();
    m_pBtnFrame = makeButton("m_pBtnFrame", tr("SingleFrame"));
    m_pBtnSlower = makeButton("m_pBtnSlower", tr("SlowForward"));
    m_pLabelSpeed = new Quilvane::CLabel(speedLevelText(kNormalSpeedLevel), m_pMidBtnFrame);
    m_pLabelSpeed->setObjectName(QStringLiteral("m_pLabelSpeed"));
    m_pLabelSpeed->setFixedSize(kSpeedLabelWidth, kButtonSize);
    m_pLabelSpeed->setAlignment(Qt::AlignCenter);
    m_pBtnFaster = makeButton("m_pBtnFaster", tr("FastForward"));
    m_pBtnMax = new Quilvane::CToolPushButton(m_pWidgetBack);
    m_pBtnMax->setFixedSize(kButtonSize, kButtonSize);
    m_pBtnMax->hide();
    m_pBtnVolumnCtrl = new CVolumeButton(m_pWidgetBack);
    m_pBtnVolumnCtrl->setObjectName(QStringLiteral("m_pBtnVolumnCtrl"));
    m_pBtnVolumnCtrl->setFixedSize(kButtonSize, kButtonSize);
    m_pBtnVolumnCtrl->setToolTip(tr("AudioOn"));

    for (QWidget* widget : std::array<QWidget*, 7>{m_pBtnPlay, m_pBtnPause, m_pBtnNormal, m_pBtnFrame,
                                                   m_pBtnSlower, m_pLabelSpeed, m_pBtnFaster}) {
        m_pMidLayout->addWidget(widget, kButtonStretch);
    }
    m_pBackLayout->addStretch(kEdgeStretch);
    m_pBackLayout->addWidget(m_pBtnVolumnCtrl, kButtonStretch);
    m_pBackLayout->addStretch(kGapStretch);
    m_pBackLayout->addWidget(m_pMidBtnFrame, kMidStretch);
    m_pBackLayout->addStretch(kGapStretch);
    m_pBackLayout->addWidget(m_pBtnMax, kButtonStretch);
    m_pBackLayout->addStretch(kEdgeStretch);

    setFixedHeight(kBarHeight);
    setPlayState(PlayStateIdle);
    updateMaxBtnLook(m_bMax);
    initConnections();
}

Quilvane::CToolPushButton* CPlayBtnFrame::makeButton(const char* objectName, const QString& toolTip) {
    auto* button = new Quilvane::CToolPushButton(m_pMidBtnFrame);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setToolTip(toolTip);
    return button;
}

bool CPlayBtnFrame::allButtonsExist() const {
    return m_pBtnPlay != nullptr && m_pBtnNormal != nullptr && m_pBtnPause != nullptr &&
           m_pBtnStop != nullptr && m_pBtnFrame != nullptr && m_pBtnSlower != nullptr &&
           m_pBtnFaster != nullptr && m_pBtnMax != nullptr && m_pBtnVolumnCtrl != nullptr &&
           m_pLabelSpeed != nullptr;
}

void CPlayBtnFrame::initConnections() {
    if (!allButtonsExist()) {
        return;
    }
    connect(m_pBtnPlay, &QPushButton::clicked, this, &CPlayBtnFrame::SignalBtnPlayClicked);
    connect(m_pBtnNormal, &QPushButton::clicked, this, &CPlayBtnFrame::OnNormal);
    connect(m_pBtnPause, &QPushButton::clicked, this, &CPlayBtnFrame::OnPause);
    connect(m_pBtnStop, &QPushButton::clicked, this, &CPlayBtnFrame::SignalBtnStopClicked);
    connect(m_pBtnFrame, &QPushButton::clicked, this, &CPlayBtnFrame::OnFrame);
    connect(m_pBtnSlower, &QPushButton::clicked, this, &CPlayBtnFrame::SignalBtnSlowerClicked);
    connect(m_pBtnFaster, &QPushButton::clicked, this, &CPlayBtnFrame::SignalBtnFasterClicked);
    connect(m_pBtnMax, &QPushButton::clicked, this, &CPlayBtnFrame::onBtnMaxClicked);
    connect(m_pBtnVolumnCtrl, &CVolumeButton::SignalVolumeValueChanged, this,
            &CPlayBtnFrame::SignalVolumeValueChanged);
    connect(m_pBtnVolumnCtrl, &CVolumeButton::SignalSoundOpened, this, &CPlayBtnFrame::SignalSoundOpened);
}

bool CPlayBtnFrame::setPlayState(int iState) {
    if (!allButtonsExist()) {
        return false;
    }
    switch (iState) {
    case PlayStateIdle:
    case PlayStateReady:
        resetSpeedLevel();
        m_pBtnPlay->show();
        m_pBtnPlay->setEnabled(iState == PlayStateReady);
        m_pBtnNormal->hide();
        m_pBtnPause->hide();
        return setControlsEnabled(false);
    case PlayStatePlaying:
        m_pBtnPlay->hide();
        m_pBtnPlay->setEnabled(false);
        m_pBtnNormal->hide();
        m_pBtnPause->show();
        return setControlsEnabled(true);
    default:
        return false;
    }
}

void CPlayBtnFrame::resetSpeedLevel() {
    m_iSpeedLevel = kNormalSpeedLevel;
    updateSpeedLabel();
}

bool CPlayBtnFrame::setControlsEnabled(bool bEnabled) {
    if (!allButtonsExist()) {
        return false;
    }
    for (QWidget* widget : std::array<QWidget*, 7>{m_pBtnNormal, m_pBtnPause, m_pBtnStop, m_pBtnFrame,
                                                   m_pBtnSlower, m_pBtnFaster, m_pBtnVolumnCtrl}) {
        widget->setEnabled(bEnabled);
    }
    m_pBtnVolumnCtrl->hideVolumePopup();
    repolishVolumeButton();
    return true;
}

void CPlayBtnFrame::setSpeedLevel(int iLevel) {
    // Taken as unsigned, so that a negative level is out of range as well.
    const auto level = static_cast<unsigned int>(iLevel);
    if (level > static_cast<unsigned int>(kFastestSpeedLevel)) {
        m_pBtnSlower->setEnabled(false);
        m_pBtnFaster->setEnabled(false);
        return;
    }
    m_pBtnSlower->setEnabled(iLevel != kSlowestSpeedLevel);
    m_pBtnFaster->setEnabled(iLevel != kFastestSpeedLevel);
    m_iSpeedLevel = iLevel;
    updateSpeedLabel();
}

void CPlayBtnFrame::speedUp() {
    setSpeedLevel(m_iSpeedLevel + 1);
}

void CPlayBtnFrame::speedDown() {
    setSpeedLevel(m_iSpeedLevel - 1);
}

void CPlayBtnFrame::updateSpeedLabel() {
    m_pLabelSpeed->setText(speedLevelText(m_iSpeedLevel));
}

QString CPlayBtnFrame::speedLevelText(int iLevel) {
    static const std::array<const char*, 7> kTexts{"1/8x", "1/4x", "1/2x", "1x", "2x", "4x", "8x"};
    if (iLevel < 0 || iLevel >= static_cast<int>(kTexts.size())) {
        return {};
    }
    return QString::fromLatin1(kTexts[static_cast<std::size_t>(iLevel)]);
}

void CPlayBtnFrame::OnNormal() {
    if (!allButtonsExist()) {
        return;
    }
    m_pBtnPlay->hide();
    m_pBtnPlay->setEnabled(false);
    m_pBtnNormal->hide();
    m_pBtnPause->show();
    if (setControlsEnabled(true)) {
        emit SignalBtnNormalClicked();
    }
}

void CPlayBtnFrame::OnPause() {
    m_pBtnNormal->show();
    m_pBtnPause->hide();
    // A paused clip is resumed before it steps or changes pace.
    m_pBtnFrame->setEnabled(false);
    m_pBtnSlower->setEnabled(false);
    m_pBtnFaster->setEnabled(false);
    emit SignalBtnPauseClicked();
}

void CPlayBtnFrame::OnFrame() {
    m_pBtnNormal->show();
    m_pBtnPause->hide();
    m_pBtnSlower->setEnabled(true);
    m_pBtnFaster->setEnabled(true);
    resetSpeedLevel();
    emit SignalBtnFrameClicked();
}

void CPlayBtnFrame::OnVolumeChanged(int iValue) {
    m_pBtnVolumnCtrl->volumeWidget()->setVolumeValue(iValue);
}

void CPlayBtnFrame::onBtnMaxClicked() {
    m_bMax = !m_bMax;
    updateMaxBtnLook(m_bMax);
    emit signalBtnMaxClicked(m_bMax);
}

void CPlayBtnFrame::setMaxBtnState(bool bMax) {
    updateMaxBtnLook(bMax);
    m_bMaxLocked = true;
}

void CPlayBtnFrame::updateMaxBtnLook(bool bMax) {
    if (m_bMaxLocked || m_pBtnMax == nullptr) {
        return;
    }
    m_pBtnMax->setObjectName(bMax ? QStringLiteral("m_pBtnRestore") : QStringLiteral("m_pBtnEnlarge"));
    m_pBtnMax->setToolTip(bMax ? tr("Restore") : tr("Zoom-in"));
    Quilvane::Repolish(m_pBtnMax);
}

void CPlayBtnFrame::setSoundOpened(bool bOpen) {
    m_pBtnVolumnCtrl->setToolTip(bOpen ? tr("CloseVoice") : tr("AudioOn"));
    m_pBtnVolumnCtrl->setObjectName(bOpen ? QStringLiteral("m_pBtnVolumnCtrlOpen")
                                          : QStringLiteral("m_pBtnVolumnCtrlClose"));
    if (bOpen) {
        m_pBtnVolumnCtrl->openSound();
    } else {
        m_pBtnVolumnCtrl->closeSound();
    }
    repolishVolumeButton();
}

void CPlayBtnFrame::repolishVolumeButton() {
    Quilvane::Repolish(m_pBtnVolumnCtrl);
    update();
}

} // namespace Patrolvue
