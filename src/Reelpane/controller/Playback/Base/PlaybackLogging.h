#pragma once

#include <QLoggingCategory>

namespace Reelpane {

// The playback library's own messages through Qt's logging. Warnings show; the per-tick debug lines of
// the on-screen time stay off unless "reelpane.playback.debug=true" is set in QT_LOGGING_RULES.
Q_DECLARE_LOGGING_CATEGORY(lcPlayback)

} // namespace Reelpane
