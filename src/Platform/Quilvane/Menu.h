#pragma once

#include <QMenu>

namespace Quilvane {

// The toolkit's styled menu.
class CMenu : public QMenu {
    Q_OBJECT
public:
    explicit CMenu(QWidget* parent = nullptr);
};

} // namespace Quilvane
