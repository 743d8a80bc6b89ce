#include "Nimbrel/AITreeViewDelegate.h"

#include "Glassmoor/ModelRoles.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPixmap>

namespace nimbrel {

CAIAbstractItemViewDelegate::CAIAbstractItemViewDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void CAIAbstractItemViewDelegate::initStyleOption(QStyleOptionViewItem* option,
                                                  const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!m_bHoverHighlight) {
        option->state &= ~QStyle::State_MouseOver;
    }
}

CAITreeViewWithRightPixmapDelegate::CAITreeViewWithRightPixmapDelegate(QAbstractItemView* view,
                                                                       bool rowHeightFromStyle)
    : CAIAbstractItemViewDelegate(view), m_bRowHeightFromStyle(rowHeightFromStyle) {}

void CAITreeViewWithRightPixmapDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const {
    const QPixmap pixmap = index.data(Glassmoor::ModelRole::kPreviewPixmap).value<QPixmap>();
    if (pixmap.isNull()) {
        CAIAbstractItemViewDelegate::paint(painter, option, index);
        return;
    }
    // The text gives way to the pixmap, so that a long name never runs under it.
    QStyleOptionViewItem textOption(option);
    textOption.rect.setRight(option.rect.right() - pixmap.width() - 2 * kPixmapMargin);
    CAIAbstractItemViewDelegate::paint(painter, textOption, index);
    const QPoint corner(option.rect.right() - pixmap.width() - kPixmapMargin,
                        option.rect.top() + (option.rect.height() - pixmap.height()) / 2);
    painter->drawPixmap(corner, pixmap);
}

QSize CAITreeViewWithRightPixmapDelegate::sizeHint(const QStyleOptionViewItem& option,
                                                   const QModelIndex& index) const {
    QSize size = CAIAbstractItemViewDelegate::sizeHint(option, index);
    if (!m_bRowHeightFromStyle) {
        const QPixmap pixmap = index.data(Glassmoor::ModelRole::kPreviewPixmap).value<QPixmap>();
        size.setHeight(std::max(size.height(), pixmap.height()));
    }
    return size;
}

} // namespace nimbrel
