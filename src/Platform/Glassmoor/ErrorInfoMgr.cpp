#include "Glassmoor/ErrorInfoMgr.h"

#include "Corlith/ErrorCode.h"
#include "Glassmoor/ErrorTexts.h"

#include <QCoreApplication>

#include <array>

namespace Glassmoor {

namespace {

struct ErrorText {
    int module;
    int code;
    const char* text; // translated in the context "Glassmoor::CErrorInfoMgr"
};

// One row for every pair that a library of the platform sets as its last error. A library that adds a
// failure adds its row here, in its module's block.
constexpr std::array kErrorTexts = {
    ErrorText{0, 0, QT_TRANSLATE_NOOP("Glassmoor::CErrorInfoMgr", "No error.")},
};

} // namespace

QString CErrorInfoMgr::GetErrorInfo() const {
    const Corlith::Error::ErrorCode last = Corlith::Error::GetLastError();
    return GetErrorInfoByCode(last.module, last.code);
}

QString CErrorInfoMgr::GetErrorInfoByCode(int module, int code) const {
    for (const ErrorText& row : kErrorTexts) {
        if (row.module == module && row.code == code) {
            return QCoreApplication::translate("Glassmoor::CErrorInfoMgr", row.text);
        }
    }
    if (module == ErrorModule::kDeviceStatus) {
        return tr("The device refused the request (status %1).").arg(code);
    }
    return tr("An unexpected error occurred (%1-%2).").arg(module).arg(code);
}

} // namespace Glassmoor
