/*
 * Animates through the style sheet: each timer tick raises the frame number and sets the picture
 * of that number as background.
 */
#include "Patrolvista/ui/PngRollWidget.h"

#include "ui_PngRollWidget.h"

#include <QTimer>

namespace Patrolvue {

CPngRollWidget::CPngRollWidget(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::PngRollWidget>()) {
    m_pUi->setupUi(this);
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(kIntervalMs);
    connect(m_pTimer, &QTimer::timeout, this, &CPngRollWidget::onRollTimeOut);
    showFrame(m_iFrame);
}

CPngRollWidget::~CPngRollWidget() = default;

void CPngRollWidget::start() {
    // Only the number is reset; the picture changes at the first tick, 50 ms later, to frame 2.
    m_iFrame = kFirstFrame;
    m_pTimer->start();
}

void CPngRollWidget::stop() {
    m_pTimer->stop();
    m_iFrame = kFirstFrame;
    showFrame(m_iFrame);
}

void CPngRollWidget::onRollTimeOut() {
    ++m_iFrame;
    showFrame(m_iFrame);
    // Frame 30 is already on show here; the next tick raises 1 to 2, so the order runs 29, 30, 2,
    // 3.
    if (m_iFrame == kLastFrame) {
        m_iFrame = kFirstFrame;
    }
}

void CPngRollWidget::showFrame(int iFrame) {
    setStyleSheet(
        QStringLiteral("QWidget#m_pWidgetPngBg{border-image:url(:/SearchGif/Images/Patrolvista/SearchGif/") +
        QString::number(iFrame) + QStringLiteral(".png);}"));
}

} // namespace Patrolvue
