#include "Corlith/ErrorCode.h"

namespace Corlith::Error {

namespace {
thread_local ErrorCode lastError;
}

ErrorCode GetLastError() {
    return lastError;
}

void SetLastError(const ErrorCode& error) {
    lastError = error;
}

void ClearLastError() {
    lastError = {};
}

} // namespace Corlith::Error
