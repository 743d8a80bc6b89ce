#include "PlaybackFixture.h"
#include "Quilvane/ToolTip.h"
#include "Quilvane/WidgetUtil.h"
#include "Reelpane/controller/Playback/Base/PlaybackServiceRegistry.h"
#include "Reelpane/ui/CustomCaptureDialog.h"
#include "Reelwright/PlaybackCamera.h"
#include "Vistrel/BasePreview.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QValidator>

#include <functional>

namespace reelpanetest {

namespace {

using Reelpane::CCustomCaptureDialog;

// The format picks the extension of the renamed file: in the tests below 0 gives .jpg and 1 gives
// .bmp.
class Settings : public Reelpane::ICaptureSettings {
public:
    int GetPictureFormat() const override { return format; }
    int format = 0;
};

// Keeps every picture it is told of, each argument in its place.
class PictureRecorder : public Reelpane::IFileRecorder {
public:
    struct Report {
        std::string cameraGuid;
        std::string cameraText;
        std::string fileName;
        std::string path;
        std::int64_t now = 0;
    };
    // Clips are not recorded here; the override exists because the interface needs it.
    std::string RecordClip(const std::string&, const std::string&, const std::string&, const std::string&,
                           const std::string&, std::int64_t, std::int64_t, std::int64_t) override {
        return {};
    }
    std::string RecordPicture(const std::string& cameraGuid, const std::string& cameraText,
                              const std::string& fileName, const std::string& path,
                              std::int64_t now) override {
        reports.push_back({cameraGuid, cameraText, fileName, path, now});
        // The returned text differs from the file name on purpose, so a log entry shows whether it
        // took the recorder's answer or just the name it had sent.
        return "listed-as-" + fileName;
    }
    std::vector<Report> reports;
};

// Hands out its own settings and a recorder that a test may set. The recorder is null by default
// and is not owned, so the test that sets it keeps it alive.
class SavedFiles : public Reelpane::ISavedFileService {
public:
    Reelpane::IFileRecorder* GetFileRecorder() override { return recorder; }
    Reelpane::ICaptureSettings* GetCaptureSettings() override { return &settings; }
    std::string GetSaveFolder() const override { return {}; }
    Settings settings;
    Reelpane::IFileRecorder* recorder = nullptr;
};

// Gives each text of the camera's two records its own value, so each reported field shows its source.
void SetDistinctTexts(testsupport::TestCamera& camera) {
    // The camera and the device each have an szDeviceID. Different values here reveal a report or
    // log that reads the wrong record.
    camera.camera.szDeviceID = "camera-first";
    camera.camera.szCameraID = "camera-second";
    camera.camera.szCameraGUID = "camera-third";
    camera.camera.szDisplayName = "Gate 1";
    camera.device.szDeviceID = "device-first";
    camera.device.iDeviceCategory = 9;
}

// The one report and the one operation log of a picture saved at `path` between `before` and `after`, of a
// camera with SetDistinctTexts.
void ExpectReportedAndLogged(const PictureRecorder& recorder, int logType, const std::string& path,
                             std::int64_t before, std::int64_t after) {
    // An ASSERT in a helper leaves the helper and not the test, but it does keep reports[0] from
    // being read when there is no report.
    ASSERT_EQ(recorder.reports.size(), 1U);
    const PictureRecorder::Report& report = recorder.reports[0];
    EXPECT_EQ(report.cameraGuid, "camera-third");
    // The recorder's camera text is the camera record's szDeviceID, whereas the log entry below
    // takes its szDeviceID from the device record.
    EXPECT_EQ(report.cameraText, "camera-first");
    EXPECT_EQ(report.fileName, QFileInfo(QString::fromStdString(path)).fileName().toStdString());
    EXPECT_EQ(report.path, path);
    // Both bounds are whole seconds taken around the save, so the reported time may equal either
    // one.
    EXPECT_GE(report.now, before);
    EXPECT_LE(report.now, after);
    const auto logs = Glassmoor::CLocalLogManager::GetEntries();
    ASSERT_EQ(logs.size(), 1U);
    EXPECT_EQ(logs[0].iType, logType);
    EXPECT_EQ(logs[0].szDeviceID, "device-first");
    EXPECT_EQ(logs[0].iDeviceCategory, 9);
    EXPECT_EQ(logs[0].szCameraID, "camera-second");
    EXPECT_EQ(logs[0].szCameraName, "Gate 1");
    EXPECT_EQ(logs[0].iElementType, 0);
    EXPECT_EQ(logs[0].szCameraGUID, "camera-third");
    EXPECT_EQ(logs[0].szFirstText, "");
    // The recorder's return value must end up in the log, so the recorder has to be called before
    // the entry is written.
    EXPECT_EQ(logs[0].szSecondText, "listed-as-" + report.fileName);
    EXPECT_EQ(logs[0].szThirdText, "");
}

// Opens the dialog on a real 64 by 36 picture in a temporary folder, with an engine that plays
// nothing and is there to receive the path of the renamed file.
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
        // The registry holds a plain pointer to m_saved, which dies with the fixture, so it is
        // cleared here.
        Reelpane::PlaybackServiceRegistry::Instance().SetSavedFileService(nullptr);
        CloseNotices();
    }

    QLineEdit* Name() const { return m_dialog->findChild<QLineEdit*>(QStringLiteral("m_pEditName")); }
    // Returns whether OK closed the dialog, which is how the tests tell an accepted name from a
    // refused one. setText() does not apply the field's validator, so names that cannot be typed
    // still reach the dialog's own checks.
    bool Accept(const QString& name) {
        Name()->setText(name);
        m_dialog->OnOKBtnClicked();
        return !m_dialog->isVisible();
    }
    // Lists the whole folder, so a comparison with one name also shows that no second copy was
    // left behind.
    QStringList Files() const { return QDir(m_folder.path()).entryList(QDir::Files); }

    QTemporaryDir m_folder;
    SavedFiles m_saved;
    testsupport::TestCamera m_camera;
    Reelwright::CPlaybackCamera m_engine{false};
    // Owns the dialog. Members are destroyed in reverse order, so the dialog goes with this widget
    // while the engine, the camera and the folder declared above still exist.
    QWidget m_parent;
    CCustomCaptureDialog* m_dialog = nullptr;
    QString m_path;
};

// Runs several names through the same dialog: one already in use by the picture itself, one with
// spaces around it, one with an extension in capitals, one for the other format and one at the
// length limit.
TEST_F(CaptureDialog, RenamesThePictureToTheNameWithItsExtension) {
    struct Case {
        QString name;
        int format;
        QString file;
    };
    // At 2 bytes a character, 32 characters are exactly the 64 bytes allowed. The extension must
    // fit into the same 64, so the expected file keeps 30 characters: 60 bytes plus 4 for ".jpg".
    // The capital ".JPG" further down does not count as the extension and gets a second one.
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
        // The file goes back to its first name so that the next case starts from shot.jpg. The
        // first case never changed the name and has nothing to undo.
        if (m_folder.filePath(test.file) != m_path) {
            ASSERT_TRUE(QFile::rename(m_folder.filePath(test.file), m_path));
        }
    }
    const auto logs = Glassmoor::CLocalLogManager::GetEntries();
    // One entry for each of the five cases, so confirming an unchanged name is logged too.
    ASSERT_EQ(logs.size(), 5U);
    EXPECT_EQ(logs.back().iType, 806);
    EXPECT_EQ(logs.back().szCameraGUID, m_camera.camera.szCameraGUID);
}

// Pins the form down by object names, grid cells, size policies and texts. Renaming a widget
// breaks this test and the others that look it up with findChild.
TEST_F(CaptureDialog, BuildsItsFormAsLaidOut) {
    EXPECT_EQ(m_dialog->size(), QSize(491, 430));
    EXPECT_EQ(m_dialog->minimumSize(), m_dialog->maximumSize()) << "a fixed size";
    EXPECT_EQ(m_dialog->styleSheet(),
              QStringLiteral("QLabel#labelName,QLabel#labelPicture,QLabel#pTitleLabel{color:white;}"));
    EXPECT_TRUE(m_dialog->GetCloseBtn()->isVisible());
    QWidget* form = m_dialog->GetSetUpUiWidget();
    ASSERT_NE(form, nullptr);
    auto* grid = form->findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->spacing(), 6);
    EXPECT_EQ(grid->contentsMargins(), QMargins(25, 30, 40, 15));

    struct Cell {
        const char* name;
        int row;
        int column;
    };
    // These three widgets sit directly in the grid. The picture label is missing from the list
    // because it lies in a nested column, which is checked separately below.
    for (const Cell& cell : {Cell{"labelName", 0, 0}, Cell{"m_pEditName", 0, 1}, Cell{"m_pLabelPic", 1, 1}}) {
        auto* widget = form->findChild<QWidget*>(QLatin1String(cell.name));
        ASSERT_NE(widget, nullptr) << cell.name;
        // indexOf() gives -1 for a widget that is not a direct item of this grid, so the position
        // is asked for only after that is ruled out.
        const int index = grid->indexOf(widget);
        ASSERT_GE(index, 0) << cell.name;
        int row = -1;
        int column = -1;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        EXPECT_EQ(std::make_pair(row, column), std::make_pair(cell.row, cell.column)) << cell.name;
    }
    // Cell (1, 0) holds a layout instead of a widget: the label at the top and an expanding spacer
    // that takes up the height left beside the picture.
    QLayoutItem* left = grid->itemAtPosition(1, 0);
    ASSERT_NE(left, nullptr);
    auto* column = qobject_cast<QVBoxLayout*>(left->layout());
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->objectName(), QStringLiteral("verticalLayout"));
    EXPECT_EQ(column->spacing(), 6);
    ASSERT_EQ(column->count(), 2);
    auto* pictureLabel = qobject_cast<QLabel*>(column->itemAt(0)->widget());
    ASSERT_NE(pictureLabel, nullptr);
    EXPECT_EQ(pictureLabel->objectName(), QStringLiteral("labelPicture"));
    EXPECT_EQ(pictureLabel->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(pictureLabel->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(pictureLabel->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QSpacerItem* spacer = column->itemAt(1)->spacerItem();
    ASSERT_NE(spacer, nullptr);
    EXPECT_EQ(spacer->sizeHint(), QSize(20, 40));
    EXPECT_EQ(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);

    auto* nameLabel = form->findChild<QLabel*>(QStringLiteral("labelName"));
    EXPECT_EQ(nameLabel->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(nameLabel->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(Name()->minimumHeight(), 28);
    EXPECT_TRUE(Name()->inherits("Quilvane::CValidateLineEdit"));
    EXPECT_EQ(m_dialog->focusWidget(), Name());
    const QValidator* validator = Name()->validator();
    ASSERT_NE(validator, nullptr);
    EXPECT_TRUE(validator->inherits("Quilvane::CRegExpValidator"));
    EXPECT_EQ(validator->parent(), &m_parent) << "the validator belongs to the dialog's parent";
    auto* picture = form->findChild<QLabel*>(QStringLiteral("m_pLabelPic"));
    EXPECT_EQ(picture->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(picture->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(picture->baseSize(), QSize(300, 300));
    EXPECT_EQ(picture->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(picture->text().isEmpty());
    // The proportions are not kept: a 64 by 36 picture at a height of 260 would be about 462 wide,
    // yet the frame shows it at 386.
    EXPECT_EQ(picture->pixmap(Qt::ReturnByValue).size(), QSize(386, 260))
        << "the picture is stretched to its frame";

    // A picture that cannot be read leaves the frame empty.
    m_dialog->SetCaptureInfo(m_folder.filePath(QStringLiteral("gone.jpg")), QStringLiteral("gone.jpg"),
                             m_camera.device, m_camera.camera);
    EXPECT_TRUE(picture->pixmap(Qt::ReturnByValue).isNull());

    // The form's texts come from the form's own context.
    const ContextTranslator translator;
    // A second dialog is needed because the fixture's one was built before the translator existed.
    // The translator makes each text visible as its context, a slash and its source text.
    CCustomCaptureDialog translated(&m_parent);
    EXPECT_TRUE(translated.findChild<QLineEdit*>(QStringLiteral("m_pEditName"))->text().isEmpty())
        << "the name field starts empty";
    EXPECT_EQ(translated.findChild<QLabel*>(QStringLiteral("labelName"))->text(),
              QStringLiteral("CCustomCaptureDialog/Name"));
    EXPECT_EQ(translated.findChild<QLabel*>(QStringLiteral("labelPicture"))->text(),
              QStringLiteral("CCustomCaptureDialog/Picture"));
    // Two spaces count as empty, and the message comes from the class's full name as context,
    // unlike the form's labels, whose context has no namespace.
    translated.findChild<QLineEdit*>(QStringLiteral("m_pEditName"))->setText(QStringLiteral("  "));
    translated.OnOKBtnClicked();
    EXPECT_EQ(Quilvane::CToolTip::LastText(),
              QStringLiteral("Reelpane::CCustomCaptureDialog/TheInputCannotBeEmpty"));
}

// Checks who is told about the renamed picture, and which log number follows, for each combination
// of preview and engine that a caller may set.
TEST_F(CaptureDialog, ReportsAndLogsTheRenamedPictureWithEveryField) {
    PictureRecorder recorder;
    m_saved.recorder = &recorder;
    SetDistinctTexts(m_camera);
    Vistrel::CBasePreview preview;
    struct Case {
        const char* name;
        Vistrel::CBasePreview* preview;
        Reelwright::CBasePlayback* playback;
        int logType;
    };
    // With both set, the preview wins: it gets the path, the engine gets none and the log number
    // is 204. An engine alone gives 806, and with neither the picture is still reported and logged
    // as 204.
    for (const Case& test :
         {Case{"engine", nullptr, &m_engine, 806}, Case{"preview", &preview, &m_engine, 204},
          Case{"neither", nullptr, nullptr, 204}}) {
        SCOPED_TRACE(test.name);
        recorder.reports.clear();
        Glassmoor::CLocalLogManager::ClearEntries();
        // Both paths are emptied so that one left from the case before cannot pass for a new one.
        m_engine.SetLastSnapshotPath({});
        preview.SetLastSnapshotPath({});
        m_dialog->SetPreview(test.preview);
        m_dialog->SetPlayback(test.playback);
        m_dialog->SetCaptureInfo(m_path, QStringLiteral("shot.jpg"), m_camera.device, m_camera.camera);
        m_dialog->show();
        // Taken just around the confirmation, as the bounds for the time that reaches the
        // recorder.
        const std::int64_t before = QDateTime::currentSecsSinceEpoch();
        ASSERT_TRUE(Accept(QStringLiteral("front")));
        const std::int64_t after = QDateTime::currentSecsSinceEpoch();
        const std::string renamed = m_folder.filePath(QStringLiteral("front.jpg")).toStdString();
        EXPECT_EQ(preview.GetLastSnapshotPath(), test.preview != nullptr ? renamed : std::string());
        EXPECT_EQ(m_engine.GetLastSnapshotPath(),
                  test.preview == nullptr && test.playback != nullptr ? renamed : std::string());
        EXPECT_TRUE(HasNotice(QString::fromStdString(renamed))) << NoticeTexts().join('\n').toStdString();

        ExpectReportedAndLogged(recorder, test.logType, renamed, before, after);
        // The next case expects the picture under its first name again.
        ASSERT_TRUE(QFile::rename(QString::fromStdString(renamed), m_path));
        CloseNotices();
    }
    // The preview is local to this test while the dialog lives as long as the fixture, so the
    // pointer is taken back first.
    m_dialog->SetPreview(nullptr);

    // Without a recorder the log's recorder text stays empty.
    m_saved.recorder = nullptr;
    Glassmoor::CLocalLogManager::ClearEntries();
    m_dialog->SetCaptureInfo(m_path, QStringLiteral("shot.jpg"), m_camera.device, m_camera.camera);
    m_dialog->show();
    // Confirms the name the picture already has, so nothing needs renaming back, and the log entry
    // is written even though no recorder is set.
    ASSERT_TRUE(Accept(QStringLiteral("shot.jpg")));
    ASSERT_EQ(Glassmoor::CLocalLogManager::GetEntries().size(), 1U);
    EXPECT_EQ(Glassmoor::CLocalLogManager::GetEntries()[0].szSecondText, "");
}

// Covers the setters and getters through which other code adapts the dialog, and shows that they
// do not replace the checks made on OK.
TEST_F(CaptureDialog, ItsOperationsForOtherCallersKeepTheNameFieldUsable) {
    const QValidator* own = Name()->validator();
    m_dialog->SetNameValidator(nullptr);
    EXPECT_EQ(Name()->validator(), own) << "no validator leaves the dialog's own";
    // The slash is allowed here on purpose, so that the name "1/2" below passes the validator and
    // is left to the dialog's own check.
    QRegularExpressionValidator digits(QRegularExpression(QStringLiteral("[0-9/]*")));
    m_dialog->SetNameValidator(&digits);
    EXPECT_EQ(Name()->validator(), &digits);
    m_dialog->SetNameLabelText(QStringLiteral("Picture name"));
    EXPECT_EQ(m_dialog->findChild<QLabel*>(QStringLiteral("labelName"))->text(),
              QStringLiteral("Picture name"));
    // The field keeps the spaces as set, while GetImageName() returns the name without them.
    Name()->setText(QStringLiteral("  2027  "));
    EXPECT_EQ(m_dialog->GetImageName(), QStringLiteral("2027"));
    EXPECT_EQ(m_dialog->GetImagePath(), m_path);
    // A validator that lets a separator through still cannot move the picture out of its folder.
    EXPECT_FALSE(Accept(QStringLiteral("1/2")));
    EXPECT_TRUE(Accept(QStringLiteral("2027")));
    EXPECT_EQ(Files(), QStringList{QStringLiteral("2027.jpg")});
    // After the rename GetImagePath() follows the file to its new name, which code that reads the
    // path after the dialog closes relies on.
    EXPECT_EQ(m_dialog->GetImagePath(), m_folder.filePath(QStringLiteral("2027.jpg")));
}

// Without the service there are no capture settings and so no format for the extension. OK then
// leaves the dialog open, the file in place and the log empty.
TEST_F(CaptureDialog, WithoutCaptureSettingsOkDoesNothing) {
    Reelpane::PlaybackServiceRegistry::Instance().SetSavedFileService(nullptr);
    EXPECT_FALSE(Accept(QStringLiteral("front")));
    EXPECT_EQ(Files(), QStringList{QStringLiteral("shot.jpg")});
    EXPECT_TRUE(Glassmoor::CLocalLogManager::GetEntries().empty());
}

// A refused name must leave the dialog open, the picture where it was and the log empty, with the
// reason in a tooltip.
TEST_F(CaptureDialog, RefusesNamesThatCannotBeUsedAndKeepsTheFile) {
    struct Case {
        QString name;
        QString refusal;
    };
    // An empty file is enough to occupy the name. The case "taken" runs into it because the dialog
    // adds ".jpg" before it looks.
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
    // Real key presses go through the validator, unlike setText(). Of the five characters typed,
    // the slash and the backslash are dropped and "abc" remains.
    QTest::keyClicks(Name(), QStringLiteral("a/b\\c"));
    EXPECT_EQ(Name()->text(), QStringLiteral("abc"));
}

// Giving up the dialog deletes the captured file, which was written before the dialog opened.
TEST_F(CaptureDialog, CancelAndTheExitKeyDeleteThePicture) {
    m_dialog->OnCancelBtnClicked();
    EXPECT_FALSE(QFile::exists(m_path));
    EXPECT_FALSE(m_dialog->isVisible());

    // The first half deleted the picture, so a new one is put at the same path for the key to
    // delete.
    QImage(8, 8, QImage::Format_RGB32).save(m_path);
    m_dialog->show();
    QKeyEvent exitKey(QEvent::KeyPress, Qt::Key_Exit, Qt::NoModifier);
    QCoreApplication::sendEvent(m_dialog, &exitKey);
    EXPECT_FALSE(QFile::exists(m_path));
}

// Separates three results: a key that confirms, one that closes without touching the file, and one
// that does nothing. Escape closes the dialog but keeps the picture, unlike the Cancel button and
// the Exit key above.
TEST_F(CaptureDialog, ReturnEnterAndSelectConfirmWhileEscapeAndOtherKeysGoToTheFrame) {
    enum class Outcome { Renamed, Kept };
    struct Case {
        Qt::Key key;
        Outcome outcome;
        bool open; // the dialog is still shown afterwards
    };
    for (const Case& test :
         {Case{Qt::Key_Return, Outcome::Renamed, false}, Case{Qt::Key_Enter, Outcome::Renamed, false},
          Case{Qt::Key_Select, Outcome::Renamed, false}, Case{Qt::Key_Escape, Outcome::Kept, false},
          Case{Qt::Key_A, Outcome::Kept, true}}) {
        SCOPED_TRACE(QKeySequence(test.key).toString().toStdString());
        m_dialog->SetCaptureInfo(m_path, QStringLiteral("shot.jpg"), m_camera.device, m_camera.camera);
        m_dialog->show();
        // Differs from the picture's present name, so the folder shows whether the key confirmed
        // the name or not.
        Name()->setText(QStringLiteral("front"));
        QKeyEvent press(QEvent::KeyPress, test.key, Qt::NoModifier);
        // The event goes straight to the dialog and not to the name field, and sendEvent() returns
        // after it is handled, so the result can be checked at once.
        QCoreApplication::sendEvent(m_dialog, &press);
        EXPECT_EQ(m_dialog->isVisible(), test.open);
        const QString file =
            test.outcome == Outcome::Renamed ? QStringLiteral("front.jpg") : QStringLiteral("shot.jpg");
        EXPECT_EQ(Files(), QStringList{file});
        if (test.outcome == Outcome::Renamed) {
            ASSERT_TRUE(QFile::rename(m_folder.filePath(file), m_path));
        }
    }
}

// The tests here register a SavedFiles that is local to the test body. The registry is cleared
// before the base teardown runs, so that teardown finds no pointer to it.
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
    // The dialog belongs to this widget and not to the controller, which is why it can stay open
    // after the controller is deleted.
    QWidget dialogParent;
    // CustomCapture() returns false even when it opens the dialog. The dialog found under the
    // parent is the sign of success.
    EXPECT_FALSE(m_controller->CustomCapture(&dialogParent));
    auto* dialog = dialogParent.findChild<CCustomCaptureDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->GetTitle(), QStringLiteral("CustomImageName"));
    EXPECT_TRUE(QFile::exists(dialog->GetImagePath()));

    delete m_controller.data();
    // The engine went with the controller, yet the dialog must still rename its file. The entry
    // then has the number 204, as in the case with neither preview nor engine above.
    dialog->findChild<QLineEdit*>(QStringLiteral("m_pEditName"))->setText(QStringLiteral("kept"));
    dialog->OnOKBtnClicked();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->GetImagePath().endsWith(QStringLiteral("/kept.jpg")));
    EXPECT_TRUE(QFile::exists(dialog->GetImagePath()));
    EXPECT_EQ(Glassmoor::CLocalLogManager::GetEntries().back().iType, 204)
        << "no engine is told once it is gone";
}

TEST_F(ControllerCapture, ReportsAndLogsASnapshotWithEveryField) {
    PictureRecorder recorder;
    SavedFiles saved;
    saved.recorder = &recorder;
    Reelpane::PlaybackServiceRegistry::Instance().SetSavedFileService(&saved);
    // The texts are filled in before Bind() gives the camera to the controller, so the playback
    // starts with them.
    SetDistinctTexts(m_camera);
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 4));
    QSignalSpy started(m_controller, &Reelpane::CBaseCameraPlaybackController::SignalPlaybackStarted);
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    ASSERT_TRUE(started.wait(3000));
    // Starting the playback has written a log entry of its own, and the helper expects exactly one
    // entry, so the list is emptied here.
    Glassmoor::CLocalLogManager::ClearEntries();
    CloseNotices();
    const std::int64_t before = QDateTime::currentSecsSinceEpoch();
    ASSERT_TRUE(m_controller->CapturePicture(false, nullptr));
    const std::int64_t after = QDateTime::currentSecsSinceEpoch();
    const std::string path = m_controller->GetLastSnapshotPath();
    EXPECT_TRUE(NoticeTexts().isEmpty()) << "a snapshot without notice shows nothing";
    // Checked before the second capture, which would add another report and another entry.
    ExpectReportedAndLogged(recorder, 806, path, before, after);

    ASSERT_TRUE(m_controller->CapturePicture(true, nullptr));
    EXPECT_TRUE(HasNotice(QString::fromStdString(m_controller->GetLastSnapshotPath())))
        << NoticeTexts().join('\n').toStdString();
}

// Pictures need the capture right and room for pictures, a clip the clip right and room for recordings;
// a refused right is shown by the client, missing room by its notice, and without a playback each one
// does nothing, quietly.
TEST_F(ControllerCapture, EachPictureAndClipOperationAsksForItsOwnRightAndRoom) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 60));
    QWidget dialogParent;
    // Visibility is what counts, since a cancelled dialog may still exist as a child of the
    // parent.
    const auto dialogShown = [&] {
        auto* dialog = dialogParent.findChild<CCustomCaptureDialog*>();
        return dialog != nullptr && dialog->isVisible();
    };
    struct Operation {
        const char* name;
        std::function<bool()> run;
        std::function<bool()> done; // what the operation leaves when it goes through
        bool result;                // its result when it goes through
    };
    // Captured by reference and set again right before each run, so pictureTaken compares with the
    // latest path and not with the one at the time the lambda was made.
    std::string lastPicture; // the picture before the operation ran
    const auto pictureTaken = [&] { return m_controller->GetLastSnapshotPath() != lastPicture; };
    const std::vector<Operation> operations = {
        {"picture with notice", [&] { return m_controller->CapturePicture(true, nullptr); }, pictureTaken,
         true},
        {"picture without notice", [&] { return m_controller->CapturePicture(false, nullptr); }, pictureTaken,
         true},
        {"custom capture", [&] { return m_controller->CustomCapture(&dialogParent); }, dialogShown, false},
        {"clip", [&] { return m_controller->StartClip(); }, [&] { return m_controller->IsClips(); }, true},
    };
    enum Block { Nothing, CaptureRight, ClipRight, PictureRoom, RecordRoom, NotPlaying };
    // A missing playback blocks everything; otherwise an operation is stopped by its own right and
    // its own room. PictureRoom, for example, stops the three picture operations and lets a clip
    // through.
    const auto blocked = [](const std::string& operation, Block block) {
        const bool clip = operation == "clip";
        return block == NotPlaying || block == (clip ? ClipRight : CaptureRight) ||
               block == (clip ? RecordRoom : PictureRoom);
    };
    // The notice that a blocked operation shows; empty for none.
    const auto notice = [](const std::string& operation, Block block) -> QString {
        if (block == CaptureRight || block == ClipRight) {
            return QStringLiteral("You do not have the right");
        }
        // A capture without notice stays silent about missing room, but a missing right is still
        // shown, since that message comes from the client.
        if ((block == PictureRoom || block == RecordRoom) && operation != "picture without notice") {
            return QStringLiteral("NoEnoughHDDSpace");
        }
        return {};
    };
    // NotPlaying comes last because it stops the playback that the earlier rounds share.
    for (const Block block : {Nothing, CaptureRight, ClipRight, PictureRoom, RecordRoom, NotPlaying}) {
        // Every round begins with all rights granted and sets both room answers anew, so a block
        // from the round before cannot carry over.
        Glassmoor::CPermissionManager::Get()->GrantAll();
        Glassmoor::CSystemStatusMonitor::SetSnapshotSpaceAnswer(block != PictureRoom);
        Glassmoor::CSystemStatusMonitor::SetRecordSpaceAnswer(block != RecordRoom);
        if (block == CaptureRight || block == ClipRight) {
            // Right 3 is the one that pictures need and right 7 the one for clips. It is withdrawn
            // for this camera's GUID alone.
            Glassmoor::CPermissionManager::Get()->SetRight(2, block == CaptureRight ? 3 : 7,
                                                           m_camera.camera.szCameraGUID, false);
        }
        if (block == NotPlaying) {
            m_controller->StopPlayback();
        } else if (!m_controller->IsPlaybacking()) {
            QSignalSpy started(m_controller, &Reelpane::CBaseCameraPlaybackController::SignalPlaybackStarted);
            ASSERT_TRUE(m_controller->StartPlayback(-1, true));
            ASSERT_TRUE(started.wait(3000));
        }
        for (const Operation& operation : operations) {
            SCOPED_TRACE(std::string(operation.name) + ", blocked by " + std::to_string(block));
            CloseNotices();
            lastPicture = m_controller->GetLastSnapshotPath();
            const bool stopped = blocked(operation.name, block);
            // For a custom capture the result is false whether it is blocked or not, so the done()
            // check on the next line is the one that tells the two apart.
            EXPECT_EQ(operation.run(), stopped ? false : operation.result);
            EXPECT_EQ(operation.done(), !stopped);
            const QString expected = stopped ? notice(operation.name, block) : QString();
            if (expected.isEmpty()) {
                // Other notices are allowed here, such as the one with the path of a saved
                // picture. Only the two refusal texts must be absent.
                EXPECT_TRUE(NoticeTexts().filter(QStringLiteral("NoEnoughHDDSpace")).isEmpty() &&
                            NoticeTexts().filter(QStringLiteral("You do not have the right")).isEmpty())
                    << NoticeTexts().join('\n').toStdString();
            } else {
                EXPECT_TRUE(HasNotice(expected)) << NoticeTexts().join('\n').toStdString();
            }
            if (auto* dialog = dialogParent.findChild<CCustomCaptureDialog*>()) {
                // Closes the dialog and deletes its picture, so that dialogShown starts out false
                // in the next round.
                dialog->OnCancelBtnClicked();
            }
            if (m_controller->IsClips()) {
                m_controller->StopClips();
                // A clip ends some time after StopClips() returns. Since a second clip is refused
                // while one runs, the next round must not begin before this one is over.
                ASSERT_TRUE(QTest::qWaitFor([&] { return !m_controller->IsClips(); }, 2000));
            }
        }
    }
    // The rights are held in one shared manager, so they are given back for the tests that follow.
    Glassmoor::CPermissionManager::Get()->GrantAll();
}

// Goes through the refusals one at a time in a single playback, undoing one cause before setting
// the next.
TEST_F(ControllerCapture, RefusesWithoutRoomOrRight) {
    ASSERT_TRUE(Bind(kRecordingStart, kRecordingStart + 4));
    QSignalSpy started(m_controller, &Reelpane::CBaseCameraPlaybackController::SignalPlaybackStarted);
    ASSERT_TRUE(m_controller->StartPlayback(-1, true));
    ASSERT_TRUE(started.wait(3000));
    Glassmoor::CSystemStatusMonitor::SetSnapshotSpaceAnswer(false);
    // The same missing room is met twice: first silently, then with the notice, depending on the
    // first argument.
    EXPECT_FALSE(m_controller->CapturePicture(false, nullptr));
    EXPECT_TRUE(NoticeTexts().isEmpty());
    EXPECT_FALSE(m_controller->CapturePicture(true, nullptr));
    EXPECT_TRUE(HasNotice(QStringLiteral("NoEnoughHDDSpace")));
    Glassmoor::CSystemStatusMonitor::SetRecordSpaceAnswer(false);
    EXPECT_FALSE(m_controller->StartClip());
    // Room is given back before the right is withdrawn, so the second refusal of StartClip() can
    // come only from right 7.
    Glassmoor::CSystemStatusMonitor::SetRecordSpaceAnswer(true);
    Glassmoor::CPermissionManager::Get()->SetRight(2, 7, m_camera.camera.szCameraGUID, false);
    EXPECT_FALSE(m_controller->StartClip());
    // With all rights granted again, a failure to open the sound cannot be blamed on a missing
    // right.
    Glassmoor::CPermissionManager::Get()->GrantAll();
    EXPECT_FALSE(m_controller->OpenSound()) << "the recording has no sound";
    EXPECT_TRUE(HasNotice(QStringLiteral("OpeningSoundFailed")));
}

} // namespace

} // namespace reelpanetest
