#pragma once

#include "Automation/Workbook.h"

#include <QString>

namespace Automation {

// Saves the workbook as a workbook file at the path. The file is replaced only once the whole workbook
// has been written; on failure it stays as it was and the fault says why.
// A number or text that saving cannot keep exactly refuses the whole save.
bool writeWorkbook(const Workbook& workbook, const QString& path, QString& fault);

// The theme part that saving puts into every workbook.
QByteArray writtenTheme();

} // namespace Automation
