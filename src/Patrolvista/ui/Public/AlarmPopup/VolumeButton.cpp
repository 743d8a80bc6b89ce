/*
 * Ties a tool button to the volume pop-up it owns and keeps the button's icon in step with the
 * sound state. That state lives in the CVolumeWidget alone: openSound and closeSound set it there,
 * and the widget's SignalSoundOpened comes back to change the icon and is passed on. A click on
 * the pop-up's own button takes another path, leaving here as a request without changing the
 * state.
 */
#include "Patrolvista/ui/Public/AlarmPopup/VolumeButton.h"

#include "Patrolvista/ui/Public/AlarmPopup/VolumeWidget.h"
#include "Quilvane/WidgetUtil.h"

namespace Patrolvue {

CVolumeButton::CVolumeButton(QWidget* parent) : QToolButton(parent) {
    m_pVolumeWidget = new CVolumeWidget(this);
    connect(m_pVolumeWidget, &CVolumeWidget::SignalVolumeValueChanged, this,
            &CVolumeButton::SignalVolumeValueChanged);
    connect(m_pVolumeWidget, &CVolumeWidget::SignalSoundBtnClicked, this, &CVolumeButton::OnSoundBtnClicked);
    // Connected ahead of the relay below: Qt calls slots in the order of connection, so outside
    // listeners find the icon already changed.
    connect(m_pVolumeWidget, &CVolumeWidget::SignalSoundOpened, this, &CVolumeButton::OnSoundOpenedChanged);
    connect(m_pVolumeWidget, &CVolumeWidget::SignalSoundOpened, this, &CVolumeButton::SignalSoundOpened);
    connect(m_pVolumeWidget, &CVolumeWidget::SignalValueChanged, this, &CVolumeButton::SignalValueChanged);
    // The widget set up its state before these connections existed, so the first icon has to be
    // fetched by hand.
    OnSoundOpenedChanged(m_pVolumeWidget->isSoundOpened());
}

void CVolumeButton::openSound() {
    m_pVolumeWidget->setSoundOpened(true);
}

void CVolumeButton::closeSound() {
    m_pVolumeWidget->setSoundOpened(false);
}

void CVolumeButton::hideVolumePopup() {
    m_pVolumeWidget->hide();
}

bool CVolumeButton::isSoundOpened() const {
    return m_pVolumeWidget->isSoundOpened();
}

int CVolumeButton::getVolumeValue() const {
    return m_pVolumeWidget->getVolumeValue();
}

void CVolumeButton::setVolumeRange(int iMin, int iMax) {
    m_pVolumeWidget->setVolumeRange(iMin, iMax);
}

void CVolumeButton::setToolTipVisible(bool bVisible) {
    m_pVolumeWidget->setToolTipVisible(bVisible);
}

void CVolumeButton::setSoundBtnVisible(bool bVisible) {
    m_pVolumeWidget->setSoundBtnVisible(bVisible);
}

// Starts from the icon of the pop-up's button and replaces it when an icon is set for this state.
// The widget restyles its button before it emits, so the icon is read after the restyling.
void CVolumeButton::OnSoundOpenedChanged(bool bOpened) {
    QIcon icon = m_pVolumeWidget->soundBtnIcon();
    const QIcon& stateIcon = bOpened ? m_iconOpen : m_iconClose;
    if (!stateIcon.isNull()) {
        icon = stateIcon;
    }
    setIcon(icon);
}

void CVolumeButton::OnSoundBtnClicked() {
    // Only a wish: the state changes when the player confirms it.
    emit SignalSoundOpened(!m_pVolumeWidget->isSoundOpened());
}

void CVolumeButton::mousePressEvent(QMouseEvent* event) {
    QToolButton::mousePressEvent(event);
    showVolumePopup();
}

// The pop-up is a window of its own, which Qt does not hide along with its parent widget.
void CVolumeButton::hideEvent(QHideEvent* event) {
    hideVolumePopup();
    QToolButton::hideEvent(event);
}

void CVolumeButton::showVolumePopup() {
    // Centred over the button with its lower edge at the button's top: a button 24 wide under a
    // pop-up of 30 by 128 gives (-3, -128). The widget fixes its size in its constructor, so this
    // holds before the first show.
    const QPoint local((width() - m_pVolumeWidget->width()) / 2, -m_pVolumeWidget->height());
    const QRect wanted(mapToGlobal(local), m_pVolumeWidget->size());
    QPoint position = wanted.topLeft();
    const QRect available = Quilvane::GetAvailableGeometry(wanted, this);
    if (available.topLeft() != position) {
        position = available.topLeft();
    }
    m_pVolumeWidget->move(position);
    m_pVolumeWidget->show();
}

} // namespace Patrolvue
