// How fast the playback engine shows its first picture and how well it keeps pace, on a 1920 x 1080
// H.264 recording at 25 pictures a second. Prints each ratio beside its limit; exits 1 when one is over.

#include "Reelwright/PlaybackCamera.h"
#include "Reelwright/SmartSearchPlaybackFile.h"
#include "support/TestCamera.h"
#include "support/TestVideo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// The recording's span on the playback clock, in whole seconds: play is given this as the start,
// plus 12 as the end and plus 5 as the place to open at.
constexpr std::int64_t kClockStart = 1773477000;
constexpr int kSeconds = 12;
// With a key picture asked for every 2 seconds, second 5 lies between those at 4 and 6. Both
// contenders must therefore decode about 25 pictures from the one at 4 before they have the
// picture wanted.
constexpr int kSeekSecond = 5;
// Odd, so that Median has a true middle value: index 7 / 2 = 3 of the seven sorted times.
constexpr int kRounds = 7;
constexpr int kMaxDecoderThreads = 8;

class Watcher : public Reelwright::CPlaybackObserver {
public:
    void OnPlaybackObserverMessage(Param& param) override {
        if (param.iCode == Reelwright::NotifyStarted) {
            started = true;
        } else if (param.iCode == Reelwright::NotifyCompleted) {
            completed = true;
        }
    }
    // Atomic because the loop in play polls the flags while a notification may arrive on another
    // thread.
    std::atomic<bool> started{false};
    std::atomic<bool> completed{false};
};

// Sorts its own copy, so the caller's order stays. The list must not be empty; with an even count
// the upper of the two middle values is returned.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Opens the recording, seeks and decodes the picture at the second with bare FFmpeg calls; milliseconds.
double BareFirstPicture(const QByteArray& path, int second) {
    QElapsedTimer timer;
    timer.start();
    AVFormatContext* format = nullptr;
    avformat_open_input(&format, path.constData(), nullptr, nullptr);
    avformat_find_stream_info(format, nullptr);
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    AVStream* stream = format->streams[index];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoder, stream->codecpar);
    // Zero or less is no usable thread count, so the machine's own figure is held between 1 and 8.
    decoder->thread_count = std::clamp(QThread::idealThreadCount(), 1, kMaxDecoderThreads);
    avcodec_open2(decoder, codec, nullptr);
    // FFmpeg counts in units of the stream's time base: with a base of 1/12800, second 5 becomes
    // 64000. The timestamps compared below are in the same unit.
    const auto target = static_cast<int64_t>(second / av_q2d(stream->time_base));
    // Backward lands on a key picture at or before the target; landing after it would skip the
    // picture that is being timed.
    av_seek_frame(format, index, target, AVSEEK_FLAG_BACKWARD);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    bool found = false;
    while (!found && av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == index) {
            avcodec_send_packet(decoder, packet);
            // A packet may yield no picture or several, so the decoder is drained after each one.
            // Pictures between the key picture and the target are decoded and dropped.
            while (avcodec_receive_frame(decoder, frame) == 0) {
                found = found || frame->best_effort_timestamp >= target;
            }
        }
        av_packet_unref(packet);
    }
    // Read before the clean-up, so that closing the file does not count.
    const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
    return elapsed;
}

// Both bounds are included. The result is returned as well as printed, so that main can gather the
// exit code.
bool Report(const char* what, double ratio, double low, double high) {
    const bool within = ratio >= low && ratio <= high;
    std::printf("%-58s %7.3f   limit %.2f .. %.2f   %s\n", what, ratio, low, high, within ? "ok" : "OVER");
    return within;
}

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when the application object is built, so the variable has to be set
    // before that.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QTemporaryDir folder;
    testsupport::TestCamera camera;
    camera.recording = folder.filePath(QStringLiteral("hd.mp4")).toStdString();
    testsupport::VideoSpec format;
    format.width = 1920;
    format.height = 1080;
    format.frameCount = kSeconds * format.framesPerSecond;
    format.keyInterval = 2 * format.framesPerSecond;
    if (!testsupport::WriteTestVideo(QString::fromStdString(camera.recording), format)) {
        std::fprintf(stderr, "cannot encode the recording\n");
        return 2;
    }
    const QByteArray path = QFile::encodeName(QString::fromStdString(camera.recording));
    QWidget window;
    window.resize(960, 540);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);

    Reelwright::CSmartSearchPlaybackFile files;
    Reelwright::CPlaybackCamera engine(true);
    Watcher watcher;
    engine.RegisterObserver(&watcher);
    // Runs one playback and returns the milliseconds from the start call to the awaited
    // notification: completion when untilEnd is set, else the start. A speed of 0 leaves the
    // engine's speed alone.
    const auto play = [&](std::int64_t start, std::int64_t stop, std::int64_t from, int speed,
                          bool untilEnd) {
        engine.SetParams(window.winId(), &camera, {files.CreatePlaybackFile(&camera, start, stop)});
        // Cleared before each start, since a flag left from the round before would end the wait at
        // once.
        watcher.started = false;
        watcher.completed = false;
        Reelwright::PlaybackParam param;
        param.tmStart = from;
        QElapsedTimer timer;
        timer.start();
        engine.StartSequencePlayback(param, true);
        if (speed != 0) {
            engine.SetSpeedTo(speed);
        }
        while (!(untilEnd ? watcher.completed.load() : watcher.started.load())) {
            // The wait runs on the GUI thread, so it must keep handling events or the window and
            // anything queued to this thread would stall.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        engine.StopPlayback(false, 4, 0, false);
        return elapsed;
    };

    std::vector<double> bare;
    std::vector<double> first;
    for (int round = 0; round < kRounds; ++round) {
        // The two measurements take turns, so that a slow spell of the machine weighs on both
        // medians.
        bare.push_back(BareFirstPicture(path, kSeekSecond));
        first.push_back(play(kClockStart, kClockStart + kSeconds, kClockStart + kSeekSecond, 0, false));
    }
    std::printf("first picture: engine %.1f ms, bare FFmpeg %.1f ms (medians of %d)\n", Median(first),
                Median(bare), kRounds);
    bool within =
        Report("first picture shown / bare open, seek and decode", Median(first) / Median(bare), 0, 2.0);
    // Ten seconds of the clock, from the first picture shown to the end of the span.
    const double normal = play(kClockStart, kClockStart + 10, -1, 0, true) - Median(first);
    // Taking off the median opening time leaves the pace alone: 10250 ms in all with a 200 ms
    // opening gives 10050, a ratio of 1.005. The recording is 12 s long, so the span ends before
    // the file does.
    within = Report("10 s at normal speed / 10 s", normal / 10000.0, 0.97, 1.03) && within;
    // Speed step 3 stands for 8 times, two to the third. Ten seconds then take 1.25 s, and as the
    // opening is not taken off here, the 1.5 s limit leaves 0.25 s for it.
    const double fast = play(kClockStart, kClockStart + 10, -1, 3, true);
    // Report stands before the && so that its line is printed even when an earlier ratio was over.
    within = Report("10 s at 8 times / 1.5 s", fast / 1500.0, 0, 1.0) && within;
    // The watcher is declared after the engine and so is destroyed first; the engine has to let go
    // of it before that.
    engine.AsyncUnregisterObserver(&watcher);
    return within ? 0 : 1;
}
