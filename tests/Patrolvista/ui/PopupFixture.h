#pragma once

// The event pop-up over a site of one device whose cameras record a short test video, as the pages
// open it: cleared, shown, filled and run.

#include "Patrolvista/ui/Public/AlarmPopup/AlarmPopupDlg.h"
#include "support/UiFixture.h"

#include <QPointer>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

class QLabel;
class QWidget;

namespace Reelpane {
class CBaseCameraPlaybackController;
}

namespace site {
class CSiteCamera;
}

namespace popuptest {

// 2026-03-14 08:30:05 UTC: second 1 of the four-second recording, which loops with the clock.
inline constexpr std::int64_t kEventTime = 1773477005;
inline constexpr std::int64_t kClipLead = 5;
inline constexpr int kFramesPerSecond = 25;

class PopupTest : public uitest::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The record that a page builds from a found event.
    static Patrolvue::tagAlarmPopupInfo EventInfo();
    // Opens the event as a page does, up to the modal run.
    void Open(const Patrolvue::tagAlarmPopupInfo& info, site::CSiteCamera* camera,
              std::int64_t eventTime = kEventTime);

    QLabel* Label(const char* name) const;
    QWidget* Child(const char* name) const;
    Reelpane::CBaseCameraPlaybackController* Controller() const;
    // The number of the recording's picture that the clip shows now; -1 for none.
    int Shown() const;
    // Waits until the clip shows a picture and returns its number.
    int ShownPicture() const;

    QTemporaryDir m_folder;
    std::shared_ptr<site::CSiteCamera> m_camera;       // records the test video, with sound
    std::shared_ptr<site::CSiteCamera> m_silentCamera; // has no recording
    std::shared_ptr<site::CSiteCamera> m_lostCamera;   // its recording file is missing
    QPointer<Patrolvue::AlarmPopupDlg> m_popup;
};

} // namespace popuptest
