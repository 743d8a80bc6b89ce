/*
 * Turns Qt-style calls on a wrapper into calls on the server object it holds. Each server call
 * first passes mayCallServer, which checks the apartment, the thread and that an object is held,
 * and then goes to Automation::invoke. Sub-object queries and dynamic calls get there through
 * parse and call, which split the signature and try several kinds of access, while property and
 * setProperty name their access directly. A fault from any of these ends in report and an empty,
 * null or false result.
 */
#include "Automation/QAxObject.h"

#include "Automation/Dispatch.h"

#include <QMetaMethod>
#include <QThread>

namespace {

using Automation::Access;
using Automation::Fault;
using Automation::Reply;

constexpr char SetterPrefix[] = "Set";

struct Signature {
    QByteArray name;
    QVariantList arguments;
};

// The name before the parameter list, and as many values as the list has parameters; without a list,
// the values given up to the first one left out.
Signature parse(const char* text, const QVariantList& values) {
    const QByteArray signature(text);
    const int open = signature.indexOf('(');
    Signature parsed{(open < 0 ? signature : signature.left(open)).trimmed(), {}};
    qsizetype count = 0;
    if (open >= 0) {
        // For "Cells(int,int)" the bracket is at 5 and the closing one at 13, so the seven
        // characters "int,int" are taken; one comma makes two parameters. The type names are not
        // checked, only counted.
        const QByteArray parameters =
            signature.mid(open + 1, signature.lastIndexOf(')') - open - 1).trimmed();
        count = parameters.isEmpty() ? 0 : parameters.count(',') + 1;
    } else {
        // An invalid value ends the arguments here, even if valid ones follow. To pass an invalid
        // value on, the caller has to write a parameter list.
        while (count < values.size() && values[count].isValid()) {
            ++count;
        }
    }
    parsed.arguments = values.mid(0, static_cast<int>(count));
    return parsed;
}

QVariantList listOf(const QVariant& var1, const QVariant& var2, const QVariant& var3, const QVariant& var4,
                    const QVariant& var5, const QVariant& var6, const QVariant& var7, const QVariant& var8) {
    return {var1, var2, var3, var4, var5, var6, var7, var8};
}

// Only an unknown name lets call try the next kind of access. Any other fault means the member was
// found, and trying again would hide the real error.
bool isUnknownName(const Reply& reply) {
    return reply.fault && reply.fault->code == Automation::ResultUnknownName;
}

// A method, or else a property read, or else the setter form of a property write.
Reply call(const Automation::ObjectRef& target, const Signature& signature) {
    Reply reply = Automation::invoke(target, Access::Method, signature.name, signature.arguments);
    // A read is tried only without arguments, so an unknown name called with some keeps its fault
    // unless the setter form below applies.
    if (isUnknownName(reply) && signature.arguments.isEmpty()) {
        reply = Automation::invoke(target, Access::PropertyGet, signature.name, signature.arguments);
    }
    if (isUnknownName(reply) && signature.arguments.size() == 1 && signature.name.startsWith(SetterPrefix)) {
        // The size of the prefix includes its terminating zero, so three characters are dropped:
        // "SetValue(QVariant)" with one value writes the property "Value". The prefix is matched
        // in exact case, and a real method of the full name wins because it was tried first.
        reply = Automation::invoke(target, Access::PropertyPut, signature.name.mid(sizeof SetterPrefix - 1),
                                   signature.arguments);
    }
    return reply;
}

} // namespace

QAxObject::QAxObject(QObject* parent) : QObject(parent) {}

QAxObject::QAxObject(const QString& programId, QObject* parent) : QObject(parent) {
    // No one can have connected to the exception signal while the object is being constructed, so
    // faults from here come out as warnings. The caller has to test isNull to notice them.
    if (!mayCall(programId)) {
        return;
    }
    const auto application = Automation::createApplication(programId);
    if (!application) {
        report(programId, {Automation::ResultClassNotRegistered,
                           QStringLiteral("No server is registered as \"%1\".").arg(programId)});
        return;
    }
    m_object = std::make_unique<Automation::ObjectRef>(*application);
}

QAxObject::QAxObject(const Automation::ObjectRef& object, QObject* parent)
    : QObject(parent), m_object(std::make_unique<Automation::ObjectRef>(object)) {}

QAxObject::~QAxObject() = default;

bool QAxObject::isNull() const {
    return !m_object;
}

QAxObject* QAxObject::querySubObject(const char* name, const QVariant& var1, const QVariant& var2,
                                     const QVariant& var3, const QVariant& var4, const QVariant& var5,
                                     const QVariant& var6, const QVariant& var7, const QVariant& var8) {
    const QString source = QString::fromLatin1(name);
    if (!mayCallServer(source)) {
        return nullptr;
    }
    const Reply reply = call(*m_object, parse(name, listOf(var1, var2, var3, var4, var5, var6, var7, var8)));
    if (reply.fault) {
        report(source, *reply.fault);
        return nullptr;
    }
    // A member that returns a plain value ends here too, and nothing is reported, so a null result
    // alone does not show that the call failed.
    if (!reply.object) {
        // An empty object, such as the active workbook of an application that has none.
        return nullptr;
    }
    // The caller may delete the result early; otherwise it lives as long as this object, so a loop
    // that queries many cells piles up children until then.
    return new QAxObject(*reply.object, this);
}

QVariant QAxObject::dynamicCall(const char* function, const QVariant& var1, const QVariant& var2,
                                const QVariant& var3, const QVariant& var4, const QVariant& var5,
                                const QVariant& var6, const QVariant& var7, const QVariant& var8) {
    const QString source = QString::fromLatin1(function);
    if (!mayCallServer(source)) {
        return {};
    }
    const Reply reply =
        call(*m_object, parse(function, listOf(var1, var2, var3, var4, var5, var6, var7, var8)));
    if (reply.fault) {
        report(source, *reply.fault);
        return {};
    }
    // An object comes back wrapped as a value, with no child created for it, unlike in
    // querySubObject.
    return reply.object ? QVariant::fromValue(*reply.object) : reply.value;
}

QVariant QAxObject::property(const char* name) {
    const QString source = QString::fromLatin1(name);
    if (!mayCallServer(source)) {
        return {};
    }
    // The name goes out as given, without parse, so it must not carry a parameter list.
    const Reply reply = Automation::invoke(*m_object, Access::PropertyGet, name, {});
    if (reply.fault) {
        report(source, *reply.fault);
        return {};
    }
    return reply.object ? QVariant::fromValue(*reply.object) : reply.value;
}

bool QAxObject::setProperty(const char* name, const QVariant& value) {
    const QString source = QString::fromLatin1(name);
    if (!mayCallServer(source)) {
        return false;
    }
    const Reply reply = Automation::invoke(*m_object, Access::PropertyPut, name, {value});
    if (reply.fault) {
        report(source, *reply.fault);
        return false;
    }
    return true;
}

// The variant holds a copy of the reference, so it stays usable after this wrapper is deleted. No
// server call is made, hence no thread check.
QVariant QAxObject::asVariant() const {
    return m_object ? QVariant::fromValue(*m_object) : QVariant();
}

bool QAxObject::mayCall(const QString& source) {
    // The server's objects belong to the thread that made them, inside an initialised apartment.
    if (!Automation::IsApartmentInitialised()) {
        report(source,
               {Automation::ResultNotInitialised, QStringLiteral("The thread has not initialised OLE.")});
        return false;
    }
    if (QThread::currentThread() != thread()) {
        report(source,
               {Automation::ResultWrongThread, QStringLiteral("The object belongs to another thread.")});
        return false;
    }
    return true;
}

// Must succeed before m_object is dereferenced. The constructor that starts a server uses mayCall
// instead, since it has no object yet.
bool QAxObject::mayCallServer(const QString& source) {
    if (!mayCall(source)) {
        return false;
    }
    if (!m_object) {
        report(source,
               {Automation::ResultNotInitialised, QStringLiteral("The object holds no server object.")});
        return false;
    }
    return true;
}

void QAxObject::report(const QString& source, const Fault& fault) {
    // With a listener connected, the signal replaces the warning. Codes are negative as signed
    // integers, so the warning casts them to print the familiar form, such as 800401f0 for an
    // uninitialised thread.
    if (isSignalConnected(QMetaMethod::fromSignal(&QAxObject::exception))) {
        emit exception(fault.code, source, fault.description, QString());
        return;
    }
    qWarning("Automation: %s: %s (error %x)", qPrintable(source), qPrintable(fault.description),
             static_cast<unsigned>(fault.code));
}
