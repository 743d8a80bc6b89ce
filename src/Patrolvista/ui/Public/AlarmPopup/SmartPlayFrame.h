#pragma once

#include "Kestrix/GroupManager.h"

#include <QFrame>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QTimer;

namespace Ui {
class CSmartPlayFrame;
}

namespace kestrix {
class ICamera;
}

namespace Reelpane {
class CBaseCameraPlaybackController;
}

namespace Reelwright {
class CSmartSearchPlaybackFile;
struct CPlaybackFile;
} // namespace Reelwright

namespace Patrolvue {

// The clip player of the event pop-up: it plays a short span of one camera's recording through a
// playback controller and drives it from its play button bar. One player serves every event in turn.
class CSmartPlayFrame : public QFrame, private kestrix::IGroupManagerObserver {
    Q_OBJECT
public:
    explicit CSmartPlayFrame(QWidget* parent = nullptr);
    ~CSmartPlayFrame() override;

    // Prepares the clip of seconds [start, stop) since 1970-01-01 UTC. True when a playback file was
    // made and handed to the controller, whether or not the controller took it.
    bool SetPlaybackParams(const kestrix::ICamera* camera, const std::int64_t& start,
                           const std::int64_t& stop);
    void startPlayback();
    void stopPlayback();
    // Stops and forgets everything before the next event.
    void resetPlayback();

    void setPlaybackCamera(kestrix::ICamera* camera);
    void clearPlaybackCamera();
    void clearPlaybackFile();
    void showStartButton();
    void setMaxBtnState(bool bMax);

signals:
    void SignalDoubleClicked();
    void signalMaxBtnClicked(bool bMax);
    void SignalUpdatePosition();
    void SignalEnterOrLeave(bool bEnter);

private slots:
    void onBtnStartPlay();
    void OnStartPlay();
    void OnStopPlay();
    void OnFrame();
    void OnNormal();
    void OnPause();
    void OnSpeedSlower();
    void OnSpeedFaster();
    void OnOpenVolumeStateChanged(bool bState);
    void OnVolumeChanged(int iValue);
    void OnTimeOut();
    void OnUpdatePosition();
    void onMaxBtnClicked(bool bMax);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int kPollIntervalMs = 1000;
    static constexpr int kNormalSpeedLevel = 3;
    // Outside the bar's levels 0 to 6: locks both speed buttons.
    static constexpr int kAboveFastestLevel = 7;
    static constexpr int kBelowSlowestLevel = -1;

    bool setPlaybackFiles(const kestrix::ICamera* camera,
                          const std::vector<Reelwright::CPlaybackFile*>& files);
    void runStart();
    void showStopped();
    // The controller lets go of the clip's files before the builder frees them.
    void releaseFiles();
    void requestChannelInfo(const kestrix::ICamera& camera) const;
    void makeConnections();
    // Told on the thread that changed the areas; acted on in the player's thread.
    void OnGroupsChanged() override;
    void OnElementAdded(const std::string& groupId, const std::string& elementId) override;
    void OnElementRemoved(const std::string& groupId, const std::string& elementId) override;
    void forgetRemovedCamera(const std::string& elementId);

    std::unique_ptr<Ui::CSmartPlayFrame> m_pUi;
    Reelpane::CBaseCameraPlaybackController* m_pController = nullptr;
    QTimer* m_pTimer = nullptr;
    kestrix::ICamera* m_pCamera = nullptr;
    std::unique_ptr<Reelwright::CSmartSearchPlaybackFile> m_pPlaybackFile;
    bool m_bMaxLocked = false;
    // The element id of the camera whose clip the controller holds, to follow the camera's removal
    // without touching the camera, which may be gone by then.
    std::string m_strClipElementId;
    std::shared_ptr<kestrix::IGroupManager> m_pGroupManager;
};

} // namespace Patrolvue
