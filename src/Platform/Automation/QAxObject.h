#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

namespace Automation {
struct ObjectRef;
struct Fault;
} // namespace Automation

// A client's hold on one object of an automation server. Sub-objects are children of the object they
// were taken from, so deleting an object deletes everything taken from it. A failed call returns an
// empty result and reports the server's fault through the exception signal, or as a warning when
// nothing listens to it.
//
// Properties are the server's, not the Qt object's: property and setProperty go to the server like any
// other member, and so does "SetName(...)" for the property "Name".
class QAxObject : public QObject {
    Q_OBJECT
public:
    explicit QAxObject(QObject* parent = nullptr);
    // Starts the server registered under the program id; the object stays null when that fails.
    explicit QAxObject(const QString& programId, QObject* parent = nullptr);
    ~QAxObject() override;

    bool isNull() const;

    // Each member is named by its automation name, with its parameter list when it takes arguments,
    // such as "Cells(int,int)"; the list tells how many of the values are passed.
    QAxObject* querySubObject(const char* name, const QVariant& var1 = QVariant(),
                              const QVariant& var2 = QVariant(), const QVariant& var3 = QVariant(),
                              const QVariant& var4 = QVariant(), const QVariant& var5 = QVariant(),
                              const QVariant& var6 = QVariant(), const QVariant& var7 = QVariant(),
                              const QVariant& var8 = QVariant());
    QVariant dynamicCall(const char* function, const QVariant& var1 = QVariant(),
                         const QVariant& var2 = QVariant(), const QVariant& var3 = QVariant(),
                         const QVariant& var4 = QVariant(), const QVariant& var5 = QVariant(),
                         const QVariant& var6 = QVariant(), const QVariant& var7 = QVariant(),
                         const QVariant& var8 = QVariant());
    QVariant property(const char* name);
    bool setProperty(const char* name, const QVariant& value);

    // The object as a value that can be passed to another object's member.
    QVariant asVariant() const;

signals:
    void exception(int code, const QString& source, const QString& desc, const QString& help);

private:
    QAxObject(const Automation::ObjectRef& object, QObject* parent);

    void report(const QString& source, const Automation::Fault& fault);
    bool mayCall(const QString& source);
    bool mayCallServer(const QString& source);

    std::unique_ptr<Automation::ObjectRef> m_object;
};
