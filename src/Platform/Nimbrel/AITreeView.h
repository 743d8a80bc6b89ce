#pragma once

#include <QTreeView>

namespace nimbrel {

// The toolkit's tree of resources: no frame, no header text of its own, whole rows selected.
class CAITreeView : public QTreeView {
    Q_OBJECT
public:
    explicit CAITreeView(QWidget* parent = nullptr);
};

// A tree that expands every branch as rows arrive, for trees that the operator checks through.
class CAIExpandTreeView : public CAITreeView {
    Q_OBJECT
public:
    explicit CAIExpandTreeView(QWidget* parent = nullptr);

    // True installs the toolkit's own delegate; false keeps the view's.
    void SetDelegate(bool useToolkitDelegate);
    // True leaves context menus to the owner of the view.
    void CloseDefaultContextMenu(bool close);

    void setModel(QAbstractItemModel* model) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool m_bDefaultContextMenu = true;
};

} // namespace nimbrel
