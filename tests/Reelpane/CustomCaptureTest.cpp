#include "PlaybackFixture.h"
#include "Quilvane/ToolTip.h"
#include "Quilvane/WidgetUtil.h"
#include "Reelpane/controller/Playback/Base/PlaybackServiceRegistry.h"
#include "Reelpane/ui/CustomCaptureDialog.h"
#include "Reelwright/PlaybackCamera.h"

#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace reelpanetest {

namespace {

using Reelpane::CCustomCaptureDialog;

class Settings : public Reelpane::ICaptureSettings {
public:
    int GetPictureFormat() const override { return format; }
    int format = 0;
};

class SavedFiles : public Reelpane::ISavedFileService {
public:
    Reelpane::IFileRecorder* GetFileRecorder() override { return nullptr; }
    Reelpane::ICaptureSettings* GetCaptureSettings() override { return &settings; }
    std::string GetSaveFolder() const override { return {}; }
    Settings settings;
};

class CaptureDialog : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        Reelpane::PlaybackServiceRegistry::Instance().SetSavedFileService(&m_saved);
        Glassmoor::CLocalLogManager::ClearEntries();
        m_path = m_folder.filePath(QStringLiteral("shot.jpg"));
        QImage picture(64, 36, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(m_path));
        m_dialog = new CCustomCaptureDialog(&m_parent);
        m_dialog->SetPlayback(&m_engine);
        m_dialog->SetImageName(QStringLiteral("shot.jpg"));
        m_dialog->SetCaptureInfo(m_path, QStringLiteral("shot.jpg"), m_camera.device, m_camera.camera);
        m_dialog->show();
    }
    void TearDown() override {
        Reelpane::PlaybackServiceRegistry::Instance().SetSavedFileService(nullptr);
        CloseNotices();
    }

    QLineEdit* Name() const { return m_dialog->findChild<QLineEdit*>(QStringLiteral("m_pEditName")); }
    bool Accept(const QString& name) {
        Name()->setText(name);
        m_dialog->OnOKBtnClicked();
        return !m_dialog->isVisible();
    }
    QStringList Files() const { return QDir(m_folder.path()).entryList(QDir::Files); }

    QTemporaryDir m_folder;
    SavedFiles m_saved;
    testsupport::TestCamera m_camera;
    Reelwright::CPlaybackCamera m_engine{false};
    QWidget m_parent;
    CCustomCaptureDialog* m_dialog = nullptr;
    QString m_path;
};

TEST_F(CaptureDialog, RenamesThePictureToTheNameWithItsExtension) {
    struct Case {
        QString name;
        int format;
        QString file;
    };
    const QString chinese = QString(32, QChar(0x4E2D)); // 64 bytes in the local code page
    for (const Case& test : {Case{QStringLiteral("shot.jpg"), 0, QStringLiteral("shot.jpg")},
                             Case{QStringLiteral(" front gate "), 0, QStringLiteral("front gate.jpg")},
                             Case{QStringLiteral("FRONT.JPG"), 0, QStringLiteral("FRONT.JPG.jpg")},
                             Case{QStringLiteral("night"), 1, QStringLiteral("night.bmp")},
                             Case{chinese, 0, QString(30, QChar(0x4E2D)) + QStringLiteral(".jpg")}}) {
        m_saved.settings.format = test.format;
        m_dialog->SetCaptureInfo(m_path, QStringLiteral("shot.jpg"), m_camera.device, m_camera.camera);
        m_dialog->show();
        ASSERT_TRUE(Accept(test.name)) << test.name.toStdString();
        EXPECT_EQ(Files(), QStringList{test.file});
        EXPECT_EQ(QString::fromStdString(m_engine.GetLastSnapshotPath()), m_folder.filePath(test.file));
        if (m_folder.filePath(test.file) != m_path) {
            ASSERT_TRUE(QFile::rename(m_folder.filePath(test.file), m_path));
        }
    }
    const auto logs = Glassmoor::CLocalLogManager::GetEntries();
    ASSERT_EQ(logs.size(), 5U);
    EXPECT_EQ(logs.back().iType, 806);
    EXPECT_EQ(logs.back().szCameraGUID, m_camera.camera.szCameraGUID);
}

TEST_F(CaptureDialog, RefusesNamesThatCannotBeUsedAndKeepsTheFile) {
    struct Case {
        QString name;
        QString refusal;
    };
    QFile other(m_folder.filePath(QStringLiteral("taken.jpg")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    for (const Case& test :
         {Case{QStringLiteral("   "), QStringLiteral("TheInputCannotBeEmpty")},
          Case{QString(33, QChar(0x4E2D)), QStringLiteral("NoMoreThan64CharactersCanBeInput")},
          Case{QStringLiteral("../escape"), QStringLiteral("TheNameContainsCharactersThatAreNotAllowed")},
          Case{QStringLiteral("sub\\escape"), QStringLiteral("TheNameContainsCharactersThatAreNotAllowed")},
          Case{QStringLiteral("taken"), QStringLiteral("TheImageFileAlreadyExistsPleaseEditTheName")}}) {
        EXPECT_FALSE(Accept(test.name)) << test.name.toStdString();
        EXPECT_EQ(Quilvane::CToolTip::LastText(), test.refusal);
        EXPECT_TRUE(QFile::exists(m_path));
    }
    EXPECT_TRUE(Glassmoor::CLocalLogManager::GetEntries().empty());

    // Typing cannot bring a separator into the name.
    Name()->clear();
    QTest::keyClicks(Name(), QStringLiteral("a/b\\c"));
    EXPECT_EQ(Name()->text(), QStringLiteral("abc"));
}

TEST_F(CaptureDialog, CancelAndTheExitKeyDeleteThePicture) {
    m_dialog->OnCancelBtnClicked();
    EXPECT_FALSE(QFile::exists(m_path));
    EXPECT_FALSE(m_dialog->isVisible());

    QImage(8, 8, QImage::Format_RGB32).save(m_path);
    m_dialog->show();
    QKeyEvent exitKey(QEvent::KeyPress, Qt::Key_Exit, Qt::NoModifier);
    QCoreApplication::sendEvent(m_dialog, &exitKey);
    EXPECT_FALSE(QFile::exists(m_path));
}

class ControllerCapture : public PlaybackFixture {
protected:
    void TearDown() override {
        Reelpane::PlaybackServiceRegistry::Instance().SetSavedFileService(nullptr);
        PlaybackFixture::TearDown();
    }
};

TEST_F(ControllerCapture, OpensTheDialogThatOutlivesTheController) {
    SavedFiles saved;
    Reelpane::PlaybackServiceRegistry::Instance().SetSavedFileService(&saved);
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 4));
    QSignalSpy started(m_controller, &Reelpane::CBaseCameraPlaybackController::SignalPlaybackStarted);
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    ASSERT_TRUE(started.wait(3000));
    QWidget dialogParent;
    EXPECT_FALSE(m_controller->CustomCapture(&dialogParent));
    auto* dialog = dialogParent.findChild<CCustomCaptureDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->GetTitle(), QStringLiteral("CustomImageName"));
    EXPECT_TRUE(QFile::exists(dialog->GetImagePath()));

    delete m_controller.data();
    dialog->findChild<QLineEdit*>(QStringLiteral("m_pEditName"))->setText(QStringLiteral("kept"));
    dialog->OnOKBtnClicked();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->GetImagePath().endsWith(QStringLiteral("/kept.jpg")));
    EXPECT_TRUE(QFile::exists(dialog->GetImagePath()));
    EXPECT_EQ(Glassmoor::CLocalLogManager::GetEntries().back().iType, 204)
        << "no engine is told once it is gone";
}

TEST_F(ControllerCapture, RefusesWithoutRoomOrRight) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 4));
    QSignalSpy started(m_controller, &Reelpane::CBaseCameraPlaybackController::SignalPlaybackStarted);
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    ASSERT_TRUE(started.wait(3000));
    Glassmoor::CSystemStatusMonitor::SetSnapshotSpaceAnswer(false);
    EXPECT_FALSE(m_controller->CapturePicture(false, nullptr));
    EXPECT_TRUE(NoticeTexts().isEmpty());
    EXPECT_FALSE(m_controller->CapturePicture(true, nullptr));
    EXPECT_TRUE(HasNotice(QStringLiteral("NoEnoughHDDSpace")));
    Glassmoor::CSystemStatusMonitor::SetRecordSpaceAnswer(false);
    EXPECT_FALSE(m_controller->StartClip());
    Glassmoor::CSystemStatusMonitor::SetRecordSpaceAnswer(true);
    Glassmoor::CPermissionManager::Get()->SetRight(2, 7, m_camera.camera.szCameraGUID, false);
    EXPECT_FALSE(m_controller->StartClip());
    Glassmoor::CPermissionManager::Get()->GrantAll();
    EXPECT_FALSE(m_controller->OpenSound()) << "the recording has no sound";
    EXPECT_TRUE(HasNotice(QStringLiteral("OpeningSoundFailed")));
}

} // namespace

} // namespace reelpanetest
