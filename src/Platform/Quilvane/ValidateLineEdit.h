#pragma once

#include <QLineEdit>

namespace Quilvane {

// The toolkit's line edit, which takes a validator as its input filter.
class CValidateLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CValidateLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}
};

} // namespace Quilvane
