#pragma once

#include <QScrollArea>

namespace Quilvane {

// The toolkit's scroll area: frameless, so that the skin draws what it holds.
class CScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit CScrollArea(QWidget* parent = nullptr);
};

} // namespace Quilvane
