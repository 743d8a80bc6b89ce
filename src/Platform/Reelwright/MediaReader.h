#pragma once

#include "Corlith/ErrorCode.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>
#include <memory>
#include <string>

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;
struct SwrContext;

namespace Reelwright {

// One recording opened with FFmpeg: demuxes it, decodes its pictures and, when asked, its sound. Every
// FFmpeg handle of the engine is owned here. Used by one thread at a time.
class CMediaReader {
public:
    enum class Read { Frame, End, Fault };

    // The reader, or null with the reason in `error`.
    static std::unique_ptr<CMediaReader> Open(const std::string& path, Corlith::Error::ErrorCode& error);
    ~CMediaReader();
    CMediaReader(const CMediaReader&) = delete;
    CMediaReader& operator=(const CMediaReader&) = delete;

    const std::string& Path() const { return m_path; }
    double Duration() const { return m_duration; }
    double FrameInterval() const { return m_frameInterval; }
    QSize PictureSize() const;
    bool HasSound() const { return m_audioDecoder != nullptr; }
    int SoundSampleRate() const;

    // Moves to the key picture at or before `seconds` of the recording.
    bool Seek(double seconds);
    // Decodes on to the next picture; its time in the recording is FrameSeconds().
    Read NextFrame();
    double FrameSeconds() const { return m_frameSeconds; }
    // The last decoded picture, scaled to fit `bounds` (its own size when `bounds` is empty).
    QImage FrameImage(QSize bounds);
    // Keeps the last decoded picture as the one on screen, which ShownImage converts.
    void MarkShown();
    QImage ShownImage(QSize bounds);

    // Receives interleaved 16-bit stereo samples while set; null stops decoding the sound.
    void SetSoundSink(std::function<void(const QByteArray&)> sink);
    // Receives every picture packet as it is read, with the stream it belongs to.
    void SetPacketTap(std::function<void(const AVPacket*, const AVStream*)> tap);

private:
    CMediaReader() = default;
    bool OpenDecoders(Corlith::Error::ErrorCode& error);
    void DecodeSound(const AVPacket* packet);
    QImage Convert(const AVFrame* frame, QSize bounds);

    std::string m_path;
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_videoDecoder = nullptr;
    AVCodecContext* m_audioDecoder = nullptr;
    int m_videoIndex = -1;
    int m_audioIndex = -1;
    AVFrame* m_frame = nullptr;
    AVFrame* m_shown = nullptr;
    AVFrame* m_soundFrame = nullptr;
    AVPacket* m_packet = nullptr;
    SwsContext* m_scaler = nullptr;
    SwrContext* m_resampler = nullptr;
    double m_duration = 0;
    double m_frameInterval = 0.04;
    double m_frameSeconds = 0;
    bool m_draining = false;
    std::function<void(const QByteArray&)> m_soundSink;
    std::function<void(const AVPacket*, const AVStream*)> m_packetTap;
};

} // namespace Reelwright
