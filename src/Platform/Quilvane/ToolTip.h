#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace Quilvane {

// The toolkit's tool tips.
class CToolTip {
public:
    static void ShowText(const QPoint& globalPosition, const QString& text, QWidget* widget = nullptr);
    // The text of the tool tip shown last.
    static QString LastText();

    CToolTip() = delete;
};

} // namespace Quilvane
