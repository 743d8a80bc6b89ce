#pragma once

#include <QPushButton>

namespace Quilvane {

// The toolkit's plain button; the skin styles it by its object name.
class CPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit CPushButton(QWidget* parent = nullptr);
    explicit CPushButton(const QString& text, QWidget* parent = nullptr);
};

// The button of a form's main command, drawn in the skin's accent colour.
class CCommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CCommandButton(QWidget* parent = nullptr);
    explicit CCommandButton(const QString& text, QWidget* parent = nullptr);
};

} // namespace Quilvane
