#pragma once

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

// The runtime's lock and semaphore records, copied member-wise.
struct Zorvik_Mutex {
    void* pHandle = nullptr;
    int iRecursive = 0;
};

struct Zorvik_Sema {
    void* pHandle = nullptr;
    int iInitialCount = 0;
    int iMaxCount = 0;
};
