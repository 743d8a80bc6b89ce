#include "Reelpane/controller/Playback/Base/PlaybackLogging.h"

namespace Reelpane {

Q_LOGGING_CATEGORY(lcPlayback, "reelpane.playback", QtInfoMsg)

} // namespace Reelpane
