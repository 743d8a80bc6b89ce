/*
 * Takes the playback commands and turns them into work for the engine's thread. SetParams binds a
 * window and a list of files, then a start opens the right file and hands its reader over in a
 * fresh request. Later commands set state flags and merge their wishes into that one request under
 * m_mutex, mark it dirty and wake the thread. Stopping and snapshots also wait on m_answered for
 * its reply, while notices for observers go into a queue. A refused command returns false and
 * leaves its code as the last error.
 */
#include "Reelwright/BasePlayback.h"

#include "Corlith/StringUtil.h"
#include "Glassmoor/ErrorTexts.h"
#include "Reelwright/ClipWriter.h"
#include "Reelwright/EngineErrors.h"
#include "Reelwright/MediaReader.h"
#include "Reelwright/SoundOutput.h"
#include "Reelwright/VideoSurface.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <chrono>
#include <cmath>

// The engine's commands, on the GUI thread; its thread is in BasePlaybackThread.cpp.

namespace Reelwright {

namespace {

constexpr auto kSnapshotTimeout = std::chrono::seconds(2);
constexpr int kJpegQuality = 90;

// Ports count up from 1 as engines are constructed, so that each engine gets a number of its own.
std::atomic<int> nextPort{1};

// The folder is shared by all engines, and saveFolder() hands out a reference, so callers hold
// this mutex for as long as they use it.
std::mutex saveFolderMutex;
QString& saveFolder() {
    static QString folder =
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/Patrolvue");
    return folder;
}

} // namespace

CBasePlayback::CBasePlayback() : m_port(nextPort++) {}

CBasePlayback::~CBasePlayback() {
    Shutdown();
}

// The session ends before m_quit is set, and the thread is joined before the sound output goes.
// When the destructor calls this after an explicit Shutdown, there is no session left to stop and
// no thread left to join.
void CBasePlayback::Shutdown() {
    StopPlayback(false, 0, 0, false);
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
    std::lock_guard lock(m_soundMutex);
    m_sound.reset();
}

void CBasePlayback::SetSaveFolder(const QString& folder) {
    std::lock_guard lock(saveFolderMutex);
    saveFolder() = folder;
}

QString CBasePlayback::SaveFolder() {
    std::lock_guard lock(saveFolderMutex);
    return saveFolder();
}

// The result is a fixed false, so that a command can record its reason and refuse in a single
// return statement.
bool CBasePlayback::Fail(int code) {
    Corlith::Error::SetLastError({Glassmoor::ErrorModule::kPlaybackEngine, code});
    return false;
}

// Starts the thread on first need. Callers hold m_mutex, or two of them could both find no thread
// and start one each.
void CBasePlayback::EnsureThread() {
    if (!m_thread.joinable()) {
        m_thread = std::thread([this] { Run(); });
    }
}

// Requests are merged rather than queued: of two seeks made before the thread looks, the later one
// wins, while single steps add up. The change runs with m_mutex held, so it must not call anything
// that locks it.
void CBasePlayback::Ask(const std::function<void(Request&)>& change) {
    {
        std::lock_guard lock(m_mutex);
        change(m_request);
        m_request.dirty = true;
    }
    m_wake.notify_all();
}

// Reads m_cameraInfo without locking, so the caller must hold m_mutex, as Queue does.
CPlaybackObserver::Param CBasePlayback::MakeParam(int code, bool reverse) const {
    CPlaybackObserver::Param param;
    param.iCode = code;
    param.bReversePlayback = reverse;
    param.struCameraInfo = m_cameraInfo;
    return param;
}

// The notice is filled in a lock scope of its own, because AddToNotifyQueue takes the same mutex
// again.
void CBasePlayback::Queue(int code) {
    CPlaybackObserver::Param param;
    {
        std::lock_guard lock(m_mutex);
        param = MakeParam(code, m_reverse);
    }
    AddToNotifyQueue(param);
}

void CBasePlayback::AddToNotifyQueue(const CPlaybackObserver::Param& param) {
    {
        std::lock_guard lock(m_mutex);
        // A notice may be queued before the first start, when no thread is running yet to deliver
        // it.
        EnsureThread();
        m_notifications.push_back(param);
    }
    m_wake.notify_all();
}

PlaybackParam CBasePlayback::GetPlaybackParam() const {
    std::lock_guard lock(m_mutex);
    return m_param;
}

// Replaces the stored copy only; no request goes to a session that is already running.
bool CBasePlayback::UpdatePlaybackParam(const PlaybackParam& param) {
    std::lock_guard lock(m_mutex);
    m_param = param;
    return true;
}

// Binding

bool CBasePlayback::SetParams(WId window, const kestrix::ICamera* camera,
                              const std::vector<CPlaybackFile*>& files) {
    if (window == 0) {
        return Fail(EngineError::kNoPlayWindow);
    }
    if (camera == nullptr || files.empty()) {
        return Fail(EngineError::kNoRecording);
    }
    // The whole list is checked and copied before anything is changed, so a refused call leaves
    // the present binding and session as they were. The copies also free the caller from keeping
    // its files alive.
    std::vector<CPlaybackFile> copies;
    for (const CPlaybackFile* file : files) {
        if (file == nullptr || file->tmStop <= file->tmStart) {
            return Fail(EngineError::kNoRecording);
        }
        CPlaybackFile copy = *file;
        if (copy.szRecordingPath.empty()) {
            copy.szRecordingPath = camera->GetRecordingPath();
        }
        copies.push_back(copy);
    }
    // A running session was started on the old window and files, so it has to end before they are
    // replaced.
    StopPlayback(false, 0, 0, false);
    std::lock_guard lock(m_mutex);
    m_window = window;
    m_camera = camera;
    m_cameraInfo = camera->GetPlaybackCameraInfo();
    m_files = std::move(copies);
    m_fileIndex = 0;
    m_enabled = true;
    return true;
}

void CBasePlayback::DisableParams() {
    StopPlayback(false, 0, 0, false);
    std::lock_guard lock(m_mutex);
    m_enabled = false;
    m_window = 0;
    m_camera = nullptr;
    m_files.clear();
}

void CBasePlayback::SetPlaybackCamera(kestrix::ICamera* camera) {
    std::lock_guard lock(m_mutex);
    m_playbackCamera = camera;
}

void CBasePlayback::ClearPlaybackCamera() {
    SetPlaybackCamera(nullptr);
}

// The pointer leads into m_files and is used after the lock is gone, so it holds at most until
// SetParams or DisableParams changes the list.
const CPlaybackFile* CBasePlayback::GetCurPlayFile() const {
    std::lock_guard lock(m_mutex);
    return m_fileIndex < m_files.size() ? &m_files[m_fileIndex] : nullptr;
}

// Picks the first file that ends after the clock, which relies on files in time order. With files
// 100-200 and 300-400, 150 gives index 0; 200 gives 1, as an end is not part of its file; 250, in
// the gap, gives 1; and 500, past the end, gives the last file, 1. It takes no lock itself; Start
// holds m_mutex around the call.
std::optional<unsigned int> CBasePlayback::FileAt(double clock) const {
    if (m_files.empty()) {
        return std::nullopt;
    }
    for (unsigned int index = 0; index < m_files.size(); ++index) {
        if (clock < static_cast<double>(m_files[index].tmStop)) {
            return index;
        }
    }
    return static_cast<unsigned int>(m_files.size() - 1);
}

// Starting and stopping

bool CBasePlayback::StartSequencePlayback(const PlaybackParam& param, bool) {
    // Forward playback passes bMode on as the convert flag, whereas reverse playback always passes
    // false.
    return Start(param, false, param.bMode);
}

bool CBasePlayback::StartReversePlayback(const PlaybackParam& param) {
    return Start(param, true, false);
}

// The old session is stopped first, then the reader and the surface are opened outside the lock.
// If either fails, the method returns before the session state is set, so the engine is left
// stopped and not half started.
bool CBasePlayback::Start(const PlaybackParam& param, bool reverse, bool convert) {
    if (!m_enabled) {
        return Fail(EngineError::kNoRecording);
    }
    StopPlayback(false, 0, 0, false);
    double clock = 0;
    unsigned int index = 0;
    std::string path;
    {
        std::lock_guard lock(m_mutex);
        // SetParams refuses an empty list before it enables the engine, so there is a first and a
        // last file.
        const CPlaybackFile& first = m_files.front();
        const CPlaybackFile& last = m_files.back();
        // A start of -1 means that no time was given: forward begins at the first start, reverse
        // at the last end. Another time is clamped to the span of the list, so with files 100-200
        // and 300-400 a start of 50 becomes 100.
        if (param.tmStart == -1) {
            clock = static_cast<double>(reverse ? last.tmStop : first.tmStart);
        } else {
            clock = std::clamp(static_cast<double>(param.tmStart), static_cast<double>(first.tmStart),
                               static_cast<double>(last.tmStop));
        }
        // Reverse playback from a border belongs to the file before it. With files 100-200 and
        // 200-300, a start at 200 takes index 1 forward, but index 0 in reverse, since the clock
        // is looked up slightly earlier.
        index = *FileAt(reverse ? clock - kClockEpsilon : clock);
        path = m_files[index].szRecordingPath;
    }
    Corlith::Error::ErrorCode error;
    std::unique_ptr<CMediaReader> reader = CMediaReader::Open(path, error);
    if (reader == nullptr) {
        Corlith::Error::SetLastError(error);
        return false;
    }
    auto surface = std::make_unique<CVideoSurface>();
    if (!surface->AddWindow(0, m_window)) {
        return Fail(EngineError::kNoPlayWindow);
    }
    m_hasSound = reader->HasSound();
    m_soundRate = reader->SoundSampleRate();
    m_pictureWidth = reader->PictureSize().width();
    m_pictureHeight = reader->PictureSize().height();
    {
        std::lock_guard lock(m_mutex);
        EnsureThread();
        m_surface = std::move(surface);
        m_param = param;
        m_reverse = reverse;
        m_convert = convert;
        m_paused = false;
        m_frameMode = false;
        m_speed = 0;
        m_pendingSteps = 0;
        m_fileIndex = index;
        // Set here and not left to the thread, so that commands given right after the start are
        // accepted and a stop knows that it has a session to wait for.
        m_playing = true;
        m_sessionActive = true;
        // A new request drops whatever earlier commands left behind. The reader is moved into it,
        // so from here on it belongs to the engine's side.
        m_request = Request{};
        m_request.dirty = true;
        m_request.start = true;
        m_request.reader = std::move(reader);
        m_request.fileIndex = index;
        m_request.startClock = clock;
    }
    m_wake.notify_all();
    return true;
}

// Blocks until the session has ended, so it must not run on the engine's thread, which would then
// wait for itself. Without a session it skips the wait but still clears the requests, the surface
// and the sound output. The arguments have no effect.
bool CBasePlayback::StopPlayback(bool, int, int, bool) {
    {
        std::unique_lock lock(m_mutex);
        if (m_sessionActive) {
            m_stopping = true;
            m_request.stop = true;
            m_request.dirty = true;
            m_wake.notify_all();
            // The wait gives up m_mutex while it sleeps, which lets the thread take the request
            // and answer it.
            m_answered.wait(lock, [this] { return !m_sessionActive; });
            m_stopping = false;
        }
        // A clip asked for that the session had not begun yet goes with the requests: nothing records
        // once no playback runs, and the next clip must not be refused as a second one.
        m_request = Request{};
        m_clips = false;
    }
    // The session is over, so the engine's thread no longer touches the surface.
    m_surface.reset();
    std::lock_guard lock(m_soundMutex);
    m_sound.reset();
    return true;
}

// Steering

bool CBasePlayback::Pause(bool pause) {
    if (!m_playing) {
        return Fail(EngineError::kNotPlaying);
    }
    // The exchange yields the former state, so pausing twice makes no second request and sends no
    // second notice.
    if (m_paused.exchange(pause) != pause) {
        Ask([](Request& request) { request.reanchor = request.soundChanged = true; });
        Queue(pause ? NotifyPaused : NotifyResumed);
    }
    return true;
}

bool CBasePlayback::Normal() {
    if (!m_playing) {
        return Fail(EngineError::kNotPlaying);
    }
    const bool turned = m_reverse.exchange(false);
    const bool speedChanged = m_speed.exchange(0) != 0;
    m_paused = false;
    m_frameMode = false;
    // Leaving single steps drops the steps not yet shown, so the next step is not refused as busy.
    Ask([this, turned](Request& request) {
        m_pendingSteps = 0;
        request.steps = 0;
        request.dropSteps = true;
        request.reanchor = request.soundChanged = true;
        // Or-ed with the old value, so that a turn asked for earlier and not yet handled is not
        // lost when this call turns nothing.
        request.directionChanged = request.directionChanged || turned;
    });
    if (speedChanged) {
        Queue(NotifySpeedChanged);
    }
    Queue(NotifyResumed);
    return true;
}

bool CBasePlayback::Frame() {
    if (!m_playing) {
        return Fail(EngineError::kNotPlaying);
    }
    // One step at a time: the count goes up below, and until it is back at zero a further step is
    // refused as busy.
    if (m_pendingSteps > 0) {
        return Fail(EngineError::kFrameBusy);
    }
    // Only the step that enters single-frame mode is announced; the ones after it change no mode.
    const bool entering = !m_frameMode.exchange(true);
    m_paused = false;
    ++m_pendingSteps;
    Ask([](Request& request) {
        ++request.steps;
        request.soundChanged = true;
    });
    if (entering) {
        Queue(NotifySingleFrame);
    }
    return true;
}

bool CBasePlayback::Fast() {
    return SetSpeed(m_speed + 1);
}

bool CBasePlayback::Slow() {
    return SetSpeed(m_speed - 1);
}

bool CBasePlayback::SetSpeedTo(int level) {
    return SetSpeed(level);
}

bool CBasePlayback::SetSpeed(int level) {
    if (!m_playing) {
        return Fail(EngineError::kNotPlaying);
    }
    // Level 0 is normal speed, the value that Normal sets. Fast and Slow go one level from the
    // present one, and at either limit the clamp gives the same level again, so the call succeeds
    // without a request or a notice.
    level = std::clamp(level, kSlowestSpeed, kFastestSpeed);
    if (m_speed.exchange(level) != level) {
        Ask([](Request& request) { request.reanchor = request.soundChanged = true; });
        Queue(NotifySpeedChanged);
    }
    return true;
}

bool CBasePlayback::SetPlaybackTime(std::int64_t seconds, bool, bool) {
    return LocateByTime(seconds);
}

bool CBasePlayback::SetPlaybackByFile(unsigned int fileIndex, bool) {
    return LocateByFile(fileIndex);
}

bool CBasePlayback::LocateByTime(std::int64_t seconds) {
    if (!m_enabled) {
        return Fail(EngineError::kNoRecording);
    }
    if (!m_playing) {
        return Fail(EngineError::kNotPlaying);
    }
    // The seek is only asked for here; true means that it was accepted, not that the new position
    // has been reached.
    Ask([seconds](Request& request) { request.seek = static_cast<double>(seconds); });
    return true;
}

bool CBasePlayback::LocateByFile(unsigned int fileIndex) {
    std::int64_t start = 0;
    {
        // The start time is copied and the lock released before LocateByTime, whose Ask locks the
        // same mutex.
        std::lock_guard lock(m_mutex);
        if (fileIndex >= m_files.size()) {
            return Fail(EngineError::kNoRecording);
        }
        start = m_files[fileIndex].tmStart;
    }
    return LocateByTime(start);
}

// Only the sign of the direction counts: below zero goes back, zero or more goes on. Going back
// from index 0 is refused here because the unsigned index would wrap round, while an index past
// the last file is refused by LocateByFile.
bool CBasePlayback::LocateNextFile(int direction) {
    const unsigned int index = m_fileIndex;
    if (direction < 0 && index == 0) {
        return Fail(EngineError::kNoRecording);
    }
    return LocateByFile(direction < 0 ? index - 1 : index + 1);
}

// Sound

bool CBasePlayback::OpenSound() {
    if (!m_playing) {
        return Fail(EngineError::kNotPlaying);
    }
    if (m_soundOpen) {
        return true;
    }
    if (!m_hasSound) {
        return Fail(EngineError::kNoSoundTrack);
    }
    Corlith::Error::ErrorCode error;
    std::unique_ptr<CSoundOutput> sound = CSoundOutput::Open(m_soundRate, error);
    if (sound == nullptr) {
        Corlith::Error::SetLastError(error);
        return false;
    }
    // The volume is set before the output is installed, so sound begins at the level chosen
    // earlier.
    sound->SetVolume(m_volume);
    {
        // The device has been opened outside this mutex, which is held just for the hand-over.
        std::lock_guard lock(m_soundMutex);
        m_sound = std::move(sound);
    }
    m_soundOpen = true;
    Ask([](Request& request) { request.soundChanged = true; });
    Queue(NotifySoundOpened);
    return true;
}

bool CBasePlayback::CloseSound() {
    // Closing sound that is not open counts as success and queues no notice.
    if (!m_soundOpen.exchange(false)) {
        return true;
    }
    Ask([](Request& request) { request.soundChanged = true; });
    {
        std::lock_guard lock(m_soundMutex);
        m_sound.reset();
    }
    Queue(NotifySoundClosed);
    return true;
}

bool CBasePlayback::SetVolume(unsigned short volume) {
    // Kept even when there is no output, so that the next OpenSound can apply it.
    m_volume = volume;
    std::lock_guard lock(m_soundMutex);
    if (m_sound != nullptr) {
        m_sound->SetVolume(volume);
    }
    return true;
}

// Pictures and clips

QString CBasePlayback::SavePath(const char* extension) const {
    std::string name;
    {
        std::lock_guard lock(m_mutex);
        name = Corlith::StringUtil::StringEraseInvalidChar(m_cameraInfo.szDisplayName);
    }
    QString base = QString::fromStdString(name).simplified();
    // A display name may have nothing left after cleaning, and the file still needs a readable
    // start to its name.
    if (base.isEmpty()) {
        base = QStringLiteral("Playback");
    }
    const QString folder = SaveFolder();
    QDir().mkpath(folder);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    QString path = QStringLiteral("%1/%2_%3.%4").arg(folder, base, stamp, QLatin1String(extension));
    // Two files saved within the same millisecond get the same stamp. If Gate_stamp.jpg exists,
    // the next name tried is Gate_stamp_1.jpg, then Gate_stamp_2.jpg, until one is free.
    for (int counter = 1; QFile::exists(path); ++counter) {
        path = QStringLiteral("%1/%2_%3_%4.%5")
                   .arg(folder, base, stamp)
                   .arg(counter)
                   .arg(QLatin1String(extension));
    }
    return path;
}

// The calling thread waits, for two seconds at most, until the engine's thread has cleared the
// snapshot flag. The picture is written to disk only after the lock is released, so playback is
// not held up by the saving.
bool CBasePlayback::Snapshot() {
    if (!m_playing) {
        return Fail(EngineError::kNotPlaying);
    }
    QImage picture;
    {
        std::unique_lock lock(m_mutex);
        m_request.snapshot = true;
        m_request.dirty = true;
        m_wake.notify_all();
        m_answered.wait_for(lock, kSnapshotTimeout, [this] { return !m_request.snapshot; });
        // After a timeout this withdraws the request, which nobody waits for any longer. The
        // exchange below empties the shared image, so the next snapshot cannot return this one
        // again.
        m_request.snapshot = false;
        picture = std::exchange(m_snapshotImage, QImage());
    }
    const QString path = SavePath("jpg");
    // A null picture means that none arrived, through a timeout for instance. The last path is
    // updated only after a successful save, so it keeps naming the previous picture when this one
    // fails.
    if (picture.isNull() || !picture.save(path, "JPG", kJpegQuality)) {
        return Fail(EngineError::kSnapshotFailed);
    }
    SetLastSnapshotPath(path.toStdString());
    return true;
}

std::string CBasePlayback::GetLastSnapshotPath() const {
    std::lock_guard lock(m_mutex);
    return m_lastSnapshotPath;
}

void CBasePlayback::SetLastSnapshotPath(const std::string& path) {
    std::lock_guard lock(m_mutex);
    m_lastSnapshotPath = path;
}

bool CBasePlayback::StartClips() {
    if (!m_playing) {
        return Fail(EngineError::kNotPlaying);
    }
    if (m_clips) {
        return Fail(EngineError::kClipFailed);
    }
    // encodeName turns the path into the bytes that the platform uses for file names. The writer
    // is made before m_clips is set, so an exception here would not leave the engine believing
    // that it records.
    auto clip = std::make_unique<CClipWriter>(QFile::encodeName(SavePath("mp4")).toStdString());
    m_clips = true;
    // Capturing by reference works because Ask runs the change before it returns. The request then
    // owns the writer, and a stop that comes before the clip has begun destroys it along with the
    // request.
    Ask([&clip](Request& request) { request.clipStart = std::move(clip); });
    return true;
}

bool CBasePlayback::StopClips() {
    // The exchange lets one stop through for each start. True means that the end of the clip has
    // been asked for, not that its file is already complete.
    if (!m_clips.exchange(false)) {
        return Fail(EngineError::kNotPlaying);
    }
    Ask([](Request& request) { request.clipStop = true; });
    return true;
}

// Display

bool CBasePlayback::GetPictureSize(unsigned int& width, unsigned int& height) const {
    // When nothing plays, the caller's width and height are left untouched.
    if (!m_playing) {
        return Fail(EngineError::kNotPlaying);
    }
    width = static_cast<unsigned int>(m_pictureWidth.load());
    height = static_cast<unsigned int>(m_pictureHeight.load());
    return true;
}

bool CBasePlayback::SetDisplayRegion(float left, float top, float right, float bottom) {
    if (!m_playing || m_surface == nullptr) {
        return Fail(EngineError::kNotPlaying);
    }
    // The sides are fractions from 0 to 1, and an empty or reversed region is refused. Left and
    // top 0.25 with right and bottom 0.75 give a rectangle at 0.25, 0.25 that is 0.5 wide and 0.5
    // high.
    if (left < 0 || top < 0 || right > 1 || bottom > 1 || left >= right || top >= bottom) {
        return Fail(EngineError::kNotAvailable);
    }
    m_surface->SetRegion(QRectF(left, top, right - left, bottom - top));
    return true;
}

bool CBasePlayback::DisplayOnAnotherWindow(unsigned int id, WId window, bool) {
    if (!m_playing || m_surface == nullptr) {
        return Fail(EngineError::kNotPlaying);
    }
    // Start gives id 0 to the main window, so further windows need other ids.
    if (!m_surface->AddWindow(id, window)) {
        return Fail(EngineError::kNoPlayWindow);
    }
    return true;
}

bool CBasePlayback::RegisterDrawFun(DrawFun draw, long user, unsigned int) {
    m_drawFun = draw;
    m_drawUser = user;
    return true;
}

bool CBasePlayback::SetRegion(const std::vector<Vorlux::Sharp>& shapes, int) {
    m_shapes = shapes;
    return true;
}

bool CBasePlayback::ReisterPlaybackThermometricDataFun(long, ThermometricDataFun callback, void* user) {
    // Both values change under one lock, so a reader that takes it cannot pair a new callback with
    // an old user pointer.
    std::lock_guard lock(m_mutex);
    m_thermometricCallback = callback;
    m_thermometricUser = user;
    return true;
}

bool CBasePlayback::OpenShowRegion() {
    m_showRegion = true;
    return true;
}

bool CBasePlayback::CloseShowRegion() {
    m_showRegion = false;
    return true;
}

bool CBasePlayback::RefreshPlay() {
    if (!m_playing || m_surface == nullptr) {
        return Fail(EngineError::kNotPlaying);
    }
    // Presents the picture already held by the surface again, which needs no work from the
    // engine's thread.
    m_surface->Present(m_surface->CurrentPicture());
    return true;
}

bool CBasePlayback::Rotate(int angle) {
    m_rotation = angle;
    return true;
}

// Refused whether or not something plays, with the caller's structure left as it was;
// GetTemperatureData answers in the same way.
bool CBasePlayback::GetPTZInfo(Vorlux::PTZInfo&) const {
    return Fail(EngineError::kNotAvailable);
}

bool CBasePlayback::GetTemperatureData(Vorlux::TemperatureData&, int, int, float, float) const {
    return Fail(EngineError::kNotAvailable);
}

void CBasePlayback::ClearAllBuffer() {}

// Replaces the list with copies. Null entries are left out, so an index given to
// SetPlaySmartFileIndex counts the files kept, not those passed in.
bool CBasePlayback::SetSmartPlayControl(const std::vector<CPlaybackFile*>& files) {
    m_smartFiles.clear();
    for (const CPlaybackFile* file : files) {
        if (file != nullptr) {
            m_smartFiles.push_back(*file);
        }
    }
    return true;
}

bool CBasePlayback::SetSmartPlayControlMode(bool on) {
    m_smartMode = on;
    return true;
}

bool CBasePlayback::SetSmartPlayControlSpeed(int, int) {
    return true;
}

bool CBasePlayback::SetPlaySmartFileIndex(unsigned int index) {
    return index < m_smartFiles.size() || Fail(EngineError::kNoRecording);
}

void CBasePlayback::CancelSmartPlayControl() {
    m_smartFiles.clear();
    m_smartMode = false;
}

void CBasePlayback::setSecCertifyInfo(const std::string& user, const std::string& password) {
    m_certifyUser = user;
    m_certifyPassword = password;
}

void CBasePlayback::setDeviceIsSkyglint(bool skyglint) {
    m_skyglint = skyglint;
}

void CBasePlayback::SetPelorixSession(const std::string& session) {
    std::lock_guard lock(m_mutex);
    m_pelorixSession = session;
}

// Returns a copy made under the lock, so the caller's string stays intact when another session is
// set.
std::string CBasePlayback::GetPelorixSession() const {
    std::lock_guard lock(m_mutex);
    return m_pelorixSession;
}

bool CBasePlayback::SetSkyglintEyePlayBackParam(const kestrix::ICamera::SkyglintEyePlayBackStruct& param) {
    m_skyglintEye = param;
    return true;
}

void CBasePlayback::PelorixPlayCallback(int, int, int) {}

} // namespace Reelwright
