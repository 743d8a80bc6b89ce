#pragma once

#include <QComboBox>
#include <QDateTime>
#include <QIntValidator>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QWidget>

class QCalendarWidget;
class QTimeEdit;

namespace Quilvane {

// The toolkit's combo box; items carry their code as user data.
class CComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CComboBox(QWidget* parent = nullptr);
};

// The toolkit's line edit, which takes a validator as its input filter.
class CValidateLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CValidateLineEdit(QWidget* parent = nullptr);
};

// Accepts whole numbers from bottom to top.
class CIntValidator : public QIntValidator {
    Q_OBJECT
public:
    CIntValidator(int bottom, int top, QObject* parent);
};

// Accepts a file name of at most `maxLength` characters: nothing that a file name may not hold, and no
// path separator, so a name never leads out of its folder.
class CRegExpValidator : public QRegularExpressionValidator {
    Q_OBJECT
public:
    CRegExpValidator(int maxLength, QObject* parent);
};

// A date-and-time picker: a calendar, a time field and a confirm button, which reports the choice.
class CCalendarTimeWidget : public QWidget {
    Q_OBJECT
public:
    explicit CCalendarTimeWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void SetDateTime(const QDateTime& dateTime);
    QDateTime GetDateTime() const;
    // Reports the current choice, as the confirm button does.
    void Confirm();

signals:
    void SignalDateChanged(const QDateTime& dateTime);

private:
    QCalendarWidget* m_pCalendar;
    QTimeEdit* m_pTime;
};

// The toolkit's tool tips.
class CToolTip {
public:
    static void ShowText(const QPoint& globalPosition, const QString& text, QWidget* widget = nullptr);
    // The text of the tool tip shown last.
    static QString LastText();

    CToolTip() = delete;
};

} // namespace Quilvane
