#pragma once

#include <QRegularExpressionValidator>

namespace Quilvane {

// Accepts a file name of at most `maxLength` characters: nothing that a file name may not hold, and no
// path separator, so a name never leads out of its folder.
class CRegExpValidator : public QRegularExpressionValidator {
    Q_OBJECT
public:
    CRegExpValidator(int maxLength, QObject* parent);
};

} // namespace Quilvane
