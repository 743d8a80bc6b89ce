// Every failure that the operator can meet on the pages, brought about through the real pages over the
// simulated device, and the notice that reaches the screen: English that says what went wrong.

#include "Glassmoor/ErrorInfoMgr.h"
#include "Glassmoor/ErrorTexts.h"
#include "Glassmoor/NoticeWindow.h"
#include "Linkwright/CommError.h"
#include "Patrolvista/logical/CheckCameraModel.h"
#include "Patrolvista/logical/SearchLogical/SearchManager.h"
#include "Patrolvista/logical/SearchLogical/ShareDataMgr.h"
#include "Patrolvista/ui/CheckBoxGroupView.h"
#include "Patrolvista/ui/ExportExcelWidget.h"
#include "Patrolvista/ui/ExportFlow.h"
#include "Patrolvista/ui/PageType.h"
#include "Patrolvista/ui/SearchDetailDlg.h"
#include "Patrolvista/ui/SearchHomeDlg.h"
#include "Patrolvista/ui/SearchResultDlg.h"
#include "Quilvane/ProgressDialogWithClose.h"
#include "support/HomeFixture.h"
#include "support/RequestLines.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <atomic>
#include <cstring>
#include <memory>

namespace {

using enginetest::CommFailure;
using linkwright::DeviceReply;
using linkwright::DeviceRequest;
using linkwright::RequestKind;
using testsupport::kCapabilityLine;
using testsupport::kCreateLine;
using testsupport::kProgressLine;
using testsupport::kResultLine;
namespace CommError = linkwright::CommError;

// Names the second device both in the site that SetUp installs and in the row that checks its
// cameras, so the two must agree.
constexpr const char* kPartialDevice = "partial";
// The longest wait for a notice; the wait ends as soon as one is on screen, so a row that passes
// does not spend this time.
constexpr int kNoticeWaitMs = 30000;
// More than a page of the detail page's 20 for each kind.
constexpr int kEventsPerKind = 21;
// Each level adds the nine characters of "/a-folder", so 24 levels make the path 216 characters
// longer than the test's own folder.
constexpr int kLongFolderDepth = 24;

// Looks the expected text up by module and code. Rows that use it check which error reaches the
// screen and leave the wording to the table; ExpectReadsAsEnglish then judges the wording.
QString ErrorText(int module, int code) {
    return Glassmoor::CErrorInfoMgr::GetInstance()->GetErrorInfoByCode(module, code);
}

// Turns a home page fixture into a toolbox for the tables below. The rows are lambdas outside the
// class, so what they call or touch has to be public here, including the names taken over from the
// base fixtures.
class FailureNoticesTest : public hometest::HomeUiTest {
public:
    // The table's rows arrange their failures on the fixture's device, gate, site and pages.
    using EngineTest::m_device;
    using EngineTest::m_events;
    using HomeUiTest::AnswerFolderDialog;
    using HomeUiTest::m_coordinator;
    using HomeUiTest::m_gate;
    using HomeUiTest::m_window;
    using HomeUiTest::When;

    // The base fixture is set up first because the site and the window used here belong to it. The
    // window is shown last; pages put on it later can then be visible and take real clicks.
    void SetUp() override {
        HomeUiTest::SetUp();
        // A second device in the same area that lacks the fire escape kind.
        InstallSite({kEventsPerKind, kEventsPerKind, kEventsPerKind, kEventsPerKind}, 30,
                    [](site::SiteData& data) {
                        // The reference stays good because nothing else is added to the devices
                        // inside this function; the camera below goes into another list.
                        site::DeviceSpec& partial = data.devices.emplace_back();
                        partial.id = kPartialDevice;
                        partial.name = "Partial analyser";
                        // Three kinds out of four. Both the home page and the filter of the detail
                        // page have to notice the one that is absent, each with a notice of its
                        // own.
                        partial.eventTypes = {"leavePosition", "cityManagement", "takingElevatorDetection"};
                        // The camera joins the first area beside those of the main device, so
                        // checking all cameras there spans two devices.
                        data.areas.front().cameras.push_back({"Gate P", kPartialDevice, 1, {}});
                    });
        m_window->show();
    }

    // The hook sees a request before the device does: a reply that it returns is the answer, and
    // std::nullopt lets the request go on to the simulated device. It can run on a worker's
    // thread, so what it captures must bear that.
    void Fail(enginetest::CScriptedDevice::Hook hook) const { m_device->SetHook(std::move(hook)); }
    // Fails every request whose line starts with `line`.
    void FailRequests(const char* line, DeviceReply reply) const {
        // Captures copies, as the hook is called long after this function has returned. For `line`
        // only the pointer is copied, so callers must pass text that lives on, as the constants
        // for the request lines do.
        Fail([line, reply](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
            if (request.line.starts_with(line)) {
                return reply;
            }
            return std::nullopt;
        });
    }

    // The home page, as the page dialog builds it, with the day of the site's events as the start.
    Patrolvue::CSearchHomeDlg* Home() {
        // The window is the parent and deletes the page, so the rows keep plain pointers and free
        // nothing.
        auto* page = new Patrolvue::CSearchHomeDlg(m_window.get());
        page->connectSearchManager(Patrolvue::NoPage);
        page->show();
        page->findChild<QDateTimeEdit*>(QStringLiteral("m_pDateTime"))
            ->setDateTime(QDateTime(QDate(2026, 3, 14), QTime(0, 0)));
        return page;
    }
    // Clicks the real button, so the page's own checks run as they do for the operator. A failure
    // in a worker shows up later than this call, which is why the test waits for the notice.
    static void StartInspection(Patrolvue::CSearchHomeDlg* page) {
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("m_pBtnSearch")), Qt::LeftButton);
    }

    // The search that the home page leaves for the other pages: the four kinds over the day.
    void Search() {
        // The pages read the time, the device and the chosen kind from the shared data, while the
        // search itself runs on the coordinator's conditions; both are filled so that they
        // describe the same search.
        auto* shared = Patrolvue::CShareDataMgr::Instance();
        shared->setSearchTime(QStringLiteral("2026/03/14 00:00:00"), QStringLiteral("2026/03/14 23:59:59"));
        shared->setDeviceId(enginetest::kDeviceId);
        shared->setSelectedKind(Patrolvue::SearchKindPosition);
        // Clears what an earlier search left before the four conditions go in; otherwise they
        // would be added to the old ones.
        m_coordinator->reset();
        for (int kind = Patrolvue::kFirstSearchKind; kind <= Patrolvue::kLastSearchKind; ++kind) {
            m_coordinator->addSearchCondition(Condition(kind));
        }
        // Returns once the search has ended. Rows that make result or SDK requests fail beforehand
        // still expect true here, so the search must get by without those requests and leave them
        // to the page load.
        ASSERT_TRUE(m_coordinator->searchWithWaitDialog());
    }
    // The result page entered from the home page, which loads its first page.
    void EnterResults() {
        Search();
        auto* page = new Patrolvue::CSearchResultDlg(m_window.get());
        page->show();
        // The argument is the page that the operator comes from. The load runs inside this call,
        // so a row has to arrange its failure before EnterResults.
        page->initPage(Patrolvue::HomePage);
    }
    // The detail page entered from the result page, with its first page on screen and no notice.
    Patrolvue::CSearchDetailDlg* Details() {
        // Needs a device that answers: the search and the first load both have to succeed. Rows
        // therefore call Details first and bring in their failure afterwards.
        Search();
        auto* page = new Patrolvue::CSearchDetailDlg(m_window.get());
        page->show();
        page->initPage(Patrolvue::ResultPage);
        // A notice left over from the way here would be taken for the one under test. EXPECT is
        // used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(Notices().isEmpty()) << Notices().join('\n').toStdString();
        return page;
    }
    // Gives the model behind the camera tree, on which the rows set the checks directly instead of
    // clicking on tree items.
    static Patrolvue::CCheckCameraModel* Cameras(QWidget* page) {
        return qobject_cast<Patrolvue::CCheckCameraModel*>(
            page->findChild<Patrolvue::CCheckBoxGroupView*>(QStringLiteral("m_pTreeDevice"))->model());
    }
    static void Filter(QWidget* page) {
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("m_pBtnFilter")), Qt::LeftButton);
    }
    // Opens the detail page's chooser, picks the first block (or none) and exports it into `folder`.
    void Export(QWidget* page, const QString& folder, bool chooseBlock = true) {
        // The chooser is looked up after this click, which opens it. Without a chosen block the
        // last click has to end in a notice, so no folder answer is arranged and `folder` is not
        // used.
        QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("m_pToolExport")), Qt::LeftButton);
        auto* chooser = page->findChild<Patrolvue::CExportExcelWidget*>();
        ASSERT_NE(chooser, nullptr);
        if (chooseBlock) {
            const QList<QRadioButton*> blocks = chooser->findChildren<QRadioButton*>();
            ASSERT_FALSE(blocks.isEmpty());
            blocks.front()->setChecked(true);
            // Arranged before the click on the export button, because that click brings up the
            // folder dialog and the answer has to be waiting for it.
            AnswerFolderDialog(folder);
        }
        QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("m_pExport")), Qt::LeftButton);
    }
    // Makes the folder inside the test's own folder. Asking again for the same name gives the same
    // path, as mkpath accepts a folder that exists.
    QString Folder(const QString& name) const {
        QString path = m_folder.filePath(name);
        QDir().mkpath(path);
        return path;
    }
};

// One row of a table. The name becomes the end of the test's name, so it may hold only letters and
// digits and must be unique within its table.
struct FailureCase {
    const char* name;
    std::function<void(FailureNoticesTest&)> bringAbout;
    // A function rather than a string: the tables are built before main runs, while the error
    // texts can be looked up only once the test is running.
    std::function<QString()> notice; // what the operator reads
};

// GoogleTest finds this by the type of its argument and prints the name for a failing row instead
// of the bytes of the struct.
void PrintTo(const FailureCase& row, std::ostream* out) {
    *out << row.name;
}

// Joins the toolbox with one row as the parameter. The four tables below share this fixture and
// its single test body.
class FailureNotices : public FailureNoticesTest, public ::testing::WithParamInterface<FailureCase> {};

// English for an operator: a sentence of words, never an identifier, a bare code or markup.
void ExpectReadsAsEnglish(const QString& notice) {
    // Trimmed because "Export failed. " may come without a reason and would then end in a space,
    // which the check for the final full stop would trip over. The notice must hold some visible
    // text, as front() needs a first character.
    const QString text = notice.trimmed();
    EXPECT_TRUE(text.front().isUpper()) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QLatin1Char('.'))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1Char(' '))) << text.toStdString();
    // No code of any kind: none of these failures has a number that would help the operator.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\d|\\[|<|::|_")))) << text.toStdString();
    // A small letter followed directly by a capital gives away a joined name: "eventType" matches
    // at "tT", while "The device is offline." does not match.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[a-z][A-Z]")))) << text.toStdString();
    EXPECT_EQ(uitest::IdentifiersIn(text), QStringList()) << text.toStdString();
}

// The notices are joined by line breaks before the comparison, so a row passes only with its one
// notice: a second one on screen, even with the same text, makes the strings differ.
TEST_P(FailureNotices, ReachTheScreenAsEnglish) {
    GetParam().bringAbout(*this);
    // Keeps the event loop running while it waits, which the workers' queued results need to get
    // to the page. A notice that is already there ends the wait at once.
    QTRY_VERIFY_WITH_TIMEOUT(!Notices().isEmpty(), kNoticeWaitMs);
    // A reason follows "Export failed. " directly; alone, its trailing space is not seen.
    EXPECT_EQ(Notices().join('\n').trimmed().toStdString(), GetParam().notice().toStdString());
    for (const QString& notice : Notices()) {
        ExpectReadsAsEnglish(notice);
    }
}

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

// The first rows are stopped by what the page finds out before it starts: the device, its
// capabilities, its kinds and the start time. The rows named after the worker get past that and
// fail in the engine, so their hooks leave the capability request alone.
const FailureCase kHomePage[] = {
    {"NoDeviceChosen",
     [](FailureNoticesTest& test) {
         auto* page = test.Home();
         // Index -1 is how a combo box says that nothing is selected.
         page->findChild<QComboBox*>(QStringLiteral("m_pComDevice"))->setCurrentIndex(-1);
         FailureNoticesTest::StartInspection(page);
     },
     [] { return Text("No device is selected."); }},
    {"CapabilityRequestFails",
     [](FailureNoticesTest& test) {
         // The notice has two parts: a fixed sentence about what was tried, then the reason for
         // the code. Here kDeviceOffline supplies "The device is offline."
         test.FailRequests(kCapabilityLine, CommFailure(CommError::kDeviceOffline));
         FailureNoticesTest::StartInspection(test.Home());
     },
     [] { return Text("Could not read the device's search capabilities. The device is offline."); }},
    {"CapabilityRequestFailsWithoutAReason",
     [](FailureNoticesTest& test) {
         // A reply that failed with no body and an empty error. No code leads to a reason, so the
         // notice has to say that in words.
         test.FailRequests(kCapabilityLine, DeviceReply{false, {}, {}});
         FailureNoticesTest::StartInspection(test.Home());
     },
     [] { return Text("Could not read the device's search capabilities. The reason is not known."); }},
    {"KindMissing",
     [](FailureNoticesTest& test) {
         auto* page = test.Home();
         auto* devices = page->findChild<QComboBox*>(QStringLiteral("m_pComDevice"));
         // findText gives -1 for a name that is not in the list. That would clear the selection
         // and lead to the notice of the first row, so a site without this device cannot pass
         // unnoticed.
         devices->setCurrentIndex(devices->findText(QStringLiteral("Partial analyser")));
         FailureNoticesTest::StartInspection(page);
     },
     [] { return Text("This device does not support the inspection."); }},
    {"StartNotBeforeNow",
     [](FailureNoticesTest& test) {
         auto* page = test.Home();
         // A full hour ahead, so that the time spent between setting it and clicking cannot turn
         // it into a start in the past.
         page->findChild<QDateTimeEdit*>(QStringLiteral("m_pDateTime"))
             ->setDateTime(QDateTime::currentDateTime().addSecs(3600));
         FailureNoticesTest::StartInspection(page);
     },
     [] { return Text("The start time must be earlier than the current time."); }},
    {"WorkerFailsOnTheLine",
     [](FailureNoticesTest& test) {
         test.FailRequests(kCreateLine, CommFailure(CommError::kTimedOut));
         FailureNoticesTest::StartInspection(test.Home());
     },
     [] { return ErrorText(Glassmoor::ErrorModule::kCommunication, CommError::kTimedOut); }},
    {"WorkerRefusedByTheDevice",
     [](FailureNoticesTest& test) {
         // The device itself refuses a task it cannot read, with its JSON status.
         test.Fail([&test](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
             if (!request.line.starts_with(kCreateLine)) {
                 return std::nullopt;
             }
             // The hook gets the request as const, so a copy carries the spoilt body. The refusal
             // and its status then come from the simulated device and are not made up by the row.
             DeviceRequest unreadable = request;
             unreadable.body = "{}";
             return test.m_device->Forward(unreadable);
         });
         FailureNoticesTest::StartInspection(test.Home());
     },
     [] {
         return ErrorText(Glassmoor::ErrorModule::kDeviceStatus, Glassmoor::DeviceStatus::kInvalidContent);
     }},
    {"WorkerGetsAnUnreadableAnswer",
     [](FailureNoticesTest& test) {
         // The request counts as successful and only its body is nonsense. The error expected is
         // still one of the communication module, set by whoever reads the answer.
         test.FailRequests(kProgressLine, DeviceReply{true, "not an answer", {}});
         FailureNoticesTest::StartInspection(test.Home());
     },
     [] { return ErrorText(Glassmoor::ErrorModule::kCommunication, CommError::kBadReply); }},
    {"WorkerFailsWithoutAReason",
     [](FailureNoticesTest& test) {
         // The same empty error as in the capability row, but met in a worker: with no reason to
         // show, the notice falls back to one plain sentence.
         test.FailRequests(kCreateLine, DeviceReply{false, {}, {}});
         FailureNoticesTest::StartInspection(test.Home());
     },
     [] { return Text("The inspection failed."); }},
    {"OperatorCancels",
     [](FailureNoticesTest& test) {
         // Holds the progress requests at the gate, so the inspection cannot end by itself before
         // the cancel button is clicked. The hook keeps its own copy of the gate pointer.
         test.Fail([gate = test.m_gate](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
             if (request.line.starts_with(kProgressLine)) {
                 gate->Wait();
             }
             return std::nullopt;
         });
         auto* page = test.Home();
         FailureNoticesTest::StartInspection(page);
         // This button cancels only while an inspection runs, so the click depends on the gate
         // above holding it open.
         QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("m_pBtnCancel")), Qt::LeftButton);
     },
     [] { return Text("The inspection was cancelled."); }},
};
// The prefix keeps the tables apart: CapabilityRequestFails and OperatorCancels each stand in two
// of them, and HomePage, DetailPage or Export in front makes the full names differ.
INSTANTIATE_TEST_SUITE_P(HomePage, FailureNotices, ::testing::ValuesIn(kHomePage),
                         [](const auto& param) { return param.param.name; });

// The coordinator's wait, reported on the result page's first load.
const FailureCase kPageLoad[] = {
    {"DeviceFails",
     [](FailureNoticesTest& test) {
         test.FailRequests(kResultLine, CommFailure(CommError::kDeviceOffline));
         test.EnterResults();
     },
     [] { return ErrorText(Glassmoor::ErrorModule::kCommunication, CommError::kDeviceOffline); }},
    {"DeviceFailsWithoutAReason",
     [](FailureNoticesTest& test) {
         test.FailRequests(kResultLine, DeviceReply{false, {}, {}});
         test.EnterResults();
     },
     [] { return Text("The search failed."); }},
    {"ResultOfAnUnknownStatus",
     [](FailureNoticesTest& test) {
         test.Fail([&test](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
             if (!request.line.starts_with(kResultLine)) {
                 return std::nullopt;
             }
             // Takes the device's real answer and changes nothing but its status, so the rest of
             // the result stays readable and the unknown status alone causes the failure.
             DeviceReply reply = test.m_device->Forward(request);
             // The quotes belong to the search text, so only a whole JSON string matches and not
             // letters inside a longer word. For "OK" with its quotes, four characters give way to
             // "LATER" with its own.
             for (const char* status : {"\"OK\"", "\"MORE\""}) {
                 if (const std::size_t at = reply.body.find(status); at != std::string::npos) {
                     reply.body.replace(at, std::strlen(status), "\"LATER\"");
                 }
             }
             return reply;
         });
         test.EnterResults();
     },
     [] { return Text("The search failed."); }},
    {"ChannelOfAResultCannotBeConverted",
     [](FailureNoticesTest& test) {
         // Fails by the type of request and not by its line. The module in the error chooses the
         // table of texts, so the expected text below is looked up with the same pair.
         test.Fail([](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
             if (request.kind == RequestKind::Sdk) {
                 return DeviceReply{
                     false, {}, {Glassmoor::ErrorModule::kDeviceSdk, linkwright::SdkError::kInvalidChannel}};
             }
             return std::nullopt;
         });
         test.EnterResults();
     },
     [] { return ErrorText(Glassmoor::ErrorModule::kDeviceSdk, linkwright::SdkError::kInvalidChannel); }},
    {"PictureDoesNotDownload",
     [](FailureNoticesTest& test) {
         // Hooks can be copied and can run on several threads at once; the shared atomic gives
         // them one count.
         auto downloads = std::make_shared<std::atomic<int>>(0);
         test.Fail([downloads](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
             // The count goes up for downloads alone, because && stops at other requests. The
             // second download fails and those before and after it succeed, so one missing picture
             // is enough for the notice.
             if (request.kind == RequestKind::Download && ++*downloads == 2) {
                 return CommFailure(CommError::kNoSuchPicture);
             }
             return std::nullopt;
         });
         test.EnterResults();
     },
     [] { return Text("Some event pictures could not be downloaded."); }},
    {"PictureDoesNotDecode",
     [](FailureNoticesTest& test) {
         // Spoils the file that the simulated device serves for the first event. The download
         // still succeeds and the failure appears only on decoding; closing the file puts the new
         // content on disk before the page asks for it.
         QFile damaged(test.m_events.front().config.picture);
         ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
         damaged.write("no picture");
         damaged.close();
         test.EnterResults();
     },
     [] { return Text("Some event pictures could not be read."); }},
    {"WaitIsClosed",
     [](FailureNoticesTest& test) {
         // The search is finished before the hook is set, so that the cancel falls into the page's
         // load. EnterResults would run both under the hook, so this row makes the page itself.
         test.Search();
         Patrolvue::CSearchManager* coordinator = test.m_coordinator;
         test.Fail([coordinator](int number, const DeviceRequest&) -> std::optional<DeviceReply> {
             // The hook runs on a worker's thread and waits here until the coordinator's thread
             // has carried out the cancel, so the request goes on only after it. On the
             // coordinator's own thread this kind of call would wait for itself.
             if (number == 1) {
                 // As the wait dialog's close button does, while the load is under way.
                 QMetaObject::invokeMethod(coordinator, "onCancelSearch", Qt::BlockingQueuedConnection);
             }
             return std::nullopt;
         });
         auto* page = new Patrolvue::CSearchResultDlg(test.m_window.get());
         page->initPage(Patrolvue::HomePage);
     },
     [] { return Text("The search was cancelled."); }},
};
INSTANTIATE_TEST_SUITE_P(PageLoad, FailureNotices, ::testing::ValuesIn(kPageLoad),
                         [](const auto& param) { return param.param.name; });

// Each row opens the page on a healthy device and then brings in its failure, since Details would
// itself report a notice that came earlier. The first rows are stopped by the choice of cameras
// and kinds, the later ones by the device.
const FailureCase kDetailPage[] = {
    {"CamerasOfTwoDevices",
     [](FailureNoticesTest& test) {
         auto* page = test.Details();
         // Takes in "Gate P" of the second device as well, which is what makes the choice span two
         // devices.
         FailureNoticesTest::Cameras(page)->setAllChecked(true);
         FailureNoticesTest::Filter(page);
     },
     [] { return Text("Select cameras of one device only."); }},
    {"NoCameraChecked",
     [](FailureNoticesTest& test) {
         auto* page = test.Details();
         FailureNoticesTest::Cameras(page)->setAllChecked(false);
         FailureNoticesTest::Filter(page);
     },
     [] { return Text("Select at least one camera."); }},
    {"CapabilityRequestFails",
     [](FailureNoticesTest& test) {
         auto* page = test.Details();
         test.FailRequests(kCapabilityLine, CommFailure(CommError::kBusy));
         FailureNoticesTest::Filter(page);
     },
     [] {
         return Text("Could not read the device's search capabilities. The device is busy; try again later.");
     }},
    {"DeviceLacksAKind",
     [](FailureNoticesTest& test) {
         auto* page = test.Details();
         // The empty index stands for the root of the tree, so the cameras are looked for in the
         // whole of it.
         FailureNoticesTest::Cameras(page)->checkCamerasOfDevice(kPartialDevice, QModelIndex());
         FailureNoticesTest::Filter(page);
     },
     [] { return Text("This device does not support all four event kinds."); }},
    {"NoKindChecked",
     [](FailureNoticesTest& test) {
         auto* page = test.Details();
         for (const char* box : {"m_pCheckPosition", "m_pCheckStreet", "m_pCheckLift", "m_pCheckAccess"}) {
             page->findChild<QCheckBox*>(box)->setChecked(false);
         }
         FailureNoticesTest::Filter(page);
     },
     [] { return Text("Select at least one event type."); }},
    {"PageChangeFails",
     [](FailureNoticesTest& test) {
         auto* page = test.Details();
         test.FailRequests(kResultLine, CommFailure(CommError::kDeviceOffline));
         // 21 events of a kind at 20 to a page leave one for a second page, so a button "2" has to
         // exist. The buttons are found by their text, and hidden ones are passed over.
         for (QPushButton* button :
              page->findChild<QWidget*>(QStringLiteral("m_pWidgetPage"))->findChildren<QPushButton*>()) {
             if (button->isVisible() && button->text() == QStringLiteral("2")) {
                 QTest::mouseClick(button, Qt::LeftButton);
                 return;
             }
         }
         // Reached only when no button matched. Without it the row would wait the full time and
         // then complain about a missing notice instead of the missing button.
         ADD_FAILURE() << "no button for the second page";
     },
     [] { return ErrorText(Glassmoor::ErrorModule::kCommunication, CommError::kDeviceOffline); }},
    {"FilterSearchFails",
     [](FailureNoticesTest& test) {
         auto* page = test.Details();
         // Filtering starts a new search, which creates tasks again; the failure is therefore set
         // on the create request and not on the results.
         test.FailRequests(kCreateLine, CommFailure(CommError::kUnknownCommand));
         FailureNoticesTest::Filter(page);
     },
     [] { return ErrorText(Glassmoor::ErrorModule::kCommunication, CommError::kUnknownCommand); }},
    {"FilterChannelCannotBeConverted",
     [](FailureNoticesTest& test) {
         auto* page = test.Details();
         test.Fail([](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
             if (request.kind == RequestKind::Sdk) {
                 return DeviceReply{
                     false, {}, {Glassmoor::ErrorModule::kDeviceSdk, linkwright::SdkError::kInvalidChannel}};
             }
             return std::nullopt;
         });
         FailureNoticesTest::Filter(page);
     },
     [] { return ErrorText(Glassmoor::ErrorModule::kDeviceSdk, linkwright::SdkError::kInvalidChannel); }},
};
INSTANTIATE_TEST_SUITE_P(DetailPage, FailureNotices, ::testing::ValuesIn(kDetailPage),
                         [](const auto& param) { return param.param.name; });

// The rows follow an export along its way: choosing the block and the folder, loading the records,
// fetching the pictures and writing the workbook. Reasons of the folder follow "Export failed.",
// whereas a failed load shows the text of its own error.
const FailureCase kExport[] = {
    {"NoBlockChosen", [](FailureNoticesTest& test) { test.Export(test.Details(), QString(), false); },
     [] { return Text("Select the range to export."); }},
    {"PathTooLong",
     [](FailureNoticesTest& test) {
         QString folder = test.Folder(QStringLiteral("long"));
         for (int depth = 0; depth < kLongFolderDepth; ++depth) {
             folder += QStringLiteral("/a-folder");
         }
         // The deep folder is really made, so the length of the path is what stops the export and
         // not a folder that does not exist.
         QDir().mkpath(folder);
         test.Export(test.Details(), folder);
     },
     [] { return Text("Export failed. The file path is too long."); }},
    {"LoadFails",
     [](FailureNoticesTest& test) {
         auto* page = test.Details();
         test.FailRequests(kResultLine, CommFailure(CommError::kDeviceRefused));
         test.Export(page, test.Folder(QStringLiteral("target")));
     },
     [] { return ErrorText(Glassmoor::ErrorModule::kCommunication, CommError::kDeviceRefused); }},
    {"PictureFolderNotWritable",
     [](FailureNoticesTest& test) {
         // No picture folder can be made where a file of its name stands.
         const QString folder = test.Folder(QStringLiteral("blocked"));
         // A file in the place of the folder stops the export whatever rights the user of the test
         // has, which taking away write permission would not do for an administrator.
         QFile stand(folder + QStringLiteral("/PIC"));
         ASSERT_TRUE(stand.open(QIODevice::WriteOnly));
         stand.close();
         test.Export(test.Details(), folder);
     },
     [] { return Text("Export failed. There is no permission to write to the chosen folder."); }},
    {"OperatorCancels",
     [](FailureNoticesTest& test) {
         auto* page = test.Details();
         // Holds the picture downloads, so the export is still under way when the dialog is
         // closed.
         test.Fail([gate = test.m_gate](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
             if (request.kind == RequestKind::Download) {
                 gate->Wait();
             }
             return std::nullopt;
         });
         auto* dialog = page->findChild<Quilvane::ProgressDialogWithClose*>();
         // Arranged before the export starts, because the dialog appears during the export and has
         // to be closed from within it.
         test.When([dialog] { return dialog->isVisible(); },
                   [dialog, gate = test.m_gate] {
                       // The click comes before the gate opens. The other way round the export
                       // could run to its end first, and no cancel would be reported.
                       QTest::mouseClick(dialog->GetCloseBtn(), Qt::LeftButton);
                       gate->Open();
                   });
         test.Export(page, test.Folder(QStringLiteral("target")));
     },
     [] { return Text("The export was cancelled."); }},
    {"WorkerCannotOpenTheWorkbook",
     [](FailureNoticesTest& test) {
         // While the block loads, a folder takes the place of the workbook that the flow made.
         auto* page = test.Details();
         const QString folder = test.Folder(QStringLiteral("target"));
         test.Fail([folder](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
             if (request.line.starts_with(kResultLine)) {
                 QDir target(folder);
                 // The name of the workbook is chosen by the flow, so it is found by its ending. A
                 // folder has now taken that name; on a further result request the filter for
                 // files passes it over and nothing happens twice.
                 for (const QString& name : target.entryList({QStringLiteral("*.xlsx")}, QDir::Files)) {
                     target.remove(name);
                     target.mkdir(name);
                 }
             }
             return std::nullopt;
         });
         test.Export(page, folder);
     },
     [] { return Text("Export failed."); }},
    {"NothingToExport",
     [](FailureNoticesTest& test) {
         // A block past the last record: the worker finds nothing to write.
         auto* page = test.Details();
         // This row calls the flow directly and not through the chooser, so it arranges the folder
         // answer itself. The site holds four times 21, that is 84 events, and 500 lies well past
         // them.
         test.AnswerFolderDialog(test.Folder(QStringLiteral("target")));
         page->findChild<Patrolvue::CExportFlow*>()->exportExcel(500, 500);
     },
     [] { return Text("Export failed."); }},
};
INSTANTIATE_TEST_SUITE_P(Export, FailureNotices, ::testing::ValuesIn(kExport),
                         [](const auto& param) { return param.param.name; });

// A volume too small for the pictures, or one that cannot be written at all; only where the machine
// lets a test mount one.
struct VolumeCase {
    const char* name;
    int kilobytes;
    bool readOnly;
    // Plain text is enough here, as these notices are written out and need no look-up while the
    // test runs.
    const char* notice;
};

void PrintTo(const VolumeCase& row, std::ostream* out) {
    *out << row.name;
}

class FailureNoticesOnAVolume : public FailureNoticesTest,
                                public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(FailureNoticesOnAVolume, ReachTheScreenAsEnglish) {
    const QString path = m_folder.filePath(QStringLiteral("volume"));
    // The volume stays mounted as long as this object lives, so it has to outlast both the export
    // and the wait for the notice.
    const hometest::ScopedVolume volume(path, GetParam().kilobytes, GetParam().readOnly);
    if (!volume.IsMounted()) {
        GTEST_SKIP() << "this machine does not let a test mount a small volume";
    }
    Export(Details(), path);
    QTRY_VERIFY_WITH_TIMEOUT(!Notices().isEmpty(), kNoticeWaitMs);
    // Compared without trimming: each of these notices carries a reason, so no space is left at
    // its end.
    EXPECT_EQ(Notices().join('\n').toStdString(), GetParam().notice);
    ExpectReadsAsEnglish(Notices().front());
}

// 1024 kilobytes are one mebibyte. 10 * 1024 + 8 makes 10248, eight kilobytes above ten mebibytes,
// so space runs out later than in the first case. The read-only volume has 16 mebibytes, so space
// is not what stops it.
INSTANTIATE_TEST_SUITE_P(
    Export, FailureNoticesOnAVolume,
    ::testing::Values(VolumeCase{"LessThanTenMebibytesFree", 1024, false,
                                 "Export failed. There is not enough disk space."},
                      VolumeCase{"RoomForTheWorkbookButNotItsPictures", 10 * 1024 + 8, false,
                                 "Export failed. There is not enough disk space."},
                      VolumeCase{"FileCannotBeOpened", 1024 * 16, true,
                                 "Export failed. There is no permission to write to the chosen folder."}),
    [](const auto& param) { return param.param.name; });

// The operator's window is often smaller than the screen and away from its corner: the notices stand at
// the window's corner, newest at the bottom, and a picture of them is kept to be looked at.
TEST_F(FailureNoticesTest, StandAtTheCornerOfTheOperatorsWindow) {
    // Installed before the page is built, so that it is made with the English texts and the skin.
    uitest::InstallTranslationsAndSkin();
    // The object name of the real page dialog, which lets style rules written for that name apply
    // to this plain window too.
    m_window->setObjectName(QStringLiteral("PatrolvueDlg"));
    m_window->setAttribute(Qt::WA_StyledBackground);
    // Reaches from 260 to 1440 across and from 90 to 850 down. Notices set at the corner of a
    // larger screen would fall outside it and be caught below.
    m_window->setGeometry(260, 90, 1180, 760);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    FailRequests(kCreateLine, CommFailure(CommError::kDeviceOffline));
    auto* page = Home();
    page->resize(m_window->size());
    StartInspection(page);
    // Waiting for the first notice before causing the second settles their order: the offline
    // device first, then the missing selection.
    QTRY_VERIFY_WITH_TIMEOUT(Notices().size() == 1, kNoticeWaitMs);
    page->findChild<QComboBox*>(QStringLiteral("m_pComDevice"))->setCurrentIndex(-1);
    StartInspection(page);
    QTRY_VERIFY(Notices().size() == 2);

    // The notices are windows of their own with positions on the screen, so the client area is
    // moved into the same coordinates before the two are compared.
    const QRect client(m_window->mapToGlobal(QPoint(0, 0)), m_window->size());
    for (const Glassmoor::CNoticeWindow* notice : uitest::NoticeWindows()) {
        EXPECT_TRUE(client.contains(notice->frameGeometry())) << notice->Text().toStdString();
    }
    // Leaves the notices time to be painted before the picture is taken; the folder is made first
    // because save() does not create one.
    QTest::qWait(200);
    QDir().mkpath(QStringLiteral(PATROLVUE_SCREENS_DIR));
    // Takes the whole screen and not just the window, whose own picture would leave out the
    // separate notice windows.
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(
        QStringLiteral(PATROLVUE_SCREENS_DIR "/notices-in-a-smaller-window.png")));
}

} // namespace
