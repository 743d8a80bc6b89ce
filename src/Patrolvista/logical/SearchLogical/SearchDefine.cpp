#include "Patrolvista/logical/SearchLogical/SearchDefine.h"

#include "Win32/Win32.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <array>

namespace Patrolvue {

namespace {

constexpr const char* kContext = "QObject";

struct KindRow {
    int kind;
    const char* eventType;
    const char* nameKey;
    const char* gifPath;
};

constexpr std::array kKinds = {
    KindRow{SearchKindPosition, "leavePosition", QT_TRANSLATE_NOOP("QObject", "PositionDetectionIUIcKHwP"),
            ":/SearchGif/Images/Patrolvista/SearchGif/Position.gif"},
    KindRow{SearchKindStreet, "cityManagement", QT_TRANSLATE_NOOP("QObject", "StreetDetectionJnumrhze"),
            ":/SearchGif/Images/Patrolvista/SearchGif/Street.gif"},
    KindRow{SearchKindLift, "takingElevatorDetection",
            QT_TRANSLATE_NOOP("QObject", "TakeALadderToDetectsvwblZup"),
            ":/SearchGif/Images/Patrolvista/SearchGif/Lift.gif"},
    KindRow{SearchKindAccess, "fireEscapeDetection", QT_TRANSLATE_NOOP("QObject", "ChannelDetectionNUKJjads"),
            ":/SearchGif/Images/Patrolvista/SearchGif/Access.gif"},
};

struct SubTypeRow {
    const char* subType;
    const char* displayKey;
};

constexpr std::array kLeavePositionSubTypes = {
    SubTypeRow{"leave", QT_TRANSLATE_NOOP("QObject", "Absence")},
    SubTypeRow{"sleep", QT_TRANSLATE_NOOP("QObject", "SleepDuty")},
};

constexpr std::array kCityManagementSubTypes = {
    SubTypeRow{"unregisteredStreetVendor", QT_TRANSLATE_NOOP("QObject", "IllegalStalls")},
    SubTypeRow{"stallOutsideShop", QT_TRANSLATE_NOOP("QObject", "OutsideTheStoreOperatRIqXIds")},
    SubTypeRow{"stallOccupyingRoad", QT_TRANSLATE_NOOP("QObject", "StrongarmingWUuPZVRu")},
    SubTypeRow{"illegalHeap", QT_TRANSLATE_NOOP("QObject", "PileThingsUpMGmlgjHX")},
    SubTypeRow{"illegalParkingofNon-MotorVehicle",
               QT_TRANSLATE_NOOP("QObject", "NonmotorVehicleParkigouPvAe")},
    SubTypeRow{"illegalOutdoorAdvertisement", QT_TRANSLATE_NOOP("QObject", "IllegalOutdoorAdvertXCSQsIf")},
    SubTypeRow{"packGarbage", QT_TRANSLATE_NOOP("QObject", "PackagingWasteZBAPtvN")},
    SubTypeRow{"stallUnderUmbrella", QT_TRANSLATE_NOOP("QObject", "ViolationOfUmbrellascFwohSjZ")},
    SubTypeRow{"dustbinOverflow", QT_TRANSLATE_NOOP("QObject", "DustbinOverflowingSuqgghCP")},
    SubTypeRow{"exposeGarbage", QT_TRANSLATE_NOOP("QObject", "ExposureToTheGarbageObWHdBMP")},
    SubTypeRow{"hangClothingAlongStreet", QT_TRANSLATE_NOOP("QObject", "HangDownTheStreetVuLTKOuMLM")},
};

QString translate(const char* key) {
    return QCoreApplication::translate(kContext, key);
}

const KindRow* findKind(int kind) {
    for (const KindRow& row : kKinds) {
        if (row.kind == kind) {
            return &row;
        }
    }
    return nullptr;
}

template <std::size_t N>
QString subTypeText(const std::array<SubTypeRow, N>& table, const std::string& subType) {
    if (subType.empty()) {
        return {};
    }
    for (const SubTypeRow& row : table) {
        if (subType == row.subType) {
            return translate(row.displayKey);
        }
    }
    return QString::fromStdString(subType);
}

// The kind's name, one blank and the sub-type: the cards, the pop-up and the workbook all show this
// text, and a workbook already written holds it in this form.
QString withSubType(int kind, const QString& subTypeText) {
    const QString name = getEventKindText(kind);
    return subTypeText.isEmpty() ? name : name + QLatin1Char(' ') + subTypeText;
}

} // namespace

int eventTypeToKind(const std::string& eventType) {
    for (const KindRow& row : kKinds) {
        if (eventType == row.eventType) {
            return row.kind;
        }
    }
    return SearchKindUnknown;
}

std::string kindToEventType(const int& kind) {
    const KindRow* row = findKind(kind);
    return row != nullptr ? row->eventType : std::string();
}

QString getEventKindText(const int& kind) {
    const KindRow* row = findKind(kind);
    return row != nullptr ? translate(row->nameKey) : QString();
}

QString getEventDisplayText(const int& kind, const std::string& subType) {
    switch (kind) {
    case SearchKindPosition:
        return withSubType(kind, getLeavePositionSubTypeText(subType));
    case SearchKindStreet:
        return withSubType(kind, getCityManagementSubTypeText(subType));
    case SearchKindLift:
    case SearchKindAccess:
        return getEventKindText(kind);
    default:
        return translate(QT_TRANSLATE_NOOP("QObject", "Unknown"));
    }
}

QString getSearchGifPath(const int& kind) {
    const KindRow* row = findKind(kind);
    return row != nullptr ? QString::fromLatin1(row->gifPath) : QString();
}

QString getCityManagementSubTypeText(const std::string& subType) {
    return subTypeText(kCityManagementSubTypes, subType);
}

QString getLeavePositionSubTypeText(const std::string& subType) {
    return subTypeText(kLeavePositionSubTypes, subType);
}

bool checkDiskFreeSpace(const QString& filePath) {
    const std::wstring folder = QFileInfo(filePath).path().toStdWString();
    std::uint64_t available = 0;
    std::uint64_t total = 0;
    std::uint64_t free = 0;
    if (!GetDiskFreeSpaceExW(folder.c_str(), &available, &total, &free)) {
        return true;
    }
    return available >= kMinFreeDiskBytes;
}

} // namespace Patrolvue
