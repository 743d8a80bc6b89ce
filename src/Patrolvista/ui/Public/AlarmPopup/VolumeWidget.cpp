/*
 * Holds the sound state and the volume slider of a pop-up and reports what happens to them. A new
 * state enters through setSoundOpened, which restyles the button, enables or disables the slider
 * and then emits. A click on the sound button changes nothing here; it is passed on, and the
 * receiver decides whether to call setSoundOpened.
 */
#include "Patrolvista/ui/Public/AlarmPopup/VolumeWidget.h"

#include "Patrolvista/ui/Public/AlarmPopup/VolumeButton.h"
#include "Quilvane/WidgetUtil.h"
#include "ui_VolumeWidget.h"

#include <QMouseEvent>
#include <QSignalBlocker>

namespace Patrolvue {

CVolumeWidget::CVolumeWidget(CVolumeButton* parent)
    : QFrame(parent, Qt::Popup), m_pUi(std::make_unique<Ui::CVolumeWidgetUi>()) {
    m_pUi->setupUi(this);
    setFixedSize(kWidth, kHeight);
    // A window does not take font and palette from its parent unless this is set.
    setAttribute(Qt::WA_WindowPropagation);
    connect(m_pUi->m_pVolumeSlider, &Quilvane::CSlider::SignalValueChangedReleased, this,
            &CVolumeWidget::SignalVolumeValueChanged);
    connect(m_pUi->m_pVolumnBtn, &QToolButton::clicked, this, &CVolumeWidget::SignalSoundBtnClicked);
    connect(m_pUi->m_pVolumeSlider, &QSlider::valueChanged, this, &CVolumeWidget::SignalValueChanged);
    updateSoundState();
}

CVolumeWidget::~CVolumeWidget() = default;

bool CVolumeWidget::setSoundOpened(bool bOpened) {
    // Setting the shown state again emits nothing, so a listener that answers SignalSoundOpened by
    // setting the same state cannot start a loop.
    if (m_bSoundOpened == bOpened) {
        return false;
    }
    m_bSoundOpened = bOpened;
    updateSoundState();
    emit SignalSoundOpened(bOpened);
    return true;
}

int CVolumeWidget::getVolumeValue() const {
    return m_pUi->m_pVolumeSlider->value();
}

void CVolumeWidget::setVolumeRange(int iMin, int iMax) {
    // Nothing is blocked here: a value outside the new range is clamped by the slider and
    // SignalValueChanged follows. At 80, a range of 0 to 50 moves it to 50.
    m_pUi->m_pVolumeSlider->setRange(iMin, iMax);
}

void CVolumeWidget::setToolTipVisible(bool bVisible) {
    m_pUi->m_pVolumeSlider->SetToolTipVisible(bVisible);
}

void CVolumeWidget::setSoundBtnVisible(bool bVisible) {
    m_pUi->m_pVolumnBtn->setVisible(bVisible);
}

QIcon CVolumeWidget::soundBtnIcon() const {
    return m_pUi->m_pVolumnBtn->icon();
}

void CVolumeWidget::setVolumeValue(int iValue) {
    m_pUi->m_pVolumeSlider->setValue(iValue);
}

void CVolumeWidget::OnVolumeValueChanged(int iValue) {
    // setValue would otherwise come back out as SignalValueChanged. The slider still redraws,
    // since that does not depend on its signals.
    const QSignalBlocker blocker(m_pUi->m_pVolumeSlider);
    setVolumeValue(iValue);
}

void CVolumeWidget::OnVolumeRangeChanged(int iMin, int iMax) {
    setVolumeRange(iMin, iMax);
}

void CVolumeWidget::updateSoundState() {
    QToolButton* button = m_pUi->m_pVolumnBtn;
    // The object name is what style sheet rules can select on, and a rename takes effect there
    // once the button is polished again. The member pointer is not touched by it.
    button->setObjectName(m_bSoundOpened ? QStringLiteral("m_pBtnVolumnOpen")
                                         : QStringLiteral("m_pBtnVolumnClose"));
    Quilvane::Repolish(button);
    m_pUi->m_pVolumeSlider->setEnabled(m_bSoundOpened);
    update();
}

void CVolumeWidget::mousePressEvent(QMouseEvent* event) {
    // The press that closes the pop-up on its own button must not reach the button, or the button would
    // open the pop-up again at once.
    if (QWidget* button = parentWidget()) {
        // Compared in screen coordinates, because the pop-up and the button lie in different
        // windows.
        const QRect buttonRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (buttonRect.contains(event->globalPos())) {
            setAttribute(Qt::WA_NoMouseReplay);
        }
    }
    QFrame::mousePressEvent(event);
}

void CVolumeWidget::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // The mask is cut from the current rectangle, so it has to be made again whenever the size
    // changes.
    setMask(Quilvane::RoundedRect(rect(), kCornerRadius));
}

} // namespace Patrolvue
