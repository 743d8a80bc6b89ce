#pragma once

#include "Site/SiteData.h"

#include <QString>

#include <optional>
#include <string>

namespace site {

// Reads a site file. Relative paths are taken from the file's folder. On a fault it gives nothing and
// sets `error` to one line that names the file, the place and the fault, such as
//     site.json: devices[1].latencyMs: must be a whole number from 0 to 2147483647
std::optional<SiteData> LoadSiteFile(const QString& path, std::string& error);

} // namespace site
