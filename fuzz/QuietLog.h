#pragma once

#include "Corlith/Log.h"

#include <log4cxx/level.h>

namespace fuzzsupport {

// Faulty input makes the product log on nearly every run; the lines are still formatted (masking and all),
// only not written, so that the fuzzer spends its time on the code and not on the terminal.
inline void QuietLog() {
    Corlith::CSingleton<Corlith::details::CLog>::Instance().Logger()->setLevel(log4cxx::Level::getOff());
}

} // namespace fuzzsupport
