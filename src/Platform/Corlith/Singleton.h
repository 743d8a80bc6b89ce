#pragma once

namespace Corlith {

class CNoncopyable {
protected:
    CNoncopyable() = default;
    ~CNoncopyable() = default;

public:
    CNoncopyable(const CNoncopyable&) = delete;
    CNoncopyable& operator=(const CNoncopyable&) = delete;
};

// Marks a class whose instances must only be used from one thread at a time; it adds no lock.
class CNonThreadSafe {
protected:
    CNonThreadSafe() = default;
    ~CNonThreadSafe() = default;
};

// One instance of T for the whole process, made on first use. The static lives in an inline function,
// which the dynamic linker unifies across the host program and the loaded module.
template <class T> class CSingleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

    CSingleton() = delete;
};

} // namespace Corlith
