#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

namespace Corlith {

// Keeps the observers of a subject that notifies from its own threads. Observers may register and
// unregister from any thread; a notification runs under the lock, so an observer that has been
// unregistered is never called afterwards.
template <class TObserver> class CObserverableWrap {
public:
    void RegisterObserver(TObserver* observer) {
        std::lock_guard lock(m_mutex);
        if (observer != nullptr &&
            std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end()) {
            m_observers.push_back(observer);
        }
    }

    void UnregisterObserver(TObserver* observer) {
        std::lock_guard lock(m_mutex);
        std::erase(m_observers, observer);
    }

    bool HasObserver(const TObserver* observer) const {
        std::lock_guard lock(m_mutex);
        return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
    }

    template <class Notify> void NotifyObservers(Notify&& notify) const {
        std::lock_guard lock(m_mutex);
        for (TObserver* observer : m_observers) {
            notify(*observer);
        }
    }

private:
    mutable std::recursive_mutex m_mutex;
    std::vector<TObserver*> m_observers;
};

} // namespace Corlith
