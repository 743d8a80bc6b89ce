#include "Quilvane/Slider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

namespace Quilvane {

CSlider::CSlider(QWidget* parent) : CSlider(Qt::Horizontal, parent) {}

CSlider::CSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {
    connect(this, &QSlider::sliderMoved, this, [this] { showValueTip(); });
}

void CSlider::SetToolTipVisible(bool visible) {
    m_bToolTipVisible = visible;
    if (!visible) {
        QToolTip::hideText();
    }
}

void CSlider::showValueTip() {
    if (!m_bToolTipVisible) {
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    QToolTip::showText(mapToGlobal(handle.topRight()), QString::number(value()), this);
}

void CSlider::mouseReleaseEvent(QMouseEvent* event) {
    QSlider::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && isEnabled()) {
        emit SignalValueChangedReleased(value());
    }
}

void CSlider::keyReleaseEvent(QKeyEvent* event) {
    QSlider::keyReleaseEvent(event);
    if (!event->isAutoRepeat() && isEnabled()) {
        emit SignalValueChangedReleased(value());
    }
}

} // namespace Quilvane
