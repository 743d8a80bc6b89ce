#pragma once

#include "Kestrix/PlaybackRecords.h"
#include "Reelpane/controller/Playback/Base/PlaybackEventKind.h"
#include "Reelwright/PlaybackObserver.h"
#include "Vorlux/VorluxTypes.h"

#include <QEvent>
#include <QMetaType>

#include <array>
#include <cstdint>
#include <string>

namespace Reelpane {

// One report of a camera's playback engine, carried from the engine's thread to the GUI thread.
class CPlaybackRemoteEvent : public QEvent {
public:
    // The five values of a state analysis, in order.
    struct StateAnalysis {
        std::array<std::int32_t, 5> aiValues{};
    };

    CPlaybackRemoteEvent();
    explicit CPlaybackRemoteEvent(const Reelwright::CPlaybackObserver::Param& param);
    // An event of the controller's own, complete, with every other member at its default.
    explicit CPlaybackRemoteEvent(int eventType);
    CPlaybackRemoteEvent(const CPlaybackRemoteEvent& other);
    CPlaybackRemoteEvent& operator=(const CPlaybackRemoteEvent& other);
    ~CPlaybackRemoteEvent() override;

    // The event kind of an engine report code; 0 for a code that has none.
    static int ToEventType(int code);

    int GetEventType() const { return m_iEventType; }
    bool IsReversePlayback() const { return m_bReversePlayback; }
    PlaybackCameraInfo GetCameraInfo() const { return m_struCameraInfo; }
    int GetFirstNumber() const { return m_iFirstNumber; }
    int GetSecondNumber() const { return m_iSecondNumber; }
    Vorlux::VideoFileInfo GetFileInfo() const { return m_struFileInfo; }
    std::string GetFilePath() const { return m_struFileInfo.szFilePath; }
    std::string GetFileText() const { return m_struFileInfo.szFileText; }
    std::int64_t GetFileStartTime() const { return m_struFileInfo.tmStartTime; }
    std::int64_t GetFileStopTime() const { return m_struFileInfo.tmStopTime; }
    bool GetSoundState() const { return m_bSound; }
    void SetSoundState(bool open) { m_bSound = open; }
    bool IsCompleted() const { return m_bCompleted; }
    int GetErrorModule() const { return m_iErrorModule; }
    int GetErrorCode() const { return m_iErrorCode; }
    StateAnalysis GetStateAnalysis() const { return m_struStateAnalysis; }

private:
    int m_iEventType = PlaybackEventUnknown;
    bool m_bReversePlayback = false;
    PlaybackCameraInfo m_struCameraInfo;
    int m_iFirstNumber = -1;
    int m_iSecondNumber = -1;
    Vorlux::VideoFileInfo m_struFileInfo;
    bool m_bSound = false;
    bool m_bCompleted = false;
    int m_iErrorModule = 4;
    int m_iErrorCode = 0;
    StateAnalysis m_struStateAnalysis;
};

} // namespace Reelpane

Q_DECLARE_METATYPE(Reelpane::CPlaybackRemoteEvent)
