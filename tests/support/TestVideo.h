#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace testsupport {

// Recordings made at test time: H.264 in MP4, each picture showing its number as a bar code of
// kBarCount black and white bars across the picture: a white bar, the number's ten bits (most
// significant first) and a black bar, so that a plain surface never reads as a number.
struct VideoSpec {
    int width = 320;
    int height = 180;
    int framesPerSecond = 25;
    int frameCount = 100;
    int keyInterval = 25;
    bool withSound = false; // a steady tone beside the pictures
};

inline constexpr int kBarCount = 12;

// Writes the recording; false when it cannot be encoded.
bool WriteTestVideo(const QString& path, const VideoSpec& format);

// The number that a picture of such a recording shows, read from the middle row of `picture` (the
// recording scaled to fill it); -1 when the picture is not mostly black and white bars.
int ReadFrameNumber(const QImage& picture);

// The number that a widget shows on the screen now, grabbed from the screen, where the playback's own
// window lies over the widget.
int ReadShownNumber(const QWidget& widget);

} // namespace testsupport
