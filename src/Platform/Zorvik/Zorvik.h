#pragma once

#include <QtGlobal>

// The client's portable runtime, as far as the plug-in and the playback library use it.

namespace zorvik {

// Every fixed wait of the plug-in and the playback library goes through here, so that tests can scale
// or record the waits. The program never installs a handler.
using SleepHandler = void (*)(unsigned int milliseconds);

// The handler that replaces the real sleep; null restores it. Returns the previous handler.
SleepHandler SetSleepHandler(SleepHandler handler);

SleepHandler CurrentSleepHandler();

// Sleeps the calling thread for the given time, or hands the wait to the installed handler.
void SleepFor(unsigned int milliseconds);

} // namespace zorvik

extern "C" void Zorvik_Sleep(unsigned int milliseconds);

// The runtime's lock and semaphore records, copied member-wise. Their assignment is exported from every
// library that emits it, as the client's modules do (see the module's entry).
struct Zorvik_Mutex {
    void* pHandle = nullptr;
    int iRecursive = 0;

    Q_DECL_EXPORT Zorvik_Mutex& operator=(const Zorvik_Mutex& other) = default;
};

struct Zorvik_Sema {
    void* pHandle = nullptr;
    int iInitialCount = 0;
    int iMaxCount = 0;

    Q_DECL_EXPORT Zorvik_Sema& operator=(const Zorvik_Sema& other) = default;
};
