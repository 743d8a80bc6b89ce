#pragma once

#include "Quilvane/MultiPairData.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

namespace Quilvane {

// The toolkit's styled menu.
class CMenu : public QMenu {
    Q_OBJECT
public:
    explicit CMenu(QWidget* parent = nullptr);
};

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

// A menu whose content is a form rather than a list of items. A subclass builds its form into
// GetContentWidget().
class CWidgetMenu : public CMenu {
    Q_OBJECT
public:
    explicit CWidgetMenu(QWidget* parent = nullptr);

    QWidget* GetContentWidget() const { return m_pContent; }

private:
    QWidget* m_pContent;
};

} // namespace Quilvane
