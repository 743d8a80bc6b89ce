#pragma once

#include <QList>
#include <QPair>
#include <QVariant>

namespace Quilvane {

// A small store of values by key that the toolkit's objects carry beside their Qt properties.
class CMultiPairData {
public:
    // Replaces the value under `key`.
    void InsertPairData(const QVariant& key, const QVariant& value);
    // The value under `key`; an invalid QVariant when there is none.
    QVariant GetPairData(const QVariant& key) const;

protected:
    CMultiPairData() = default;
    ~CMultiPairData() = default;

private:
    QList<QPair<QVariant, QVariant>> m_pairs;
};

} // namespace Quilvane
