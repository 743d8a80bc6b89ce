/*
 * Prepares what the page tests share and drives the pages with simulated mouse clicks. SetUp makes
 * the window first, because the search coordinator and the shared context are fetched with it;
 * RunSearch then fills both and returns when the search has ended. ClickCard must queue its
 * inspection before it clicks, since the pop-up runs its own event loop inside the click. TearDown
 * undoes all this in reverse and closes the notices left on screen.
 */
#include "PagesFixture.h"

#include "Glassmoor/NoticeWindow.h"
#include "Kestrix/Element.h"
#include "Patrolvista/logical/SearchLogical/SearchManager.h"
#include "Patrolvista/logical/SearchLogical/ShareDataMgr.h"
#include "Patrolvista/ui/DetailCard.h"
#include "Patrolvista/ui/Public/AlarmPopup/AlarmPopupDlg.h"
#include "support/MessageCapture.h"
#include "support/UiFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace pagestest {

namespace {
// How often a click on a card looks whether its pop-up has come up.
constexpr int kLookMs = 10;
// ClickCard spends at most half of this, 5000 ms, on getting the focus.
constexpr int kPopupRunMs = 10000;
} // namespace

// The clip reaches 5 to each side of the event: an event time of 1000 gives 995 and 1005.
std::string ClipLine(const std::string& camera, qint64 eventTime) {
    return "Camera name is " + camera + ", tmStartTime is " + std::to_string(eventTime - 5) +
           ", tmStopTime is " + std::to_string(eventTime + 5) + ".";
}

void PagesTest::SetUpTestSuite() {
    uitest::InstallTranslationsAndSkin();
}

void PagesTest::SetUp() {
    EngineTest::SetUp();
    m_window = std::make_unique<QWidget>();
    m_window->resize(1600, 1000);
    m_coordinator = Patrolvue::CSearchManager::Instance(m_window.get());
    m_shared = Patrolvue::CShareDataMgr::Instance(m_window.get());
}

// The hook goes first, so that nothing it captured from the finished test is called during the
// rest of the teardown. A test that installed no device has none to clear.
void PagesTest::TearDown() {
    if (m_device != nullptr) {
        m_device->SetHook({});
    }
    m_window.reset();
    TakeNotices();
    EngineTest::TearDown();
}

// A failed ASSERT leaves only this method; the calling test goes on.
void PagesTest::RunSearch(const std::array<int, 4>& counts,
                          const std::function<void(site::SiteData&)>& adjust) {
    InstallSite(counts, 0, adjust);
    m_shared->setSearchTime(QString::fromLatin1(kSearchStart), QString::fromLatin1(kSearchEnd));
    m_shared->setDeviceId(enginetest::kDeviceId);
    m_coordinator->reset();
    for (int kind = Patrolvue::kFirstSearchKind; kind <= Patrolvue::kLastSearchKind; ++kind) {
        m_coordinator->addSearchCondition(Condition(kind));
    }
    ASSERT_TRUE(m_coordinator->searchAndLoadWithWaitDialog());
}

Patrolvue::AlarmPopupDlg* PagesTest::PopupOf(QWidget* page) {
    return page->findChild<Patrolvue::AlarmPopupDlg*>();
}

// Searches at any depth and counts hidden cards too.
int PagesTest::CardCount(QWidget* cardList) {
    return cardList->findChildren<Patrolvue::CDetailCard*>().size();
}

// Compares the whole text, so page 1 does not match the button "10". It returns right after the
// click, which may change the buttons listed before it.
void PagesTest::ClickPage(QWidget* pager, int page) {
    for (QPushButton* button : pager->findChildren<QPushButton*>()) {
        if (button->isVisible() && button->text() == QString::number(page)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no button for page " << page;
}

OpenedEvent PagesTest::ClickCard(QWidget* cardList, int number, Patrolvue::AlarmPopupDlg* popup,
                                 const std::function<void()>& whileOpen) {
    OpenedEvent opened;
    const QList<Patrolvue::CDetailCard*> cards = cardList->findChildren<Patrolvue::CDetailCard*>();
    const auto card = std::find_if(cards.begin(), cards.end(), [number](const Patrolvue::CDetailCard* each) {
        return each->getRecordNumber() == number;
    });
    // Without the card there is no click, and the result keeps its defaults, with `modal` false.
    if (card == cards.end()) {
        ADD_FAILURE() << "no card " << number;
        return opened;
    }
    const testsupport::MessageCapture messages;
    bool ran = false;
    // Shorter than the wait below, so that no look is left once this returns.
    const QDeadlineTimer deadline(kPopupRunMs / 2);
    // Runs inside the pop-up's own loop, once it is the modal window.
    const std::function<void()> look = [&] {
        // Closed before X has given it the focus, the pop-up would have X refuse that focus. The display
        // may drop the request for a window that it mapped a moment ago, so it is asked again; a pop-up
        // that never gets the focus ends the test instead of holding it.
        const bool modal = QApplication::activeModalWidget() == popup;
        // Not yet modal means wait; modal without the focus means ask for it again below.
        if (!modal || !popup->isActiveWindow()) {
            if (deadline.hasExpired()) {
                ADD_FAILURE() << "the pop-up never held the focus";
                // Closing the pop-up here lets its loop end, so the click below can return. `ran`
                // stays false.
                if (popup->isVisible()) {
                    popup->findChild<QAbstractButton*>(QStringLiteral("btnExit"))->click();
                }
                return;
            }
            if (modal) {
                popup->activateWindow();
            }
            QTimer::singleShot(kLookMs, popup, look);
            return;
        }
        ran = true;
        // Everything is read before `whileOpen` runs, so what that changes or closes does not show
        // in the result.
        opened.modal = true;
        opened.source = popup->findChild<QLabel*>(QStringLiteral("labelSource"))->text();
        opened.type = popup->findChild<QLabel*>(QStringLiteral("labelEventType"))->text();
        opened.time = popup->findChild<QLabel*>(QStringLiteral("labelTime"))->text();
        opened.picture =
            !popup->findChild<QLabel*>(QStringLiteral("m_pLabelShowPic"))->pixmap(Qt::ReturnByValue).isNull();
        if (whileOpen) {
            whileOpen();
        }
        if (popup->isVisible()) {
            popup->findChild<QAbstractButton*>(QStringLiteral("btnExit"))->click();
        }
    };
    // A timer of 0 ms fires only once an event loop runs, here the one that the click starts.
    QTimer::singleShot(0, popup, look);
    QTest::mouseClick(*card, Qt::LeftButton);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return ran && QApplication::activeModalWidget() == nullptr; }, kPopupRunMs))
        << "the pop-up did not run";
    EXPECT_TRUE(messages.Warnings().isEmpty()) << messages.Warnings().join(QLatin1Char('\n')).toStdString();
    return opened;
}

QStringList PagesTest::TakeNotices() {
    QStringList texts;
    for (Glassmoor::CNoticeWindow* notice : uitest::NoticeWindows()) {
        texts << notice->Text();
        notice->close();
    }
    return texts;
}

} // namespace pagestest
