#pragma once

#include <QComboBox>

namespace Quilvane {

// The toolkit's combo box; items carry their code as user data.
class CComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}
};

} // namespace Quilvane
