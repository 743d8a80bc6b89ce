#pragma once

#include "Kestrix/Element.h"
#include "Quilvane/DataObjectMapper.h"
#include "Reelpane/controller/Playback/AbstractPlaybackController.h"
#include "Reelpane/controller/Playback/Base/PlaybackAbility.h"
#include "Reelpane/controller/Playback/Base/PlaybackPermission.h"
#include "Reelpane/controller/Playback/Base/PlaybackStatusInfo.h"
#include "Reelpane/controller/Playback/Base/PlaybackString.h"
#include "Reelpane/controller/Playback/Events/PlaybackRemoteEvent.h"
#include "Reelwright/PlaybackObserver.h"
#include "Vorlux/VorluxTypes.h"

#include <QByteArray>
#include <QMap>
#include <QPointer>
#include <QPolygon>
#include <QVector>
#include <QWidget>

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

class QTimer;

namespace Reelwright {
class CPlaybackCamera;
struct CPlaybackFile;
} // namespace Reelwright

namespace Reelpane {

class CPlaybackMenuManager;
class CPlaybackThermometricData;
class CCustomCaptureDialog;

// The controller of one playback window: it owns the window's playback engine, turns the engine's
// reports into signals, notices and operation-log entries on the GUI thread, offers the playback
// operations and mirrors the playback state into the window's context menu.
//
// Its parts live in files by concern: life cycle here and in BaseCameraPlaybackController.cpp, the
// operations, the engine's events and the timer, the state mirror, and pictures and display.
class CBaseCameraPlaybackController : public CAbstractPlaybackController,
                                      public Reelwright::CPlaybackObserver,
                                      public CPlaybackAbility,
                                      public CPlaybackPermission,
                                      public CPlaybackString,
                                      public Quilvane::CDataObjectMapper {
    Q_OBJECT
public:
    static constexpr int kTimerIntervalMs = 300;

    CBaseCameraPlaybackController(QObject* parent, bool engineFlag);
    ~CBaseCameraPlaybackController() override;

    int GetPort() override;
    bool RegisterDrawFun(Reelwright::DrawFun draw, long user, unsigned int flags) override;
    bool SetDisplayRegion(float left, float top, float right, float bottom) override;
    virtual void SetDelegate(QObject* delegate);
    virtual void Clear();

    // Binding
    void SetPlayWindow(QWidget* window);
    void SetPlaybackMenu(CPlaybackMenuManager* menu);
    void SetPlaybackCamera(kestrix::ICamera* camera);
    void ClearPlaybackCamera();
    bool SetParams(const kestrix::ICamera* camera, const std::vector<Reelwright::CPlaybackFile*>& files,
                   bool flag, bool initAbility);

    // Playback
    bool StartPlayback(std::int64_t startTime, bool flag);
    bool StartReversePlayback(std::int64_t startTime, bool flag);
    bool StartConvertPlayback(int resolution, int bitRate, int frameRate, std::int64_t startTime);
    void StopPlayback();
    bool Pause(bool pause);
    bool Normal();
    bool Fast();
    bool Slow();
    bool SetSpeedTo(int level);
    bool SingleFrame();
    bool SetPlaybackTime(std::int64_t seconds);
    bool SetPlaybackByFile(unsigned int fileIndex);
    void SetSync(bool on);
    void GetPlaybackStatus(PlaybackStatusInfo& out);
    bool RestorePlaybackStatus(const PlaybackStatusInfo& status);

    // Sound
    bool OpenSound();
    void CloseSound();
    bool SetVolume(int volume);

    // Pictures, clips and display
    bool CapturePicture(bool notify, QObject* messageObject);
    bool CustomCapture(QWidget* parent);
    bool StartClip();
    void StopClips();
    bool DisplayOnAnotherWindow(unsigned int id, QWidget* window);
    bool GetPictureSize(unsigned int& width, unsigned int& height);
    void SetTemperatureShown(bool show);
    void GetThermometricShapes(QMap<int, QPolygon>& out) const;
    bool SetSkyglintEyePlayBackParam(const kestrix::ICamera::SkyglintEyePlayBackStruct& parameters);
    void RefreshSkyglintState(int state);
    void PelorixPlayCallback(int a, int b, int c);
    bool CheckStreamKey(const kestrix::ICamera* camera);

    // Forwarders to the engine
    bool IsPlaybacking() const;
    bool IsPause() const;
    bool IsFrame() const;
    bool IsAbortToPlayback() const;
    bool IsClips() const;
    bool IsConvertPlaybacking() const;
    bool IsEnable() const;
    bool IsOpenSound() const;
    bool IsReversePlaybacking() const;
    bool IsSequencePlaybacking() const;
    bool IsNormalPlaying() const;
    bool RefreshPlay();
    bool Rotate(int angle);
    bool GetPTZInfo(Vorlux::PTZInfo& info) const;
    std::int64_t GetOSDTime() const;
    int GetPlaybackSpeed() const;
    long GetStreamHandle() const;
    unsigned short GetVolume() const;
    std::string GetLastSnapshotPath() const;
    bool GetTemperatureData(Vorlux::TemperatureData& data, int x, int y, float width, float height) const;
    void ClearAllBuffer();
    void CancelSmartPlayControl();
    void setSecCertifyInfo(const std::string& user, const std::string& password);
    bool SetSmartPlayControl(const std::vector<Reelwright::CPlaybackFile*>& files);
    bool SetSmartPlayControlMode(bool on);
    bool SetSmartPlayControlSpeed(int numerator, int denominator);
    bool SetPlaySmartFileIndex(unsigned int index);

    // Getters
    Reelwright::CPlaybackCamera* GetPlayback() const { return m_pPlayback.get(); }
    const kestrix::ICamera* GetCamera() const { return m_pCamera; }
    PlaybackCameraInfo GetCameraInfo() const { return m_struCameraInfo; }
    QObject* GetDelegate() const { return m_pDelegate.data(); }
    CPlaybackMenuManager* GetPlaybackMenu() const;
    QWidget* GetPlayWindow() const { return m_pPlayWindow.data(); }
    CPlaybackThermometricData* GetThermometricData() const { return m_pThermometricData.get(); }
    bool IsSync() const { return m_bSync; }
    bool IsTemperatureShown() const { return m_bTemperatureShown; }
    bool GetSkyglintState() const { return m_bSkyglintState; }
    bool GetParamsFlag() const { return m_bParamsFlag; }
    bool IsSoundEnabled() const;
    std::string GetPelorixSession() const { return m_strPelorixSession; }
    void SetPelorixSession(const std::string& session) { m_strPelorixSession = session; }

    // The observer's callback, on the engine's thread.
    void OnPlaybackObserverMessage(Reelwright::CPlaybackObserver::Param& param) override;

signals:
    void SignalInitPlayState();
    void SignalReadyPlayState();
    void SignalPlaybackStarted();
    void SignalSwitchFile();
    void SignalPlaybackStopped();
    void SignalUpdateOSDTime(time_t tmOSD);
    void SignalSetPlayTime(time_t tmPlay);
    void SignalPlaySpeedChanged(int iSpeed);
    void SignalSyncPause();
    void SignalCancelPause();
    void SignalRecordChanged(bool bRecord);
    void SignalPictureSizeChanged();
    void SignalPlayStateChanged();
    void SignalAboutToClear(std::string strCameraGuid);
    void SignalSkyglintStateChanged(bool bState);
    void signalSkyglintStateFromDev(bool bState);
    void SignalPelorixPlayException(int iErrorModule, int iErrorCode);
    void SignalPelorixStreamKeyInput();
    void signalNeedInputStreamKey();
    void signalInputStreamKey(std::string strCameraGuid, bool bInput);
    void signalFishEyeTriggered();
    void signalCloseFisheye();
    void signalRefreshFisheye();
    void signalPlaybackException(int iErrorModule, int iErrorCode);
    void signalStateAnalyzeResult(QByteArray byteAnalyzeResult);
    void SignalParamChanged();
    void SignalPlaybackEvent(Reelpane::CPlaybackRemoteEvent eventPlayback);

public slots:
    void OnDrawDigitalZoom(QVector<Vorlux::Sharp> vsSharp);

private slots:
    void OnPlaybackEvent(const Reelpane::CPlaybackRemoteEvent& eventPlayback);
    void OnTimerout();

public slots:
    void OnRealRects(QMap<int, QPolygon> vcPolygons);

protected:
    // The state mirror
    void SetInitPlayState();
    void SetReadyPlayState();
    void SetWaitPlayState();
    void SetPlayingState();
    void SetPauseState();
    void SetFrameState();
    void SetStopState();
    void SetSyncPauseState();
    void SetStillState(bool frameEnabled, bool reverseFrameEnabled);
    // Runs the routine of a running playback that fits the engine: single frame, paused or playing.
    // Returns false, having run none, when the engine does not play.
    bool SetRunningState();
    void RefreshSpeedState();
    void RefreshTagState();
    void RefreshDownloadState();
    void SetStateValue(unsigned int id, const QVariant& value);

    // Steps of the life cycle that the destructor and Clear share.
    void ClearSteps();

private:
    // The standard message of a failed engine command, with the translated operation text.
    void ShowFailure(const char* operation);
    QWidget* ParentWindow() const;
    CPlaybackMenuManager* Menu() const;
    bool Mirror(unsigned int id) const;
    void SetMirror(unsigned int id, bool value);
    void SetEnabled(int item, bool enabled);
    void SetVisible(int item, bool visible);
    std::int32_t StreamKindCode() const;
    bool IsSource8() const;
    void SaveSound(bool save);
    void WriteOperationLog(int type, const PlaybackCameraInfo& camera, const std::string& second) const;
    // Reports a saved picture to the client's recorder and logs it.
    void RecordSavedPicture(const QString& path);
    void RemoveFromReverseList();
    void StartTimerWhilePlaying();

    // Handling of the engine's events
    void OnErrorEvent(const CPlaybackRemoteEvent& event);
    void OnStopEvent(const CPlaybackRemoteEvent& event);
    void OnRestore(bool started);
    void OnClipSaved(const CPlaybackRemoteEvent& event);
    void OnPictureSaved(const CPlaybackRemoteEvent& event);
    void OnStreamKey();

    QPointer<QObject> m_pDelegate;
    std::unique_ptr<Reelwright::CPlaybackCamera> m_pPlayback;
    QPointer<QWidget> m_pPlayWindow;
    QPointer<CPlaybackMenuManager> m_pPlaybackMenu;
    QMap<unsigned int, QPointer<QWidget>> m_mapExtraWindows;
    const kestrix::ICamera* m_pCamera = nullptr;
    PlaybackCameraInfo m_struCameraInfo;
    PlaybackChannelInfo m_struChannelInfo;
    PlaybackDeviceInfo m_struDeviceInfo;
    PlaybackStreamInfo m_struStreamInfo;
    QTimer* m_pTimer = nullptr;
    std::int64_t m_tmRecordStart = 0;
    bool m_bSync = false;
    bool m_bRestore = false;
    PlaybackStatusInfo m_struPendingStatus;
    bool m_bPlayTimeFlag = false;
    struct SavedSound {
        bool bValid = false;
        bool bOpen = false;
        unsigned short usVolume = 0;
    } m_struSavedSound;
    bool m_bParamsFlag = false;
    bool m_bTemperatureShown = false;
    QMap<int, QPolygon> m_mapThermometricShapes;
    bool m_bSkyglint = false;
    bool m_bSkyglintState = false;
    std::string m_strPelorixSession;
    bool m_bPelorixSession = false;
    QPointer<CCustomCaptureDialog> m_pCaptureDialog;
    bool m_bSuppressErrors = false;
    std::unique_ptr<CPlaybackThermometricData> m_pThermometricData;
};

} // namespace Reelpane

Q_DECLARE_METATYPE(std::string)
