#pragma once

#include "Automation/Workbook.h"

#include <QString>

#include <memory>

namespace Automation {

// Opens a workbook file: its sheets, their values, the text format, hyperlinks, page margins, the active
// sheet and the document's properties. Reading understands a file only as far as it keeps it, element by
// element and attribute by attribute; anything else is still shown where it can be, but marks the
// workbook as holding more, so that it is never saved over the file. Null when the file is no workbook,
// or would unpack to more than a workbook may, with the fault saying why.
std::shared_ptr<Workbook> readWorkbook(const QString& path, QString& fault);

} // namespace Automation
