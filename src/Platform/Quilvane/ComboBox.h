#pragma once

#include <QComboBox>

namespace Quilvane {

// The toolkit's drop-down list; the skin styles it by its class.
class CComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CComboBox(QWidget* parent = nullptr);
};

} // namespace Quilvane
