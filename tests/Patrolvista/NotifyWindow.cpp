#include "NotifyWindow.h"

#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <cstdint>

// These run inside every lock and broadcast of the program, the thread library's own users included, so
// they keep to atomics and never take a mutex or wait on a condition themselves.

namespace notifywindow {

namespace {

enum class State { Off, Armed, DestroyRequested, Done };

std::atomic<State> g_state{State::Off};
std::atomic<std::uintptr_t> g_begin{0};
std::atomic<std::uintptr_t> g_end{0};
std::atomic<pthread_t> g_owner{};
std::function<void()> g_requestDestroy; // written only while unarmed
std::atomic<bool> g_destroyRequested{false};
std::atomic<bool> g_lockFoundHeld{false};
std::atomic<bool> g_destroyed{false};
std::atomic<bool> g_notifiedAfterDestroy{false};

bool inObject(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    return at >= g_begin.load(std::memory_order_relaxed) && at < g_end.load(std::memory_order_relaxed);
}

bool onOwner() {
    return pthread_equal(pthread_self(), g_owner.load(std::memory_order_relaxed)) != 0;
}

// The definitions that these replace: looked up on first use, since other libraries' constructors lock
// before this program's own run. The broadcast is looked up by the version that the C++ library uses.
template <class Function>
Function* next(std::atomic<Function*>& cached, const char* name, const char* version) {
    Function* found = cached.load(std::memory_order_acquire);
    if (found == nullptr) {
        void* symbol = version != nullptr ? dlvsym(RTLD_NEXT, name, version) : dlsym(RTLD_NEXT, name);
        found = reinterpret_cast<Function*>(symbol);
        cached.store(found, std::memory_order_release);
    }
    return found;
}

std::atomic<int (*)(pthread_cond_t*)> g_broadcast{nullptr};
std::atomic<int (*)(pthread_mutex_t*)> g_lock{nullptr};

} // namespace

void Arm(const void* object, std::size_t size, std::function<void()> requestDestroy) {
    g_requestDestroy = std::move(requestDestroy);
    const auto begin = reinterpret_cast<std::uintptr_t>(object);
    g_begin.store(begin, std::memory_order_relaxed);
    g_end.store(begin + size, std::memory_order_relaxed);
    g_owner.store(pthread_self(), std::memory_order_relaxed);
    g_destroyRequested = false;
    g_lockFoundHeld = false;
    g_destroyed = false;
    g_notifiedAfterDestroy = false;
    g_state.store(State::Armed, std::memory_order_release);
}

void Destroyed() {
    g_destroyed.store(true, std::memory_order_release);
}

Seen Disarm() {
    g_state.store(State::Off, std::memory_order_release);
    g_requestDestroy = nullptr;
    return {g_destroyRequested.load(), g_notifiedAfterDestroy.load()};
}

} // namespace notifywindow

extern "C" int pthread_cond_broadcast(pthread_cond_t* condition) noexcept {
    using namespace notifywindow;
    State armed = State::Armed;
    if (g_state.load(std::memory_order_acquire) == State::Armed && inObject(condition) && !onOwner() &&
        g_state.compare_exchange_strong(armed, State::DestroyRequested)) {
        g_destroyRequested = true;
        g_requestDestroy();
        while (!g_lockFoundHeld.load(std::memory_order_acquire) &&
               !g_destroyed.load(std::memory_order_acquire)) {
            sched_yield();
        }
        const bool freed = g_destroyed.load(std::memory_order_acquire);
        g_notifiedAfterDestroy = freed;
        g_state.store(State::Done, std::memory_order_release);
        if (freed) {
            return 0;
        }
    }
    return next(g_broadcast, "pthread_cond_broadcast", "GLIBC_2.3.2")(condition);
}

extern "C" int pthread_mutex_lock(pthread_mutex_t* mutex) noexcept {
    using namespace notifywindow;
    if (g_state.load(std::memory_order_acquire) == State::DestroyRequested && onOwner() && inObject(mutex)) {
        if (pthread_mutex_trylock(mutex) == 0) {
            return 0;
        }
        g_lockFoundHeld.store(true, std::memory_order_release);
    }
    return next(g_lock, "pthread_mutex_lock", nullptr)(mutex);
}
