#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace nimbrel {

// The toolkit's delegate base for its tree views.
class CAIAbstractItemViewDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CAIAbstractItemViewDelegate(QObject* parent = nullptr);

    // Whether a row under the mouse is drawn as hovered.
    bool m_bHoverHighlight = true;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// Draws a row as usual and, at its right end, the pixmap that the row holds in the preview role.
class CAITreeViewWithRightPixmapDelegate : public CAIAbstractItemViewDelegate {
    Q_OBJECT
public:
    // `rowHeightFromStyle` keeps the style's row height; otherwise rows are as high as the pixmap.
    CAITreeViewWithRightPixmapDelegate(QAbstractItemView* view, bool rowHeightFromStyle);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static constexpr int kPixmapMargin = 6;
    bool m_bRowHeightFromStyle = true;
};

} // namespace nimbrel
