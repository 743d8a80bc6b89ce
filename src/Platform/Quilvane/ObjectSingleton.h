#pragma once

#include <QObject>
#include <QPointer>

namespace Quilvane {

// Holds one process-wide object of T, a QObject that takes this class as a second base. The object
// belongs to its Qt parent; the holder only observes it, so once the parent has deleted it, `Instance()`
// gives null and `Instance(parent)` makes a new one.
template <class T> class CObjectSingleton {
public:
    // Creates the object with `parent` when there is none.
    static T* Instance(QObject* parent) {
        if (object().isNull()) {
            object() = new T(parent);
        }
        return object().data();
    }

    // Never creates: the object, or null.
    static T* Instance() { return object().data(); }

protected:
    explicit CObjectSingleton(QObject* parent) : m_pParentObject(parent) {}
    ~CObjectSingleton() = default;
    CObjectSingleton(const CObjectSingleton&) = delete;
    CObjectSingleton& operator=(const CObjectSingleton&) = delete;

    // The parent that the object was made with; its window parents the object's dialogs and notices.
    QObject* GetParentObject() const { return m_pParentObject.data(); }

private:
    static QPointer<T>& object() {
        static QPointer<T> pointer;
        return pointer;
    }

    QPointer<QObject> m_pParentObject;
};

// One object of T for the whole program, made on first use and kept until the program ends. A class that
// hides its constructor befriends CUiSingleton<T>. As with Corlith::CSingleton, the header of a T that
// the host and the module share declares `extern template class Quilvane::CUiSingleton<T>;` and its
// source instantiates it, so that only one shared library holds the object.
template <class T> class CUiSingleton {
public:
    static T* GetInstance();

protected:
    CUiSingleton() = default;
    virtual ~CUiSingleton() = default;
    CUiSingleton(const CUiSingleton&) = delete;
    CUiSingleton& operator=(const CUiSingleton&) = delete;
};

template <class T> T* CUiSingleton<T>::GetInstance() {
    static T* const instance = new T;
    return instance;
}

} // namespace Quilvane
