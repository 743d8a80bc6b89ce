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

void CMultiPairData::RemovePairData(const QVariant& key) {
    for (int index = 0; index < m_pairs.size(); ++index) {
        if (m_pairs[index].first == key) {
            m_pairs.removeAt(index);
            return;
        }
    }
}

} // namespace Quilvane
