#pragma once

#include "Quilvane/Menu.h"

namespace Reelpane {

// The base of a play window's context menu.
class CBasePlayWndMenu : public Quilvane::CMenu {
    Q_OBJECT
public:
    explicit CBasePlayWndMenu(QWidget* parent) : Quilvane::CMenu(parent) {}

    virtual void UpdateDigitalZoomState(bool bOpen) = 0;

    // Adds a separator unless the menu is empty or already ends with one.
    static void AddSeparator(QMenu* menu);
};

} // namespace Reelpane
