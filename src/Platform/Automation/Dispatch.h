#pragma once

#include "Automation/ObjectRef.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>

#include <optional>

namespace Automation {

enum class Access { Method, PropertyGet, PropertyPut };

// Starts the application registered under the program id; nothing when none is.
std::optional<ObjectRef> createApplication(const QString& programId);

// Calls a member of an object by its automation name, in any letter case.
Reply invoke(const ObjectRef& target, Access access, const QByteArray& name, const QVariantList& arguments);

} // namespace Automation
