#pragma once

#include "Patrolvista/logical/SearchLogical/SearchDefine.h"

#include <QPixmap>

#include <string>

namespace Patrolvue {

// One found event as the event pop-up shows it.
struct tagAlarmPopupInfo {
    std::string strTime; // "yyyy-MM-dd hh:mm:ss", shown as it stands
    std::string strCameraName;
    QPixmap pixPicture; // null when it was not loaded
    std::string strText;
    int iSearchKind = SearchKindUnknown;
    std::string strSubType;
    int iNumber = -1;
    int iValue1 = 0;
    int iValue2 = 0;
    int iValue3 = 0;
    int iValue4 = 0;
    std::string strText2;
    std::string strSubType2; // the sub-type shown when strSubType is empty
};

} // namespace Patrolvue
