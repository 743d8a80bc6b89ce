/*
 * Carries samples from the engine's thread to Qt's audio output through a bounded buffer. Open
 * checks the default device and starts the output on a CSoundBuffer; from then on Write appends
 * under the buffer's mutex and the output pulls through readData under the same mutex.
 */
#include "Reelwright/SoundOutput.h"

#include "Glassmoor/ErrorTexts.h"
#include "Reelwright/EngineErrors.h"

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QIODevice>

#include <mutex>

namespace Reelwright {

namespace {
constexpr int kChannels = 2;
constexpr int kSampleBits = 16;
constexpr int kBufferedSeconds = 2;
} // namespace

// The samples between the engine's thread and the device, which pulls them on the GUI thread.
class CSoundBuffer : public QIODevice {
public:
    explicit CSoundBuffer(qint64 limit, QObject* parent) : QIODevice(parent), m_limit(limit) {
        open(QIODevice::ReadOnly);
    }

    void Append(const QByteArray& samples) {
        std::lock_guard lock(m_mutex);
        // A block that does not fit is dropped whole. This bounds memory and delay, and it keeps
        // left and right samples in step.
        if (m_data.size() + samples.size() <= m_limit) {
            m_data.append(samples);
        }
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        std::lock_guard lock(m_mutex);
        // The base class adds bytes that QIODevice itself has already buffered.
        return m_data.size() + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        std::lock_guard lock(m_mutex);
        const qint64 size = std::min<qint64>(maxSize, m_data.size());
        std::copy_n(m_data.constData(), size, data);
        m_data.remove(0, static_cast<int>(size));
        // An empty buffer gives 0, which means no data for now; -1 would tell the reader that the
        // stream has ended.
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    mutable std::mutex m_mutex;
    QByteArray m_data;
    qint64 m_limit;
};

CSoundOutput::~CSoundOutput() {
    if (m_output != nullptr) {
        // Stops the pulling before QObject deletes the output and the buffer as children.
        m_output->stop();
    }
}

std::unique_ptr<CSoundOutput> CSoundOutput::Open(int sampleRate, Corlith::Error::ErrorCode& error) {
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(kChannels);
    format.setSampleSize(kSampleBits);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    if (device.isNull() || !device.isFormatSupported(format)) {
        error = {Glassmoor::ErrorModule::kPlaybackEngine, EngineError::kNoSoundDevice};
        return nullptr;
    }
    std::unique_ptr<CSoundOutput> sound(new CSoundOutput);
    sound->m_output = new QAudioOutput(device, format, sound.get());
    // The limit is in bytes: at 48000 samples a second, two channels of two bytes for two seconds
    // make 384000. The buffer belongs to the sound object, so an early return frees it as well.
    sound->m_buffer =
        new CSoundBuffer(static_cast<qint64>(sampleRate) * kChannels * 2 * kBufferedSeconds, sound.get());
    sound->m_output->start(sound->m_buffer);
    if (sound->m_output->error() != QAudio::NoError) {
        error = {Glassmoor::ErrorModule::kPlaybackEngine, EngineError::kNoSoundDevice};
        return nullptr;
    }
    return sound;
}

void CSoundOutput::SetVolume(unsigned short volume) {
    // Maps the range to 0.0 to 1.0; 0x8000 gives about 0.5.
    m_output->setVolume(static_cast<qreal>(volume) / 0xFFFF);
}

void CSoundOutput::Write(const QByteArray& samples) {
    m_buffer->Append(samples);
}

} // namespace Reelwright
