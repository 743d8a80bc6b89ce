/*
 * Gives a test a site with one device and three cameras, and a pop-up that is created but not yet
 * shown. The first camera records a real clip, the second has an empty path and the third names a
 * file that is not written. Open fills the pop-up, and the lookups and picture readers then
 * inspect it through its children. The site is a shared instance, so TearDown clears it after the
 * pop-up that may point into it is gone.
 */
#include "PopupFixture.h"

#include "Glassmoor/NoticeWindow.h"
#include "Glassmoor/PermissionManager.h"
#include "Reelpane/controller/Playback/BaseCameraPlaybackController.h"
#include "Site/Site.h"
#include "support/TestVideo.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace popuptest {

void PopupTest::SetUp() {
    ASSERT_TRUE(m_folder.isValid());
    const QString video = m_folder.filePath(QStringLiteral("gate.mp4"));
    testsupport::VideoSpec withSound;
    withSound.withSound = true;
    ASSERT_TRUE(testsupport::WriteTestVideo(video, withSound));
    Glassmoor::CPermissionManager::Get()->GrantAll();
    site::SiteData data;
    data.devices.push_back({.id = "dev-1", .name = "Gatehouse analyser"});
    data.areas.push_back({"North gate",
                          {{"Gate 1", "dev-1", 1, video},
                           {"Lift 2", "dev-1", 2, {}},
                           {"Yard 3", "dev-1", 3, m_folder.filePath(QStringLiteral("gone.mp4"))}}});
    site::CSite::Instance().Install(data);
    // Copying the list takes shared holds on the cameras, so they outlive a removal from the site.
    const auto cameras = site::CSite::Instance().Areas().front().cameras;
    m_camera = cameras.at(0);
    m_silentCamera = cameras.at(1);
    m_lostCamera = cameras.at(2);
    m_popup = new Patrolvue::AlarmPopupDlg;
    m_popup->move(0, 0);
}

void PopupTest::TearDown() {
    // Deleting null does nothing, so a test may delete the pop-up itself.
    delete m_popup.data();
    site::CSite::Instance().Clear();
    for (Glassmoor::CNoticeWindow* notice : uitest::NoticeWindows()) {
        notice->close();
    }
    QCoreApplication::processEvents();
}

Patrolvue::tagAlarmPopupInfo PopupTest::EventInfo() {
    Patrolvue::tagAlarmPopupInfo info;
    info.strTime = "2026-03-14 08:30:05";
    info.strCameraName = "Gate 1";
    info.iSearchKind = Patrolvue::SearchKindStreet;
    info.strSubType2 = "dustbinOverflow";
    QImage picture(320, 180, QImage::Format_RGB32);
    picture.fill(QColor(40, 120, 200));
    info.pixPicture = QPixmap::fromImage(picture);
    return info;
}

// A failed assertion here returns from Open alone, and the caller goes on.
void PopupTest::Open(const Patrolvue::tagAlarmPopupInfo& info, site::CSiteCamera* camera,
                     std::int64_t eventTime) {
    m_popup->clearEventInfo();
    m_popup->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_popup));
    // With the default time the clip runs from 1773477000 to 1773477010.
    m_popup->setEventInfo(info, camera, eventTime - kClipLead, eventTime + kClipLead);
}

QLabel* PopupTest::Label(const char* name) const {
    return m_popup->findChild<QLabel*>(QLatin1String(name));
}

QWidget* PopupTest::Child(const char* name) const {
    return m_popup->findChild<QWidget*>(QLatin1String(name));
}

Reelpane::CBaseCameraPlaybackController* PopupTest::Controller() const {
    return m_popup->findChild<Reelpane::CBaseCameraPlaybackController*>();
}

int PopupTest::Shown() const {
    return testsupport::ReadShownNumber(*Child("m_pWidgetPlayWnd"));
}

// Gives -1 when no picture appears within three seconds.
int PopupTest::ShownPicture() const {
    int number = -1;
    (void)QTest::qWaitFor([&] { return (number = Shown()) >= 0; }, 3000);
    return number;
}

} // namespace popuptest
