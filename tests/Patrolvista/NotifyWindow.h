#pragma once

// Replaces the thread library's pthread_cond_broadcast and pthread_mutex_lock in the program that links
// this, to catch an object deleted between another thread's unlock and its notify of the object's
// condition. That window is a few instructions wide and its fault shows only as a write into freed
// memory, at random; with these the notifying thread stops in the window until the object's own thread
// has either deleted the object or found its mutex still held, so either outcome comes every time.
// Unarmed, both pass straight through.

#include <cstddef>
#include <functional>

namespace notifywindow {

// What the hooks saw since they were armed.
struct Seen {
    // Another thread broadcast a condition inside the object.
    bool destroyRequested = false;
    // The delete returned first: that broadcast would have hit freed memory.
    bool notifiedAfterDestroy = false;
};

// Arms the hooks for the object at [object, object + size), owned by the calling thread. The first
// broadcast of a condition inside it from another thread calls `requestDestroy` on that thread, which
// asks the owning thread to delete the object and then to call Destroyed(). That broadcast waits until
// the owning thread has found one of the object's mutexes held (it then broadcasts as usual) or until
// Destroyed() (it then leaves the freed condition alone).
void Arm(const void* object, std::size_t size, std::function<void()> requestDestroy);
// Called by the owning thread once its delete has returned.
void Destroyed();
// Back to passing through; gives what was seen.
Seen Disarm();

} // namespace notifywindow
