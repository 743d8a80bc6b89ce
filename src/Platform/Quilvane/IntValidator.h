#pragma once

#include <QIntValidator>

namespace Quilvane {

// Accepts whole numbers from bottom to top.
class CIntValidator : public QIntValidator {
    Q_OBJECT
public:
    CIntValidator(int bottom, int top, QObject* parent) : QIntValidator(bottom, top, parent) {}
};

} // namespace Quilvane
