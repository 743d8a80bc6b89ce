/*
 * Runs the detail page and its camera tree against a scripted device and an installed site. A test
 * usually calls Enter, which runs a search, stores the chosen kind and then opens the page, whose
 * entry filters at once; after that it clicks, changes the site or hooks the device, and reads the
 * cards, pager, count and notices. A hook that returns nothing leaves the answer to the device
 * itself. Filters and page loads can wait in a nested event loop, and some tests remove cameras or
 * the whole window from inside that wait.
 */
#include "Glassmoor/ErrorTexts.h"
#include "Glassmoor/ModelRoles.h"
#include "Linkwright/CommError.h"
#include "Nimbrel/PageController.h"
#include "PagesFixture.h"
#include "Patrolvista/logical/CheckCameraModel.h"
#include "Patrolvista/logical/SearchLogical/SearchManager.h"
#include "Patrolvista/logical/SearchLogical/ShareDataMgr.h"
#include "Patrolvista/ui/BlankPictureFrame.h"
#include "Patrolvista/ui/CheckBoxGroupView.h"
#include "Patrolvista/ui/DetaiCardList.h"
#include "Patrolvista/ui/DetailCard.h"
#include "Patrolvista/ui/ExportExcelWidget.h"
#include "Patrolvista/ui/PageType.h"
#include "Patrolvista/ui/Public/AlarmPopup/AlarmPopupDlg.h"
#include "Patrolvista/ui/SearchDetailDlg.h"
#include "Quilvane/WaitWatcher.h"
#include "Site/Site.h"
#include "support/LogCapture.h"
#include "support/RequestLines.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItem>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <atomic>
#include <functional>
#include <memory>

namespace {

using linkwright::DeviceReply;
using linkwright::DeviceRequest;
using Patrolvue::CSearchDetailDlg;

// Indexed by kind - 1, as the kinds run from 1 to 4 in this order: the lift kind, 3, is at index
// 2.
constexpr const char* kKindBoxes[] = {"m_pCheckPosition", "m_pCheckStreet", "m_pCheckLift", "m_pCheckAccess"};

// Builds the id by which the site removes a camera: device "dev A" and channel 1 give "camera:dev
// A/1".
std::string ElementId(const std::string& device, int channel) {
    return "camera:" + device + "/" + std::to_string(channel);
}

class DetailPageTest : public pagestest::PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        // The window is the page's parent and owns it, so m_page only points to it and dangles
        // once the window is gone. The base set-up runs first because it provides the window.
        m_page = new CSearchDetailDlg(m_window.get());
        m_window->show();
    }
    // counts gives the number of events for the kinds 1 to 4, in that order. The order of the
    // steps matters: initPage takes up the chosen kind and filters straight away, so the events
    // and the kind must be in place before it.
    void Enter(const std::array<int, 4>& counts, int kind) {
        RunSearch(counts);
        m_shared->setSelectedKind(kind);
        m_page->initPage(Patrolvue::ResultPage);
    }
    QWidget* Cards() const {
        return m_page->findChild<Patrolvue::CDetaiCardList*>(QStringLiteral("m_pFrameResult"));
    }
    nimbrel::CPageController* Pager() const {
        return m_page->findChild<nimbrel::CPageController*>(QStringLiteral("m_pWidgetPage"));
    }
    QCheckBox* KindBox(int kind) const { return m_page->findChild<QCheckBox*>(kKindBoxes[kind - 1]); }
    Patrolvue::CCheckCameraModel* Cameras() const {
        return qobject_cast<Patrolvue::CCheckCameraModel*>(
            m_page->findChild<Patrolvue::CCheckBoxGroupView*>(QStringLiteral("m_pTreeDevice"))->model());
    }
    bool ExportBarShown() const {
        // isVisibleTo asks whether the bar would show if the page did, so the answer does not
        // depend on the window being on screen.
        return m_page->findChild<QWidget*>(QStringLiteral("m_pWidgetExport"))->isVisibleTo(m_page);
    }
    QString Count() const { return m_page->findChild<QLabel*>(QStringLiteral("m_pLabelAbnormal"))->text(); }
    void Filter() const {
        QTest::mouseClick(m_page->findChild<QPushButton*>(QStringLiteral("m_pBtnFilter")), Qt::LeftButton);
    }
    void ChoosePage(int page) const { ClickPage(Pager(), page); }
    // The record times of the cards on screen, in card order.
    std::vector<std::string> CardTimes() const {
        // Pairs compare their record number first, so the sort gives the order of the records
        // whatever order the widget tree lists the cards in.
        std::vector<std::pair<int, std::string>> cards;
        for (const Patrolvue::CDetailCard* card : Cards()->findChildren<Patrolvue::CDetailCard*>()) {
            cards.emplace_back(
                card->getRecordNumber(),
                card->findChild<QLabel*>(QStringLiteral("m_pLabelTime"))->text().toStdString());
        }
        std::sort(cards.begin(), cards.end());
        std::vector<std::string> times;
        times.reserve(cards.size());
        for (const auto& card : cards) {
            times.push_back(card.second);
        }
        return times;
    }
    // The state of a page that has dropped its results. A search that finds nothing also has no
    // cards and no pages, but it keeps the export bar, so the bar tells the two apart.
    void ExpectEmptied() const {
        EXPECT_EQ(CardCount(Cards()), 0);
        EXPECT_FALSE(ExportBarShown());
        EXPECT_EQ(Pager()->GetPageCount(), 0);
    }

    CSearchDetailDlg* m_page = nullptr;
};

TEST_F(DetailPageTest, EntryChecksTheChosenKindAndTheDevicesCamerasAndSearchesAtOnce) {
    Enter({2, 3, 25, 1}, Patrolvue::SearchKindLift);
    for (int kind = 1; kind <= 4; ++kind) {
        EXPECT_EQ(KindBox(kind)->isChecked(), kind == Patrolvue::SearchKindLift);
    }
    EXPECT_EQ(Cameras()->getCheckedCameras().size(), enginetest::kCameraCount);
    // 25 events at 20 to a page fill the first page and make a second. The label counts all 25,
    // while the cards, and getKindResults below, cover just the page.
    EXPECT_EQ(CardCount(Cards()), CSearchDetailDlg::kPageSize);
    EXPECT_EQ(Count(), QStringLiteral("Anomalies found : 25"));
    EXPECT_EQ(Pager()->GetPageCount(), 2);
    EXPECT_TRUE(ExportBarShown());
    EXPECT_TRUE(TakeNotices().isEmpty());
    // The page's share of a kind's results, as many as a page holds.
    EXPECT_EQ(m_page->getKindResults(Patrolvue::SearchKindLift).size(), CSearchDetailDlg::kPageSize);
    EXPECT_TRUE(m_page->getKindResults(Patrolvue::SearchKindPosition).isEmpty());
}

// The kind chosen on the result page is the one box checked on entry; any other value checks none, and
// the entry's filter then asks for a kind.
TEST_F(DetailPageTest, EntryChecksTheBoxOfTheChosenKindOnly) {
    // The four counts differ, so the number of cards tells which kind was searched, and each fits
    // on one page.
    const std::array<int, 4> counts{2, 3, 5, 1};
    RunSearch(counts);
    struct Row {
        int selected;
        int checkedBox; // 0: none
    };
    // All rows use the same page, so each entry also has to clear the box that the previous row
    // had checked. 0 and 5 lie just outside the range of the four kinds.
    const Row rows[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 0}, {5, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.selected);
        m_shared->setSelectedKind(row.selected);
        m_page->initPage(Patrolvue::ResultPage);
        for (int kind = 1; kind <= 4; ++kind) {
            EXPECT_EQ(KindBox(kind)->isChecked(), kind == row.checkedBox) << kKindBoxes[kind - 1];
        }
        if (row.checkedBox == 0) {
            EXPECT_EQ(TakeNotices(), QStringList{QStringLiteral("Select at least one event type.")});
            ExpectEmptied();
        } else {
            EXPECT_TRUE(TakeNotices().isEmpty());
            EXPECT_EQ(CardCount(Cards()), counts[static_cast<std::size_t>(row.checkedBox - 1)]);
        }
    }
}

TEST_F(DetailPageTest, PagesThroughTheEventsAndAFailedChangeKeepsThePageOnScreen) {
    Enter({0, 0, 45, 0}, Patrolvue::SearchKindLift);
    ASSERT_EQ(Pager()->GetPageCount(), 3);
    ChoosePage(3);
    const std::vector<enginetest::SiteEvent> expected = Expected({Patrolvue::SearchKindLift});
    std::vector<std::string> times;
    // At 20 records to a page, page 3 of 45 events starts at index 2 * 20 = 40 and holds the last
    // five.
    for (std::size_t i = 40; i < 45; ++i) {
        times.push_back(expected[i].config.time.toString(Patrolvue::kRecordTimeFormat).toStdString());
    }
    EXPECT_EQ(CardTimes(), times);
    EXPECT_EQ(Pager()->GetCurrentPage(), 3u);

    // From here on each request fails as if the device had gone offline.
    m_device->SetHook([](int, const DeviceRequest&) -> std::optional<DeviceReply> {
        return DeviceReply{
            false, {}, {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kDeviceOffline}};
    });
    // The click asks for page 2, and since the load fails the pager must end up at 3 again;
    // otherwise its number would no longer match the cards.
    ChoosePage(2);
    EXPECT_EQ(TakeNotices().size(), 1);
    EXPECT_EQ(CardTimes(), times) << "the old cards stay";
    EXPECT_EQ(Pager()->GetCurrentPage(), 3u) << "and so does their number";
}

TEST_F(DetailPageTest, AfterAPictureFailureThePageShowsItsRecordsAndCanExportThem) {
    RunSearch({0, 0, 7, 0});
    m_shared->setSelectedKind(Patrolvue::SearchKindLift);
    // Shared, so that the counter lives as long as the hook that holds it, and atomic, so that it
    // can be raised from whichever thread serves a request.
    auto downloads = std::make_shared<std::atomic<int>>(0);
    m_device->SetHook([downloads](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        // The kind is tested first, so downloads alone are counted and exactly the second one
        // fails. The hook is set after RunSearch, so the count starts with the requests of the
        // page's own entry.
        if (request.kind == linkwright::RequestKind::Download && ++*downloads == 2) {
            return DeviceReply{
                false, {}, {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kNoSuchPicture}};
        }
        return std::nullopt;
    });
    m_page->initPage(Patrolvue::ResultPage);
    EXPECT_EQ(TakeNotices(), QStringList{QStringLiteral("Some event pictures could not be downloaded.")});
    // All seven records stay, the one that lost its picture too; a missing picture costs neither
    // the record nor the export.
    EXPECT_EQ(CardCount(Cards()), 7);
    EXPECT_EQ(Pager()->GetPageCount(), 1);
    EXPECT_TRUE(ExportBarShown());
    EXPECT_TRUE(m_page->findChild<QToolButton*>(QStringLiteral("m_pToolExport"))->isVisibleTo(m_page));
}

TEST_F(DetailPageTest, ACardOpensTheRecordOfThePageOnScreen) {
    Enter({0, 30, 0, 0}, Patrolvue::SearchKindStreet);
    ChoosePage(2);
    Patrolvue::AlarmPopupDlg* popup = PopupOf(m_page);
    ASSERT_NE(popup, nullptr);
    // The capture must exist before the click, since it is to hold the line logged when the event
    // opens.
    const testsupport::LogCapture log;
    const pagestest::OpenedEvent opened = ClickCard(Cards(), 7, popup);
    // Card 7 of page 2 is event 20 + 7 = 27 counted from one, hence index 26. A page that forgot
    // its offset would open index 6 instead.
    const enginetest::SiteEvent event = Expected({Patrolvue::SearchKindStreet}).at(26);
    EXPECT_EQ(opened.time, event.config.time.toString(Patrolvue::kRecordTimeFormat));
    EXPECT_TRUE(log.Contains(
        pagestest::ClipLine(CameraName(event.config.channel), event.config.time.toSecsSinceEpoch())))
        << log.All();
    EXPECT_TRUE(opened.modal);
}

TEST_F(DetailPageTest, RefusedFiltersSayWhyAndSearchNothing) {
    Enter({3, 3, 3, 3}, Patrolvue::SearchKindPosition);

    m_device->SetHook([](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        if (request.line.find("capabilities") != std::string::npos) {
            return DeviceReply{
                false, {}, {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kDeviceOffline}};
        }
        return std::nullopt;
    });
    Filter();
    const QStringList notices = TakeNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith(QStringLiteral("Could not read the device's search capabilities. ")));
    // The notice must be longer than its fixed opening, which shows that the reason for the
    // failure is added to it.
    EXPECT_GT(notices[0].size(), QStringLiteral("Could not read the device's search capabilities. ").size());
    EXPECT_EQ(CardCount(Cards()), 3) << "a refused filter keeps what the page shows";
    m_device->SetHook({});

    // No camera belongs to this device, so the call leaves none checked.
    Cameras()->checkCamerasOfDevice("no such device", QModelIndex());
    // The number of requests taken here must not change: a filter without a camera is refused
    // before the device is asked anything, its capabilities included.
    const int before = m_device->Count();
    Filter();
    EXPECT_EQ(TakeNotices(), QStringList{QStringLiteral("Select at least one camera.")});
    EXPECT_EQ(m_device->Count(), before);

    // Checks the searched device's cameras again, so that the missing kind is the one reason left
    // to refuse.
    Cameras()->checkCamerasOfDevice(enginetest::kDeviceId, QModelIndex());
    for (int kind = 1; kind <= 4; ++kind) {
        KindBox(kind)->setChecked(false);
    }
    Filter();
    EXPECT_EQ(TakeNotices(), QStringList{QStringLiteral("Select at least one event type.")});
    ExpectEmptied();
}

// Each refusal of the filter, with its notice and what the page keeps: every refusal before the filter
// is accepted leaves the page as it was and searches nothing; a filter without a kind empties the page.
TEST_F(DetailPageTest, EachRefusedFilterSaysWhyAndKeepsWhatItShouldOfThePage) {
    constexpr const char* kPartial = "partial";
    RunSearch({0, 0, 25, 0}, [kPartial](site::SiteData& data) {
        site::DeviceSpec& partial = data.devices.emplace_back();
        partial.id = kPartial;
        partial.name = "Partial analyser";
        // Three event types, without the one for the fire escape kind. The device's camera joins
        // the first area of the tree, so that checking everything mixes two devices.
        partial.eventTypes = {"leavePosition", "cityManagement", "takingElevatorDetection"};
        data.areas.front().cameras.push_back({"Gate P", kPartial, 1, {}});
    });
    m_shared->setSelectedKind(Patrolvue::SearchKindLift);
    // Answers just the capability requests with a busy error. The text for that error is what
    // follows the fixed sentence in the expected notice.
    const enginetest::CScriptedDevice::Hook capabilityFails =
        [](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        if (request.line.starts_with(testsupport::kCapabilityLine)) {
            return enginetest::CommFailure(linkwright::CommError::kBusy);
        }
        return std::nullopt;
    };
    // arrange changes the page after a good entry, hook is how the device behaves during the
    // filter that follows, and emptied tells whether the page is to drop its results.
    struct Refusal {
        const char* name;
        std::function<void()> arrange;
        enginetest::CScriptedDevice::Hook hook;
        QString notice;
        bool emptied;
    };
    const Refusal refusals[] = {
        {"cameras of two devices",
         [this] { Cameras()->setAllChecked(true); },
         {},
         QStringLiteral("Select cameras of one device only."),
         false},
        {"no camera",
         [this] { Cameras()->setAllChecked(false); },
         {},
         QStringLiteral("Select at least one camera."),
         false},
        {"capability request fails", [] {}, capabilityFails,
         QStringLiteral(
             "Could not read the device's search capabilities. The device is busy; try again later."),
         false},
        {"device lacks a kind",
         [this, kPartial] { Cameras()->checkCamerasOfDevice(kPartial, QModelIndex()); },
         {},
         QStringLiteral("This device does not support all four event kinds."),
         false},
        {"no kind box",
         [this] {
             for (int kind = 1; kind <= 4; ++kind) {
                 KindBox(kind)->setChecked(false);
             }
         },
         {},
         QStringLiteral("Select at least one event type."),
         true},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // The previous row's hook has to go before the page is entered, or the entry's own filter
        // would run into its failure. Entering again also puts back the boxes and cameras that the
        // row before had changed, and the two assertions confirm that each refusal starts from a
        // full page.
        m_device->SetHook({});
        m_page->initPage(Patrolvue::ResultPage);
        ASSERT_EQ(CardCount(Cards()), CSearchDetailDlg::kPageSize);
        ASSERT_TRUE(TakeNotices().isEmpty());
        refusal.arrange();
        auto searched = std::make_shared<std::atomic<bool>>(false);
        // Wraps the row's hook to note whether a search is created on the device. Calling an empty
        // std::function throws, so the hook is tested first, and without one the device answers by
        // itself.
        m_device->SetHook([searched, hook = refusal.hook](int number, const DeviceRequest& request) {
            if (request.line.starts_with(testsupport::kCreateLine)) {
                *searched = true;
            }
            return hook ? hook(number, request) : std::nullopt;
        });
        Filter();
        EXPECT_EQ(TakeNotices(), QStringList{refusal.notice});
        EXPECT_FALSE(*searched);
        if (refusal.emptied) {
            ExpectEmptied();
            continue;
        }
        EXPECT_EQ(CardCount(Cards()), CSearchDetailDlg::kPageSize);
        EXPECT_EQ(Count(), QStringLiteral("Anomalies found : 25"));
        EXPECT_EQ(Pager()->GetPageCount(), 2);
        EXPECT_TRUE(ExportBarShown());
        // The coordinator's total is checked as well, since the page's labels could look right
        // while the results behind them had been replaced.
        EXPECT_EQ(m_coordinator->getTotalCount(), 25);
    }
}

// A search that finds nothing: no pages, the placeholder, and nothing to export.
TEST_F(DetailPageTest, ASearchWithoutEventsShowsThePlaceholderAndNoExportAndBackLeadsToTheResults) {
    Enter({0, 0, 0, 0}, Patrolvue::SearchKindLift);
    EXPECT_TRUE(TakeNotices().isEmpty());
    EXPECT_EQ(CardCount(Cards()), 0);
    EXPECT_TRUE(Cards()->findChild<Patrolvue::CBlankPictureFrame*>()->isVisibleTo(m_page));
    EXPECT_EQ(Pager()->GetPageCount(), 0);
    EXPECT_EQ(Count(), QStringLiteral("Anomalies found : 0"));
    // The bar stays after a search without events, in contrast to a page that was emptied; just
    // the line and the export button are hidden.
    EXPECT_TRUE(ExportBarShown());
    EXPECT_FALSE(m_page->findChild<QLabel*>(QStringLiteral("m_pLabelLine"))->isVisibleTo(m_page));
    EXPECT_FALSE(m_page->findChild<QToolButton*>(QStringLiteral("m_pToolExport"))->isVisibleTo(m_page));

    QSignalSpy pages(m_page, &CSearchDetailDlg::signalChangePage);
    QTest::mouseClick(m_page->findChild<QToolButton*>(QStringLiteral("m_pBtnBack")), Qt::LeftButton);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages.at(0).at(0).toInt(), Patrolvue::ResultPage);
}

class TwoDevicePageTest : public DetailPageTest {
protected:
    // Two devices in one area; the second lacks the fire escape kind.
    void InstallTwoDevices() {
        site::SiteData data;
        for (const char* id : {"dev A", "dev B"}) {
            site::DeviceSpec& device = data.devices.emplace_back();
            device.id = id;
            device.name = id;
            device.searchMs = 0;
        }
        // Device B keeps the lift kind, which is the one chosen below. That it is refused all the
        // same shows that a device must support all four kinds, not merely the chosen one.
        data.devices[1].eventTypes = {"leavePosition", "cityManagement", "takingElevatorDetection"};
        site::AreaSpec& area = data.areas.emplace_back();
        area.name = "Courtyard";
        // Gate B goes in first and takes row 0, so the camera of the searched device is the second
        // row. The removal test relies on this order.
        area.cameras.push_back({"Gate B", "dev B", 1, {}});
        area.cameras.push_back({"Gate A", "dev A", 1, {}});
        site::CSite::Instance().Install(data);
        // No search is run here: the period, the device and the kind are stored directly, and the
        // page's entry does the searching.
        m_shared->setSearchTime(QString::fromLatin1(pagestest::kSearchStart),
                                QString::fromLatin1(pagestest::kSearchEnd));
        m_shared->setDeviceId("dev A");
        m_shared->setSelectedKind(Patrolvue::SearchKindLift);
    }
};

TEST_F(TwoDevicePageTest, CamerasOfTwoDevicesAndADeviceWithoutAllKindsAreRefused) {
    InstallTwoDevices();
    m_page->initPage(Patrolvue::ResultPage);
    EXPECT_TRUE(TakeNotices().isEmpty());
    EXPECT_TRUE(ExportBarShown());

    Cameras()->setAllChecked(true);
    Filter();
    EXPECT_EQ(TakeNotices(), QStringList{QStringLiteral("Select cameras of one device only.")});

    Cameras()->checkCamerasOfDevice("dev B", QModelIndex());
    Filter();
    EXPECT_EQ(TakeNotices(),
              QStringList{QStringLiteral("This device does not support all four event kinds.")});
    EXPECT_TRUE(ExportBarShown()) << "a refused filter changes nothing";

    // The next entry starts over, and when its filter is refused nothing of the last visit stays to
    // be exported with another device's pictures.
    m_shared->setDeviceId("dev B");
    m_page->initPage(Patrolvue::ResultPage);
    EXPECT_EQ(TakeNotices(),
              QStringList{QStringLiteral("This device does not support all four event kinds.")});
    ExpectEmptied();
    EXPECT_EQ(Count(), QStringLiteral("Anomalies found : 0"));
}

TEST_F(TwoDevicePageTest, EveryRowThatGoesAtOnceIsLookedAt) {
    InstallTwoDevices();
    m_shared->setDeviceId("dev A");
    m_page->initPage(Patrolvue::ResultPage);
    ASSERT_TRUE(ExportBarShown());
    QSignalSpy removed(m_page, &CSearchDetailDlg::signalDeviceRemoved);
    // Gate B goes first, then Gate A of the searched device, in one removal.
    const QModelIndex area = Cameras()->index(0, 0);
    ASSERT_EQ(Cameras()->rowCount(area), 2);
    // Confirms the premise of the test. With the searched device in row 0, a page that looked at
    // just the first of the removed rows would pass as well.
    ASSERT_EQ(Cameras()->index(1, 0, area).data(Glassmoor::ModelRole::kDeviceId).toString(),
              QStringLiteral("dev A"));
    Cameras()->removeRows(0, 2, area);
    // One signal for two rows, since Gate A alone belongs to the searched device.
    EXPECT_EQ(removed.size(), 1);
    EXPECT_FALSE(ExportBarShown());
}

TEST_F(DetailPageTest, RemovingTheDeviceWhileItsEventIsOpenClosesThePopupAndEmptiesThePage) {
    Enter({0, 6, 0, 0}, Patrolvue::SearchKindStreet);
    QSignalSpy removed(m_page, &CSearchDetailDlg::signalDeviceRemoved);
    Patrolvue::AlarmPopupDlg* popup = PopupOf(m_page);
    bool closedByPage = false;
    // The callback acts while the popup is open. It removes just the camera of the open event, and
    // that is enough for the page to report the device as removed.
    const pagestest::OpenedEvent opened = ClickCard(Cards(), 1, popup, [&] {
        const int channel = Expected({Patrolvue::SearchKindStreet}).at(0).config.channel;
        // A failed assertion leaves the lambda and not the test; closedByPage then stays false, so
        // the check after the call fails too.
        ASSERT_TRUE(site::CSite::Instance().RemoveCamera(ElementId(enginetest::kDeviceId, channel)));
        // Read straight after the removal and still inside the callback, so the closing cannot be
        // the work of anything that happens after it.
        closedByPage = !popup->isVisible();
    });
    EXPECT_TRUE(closedByPage);
    EXPECT_EQ(opened.source.toStdString(),
              CameraName(Expected({Patrolvue::SearchKindStreet}).at(0).config.channel));
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(CardCount(Cards()), 0);
    EXPECT_FALSE(ExportBarShown());
}

// The client reads its areas again: their rows go and come back, and no device has gone with them.
TEST_F(DetailPageTest, TheClientReadingItsAreasAgainRemovesNoDevice) {
    Enter({0, 6, 0, 0}, Patrolvue::SearchKindStreet);
    ASSERT_EQ(CardCount(Cards()), 6);
    QSignalSpy removed(m_page, &CSearchDetailDlg::signalDeviceRemoved);
    // Must be in place before the site is installed again. It proves that the rows did come back;
    // without it, no removal signal could just mean that nothing had happened yet.
    QSignalSpy areas(Cameras(), &QAbstractItemModel::rowsInserted);
    InstallSite({0, 6, 0, 0});
    QTRY_VERIFY(!areas.isEmpty());
    // Whatever the page makes of the areas' going and coming back, it has made of it once this is through.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(removed.size(), 0);
    EXPECT_EQ(CardCount(Cards()), 6);
    EXPECT_TRUE(ExportBarShown());
}

TEST_F(DetailPageTest, RemovingTheDeviceDuringAPageLoadLeavesThePageEmpty) {
    Enter({0, 0, 0, 30}, Patrolvue::SearchKindAccess);
    QSignalSpy removed(m_page, &CSearchDetailDlg::signalDeviceRemoved);
    auto* watcher = Quilvane::CUiSingleton<Quilvane::CWaitWatcher>::GetInstance();
    // The watcher signals when a wait dialog is shown, so the cameras go in the middle of the
    // load, while ChoosePage has not yet returned.
    const QMetaObject::Connection removal =
        QObject::connect(watcher, &Quilvane::CWaitWatcher::signalDialogShown, [](QWidget*) {
            for (int channel = 1; channel <= enginetest::kCameraCount; ++channel) {
                site::CSite::Instance().RemoveCamera(ElementId(enginetest::kDeviceId, channel));
            }
        });
    ChoosePage(2);
    // The watcher is a singleton and the connection has no context object that would end it, so
    // without this the lambda would run for later wait dialogs too, and remove cameras there.
    QObject::disconnect(removal);
    // The cameras go one at a time, so there may be more than one signal; the test asks for at
    // least one.
    EXPECT_GE(removed.size(), 1);
    EXPECT_EQ(CardCount(Cards()), 0) << "the load that was waiting does not refill the cleared page";
    EXPECT_FALSE(ExportBarShown());
}

// The chooser offers ranges of the page on screen: when the searched device goes, it goes with the page,
// and its Export, reached anyway, exports nothing and reports no success.
TEST_F(DetailPageTest, TheRangeChooserClosesWithTheClearedPage) {
    Enter({0, 0, 0, 30}, Patrolvue::SearchKindAccess);
    QTest::mouseClick(m_page->findChild<QToolButton*>(QStringLiteral("m_pToolExport")), Qt::LeftButton);
    auto* chooser = m_page->findChild<Patrolvue::CExportExcelWidget*>();
    ASSERT_TRUE(chooser->isVisible());
    // A range is chosen while the page still has its results, so that a missing choice cannot be
    // why Export does nothing later.
    chooser->findChildren<QRadioButton*>().value(0)->setChecked(true);
    for (int channel = 1; channel <= enginetest::kCameraCount; ++channel) {
        site::CSite::Instance().RemoveCamera(ElementId(enginetest::kDeviceId, channel));
    }
    QTRY_VERIFY(!ExportBarShown());
    EXPECT_FALSE(chooser->isVisible());
    bool folderAsked = false;
    // If Export did open a modal dialog, that dialog's event loop would run this timer, which
    // notes the dialog and rejects it. Without the timer the test would hang there instead of
    // failing.
    QTimer::singleShot(0, m_page, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            folderAsked = true;
            dialog->reject();
        }
    });
    // The chooser is hidden by now. click() triggers a button that is not visible, which a
    // simulated mouse click is not meant for.
    chooser->findChild<QPushButton*>(QStringLiteral("m_pExport"))->click();
    EXPECT_FALSE(folderAsked);
    EXPECT_TRUE(TakeNotices().isEmpty());
}

// The host may take the module away while a wait dialog of the page runs its loop; the page must not
// touch itself once that loop returns.
TEST_F(DetailPageTest, ThePageMayGoWhileItsFilterOrPageLoadWaits) {
    // The lambdas look up m_page when they are called, not when the table is made, so the second
    // one acts on the page rebuilt for its turn.
    const std::vector<std::pair<const char*, std::function<void()>>> waits = {
        {"filter", [this] { Filter(); }}, {"page", [this] { ChoosePage(2); }}};
    for (const auto& [wait, start] : waits) {
        // The first wait took the window and all it owned, so the second turn needs a new window,
        // new managers and a new page. The first turn uses those of the fixture.
        if (m_window == nullptr) {
            m_window = std::make_unique<QWidget>();
            m_coordinator = Patrolvue::CSearchManager::Instance(m_window.get());
            m_shared = Patrolvue::CShareDataMgr::Instance(m_window.get());
            m_page = new CSearchDetailDlg(m_window.get());
            m_window->show();
        }
        Enter({0, 0, 0, 30}, Patrolvue::SearchKindAccess);
        auto* watcher = Quilvane::CUiSingleton<Quilvane::CWaitWatcher>::GetInstance();
        // The zero timer puts the deletion off until the signal has been delivered, so the window
        // goes from the event loop that the wait is running. The timer is tied to the application,
        // not to the window it destroys.
        const QMetaObject::Connection close =
            QObject::connect(watcher, &Quilvane::CWaitWatcher::signalDialogShown, m_window.get(),
                             [this] { QTimer::singleShot(0, qApp, [this] { m_window.reset(); }); });
        // Returns once the nested loop has ended, with the page already gone. Getting past this
        // call without a crash is the main check; the null window below confirms that a wait did
        // take place.
        start();
        QObject::disconnect(close);
        EXPECT_EQ(m_window, nullptr) << wait;
        // The page went with its window, so the pointer is cleared rather than left dangling.
        m_page = nullptr;
    }
}

// A tree with room for two checked cameras.
class CameraTreeTest : public pagestest::PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        InstallSite({0, 0, 0, 0});
        m_model = new Patrolvue::CCheckCameraModel(m_window.get(), 2);
        m_view = new Patrolvue::CCheckBoxGroupView(m_window.get());
        m_view->setModel(m_model);
        m_view->resize(300, 300);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }
    QModelIndex Camera(int row) const { return m_model->index(row, 0, m_model->index(0, 0)); }
    // Without an offset the click lands in the middle of the row. An offset counts from the row's
    // top left corner, and (0, 0) is taken as none, so that one corner cannot be asked for.
    void Click(const QModelIndex& index, QPoint offset = {}) const {
        const QRect rect = m_view->visualRect(index);
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          offset.isNull() ? rect.center() : rect.topLeft() + offset);
    }
    int Checked() const { return m_model->getCheckedCameras().size(); }
    QRect IndicatorOf(const QModelIndex& index) const {
        // Asks the style where the check box is instead of assuming a place, so the test holds for
        // different styles. HasCheckIndicator must be set, because the style gives an item without
        // a check box no room for one.
        QStyleOptionViewItem option;
        option.initFrom(m_view);
        option.rect = m_view->visualRect(index);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        return m_view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, m_view);
    }

    Patrolvue::CCheckCameraModel* m_model = nullptr;
    Patrolvue::CCheckBoxGroupView* m_view = nullptr;
};

TEST_F(CameraTreeTest, AClickTogglesACameraUpToTheLimitAndAnAreaOnlyAtItsCheckBox) {
    QSignalSpy clicks(m_view, &Patrolvue::CCheckBoxGroupView::SignalSendModelIndex);
    // A row that the client marks checkable still toggles once a click.
    m_model->itemFromIndex(Camera(0))->setCheckable(true);
    Click(Camera(0), IndicatorOf(Camera(0)).center() - m_view->visualRect(Camera(0)).topLeft());
    EXPECT_EQ(Camera(0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    Click(Camera(1));
    EXPECT_EQ(Checked(), 2);
    Click(Camera(2));
    EXPECT_EQ(Camera(2).data(Qt::CheckStateRole).toInt(), Qt::Unchecked) << "the limit is reached";
    // The refused click on the third camera is reported too: the signal stands for the click, not
    // for a change of state.
    EXPECT_EQ(clicks.size(), 3);
    // At the limit a checked camera can still be unchecked, which leaves the second one as the
    // only one checked.
    Click(Camera(0));
    EXPECT_EQ(Checked(), 1);

    const QModelIndex area = m_model->index(0, 0);
    // Five pixels from the right end of the row is well away from the check box.
    Click(area, QPoint(m_view->visualRect(area).width() - 5, 5));
    EXPECT_EQ(Checked(), 1) << "a click beside the area's check box changes nothing";

    // Ctrl counts as no modifier; another modifier alone makes the click no check.
    struct ModifierRow {
        Qt::KeyboardModifiers modifiers;
        int checked;
    };
    // The rows build on each other: Alt leaves the one checked camera alone, then Ctrl toggles the
    // first camera and makes it two.
    for (const ModifierRow& row : {ModifierRow{Qt::AltModifier, 1}, ModifierRow{Qt::ControlModifier, 2}}) {
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, row.modifiers,
                          m_view->visualRect(Camera(0)).center());
        EXPECT_EQ(Checked(), row.checked) << row.modifiers;
    }
    // Three clicks were counted above and unchecking the first camera is the fourth, so the clicks
    // beside the area's box, with Alt and with Ctrl add just one between them.
    EXPECT_EQ(clicks.size(), 5);
}

// With Shift the click works on the selection, the whole of an area too, and tells nobody.
TEST_F(CameraTreeTest, AShiftClickChecksTheSelectionUpToTheLimitOrUnchecksIt) {
    QSignalSpy clicks(m_view, &Patrolvue::CCheckBoxGroupView::SignalSendModelIndex);
    const QModelIndex area = m_model->index(0, 0);
    // One camera more than the limit of two is needed, so that checking the whole area has
    // something to leave out.
    ASSERT_GE(m_model->rowCount(area), 3);
    const auto shiftClick = [this](const QModelIndex& index) {
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          m_view->visualRect(index).center());
    };
    shiftClick(Camera(0));
    EXPECT_EQ(Checked(), 1);
    // Not every camera of the area is checked: they are checked in order until the limit.
    shiftClick(area);
    // The first camera was checked already and counts towards the limit, so there is room for just
    // the second; the third stays as it was.
    EXPECT_EQ(Checked(), 2);
    EXPECT_EQ(Camera(1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_NE(Camera(2).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // At the limit the selection is unchecked, whatever it holds.
    shiftClick(Camera(2));
    // The third camera was not checked, so unchecking it changes nothing, and the limit keeps it
    // from being checked.
    EXPECT_EQ(Checked(), 2);
    // A result of 1 shows that the selection is the clicked camera alone. A range reaching back to
    // the third camera would have taken in the second one too and left none.
    shiftClick(Camera(0));
    EXPECT_EQ(Checked(), 1);
    // Below it, a selection that is all checked is unchecked.
    shiftClick(Camera(1));
    EXPECT_EQ(Checked(), 0);
    EXPECT_EQ(clicks.size(), 0);
}

} // namespace
