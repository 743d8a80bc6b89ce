#pragma once

#include <cstdint>

// The calling thread's automation apartment. A thread must join one before it creates automation objects,
// and leaves it by calling the uninitialise function once for every initialise call that succeeded.
// A thread that joined the multithreaded apartment cannot also initialise OLE, which needs a
// single-threaded one.

using HRESULT = std::int32_t;

namespace Automation {

enum Result : HRESULT {
    ResultOk = 0,
    ResultAlreadyInitialised = 1,
    ResultChangedMode = static_cast<HRESULT>(0x80010106),
    ResultInvalidArgument = static_cast<HRESULT>(0x80070057),
    ResultNotInitialised = static_cast<HRESULT>(0x800401F0),
    ResultWrongThread = static_cast<HRESULT>(0x8001010E),
    ResultDisconnected = static_cast<HRESULT>(0x80010108),
    ResultClassNotRegistered = static_cast<HRESULT>(0x80040154),
    ResultUnknownName = static_cast<HRESULT>(0x80020006),
    ResultTypeMismatch = static_cast<HRESULT>(0x80020005),
    ResultBadParameterCount = static_cast<HRESULT>(0x8002000E),
    ResultException = static_cast<HRESULT>(0x80020009),
};

enum ApartmentModel : std::uint32_t {
    ApartmentMultiThreaded = 0,
    ApartmentSingleThreaded = 2,
};

// Whether the calling thread may create and call automation objects.
bool IsApartmentInitialised();

} // namespace Automation

HRESULT OleInitialize(void* reserved);
void OleUninitialize();
HRESULT CoInitializeEx(void* reserved, std::uint32_t model);
void CoUninitialize();
