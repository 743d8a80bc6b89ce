/*
 * Drives the home page's own widgets with simulated clicks against a simulated site and a scripted
 * device, and checks what the page then shows and what the device was asked. Each test installs a
 * site, opens the page, optionally sets a hook on the device and clicks the search button. A hook
 * sees each request first: it can answer in the device's place, delay or record the request, or
 * return nullopt to leave it to the device. An inspection runs on after the click, so the tests
 * wait until the search button is enabled again before they judge the outcome.
 */
#include "Gauntry/EventSearchAsync.h"
#include "Glassmoor/ErrorTexts.h"
#include "Glassmoor/ModelRoles.h"
#include "Linkwright/CommError.h"
#include "Patrolvista/logical/SearchLogical/SearchManager.h"
#include "Patrolvista/logical/SearchLogical/ShareDataMgr.h"
#include "Patrolvista/ui/PageType.h"
#include "Patrolvista/ui/SearchHomeDlg.h"
#include "Site/SimulatedDevice.h"
#include "Site/Site.h"
#include "support/HomeFixture.h"
#include "support/RequestLines.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <map>
#include <set>
#include <thread>

namespace {

using namespace hometest;
using linkwright::DeviceReply;
using linkwright::DeviceRequest;
using Patrolvue::CSearchHomeDlg;
using testsupport::kCapabilityLine;
using testsupport::kCreateLine;
using testsupport::kProgressLine;

// The colour inside kBlueZero and kBlueNumber; the failure test looks for it to prove that no blue
// figure is left in the headline.
constexpr const char* kBlue = "#00B2FF";
// An upper bound, not a delay: the waits return as soon as their condition holds.
constexpr int kSearchWaitMs = 20000;

// The headline's sentences, and the figures that go into them.
const QString kInspecting = QStringLiteral("Inspecting… anomalies found so far: %1");
// The label's text gets one of the coloured figures below for %1, while the tooltip gets the bare
// number.
const QString kComplete = QStringLiteral("The inspection is complete. Anomalies found: %1");
// The same markup as kBlueNumber with 0 filled in, so a page that formats its first zero either
// way matches.
const QString kBlueZero = QStringLiteral(
    "<font style='font-family: \"Microsoft YaHei\"; font-size:30px; color:#00B2FF; letter-spacing: 1.67px; "
    "font: bold;'> 0 </font>");
const QString kBlueNumber = QStringLiteral(
    "<font style='font-family: \"Microsoft YaHei\"; font-size:30px; color:#00B2FF; letter-spacing: 1.67px; "
    "font: bold;'> %1 </font>");
// Differs from kBlueNumber in the colour alone; the tests compare whole strings, so a change to
// font, size or spacing on the page has to be repeated in all three.
const QString kRedNumber = QStringLiteral(
    "<font style='font-family: \"Microsoft YaHei\"; font-size:30px; color:#FF441F; letter-spacing: 1.67px; "
    "font: bold;'> %1 </font>");

// A hook returns this to make one request fail with a communication error, without the device
// handling it.
DeviceReply Refused() {
    return DeviceReply{
        false, {}, {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kDeviceRefused}};
}

class HomePageTest : public HomeUiTest {
public:
    // Public, like the accessors below, because the cases' arrange functions are no members and
    // reach the fixture through a reference.
    enginetest::CScriptedDevice& Device() const { return *m_device; }
    // Builds the page as the page dialog does, with the day of the site's events as the start.
    void OpenPage() {
        // The window is passed as the parent, and no test deletes the page itself.
        m_page = new CSearchHomeDlg(m_window.get());
        m_page->connectSearchManager(Patrolvue::NoPage);
        m_window->show();
        // A fixed start keeps the expected task times constant; the page's own default would move
        // with the clock.
        DateEdit()->setDateTime(QDateTime(QDate(2026, 3, 14), QTime(0, 0)));
    }
    // Widgets are looked up by object name and type. findChild returns null when nothing matches,
    // so renaming a widget on the page makes these tests dereference null instead of failing
    // cleanly.
    QPushButton* SearchButton() const {
        return m_page->findChild<QPushButton*>(QStringLiteral("m_pBtnSearch"));
    }
    // One button with two roles: it reads Details while the page is idle and Cancel while an
    // inspection runs.
    QPushButton* SecondButton() const {
        return m_page->findChild<QPushButton*>(QStringLiteral("m_pBtnCancel"));
    }
    QComboBox* Devices() const { return m_page->findChild<QComboBox*>(QStringLiteral("m_pComDevice")); }
    QDateTimeEdit* DateEdit() const {
        return m_page->findChild<QDateTimeEdit*>(QStringLiteral("m_pDateTime"));
    }
    // Its text carries font markup around the figure and its tooltip the plain sentence, which is
    // why many checks read the tooltip.
    QLabel* Headline() const { return m_page->findChild<QLabel*>(QStringLiteral("m_pLabelDefult")); }

    // The page at rest. Details is enabled only after an inspection that completed; a refused,
    // failed or cancelled one, or one whose device was removed, leaves it disabled.
    void ExpectIdle(bool detailsEnabled) const {
        EXPECT_EQ(SearchButton()->text(), QStringLiteral("Start"));
        EXPECT_TRUE(SearchButton()->isEnabled());
        EXPECT_EQ(SecondButton()->text(), QStringLiteral("Details"));
        EXPECT_EQ(SecondButton()->isEnabled(), detailsEnabled);
        EXPECT_TRUE(Devices()->isEnabled());
        EXPECT_TRUE(DateEdit()->isEnabled());
    }
    // The device and the start time are locked during a run, so the inputs on screen stay those of
    // the running inspection.
    void ExpectSearching() const {
        EXPECT_EQ(SearchButton()->text(), QStringLiteral("Running..."));
        EXPECT_FALSE(SearchButton()->isEnabled());
        EXPECT_EQ(SecondButton()->text(), QStringLiteral("Cancel"));
        EXPECT_TRUE(SecondButton()->isEnabled());
        EXPECT_FALSE(Devices()->isEnabled());
        EXPECT_FALSE(DateEdit()->isEnabled());
    }
    // True on an idle page too, and true after a failure as well as a success. It marks an end
    // only because the click has already disabled the button by the time it returns, and the
    // outcome needs its own checks.
    bool SearchEnded() const { return SearchButton()->isEnabled(); }

protected:
    // Null until OpenPage has run; the widget accessors dereference it unchecked.
    CSearchHomeDlg* m_page = nullptr;
};

// Eight devices of different types are added, and types 1, 3, 100, 1010 and 1011 must not appear.
// The expected 2 is not among the added types, so it belongs to the device that InstallSite
// provides itself.
TEST_F(HomePageTest, ListsOnlyTheDeviceTypesThatCanInspect) {
    InstallSite({1, 0, 0, 0}, 30, [](site::SiteData& data) {
        for (const int type : {0, 1, 3, 100, 101, 104, 1010, 1011}) {
            site::DeviceSpec device;
            device.id = "type " + std::to_string(type);
            device.name = "Device of type " + std::to_string(type);
            device.type = type;
            data.devices.push_back(device);
        }
    });
    OpenPage();
    // A multiset, so a device listed twice fails the comparison where a plain set would hide it.
    std::multiset<int> listed;
    for (int row = 0; row < Devices()->count(); ++row) {
        listed.insert(Devices()->itemData(row, Glassmoor::ModelRole::kDeviceType).toInt());
    }
    EXPECT_EQ(listed, (std::multiset<int>{0, 2, 101, 104}));
}

// The event types that a device must search, one per kind.
const char* const kSearchedEventTypes[] = {"cityManagement", "takingElevatorDetection", "fireEscapeDetection",
                                           "leavePosition"};

// Used both to name the device in the site and to find its row later, so the two cannot drift
// apart.
QString LackingDeviceName(const char* eventType) {
    return QStringLiteral("Analyser without ") + QLatin1String(eventType);
}

bool IsNotSupported(const QString& notice) {
    return notice == QStringLiteral("This device does not support the inspection.");
}

// One way to have a click on Start turned down. The name becomes part of the test's name and may
// hold only letters, digits and underscores; arrange runs on the opened page before the click, and
// notice judges the text that appears.
struct Refusal {
    std::string name;
    std::function<void(HomePageTest&)> arrange;
    std::function<bool(const QString&)> notice;
};

class HomePageRefusal : public HomePageTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(HomePageRefusal, LeavesThePageAsItWas) {
    InstallSite({1, 1, 1, 1}, 30, [](site::SiteData& data) {
        // The second device offers a kind twice and lacks another.
        site::DeviceSpec partial;
        // Four entries but only three different kinds, with leavePosition lacking. A check that
        // merely counted entries would accept this device.
        partial.id = "partial";
        partial.name = "Partial analyser";
        partial.eventTypes = {"cityManagement", "cityManagement", "takingElevatorDetection",
                              "fireEscapeDetection"};
        data.devices.push_back(partial);
        // One device for each of the four kinds, offering the three others and a further one.
        for (const char* lacking : kSearchedEventTypes) {
            site::DeviceSpec device;
            device.id = std::string("lacks ") + lacking;
            device.name = LackingDeviceName(lacking).toStdString();
            // The further type brings the list to four entries again, so the number of entries
            // gives no hint that a kind is lacking.
            device.eventTypes = {"faceCapture"};
            for (const char* type : kSearchedEventTypes) {
                // Compares pointers, not characters. That works because both come from the same
                // array.
                if (type != lacking) {
                    device.eventTypes.emplace_back(type);
                }
            }
            data.devices.push_back(device);
        }
    });
    OpenPage();
    GetParam().arrange(*this);
    QSignalSpy restarted(m_page, &CSearchHomeDlg::signalReSearch);
    QTest::mouseClick(SearchButton(), Qt::LeftButton);
    // The notice must be there when the click returns, since nothing waits for it. The assertion
    // also guards front() below against an empty list.
    ASSERT_EQ(Notices().size(), 1);
    EXPECT_TRUE(GetParam().notice(Notices().front())) << Notices().front().toStdString();
    // The page must turn the request down before it announces a new search.
    EXPECT_EQ(restarted.count(), 0);
    ExpectIdle(false);
}

// Runs before any fixture exists, so the cases hold functions that receive the fixture later
// instead of touching it here.
std::vector<Refusal> Refusals() {
    std::vector<Refusal> refusals = {
        Refusal{"NoDevice", [](HomePageTest& test) { test.Devices()->setCurrentIndex(-1); },
                [](const QString& text) { return text == QStringLiteral("No device is selected."); }},
        Refusal{"CapabilityFails",
                [](HomePageTest& test) {
                    test.Device().SetHook(
                        [](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
                            if (request.line.starts_with(kCapabilityLine)) {
                                return Refused();
                            }
                            return std::nullopt;
                        });
                },
                [](const QString& text) {
                    const QString head = QStringLiteral("Could not read the device's search capabilities. ");
                    // The error text after the fixed head is left open, but there has to be one.
                    return text.startsWith(head) && text.size() > head.size();
                }},
        Refusal{"KindMissing",
                [](HomePageTest& test) {
                    test.Devices()->setCurrentIndex(test.Devices()->findText("Partial analyser"));
                },
                IsNotSupported},
        Refusal{"StartInTheFuture",
                [](HomePageTest& test) {
                    // An hour ahead, so the clock cannot catch up with it while the test runs.
                    test.DateEdit()->setDateTime(QDateTime::currentDateTime().addSecs(3600));
                },
                [](const QString& text) {
                    return text == QStringLiteral("The start time must be earlier than the current time.");
                }}};
    for (const char* lacking : kSearchedEventTypes) {
        refusals.push_back(Refusal{std::string("Lacks_") + lacking,
                                   [lacking](HomePageTest& test) {
                                       const int row = test.Devices()->findText(LackingDeviceName(lacking));
                                       // findText gives -1 when no row matches, and selecting -1
                                       // would turn this into the NoDevice case.
                                       ASSERT_GE(row, 0);
                                       test.Devices()->setCurrentIndex(row);
                                   },
                                   IsNotSupported});
    }
    return refusals;
}

INSTANTIATE_TEST_SUITE_P(Notices, HomePageRefusal, ::testing::ValuesIn(Refusals()),
                         [](const ::testing::TestParamInfo<Refusal>& param) { return param.param.name; });

// The four counts are the events per kind, so the total is 2 + 3 + 0 + 2 = 7. The kind without
// events must still get its task.
TEST_F(HomePageTest, InspectionRunsThroughToTheDetails) {
    InstallSite({2, 3, 0, 2}, 30, [](site::SiteData& data) {
        // Another order and a further keyword do not matter.
        data.devices.front().eventTypes = {"faceCapture", "leavePosition", "fireEscapeDetection",
                                           "takingElevatorDetection", "cityManagement"};
    });
    // The hook can be called from another thread, hence the mutex. Shared pointers captured by
    // value keep both objects alive for a call that comes after the test's body has ended.
    auto created = std::make_shared<std::vector<std::string>>();
    auto createdMutex = std::make_shared<std::mutex>();
    m_device->SetHook(
        [created, createdMutex](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
            if (request.line.starts_with(kCreateLine)) {
                std::lock_guard lock(*createdMutex);
                created->push_back(request.body);
            }
            return std::nullopt;
        });
    OpenPage();
    // Each report with the sum over the kinds that the headline should show then.
    struct Shown {
        int sum;
        QString text;
        QString toolTip;
    };
    std::vector<Shown> shown;
    std::map<int, int> found;
    // With the page as context object the lambda runs in the page's thread and may read its
    // widgets. It is connected after OpenPage has attached the page, so the headline already
    // includes the report when it is read.
    QObject::connect(m_coordinator, &Patrolvue::CSearchManager::signalProgressChange, m_page,
                     [&](int kind, int, int abnormal) {
                         // A report carries a kind's count so far, so it replaces the earlier one.
                         // Reports of 1 and then 2 for one kind and 3 for another give the sums 1,
                         // 2 and 5.
                         found[kind] = abnormal;
                         int sum = 0;
                         for (const auto& [k, count] : found) {
                             sum += count;
                         }
                         shown.push_back({sum, Headline()->text(), Headline()->toolTip()});
                     });
    QSignalSpy restarted(m_page, &CSearchHomeDlg::signalReSearch);
    QSignalSpy changed(m_page, &CSearchHomeDlg::signalChangePage);

    const QDateTime before = QDateTime::currentDateTime();
    QTest::mouseClick(SearchButton(), Qt::LeftButton);
    EXPECT_EQ(restarted.count(), 1);
    ExpectSearching();
    EXPECT_EQ(Headline()->toolTip(), QStringLiteral("Inspecting… anomalies found so far: 0"));
    EXPECT_EQ(Headline()->text(), kInspecting.arg(kBlueZero)) << "a blue zero to begin with";
    QString start;
    QString end;
    Patrolvue::CShareDataMgr::Instance()->getSearchTime(start, end);
    EXPECT_EQ(start, QStringLiteral("2026/03/14 00:00:00"));
    // The shared time has whole seconds only: an end of 10:00:00.800 reads back as 10:00:00, which
    // lies before a click at 10:00:00.700. The one second of slack covers that.
    EXPECT_GE(QDateTime::fromString(end, Patrolvue::kShareTimeFormat), before.addSecs(-1));
    EXPECT_EQ(Patrolvue::CShareDataMgr::Instance()->getDeviceId(), enginetest::kDeviceId);

    QTRY_VERIFY_WITH_TIMEOUT(SearchEnded(), kSearchWaitMs);
    ExpectIdle(true);
    EXPECT_TRUE(Notices().isEmpty()) << Notices().join('\n').toStdString();
    EXPECT_EQ(Headline()->toolTip(), QStringLiteral("The inspection is complete. Anomalies found: 7"));
    // The final figure is blue even with anomalies found; red belongs to the running headline.
    EXPECT_EQ(Headline()->text(), kComplete.arg(kBlueNumber.arg(7)));

    // Blue while nothing was found, red from the first anomaly on, with the sum over the kinds.
    ASSERT_FALSE(shown.empty());
    // Without a report above zero the loop would never check the red figure.
    EXPECT_GT(shown.back().sum, 0);
    for (const Shown& report : shown) {
        EXPECT_EQ(report.toolTip, QStringLiteral("Inspecting… anomalies found so far: %1").arg(report.sum));
        EXPECT_EQ(report.text, kInspecting.arg((report.sum > 0 ? kRedNumber : kBlueNumber).arg(report.sum)));
    }

    {
        // One task per kind over the whole device, each kind with its sub-types ("all") where it has them.
        struct Task {
            std::string cityManagementSubType;
            std::string leavePositionSubType;
        };
        const std::map<std::string, Task> expected = {
            {"leavePosition", {"", "all"}},
            {"cityManagement", {"all", ""}},
            {"takingElevatorDetection", {"", ""}},
            {"fireEscapeDetection", {"", ""}},
        };
        // Reads of the list take the same lock as the hook's writes.
        std::lock_guard lock(*createdMutex);
        ASSERT_EQ(created->size(), 4U);
        std::set<std::string> kinds;
        for (const std::string& body : *created) {
            SCOPED_TRACE(body);
            const Gauntry::EventSearchAsyncCondition task(body);
            // Four bodies with four different kinds prove that no kind was left out or created
            // twice.
            kinds.insert(task.eventType);
            const auto kind = expected.find(task.eventType);
            ASSERT_NE(kind, expected.end());
            EXPECT_EQ(task.cityManagementSubType, kind->second.cityManagementSubType);
            EXPECT_EQ(task.leavePositionSubType, kind->second.leavePositionSubType);
            EXPECT_TRUE(task.channels.empty());
            EXPECT_EQ(task.searchParam, -1);
            EXPECT_EQ(task.startTime, "2026-03-14T00:00:00+08:00");
            // The end depends on when the test runs, so only its offset is checked.
            EXPECT_TRUE(task.endTime.ends_with("+08:00"));
        }
        EXPECT_EQ(kinds.size(), 4U);
    }

    QTest::mouseClick(SecondButton(), Qt::LeftButton);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.front().front().toInt(), Patrolvue::ResultPage);
    // After a completed inspection this switches Details off; during one it must leave Cancel
    // alone, which a later test covers.
    m_page->disableDetailButton();
    EXPECT_FALSE(SecondButton()->isEnabled());
}

// The capability request may keep the device for seconds: the search runs up to the moment it starts,
// not to the moment of the click.
TEST_F(HomePageTest, NowIsTakenOnceTheDeviceHasAnsweredItsCapabilities) {
    InstallSite({1, 1, 1, 1});
    OpenPage();
    // A start two seconds ahead of the click, and behind the moment the device answers.
    const QDateTime click = QDateTime::currentDateTime();
    // Lands on a whole second one to two seconds ahead: a click at 10:00:05.300 adds 1700 ms and
    // gives 10:00:07.000.
    const QDateTime start = click.addMSecs(2000 - click.time().msec());
    DateEdit()->setDateTime(start);
    ASSERT_EQ(DateEdit()->dateTime(), start);
    m_device->SetHook([start](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        if (request.line.starts_with(kCapabilityLine)) {
            // Holds the answer back until the clock is strictly past the start, because the page
            // refuses a start that is not earlier than now.
            while (QDateTime::currentDateTime() <= start) {
                std::this_thread::yield();
            }
        }
        return std::nullopt;
    });
    QTest::mouseClick(SearchButton(), Qt::LeftButton);
    EXPECT_TRUE(Notices().isEmpty()) << Notices().join('\n').toStdString();
    ExpectSearching();
    QString shareStart;
    QString shareEnd;
    Patrolvue::CShareDataMgr::Instance()->getSearchTime(shareStart, shareEnd);
    EXPECT_EQ(shareStart, start.toString(Patrolvue::kShareTimeFormat));
    // Equality is allowed: an end a few milliseconds after the start falls into the same whole
    // second once formatted.
    EXPECT_GE(QDateTime::fromString(shareEnd, Patrolvue::kShareTimeFormat), start);
    QTRY_VERIFY_WITH_TIMEOUT(SearchEnded(), kSearchWaitMs);
}

// Counts near the largest int from every kind: the running total in the headline stops there.
TEST_F(HomePageTest, TheHeadlinesSumDoesNotOverflow) {
    InstallSite({1, 1, 1, 1}, 0);
    // The site's own device, called directly so that the hook gets a genuine reply to alter.
    auto inner = site::CSite::Instance().Device(enginetest::kDeviceId);
    m_device->SetHook([inner](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        if (!request.line.starts_with(kProgressLine)) {
            return std::nullopt;
        }
        DeviceReply reply = inner->Handle(request);
        Gauntry::EventSearchAsyncProgress progress(reply.body);
        // One kind alone still fits an int, but two give 4294967292, beyond the 2147483647 of a
        // 32-bit int. The sum therefore has to be capped from the second kind on.
        progress.matchCount = std::numeric_limits<int>::max() - 1;
        reply.body = progress.CreateJsonParser();
        return reply;
    });
    OpenPage();
    std::map<int, int> found;
    std::vector<QString> tips;
    QObject::connect(m_coordinator, &Patrolvue::CSearchManager::signalProgressChange, m_page,
                     [&](int kind, int, int) {
                         found[kind] = 1;
                         // With a single kind reported the headline shows the largest int minus
                         // one, so tooltips are collected only from the second kind on.
                         if (found.size() > 1) {
                             tips.push_back(Headline()->toolTip());
                         }
                     });
    QTest::mouseClick(SearchButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(SearchEnded(), kSearchWaitMs);
    ASSERT_FALSE(tips.empty());
    for (const QString& tip : tips) {
        EXPECT_EQ(tip.toStdString(), QStringLiteral("Inspecting… anomalies found so far: %1")
                                         .arg(std::numeric_limits<int>::max())
                                         .toStdString());
    }
    EXPECT_EQ(Headline()->toolTip(), QStringLiteral("The inspection is complete. Anomalies found: %1")
                                         .arg(std::numeric_limits<int>::max()));
}

// Only the city management task is refused; the other three are created normally. One refused task
// is enough to fail the whole inspection, and it must produce a single notice.
TEST_F(HomePageTest, FailedInspectionSaysItFailed) {
    InstallSite({2, 2, 2, 2});
    m_device->SetHook([](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        if (request.line.starts_with(kCreateLine) &&
            request.body.find("cityManagement") != std::string::npos) {
            return Refused();
        }
        return std::nullopt;
    });
    OpenPage();
    QTest::mouseClick(SearchButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(SearchEnded(), kSearchWaitMs);
    ExpectIdle(false);
    ASSERT_EQ(Notices().size(), 1);
    EXPECT_FALSE(Notices().front().isEmpty());
    EXPECT_TRUE(uitest::UntranslatedTexts(m_page).isEmpty());
    EXPECT_EQ(Headline()->toolTip(), QStringLiteral("The inspection failed."));
    EXPECT_FALSE(Headline()->text().contains(kBlue));
}

TEST_F(HomePageTest, CancelStopsTheInspection) {
    InstallSite({2, 2, 2, 2});
    // Progress requests block until the gate opens, so the inspection cannot finish before Cancel
    // is clicked.
    m_device->SetHook([gate = m_gate](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        if (request.line.starts_with(kProgressLine)) {
            gate->Wait();
        }
        return std::nullopt;
    });
    OpenPage();
    QTest::mouseClick(SearchButton(), Qt::LeftButton);
    const QString headline = Headline()->text();
    QTest::mouseClick(SecondButton(), Qt::LeftButton);
    // Checked while the gate is still closed: the page must return to idle without waiting for the
    // held requests.
    ExpectIdle(false);
    EXPECT_EQ(Headline()->text(), headline);
    EXPECT_EQ(NoticeCount(QStringLiteral("The inspection was cancelled.")), 1);
    m_gate->Open();
    // Once the workers have let go, a new inspection runs as the first did.
    m_device->SetHook({});
    QTest::mouseClick(SearchButton(), Qt::LeftButton);
    ExpectSearching();
    QTRY_VERIFY_WITH_TIMEOUT(SearchEnded(), kSearchWaitMs);
    ExpectIdle(true);
    // 2 + 2 + 2 + 2, so nothing from the cancelled run is added to the second one.
    EXPECT_EQ(Headline()->toolTip(), QStringLiteral("The inspection is complete. Anomalies found: 8"));
}

TEST_F(HomePageTest, RemovingTheDeviceDuringTheInspectionKeepsCancel) {
    InstallSite({1, 1, 1, 1});
    OpenPage();
    QTest::mouseClick(SearchButton(), Qt::LeftButton);
    // Called in mid-run, when the same button reads Cancel and has to stay usable.
    m_page->disableDetailButton();
    ExpectSearching();
    QTRY_VERIFY_WITH_TIMEOUT(SearchEnded(), kSearchWaitMs);
    // Its results are gone with it.
    ExpectIdle(false);
}

// Checks the page before, during and after a run, since each state puts different texts on the
// same widgets. Comparing with an empty list prints the offending texts on failure.
TEST_F(HomePageTest, ShowsNoIdentifier) {
    InstallSite({1, 1, 1, 1});
    OpenPage();
    EXPECT_EQ(uitest::UntranslatedTexts(m_page), QStringList());
    QTest::mouseClick(SearchButton(), Qt::LeftButton);
    EXPECT_EQ(uitest::UntranslatedTexts(m_page), QStringList());
    QTRY_VERIFY_WITH_TIMEOUT(SearchEnded(), kSearchWaitMs);
    EXPECT_EQ(uitest::UntranslatedTexts(m_page), QStringList());
    EXPECT_EQ(Headline()->toolTip(), QStringLiteral("The inspection is complete. Anomalies found: 4"));
}

} // namespace
