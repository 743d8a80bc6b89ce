#pragma once

namespace Corlith::Error {

// The client's {module, code} pair. Every failure in the system is carried as one; {0, 0} is "no error".
struct ErrorCode {
    int module = 0;
    int code = 0;

    friend bool operator==(const ErrorCode&, const ErrorCode&) = default;
};

// The last failure of a library call on the calling thread. Each thread has its own, so a worker's
// failure never overwrites what the GUI thread is about to read.
ErrorCode GetLastError();
void SetLastError(const ErrorCode& error);
void ClearLastError();

} // namespace Corlith::Error
