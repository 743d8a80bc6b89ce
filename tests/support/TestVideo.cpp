/*
 * Encodes numbered pictures, with a tone if asked, into an MP4 file, and reads the number back
 * from a picture or from the screen. Writing runs in a fixed order: open the encoders, write the
 * header, send pictures and sound in step, flush both encoders, write the trailer. Drawing and
 * reading share the bar layout set by kBarCount, so a change to one needs the same change in the
 * other.
 */
#include "support/TestVideo.h"

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace testsupport {

namespace {

// Luma of white and black in limited-range YUV. Conversion to RGB spreads them to about 255 and 0,
// which is why the reader's threshold of 128 applies to greys and not to these values.
constexpr int kWhite = 235;
constexpr int kBlack = 16;
constexpr int kNeutralChroma = 128;
constexpr int kGreyThreshold = 128;
// Greys from 81 to 175 count as neither black nor white, so a blurred or half-drawn bar is refused
// instead of guessed.
constexpr int kClearMargin = 48;

// Bar 0 is white, bar 11 black, and bars 1 to 10 carry bits 9 to 0. Number 5 has bits 2 and 0 set,
// so bars 8 and 10 are white. Higher bits are not drawn: picture 1024 looks like picture 0.
void DrawNumber(AVFrame* frame, int number) {
    for (int y = 0; y < frame->height; ++y) {
        uint8_t* row = frame->data[0] + y * frame->linesize[0];
        for (int x = 0; x < frame->width; ++x) {
            const int bar = x * kBarCount / frame->width;
            const bool set =
                bar == 0 || (bar < kBarCount - 1 && ((number >> (kBarCount - 2 - bar)) & 1) != 0);
            row[x] = static_cast<uint8_t>(set ? kWhite : kBlack);
        }
    }
    // In 4:2:0 both chroma planes have half the width and height; neutral chroma keeps the bars
    // free of colour.
    for (int plane = 1; plane < 3; ++plane) {
        for (int y = 0; y < frame->height / 2; ++y) {
            std::memset(frame->data[plane] + y * frame->linesize[plane], kNeutralChroma,
                        static_cast<size_t>(frame->width / 2));
        }
    }
}

constexpr int kSoundRate = 48000;
constexpr double kToneHz = 440.0;
constexpr float kToneLevel = 0.2F;

// The tone of the recording: its encoder and the stream it writes.
struct Sound {
    AVCodecContext* encoder = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    std::int64_t samples = 0;

    // The stream is not freed here, since it belongs to the output context.
    ~Sound() {
        av_frame_free(&frame);
        avcodec_free_context(&encoder);
    }
};

// Must run before the header is written, because the muxer needs to know its streams by then. On
// failure the parts made so far stay in `sound`, whose destructor frees them.
bool OpenSound(AVFormatContext* output, Sound& sound) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    sound.stream = avformat_new_stream(output, nullptr);
    sound.encoder = codec != nullptr ? avcodec_alloc_context3(codec) : nullptr;
    sound.frame = av_frame_alloc();
    if (sound.stream == nullptr || sound.encoder == nullptr || sound.frame == nullptr) {
        return false;
    }
    sound.encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
    sound.encoder->sample_rate = kSoundRate;
    av_channel_layout_default(&sound.encoder->ch_layout, 2);
    sound.encoder->time_base = AVRational{1, kSoundRate};
    if ((output->oformat->flags & AVFMT_GLOBALHEADER) != 0) {
        sound.encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    if (avcodec_open2(sound.encoder, codec, nullptr) < 0 ||
        avcodec_parameters_from_context(sound.stream->codecpar, sound.encoder) < 0) {
        return false;
    }
    sound.stream->time_base = sound.encoder->time_base;
    sound.frame->format = AV_SAMPLE_FMT_FLTP;
    // The encoder sets frame_size when it opens, so the frame can be sized only after
    // avcodec_open2.
    sound.frame->nb_samples = sound.encoder->frame_size;
    sound.frame->sample_rate = kSoundRate;
    av_channel_layout_copy(&sound.frame->ch_layout, &sound.encoder->ch_layout);
    return av_frame_get_buffer(sound.frame, 0) == 0;
}

// Time is counted from the start of the recording, not of the frame, so the sine runs on without a
// click at frame borders. The pts is in samples, matching the encoder's time base: with 1024
// samples a frame, 0, 1024, 2048.
void DrawTone(Sound& sound) {
    for (int channel = 0; channel < 2; ++channel) {
        auto* samples = reinterpret_cast<float*>(sound.frame->data[channel]);
        for (int index = 0; index < sound.frame->nb_samples; ++index) {
            const double t = static_cast<double>(sound.samples + index) / kSoundRate;
            samples[index] = kToneLevel * static_cast<float>(std::sin(2.0 * M_PI * kToneHz * t));
        }
    }
    sound.frame->pts = sound.samples;
    sound.samples += sound.frame->nb_samples;
}

// Writes every packet that the encoder has ready. EAGAIN means that it wants more input and EOF
// that a flush is complete, so both end the loop as success. The muxer takes over the packet's
// data, which leaves the packet blank for the next round.
bool Drain(AVCodecContext* encoder, AVFormatContext* output, AVStream* stream, AVPacket* packet) {
    while (true) {
        const int received = avcodec_receive_packet(encoder, packet);
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
            return true;
        }
        if (received < 0) {
            return false;
        }
        // The muxer may replace the stream's time base when it writes the header. From 1/25 to
        // 1/12800, for instance, pts 3 becomes 1536.
        av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if (av_interleaved_write_frame(output, packet) < 0) {
            return false;
        }
    }
}

} // namespace

bool WriteTestVideo(const QString& path, const VideoSpec& format) {
    av_log_set_level(AV_LOG_ERROR);
    const QByteArray file = QFile::encodeName(path);
    AVFormatContext* output = nullptr;
    if (avformat_alloc_output_context2(&output, nullptr, "mp4", file.constData()) < 0) {
        return false;
    }
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    AVStream* stream = avformat_new_stream(output, nullptr);
    AVCodecContext* encoder = codec != nullptr ? avcodec_alloc_context3(codec) : nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    // From here each step runs only while `written` holds, so a failure falls through to the one
    // cleanup at the end.
    bool written = stream != nullptr && encoder != nullptr && frame != nullptr && packet != nullptr;
    if (written) {
        // The encoder takes only even sizes in 4:2:0.
        encoder->width = format.width;
        encoder->height = format.height;
        encoder->pix_fmt = AV_PIX_FMT_YUV420P;
        encoder->time_base = AVRational{1, format.framesPerSecond};
        encoder->framerate = AVRational{format.framesPerSecond, 1};
        encoder->gop_size = format.keyInterval;
        // Without B-frames the packets leave the encoder in the order in which the pictures are
        // shown.
        encoder->max_b_frames = 0;
        if ((output->oformat->flags & AVFMT_GLOBALHEADER) != 0) {
            encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        }
        av_opt_set(encoder->priv_data, "preset", "ultrafast", 0);
        av_opt_set(encoder->priv_data, "crf", "18", 0);
        // No extra key frames where the picture changes sharply; with the default spec they fall
        // on pictures 0, 25, 50 and 75.
        av_opt_set(encoder->priv_data, "x264-params", "scenecut=0", 0);
        written = avcodec_open2(encoder, codec, nullptr) == 0 &&
                  avcodec_parameters_from_context(stream->codecpar, encoder) == 0;
    }
    Sound sound;
    if (written && format.withSound) {
        written = OpenSound(output, sound);
    }
    if (written) {
        stream->time_base = encoder->time_base;
        stream->avg_frame_rate = encoder->framerate;
        written = avio_open(&output->pb, file.constData(), AVIO_FLAG_WRITE) >= 0 &&
                  avformat_write_header(output, nullptr) >= 0;
    }
    if (written) {
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = format.width;
        frame->height = format.height;
        written = av_frame_get_buffer(frame, 0) == 0;
    }
    for (int number = 0; written && number < format.frameCount; ++number) {
        // The encoder may still hold the last picture's buffer, so the next one is drawn into a
        // buffer of its own.
        written = av_frame_make_writable(frame) == 0;
        DrawNumber(frame, number);
        frame->pts = number;
        written =
            written && avcodec_send_frame(encoder, frame) == 0 && Drain(encoder, output, stream, packet);
        // The tone keeps up with the pictures.
        while (written && sound.encoder != nullptr &&
               sound.samples * format.framesPerSecond < static_cast<std::int64_t>(number + 1) * kSoundRate) {
            // Sound is sent until it reaches the end of the current picture. At 25 pictures a
            // second a picture lasts 1920 samples, so picture 0 takes two frames of 1024 (2048
            // samples) and picture 1 two more (4096, past 3840).
            written = av_frame_make_writable(sound.frame) == 0;
            DrawTone(sound);
            written = written && avcodec_send_frame(sound.encoder, sound.frame) == 0 &&
                      Drain(sound.encoder, output, sound.stream, packet);
        }
    }
    // A null frame tells an encoder that its input has ended and makes it hand out the packets it
    // held back. Both encoders must be flushed before the trailer, which completes the MP4 index.
    if (written && sound.encoder != nullptr) {
        written = avcodec_send_frame(sound.encoder, nullptr) == 0 &&
                  Drain(sound.encoder, output, sound.stream, packet);
    }
    if (written) {
        written = avcodec_send_frame(encoder, nullptr) == 0 && Drain(encoder, output, stream, packet) &&
                  av_write_trailer(output) == 0;
    }
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&encoder);
    // Freeing the output context does not close its file, and `pb` is null if the file was never
    // opened.
    if (output->pb != nullptr) {
        avio_closep(&output->pb);
    }
    avformat_free_context(output);
    return written;
}

int ReadFrameNumber(const QImage& picture) {
    if (picture.isNull()) {
        return -1;
    }
    const int y = picture.height() / 2;
    int number = 0;
    for (int bar = 0; bar < kBarCount; ++bar) {
        // The middle of the bar, farthest from its blurred edges: in a picture 320 wide, x is 13
        // for bar 0 and 306 for bar 11.
        const int x = (2 * bar + 1) * picture.width() / (2 * kBarCount);
        const int grey = qGray(picture.pixel(x, y));
        if (grey > kGreyThreshold - kClearMargin && grey < kGreyThreshold + kClearMargin) {
            return -1;
        }
        const bool set = grey > kGreyThreshold;
        if ((bar == 0 && !set) || (bar == kBarCount - 1 && set)) {
            return -1;
        }
        if (bar > 0 && bar < kBarCount - 1) {
            // Bits arrive most significant first. For number 5, bars 8, 9 and 10 take the value
            // through 1, 2 and 5.
            number = (number << 1) | (set ? 1 : 0);
        }
    }
    return number;
}

// Grabbing window 0 takes the pixels of the screen itself, whereas QWidget::grab would render only
// the widget. The widget must therefore be uncovered, on the primary screen.
int ReadShownNumber(const QWidget& widget) {
    const QPoint origin = widget.mapToGlobal(QPoint(0, 0));
    return ReadFrameNumber(QGuiApplication::primaryScreen()
                               ->grabWindow(0, origin.x(), origin.y(), widget.width(), widget.height())
                               .toImage());
}

} // namespace testsupport
