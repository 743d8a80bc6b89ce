#pragma once

// For the delegates' sources only: the headers that the plug-in includes name nothing of the site.

#include "Site/Site.h"

#include <functional>
#include <memory>

namespace tessarine {

// Tells `onChange` of each change of the site until the returned handle is released. The handle is
// opaque, so that a delegate can hold it in a header that the plug-in includes.
std::shared_ptr<void> WatchSite(std::function<void(const site::SiteChange&)> onChange);

} // namespace tessarine
