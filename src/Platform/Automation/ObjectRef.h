#pragma once

#include "Automation/Application.h"
#include "Automation/CellAddress.h"
#include "Automation/Ole.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace Automation {

enum class ObjectKind { Application, Workbooks, Workbook, Sheets, Sheet, Range, Hyperlinks, Lines };

// One object of a running application, as a client holds it. It keeps the application alive but not the
// workbook or sheet it points into: once those are closed or deleted, calls on it fail.
struct ObjectRef {
    ObjectKind kind = ObjectKind::Application;
    std::shared_ptr<Application> application;
    std::weak_ptr<Workbook> workbook;
    std::weak_ptr<Sheet> sheet;
    CellRange range;
    int count = 0;
};

// What the application reports instead of a result, as its automation interface does.
struct Fault {
    HRESULT code = ResultException;
    QString description;
};

struct Reply {
    QVariant value;
    std::optional<ObjectRef> object;
    std::optional<Fault> fault;
};

} // namespace Automation

Q_DECLARE_METATYPE(Automation::ObjectRef)
