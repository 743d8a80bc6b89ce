#include "Nimbrel/AITreeView.h"

#include "Nimbrel/AITreeViewDelegate.h"

#include <QContextMenuEvent>
#include <QHeaderView>

namespace nimbrel {

CAITreeView::CAITreeView(QWidget* parent) : QTreeView(parent) {
    setFrameShape(QFrame::NoFrame);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformRowHeights(true);
    header()->setStretchLastSection(true);
}

CAIExpandTreeView::CAIExpandTreeView(QWidget* parent) : CAITreeView(parent) {}

void CAIExpandTreeView::SetDelegate(bool useToolkitDelegate) {
    if (useToolkitDelegate) {
        setItemDelegate(new CAITreeViewWithRightPixmapDelegate(this, false));
    }
}

void CAIExpandTreeView::CloseDefaultContextMenu(bool close) {
    m_bDefaultContextMenu = !close;
}

void CAIExpandTreeView::setModel(QAbstractItemModel* model) {
    CAITreeView::setModel(model);
    if (model == nullptr) {
        return;
    }
    expandAll();
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent) {
        expand(parent);
        expandAll();
    });
    connect(model, &QAbstractItemModel::modelReset, this, &QTreeView::expandAll);
}

void CAIExpandTreeView::contextMenuEvent(QContextMenuEvent* event) {
    if (!m_bDefaultContextMenu) {
        event->ignore();
        return;
    }
    CAITreeView::contextMenuEvent(event);
}

} // namespace nimbrel
