/*
 * Drives the Excel export of a search result page from the range chooser to the finished workbook,
 * against a simulated device and a real folder on disk. The chooser tests check the blocks on
 * offer and the layout; the flow tests run a search first, then arm an answer for the folder
 * dialog, then start the export. That order matters because exportExcel runs nested event loops
 * and comes back only when the export is over, cancelled or given up. Whatever has to happen
 * meanwhile is armed beforehand with When or a device hook, and gates hold the worker's downloads
 * to fix the order of events.
 */
#include "Patrolvista/ui/ExportFlow.h"

#include "Glassmoor/ErrorTexts.h"
#include "Linkwright/CommError.h"
#include "Patrolvista/logical/SearchLogical/SearchManager.h"
#include "Patrolvista/ui/ExportExcelWidget.h"
#include "Quilvane/ProgressDialogWithClose.h"
#include "Quilvane/WaitWatcher.h"
#include "support/HomeFixture.h"
#include "support/RequestLines.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <cstdlib>

namespace {

using namespace hometest;
using linkwright::DeviceReply;
using linkwright::DeviceRequest;
using Patrolvue::CExportExcelWidget;
using Patrolvue::CExportFlow;
using testsupport::kResultLine;

constexpr const char* kSucceeded = "Export failed. ";
constexpr int kExportWaitMs = 20000;
// "/ExportInfo", the time text and ".xlsx" after the folder.
constexpr int kWorkbookNameLength = 35;

// Notes each time the dialog is shown, with its text then; polling could miss a dialog that is open only
// for a moment.
class ShowSpy : public QObject {
public:
    // Keeps a bare pointer to the dialog and takes the filter off again in the destructor, so the
    // dialog has to outlive the spy. Shows from before the spy was made are not counted.
    explicit ShowSpy(Quilvane::ProgressDialogWithClose* dialog) : m_pDialog(dialog) {
        dialog->installEventFilter(this);
    }
    ~ShowSpy() override { m_pDialog->removeEventFilter(this); }
    ShowSpy(const ShowSpy&) = delete;
    ShowSpy& operator=(const ShowSpy&) = delete;
    const QStringList& Texts() const { return m_texts; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_pDialog && event->type() == QEvent::Show) {
            m_texts << m_pDialog->text();
        }
        // False passes the event on, so watching does not change how the dialog behaves.
        return false;
    }

private:
    Quilvane::ProgressDialogWithClose* m_pDialog;
    QStringList m_texts;
};

// One chooser case. Labels count records from 1 and include both ends, while start counts from 0:
// with 1234 records the button "1001-1234" gives start 1000 and count 1234 - 1000 = 234.
struct Blocks {
    int total;
    QStringList labels;
    // With -1 the test expects no range and leaves start and count unread. That covers both a
    // chooser without buttons (total 0) and one whose buttons are all unchecked (total 1000).
    int choice; // the button to check, or -1
    int start;
    int count;
};

class ExportChooser : public uitest::UiTest, public ::testing::WithParamInterface<Blocks> {};

TEST_P(ExportChooser, OffersOneButtonPerBlock) {
    QWidget page;
    CExportExcelWidget chooser(&page);
    chooser.setTotalCount(GetParam().total);
    // Rebuilding twice leaves one set of buttons.
    chooser.rebuildRangeButtons();
    // No event loop runs between the two calls, so old buttons merely marked for later deletion
    // would still be found as children below and double the labels.
    chooser.rebuildRangeButtons();
    QStringList labels;
    const QList<QRadioButton*> buttons = chooser.findChildren<QRadioButton*>();
    for (const QRadioButton* button : buttons) {
        labels << button->text();
    }
    EXPECT_EQ(labels, GetParam().labels);
    int start = -1;
    int count = -1;
    // getExportRange has to report the lack of a choice through its result; a caller cannot tell
    // it from the two numbers.
    if (GetParam().choice < 0) {
        EXPECT_FALSE(chooser.getExportRange(start, count));
        return;
    }
    buttons[GetParam().choice]->setChecked(true);
    ASSERT_TRUE(chooser.getExportRange(start, count));
    EXPECT_EQ(start, GetParam().start);
    EXPECT_EQ(count, GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Totals, ExportChooser,
                         ::testing::Values(Blocks{1000, {"1-500", "501-1000"}, 1, 500, 500},
                                           Blocks{1234, {"1-500", "501-1000", "1001-1234"}, 2, 1000, 234},
                                           Blocks{1234, {"1-500", "501-1000", "1001-1234"}, 0, 0, 500},
                                           Blocks{7, {"1-7"}, 0, 0, 7}, Blocks{0, {}, -1, 0, 0},
                                           Blocks{1000, {"1-500", "501-1000"}, -1, 0, 0}));

// The list of ranges and the Export button stand in the middle of the chooser, whatever the count.
using ExportChooserLook = uitest::UiTest;

TEST_F(ExportChooserLook, ItsListAndButtonStandInTheMiddle) {
    QWidget page;
    CExportExcelWidget chooser(&page);
    for (const int total : {0, 7, 1234}) {
        SCOPED_TRACE(total);
        chooser.setTotalCount(total);
        chooser.rebuildRangeButtons();
        chooser.show();
        // Positions are measured only once the window is really on screen, when its layout has
        // been applied for the new total.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
        for (const char* name : {"scrollArea", "m_pExport"}) {
            const auto* part = chooser.findChild<QWidget*>(name);
            // The part may sit inside nested widgets, so its centre is first mapped into the
            // chooser's own coordinates.
            const int centre = part->mapTo(&chooser, part->rect().center()).x();
            // Whole pixels round the centres, so one pixel of difference is allowed: a chooser 201
            // wide has its centre at 100, while a part 50 wide placed at 75 has its centre at 75 +
            // 24 = 99.
            EXPECT_LE(std::abs(centre - chooser.rect().center().x()), 1) << name;
        }
        chooser.hide();
    }
}

class ExportFlowTest : public HomeUiTest {
protected:
    // The button and the flow are handed to the window and go with it, so m_button and m_flow
    // dangle after m_window.reset(). The button is added after the window is shown and is not
    // shown itself; the tests need only its place and size.
    void SetUp() override {
        HomeUiTest::SetUp();
        m_window->show();
        m_button = new QPushButton(QStringLiteral("Export"), m_window.get());
        m_button->move(900, 120);
        m_flow = new CExportFlow(m_window.get());
        m_flow->setDeviceId(enginetest::kDeviceId);
        m_target = m_folder.filePath(QStringLiteral("target"));
        QDir().mkpath(m_target);
    }
    // The search of the detail page: every kind over the whole day, first page loaded.
    void Search(const std::array<int, 4>& counts) {
        // The four counts are the records of each kind, and the chooser works on their sum: {3, 3,
        // 2, 2} offers "1-10". The assertion at the end leaves only this helper, so a test goes on
        // after a failed search, though it is already marked as failed.
        InstallSite(counts);
        m_coordinator->reset();
        for (int kind = Patrolvue::kFirstSearchKind; kind <= Patrolvue::kLastSearchKind; ++kind) {
            m_coordinator->addSearchCondition(Condition(kind));
        }
        ASSERT_TRUE(m_coordinator->searchAndLoadWithWaitDialog());
    }
    Quilvane::ProgressDialogWithClose* Dialog() const {
        return m_window->findChild<Quilvane::ProgressDialogWithClose*>();
    }
    // Holds every picture download of the export until the gate opens; true once one is held.
    std::shared_ptr<std::atomic<bool>> HoldDownloads(std::shared_ptr<Gate> gate) {
        // Shared and atomic because the hook sets it on the thread that downloads while the test
        // reads it on its own, and the hook can live longer than this call.
        auto held = std::make_shared<std::atomic<bool>>(false);
        m_device->SetHook([gate, held](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
            if (request.kind == linkwright::RequestKind::Download) {
                *held = true;
                // The flag is set before the wait; set afterwards, it would turn true only once
                // the gate was open, and a test waiting for it would never get to open the gate.
                gate->Wait();
            }
            return std::nullopt;
        });
        return held;
    }
    CExportExcelWidget* Chooser() const { return m_window->findChild<CExportExcelWidget*>(); }
    // A successful export announces just the path of its workbook. The path is read at the time of
    // the call, so after a second export this is the second one's notice.
    QString SuccessNotice() const { return QDir::toNativeSeparators(m_flow->exportPath()); }

    QPushButton* m_button = nullptr;
    CExportFlow* m_flow = nullptr;
    QString m_target;
};

TEST_F(ExportFlowTest, ChooserOpensUnderItsButtonAndExportsTheChosenBlock) {
    Search({3, 3, 2, 2});
    m_flow->openChooser(m_button);
    CExportExcelWidget* chooser = Chooser();
    ASSERT_TRUE(chooser->isVisible());
    // The chooser belongs to the page, which is how Chooser() finds it, yet it is a window of its
    // own, so its position is in screen coordinates and can be compared with mapToGlobal.
    EXPECT_TRUE(chooser->isWindow());
    // The arrow's tip under the middle of the button.
    EXPECT_EQ(chooser->pos() + QPoint(Patrolvue::CExportExcelWidget::kArrowTip, 0),
              m_button->mapToGlobal(QPoint(m_button->width() / 2, CExportFlow::kChooserDrop)));
    EXPECT_EQ(uitest::UntranslatedTexts(chooser), QStringList());
    const QList<QRadioButton*> buttons = chooser->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text(), QStringLiteral("1-10"));
    buttons.front()->setChecked(true);

    // Armed before the click, because the click returns only after the folder dialog and the whole
    // export have run. For the same reason the checks below need no waiting.
    AnswerFolderDialog(m_target);
    const ShowSpy shown(Dialog());
    QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("m_pExport")), Qt::LeftButton);

    // Exactly one entry: the dialog opened once during the export and already had its text when it
    // appeared.
    EXPECT_EQ(shown.Texts(), QStringList{QStringLiteral("Exporting…")});
    EXPECT_FALSE(Dialog()->isVisible());
    EXPECT_EQ(uitest::UntranslatedTexts(Dialog()), QStringList());
    EXPECT_EQ(Notices(), QStringList{SuccessNotice()});
    const QFileInfo workbook(m_flow->exportPath());
    EXPECT_EQ(workbook.absolutePath(), QFileInfo(m_target).absoluteFilePath());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^ExportInfo\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d\\.xlsx$"))
            .match(workbook.fileName())
            .hasMatch())
        << workbook.fileName().toStdString();
    EXPECT_GT(workbook.size(), 0);
    // One picture for each record of the block: 3 + 3 + 2 + 2 = 10.
    EXPECT_EQ(QDir(m_target + QStringLiteral("/PIC")).entryList(QDir::Files).size(), 10);
}

TEST_F(ExportFlowTest, WithoutARangeAsksForOne) {
    Search({0, 0, 0, 0});
    m_flow->openChooser(m_button);
    EXPECT_TRUE(Chooser()->findChildren<QRadioButton*>().isEmpty());
    // No answer for a folder dialog is armed here, since the missing range has to be noticed
    // before any folder is asked for. The chooser stays open for another try.
    QTest::mouseClick(Chooser()->findChild<QPushButton*>(QStringLiteral("m_pExport")), Qt::LeftButton);
    EXPECT_EQ(Notices(), QStringList{QStringLiteral("Select the range to export.")});
    EXPECT_TRUE(Chooser()->isVisible());
}

TEST_F(ExportFlowTest, NoFolderChosenDoesNothing) {
    Search({2, 0, 0, 0});
    // An empty answer stands for closing the folder dialog without a choice. That is no failure,
    // so not even a notice is expected.
    AnswerFolderDialog(QString());
    m_flow->exportExcel(0, 2);
    EXPECT_TRUE(Notices().isEmpty());
    EXPECT_TRUE(Workbooks(m_target).isEmpty());
}

TEST_F(ExportFlowTest, AWorkbookOfThatNameGetsACounter) {
    Search({1, 0, 0, 0});
    // Whichever second the export names, its first name is taken.
    const QDateTime now = QDateTime::currentDateTime();
    // Takes the names of this second and the next four, so the export must pick its name within
    // that time. A name for second 40 would end in "0.xlsx" by itself, but as it is taken too, the
    // 0 found below is the counter put after the time.
    for (int second = 0; second < 5; ++second) {
        QFile taken(m_target + QStringLiteral("/ExportInfo") +
                    now.addSecs(second).toString(Patrolvue::kExportFileTimeFormat) + QStringLiteral(".xlsx"));
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
        taken.write("taken");
    }
    AnswerFolderDialog(m_target);
    m_flow->exportExcel(0, 1);
    EXPECT_TRUE(m_flow->exportPath().endsWith(QStringLiteral("0.xlsx")))
        << m_flow->exportPath().toStdString();
    EXPECT_EQ(Notices(), QStringList{SuccessNotice()});
}

// Destroying the toolkit's folder dialog writes its settings and waits for the disk, on the screen's
// thread: neither exports one after another nor the going of the page that exported write anything there.
TEST_F(ExportFlowTest, ExportsAndTheirPagesGoingWriteNoDialogSettings) {
    QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    // Points the user's settings at an empty folder before any folder dialog is made, so that a
    // QtProject.conf written by the toolkit would turn up there and nowhere else.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    Search({1, 0, 0, 0});
    for (int run = 0; run < 2; ++run) {
        AnswerFolderDialog(m_target);
        m_flow->exportExcel(0, 1);
    }
    // The flow goes with the window on the next line, so the pointer is cleared first.
    m_flow = nullptr;
    m_window.reset();
    // Runs the deletions that deleteLater has only queued. Without this, a dialog still waiting to
    // be destroyed would write its settings after the check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Shows that both exports really ran, without which the missing settings file would prove
    // nothing. Should both fall into the same second, the counter still keeps their names apart.
    EXPECT_EQ(Workbooks(m_target).size(), 2);
    EXPECT_FALSE(QFile::exists(settings.filePath(QStringLiteral("QtProject.conf"))));
    // The path holds for the whole process, so it is set back before the temporary folder goes and
    // later tests look for settings in it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

TEST_F(ExportFlowTest, TooLongAPathIsRefused) {
    Search({1, 0, 0, 0});
    // The two sides of the limit: a full path one character shorter than kMaxPathLength is
    // accepted, one of exactly that length is refused.
    for (const int length : {CExportFlow::kMaxPathLength - 1, CExportFlow::kMaxPathLength}) {
        QString folder = QDir(m_target).absolutePath();
        // The limit is on the whole path, so the folder gets what the file name leaves: 11
        // characters for "/ExportInfo", 19 for the time and 5 for ".xlsx" make 35.
        const int wanted = length - kWorkbookNameLength;
        // The slash takes one character and the rest is filled with d. If the target had 60
        // characters and 200 were wanted, 139 would be added: 60 + 1 + 139 = 200. The assertion
        // below catches a target that is already too long to be filled up.
        folder += '/' + QString(wanted - folder.size() - 1, QLatin1Char('d'));
        ASSERT_EQ(folder.size(), wanted);
        ASSERT_TRUE(QDir().mkpath(folder));
        AnswerFolderDialog(folder);
        m_flow->exportExcel(0, 1);
        if (length < CExportFlow::kMaxPathLength) {
            EXPECT_EQ(m_flow->exportPath().size(), length);
            EXPECT_EQ(Notices(), QStringList{SuccessNotice()});
        } else {
            EXPECT_TRUE(Workbooks(folder).isEmpty());
            // Notices pile up over the test and the first round's success is still among them, so
            // this one is counted instead of comparing the whole list.
            EXPECT_EQ(NoticeCount(QStringLiteral("Export failed. The file path is too long.")), 1);
        }
    }
}

TEST_F(ExportFlowTest, AVolumeThatCannotTakeTheWorkbookIsRefused) {
    Search({1, 0, 0, 0});
    const QString full = m_folder.filePath(QStringLiteral("full"));
    const QString locked = m_folder.filePath(QStringLiteral("locked"));
    ScopedVolume small(full, 1024, false);
    // Sixteen times the size of the other volume, so that the refusal comes from the missing
    // permission and not from a lack of room.
    ScopedVolume readOnly(locked, 16 * 1024, true);
    if (!small.IsMounted() || !readOnly.IsMounted()) {
        GTEST_SKIP() << "this machine does not let a test mount a small volume";
    }
    AnswerFolderDialog(full);
    m_flow->exportExcel(0, 1);
    EXPECT_EQ(Notices(), QStringList{QStringLiteral("Export failed. There is not enough disk space.")});
    EXPECT_TRUE(Workbooks(full).isEmpty());
    AnswerFolderDialog(locked);
    m_flow->exportExcel(0, 1);
    EXPECT_EQ(
        NoticeCount(QStringLiteral("Export failed. There is no permission to write to the chosen folder.")),
        1);
}

TEST_F(ExportFlowTest, EachOutcomeOfTheWorkerHasItsMessage) {
    Search({6, 0, 0, 0});
    // No picture folder can be made where a file of its name stands.
    const QString blocked = m_folder.filePath(QStringLiteral("blocked"));
    QDir().mkpath(blocked);
    // Opening the file for writing creates it; from then on its name is occupied and the export
    // cannot make its PIC folder for the pictures.
    QFile stand(blocked + QStringLiteral("/PIC"));
    ASSERT_TRUE(stand.open(QIODevice::WriteOnly));
    stand.close();
    AnswerFolderDialog(blocked);
    m_flow->exportExcel(0, 6);
    EXPECT_EQ(Notices(), QStringList{QStringLiteral(
                             "Export failed. There is no permission to write to the chosen folder.")});
    EXPECT_TRUE(Workbooks(blocked).isEmpty()) << "nothing was written into the workbook";

    // A block past the last record holds nothing to export.
    AnswerFolderDialog(m_target);
    // The search has 6 records, so a block starting at 500 is empty. Its notice is the bare
    // opening without a reason, and it is counted by its whole text; otherwise the permission
    // notice above, which begins the same way, would count as well.
    m_flow->exportExcel(500, 500);
    EXPECT_EQ(NoticeCount(QStringLiteral("Export failed. ")), 1);

    // Room for the workbook but not for its pictures.
    const QString tight = m_folder.filePath(QStringLiteral("tight"));
    // Made only now because just the last part needs it: where mounting is not possible, the two
    // outcomes above have still been checked before the test is skipped.
    ScopedVolume volume(tight, 10 * 1024 + 8, false);
    if (!volume.IsMounted()) {
        GTEST_SKIP() << "this machine does not let a test mount a small volume";
    }
    AnswerFolderDialog(tight);
    m_flow->exportExcel(0, 6);
    EXPECT_EQ(NoticeCount(QStringLiteral("Export failed. There is not enough disk space.")), 1);
}

TEST_F(ExportFlowTest, AFailedLoadLeavesNoWorkbook) {
    Search({3, 0, 0, 0});
    // Set only after Search, which has to load its first page successfully. From here on each
    // request for results is refused, while the others get no answer from the hook and go their
    // usual way.
    m_device->SetHook([](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        if (request.line.starts_with(kResultLine)) {
            return DeviceReply{
                false, {}, {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kDeviceRefused}};
        }
        return std::nullopt;
    });
    AnswerFolderDialog(m_target);
    m_flow->exportExcel(0, 3);
    EXPECT_EQ(Notices().size(), 1);
    EXPECT_FALSE(Dialog()->isVisible());
    EXPECT_TRUE(Workbooks(m_target).isEmpty());
}

// The host may take the page away while the export's folder dialog runs its loop: the dialog and the
// flow go with the page, nothing of them is touched afterwards, and no empty workbook stays.
TEST_F(ExportFlowTest, ThePageMayGoUnderTheFolderDialog) {
    Search({3, 0, 0, 0});
    // The folder dialog is looked for among the application's windows, since it is open only
    // inside the exportExcel call below. The page is then deleted from a fresh turn of the event
    // loop, and the timer hangs on qApp because the page itself is what disappears.
    When(
        [] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (qobject_cast<QFileDialog*>(widget) != nullptr && widget->isVisible()) {
                    return true;
                }
            }
            return false;
        },
        [this] { QTimer::singleShot(0, qApp, [this] { m_window.reset(); }); });
    // The flow is destroyed while this call is still on the stack, so after the folder dialog's
    // loop ends the call has to return without using any member. m_flow dangles from here on and
    // the test does not touch it again.
    m_flow->exportExcel(0, 3);
    EXPECT_EQ(m_window, nullptr);
    EXPECT_TRUE(Workbooks(m_target).isEmpty());
}

TEST_F(ExportFlowTest, ACancelledExportShowsItsOwnOutcomeOnce) {
    Search({4, 0, 0, 0});
    auto first = std::make_shared<Gate>();
    const auto held = HoldDownloads(first);
    AnswerFolderDialog(m_target);
    // Cancelled while its worker waits for a picture, so that the worker ends only after the next begins.
    When([this, held] { return Dialog()->isVisible() && *held; },
         [this] { QTest::mouseClick(Dialog()->GetCloseBtn(), Qt::LeftButton); });
    m_flow->exportExcel(0, 4);
    EXPECT_FALSE(Dialog()->isVisible());
    // Kept now because the next export replaces the flow's path.
    const QString cancelledPath = m_flow->exportPath();

    // The second export starts while the first worker is still held in its download.
    auto second = std::make_shared<Gate>();
    // The first worker stays held inside the earlier hook, which has its own hold on the first
    // gate. Under this hook the first download also waits at that gate and each later one at the
    // second, so with four pictures the second export cannot finish before the second gate opens.
    // The counter is shared so that copies of the hook count together.
    m_device->SetHook([first, second, downloads = std::make_shared<std::atomic<int>>(0)](
                          int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        if (request.kind == linkwright::RequestKind::Download) {
            (++*downloads == 1 ? first : second)->Wait();
        }
        return std::nullopt;
    });
    // Starts as false, so the test also fails if the steps armed below never get to run.
    bool openWhenFirstEnded = false;
    AnswerFolderDialog(m_target);
    // These steps run inside the second exportExcel call: once its dialog is up, the first worker
    // is let go; once that worker's cancel notice has come, the dialog is looked at; only then may
    // the second export finish. The locals are captured by reference and stay alive because the
    // call blocks meanwhile.
    When([this] { return Dialog()->isVisible(); },
         [&, this] {
             first->Open();
             When([this] { return NoticeCount(QStringLiteral("The export was cancelled.")) == 1; },
                  [&, this] {
                      openWhenFirstEnded = Dialog()->isVisible();
                      second->Open();
                  });
         });
    m_flow->exportExcel(0, 4);
    EXPECT_TRUE(openWhenFirstEnded) << "the first export's outcome closed the second one's dialog";
    // Two exports to the same folder must not share a file, even when they start within the same
    // second.
    EXPECT_NE(m_flow->exportPath(), cancelledPath);
    QTRY_COMPARE(Notices().size(), 2);
    EXPECT_EQ(NoticeCount(QStringLiteral("The export was cancelled.")), 1);
    EXPECT_EQ(NoticeCount(SuccessNotice()), 1);
    EXPECT_FALSE(Dialog()->isVisible());
    // The cancelled workbook keeps what was written before the cancel.
    EXPECT_TRUE(QFileInfo::exists(cancelledPath));
}

// A cancelled worker may still write the record it was busy with, and report it, while the next export
// runs: the next export's dialog shows only its own progress.
TEST_F(ExportFlowTest, ACancelledExportsLateProgressStaysOffTheNextExportsDialog) {
    Search({4, 0, 0, 0});
    auto first = std::make_shared<Gate>();
    const auto held = HoldDownloads(first);
    AnswerFolderDialog(m_target);
    When([this, held] { return Dialog()->isVisible() && *held; },
         [this] { QTest::mouseClick(Dialog()->GetCloseBtn(), Qt::LeftButton); });
    m_flow->exportExcel(0, 4);

    // The first worker is still held in its first download; every download from now on is the second's.
    auto second = std::make_shared<Gate>();
    // Unlike the test before, this gate holds even the second export's first picture, so that
    // export cannot complete a record of its own until the gate opens.
    HoldDownloads(second);
    // No value a bar starting at 0 would show, so a reading that never took place is not mistaken
    // for an untouched bar.
    int shownWhenFirstEnded = -1;
    AnswerFolderDialog(m_target);
    When([this] { return Dialog()->isVisible(); },
         [&, this] {
             first->Open();
             When([this] { return NoticeCount(QStringLiteral("The export was cancelled.")) == 1; },
                  [&, this] {
                      // Read between the first export's notice and the opening of the second gate.
                      // The second export has no picture yet, so any value above 0 would have come
                      // from the cancelled worker.
                      shownWhenFirstEnded = Dialog()->findChild<QProgressBar*>()->value();
                      second->Open();
                  });
         });
    m_flow->exportExcel(0, 4);
    EXPECT_EQ(shownWhenFirstEnded, 0) << "the cancelled export's record moved the next export's bar";
    QTRY_COMPARE(NoticeCount(SuccessNotice()), 1);
}

TEST_F(ExportFlowTest, AClearedPageExportsNothing) {
    Search({3, 0, 0, 0});
    // The page is cleared while the folder dialog is still open. The flow stays alive here, so it
    // has to notice after the dialog that the export is no longer wanted, although a folder was
    // chosen.
    AnswerFolderDialog(m_target, [this] { m_flow->abandon(); });
    m_flow->exportExcel(0, 3);
    EXPECT_TRUE(Workbooks(m_target).isEmpty());

    bool waited = false;
    // The second round clears the page later, at the moment the wait dialog appears after the
    // folder was chosen. It also shows that abandon gives up only the export under way: a new one
    // gets as far as that wait.
    QMetaObject::Connection once =
        QObject::connect(Quilvane::CUiSingleton<Quilvane::CWaitWatcher>::GetInstance(),
                         &Quilvane::CWaitWatcher::signalDialogShown, m_flow, [&, this] {
                             waited = true;
                             m_flow->abandon();
                         });
    AnswerFolderDialog(m_target);
    const ShowSpy shown(Dialog());
    m_flow->exportExcel(0, 3);
    // The connected function refers to locals of this test while m_flow, to which it is tied,
    // lives on until the window goes, so it is disconnected here.
    QObject::disconnect(once);
    EXPECT_TRUE(waited);
    // The export was given up during the wait, so its own progress dialog must not have opened
    // even for a moment.
    EXPECT_TRUE(shown.Texts().isEmpty());
    EXPECT_TRUE(Workbooks(m_target).isEmpty());
    EXPECT_TRUE(Notices().isEmpty()) << Notices().join('\n').toStdString();
}

} // namespace
