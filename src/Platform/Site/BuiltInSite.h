#pragma once

#include "Site/SiteData.h"

#include <QDateTime>
#include <QString>

namespace site {

// The site that the dashboard shows without a site file: a residential estate with a gatehouse analyser
// and a tower analyser that search all four kinds, a car-park analyser that cannot search fire escapes,
// and a plain recorder of a type that is not an analysis device. Its events run from a week before `now`
// up to `now`, with more than 500 street events of the gatehouse analyser since today's midnight whatever
// the hour, and cover every kind and sub-type. `recordings` is the folder of the scenes' recordings.
SiteData BuiltInSite(const QDateTime& now, const QString& recordings);

} // namespace site
