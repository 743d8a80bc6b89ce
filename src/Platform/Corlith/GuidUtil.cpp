#include "Corlith/GuidUtil.h"

#include <QUuid>

namespace Corlith::GuidUtil {

std::string CreateGuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString();
}

} // namespace Corlith::GuidUtil
