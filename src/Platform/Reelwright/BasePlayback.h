#pragma once

#include "Corlith/ErrorCode.h"
#include "Corlith/ObserverableWrap.h"
#include "Kestrix/Element.h"
#include "Reelwright/PlaybackObserver.h"
#include "Reelwright/PlaybackRecords.h"
#include "Vorlux/VorluxTypes.h"

#include <QImage>
#include <QString>
#include <qwindowdefs.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Reelwright {

class CMediaReader;
class CVideoSurface;
class CSoundOutput;
class CClipWriter;

// The playback engine of one play window. It plays a span of a camera's recording on its own thread at
// the chosen pace and direction, shows it over the bound window and reports to its observers on that
// thread. Commands come from the GUI thread; a failed command leaves its reason as the last error.
//
// A recording is taken as an endless loop: second t of the device's clock shows position t modulo the
// recording's length.
class CBasePlayback : public Corlith::CObserverableWrap<CPlaybackObserver> {
public:
    static constexpr int kSlowestSpeed = -4; // 1/16 of normal speed
    static constexpr int kFastestSpeed = 4;  // 16 times
    // Clock times closer than this are the same instant.
    static constexpr double kClockEpsilon = 1e-6;

    CBasePlayback();
    virtual ~CBasePlayback();
    CBasePlayback(const CBasePlayback&) = delete;
    CBasePlayback& operator=(const CBasePlayback&) = delete;

    // Where snapshots and clips are written, for every engine of the process.
    static void SetSaveFolder(const QString& folder);
    static QString SaveFolder();

    bool SetParams(WId window, const kestrix::ICamera* camera, const std::vector<CPlaybackFile*>& files);
    void DisableParams();
    void SetPlaybackCamera(kestrix::ICamera* camera);
    void ClearPlaybackCamera();

    bool StartSequencePlayback(const PlaybackParam& param, bool flag);
    bool StartReversePlayback(const PlaybackParam& param);
    bool StopPlayback(bool keepLastPicture, int reason, int delay, bool async);

    bool Pause(bool pause);
    bool Normal();
    bool Frame();
    virtual bool Fast();
    virtual bool Slow();
    virtual bool SetSpeedTo(int level);
    bool SetPlaybackTime(std::int64_t seconds, bool exact, bool keepPause);
    bool SetPlaybackByFile(unsigned int fileIndex, bool keepPause);

    bool OpenSound();
    bool CloseSound();
    bool SetVolume(unsigned short volume);
    unsigned short GetVolume() const { return m_volume; }

    bool Snapshot();
    std::string GetLastSnapshotPath() const;
    void SetLastSnapshotPath(const std::string& path);
    bool StartClips();
    bool StopClips();

    bool IsPlaybacking() const { return m_playing; }
    bool IsPause() const { return m_paused; }
    bool IsFrame() const { return m_frameMode; }
    bool IsAbortToPlayback() const { return m_stopping; }
    bool IsReversePlaybacking() const { return m_playing && m_reverse; }
    bool IsSequencePlaybacking() const { return m_playing && !m_reverse; }
    bool IsConvertPlaybacking() const { return m_playing && m_convert; }
    bool IsClips() const { return m_clips; }
    bool IsOpenSound() const { return m_soundOpen; }
    bool IsEnable() const { return m_enabled; }
    bool IsGetStreamFromNAS() const { return false; }
    int GetPlaybackSpeed() const { return m_speed; }
    std::int64_t GetOSDTime() const { return m_playing ? m_osdTime.load() : -1; }
    int GetPort() const { return m_port; }
    // The start record of the current or last playback.
    PlaybackParam GetPlaybackParam() const;
    long GetStreamHandle() const { return m_playing ? m_port : -1; }
    const CPlaybackFile* GetCurPlayFile() const;
    bool GetPictureSize(unsigned int& width, unsigned int& height) const;

    bool SetDisplayRegion(float left, float top, float right, float bottom);
    bool DisplayOnAnotherWindow(unsigned int id, WId window, bool show);
    bool RegisterDrawFun(DrawFun draw, long user, unsigned int flags);
    bool SetRegion(const std::vector<Vorlux::Sharp>& shapes, int kind);
    bool ReisterPlaybackThermometricDataFun(long port, ThermometricDataFun callback, void* user);
    bool OpenShowRegion();
    bool CloseShowRegion();
    bool RefreshPlay();
    bool Rotate(int angle);
    bool GetPTZInfo(Vorlux::PTZInfo& info) const;
    bool GetTemperatureData(Vorlux::TemperatureData& data, int x, int y, float width, float height) const;
    void ClearAllBuffer();

    // What needs a real camera or device is accepted and remembered.
    bool SetSmartPlayControl(const std::vector<CPlaybackFile*>& files);
    bool SetSmartPlayControlMode(bool on);
    bool SetSmartPlayControlSpeed(int numerator, int denominator);
    bool SetPlaySmartFileIndex(unsigned int index);
    void CancelSmartPlayControl();
    void setSecCertifyInfo(const std::string& user, const std::string& password);
    void setDeviceIsSkyglint(bool skyglint);
    void SetPelorixSession(const std::string& session);
    std::string GetPelorixSession() const;
    bool SetSkyglintEyePlayBackParam(const kestrix::ICamera::SkyglintEyePlayBackStruct& param);
    void PelorixPlayCallback(int kind, int module, int code);

    void AsyncUnregisterObserver(CPlaybackObserver* observer) { UnregisterObserver(observer); }

protected:
    // Stops the playback and ends the engine's thread; a subclass calls it from its destructor, before
    // its own part is gone.
    void Shutdown();

    // The engine's thread.
    virtual void Run();
    // Queues a report; the engine's thread hands it to the observers.
    virtual void AddToNotifyQueue(const CPlaybackObserver::Param& param);
    virtual bool UpdatePlaybackParam(const PlaybackParam& param);
    virtual bool LocateByTime(std::int64_t seconds);
    virtual bool LocateByFile(unsigned int fileIndex);
    virtual bool LocateNextFile(int direction);

private:
    struct Session;
    struct Request;

    bool Start(const PlaybackParam& param, bool reverse, bool convert);
    CPlaybackObserver::Param MakeParam(int code, bool reverse) const;
    void Queue(int code);
    static bool Fail(int code);
    bool SetSpeed(int level);
    // Changes the request under the lock and wakes the engine's thread.
    void Ask(const std::function<void(Request&)>& change);
    void EnsureThread();
    std::optional<unsigned int> FileAt(double clock) const;
    QString SavePath(const char* extension) const;

    // The thread's side of a playback; each runs with m_mutex unlocked unless it takes a lock.
    void RunSession(std::unique_lock<std::mutex>& lock);
    bool TakeRequests(Session& session, std::unique_lock<std::mutex>& lock);
    bool OpenFile(Session& session, unsigned int index);
    bool Position(Session& session, double clock);
    bool NextFrame(Session& session);
    bool FillReverse(Session& session);
    bool Present(Session& session);
    void EndSession(Session& session, int code, const Corlith::Error::ErrorCode& error);
    void UpdateSoundSink(Session& session);
    void StartClip(Session& session, std::unique_ptr<CClipWriter> clip);
    void FinishClip(Session& session);
    void DeliverNotifications(std::unique_lock<std::mutex>& lock);

    const int m_port;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_answered;
    std::thread m_thread;

    // Bound by SetParams.
    WId m_window = 0;
    const kestrix::ICamera* m_camera = nullptr;
    kestrix::ICamera* m_playbackCamera = nullptr;
    PlaybackCameraInfo m_cameraInfo;
    std::vector<CPlaybackFile> m_files;

    // The state that queries read from any thread.
    std::atomic<bool> m_enabled{false};
    std::atomic<bool> m_playing{false};
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_frameMode{false};
    std::atomic<bool> m_reverse{false};
    std::atomic<bool> m_convert{false};
    std::atomic<bool> m_clips{false};
    std::atomic<bool> m_soundOpen{false};
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_hasSound{false};
    std::atomic<int> m_speed{0};
    std::atomic<std::int64_t> m_osdTime{-1};
    std::atomic<unsigned int> m_fileIndex{0};
    std::atomic<int> m_pictureWidth{0};
    std::atomic<int> m_pictureHeight{0};
    std::atomic<unsigned short> m_volume{0};

    // Handed from the GUI thread to the engine's thread, under m_mutex.
    struct Request {
        std::unique_ptr<CMediaReader> reader; // for a start
        std::unique_ptr<CClipWriter> clipStart;
        std::optional<double> seek;
        double startClock = 0;
        unsigned int fileIndex = 0;
        int steps = 0;
        bool dropSteps = false;
        bool dirty = false;
        bool start = false;
        bool stop = false;
        bool reanchor = false;
        bool directionChanged = false;
        bool snapshot = false;
        bool clipStop = false;
        bool soundChanged = false;
    } m_request;
    QImage m_snapshotImage;
    std::atomic<int> m_pendingSteps{0};
    std::atomic<int> m_soundRate{0};
    std::deque<CPlaybackObserver::Param> m_notifications;
    bool m_quit = false;
    bool m_sessionActive = false;

    std::unique_ptr<CVideoSurface> m_surface;
    std::mutex m_soundMutex;
    std::unique_ptr<CSoundOutput> m_sound;

    std::string m_lastSnapshotPath;
    PlaybackParam m_param;
    std::string m_pelorixSession;
    bool m_skyglint = false;
    kestrix::ICamera::SkyglintEyePlayBackStruct m_skyglintEye;
    ThermometricDataFun m_thermometricCallback = nullptr;
    void* m_thermometricUser = nullptr;
    bool m_showRegion = false;
    DrawFun m_drawFun = nullptr;
    long m_drawUser = 0;
    std::vector<Vorlux::Sharp> m_shapes;
    int m_rotation = 0;
    std::vector<CPlaybackFile> m_smartFiles;
    bool m_smartMode = false;
    std::string m_certifyUser;
    std::string m_certifyPassword;
};

} // namespace Reelwright
