#pragma once

#include "Corlith/ErrorCode.h"

#include <QByteArray>
#include <QObject>

#include <memory>

class QAudioOutput;

namespace Reelwright {

class CSoundBuffer;

// Plays a playback's sound on the default sound device through Qt Multimedia. Made and used on the GUI
// thread; the engine's thread only hands it samples.
class CSoundOutput : public QObject {
    Q_OBJECT
public:
    ~CSoundOutput() override;

    // The output, or null with the reason (no sound device) in `error`.
    static std::unique_ptr<CSoundOutput> Open(int sampleRate, Corlith::Error::ErrorCode& error);

    // 0 is silent, 0xFFFF full volume.
    void SetVolume(unsigned short volume);
    // Any thread: interleaved 16-bit stereo samples. What the device cannot take in time is dropped.
    void Write(const QByteArray& samples);

private:
    CSoundOutput() = default;

    QAudioOutput* m_output = nullptr;
    CSoundBuffer* m_buffer = nullptr;
};

} // namespace Reelwright
