#pragma once

#include <QObject>
#include <QPointer>

namespace Patrolvue {

// The one answer to "is this work stale after a nested loop or a wait?". A page, or the flow or opener
// that it owns, keeps one generation and advances it whenever it clears what it shows. Work that runs a
// nested event loop (a wait dialog, the folder dialog, the pop-up) or that waits for the operator (the
// range chooser) takes a ticket first and asks it afterwards: the work is stale when its owner went while
// the loop ran, or cleared what it showed since.
class CPageGeneration {
public:
    class CTicket {
    public:
        // A ticket of nothing, stale from the start.
        CTicket() = default;

        // The owner has gone: nothing of it may be touched.
        bool ownerGone() const { return m_owner.isNull(); }
        bool isStale() const { return ownerGone() || m_pGeneration->m_iValue != m_iValue; }

    private:
        friend class CPageGeneration;
        CTicket(const QObject* owner, const CPageGeneration* generation)
            : m_owner(owner), m_pGeneration(generation), m_iValue(generation->m_iValue) {}

        QPointer<const QObject> m_owner;
        const CPageGeneration* m_pGeneration = nullptr;
        int m_iValue = 0;
    };

    // `owner` holds this generation as a member, so that its going ends every ticket.
    explicit CPageGeneration(const QObject* owner) : m_pOwner(owner) {}

    CTicket take() const { return CTicket(m_pOwner, this); }
    // What the owner showed has been cleared: every ticket taken before is stale.
    void advance() { ++m_iValue; }

private:
    const QObject* m_pOwner;
    int m_iValue = 0;
};

} // namespace Patrolvue
