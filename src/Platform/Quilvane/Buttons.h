#pragma once

#include <QPushButton>
#include <QToolButton>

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

// The button of a form's lesser commands (Quit, Previous, Next): the plain button's look, kept apart so
// that the skin can tell it from the form's main command.
class CSecondaryButton : public QPushButton {
    Q_OBJECT
public:
    explicit CSecondaryButton(QWidget* parent = nullptr);
    explicit CSecondaryButton(const QString& text, QWidget* parent = nullptr);
};

// A flat button for a bar or a card: an icon, sometimes with a text beside it; the skin gives its looks
// by object name.
class CToolPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit CToolPushButton(QWidget* parent = nullptr);
};

// A tool button that shows only its icon.
class CIconToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit CIconToolButton(QWidget* parent = nullptr);
};

} // namespace Quilvane
