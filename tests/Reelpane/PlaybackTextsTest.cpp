/*
 * Checks that the play window's menu, the controller's notices and the capture dialog show real
 * English texts and no identifiers. The PlaybackTexts fixture installs the translations around the
 * base fixture's set-up and tear-down and asks for the whole range of menu items. Two of the tests
 * bring texts on screen, collect them and expect Untranslated to hand back an empty list. The last
 * one shows the same menu and dialog under the skin at two window sizes, saves pictures and
 * expects no warnings.
 */
#include "PlaybackFixture.h"
#include "Quilvane/ToolTip.h"
#include "Reelpane/ui/CustomCaptureDialog.h"
#include "support/MessageCapture.h"
#include "support/UiFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTranslator>
#include <QXmlStreamReader>

namespace reelpanetest {

namespace {

// Returns the offending texts themselves, in input order, so that a failed comparison with an
// empty list prints what was wrong. An empty input gives an empty result, which is why the tests
// also look for texts they know must be there.
QStringList Untranslated(const QStringList& texts) {
    // Words run together with capitals: a source text that has no entry in the translations at all.
    static const QRegularExpression joined(QStringLiteral("^([A-Z][a-z0-9%]+){2,}$"));
    QStringList untranslated;
    for (const QString& text : texts) {
        // The pattern has to cover the whole text with at least two capitalised parts: "NextFrame"
        // splits into "Next" and "Frame" and is reported, while "Next frame" fails at the space
        // and "Search" has only one part.
        if (joined.match(text).hasMatch()) {
            untranslated << text;
            continue;
        }
        // Second check, for texts that the whole-string pattern lets through. The continue above
        // keeps a text that fails both checks from being listed twice.
        if (!uitest::IdentifiersIn(text).isEmpty()) {
            untranslated << text;
        }
    }
    return untranslated;
}

// The play window with its controller and menu, shown with the library's English texts installed.
class PlaybackTexts : public PlaybackFixture {
protected:
    void SetUp() override {
        // The translator goes in before the base set-up, so texts looked up while that runs
        // already come out in English. If loading fails, the assertion leaves SetUp and gtest
        // skips the test body, but TearDown still runs.
        ASSERT_TRUE(m_translator.load(QStringLiteral(PLAYBACK_QM)));
        QCoreApplication::installTranslator(&m_translator);
        PlaybackFixture::SetUp();
    }

    void TearDown() override {
        // Reverse order of SetUp: the translator stays installed until the base fixture has
        // finished.
        PlaybackFixture::TearDown();
        QCoreApplication::removeTranslator(&m_translator);
    }

    QList<Reelpane::PlaybackMenuId> MenuItems() const override {
        QList<Reelpane::PlaybackMenuId> every;
        // Both ends are included. The cast relies on the enum values between them being
        // consecutive.
        for (int id = Reelpane::PlaybackMenuBackPlay; id <= Reelpane::PlaybackMenuVCAConfig; ++id) {
            every << static_cast<Reelpane::PlaybackMenuId>(id);
        }
        return every;
    }

    // Qt keeps only a pointer to an installed translator, so it lives in the fixture and is
    // removed in TearDown before it is destroyed.
    QTranslator m_translator;
};

TEST_F(PlaybackTexts, TheMenuShowsNoIdentifierInAnyOfItsStates) {
    // Guards the check itself: if the filter recognised none of the known identifiers, the empty
    // results expected below would prove nothing.
    ASSERT_TRUE(Untranslated(uitest::Identifiers().values()).size() > 0) << "the check knows the identifiers";
    const QStringList initial = uitest::VisibleTexts(m_menu);
    EXPECT_TRUE(initial.contains(QStringLiteral("Next frame"))) << initial.join(", ").toStdString();
    EXPECT_TRUE(initial.contains(QStringLiteral("Full frame rate"))) << "the transcoding form is walked too";
    EXPECT_EQ(Untranslated(initial), QStringList());
    // Both values are applied because an item may carry a different text for each state. The texts
    // are walked once all eight updates are done.
    for (const bool state : {true, false}) {
        m_menu->UpdateDigitalZoomState(state);
        m_menu->UpdateTemperatureState(state);
        m_menu->UpdateRecordState(state);
        m_menu->UpdateAudioState(state);
        m_menu->UpdatePanoramicState(state);
        m_menu->UpdateMotionDetectionState(state);
        m_menu->UpdateTraversingPlaneState(state);
        m_menu->UpdateIntrusionDetectionState(state);
        EXPECT_EQ(Untranslated(uitest::VisibleTexts(m_menu)), QStringList()) << "toggled " << state;
    }
}

TEST_F(PlaybackTexts, TheControllersNoticesAndTheCaptureDialogShowNoIdentifier) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 1));
    // Both spies are connected before playback starts, so that neither signal can be missed by
    // connecting late.
    QSignalSpy started(m_controller, &Reelpane::CBaseCameraPlaybackController::SignalPlaybackStarted);
    QSignalSpy stopped(m_controller, &Reelpane::CBaseCameraPlaybackController::SignalPlaybackStopped);
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    ASSERT_TRUE(started.wait(3000));
    EXPECT_FALSE(m_controller->OpenSound()) << "the recording has no sound";

    QWidget dialogParent;
    // The call returns while the dialog still exists, so the test can find it as a child of the
    // parent it passed in and drive it by hand.
    EXPECT_FALSE(m_controller->CustomCapture(&dialogParent));
    auto* dialog = dialogParent.findChild<Reelpane::CCustomCaptureDialog*>();
    ASSERT_NE(dialog, nullptr);
    const QStringList dialogTexts = uitest::VisibleTexts(dialog) << dialog->GetTitle();
    EXPECT_TRUE(dialogTexts.contains(QStringLiteral("Name the picture")))
        << dialogTexts.join(", ").toStdString();
    EXPECT_EQ(Untranslated(dialogTexts), QStringList());
    // Confirming an empty name must leave the hint in the tooltip; the dialog is used once more
    // afterwards, to cancel it.
    dialog->findChild<QLineEdit*>(QStringLiteral("m_pEditName"))->clear();
    dialog->OnOKBtnClicked();
    EXPECT_EQ(Quilvane::CToolTip::LastText(), QStringLiteral("Enter a name."));
    dialog->OnCancelBtnClicked();

    Glassmoor::CSystemStatusMonitor::SetSnapshotSpaceAnswer(false);
    EXPECT_FALSE(m_controller->CapturePicture(true, nullptr));
    // QSignalSpy::wait only sees a signal emitted after it is called, so the steps above have to
    // be done before this short recording ends.
    ASSERT_TRUE(stopped.wait(5000));
    // The notice may come a little after the stop signal, hence a second wait of up to one second.
    EXPECT_TRUE(QTest::qWaitFor([] { return HasNotice(QStringLiteral("Gate 1 playback completed")); }, 1000))
        << NoticeTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(NoticeTexts().size(), 3) << "sound, disk space and the end each have a notice";
    EXPECT_EQ(Untranslated(NoticeTexts()), QStringList());
}

// The library's menu and capture dialog as the operator sees them, with the skin, at the two screen sizes
// the product is made for; the pictures go to the build's screens folder to be looked at.
TEST_F(PlaybackTexts, TheMenuAndTheCaptureDialogShowWithTheSkinAndNoWarning) {
    QFile skin(QStringLiteral(":/skin/dark.qss"));
    ASSERT_TRUE(skin.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 8));
    QSignalSpy started(m_controller, &Reelpane::CBaseCameraPlaybackController::SignalPlaybackStarted);
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    ASSERT_TRUE(started.wait(3000));
    QMenu* transcoding = m_menu->GetAction(Reelpane::PlaybackMenuTranscodingPlayback)->menu();
    ASSERT_NE(transcoding, nullptr);
    QMenu* positioning = m_menu->GetAction(Reelpane::PlaybackMenuAccuratePositioning)->menu();
    ASSERT_NE(positioning, nullptr);
    for (const QSize size : {QSize(1920, 1080), QSize(1600, 1000)}) {
        // A new capture for each size, begun before the window is built, so that warnings from
        // creating, styling and showing it count too, and for that size alone.
        const testsupport::MessageCapture messages;
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setObjectName(QStringLiteral("PatrolvueDlg"));
        window.setAttribute(Qt::WA_StyledBackground);
        window.setGeometry(QRect(QPoint(0, 0), size));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Grabs from the screen and not from a widget, because the popups are top-level windows of
        // their own and would be absent from a picture of the window. The pause gives painting
        // time to finish. A file is named like playback-menu-1920x1080.png.
        const auto grab = [&](const char* what) {
            QTest::qWait(300);
            QDir().mkpath(QStringLiteral(PATROLVUE_SCREENS_DIR));
            const QString file = QStringLiteral(PATROLVUE_SCREENS_DIR "/playback-%1-%2x%3.png")
                                     .arg(QLatin1String(what))
                                     .arg(size.width())
                                     .arg(size.height());
            EXPECT_TRUE(QGuiApplication::primaryScreen()
                            ->grabWindow(0, 0, 0, size.width(), size.height())
                            .save(file));
        };
        // The three menus are spread out so that they are all in one picture: at 1920 by 1080 they
        // open at (240, 135), (960, 135) and (960, 540).
        m_menu->popup(QPoint(size.width() / 8, size.height() / 8));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_menu));
        transcoding->popup(QPoint(size.width() / 2, size.height() / 8));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(transcoding));
        positioning->popup(QPoint(size.width() / 2, size.height() / 2));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(positioning));
        grab("menu");
        positioning->hide();
        transcoding->hide();
        m_menu->hide();
        EXPECT_FALSE(m_controller->CustomCapture(&window));
        // The window is new in each round, so this cannot find the dialog of the round before.
        auto* dialog = window.findChild<Reelpane::CCustomCaptureDialog*>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        grab("capture");
        dialog->OnCancelBtnClicked();
        EXPECT_TRUE(messages.Warnings().isEmpty()) << messages.Warnings().join('\n').toStdString();
    }
    // The style sheet belongs to the application, which outlives this test, so it is cleared for
    // the tests that follow.
    qApp->setStyleSheet(QString());
}

} // namespace

} // namespace reelpanetest
