#pragma once

#include <QDateTimeEdit>

namespace Quilvane {

// The toolkit's date and time editor: to the second, with a calendar to pick the day from.
class CDateTimeEdit : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit CDateTimeEdit(QWidget* parent = nullptr);
};

} // namespace Quilvane
