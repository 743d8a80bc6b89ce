#include "Quilvane/FlowLayout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace Quilvane {

QFlowLayout::QFlowLayout(QWidget* parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent), m_iHSpacing(hSpacing), m_iVSpacing(vSpacing) {
    if (margin >= 0) {
        setContentsMargins(margin, margin, margin, margin);
    }
}

QFlowLayout::~QFlowLayout() {
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void QFlowLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
}

int QFlowLayout::count() const {
    return static_cast<int>(m_items.size());
}

QLayoutItem* QFlowLayout::itemAt(int index) const {
    return m_items.value(index);
}

QLayoutItem* QFlowLayout::takeAt(int index) {
    if (index < 0 || index >= m_items.size()) {
        return nullptr;
    }
    return m_items.takeAt(index);
}

int QFlowLayout::horizontalSpacing() const {
    return m_iHSpacing >= 0 ? m_iHSpacing : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int QFlowLayout::verticalSpacing() const {
    return m_iVSpacing >= 0 ? m_iVSpacing : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

Qt::Orientations QFlowLayout::expandingDirections() const {
    return {};
}

bool QFlowLayout::hasHeightForWidth() const {
    return true;
}

int QFlowLayout::heightForWidth(int width) const {
    return doLayout(QRect(0, 0, width, 0), false);
}

QSize QFlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : m_items) {
        size = size.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize QFlowLayout::sizeHint() const {
    return minimumSize();
}

void QFlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    doLayout(rect, true);
}

int QFlowLayout::doLayout(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem* item : m_items) {
        if (item->widget() != nullptr && item->widget()->isHidden()) {
            continue;
        }
        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + horizontalSpacing();
        if (nextX - horizontalSpacing() > area.right() + 1 && rowHeight > 0) {
            x = area.x();
            y += rowHeight + verticalSpacing();
            nextX = x + hint.width() + horizontalSpacing();
            rowHeight = 0;
        }
        if (apply) {
            item->setGeometry(QRect(QPoint(x, y), hint));
        }
        x = nextX;
        rowHeight = std::max(rowHeight, hint.height());
    }
    const QMargins margins = contentsMargins();
    return y + rowHeight - rect.y() + margins.bottom();
}

int QFlowLayout::smartSpacing(QStyle::PixelMetric metric) const {
    QObject* owner = parent();
    if (owner == nullptr) {
        return -1;
    }
    if (owner->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(owner);
        return widget->style()->pixelMetric(metric, nullptr, widget);
    }
    return static_cast<QLayout*>(owner)->spacing();
}

} // namespace Quilvane
