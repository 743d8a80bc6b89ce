/*
 * Turns a recording and a clock value into one JPEG, encoded in memory. Each failure on the way
 * gives an empty array, so a caller needs to test only for emptiness.
 */
#include "Site/RecordingFrame.h"

#include "Reelwright/MediaReader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <cmath>

namespace site {

namespace {
constexpr int kJpegQuality = 85;
}

QByteArray RecordingFrame(const QString& recording, double clock) {
    if (recording.isEmpty() || !QFile::exists(recording)) {
        return {};
    }
    Corlith::Error::ErrorCode error;
    const auto reader = Reelwright::CMediaReader::Open(QFile::encodeName(recording).toStdString(), error);
    if (!reader || reader->Duration() <= 0) {
        return {};
    }
    // The duration test above keeps the divisor positive. Clock 100 in a 24-second recording gives
    // second 4.
    const double position = std::fmod(clock, reader->Duration());
    if (!reader->Seek(position)) {
        return {};
    }
    // Decodes on from the key picture to the one on screen at that position.
    bool decoded = false;
    while (reader->NextFrame() == Reelwright::CMediaReader::Read::Frame) {
        decoded = true;
        // Half an interval of tolerance picks the nearest picture: at 0.04 s per frame, the one at
        // 4.00 serves 4.01.
        if (reader->FrameSeconds() + reader->FrameInterval() / 2 >= position) {
            break;
        }
    }
    if (!decoded) {
        return {};
    }
    const QImage picture = reader->FrameImage(QSize());
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, "JPEG", kJpegQuality)) {
        return {};
    }
    return jpeg;
}

} // namespace site
