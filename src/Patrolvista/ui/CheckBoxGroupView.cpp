#include "Patrolvista/ui/CheckBoxGroupView.h"

#include "Glassmoor/ModelRoles.h"
#include "Quilvane/ModelUtil.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace Patrolvue {

CCheckBoxGroupView::CCheckBoxGroupView(QWidget* parent) : nimbrel::CAIExpandTreeView(parent) {
    SetDelegate(false);
    CloseDefaultContextMenu(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

bool CCheckBoxGroupView::limitReached() const {
    const QAbstractItemModel* tree = model();
    if (tree == nullptr) {
        return false;
    }
    const QVariant limit = tree->headerData(0, Qt::Horizontal, Glassmoor::ModelRole::kCheckLimit);
    if (!limit.isValid()) {
        return false;
    }
    return Quilvane::GetCheckCount(tree, QModelIndex(), Glassmoor::ModelRole::kNodeType,
                                   static_cast<uint>(Glassmoor::NodeTypeCamera)) >= limit.toInt();
}

void CCheckBoxGroupView::mouseReleaseEvent(QMouseEvent* event) {
    nimbrel::CAIExpandTreeView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || model() == nullptr) {
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        clickSelection();
        return;
    }
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::ControlModifier) {
        clickIndex(indexAt(event->pos()), event->pos());
    }
}

bool CCheckBoxGroupView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // This view checks rows itself on a click; were the delegate to toggle a checkable row too, one click
    // would toggle it twice and change nothing.
    if (event != nullptr &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
         event->type() == QEvent::MouseButtonDblClick)) {
        return false;
    }
    return nimbrel::CAIExpandTreeView::edit(index, trigger, event);
}

void CCheckBoxGroupView::clickSelection() {
    const QModelIndexList selected =
        selectionModel() != nullptr ? selectionModel()->selectedIndexes() : QModelIndexList();
    const auto isChecked = [](const QModelIndex& index) {
        return index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    };
    if (limitReached() || std::all_of(selected.begin(), selected.end(), isChecked)) {
        for (const QModelIndex& index : selected) {
            setCheckStateRecursive(index, Qt::Unchecked);
        }
        return;
    }
    for (const QModelIndex& index : selected) {
        if (!setCheckStateRecursive(index, Qt::Checked)) {
            return;
        }
    }
}

void CCheckBoxGroupView::clickIndex(const QModelIndex& index, const QPoint& position) {
    if (!index.isValid()) {
        return;
    }
    if (model()->hasChildren(index) && !onCheckIndicator(index, position)) {
        return;
    }
    int state = Qt::Checked;
    if (limitReached() || index.data(Qt::CheckStateRole).toInt() == Qt::Checked) {
        state = Qt::Unchecked;
    }
    setCheckStateRecursive(index, state);
    emit SignalSendModelIndex(index);
}

bool CCheckBoxGroupView::onCheckIndicator(const QModelIndex& index, const QPoint& position) const {
    QStyleOptionViewItem option = viewOptions();
    option.rect = visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect indicator = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
    return indicator.contains(position);
}

bool CCheckBoxGroupView::setCheckStateRecursive(const QModelIndex& index, int state) {
    QAbstractItemModel* tree = model();
    const int rows = tree->rowCount(index);
    if (rows > 0) {
        for (int row = 0; row < rows; ++row) {
            if (!setCheckStateRecursive(tree->index(row, 0, index), state)) {
                return false;
            }
        }
        return true;
    }
    if (state == Qt::PartiallyChecked) {
        return true;
    }
    tree->setData(index, state, Qt::CheckStateRole);
    return state == Qt::Unchecked || !limitReached();
}

} // namespace Patrolvue
