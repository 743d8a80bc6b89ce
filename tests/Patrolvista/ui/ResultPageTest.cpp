#include "Glassmoor/ErrorTexts.h"
#include "Linkwright/CommError.h"
#include "PagesFixture.h"
#include "Patrolvista/logical/SearchLogical/SearchManager.h"
#include "Patrolvista/logical/SearchLogical/ShareDataMgr.h"
#include "Patrolvista/ui/BlankPictureFrame.h"
#include "Patrolvista/ui/DetaiCardList.h"
#include "Patrolvista/ui/DetailCard.h"
#include "Patrolvista/ui/EventOpener.h"
#include "Patrolvista/ui/PageType.h"
#include "Patrolvista/ui/Public/AlarmPopup/AlarmPopupDlg.h"
#include "Patrolvista/ui/SearchResultDlg.h"
#include "Quilvane/WaitWatcher.h"
#include "support/LogCapture.h"
#include "support/RequestLines.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

using linkwright::DeviceReply;
using linkwright::DeviceRequest;
using Patrolvue::CDetaiCardList;
using Patrolvue::CSearchResultDlg;

constexpr const char* kCardLists[] = {"m_pPositionCards", "m_pStreetCards", "m_pLiftCards", "m_pAccessCards"};
constexpr const char* kIntroCards[] = {"m_pPisitionIntro", "m_pStreetIntro", "m_pLifrIntro",
                                       "m_pAccessIntro"};

class ResultPageTest : public pagestest::PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        m_page = new CSearchResultDlg(m_window.get());
    }
    QWidget* Cards(int kind) const { return m_page->findChild<CDetaiCardList*>(kCardLists[kind - 1]); }
    bool ViewMoreVisible(int kind) const {
        return m_page->findChild<QWidget*>(kIntroCards[kind - 1])
            ->findChild<QPushButton*>(QStringLiteral("m_pBtnViewMore"))
            ->isVisibleTo(m_page);
    }
    QString Label(const char* name) const { return m_page->findChild<QLabel*>(name)->text(); }
    void ExpectRows(const std::array<int, 4>& cards) const {
        for (int kind = 1; kind <= 4; ++kind) {
            EXPECT_EQ(CardCount(Cards(kind)), cards[kind - 1]) << "kind " << kind;
            EXPECT_EQ(ViewMoreVisible(kind), cards[kind - 1] > 0) << "kind " << kind;
        }
    }

    CSearchResultDlg* m_page = nullptr;
};

TEST_F(ResultPageTest, ShowsTheFirstFourOfEachKindOncePerSearch) {
    RunSearch({3, 6, 0, 1});
    m_window->show();
    m_page->initPage(Patrolvue::HomePage);
    ExpectRows({3, 4, 0, 1});
    EXPECT_EQ(Label("m_pLabelAbnormal"), QStringLiteral("Anomalies found : 10"));
    EXPECT_EQ(Label("m_pLabelTime"), QStringLiteral("Searched at : ") + pagestest::kSearchEnd);
    EXPECT_TRUE(TakeNotices().isEmpty());

    const int requests = m_device->Count();
    m_page->initPage(Patrolvue::DetailPage);
    EXPECT_EQ(m_device->Count(), requests) << "a second entry after one search loads nothing";
    ExpectRows({3, 4, 0, 1});

    // A new search of the street kind alone.
    m_coordinator->reset();
    m_coordinator->addSearchCondition(Condition(Patrolvue::SearchKindStreet));
    ASSERT_TRUE(m_coordinator->searchAndLoadWithWaitDialog());
    m_page->m_bNeedRefresh = true;
    m_page->initPage(Patrolvue::HomePage);
    ExpectRows({0, 4, 0, 0});
    EXPECT_EQ(Label("m_pLabelAbnormal"), QStringLiteral("Anomalies found : 6"));
}

TEST_F(ResultPageTest, ASearchWithoutAnomaliesShowsEachRowsPlaceholderAndNoViewMore) {
    RunSearch({0, 0, 0, 0});
    m_window->show();
    m_page->initPage(Patrolvue::HomePage);
    EXPECT_TRUE(TakeNotices().isEmpty());
    ExpectRows({0, 0, 0, 0});
    for (int kind = 1; kind <= 4; ++kind) {
        EXPECT_TRUE(Cards(kind)->findChild<Patrolvue::CBlankPictureFrame*>()->isVisibleTo(m_page)) << kind;
    }
    EXPECT_EQ(Label("m_pLabelAbnormal"), QStringLiteral("Anomalies found : 0"));
}

TEST_F(ResultPageTest, AClickedCardOpensItsEventWithATenSecondClip) {
    RunSearch({1, 3, 0, 0});
    m_window->show();
    m_page->initPage(Patrolvue::HomePage);
    Patrolvue::AlarmPopupDlg* popup = PopupOf(m_page);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->size(), QSize(960, 736));
    const testsupport::LogCapture log;
    const pagestest::OpenedEvent opened = ClickCard(Cards(Patrolvue::SearchKindStreet), 3, popup);
    const enginetest::SiteEvent event = Expected({Patrolvue::SearchKindStreet}).at(2);
    EXPECT_TRUE(opened.modal);
    EXPECT_EQ(opened.time, event.config.time.toString(Patrolvue::kRecordTimeFormat));
    EXPECT_EQ(opened.source.toStdString(), CameraName(event.config.channel));
    EXPECT_EQ(opened.type, Patrolvue::getEventDisplayText(Patrolvue::SearchKindStreet, event.config.subType));
    EXPECT_TRUE(opened.picture);
    EXPECT_TRUE(log.Contains(
        pagestest::ClipLine(CameraName(event.config.channel), event.config.time.toSecsSinceEpoch())))
        << log.All();
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(ResultPageTest, ViewMoreStoresTheKindAndAsksForTheDetailPage) {
    RunSearch({1, 1, 1, 1});
    m_page->initPage(Patrolvue::HomePage);
    QSignalSpy pages(m_page, &CSearchResultDlg::signalChangePage);
    for (int kind = 1; kind <= 4; ++kind) {
        QTest::mouseClick(m_page->findChild<QWidget*>(kIntroCards[kind - 1])
                              ->findChild<QPushButton*>(QStringLiteral("m_pBtnViewMore")),
                          Qt::LeftButton);
        EXPECT_EQ(m_shared->getSelectedKind(), kind);
    }
    ASSERT_EQ(pages.size(), 4);
    EXPECT_EQ(pages.last().at(0).toInt(), Patrolvue::DetailPage);
    QTest::mouseClick(m_page->findChild<QPushButton*>(QStringLiteral("m_pBtnBack")), Qt::LeftButton);
    EXPECT_EQ(pages.last().at(0).toInt(), Patrolvue::HomePage);
}

TEST_F(ResultPageTest, AfterAPictureFailureTheRowsShowTheRecordsWithoutThatPicture) {
    RunSearch({2, 2, 2, 2});
    auto downloads = std::make_shared<std::atomic<int>>(0);
    m_device->SetHook([downloads](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
        if (request.kind == linkwright::RequestKind::Download && ++*downloads == 1) {
            return DeviceReply{
                false, {}, {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kNoSuchPicture}};
        }
        return std::nullopt;
    });
    m_page->initPage(Patrolvue::HomePage);
    EXPECT_EQ(TakeNotices(), QStringList{QStringLiteral("Some event pictures could not be downloaded.")});
    ExpectRows({2, 2, 2, 2});
    // One record lost its picture and shows without it; the others keep theirs.
    int withoutPicture = 0;
    for (int kind = 1; kind <= 4; ++kind) {
        QList<Patrolvue::tagSearchResultInfo> records;
        m_coordinator->getResults(records, kind, 4);
        for (const Patrolvue::tagSearchResultInfo& record : records) {
            withoutPicture += record.pixPicture.isNull() ? 1 : 0;
        }
    }
    EXPECT_EQ(withoutPicture, 1);
}

TEST_F(ResultPageTest, AfterADeviceFailureOrACancelTheNextEntryLoadsAgain) {
    RunSearch({2, 2, 2, 2});
    Patrolvue::CSearchManager* coordinator = m_coordinator;
    const auto cancel = [coordinator] {
        // As the wait dialog's close button does, while the load is under way.
        QMetaObject::invokeMethod(coordinator, "onCancelSearch", Qt::BlockingQueuedConnection);
    };
    const DeviceReply offline{
        false, {}, {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kDeviceOffline}};
    const DeviceReply noPicture{
        false, {}, {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kNoSuchPicture}};
    struct Ending {
        const char* name;
        enginetest::CScriptedDevice::Hook hook;
        QString notice;
    };
    const Ending endings[] = {
        {"device failure",
         [offline](int number, const DeviceRequest&) -> std::optional<DeviceReply> {
             return number == 1 ? std::optional<DeviceReply>(offline) : std::nullopt;
         },
         QStringLiteral("The device is offline.")},
        {"cancel",
         [cancel](int number, const DeviceRequest&) -> std::optional<DeviceReply> {
             if (number == 1) {
                 cancel();
             }
             return std::nullopt;
         },
         QStringLiteral("The search was cancelled.")},
        // A picture fails first; another kind's result request waits until the coordinator has taken
        // that in, and the operator cancels then.
        {"cancel after a picture failure",
         [=, results = std::make_shared<std::atomic<int>>(0),
          downloads = std::make_shared<std::atomic<int>>(0)](
             int, const DeviceRequest& request) -> std::optional<DeviceReply> {
             if (request.kind == linkwright::RequestKind::Download && ++*downloads == 1) {
                 return noPicture;
             }
             if (request.line.starts_with(testsupport::kResultLine) && ++*results == 2) {
                 bool seen = false;
                 while (!seen) {
                     QMetaObject::invokeMethod(
                         coordinator, [&] { seen = coordinator->isPictureFailure(); },
                         Qt::BlockingQueuedConnection);
                 }
                 cancel();
             }
             return std::nullopt;
         },
         QStringLiteral("The search was cancelled.")}};
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        m_device->SetHook(ending.hook);
        m_page->initPage(Patrolvue::HomePage);
        EXPECT_EQ(TakeNotices(), QStringList{ending.notice});
        ExpectRows({0, 0, 0, 0});
        m_device->SetHook({});
        m_page->initPage(Patrolvue::DetailPage);
        ExpectRows({2, 2, 2, 2});
        m_page->m_bNeedRefresh = true;
    }
}

// The host may take the module away while the page's wait dialog runs its loop; the page must not touch
// itself once that loop returns.
TEST_F(ResultPageTest, ThePageMayGoWhileItsLoadWaits) {
    RunSearch({2, 2, 2, 2});
    auto* watcher = Quilvane::CUiSingleton<Quilvane::CWaitWatcher>::GetInstance();
    const QMetaObject::Connection close =
        QObject::connect(watcher, &Quilvane::CWaitWatcher::signalDialogShown, m_window.get(),
                         [this] { QTimer::singleShot(0, qApp, [this] { m_window.reset(); }); });
    m_page->initPage(Patrolvue::HomePage);
    QObject::disconnect(close);
    EXPECT_EQ(m_window, nullptr);
    m_page = nullptr;
}

// The host clears the rows when the searched device goes, which may happen while the load waits: the
// load that ends afterwards must not put the gone device's cards back.
TEST_F(ResultPageTest, ALoadThatEndsAfterAClearLeavesTheRowsEmpty) {
    RunSearch({2, 2, 2, 2});
    auto* watcher = Quilvane::CUiSingleton<Quilvane::CWaitWatcher>::GetInstance();
    const QMetaObject::Connection clear = QObject::connect(
        watcher, &Quilvane::CWaitWatcher::signalDialogShown, m_page, [this] { m_page->clearCards(); });
    m_page->initPage(Patrolvue::HomePage);
    QObject::disconnect(clear);
    ExpectRows({0, 0, 0, 0});
    EXPECT_TRUE(Label("m_pLabelAbnormal").isEmpty());
    // A new search loads the rows again.
    m_page->m_bNeedRefresh = true;
    m_page->initPage(Patrolvue::HomePage);
    ExpectRows({2, 2, 2, 2});
}

TEST_F(ResultPageTest, ClearingEmptiesTheRowsAndTheCountButKeepsTheTime) {
    RunSearch({1, 1, 1, 1});
    m_page->initPage(Patrolvue::HomePage);
    m_page->clearCards();
    ExpectRows({0, 0, 0, 0});
    EXPECT_TRUE(Label("m_pLabelAbnormal").isEmpty());
    EXPECT_EQ(Label("m_pLabelTime"), QStringLiteral("Searched at : ") + pagestest::kSearchEnd);
}

TEST(EventClip, RunsFiveSecondsEitherSideOfTheEventAndIsNoneWhenTheTimeDoesNotParse) {
    const QDateTime noon(QDate(2022, 1, 5), QTime(12, 0));
    struct Case {
        const char* time;
        bool clip;
    };
    for (const Case& c : {Case{"2022-01-05 12:00:00", true}, Case{"2022-01-05 12:00", false},
                          Case{"2022/01/05 12:00:00", false}, Case{"", false}}) {
        qint64 start = -1;
        qint64 stop = -1;
        EXPECT_EQ(Patrolvue::CEventOpener::clipRange(c.time, start, stop), c.clip) << c.time;
        if (c.clip) {
            EXPECT_EQ(start, noon.toSecsSinceEpoch() - 5);
            EXPECT_EQ(stop, noon.toSecsSinceEpoch() + 5);
        }
    }
}

} // namespace
