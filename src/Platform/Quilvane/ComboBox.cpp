#include "Quilvane/ComboBox.h"

namespace Quilvane {

CComboBox::CComboBox(QWidget* parent) : QComboBox(parent) {
    setCursor(Qt::PointingHandCursor);
}

} // namespace Quilvane
