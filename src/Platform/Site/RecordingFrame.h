#pragma once

#include <QByteArray>
#include <QString>

namespace site {

// The JPEG of the picture that a recording shows at second `clock` of the playback clock (the recording
// taken as an endless loop), or nothing when the recording is missing or cannot be decoded.
QByteArray RecordingFrame(const QString& recording, double clock);

} // namespace site
