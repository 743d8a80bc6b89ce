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

// One instance of T for the whole process, made on first use. The module keeps its symbols to itself,
// so an instance that the host and the module share must live in one shared library: the header of such
// a T declares `extern template class Corlith::CSingleton<T>;` and its source instantiates it. Instance
// is defined outside the class, so that the declaration keeps every other library from making a copy.
template <class T> class CSingleton {
public:
    static T& Instance();

    CSingleton() = delete;
};

template <class T> T& CSingleton<T>::Instance() {
    static T instance;
    return instance;
}

} // namespace Corlith
