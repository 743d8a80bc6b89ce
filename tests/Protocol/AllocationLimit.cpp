/*
 * Replaces the program's global operator new and delete to count live bytes, and lets a test cap
 * them or make one chosen allocation fail. Two scoped objects arm this: one sets a byte limit, the
 * other a countdown to a failure, either in operator new or in cJSON's own allocator. The state is
 * global and atomic, so it applies to allocations of every thread while such an object lives.
 */
#include "AllocationLimit.h"

#include <cjson/cJSON.h>

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

// Every operator new of the program comes here. Each block carries its size in front of it, so that a
// free can give the bytes back to the count.

namespace {

// A multiple of the strictest fundamental alignment, so that the address behind the header is
// still aligned as malloc's was.
constexpr std::size_t kHeader = alignof(std::max_align_t);
constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> limitBytes{kNoLimit}; // against liveBytes
std::atomic<long> untilFailure{0};             // counts down to the refused allocation; 0: none
std::atomic<bool> failed{false};

bool refuse(std::size_t size) {
    // With a count of 3 two allocations pass, the third sees 1 and is refused, and the count rests
    // at 0, so later ones pass again.
    if (untilFailure.load() > 0 && untilFailure.fetch_sub(1) == 1) {
        failed = true;
        return true;
    }
    const std::size_t limit = limitBytes.load();
    return limit != kNoLimit && liveBytes.load() + size > limit;
}

std::atomic<long> cJSONUntilFailure{0};
std::atomic<bool> cJSONFailed{false};

void* allocateForCJSON(std::size_t size) {
    if (cJSONUntilFailure.load() > 0 && cJSONUntilFailure.fetch_sub(1) == 1) {
        cJSONFailed = true;
        // cJSON is C code and expects a null pointer on failure, not an exception.
        return nullptr;
    }
    return std::malloc(size); // NOLINT(cppcoreguidelines-no-malloc): cJSON frees with free
}

} // namespace

void* operator new(std::size_t size) {
    if (refuse(size)) {
        throw std::bad_alloc();
    }
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    *reinterpret_cast<std::size_t*>(block) = size;
    // Counts the size asked for, without the header.
    liveBytes += size;
    return block + kHeader;
}

void operator delete(void* pointer) noexcept {
    if (pointer == nullptr) {
        return;
    }
    unsigned char* block = static_cast<unsigned char*>(pointer) - kHeader;
    liveBytes -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

// The size in the header is the one that was counted, so the argument is not needed.
void operator delete(void* pointer, std::size_t /*size*/) noexcept {
    operator delete(pointer);
}

namespace protocoltest {

AllocationLimit::AllocationLimit(std::size_t bytes) {
    // The limit is relative to what is live now: `bytes` more may be in use at once, and freed
    // blocks make room again.
    limitBytes = liveBytes.load() + bytes;
}

AllocationLimit::~AllocationLimit() {
    // Lifts the limit altogether instead of restoring an earlier one, so limits do not nest.
    limitBytes = kNoLimit;
}

FailingAllocation::FailingAllocation(long n, Through through) : m_through(through) {
    if (m_through == Through::CJSON) {
        // The flag is cleared before the countdown is armed, so that it can only report a failure
        // of this object's run.
        cJSONFailed = false;
        cJSONUntilFailure = n;
        cJSON_Hooks hooks{&allocateForCJSON, &std::free};
        cJSON_InitHooks(&hooks);
        return;
    }
    failed = false;
    untilFailure = n;
}

FailingAllocation::~FailingAllocation() {
    if (m_through == Through::CJSON) {
        // Null brings back cJSON's default hooks. Blocks handed out before came from malloc, so
        // the default free can still release them.
        cJSON_InitHooks(nullptr);
        cJSONUntilFailure = 0;
        return;
    }
    untilFailure = 0;
}

// False means that fewer than n allocations took place, which tells a test that raises n step by
// step when to stop.
bool FailingAllocation::Failed() const {
    return m_through == Through::CJSON ? cJSONFailed.load() : failed.load();
}

} // namespace protocoltest
