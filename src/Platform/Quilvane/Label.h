#pragma once

#include <QLabel>

namespace Quilvane {

// The toolkit's label. It shows its text as plain text, so that a name from outside never turns into
// markup; a caller that wants rich text says so with setTextFormat.
class CLabel : public QLabel {
    Q_OBJECT
public:
    explicit CLabel(QWidget* parent = nullptr);
    explicit CLabel(const QString& text, QWidget* parent = nullptr);
};

} // namespace Quilvane
