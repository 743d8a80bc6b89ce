#pragma once

// What the tests of the result and detail pages share: the engine over the test site, the coordinator
// and the shared context made as the page dialog makes them, a finished search of the site, the
// notices on screen, and an event pop-up that records what the pages hand it.

#include "EngineFixture.h"
#include "Patrolvista/ui/Public/AlarmPopup/IAlarmPopup.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

namespace Patrolvue {
class CSearchManager;
class CShareDataMgr;
} // namespace Patrolvue

namespace pagestest {

inline constexpr const char* kSearchStart = "2026/03/14 00:00:00";
inline constexpr const char* kSearchEnd = "2026/03/14 23:59:59";

// The pop-up as the pages see it. Its exec runs `whileOpen` from inside its loop, then closes unless
// that closed it.
class CRecordingPopup : public QDialog, public Patrolvue::IAlarmPopup {
    Q_OBJECT
public:
    explicit CRecordingPopup(QWidget* parent);

    void clearEventInfo() override;
    void showPopup() override;
    void setEventInfo(const Patrolvue::tagAlarmPopupInfo& info, kestrix::ICamera* camera, const qint64& start,
                      const qint64& stop) override;
    int exec() override;
    QWidget* widget() override { return this; }

    std::function<void(CRecordingPopup&)> whileOpen;
    int execs = 0;
    bool modalInExec = false;
    Patrolvue::tagAlarmPopupInfo info;
    kestrix::ICamera* camera = nullptr;
    std::string cameraName; // read from the camera while the pop-up was open
    qint64 start = 0;
    qint64 stop = 0;
};

class PagesTest : public enginetest::EngineTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Searches the site's four kinds as the home page does, and stores the search in the shared context.
    void RunSearch(const std::array<int, 4>& counts);
    // The pop-up of a page (its only one).
    static CRecordingPopup* PopupOf(QWidget* page);
    // Clicks card `number` (from 1) of a card list and waits until the pop-up has run.
    static void ClickCard(QWidget* cardList, int number, CRecordingPopup* popup);
    static int CardCount(QWidget* cardList);
    // The texts of the notices on screen; closes them.
    static QStringList TakeNotices();

    std::unique_ptr<QWidget> m_window;
    Patrolvue::CSearchManager* m_coordinator = nullptr;
    Patrolvue::CShareDataMgr* m_shared = nullptr;
};

} // namespace pagestest
