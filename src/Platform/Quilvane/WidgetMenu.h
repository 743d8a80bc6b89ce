#pragma once

#include "Quilvane/Menu.h"

namespace Quilvane {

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
