#include "Zorvik/Zorvik.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace zorvik {

namespace {
std::atomic<SleepHandler> sleepHandler{nullptr};
}

SleepHandler SetSleepHandler(SleepHandler handler) {
    return sleepHandler.exchange(handler);
}

SleepHandler CurrentSleepHandler() {
    return sleepHandler.load();
}

void SleepFor(unsigned int milliseconds) {
    if (const SleepHandler handler = sleepHandler.load()) {
        handler(milliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace zorvik

extern "C" void Zorvik_Sleep(unsigned int milliseconds) {
    zorvik::SleepFor(milliseconds);
}
