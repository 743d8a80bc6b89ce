#include "Quilvane/DataObjectMapper.h"

namespace Quilvane {

void CDataObjectMapper::AddMapping(unsigned int id, const char* property, QObject* object) {
    m_bindings[id].append(Binding{QByteArray(property), object, object != nullptr});
    if (object != nullptr && m_values.contains(id)) {
        object->setProperty(property, m_values.value(id));
    }
}

void CDataObjectMapper::RemoveMapping(QObject* object) {
    if (object == nullptr) {
        return;
    }
    for (QList<Binding>& bindings : m_bindings) {
        bindings.erase(std::remove_if(bindings.begin(), bindings.end(),
                                      [object](const Binding& binding) { return binding.object == object; }),
                       bindings.end());
    }
}

bool CDataObjectMapper::SetMappedValue(unsigned int id, const QVariant& value) {
    const bool changed = !m_values.contains(id) || m_values.value(id) != value;
    m_values.insert(id, value);
    const auto bound = m_bindings.constFind(id);
    if (bound == m_bindings.constEnd()) {
        return false;
    }
    for (const Binding& binding : *bound) {
        if (binding.object) {
            binding.object->setProperty(binding.property.constData(), value);
        }
    }
    return changed;
}

QVariant CDataObjectMapper::GetMappedValue(unsigned int id) const {
    return m_values.value(id);
}

bool CDataObjectMapper::HasMapping(unsigned int id) const {
    return m_bindings.contains(id);
}

} // namespace Quilvane
