#pragma once

#include "Automation/Workbook.h"

#include <QString>

#include <memory>

namespace Automation {

// Opens a workbook file: its sheets, their values, the text format and hyperlinks. Whatever else the file
// holds is not kept, and the workbook is marked as holding more so that it is never saved over the file.
// Null when the file is no workbook, with the fault saying why.
std::shared_ptr<Workbook> readWorkbook(const QString& path, QString& fault);

} // namespace Automation
