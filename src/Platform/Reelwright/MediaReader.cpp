/*
 * Demuxes one recording with FFmpeg and turns its packets into pictures and stereo samples. Open
 * finds the streams and opens their decoders; after that, Seek chooses a position and NextFrame
 * runs the one demuxing loop, which feeds the picture decoder and hands sound packets to
 * DecodeSound on the way. Sound therefore advances only while pictures are being asked for.
 * NextFrame leaves its picture in m_frame, and MarkShown keeps a second reference in m_shown, so
 * the picture on screen can be converted again after decoding has moved on.
 */
#include "Reelwright/MediaReader.h"

#include "Glassmoor/ErrorTexts.h"
#include "Reelwright/EngineErrors.h"

#include <QFileInfo>
#include <QThread>

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Reelwright {

namespace {

constexpr int kMaxDecoderThreads = 8;
constexpr int kSoundChannels = 2;
// Pictures are made at least this large on each side, a size the scaler takes from every source format.
constexpr int kSmallestScaledSide = 2;
constexpr int kBytesPerSample = 2; // signed 16-bit, as the sound device takes it
// The resampler may hand out a few samples more than it was given, from what it held back before.
constexpr int kResamplerSlackSamples = 16;

Corlith::Error::ErrorCode EngineFault(int code) {
    return {Glassmoor::ErrorModule::kPlaybackEngine, code};
}

// With a time base of 1/90000, a value of 180000 gives 2.0 seconds.
double ToSeconds(int64_t value, AVRational base) {
    return static_cast<double>(value) * av_q2d(base);
}

// The caller owns the returned context. Null means that FFmpeg has no decoder for the codec or
// that a step failed; a context already allocated is freed on those paths.
AVCodecContext* OpenDecoder(const AVStream* stream, int threads) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (codec == nullptr) {
        return nullptr;
    }
    AVCodecContext* context = avcodec_alloc_context3(codec);
    if (context == nullptr) {
        return nullptr;
    }
    if (avcodec_parameters_to_context(context, stream->codecpar) < 0) {
        avcodec_free_context(&context);
        return nullptr;
    }
    context->thread_count = threads;
    // The codec parameters do not carry the unit of the packet timestamps, so the decoder is told
    // it here.
    context->pkt_timebase = stream->time_base;
    if (avcodec_open2(context, codec, nullptr) < 0) {
        avcodec_free_context(&context);
        return nullptr;
    }
    return context;
}

} // namespace

// When a step fails, the half-built reader is destroyed on return and its destructor frees
// whatever was opened so far.
std::unique_ptr<CMediaReader> CMediaReader::Open(const std::string& path, Corlith::Error::ErrorCode& error) {
    if (path.empty() || !QFileInfo(QString::fromStdString(path)).isFile()) {
        error = EngineFault(EngineError::kRecordingMissing);
        return nullptr;
    }
    // This level applies to the whole process, not just to this reader.
    av_log_set_level(AV_LOG_FATAL);
    std::unique_ptr<CMediaReader> reader(new CMediaReader);
    reader->m_path = path;
    if (avformat_open_input(&reader->m_format, path.c_str(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(reader->m_format, nullptr) < 0 || !reader->OpenDecoders(error)) {
        // Replaces whatever OpenDecoders stored, so each failure after the file check is reported
        // as a damaged recording.
        error = EngineFault(EngineError::kRecordingDamaged);
        return nullptr;
    }
    return reader;
}

// A picture stream with a working decoder is required; sound is optional. Handles made before a
// failure stay in the members for the destructor to free.
bool CMediaReader::OpenDecoders(Corlith::Error::ErrorCode& error) {
    m_videoIndex = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (m_videoIndex < 0) {
        error = EngineFault(EngineError::kRecordingDamaged);
        return false;
    }
    const AVStream* video = m_format->streams[m_videoIndex];
    // A machine with 16 logical processors gets 8 threads; the lower bound covers an unknown
    // count.
    m_videoDecoder = OpenDecoder(video, std::clamp(QThread::idealThreadCount(), 1, kMaxDecoderThreads));
    m_frame = av_frame_alloc();
    m_soundFrame = av_frame_alloc();
    m_shown = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (m_videoDecoder == nullptr || m_frame == nullptr || m_soundFrame == nullptr || m_shown == nullptr ||
        m_packet == nullptr) {
        return false;
    }
    // A rate of 25/1 gives an interval of 0.04 seconds. Without a usable rate the member keeps its
    // default.
    if (video->avg_frame_rate.num > 0 && video->avg_frame_rate.den > 0) {
        m_frameInterval = 1.0 / av_q2d(video->avg_frame_rate);
    }
    // The picture stream's own length is preferred. The container's length is the fallback and is
    // counted in microseconds, so 12500000 becomes 12.5 seconds.
    if (video->duration != AV_NOPTS_VALUE && video->duration > 0) {
        m_duration = ToSeconds(video->duration, video->time_base);
    } else if (m_format->duration > 0) {
        m_duration = static_cast<double>(m_format->duration) / AV_TIME_BASE;
    }
    // A single picture has no length of its own: it lasts one picture.
    m_duration = std::max(m_duration, m_frameInterval);
    // Naming the picture stream as the related one prefers a sound track of the same programme.
    m_audioIndex = av_find_best_stream(m_format, AVMEDIA_TYPE_AUDIO, -1, m_videoIndex, nullptr, 0);
    // If the sound decoder cannot be opened, m_audioDecoder stays null and the recording is
    // treated as one without sound.
    if (m_audioIndex >= 0) {
        m_audioDecoder = OpenDecoder(m_format->streams[m_audioIndex], 1);
    }
    return true;
}

// These FFmpeg functions accept null handles, so a reader that Open gave up on halfway is freed
// here too.
CMediaReader::~CMediaReader() {
    sws_freeContext(m_scaler);
    swr_free(&m_resampler);
    av_packet_free(&m_packet);
    av_frame_free(&m_frame);
    av_frame_free(&m_soundFrame);
    av_frame_free(&m_shown);
    avcodec_free_context(&m_videoDecoder);
    avcodec_free_context(&m_audioDecoder);
    avformat_close_input(&m_format);
}

QSize CMediaReader::PictureSize() const {
    return {m_videoDecoder->width, m_videoDecoder->height};
}

int CMediaReader::SoundSampleRate() const {
    return m_audioDecoder != nullptr ? m_audioDecoder->sample_rate : 0;
}

// Decoding restarts at a key picture, so the first pictures after a seek may lie before the
// requested time; FrameSeconds tells how far they have come. Negative times count as 0.
bool CMediaReader::Seek(double seconds) {
    const AVStream* video = m_format->streams[m_videoIndex];
    const auto target = static_cast<int64_t>(std::max(0.0, seconds) / av_q2d(video->time_base));
    // Stream timestamps need not begin at 0. With a time base of 1/90000 and a start of 9000,
    // second 2 is timestamp 189000; NextFrame subtracts the same start again.
    const int64_t start = video->start_time != AV_NOPTS_VALUE ? video->start_time : 0;
    // If the target cannot be reached, the start of the stream is tried. When both fail, the
    // decoders and the draining state are left as they were.
    if (av_seek_frame(m_format, m_videoIndex, start + target, AVSEEK_FLAG_BACKWARD) < 0 &&
        av_seek_frame(m_format, m_videoIndex, start, AVSEEK_FLAG_BACKWARD) < 0) {
        return false;
    }
    // The decoders may still hold data from the old position, which would otherwise come out after
    // the seek. Flushing also lets a drained decoder accept packets again, which is why m_draining
    // is cleared below.
    avcodec_flush_buffers(m_videoDecoder);
    if (m_audioDecoder != nullptr) {
        avcodec_flush_buffers(m_audioDecoder);
    }
    m_draining = false;
    return true;
}

// The decoder is asked for a picture before another packet is read, because one packet may yield
// no picture at once and a decoder may hold several.
CMediaReader::Read CMediaReader::NextFrame() {
    const AVStream* video = m_format->streams[m_videoIndex];
    while (true) {
        const int received = avcodec_receive_frame(m_videoDecoder, m_frame);
        if (received == 0) {
            const int64_t start = video->start_time != AV_NOPTS_VALUE ? video->start_time : 0;
            const int64_t pts = m_frame->best_effort_timestamp != AV_NOPTS_VALUE
                                    ? m_frame->best_effort_timestamp
                                    : m_frame->pts;
            m_frameSeconds = ToSeconds(pts - start, video->time_base);
            return Read::Frame;
        }
        if (received == AVERROR_EOF) {
            return Read::End;
        }
        if (received != AVERROR(EAGAIN)) {
            return Read::Fault;
        }
        // Once the draining packet is sent there is nothing left to feed, so a request for more
        // input also means the end.
        if (m_draining) {
            return Read::End;
        }
        const int read = av_read_frame(m_format, m_packet);
        if (read == AVERROR_EOF) {
            // The null packet makes the decoder release the pictures it held back for reordering
            // or threading. Without it the last pictures of the recording would be lost.
            m_draining = true;
            avcodec_send_packet(m_videoDecoder, nullptr);
            continue;
        }
        if (read < 0) {
            return Read::Fault;
        }
        if (m_packet->stream_index == m_videoIndex) {
            // The tap runs before the packet is decoded and released, so it may use the packet
            // only during the call unless it takes its own reference.
            if (m_packetTap) {
                m_packetTap(m_packet, video);
            }
            const int sent = avcodec_send_packet(m_videoDecoder, m_packet);
            av_packet_unref(m_packet);
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                return Read::Fault;
            }
            continue;
        }
        // Without a sink the sound packet is just released. Sound that fails to decode does not
        // end the playback.
        if (m_packet->stream_index == m_audioIndex && m_soundSink) {
            DecodeSound(m_packet);
        }
        av_packet_unref(m_packet);
    }
}

QImage CMediaReader::FrameImage(QSize bounds) {
    return Convert(m_frame, bounds);
}

void CMediaReader::MarkShown() {
    // The target of av_frame_ref must be empty, or its old buffers would leak. The new reference
    // shares the picture's buffers where they are reference-counted.
    av_frame_unref(m_shown);
    av_frame_ref(m_shown, m_frame);
}

QImage CMediaReader::ShownImage(QSize bounds) {
    // No picture has been marked yet, so there is nothing to convert.
    if (m_shown->data[0] == nullptr) {
        return {};
    }
    return Convert(m_shown, bounds);
}

QImage CMediaReader::Convert(const AVFrame* frame, QSize bounds) {
    const QSize picture = PictureSize();
    // A 1920x1080 picture in bounds of 800x800 becomes 800x450. A very flat one, such as 3000x2 in
    // 100x100, would round to a height of 0, which the next step raises to 2.
    QSize size = bounds.isEmpty() ? picture : picture.scaled(bounds, Qt::KeepAspectRatio);
    size = size.expandedTo(QSize(kSmallestScaledSide, kSmallestScaledSide));
    // The scaler is reused while sizes and format stay the same and is replaced when one of them
    // changes, so a change of picture size within the recording is handled here.
    m_scaler = sws_getCachedContext(m_scaler, frame->width, frame->height,
                                    static_cast<AVPixelFormat>(frame->format), size.width(), size.height(),
                                    AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (m_scaler == nullptr) {
        return {};
    }
    QImage image(size, QImage::Format_RGB32);
    uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    // The row length comes from the image, not from its width, because rows may be padded.
    int strides[4] = {static_cast<int>(image.bytesPerLine()), 0, 0, 0};
    sws_scale(m_scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
    return image;
}

void CMediaReader::SetSoundSink(std::function<void(const QByteArray&)> sink) {
    m_soundSink = std::move(sink);
}

void CMediaReader::SetPacketTap(std::function<void(const AVPacket*, const AVStream*)> tap) {
    m_packetTap = std::move(tap);
}

void CMediaReader::DecodeSound(const AVPacket* packet) {
    if (m_audioDecoder == nullptr || avcodec_send_packet(m_audioDecoder, packet) < 0) {
        return;
    }
    while (avcodec_receive_frame(m_audioDecoder, m_soundFrame) == 0) {
        // Made with the first decoded sound and kept for the rest. The sample rate is unchanged;
        // only the channel layout and sample format are converted.
        if (m_resampler == nullptr) {
            AVChannelLayout stereo;
            av_channel_layout_default(&stereo, kSoundChannels);
            swr_alloc_set_opts2(&m_resampler, &stereo, AV_SAMPLE_FMT_S16, m_audioDecoder->sample_rate,
                                &m_audioDecoder->ch_layout, m_audioDecoder->sample_fmt,
                                m_audioDecoder->sample_rate, 0, nullptr);
            if (m_resampler == nullptr || swr_init(m_resampler) < 0) {
                swr_free(&m_resampler);
                return;
            }
        }
        // A frame of 1024 samples gets room for 1040 per channel, which is 4160 bytes. The array
        // is cut to the converted amount before the sink sees it.
        const int room = m_soundFrame->nb_samples + kResamplerSlackSamples;
        QByteArray samples(room * kSoundChannels * kBytesPerSample, Qt::Uninitialized);
        auto* out = reinterpret_cast<uint8_t*>(samples.data());
        const int converted =
            swr_convert(m_resampler, &out, room, const_cast<const uint8_t**>(m_soundFrame->extended_data),
                        m_soundFrame->nb_samples);
        if (converted > 0) {
            samples.resize(converted * kSoundChannels * kBytesPerSample);
            m_soundSink(samples);
        }
    }
}

} // namespace Reelwright
