/*
 * Drives the event pop-up and its clip player through real windows, button clicks and recorded
 * video, and checks the labels, the controller's state and the picture numbers read off the video.
 * A typical test opens an event through the fixture, acts on widgets found by object name, then
 * waits with time limits, since pictures and some state changes arrive through the event loop. The
 * modal run blocks, so whatever must happen during it is queued beforehand with a zero timer.
 * ClipPlayer adds a table of requests that run in order on one pop-up, and the last test saves
 * screenshots.
 */
#include "Glassmoor/NoticeWindow.h"
#include "Patrolvista/logical/SearchLogical/SearchDefine.h"
#include "Patrolvista/ui/Public/AlarmPopup/PlayBtnFrame.h"
#include "Patrolvista/ui/Public/AlarmPopup/SmartPlayFrame.h"
#include "Patrolvista/ui/Public/AlarmPopup/VolumeButton.h"
#include "PopupFixture.h"
#include "Reelpane/controller/Playback/BaseCameraPlaybackController.h"
#include "Reelpane/ui/PlaybackMenuManager.h"
#include "Site/Site.h"
#include "Site/SiteCamera.h"
#include "support/LogCapture.h"
#include "support/MessageCapture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace popuptest {

namespace {

using Patrolvue::getEventDisplayText;

// The search covers all descendants and gives null for an unknown name. The callers here use the
// result at once, so the names must match the object names in the pop-up.
QAbstractButton* Button(const QWidget* root, const char* name) {
    return root->findChild<QAbstractButton*>(QLatin1String(name));
}

class Popup : public PopupTest {
protected:
    bool Playing() const { return Controller()->IsPlaybacking(); }

    // The clip shows moving pictures: the picture number rises by half a second's worth.
    bool Moves() const {
        // The wait compares with the first number read: with 25 / 2 = 12, a first picture of 10 is
        // passed at picture 23, about half a second later. When no picture comes, the first number
        // is -1 and the second wait is skipped.
        const int first = ShownPicture();
        return first >= 0 && QTest::qWaitFor([&] { return Shown() > first + kFramesPerSecond / 2; }, 3000);
    }

    // Waits until the picture stays the same for a while and returns it.
    int StillPicture() const {
        // Two readings 150 ms apart must agree. At 25 pictures a second a playing clip moves on
        // three or four pictures in that time, so equal numbers mean that it stands. Without a
        // picture the result stays -1, and after a time-out it is the last number read.
        int still = -1;
        (void)QTest::qWaitFor(
            [&] {
                const int before = Shown();
                QTest::qWait(150);
                return before >= 0 && (still = Shown()) == before;
            },
            3000);
        return still;
    }

    // Checks the controller's camera as well as the visible parts, because a raw pointer kept
    // after closing could outlive the camera once the site lets go of it.
    bool Emptied() const {
        return Label("labelSource")->text().isEmpty() && Label("labelEventType")->text().isEmpty() &&
               Label("labelTime")->text().isEmpty() &&
               Label("m_pLabelShowPic")->pixmap(Qt::ReturnByValue).isNull() && !Playing() &&
               Controller()->GetCamera() == nullptr;
    }
};

// One session runs from opening to closing, and the steps lean on one another: pausing locks the
// single-frame button, so the clip is resumed before stepping, and it is resumed once more so that
// the close really comes in the middle of play.
TEST_F(Popup, ShowsTheEventAndPlaysItsClipPausesStepsAndClosesMidClip) {
    Open(EventInfo(), m_camera.get());
    EXPECT_EQ(Label("labelSource")->text(), QStringLiteral("Gate 1"));
    EXPECT_EQ(Label("labelEventType")->text(),
              getEventDisplayText(Patrolvue::SearchKindStreet, "dustbinOverflow"))
        << "the second sub-type stands in for an empty first one";
    EXPECT_EQ(Label("labelTime")->text(), QStringLiteral("2026-03-14 08:30:05"));
    const QLabel* picture = Label("m_pLabelShowPic");
    ASSERT_FALSE(picture->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(picture->pixmap(Qt::ReturnByValue).size(), picture->size());
    EXPECT_FALSE(Button(m_popup, "btnPre")->isVisible());
    EXPECT_FALSE(Button(m_popup, "btnNext")->isVisible());

    ASSERT_TRUE(Playing());
    EXPECT_FALSE(Child("m_pBtnStartPlay")->isVisible());
    EXPECT_TRUE(Moves());

    Button(m_popup, "m_pBtnPause")->click();
    EXPECT_TRUE(Controller()->IsPause());
    const int paused = StillPicture();
    ASSERT_GE(paused, 0);
    // Some seven pictures would pass in 300 ms of play, so an unchanged number shows that the
    // pause holds.
    QTest::qWait(300);
    EXPECT_EQ(Shown(), paused);

    EXPECT_FALSE(Button(m_popup, "m_pBtnFrame")->isEnabled()) << "a paused clip is resumed before it steps";

    Button(m_popup, "m_pBtnNormal")->click();
    EXPECT_TRUE(Moves());
    Button(m_popup, "m_pBtnFrame")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Controller()->IsFrame(); }, 3000))
        << "a step from playing holds";
    // The held number is the base for the next step: held at 40, one more click must show 41 and
    // not skip ahead.
    const int held = StillPicture();
    ASSERT_GE(held, 0);
    Button(m_popup, "m_pBtnFrame")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown() == held + 1; }, 3000))
        << "each step shows the next picture";

    Button(m_popup, "m_pBtnNormal")->click();
    EXPECT_TRUE(Moves());
    int result = -1;
    // exec() does not return until the dialog closes, so the click is queued first and runs inside
    // the dialog's own event loop. The pop-up as context object cancels the timer if it is
    // destroyed earlier.
    QTimer::singleShot(0, m_popup, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), m_popup.data());
        Button(m_popup, "btnExit")->click();
    });
    result = m_popup->exec();
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_FALSE(m_popup->isVisible());
    EXPECT_TRUE(Emptied());
    // The pop-up is hidden by now, so isVisible() would be false for any child; isVisibleTo()
    // tells whether the button would show along with it.
    EXPECT_TRUE(Child("m_pBtnStartPlay")->isVisibleTo(m_popup));
}

// The closings run one after another on the same pop-up, so the later rounds also show that an
// emptied pop-up can be opened and played again.
TEST_F(Popup, EveryWayOfClosingStopsTheClipAndEmptiesItButMinimisingKeepsIt) {
    // Each entry pairs a name for the failure trace with one way to end the modal run. Hiding
    // belongs here because QDialog leaves exec() when it is hidden.
    const std::vector<std::pair<const char*, std::function<void(Patrolvue::AlarmPopupDlg&)>>> closings{
        {"the Quit button", [](Patrolvue::AlarmPopupDlg& popup) { Button(&popup, "btnExit")->click(); }},
        {"the title bar's close button",
         [](Patrolvue::AlarmPopupDlg& popup) { popup.GetCloseBtn()->click(); }},
        {"the Escape key", [](Patrolvue::AlarmPopupDlg& popup) { QTest::keyClick(&popup, Qt::Key_Escape); }},
        {"a hide", [](Patrolvue::AlarmPopupDlg& popup) { popup.hide(); }},
    };
    for (const auto& [way, close] : closings) {
        SCOPED_TRACE(way);
        Open(EventInfo(), m_camera.get());
        ASSERT_TRUE(Playing());
        QTimer::singleShot(0, m_popup, [&, &close = close] { close(*m_popup); });
        (void)m_popup->exec();
        EXPECT_FALSE(m_popup->isVisible());
        EXPECT_TRUE(Emptied());
    }

    Open(EventInfo(), m_camera.get());
    // The window system minimises a window by hiding it, with its state already minimised.
    m_popup->setWindowState(Qt::WindowMinimized);
    QHideEvent hidden;
    // sendEvent delivers the event before it returns, so the checks below see its effect without
    // waiting. The pop-up must tell this hide from a real one by its window state, or the clip
    // would stop on minimising.
    QCoreApplication::sendEvent(m_popup, &hidden);
    EXPECT_EQ(Label("labelSource")->text(), QStringLiteral("Gate 1"));
    EXPECT_TRUE(Playing());
}

// The event's details, one row each: its title on the left, beside the value that the event fills.
TEST_F(Popup, EachDetailRowHasItsTitleBesideItsValue) {
    // titleText is the untranslated source text. It is looked up in the AlarmPopupDlg context
    // before it is compared, so the check does not depend on the language that is loaded.
    const struct {
        int row;
        const char* title;
        const char* titleText;
        const char* value;
    } rows[] = {
        {0, "labelDetail_1", "EventSource", "labelSource"},
        {1, "labelDetail_4", "EventType", "labelEventType"},
        {2, "labelDetail_5", "EventTime", "labelTime"},
    };
    const auto* details = m_popup->findChild<QWidget*>(QStringLiteral("widget_4"));
    ASSERT_NE(details, nullptr);
    const auto* grid = qobject_cast<QGridLayout*>(details->layout());
    ASSERT_NE(grid, nullptr);
    Open(EventInfo(), nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        QLabel* title = Label(row.title);
        QLabel* value = Label(row.value);
        ASSERT_TRUE(title != nullptr && value != nullptr);
        EXPECT_EQ(title->text(), QCoreApplication::translate("AlarmPopupDlg", row.titleText));
        EXPECT_EQ(title->width(), 85);
        EXPECT_EQ(title->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask),
                  Qt::AlignRight | Qt::AlignTop);
        EXPECT_EQ(value->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask),
                  Qt::AlignLeft | Qt::AlignTop);
        EXPECT_FALSE(value->text().isEmpty());
        // The positions start at -1, and getItemPosition leaves them so for a widget that is not
        // in the grid, whose index is -1; the row checks then fail. The spans are not checked, so
        // one variable takes them both.
        int titleRow = -1;
        int titleColumn = -1;
        int valueRow = -1;
        int valueColumn = -1;
        int span = 0;
        grid->getItemPosition(grid->indexOf(title), &titleRow, &titleColumn, &span, &span);
        grid->getItemPosition(grid->indexOf(value), &valueRow, &valueColumn, &span, &span);
        EXPECT_EQ(titleRow, row.row);
        EXPECT_EQ(valueRow, row.row);
        EXPECT_EQ(titleColumn, 0);
        EXPECT_EQ(valueColumn, 1);
    }
}

// The start button sits in the middle of the video, and the play button bar lies below the video.
TEST_F(Popup, ThePlayersStartButtonSitsOverTheMiddleOfTheVideoAboveItsBar) {
    // Without a camera nothing plays, which keeps the start button on show for measuring.
    Open(EventInfo(), nullptr);
    QWidget* video = Child("m_pWidgetPlayWnd");
    QWidget* start = Child("m_pBtnStartPlay");
    QWidget* bar = Child("m_pPlayBtnFrame");
    ASSERT_TRUE(video != nullptr && start != nullptr && bar != nullptr);
    ASSERT_TRUE(start->isVisible());
    EXPECT_EQ(start->size(), QSize(64, 64));
    // The three widgets can have different parents, so their areas are mapped into the pop-up's
    // coordinates before they are compared.
    const QRect videoArea(video->mapTo(m_popup, QPoint(0, 0)), video->size());
    const QRect startArea(start->mapTo(m_popup, QPoint(0, 0)), start->size());
    const QRect barArea(bar->mapTo(m_popup, QPoint(0, 0)), bar->size());
    // Centres are whole pixels, so a difference of one is rounding: a 64-wide button at 168 in a
    // 401-wide video has its centre at 199, the video at 200.
    EXPECT_LE(std::abs(startArea.center().x() - videoArea.center().x()), 1);
    EXPECT_LE(std::abs(startArea.center().y() - videoArea.center().y()), 1);
    EXPECT_EQ(barArea.height(), 32);
    // QRect::bottom() is the last row inside: a video from row 40 with height 300 ends at 339, and
    // the bar starts at 340.
    EXPECT_EQ(barArea.top(), videoArea.bottom() + 1);
    EXPECT_EQ(barArea.left(), videoArea.left());
    EXPECT_EQ(barArea.width(), videoArea.width());
}

// The clip player's playback menu, bound to its controller: play, pause, stop, slower, faster and single
// frame, and nothing else.
TEST_F(Popup, ItsPlayersMenuHoldsTheSixPlayItems) {
    const auto* menu = m_popup->playFrame()->findChild<Reelpane::CPlaybackMenuManager*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Controller()->GetPlaybackMenu(), menu);
    // The ids of the items that must exist. The loop tries 0 to 64, so an item added under another
    // id in that range fails as surely as one that is gone.
    const std::set<int> items = {2, 3, 4, 6, 5, 8};
    for (int id = 0; id <= 64; ++id) {
        EXPECT_EQ(menu->GetAction(id) != nullptr, items.count(id) == 1) << id;
    }
}

// What a page leaves unfilled in the record keeps its default.
TEST(PopupRecord, StartsEmptyWithTheKindUnknownAndTheNumberUnset) {
    const Patrolvue::tagAlarmPopupInfo info;
    EXPECT_TRUE(info.strTime.empty() && info.strCameraName.empty() && info.strText.empty() &&
                info.strSubType.empty() && info.strText2.empty() && info.strSubType2.empty());
    EXPECT_TRUE(info.pixPicture.isNull());
    EXPECT_EQ(info.iSearchKind, 0);
    EXPECT_EQ(info.iNumber, -1);
    EXPECT_EQ((std::vector<int>{info.iValue1, info.iValue2, info.iValue3, info.iValue4}),
              (std::vector<int>{0, 0, 0, 0}));
}

// Takes the plain show() in place of Open's showPopup(), then fills the pop-up and runs it. exec()
// on a window already on the screen must still make it modal, and must neither empty the event nor
// stop the clip.
TEST_F(Popup, IsModalAlsoWhenAPageShowsItBeforeTheRun) {
    const testsupport::MessageCapture messages;
    m_popup->clearEventInfo();
    m_popup->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_popup));
    m_popup->setEventInfo(EventInfo(), m_camera.get(), kEventTime - kClipLead, kEventTime + kClipLead);
    QTimer::singleShot(0, m_popup, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), m_popup.data());
        EXPECT_EQ(Label("labelSource")->text(), QStringLiteral("Gate 1")) << "the event stays";
        EXPECT_TRUE(Playing());
        m_popup->GetCloseBtn()->click();
    });
    (void)m_popup->exec();
    EXPECT_TRUE(Emptied());
    EXPECT_TRUE(messages.Warnings().isEmpty()) << messages.Warnings().join('\n').toStdString();
}

TEST_F(Popup, CameraNamesAndSubTypesFromOutsideAreShownAsPlainText) {
    Patrolvue::tagAlarmPopupInfo info = EventInfo();
    info.strCameraName = "<b>Gate</b> &amp; <img src=x>";
    info.iSearchKind = Patrolvue::SearchKindUnknown;
    // The first sub-type is filled here, so it is the one shown and not the second one from
    // EventInfo.
    info.strSubType = "<i>odd</i>";
    Open(info, m_camera.get());
    // text() returns the same string whatever the format, so the format is checked apart: with
    // QLabel's default, AutoText, the tags would be rendered as rich text.
    for (const char* name : {"labelSource", "labelEventType", "labelTime"}) {
        EXPECT_EQ(Label(name)->textFormat(), Qt::PlainText) << name;
    }
    EXPECT_EQ(Label("labelSource")->text(), QString::fromStdString(info.strCameraName));
    EXPECT_EQ(Label("labelEventType")->text(),
              getEventDisplayText(Patrolvue::SearchKindUnknown, "<i>odd</i>"));
}

// The event type of every kind, with the sub-type that the pop-up picks: the first, or the second when
// the first is empty.
TEST_F(Popup, ShowsTheEventTypeOfEveryKindWithTheSubTypeItPicks) {
    struct Row {
        int kind;
        const char* subType;
        const char* subType2;
        const char* shown; // the sub-type that the type is made of
    };
    // Some rows fill both sub-types, to show that the first wins, some leave the first empty, and
    // some leave both empty, where the type must still have a text.
    const Row rows[] = {
        {Patrolvue::SearchKindPosition, "leave", "sleep", "leave"},
        {Patrolvue::SearchKindPosition, "", "sleep", "sleep"},
        {Patrolvue::SearchKindPosition, "", "", ""},
        {Patrolvue::SearchKindStreet, "dustbinOverflow", "packGarbage", "dustbinOverflow"},
        {Patrolvue::SearchKindStreet, "", "packGarbage", "packGarbage"},
        {Patrolvue::SearchKindStreet, "", "", ""},
        {Patrolvue::SearchKindLift, "leave", "", "leave"},
        {Patrolvue::SearchKindAccess, "", "sleep", "sleep"},
        {Patrolvue::SearchKindUnknown, "dustbinOverflow", "", "dustbinOverflow"},
        {Patrolvue::SearchKindAll, "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.kind << " '" << row.subType << "' '" << row.subType2 << "'");
        Patrolvue::tagAlarmPopupInfo info = EventInfo();
        info.iSearchKind = row.kind;
        info.strSubType = row.subType;
        info.strSubType2 = row.subType2;
        Open(info, nullptr);
        const QString type = Label("labelEventType")->text();
        EXPECT_FALSE(type.isEmpty());
        EXPECT_EQ(type, getEventDisplayText(row.kind, row.shown));
    }
}

TEST_F(Popup, AnEventWithoutPictureOrWithATimeThatDoesNotParseStillShowsItsTexts) {
    Patrolvue::tagAlarmPopupInfo info = EventInfo();
    info.pixPicture = QPixmap();
    Open(info, m_camera.get());
    EXPECT_EQ(Label("m_pLabelShowPic")->text(), QStringLiteral("The event picture could not be loaded."));
    EXPECT_TRUE(Playing()) << "the clip comes without the picture";

    info.strTime = "14/03/2026 8:30";
    // The clip asked for next would run from 4294967290 to 4294967300. Its end no longer fits an
    // unsigned 32-bit number and would wrap to 4, so the times must stay 64 bits wide.
    const testsupport::LogCapture log;
    // What a page makes of a time that does not parse: second 0xFFFFFFFF, in 2106.
    Open(info, m_camera.get(), 0xFFFFFFFFLL);
    EXPECT_EQ(Label("labelTime")->text(), QStringLiteral("14/03/2026 8:30"));
    EXPECT_EQ(Label("labelSource")->text(), QStringLiteral("Gate 1"));
    // The first clip was still playing when the pop-up was opened again, so this also shows that
    // clearing stopped it.
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Controller()->GetCamera(), nullptr) << "no clip is asked for";
}

TEST_F(Popup, ACameraWithoutARecordingGivesNoClipAndSaysWhy) {
    const testsupport::LogCapture log;
    // The time lies beyond 32 bits, so the logged bounds, 5 seconds either way, also show that
    // nothing cuts it short. The camera named in the log is Lift 2, while the label shows Gate 1
    // from the record: the two texts have different sources.
    Open(EventInfo(), m_silentCamera.get(), 5'000'000'000LL);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Label("labelSource")->text(), QStringLiteral("Gate 1"));
    EXPECT_TRUE(log.Contains("pPlaybackFile is null,Camera name is Lift 2, tmStartTime is 4999999995, "
                             "tmStopTime is 5000000005."))
        << log.All();

    // This camera has a path, but no file was written there, so the failure comes with a notice to
    // the user. Its window may appear later, hence the polling over a fresh list each time.
    Open(EventInfo(), m_lostCamera.get());
    EXPECT_FALSE(Playing());
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            const QList<Glassmoor::CNoticeWindow*> notices = uitest::NoticeWindows();
            return std::any_of(notices.begin(), notices.end(), [](const Glassmoor::CNoticeWindow* notice) {
                return notice->Text().contains(QStringLiteral("The camera's recording file is missing."));
            });
        },
        3000));
}

TEST_F(Popup, FollowsItsCameraOutOfTheSiteWhileTheClipPlays) {
    const std::vector<std::pair<const char*, std::function<void()>>> removals{
        {"the camera leaves its area",
         [this] { ASSERT_TRUE(site::CSite::Instance().RemoveCamera(m_camera->GetElementID())); }},
        {"the site is replaced, with its device and areas", [] { site::CSite::Instance().Clear(); }},
    };
    for (const auto& [removal, remove] : removals) {
        SCOPED_TRACE(removal);
        SetUp();
        Open(EventInfo(), m_camera.get());
        ASSERT_TRUE(Playing());
        // The removal comes before the fixture lets go of its pointer, because the first entry
        // reads the camera's id through it.
        remove();
        // The last hold on the camera goes: nothing may reach it any more.
        m_camera.reset();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !Playing() && Controller()->GetCamera() == nullptr; }, 3000));
        EXPECT_EQ(Label("labelSource")->text(), QStringLiteral("Gate 1")) << "the event itself stays";
        Button(m_popup, "btnExit")->click();
        EXPECT_TRUE(Emptied());
        TearDown();
    }
}

TEST_F(Popup, ItsPlayerShowsItsContentFromTheFirstClipAskedForEvenWithoutACamera) {
    m_popup->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_popup));
    QWidget* content = Child("m_pWidgetDown");
    EXPECT_FALSE(content->isVisible());
    // The null camera makes the call fail, yet the content must come up: showing it depends on
    // being asked, not on success.
    EXPECT_FALSE(
        m_popup->playFrame()->SetPlaybackParams(nullptr, kEventTime - kClipLead, kEventTime + kClipLead));
    EXPECT_TRUE(content->isVisible());
    EXPECT_FALSE(Button(m_popup, "m_pBtnPlay")->isEnabled()) << "nothing to play";
}

TEST_F(Popup, AClipThatEndsCanStartAgainAndANewClipTakesTheOldOnesPlace) {
    Patrolvue::CSmartPlayFrame* player = m_popup->playFrame();
    m_popup->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_popup));
    ASSERT_TRUE(player->SetPlaybackParams(m_camera.get(), kEventTime, kEventTime + 1));
    player->startPlayback();
    ASSERT_TRUE(Playing());
    // Played faster and with sound, both of which the end undoes.
    auto* bar = m_popup->findChild<Patrolvue::CPlayBtnFrame*>();
    emit bar->SignalBtnFasterClicked();
    emit bar->SignalSoundOpened(true);
    ASSERT_EQ(Label("m_pLabelSpeed")->text(), QStringLiteral("2x"));
    QWidget* start = Child("m_pBtnStartPlay");
    // At 2x the one-second clip is over in about half a second; the rest of the limit is for the
    // poll to notice.
    EXPECT_TRUE(QTest::qWaitFor([&] { return start->isVisible(); }, 4000))
        << "the end is noticed by the poll";
    EXPECT_FALSE(Playing());
    EXPECT_TRUE(Button(m_popup, "m_pBtnPlay")->isEnabled()) << "ready to play again";
    EXPECT_FALSE(Button(m_popup, "m_pBtnPause")->isVisible());
    EXPECT_EQ(Label("m_pLabelSpeed")->text(), QStringLiteral("1x"));
    // The sound button changes its object name with its look, so the name tells that the sound is
    // shown as closed.
    EXPECT_EQ(m_popup->findChild<Patrolvue::CVolumeButton*>()->objectName(),
              QStringLiteral("m_pBtnVolumnCtrlClose"));
    // Direct children only, because timers deeper down belong to other objects inside the player.
    for (const QTimer* timer : player->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
        EXPECT_FALSE(timer->isActive()) << "the poll ends with the clip";
    }

    Button(m_popup, "m_pBtnStartPlay")->click();
    ASSERT_TRUE(Playing());
    // A new clip while the old one plays: the controller lets go of the old file before it is freed.
    ASSERT_TRUE(player->SetPlaybackParams(m_camera.get(), kEventTime + 2, kEventTime + 4));
    // Setting a clip ends the old one but does not start the new; startPlayback does that.
    EXPECT_FALSE(Playing());
    player->startPlayback();
    ASSERT_TRUE(Playing());
    // The recording loops every four seconds and the clip starts at 1773477007, which is second 3
    // of it, so its first picture is about 3 * 25 = 75. The old clip covered second 1, pictures 25
    // to 49, which the limit of 50 rules out.
    const int first = ShownPicture();
    EXPECT_GE(first, 2 * kFramesPerSecond) << "the new clip begins at its own start";

    // The builder frees the old file for a clip that cannot be made: the controller holds none either.
    EXPECT_FALSE(player->SetPlaybackParams(m_silentCamera.get(), kEventTime, kEventTime + 4));
    EXPECT_EQ(Controller()->GetCamera(), nullptr);
    player->startPlayback();
    EXPECT_FALSE(Playing());
}

// A clip that ends by itself just before the pop-up is emptied: the poll that would have noticed the end
// must not turn the emptied player's bar back into a ready one.
TEST_F(Popup, AResetStopsThePollOfAClipThatEndedByItself) {
    Patrolvue::CSmartPlayFrame* player = m_popup->playFrame();
    m_popup->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_popup));
    ASSERT_TRUE(player->SetPlaybackParams(m_camera.get(), kEventTime, kEventTime + 4));
    player->startPlayback();
    ASSERT_TRUE(Playing());
    // Stopped at the controller, behind the player's back, the way a clip ends by itself: the
    // player has not been told and would learn of it from its poll.
    Controller()->StopPlayback();
    player->resetPlayback();
    // The reset has to stop the timer itself; one more tick would find a clip that has ended and
    // enable the play button.
    for (const QTimer* timer : player->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
        EXPECT_FALSE(timer->isActive());
    }
    EXPECT_FALSE(Button(m_popup, "m_pBtnPlay")->isEnabled()) << "the bar is idle";
}

TEST_F(Popup, GoesAwayMidClipWithItsPlayback) {
    Open(EventInfo(), m_camera.get());
    ASSERT_TRUE(Playing());
    ASSERT_GE(ShownPicture(), 0);
    delete m_popup.data();
    EXPECT_TRUE(m_popup.isNull());
    // Runs events still queued, which must not reach the deleted pop-up. TearDown then finds a
    // null pointer to delete.
    QCoreApplication::processEvents();
}

// What the player does with each request of its play button bar, from a clip that plays at 1x.
class ClipPlayer : public Popup {
public:
    // For the table's rows.
    using Popup::Moves;
    using Popup::Playing;
    using PopupTest::Child;
    using PopupTest::Controller;
    using PopupTest::Label;
    using PopupTest::m_popup;
    using PopupTest::Shown;

    Patrolvue::CPlayBtnFrame* Bar() const { return m_popup->findChild<Patrolvue::CPlayBtnFrame*>(); }
    QString Speed() const { return Label("m_pLabelSpeed")->text(); }
    // The sound button's name, which gives its look.
    QString SoundLook() const { return m_popup->findChild<Patrolvue::CVolumeButton*>()->objectName(); }
    bool SpeedButtonsEnabled() const {
        return Button(m_popup, "m_pBtnSlower")->isEnabled() || Button(m_popup, "m_pBtnFaster")->isEnabled();
    }
    // Looks at the timers that the player owns directly; a running one means that the clip's end
    // is being watched for.
    bool PollRuns() const {
        const QList<QTimer*> timers =
            m_popup->playFrame()->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        return std::any_of(timers.begin(), timers.end(),
                           [](const QTimer* timer) { return timer->isActive(); });
    }
    void Pause() const {
        Button(m_popup, "m_pBtnPause")->click();
        // The pause is checked at once, whereas Step waits: pausing takes effect within the click,
        // a step later. A failed assertion leaves just this helper, and the row goes on.
        ASSERT_TRUE(Controller()->IsPause());
    }
    void Step() const {
        Button(m_popup, "m_pBtnFrame")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Controller()->IsFrame(); }, 3000));
    }
};

TEST_F(ClipPlayer, AnswersEachRequestOfItsBar) {
    // arrange brings the playing clip into the starting state, ask sends one request through the
    // bar, and expect checks the player. ask is handed the bar alone, so the request has to travel
    // through its signals.
    struct Row {
        std::string name;
        std::function<void(ClipPlayer&)> arrange;
        std::function<void(Patrolvue::CPlayBtnFrame&)> ask;
        std::function<void(ClipPlayer&)> expect;
    };
    const auto nothing = [](ClipPlayer&) {};
    std::vector<Row> rows = {
        {"play while playing starts the clip again from its beginning",
         [](ClipPlayer& t) {
             ASSERT_TRUE(QTest::qWaitFor([&] { return t.Shown() > kFramesPerSecond; }, 3000));
         },
         [](Patrolvue::CPlayBtnFrame& bar) { emit bar.SignalBtnPlayClicked(); },
         [](ClipPlayer& t) {
             EXPECT_TRUE(t.Playing());
             // The clip starts at 1773477000, a multiple of four and so second 0 of the recording;
             // a restart shows pictures below 12 again.
             EXPECT_TRUE(
                 QTest::qWaitFor([&] { return t.Shown() >= 0 && t.Shown() < kFramesPerSecond / 2; }, 3000));
             EXPECT_TRUE(t.PollRuns());
         }},
        {"stop ends the clip and shows it ready at 1x with the sound closed",
         [](ClipPlayer& t) {
             emit t.Bar()->SignalBtnFasterClicked();
             emit t.Bar()->SignalSoundOpened(true);
         },
         [](Patrolvue::CPlayBtnFrame& bar) { emit bar.SignalBtnStopClicked(); },
         [](ClipPlayer& t) {
             EXPECT_FALSE(t.Playing());
             EXPECT_FALSE(t.PollRuns());
             EXPECT_TRUE(t.Child("m_pBtnStartPlay")->isVisible());
             EXPECT_TRUE(Button(t.m_popup, "m_pBtnPlay")->isEnabled());
             EXPECT_FALSE(Button(t.m_popup, "m_pBtnPause")->isVisible());
             EXPECT_EQ(t.Speed(), QStringLiteral("1x"));
             EXPECT_EQ(t.SoundLook(), QStringLiteral("m_pBtnVolumnCtrlClose"));
         }},
        {"single frame steps", nothing,
         [](Patrolvue::CPlayBtnFrame& bar) { emit bar.SignalBtnFrameClicked(); },
         [](ClipPlayer& t) {
             EXPECT_TRUE(QTest::qWaitFor([&] { return t.Controller()->IsFrame(); }, 3000));
         }},
        {"pause pauses", nothing, [](Patrolvue::CPlayBtnFrame& bar) { emit bar.SignalBtnPauseClicked(); },
         [](ClipPlayer& t) { EXPECT_TRUE(t.Controller()->IsPause()); }},
        {"resume from a pause keeps the speed",
         [](ClipPlayer& t) {
             // The speed is raised before the pause, because a paused clip refuses the change.
             emit t.Bar()->SignalBtnFasterClicked();
             t.Pause();
         },
         [](Patrolvue::CPlayBtnFrame& bar) { emit bar.SignalBtnNormalClicked(); },
         [](ClipPlayer& t) {
             EXPECT_FALSE(t.Controller()->IsPause());
             EXPECT_EQ(t.Speed(), QStringLiteral("2x"));
             EXPECT_EQ(t.Controller()->GetPlaybackSpeed(), 1)
                 << "one level above normal, as before the pause";
             EXPECT_TRUE(t.Moves());
         }},
        {"resume from single frame plays on", [](ClipPlayer& t) { t.Step(); },
         [](Patrolvue::CPlayBtnFrame& bar) { emit bar.SignalBtnNormalClicked(); },
         [](ClipPlayer& t) {
             EXPECT_FALSE(t.Controller()->IsFrame());
             EXPECT_TRUE(t.Moves());
         }},
        // Whether the sound opens depends on the machine's sound device; the bar shows what happened.
        {"sound on", nothing, [](Patrolvue::CPlayBtnFrame& bar) { emit bar.SignalSoundOpened(true); },
         [](ClipPlayer& t) {
             EXPECT_EQ(t.SoundLook(), t.Controller()->IsOpenSound()
                                          ? QStringLiteral("m_pBtnVolumnCtrlOpen")
                                          : QStringLiteral("m_pBtnVolumnCtrlClose"));
         }},
        {"sound off", [](ClipPlayer& t) { emit t.Bar()->SignalSoundOpened(true); },
         [](Patrolvue::CPlayBtnFrame& bar) { emit bar.SignalSoundOpened(false); },
         [](ClipPlayer& t) {
             EXPECT_FALSE(t.Controller()->IsOpenSound());
             EXPECT_EQ(t.SoundLook(), QStringLiteral("m_pBtnVolumnCtrlClose"));
         }},
        {"volume", nothing, [](Patrolvue::CPlayBtnFrame& bar) { emit bar.SignalVolumeValueChanged(30000); },
         [](ClipPlayer& t) { EXPECT_EQ(t.Controller()->GetVolume(), 30000); }},
        {"maximise is only passed on", nothing,
         [](Patrolvue::CPlayBtnFrame& bar) { emit bar.signalBtnMaxClicked(true); },
         [](ClipPlayer& t) { EXPECT_TRUE(t.Playing()); }},
    };
    // Each way of the speed: one level from normal play and from single frame, refused while paused.
    struct Pace {
        const char* name;
        void (Patrolvue::CPlayBtnFrame::*signal)();
        const char* text; // the bar's text one level from 1x
        int level;        // the engine's level, 0 being normal
    };
    for (const Pace& pace : {Pace{"faster", &Patrolvue::CPlayBtnFrame::SignalBtnFasterClicked, "2x", 1},
                             Pace{"slower", &Patrolvue::CPlayBtnFrame::SignalBtnSlowerClicked, "1/2x", -1}}) {
        // The captures copy what they need: the rows run after this loop, when pace no longer
        // exists.
        const auto ask = [signal = pace.signal](Patrolvue::CPlayBtnFrame& bar) { emit(bar.*signal)(); };
        const auto oneLevel = [pace](ClipPlayer& t) {
            EXPECT_FALSE(t.Controller()->IsFrame());
            EXPECT_TRUE(Button(t.m_popup, "m_pBtnPause")->isVisible());
            EXPECT_EQ(t.Speed(), QLatin1String(pace.text));
            EXPECT_EQ(t.Controller()->GetPlaybackSpeed(), pace.level);
        };
        const std::string name = pace.name;
        rows.push_back({name, nothing, ask, oneLevel});
        rows.push_back(
            {name + " from single frame plays on first", [](ClipPlayer& t) { t.Step(); }, ask, oneLevel});
        rows.push_back({name + " refused while paused", [](ClipPlayer& t) { t.Pause(); }, ask,
                        [](ClipPlayer& t) {
                            EXPECT_FALSE(t.SpeedButtonsEnabled()) << "refused: both speed buttons locked";
                            EXPECT_EQ(t.Speed(), QStringLiteral("1x"));
                        }});
    }
    // Last: the lock stays with the player.
    rows.push_back({"maximise once its look is locked stops the clip first",
                    [](ClipPlayer& t) { t.m_popup->playFrame()->setMaxBtnState(false); },
                    [](Patrolvue::CPlayBtnFrame& bar) { emit bar.signalBtnMaxClicked(true); },
                    [](ClipPlayer& t) {
                        EXPECT_FALSE(t.Playing());
                        EXPECT_TRUE(t.Child("m_pBtnStartPlay")->isVisible());
                    }});
    // The rows share one pop-up, and opening the event again brings it back to a playing clip at
    // 1x, as the assertions confirm before the row begins.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Open(EventInfo(), m_camera.get());
        ASSERT_TRUE(Playing());
        ASSERT_EQ(Speed(), QStringLiteral("1x"));
        row.arrange(*this);
        // Made after arrange, so that it counts just what the request causes.
        QSignalSpy max(m_popup->playFrame(), &Patrolvue::CSmartPlayFrame::signalMaxBtnClicked);
        row.ask(*Bar());
        row.expect(*this);
        // The row's name decides the count: one starting with "maximise" must pass the request on
        // once, another not at all. Keep this in mind when naming a new row.
        EXPECT_EQ(max.count(), row.name.starts_with("maximise") ? 1 : 0);
    }
}

struct Resolution {
    const char* name;
    QSize size;
};

TEST_F(Popup, OnScreenAtBothSizesWithoutIdentifiersOrWarnings) {
    for (const Resolution& resolution :
         {Resolution{"1920x1080", {1920, 1080}}, Resolution{"1600x1000", {1600, 1000}}}) {
        SCOPED_TRACE(resolution.name);
        const testsupport::MessageCapture messages;
        // Frameless, so that its content fills the resolution exactly from the origin. A plain
        // QWidget needs WA_StyledBackground, set below, to paint a background from a style sheet.
        QWidget desk(nullptr, Qt::FramelessWindowHint);
        desk.setObjectName(QStringLiteral("PatrolvueDlg"));
        desk.setAttribute(Qt::WA_StyledBackground);
        desk.setGeometry(QRect(QPoint(0, 0), resolution.size));
        desk.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&desk));
        m_popup->move((resolution.size.width() - m_popup->width()) / 2,
                      (resolution.size.height() - m_popup->height()) / 2);
        Open(EventInfo(), m_camera.get());
        ASSERT_TRUE(Moves());
        const QStringList untranslated = uitest::UntranslatedTexts(m_popup);
        EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(", ").toStdString();
        // Window 0 is the whole screen, so the grab shows what is really displayed and not what
        // the widget would draw.
        const QImage before = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Shown() >= 0; }, 1000));
        QTest::qWait(1000); // two pictures of the screen a second apart
        const QImage after = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        // Global coordinates match the grabbed image's pixels, provided the primary screen starts
        // at the origin and is not scaled.
        const QRect video(Child("m_pWidgetPlayWnd")->mapToGlobal(QPoint(0, 0)),
                          Child("m_pWidgetPlayWnd")->size());
        EXPECT_NE(before.copy(video), after.copy(video)) << "the clip moves on the screen";
        // save() does not create directories, so the folder is made first; mkpath also succeeds
        // when it exists.
        QDir().mkpath(QStringLiteral(PATROLVUE_SCREENS_DIR));
        const QString file =
            QStringLiteral(PATROLVUE_SCREENS_DIR "/popup-%1.png").arg(QLatin1String(resolution.name));
        EXPECT_TRUE(after.copy(QRect(QPoint(0, 0), resolution.size)).save(file)) << file.toStdString();
        Button(m_popup, "btnExit")->click();

        // Without a recording: the texts and picture, and a player that offers nothing to play.
        Patrolvue::tagAlarmPopupInfo info = EventInfo();
        info.strCameraName = "Lift 2";
        info.pixPicture = QPixmap();
        Open(info, m_silentCamera.get());
        QTest::qWait(200);
        EXPECT_TRUE(uitest::UntranslatedTexts(m_popup).isEmpty());
        const QString silent = QStringLiteral(PATROLVUE_SCREENS_DIR "/popup-norecording-%1.png")
                                   .arg(QLatin1String(resolution.name));
        EXPECT_TRUE(QGuiApplication::primaryScreen()
                        ->grabWindow(0, 0, 0, resolution.size.width(), resolution.size.height())
                        .save(silent));
        Button(m_popup, "btnExit")->click();
        // The capture lives for one round, so warnings are reported under the size that caused
        // them.
        EXPECT_TRUE(messages.Warnings().isEmpty()) << messages.Warnings().join('\n').toStdString();
    }
}

} // namespace

} // namespace popuptest
