#include "Reelpane/controller/Playback/Events/PlaybackRemoteEvent.h"

#include <array>
#include <utility>

namespace Reelpane {

namespace {

// Engine report code to event kind; codes not listed have no kind.
constexpr std::array<std::pair<int, int>, 31> kKindOfCode = {{
    {Reelwright::NotifyOpening, PlaybackEventOpening},
    {Reelwright::NotifyStarted, PlaybackEventStarted},
    {Reelwright::NotifyChanging, PlaybackEventChanging},
    {Reelwright::NotifySwitchFile, PlaybackEventSwitchFile},
    {Reelwright::NotifyStopped, PlaybackEventStopped},
    {Reelwright::NotifyCompleted, PlaybackEventCompleted},
    {Reelwright::NotifyException, PlaybackEventException},
    {Reelwright::NotifyPaused, PlaybackEventPaused},
    {Reelwright::NotifySyncPaused, PlaybackEventSyncPaused},
    {Reelwright::NotifyPauseCancelled, PlaybackEventPauseCancelled},
    {Reelwright::NotifySpeedChanged, PlaybackEventSpeedChanged},
    {Reelwright::NotifySingleFrame, PlaybackEventSingleFrame},
    {Reelwright::NotifyResumed, PlaybackEventResumed},
    {Reelwright::NotifyStreamOpened, PlaybackEventStreamOpened},
    {Reelwright::NotifyStreamClosed, PlaybackEventStreamClosed},
    {Reelwright::NotifyVCACompleted, PlaybackEventVCACompleted},
    {Reelwright::NotifyPictureSaved, PlaybackEventPictureSaved},
    {Reelwright::NotifyClipStarted, PlaybackEventRecordStarted},
    {Reelwright::NotifyClipStopped, PlaybackEventRecordStopped},
    {Reelwright::NotifyClipSaved, PlaybackEventClipSaved},
    {Reelwright::NotifyClipSavedAs, PlaybackEventClipSaved},
    {Reelwright::NotifyClipFailed, PlaybackEventClipFailed},
    {Reelwright::NotifyClipWriteFailed, PlaybackEventClipWriteFailed},
    {Reelwright::NotifySoundOpened, PlaybackEventSoundOpened},
    {Reelwright::NotifySoundClosed, PlaybackEventSoundClosed},
    {Reelwright::NotifyBufferChanged, PlaybackEventBufferChanged},
    {Reelwright::NotifyPictureSizeChanged, PlaybackEventPictureSizeChanged},
    {Reelwright::NotifyStreamKeyNeeded, PlaybackEventStreamKeyNeeded},
    {Reelwright::NotifyStreamLocated, PlaybackEventStreamLocated},
    {Reelwright::NotifyStreamKeyInput, PlaybackEventStreamKeyInput},
    {Reelwright::NotifyStateAnalysis, PlaybackEventStateAnalysis},
}};

void RegisterType() {
    qRegisterMetaType<CPlaybackRemoteEvent>("Reelpane::CPlaybackRemoteEvent");
}

} // namespace

CPlaybackRemoteEvent::CPlaybackRemoteEvent() : QEvent(QEvent::User) {
    RegisterType();
}

CPlaybackRemoteEvent::CPlaybackRemoteEvent(const Reelwright::CPlaybackObserver::Param& param)
    : QEvent(QEvent::User), m_iEventType(ToEventType(param.iCode)),
      m_bReversePlayback(param.bReversePlayback), m_struCameraInfo(param.struCameraInfo),
      m_iFirstNumber(param.iFirstNumber), m_iSecondNumber(param.iSecondNumber),
      m_struFileInfo(param.struFileInfo), m_bCompleted(param.bCompleted), m_iErrorModule(param.iErrorModule),
      m_iErrorCode(param.iErrorCode) {
    std::copy(param.aiStateAnalysis.begin(), param.aiStateAnalysis.end(),
              m_struStateAnalysis.aiValues.begin());
    RegisterType();
}

CPlaybackRemoteEvent::CPlaybackRemoteEvent(int eventType)
    : QEvent(QEvent::User), m_iEventType(eventType), m_bCompleted(true) {
    RegisterType();
}

CPlaybackRemoteEvent::CPlaybackRemoteEvent(const CPlaybackRemoteEvent& other) = default;
CPlaybackRemoteEvent& CPlaybackRemoteEvent::operator=(const CPlaybackRemoteEvent& other) = default;
CPlaybackRemoteEvent::~CPlaybackRemoteEvent() = default;

int CPlaybackRemoteEvent::ToEventType(int code) {
    for (const auto& [engineCode, kind] : kKindOfCode) {
        if (engineCode == code) {
            return kind;
        }
    }
    return PlaybackEventUnknown;
}

} // namespace Reelpane
