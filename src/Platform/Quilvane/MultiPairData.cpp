#include "Quilvane/MultiPairData.h"

namespace Quilvane {

void CMultiPairData::InsertPairData(const QVariant& key, const QVariant& value) {
    for (QPair<QVariant, QVariant>& pair : m_pairs) {
        if (pair.first == key) {
            pair.second = value;
            return;
        }
    }
    m_pairs.append({key, value});
}

QVariant CMultiPairData::GetPairData(const QVariant& key) const {
    for (const QPair<QVariant, QVariant>& pair : m_pairs) {
        if (pair.first == key) {
            return pair.second;
        }
    }
    return {};
}

} // namespace Quilvane
