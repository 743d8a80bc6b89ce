#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace Quilvane {

// Binds numbered values to properties of objects: setting a value writes it into every property bound
// to its number. A second base of the class that keeps the values, so not a QObject itself.
class CDataObjectMapper {
public:
    // Binds `id` to the property of `object`; a null object records the id without a property.
    void AddMapping(unsigned int id, const char* property, QObject* object);
    // Drops every binding of `object`.
    void RemoveMapping(QObject* object);
    // Stores the value and writes it into the bound properties. True when the id is bound and its
    // value changed.
    bool SetMappedValue(unsigned int id, const QVariant& value);
    // The last value set for `id`; an invalid QVariant before the first.
    QVariant GetMappedValue(unsigned int id) const;
    bool HasMapping(unsigned int id) const;

protected:
    CDataObjectMapper() = default;
    ~CDataObjectMapper() = default;

private:
    struct Binding {
        QByteArray property;
        QPointer<QObject> object;
        bool hasObject = false;
    };
    QMap<unsigned int, QList<Binding>> m_bindings;
    QMap<unsigned int, QVariant> m_values;
};

} // namespace Quilvane
