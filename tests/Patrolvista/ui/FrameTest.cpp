/*
 * Tests the frame around the pages, from the entry object that gives the host its widget to the
 * destruction of that widget while workers run. The widget holds the page dialog, which owns the
 * three pages and, for the first host, the coordinator and the shared data. Pages ask for one
 * another by signal, and the dialog shows the page and enters it if it differs from the current
 * one. The tests first emit those signals without a site, then click the real buttons over a
 * simulated one, and last delete the window during a search or a load.
 */
#include "EngineFixture.h"
#include "Patrolvista/logical/SearchLogical/SearchManager.h"
#include "Patrolvista/logical/SearchLogical/ShareDataMgr.h"
#include "Patrolvista/ui/DetailCard.h"
#include "Patrolvista/ui/Patrolvue.h"
#include "Patrolvista/ui/PatrolvueDlg.h"
#include "Patrolvista/ui/PatrolvueInterface.h"
#include "Patrolvista/ui/SearchDetailDlg.h"
#include "Patrolvista/ui/SearchHomeDlg.h"
#include "Patrolvista/ui/SearchResultDlg.h"
#include "Quilvane/WaitWatcher.h"
#include "support/MessageCapture.h"
#include "support/UiFixture.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

using Patrolvue::CPatrolvueDlg;
using Patrolvue::CPatrolvueInterface;
using Patrolvue::CSearchDetailDlg;
using Patrolvue::CSearchHomeDlg;
using Patrolvue::CSearchManager;
using Patrolvue::CSearchResultDlg;
using Patrolvue::CShareDataMgr;

class EntryTest : public uitest::UiTest {};

TEST_F(EntryTest, NamesTheCardAndItsIcon) {
    const CPatrolvueInterface entry;
    EXPECT_EQ(entry.getObjectName(), QStringLiteral("m_PatrolvueBtn"));
    EXPECT_EQ(entry.getAIName(), QStringLiteral("Patrolvue"));
    // A pixmap is null when its file cannot be found or read, so this checks that the address
    // leads to a real picture.
    EXPECT_FALSE(QPixmap(entry.getAIIconUrl()).isNull());
}

// The parent owns the widget and the entries merely point to it. That is why a later parent
// changes nothing, copies give out the same widget, and the end of the last entry does not delete
// it.
TEST_F(EntryTest, MakesOneWidgetThatCopiesShareAndThatOutlivesTheEntry) {
    QWidget first;
    QWidget second;
    auto entry = std::make_unique<CPatrolvueInterface>();
    hearthgate::IAIWidget* widget = entry->getAIWidget(&first);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget(), &first);
    // A second request with another parent must neither make a new widget nor move the old one, as
    // the next line checks.
    EXPECT_EQ(entry->getAIWidget(&second), widget);
    EXPECT_EQ(widget->parentWidget(), &first);

    // Becomes null by itself when the widget is deleted, so it can be asked after the entries have
    // gone.
    const QPointer<hearthgate::IAIWidget> watched(widget);
    {
        CPatrolvueInterface copy(*entry);
        EXPECT_EQ(copy.getAIWidget(&second), widget);
        CPatrolvueInterface assigned;
        assigned = *entry;
        EXPECT_EQ(assigned.getAIWidget(&second), widget);
    }
    entry.reset();
    EXPECT_FALSE(watched.isNull());
}

// Deleting the parent takes the widget with it behind the entry's back. The entry has to notice
// that and make a new one, or it would hand out a pointer to a deleted object.
TEST_F(EntryTest, MakesANewWidgetOnceItsParentHasDeletedTheOldOne) {
    CPatrolvueInterface entry;
    auto parent = std::make_unique<QWidget>();
    const QPointer<hearthgate::IAIWidget> old(entry.getAIWidget(parent.get()));
    parent.reset();
    ASSERT_TRUE(old.isNull());
    QWidget next;
    hearthgate::IAIWidget* widget = entry.getAIWidget(&next);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget(), &next);
}

// A host widget on a window of its own, as the dashboard shows it.
class PageHostTest : public uitest::UiTest {
protected:
    // Finds the dialog and its pages through the object tree, so they must exist once the host is
    // constructed. The window is shown at the end because a page counts as visible only when
    // everything above it is shown.
    void SetUp() override {
        m_window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_window.get());
        m_host = new Patrolvue::CPatrolvue(m_window.get());
        layout->addWidget(m_host);
        m_dialog = m_host->findChild<CPatrolvueDlg*>();
        ASSERT_NE(m_dialog, nullptr);
        m_home = m_dialog->findChild<CSearchHomeDlg*>();
        m_result = m_dialog->findChild<CSearchResultDlg*>();
        m_detail = m_dialog->findChild<CSearchDetailDlg*>();
        ASSERT_TRUE(m_home != nullptr && m_result != nullptr && m_detail != nullptr);
        m_window->show();
    }

    // The page on screen, which must be the page layout's only item.
    QWidget* Shown() const {
        QWidget* shown = nullptr;
        for (QWidget* page : {static_cast<QWidget*>(m_home), static_cast<QWidget*>(m_result),
                              static_cast<QWidget*>(m_detail)}) {
            // Runs through all three pages even after a hit, so that two on screen at once are
            // reported. With none visible, `shown` stays null and the comparison with the layout's
            // widget fails.
            if (page->isVisible()) {
                EXPECT_EQ(shown, nullptr) << "two pages on screen";
                shown = page;
            }
        }
        EXPECT_EQ(m_dialog->layout()->count(), 1);
        EXPECT_EQ(m_dialog->layout()->itemAt(0)->widget(), shown);
        return shown;
    }

    // Owns everything that the plain pointers below refer to; after a reset they must not be used.
    std::unique_ptr<QWidget> m_window;
    Patrolvue::CPatrolvue* m_host = nullptr;
    CPatrolvueDlg* m_dialog = nullptr;
    CSearchHomeDlg* m_home = nullptr;
    CSearchResultDlg* m_result = nullptr;
    CSearchDetailDlg* m_detail = nullptr;
};

TEST_F(PageHostTest, FramesTheDialogAndMakesTheEngineObjectsBeforeThePages) {
    const auto* grid = qobject_cast<QGridLayout*>(m_host->layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(grid->count(), 1);
    EXPECT_EQ(grid->itemAt(0)->widget(), m_dialog);
    EXPECT_EQ(m_dialog->objectName(), QStringLiteral("PatrolvueDlg"));
    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("PatrolvueDlg"));
    EXPECT_EQ(m_dialog->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(m_dialog->layout()->spacing(), 0);

    ASSERT_NE(CSearchManager::Instance(), nullptr);
    ASSERT_NE(CShareDataMgr::Instance(), nullptr);
    EXPECT_EQ(CSearchManager::Instance()->parent(), m_dialog);
    EXPECT_EQ(CShareDataMgr::Instance()->parent(), m_dialog);
    // Children are listed in the order in which they were added, so a smaller index means made
    // earlier. The pages can then rely on the coordinator being there while they are built.
    const QObjectList children = m_dialog->children();
    EXPECT_LT(children.indexOf(CSearchManager::Instance()), children.indexOf(m_home));
    EXPECT_EQ(Shown(), m_home);

    // Deleting the window deletes the dialog and with it both engine objects; Instance() must then
    // give null and not the old address.
    m_window.reset();
    EXPECT_EQ(CSearchManager::Instance(), nullptr);
    EXPECT_EQ(CShareDataMgr::Instance(), nullptr);
}

// The second host finds the objects of the first and uses them. Since they remain children of the
// first dialog, the end of the second host must leave them alone.
TEST_F(PageHostTest, ASecondHostSharesTheEngineObjectsAndLeavesThemToTheFirst) {
    QPointer<CSearchManager> coordinator(CSearchManager::Instance());
    QPointer<CShareDataMgr> shared(CShareDataMgr::Instance());
    {
        QWidget window;
        Patrolvue::CPatrolvue second(&window);
        EXPECT_EQ(CSearchManager::Instance(), coordinator);
    }
    EXPECT_FALSE(coordinator.isNull());
    EXPECT_FALSE(shared.isNull());
    EXPECT_EQ(coordinator->parent(), m_dialog);
}

// The refresh flag serves as the witness: it starts as true and is cleared when the result page is
// entered. A flag that stays true after a request shows that the page was not entered again.
TEST_F(PageHostTest, SwitchesAsThePagesAskAndEntersAPageOnlyWhenItChanges) {
    EXPECT_TRUE(m_result->m_bNeedRefresh);
    emit m_home->signalChangePage(Patrolvue::ResultPage);
    EXPECT_EQ(Shown(), m_result);
    EXPECT_FALSE(m_result->m_bNeedRefresh) << "the result page was not entered";

    // A new search marks the rows for reloading; asking for the page on screen does not enter it again.
    emit m_home->signalReSearch();
    EXPECT_TRUE(m_result->m_bNeedRefresh);
    emit m_result->signalChangePage(Patrolvue::ResultPage);
    EXPECT_TRUE(m_result->m_bNeedRefresh);

    emit m_result->signalChangePage(Patrolvue::DetailPage);
    EXPECT_EQ(Shown(), m_detail);
    emit m_detail->signalChangePage(Patrolvue::ResultPage);
    EXPECT_EQ(Shown(), m_result);
    EXPECT_FALSE(m_result->m_bNeedRefresh);
    emit m_result->signalChangePage(Patrolvue::HomePage);
    EXPECT_EQ(Shown(), m_home);
}

// The page types as the pages ask for them, each from another page.
TEST_F(PageHostTest, EachPageTypeShowsItsPage) {
    const struct {
        int type;
        QWidget* page;
    } pages[] = {{2, m_result}, {3, m_detail}, {1, m_home}, {3, m_detail}, {2, m_result}, {1, m_home}};
    // The six steps cover each move between two different pages once: 1 to 2, 2 to 3, 3 to 1, 1 to
    // 3, 3 to 2 and 2 to 1. The types are written as numbers, which pins their values.
    for (const auto& [type, page] : pages) {
        m_dialog->onChangePage(type);
        EXPECT_EQ(Shown(), page) << type;
    }
}

TEST_F(PageHostTest, AnUnknownPageIsRememberedButShowsNothingNew) {
    emit m_home->signalChangePage(Patrolvue::ResultPage);
    // Sets the refresh flag again, so that finding it cleared at the end proves a new entry.
    m_dialog->onHomeReSearch();
    // No page has this type. The result page stays on screen, yet the dialog now remembers 7 as
    // the current type.
    m_dialog->onChangePage(7);
    EXPECT_EQ(Shown(), m_result);
    // The result page counts as left, so asking for it enters it again.
    m_dialog->onChangePage(Patrolvue::ResultPage);
    EXPECT_EQ(Shown(), m_result);
    EXPECT_FALSE(m_result->m_bNeedRefresh);
}

TEST_F(PageHostTest, TheButtonsOfTheFrameChangeNothing) {
    // Starts from a page other than home, so that a button that led back to the first page would
    // be noticed.
    emit m_home->signalChangePage(Patrolvue::DetailPage);
    m_host->onCloseBtnClicked();
    m_host->onConfigBtnClicked();
    m_host->onMinmumBtnClicked();
    m_host->saveState();
    m_host->readState();
    EXPECT_TRUE(m_host->isVisible());
    EXPECT_EQ(Shown(), m_detail);
}

// The whole page dialog over a site: the home page's inspection, the results, and a device that goes.
class PageDialogTest : public enginetest::EngineTest {
protected:
    // Translations and skin come before the entry makes its widget. Two events of each of the four
    // kinds give the eight cards counted later, and the start is set to the day of the searches.
    void SetUp() override {
        EngineTest::SetUp();
        uitest::InstallTranslationsAndSkin();
        InstallSite({2, 2, 2, 2});
        m_window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_window.get());
        layout->addWidget(m_entry.getAIWidget(m_window.get()));
        m_window->show();
        m_dialog = m_window->findChild<CPatrolvueDlg*>();
        ASSERT_NE(m_dialog, nullptr);
        m_home = m_dialog->findChild<CSearchHomeDlg*>();
        m_result = m_dialog->findChild<CSearchResultDlg*>();
        m_detail = m_dialog->findChild<CSearchDetailDlg*>();
        m_home->findChild<QDateTimeEdit*>(QStringLiteral("m_pDateTime"))
            ->setDateTime(QDateTime(QDate(2026, 3, 14), QTime(0, 0)));
    }
    QPushButton* HomeButton(const char* name) const {
        return m_home->findChild<QPushButton*>(QLatin1String(name));
    }
    // Runs the home page's inspection to its end.
    void Inspect() const {
        // The home page's second button has two roles: it cancels while the inspection runs and
        // opens the details afterwards. It is therefore expected to be enabled right after the
        // click, and the search button coming back marks the end.
        QTest::mouseClick(HomeButton("m_pBtnSearch"), Qt::LeftButton);
        EXPECT_TRUE(HomeButton("m_pBtnCancel")->isEnabled()) << "the cancel button";
        QTRY_VERIFY_WITH_TIMEOUT(HomeButton("m_pBtnSearch")->isEnabled(), 20000);
    }
    // Counts the cards in the object tree whether or not they are visible, so the number holds
    // while another page is on screen.
    int ResultCards() const {
        return static_cast<int>(m_result->findChildren<Patrolvue::CDetailCard*>().size());
    }

    // Declared before the window and so destroyed after it; the widget goes with its parent while
    // the entry still exists.
    CPatrolvueInterface m_entry;
    std::unique_ptr<QWidget> m_window;
    CPatrolvueDlg* m_dialog = nullptr;
    CSearchHomeDlg* m_home = nullptr;
    CSearchResultDlg* m_result = nullptr;
    CSearchDetailDlg* m_detail = nullptr;
};

// The detail page tells the dialog that the searched device has gone while the home page is on screen:
// the result rows go, and the home page's details stay closed until the next inspection.
TEST_F(PageDialogTest, ADeviceThatGoesClosesTheResultsOnEveryPage) {
    Inspect();
    ASSERT_TRUE(HomeButton("m_pBtnCancel")->isEnabled()) << "the details button";
    QTest::mouseClick(HomeButton("m_pBtnCancel"), Qt::LeftButton);
    ASSERT_TRUE(m_result->isVisible());
    EXPECT_EQ(ResultCards(), 8);
    emit m_result->signalChangePage(Patrolvue::HomePage);
    ASSERT_TRUE(m_home->isVisible());

    // The effects are checked straight after the signal, without waiting, so the dialog has to
    // clear the rows and close the details within this call.
    emit m_detail->signalDeviceRemoved();
    EXPECT_FALSE(HomeButton("m_pBtnCancel")->isEnabled());
    EXPECT_EQ(ResultCards(), 0);

    // The closed state must not be final: a new inspection has results of its own and opens the
    // details again.
    Inspect();
    EXPECT_TRUE(HomeButton("m_pBtnCancel")->isEnabled()) << "the details button of the new inspection";
}

// Every way from page to page, each through its own button: the details after an inspection, view more
// of a kind and the two back buttons.
TEST_F(PageDialogTest, EachPagesButtonsLeadWhereTheyShould) {
    Inspect();
    // Looks for the common base class, so it does not matter which kind of button a page uses. A
    // missing button is reported by name instead of crashing the click.
    const auto click = [](QWidget* page, const char* button) {
        auto* found = page->findChild<QAbstractButton*>(QLatin1String(button));
        ASSERT_NE(found, nullptr) << button;
        QTest::mouseClick(found, Qt::LeftButton);
    };
    // The steps form a chain and their order matters: each begins on the page where the one before
    // ended, and the last leads back home.
    const struct {
        const char* from;
        std::function<void()> trigger;
        QWidget* to;
    } switches[] = {
        {"home, details", [&] { click(m_home, "m_pBtnCancel"); }, m_result},
        {"result, view more",
         [&] { click(m_result->findChild<QWidget*>(QStringLiteral("m_pStreetIntro")), "m_pBtnViewMore"); },
         m_detail},
        {"detail, back", [&] { click(m_detail, "m_pBtnBack"); }, m_result},
        {"result, back", [&] { click(m_result, "m_pBtnBack"); }, m_home},
    };
    // Checks all three pages after each step, so a page left visible beside the right one fails as
    // well.
    for (const auto& step : switches) {
        SCOPED_TRACE(step.from);
        step.trigger();
        for (QWidget* page : {static_cast<QWidget*>(m_home), static_cast<QWidget*>(m_result),
                              static_cast<QWidget*>(m_detail)}) {
            EXPECT_EQ(page->isVisible(), page == step.to);
        }
    }
}

// The program closes while the engine works: the workers must have ended before what they report to
// goes, or a worker's thread would be destroyed while it runs.
class ClosingTest : public enginetest::EngineTest {
protected:
    // Asking the entry for its widget builds the dialog and thereby the coordinator, so Instance()
    // is read only after that. The conditions are filled in by hand, since no page starts the
    // search here.
    void SetUp() override {
        EngineTest::SetUp();
        uitest::InstallTranslationsAndSkin();
        InstallSite({6, 6, 6, 6}, 60000);
        m_window = std::make_unique<QWidget>();
        m_entry.getAIWidget(m_window.get());
        m_window->show();
        m_coordinator = CSearchManager::Instance();
        ASSERT_NE(m_coordinator, nullptr);
        m_coordinator->reset();
        for (int kind = Patrolvue::kFirstSearchKind; kind <= Patrolvue::kLastSearchKind; ++kind) {
            m_coordinator->addSearchCondition(Condition(kind));
        }
    }

    CPatrolvueInterface m_entry;
    std::unique_ptr<QWidget> m_window;
    // Turns null when the coordinator is deleted with the window, which a plain pointer could not
    // show.
    QPointer<CSearchManager> m_coordinator;
};

TEST_F(ClosingTest, DuringASearch) {
    // Set up before the search, so that warnings which Qt prints while the threads are stopped and
    // the objects deleted are caught too.
    const testsupport::MessageCapture messages;
    QSignalSpy progress(m_coordinator.data(), &CSearchManager::signalProgressChange);
    m_coordinator->startAllThreads();
    // A first progress signal proves that the workers are running; closing earlier might only test
    // threads that had not begun.
    ASSERT_TRUE(progress.wait(10000));
    m_window.reset();
    EXPECT_TRUE(m_coordinator.isNull());
    EXPECT_TRUE(messages.Warnings().isEmpty()) << messages.Warnings().join('\n').toStdString();
}

TEST_F(ClosingTest, DuringALoadBehindTheWaitDialog) {
    const testsupport::MessageCapture messages;
    auto* watcher = Quilvane::CUiSingleton<Quilvane::CWaitWatcher>::GetInstance();
    // The load does not return until it ends, so the closing has to come from the wait dialog's
    // own event loop. The signal that the dialog is shown starts a timer, and the timer deletes
    // the window.
    const QMetaObject::Connection close =
        QObject::connect(watcher, &Quilvane::CWaitWatcher::signalDialogShown, m_window.get(), [this] {
            // Closed once the workers are inside their device tasks.
            QTimer::singleShot(100, m_window.get(), [this] { m_window.reset(); });
        });
    // The coordinator is deleted while this call of its own is still running. The call must then
    // come back with false and must not touch its members after the wait.
    EXPECT_FALSE(m_coordinator->searchAndLoadWithWaitDialog());
    // The watcher is shared and outlives the test, so the connection is taken off in case the
    // window was not deleted.
    QObject::disconnect(close);
    EXPECT_EQ(m_window, nullptr);
    EXPECT_TRUE(m_coordinator.isNull());
    EXPECT_TRUE(messages.Warnings().isEmpty()) << messages.Warnings().join('\n').toStdString();
}

// The host may take the module away while a page that is being entered runs its wait dialog.
TEST_F(ClosingTest, WhileAPageIsEnteredBehindItsWaitDialog) {
    auto* watcher = Quilvane::CUiSingleton<Quilvane::CWaitWatcher>::GetInstance();
    // A timer of zero puts the deletion off to the next turn of the event loop, so the signal has
    // been delivered before the window goes. The timer hangs on the application and not on the
    // window that it deletes.
    const QMetaObject::Connection close =
        QObject::connect(watcher, &Quilvane::CWaitWatcher::signalDialogShown, m_window.get(),
                         [this] { QTimer::singleShot(0, qApp, [this] { m_window.reset(); }); });
    auto* dialog = m_window->findChild<CPatrolvueDlg*>();
    ASSERT_NE(dialog, nullptr);
    // Entering the result page starts a load behind the wait dialog, and the window goes in the
    // middle of it. Both the page and the dialog must return from this call without using
    // themselves again; `dialog` is not valid afterwards.
    dialog->onChangePage(Patrolvue::ResultPage);
    QObject::disconnect(close);
    EXPECT_EQ(m_window, nullptr);
    EXPECT_TRUE(m_coordinator.isNull());
}

} // namespace
