#include "Quilvane/RegExpValidator.h"

namespace Quilvane {

CRegExpValidator::CRegExpValidator(int maxLength, QObject* parent)
    : QRegularExpressionValidator(
          QRegularExpression(QStringLiteral("[^\\\\/:*?\"<>|\\x00-\\x1f]{0,%1}").arg(maxLength)), parent) {}

} // namespace Quilvane
