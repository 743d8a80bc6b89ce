#pragma once

#include "Automation/Workbook.h"

#include <memory>
#include <vector>

namespace Automation {

// One running spreadsheet application: its settings and its open workbooks, the active one among them.
struct Application {
    bool running = true;
    bool visible = false;
    bool displayAlerts = true;
    std::vector<std::shared_ptr<Workbook>> workbooks;
    std::weak_ptr<Workbook> activeWorkbook;
};

} // namespace Automation
