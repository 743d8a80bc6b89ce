#pragma once

#include "Automation/Workbook.h"

#include <QString>

namespace Automation {

// Saves the workbook as a workbook file at the path. The file is replaced only once the whole workbook
// has been written; on failure it stays as it was and the fault says why.
bool writeWorkbook(const Workbook& workbook, const QString& path, QString& fault);

} // namespace Automation
