#pragma once

// What the tests of the result and detail pages share: the engine over the test site, the coordinator
// and the shared context made as the page dialog makes them, a finished search of the site, the
// notices on screen, and a look at the event pop-up while a click on a card holds it open.

#include "EngineFixture.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace Patrolvue {
class AlarmPopupDlg;
class CSearchManager;
class CShareDataMgr;
} // namespace Patrolvue

namespace pagestest {

inline constexpr const char* kSearchStart = "2026/03/14 00:00:00";
inline constexpr const char* kSearchEnd = "2026/03/14 23:59:59";

// What the pop-up showed while it was open.
struct OpenedEvent {
    bool modal = false; // it was the application's modal window
    QString source;
    QString type;
    QString time;
    bool picture = false; // it showed a picture, not the failure text
};

// The log line of the clip that the pop-up asks for: the test site's cameras have no recordings.
std::string ClipLine(const std::string& camera, qint64 eventTime);

class PagesTest : public enginetest::EngineTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Searches the site's four kinds as the home page does, and stores the search in the shared context.
    // `adjust` may change the site before it is installed.
    void RunSearch(const std::array<int, 4>& counts, const std::function<void(site::SiteData&)>& adjust = {});
    // The pop-up of a page (its only one).
    static Patrolvue::AlarmPopupDlg* PopupOf(QWidget* page);
    // Clicks card `number` (from 1) of a card list and waits until the pop-up runs. Then runs
    // `whileOpen`, reads what the pop-up shows, closes it unless that closed it, and waits until the
    // pop-up's run has ended. Opening and closing it prints no Qt warning.
    static OpenedEvent ClickCard(QWidget* cardList, int number, Patrolvue::AlarmPopupDlg* popup,
                                 const std::function<void()>& whileOpen = {});
    static int CardCount(QWidget* cardList);
    // Clicks the button of page `page` of a page controller.
    static void ClickPage(QWidget* pager, int page);
    // The texts of the notices on screen; closes them.
    static QStringList TakeNotices();

    std::unique_ptr<QWidget> m_window;
    Patrolvue::CSearchManager* m_coordinator = nullptr;
    Patrolvue::CShareDataMgr* m_shared = nullptr;
};

} // namespace pagestest
