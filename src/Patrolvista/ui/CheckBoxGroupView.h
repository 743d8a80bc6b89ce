#pragma once

#include "Nimbrel/AITreeView.h"

#include <QModelIndex>

namespace Patrolvue {

// The camera tree of the detail page's filter: a click checks or unchecks a camera, or every camera of
// an area at its check box, and Shift works on the selection. No more cameras can be checked than the
// model's check limit (its header data of section 0 in the check-limit role).
class CCheckBoxGroupView : public nimbrel::CAIExpandTreeView {
    Q_OBJECT
public:
    explicit CCheckBoxGroupView(QWidget* parent = nullptr);

signals:
    void SignalSendModelIndex(QModelIndex miIndex);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    bool limitReached() const;
    void clickSelection();
    void clickIndex(const QModelIndex& index, const QPoint& position);
    bool onCheckIndicator(const QModelIndex& index, const QPoint& position) const;
    // Gives the state to the leaves below `index` (or to `index` itself); false once the limit stops it.
    bool setCheckStateRecursive(const QModelIndex& index, int state);
};

} // namespace Patrolvue
