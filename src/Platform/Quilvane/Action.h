#pragma once

#include "Quilvane/MultiPairData.h"

#include <QAction>
#include <QIcon>

namespace Quilvane {

// An item of the toolkit's menus and tool bars, with a store of values by key and a second icon for
// when it shows on a linked tool button.
class CAction : public QAction, public CMultiPairData {
    Q_OBJECT
public:
    explicit CAction(QObject* parent = nullptr);
    CAction(const QString& text, QObject* parent);
    CAction(const QIcon& icon, const QString& text, QObject* parent);

    void setLinkButtonIcon(const QIcon& icon) { m_linkButtonIcon = icon; }
    QIcon linkButtonIcon() const { return m_linkButtonIcon; }

private:
    QIcon m_linkButtonIcon;
};

} // namespace Quilvane
