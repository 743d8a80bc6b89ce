// Every step that runs behind a wait dialog or a modal window, interrupted at each of its points by each
// thing that can happen meanwhile: the searched device or its area goes, the operator cancels, the
// device fails, the program is told to quit. Afterwards the pages show only what is true, no dialog is
// left open, and the next attempt works.

#include "Glassmoor/ErrorTexts.h"
#include "Linkwright/CommError.h"
#include "Linkwright/DeviceRegistry.h"
#include "Nimbrel/PageController.h"
#include "PagesFixture.h"
#include "Patrolvista/logical/SearchLogical/ExportThread.h"
#include "Patrolvista/logical/SearchLogical/SearchManager.h"
#include "Patrolvista/logical/SearchLogical/ShareDataMgr.h"
#include "Patrolvista/ui/DetaiCardList.h"
#include "Patrolvista/ui/DetailCard.h"
#include "Patrolvista/ui/ExportExcelWidget.h"
#include "Patrolvista/ui/PageType.h"
#include "Patrolvista/ui/PatrolvueDlg.h"
#include "Patrolvista/ui/Public/AlarmPopup/AlarmPopupDlg.h"
#include "Patrolvista/ui/SearchDetailDlg.h"
#include "Patrolvista/ui/SearchResultDlg.h"
#include "Quilvane/ProgressDialogWithClose.h"
#include "Site/Site.h"
#include "support/RequestLines.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <map>
#include <mutex>
#include <ostream>

namespace {

using linkwright::DeviceReply;
using linkwright::DeviceRequest;
using Patrolvue::CSearchDetailDlg;
using Patrolvue::CSearchResultDlg;

enum class Step { ResultLoad, DetailFilter, PageChange, ExportLoad, Chooser, FolderDialog, Popup };
// Where in the step the action comes: at its first device request, while a request in its middle is
// held, where its second phase begins, just after its last request has been answered; or, for a window
// that waits for the operator, while it is open.
enum class Point { First, Held, Between, Last, Open };
enum class Action { RemoveDevice, RemoveArea, Cancel, FailDevice, Quit };

struct SweepCase {
    Step step;
    Point point;
    Action action;
};

const char* NameOf(Step step) {
    static const std::map<Step, const char*> names = {{Step::ResultLoad, "ResultLoad"},
                                                      {Step::DetailFilter, "DetailFilter"},
                                                      {Step::PageChange, "PageChange"},
                                                      {Step::ExportLoad, "ExportLoad"},
                                                      {Step::Chooser, "Chooser"},
                                                      {Step::FolderDialog, "Folder"},
                                                      {Step::Popup, "Popup"}};
    return names.at(step);
}
const char* NameOf(Point point) {
    static const std::map<Point, const char*> names = {{Point::First, "First"},
                                                       {Point::Held, "Held"},
                                                       {Point::Between, "Between"},
                                                       {Point::Last, "Last"},
                                                       {Point::Open, "Open"}};
    return names.at(point);
}
const char* NameOf(Action action) {
    static const std::map<Action, const char*> names = {{Action::RemoveDevice, "RemoveDevice"},
                                                        {Action::RemoveArea, "RemoveArea"},
                                                        {Action::Cancel, "Cancel"},
                                                        {Action::FailDevice, "FailDevice"},
                                                        {Action::Quit, "Quit"}};
    return names.at(action);
}

// Names the case in the test's listing.
void PrintTo(const SweepCase& c, std::ostream* out) {
    *out << NameOf(c.step) << " " << NameOf(c.point) << " " << NameOf(c.action);
}

// What the site holds: one device, and kind 4 with two detail pages of events.
constexpr std::array<int, 4> kCounts = {3, 3, 3, 25};
constexpr int kTotal = 34;
constexpr int kSelectedKind = Patrolvue::SearchKindAccess;
constexpr int kStepWaitMs = 20000;

bool IsDownload(const DeviceRequest& request) {
    return request.kind == linkwright::RequestKind::Download;
}
bool IsResult(const DeviceRequest& request) {
    return request.line.starts_with(testsupport::kResultLine);
}

class StepSweep : public pagestest::PagesTest, public ::testing::WithParamInterface<SweepCase> {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        m_window->show();
        m_target = m_folder.filePath(QStringLiteral("target"));
        QDir().mkpath(m_target);
    }
    void TearDown() override {
        m_device->SetHook({});
        PagesTest::TearDown();
    }

    // A finished search of the site, as the home page leaves it, and the page host over it.
    void Arrange() {
        InstallSite(kCounts, 0, [this](site::SiteData& data) { m_site = data; });
        m_shared->setSearchTime(QString::fromLatin1(pagestest::kSearchStart),
                                QString::fromLatin1(pagestest::kSearchEnd));
        m_shared->setDeviceId(enginetest::kDeviceId);
        m_shared->setSelectedKind(kSelectedKind);
        Search();
        if (m_host.isNull()) {
            m_host = new Patrolvue::CPatrolvueDlg(m_window.get());
            m_host->resize(m_window->size());
            m_host->show();
        }
    }
    void Search() {
        m_coordinator->reset();
        for (int kind = Patrolvue::kFirstSearchKind; kind <= Patrolvue::kLastSearchKind; ++kind) {
            m_coordinator->addSearchCondition(Condition(kind));
        }
        ASSERT_TRUE(m_coordinator->searchAndLoadWithWaitDialog());
        if (!m_host.isNull()) {
            m_host->onHomeReSearch();
        }
    }

    CSearchResultDlg* ResultPage() const { return m_host->findChild<CSearchResultDlg*>(); }
    CSearchDetailDlg* DetailPage() const { return m_host->findChild<CSearchDetailDlg*>(); }
    int ResultCards() const {
        int cards = 0;
        for (Patrolvue::CDetaiCardList* list : ResultPage()->findChildren<Patrolvue::CDetaiCardList*>()) {
            cards += CardCount(list);
        }
        return cards;
    }
    QWidget* DetailCards() const {
        return DetailPage()->findChild<Patrolvue::CDetaiCardList*>(QStringLiteral("m_pFrameResult"));
    }
    nimbrel::CPageController* Pager() const {
        return DetailPage()->findChild<nimbrel::CPageController*>(QStringLiteral("m_pWidgetPage"));
    }
    QString Count(QWidget* page) const {
        return page->findChild<QLabel*>(QStringLiteral("m_pLabelAbnormal"))->text();
    }
    bool ExportBarShown() const {
        return DetailPage()
            ->findChild<QWidget*>(QStringLiteral("m_pWidgetExport"))
            ->isVisibleTo(DetailPage());
    }
    Patrolvue::CExportExcelWidget* Chooser() const {
        return DetailPage()->findChild<Patrolvue::CExportExcelWidget*>();
    }
    Quilvane::ProgressDialogWithClose* Progress() const {
        return DetailPage()->findChild<Quilvane::ProgressDialogWithClose*>();
    }
    QStringList Workbooks() const {
        return QDir(m_target).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    }

    // Brings the host to where the step begins.
    void Prepare(Step step) {
        m_host->onChangePage(Patrolvue::HomePage);
        if (step == Step::Popup) {
            m_host->onChangePage(Patrolvue::ResultPage);
        } else if (step != Step::ResultLoad && step != Step::DetailFilter) {
            m_host->onChangePage(Patrolvue::DetailPage);
        }
    }

    // Runs the step; `whileOpen` runs while its window waits for the operator (the steps without one
    // ignore it). Returns once the step has ended.
    void Run(Step step, const std::function<void()>& whileOpen) {
        switch (step) {
        case Step::ResultLoad:
            m_host->onChangePage(Patrolvue::ResultPage);
            break;
        case Step::DetailFilter:
            m_host->onChangePage(Patrolvue::DetailPage);
            break;
        case Step::PageChange:
            ChoosePage(2);
            break;
        case Step::ExportLoad:
            Export({}, {});
            break;
        case Step::Chooser:
            Export(whileOpen, {});
            break;
        case Step::FolderDialog:
            Export({}, whileOpen);
            break;
        case Step::Popup: {
            auto* cards = ResultPage()->findChild<QWidget*>(QStringLiteral("m_pAccessCards"));
            const QPointer<Patrolvue::AlarmPopupDlg> popup = PopupOf(ResultPage());
            m_popupClosedByPage = false;
            const auto actThenLook = [&] {
                if (whileOpen) {
                    whileOpen();
                    // What the pages make of a removal has been made once the posted events are through.
                    QCoreApplication::sendPostedEvents();
                    m_popupClosedByPage = popup.isNull() || !popup->isVisible();
                }
            };
            const pagestest::OpenedEvent opened = ClickCard(cards, 1, popup, actThenLook);
            m_popupOpened = opened.modal && !opened.source.isEmpty();
            break;
        }
        }
    }
    // Opens the first event of the row again and closes it as soon as it runs. X may refuse the focus
    // to a pop-up shown again this soon after it closed, so this does not wait for the focus as the
    // first opening does.
    void OpenAgain() {
        Patrolvue::AlarmPopupDlg* popup = PopupOf(ResultPage());
        auto* cards = ResultPage()->findChild<QWidget*>(QStringLiteral("m_pAccessCards"));
        auto look = std::make_shared<std::function<void()>>();
        *look = [this, popup, look] {
            if (QApplication::activeModalWidget() != popup) {
                QTimer::singleShot(5, popup, *look);
                return;
            }
            m_popupOpened = !popup->findChild<QLabel*>(QStringLiteral("labelSource"))->text().isEmpty();
            popup->findChild<QAbstractButton*>(QStringLiteral("btnExit"))->click();
        };
        QTimer::singleShot(0, popup, *look);
        for (Patrolvue::CDetailCard* card : cards->findChildren<Patrolvue::CDetailCard*>()) {
            if (card->getRecordNumber() == 1) {
                QTest::mouseClick(card, Qt::LeftButton);
            }
        }
        QTRY_VERIFY(m_popupOpened && QApplication::activeModalWidget() == nullptr);
        *look = [] {};
    }
    void ChoosePage(int page) const { ClickPage(Pager(), page); }
    // The export road as the operator takes it: the button, the first range, Export, the folder.
    void Export(const std::function<void()>& chooserOpen, const std::function<void()>& folderOpen) {
        QTest::mouseClick(DetailPage()->findChild<QToolButton*>(QStringLiteral("m_pToolExport")),
                          Qt::LeftButton);
        Patrolvue::CExportExcelWidget* chooser = Chooser();
        if (chooserOpen) {
            chooserOpen();
        }
        if (m_host.isNull() || m_chooserClosed) {
            return;
        }
        if (QRadioButton* first = chooser->findChildren<QRadioButton*>().value(0)) {
            first->setChecked(true);
        }
        const QString folder = m_target;
        auto answer = std::make_shared<std::function<void()>>();
        *answer = [answer, folder, folderOpen] {
            QPointer<QFileDialog> dialog;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* found = qobject_cast<QFileDialog*>(widget);
                    found != nullptr && found->isVisible()) {
                    dialog = found;
                }
            }
            if (dialog.isNull()) {
                QTimer::singleShot(5, qApp, *answer);
                return;
            }
            if (folderOpen) {
                folderOpen();
            }
            if (dialog.isNull() || !dialog->isVisible()) {
                return;
            }
            dialog->setDirectory(folder);
            QMetaObject::invokeMethod(dialog.data(), "accept");
        };
        QTimer::singleShot(0, qApp, *answer);
        // Clicked as the operator would; a chooser that went with its page may still be reached.
        chooser->findChild<QPushButton*>(QStringLiteral("m_pExport"))->click();
        // Whatever the road did not ask for must not stay waiting for a dialog.
        *answer = [] {};
    }

    // The action itself, on the GUI thread.
    void Act(Action action) {
        switch (action) {
        case Action::RemoveDevice:
            for (int channel = 1; channel <= enginetest::kCameraCount; ++channel) {
                site::CSite::Instance().RemoveCamera("camera:" + std::string(enginetest::kDeviceId) + "/" +
                                                     std::to_string(channel));
            }
            break;
        case Action::RemoveArea: {
            // The client reads its areas anew without the device's area; the device itself stays.
            site::SiteData site = m_site;
            site.areas.clear();
            site::CSite::Instance().Install(site);
            linkwright::CDeviceRegistry::Instance().Register(enginetest::kDeviceId, m_device);
            break;
        }
        case Action::Cancel:
            Cancel();
            break;
        case Action::FailDevice:
            break;
        case Action::Quit:
            QCoreApplication::exit(0);
            break;
        }
    }
    // The operator closes the window in front: the wait dialog, the progress dialog, the pop-up, the
    // folder dialog or the chooser.
    void Cancel() {
        QWidget* front = QApplication::activeModalWidget();
        if (auto* popup = qobject_cast<Patrolvue::AlarmPopupDlg*>(front)) {
            popup->findChild<QAbstractButton*>(QStringLiteral("btnExit"))->click();
        } else if (auto* folder = qobject_cast<QFileDialog*>(front)) {
            folder->reject();
        } else if (Progress() != nullptr && Progress()->isVisible()) {
            QTest::mouseClick(Progress()->GetCloseBtn(), Qt::LeftButton);
        } else if (!m_host.isNull() && Chooser()->isVisible()) {
            Chooser()->hide();
            m_chooserClosed = true;
        } else {
            // The wait dialog's close button, also before the dialog has come up.
            QMetaObject::invokeMethod(m_coordinator, "onCancelSearch");
        }
    }

    // Runs the step untouched and notes what its device requests off the GUI thread were, in order:
    // 0 search, 1 result, 2 picture.
    void DryRun(Step step) {
        auto mutex = std::make_shared<std::mutex>();
        auto kinds = std::make_shared<std::vector<int>>();
        Prepare(step);
        m_device->SetHook([mutex, kinds](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
            if (QThread::currentThread() != qApp->thread()) {
                std::lock_guard lock(*mutex);
                kinds->push_back(IsDownload(request) ? 2 : (IsResult(request) ? 1 : 0));
            }
            return std::nullopt;
        });
        Run(step, {});
        QTRY_VERIFY_WITH_TIMEOUT(!Progress()->isVisible(), kStepWaitMs);
        m_device->SetHook({});
        TakeNotices();
        std::lock_guard lock(*mutex);
        m_kinds = *kinds;
    }
    // The number (from 1) of the request at which the point lies.
    int RequestOf(Step step, Point point) const {
        const auto firstOf = [this](int kind) {
            for (std::size_t i = 0; i < m_kinds.size(); ++i) {
                if (m_kinds[i] == kind) {
                    return static_cast<int>(i) + 1;
                }
            }
            return 0;
        };
        const int all = static_cast<int>(m_kinds.size());
        // The export's load is what comes before the export worker's first picture.
        const int load = step == Step::ExportLoad ? firstOf(2) - 1 : all;
        switch (point) {
        case Point::First:
            return 1;
        case Point::Held:
            return (load + 1) / 2;
        case Point::Between:
            return firstOf(step == Step::DetailFilter ? 1 : 2);
        case Point::Last:
            return load;
        case Point::Open:
            return 0;
        }
        return 0;
    }

    site::SiteData m_site;
    QPointer<Patrolvue::CPatrolvueDlg> m_host;
    QString m_target;
    std::vector<int> m_kinds;
    bool m_popupOpened = false;
    // The pop-up had gone by the time the action that it was open for was through.
    bool m_popupClosedByPage = false;
    bool m_chooserClosed = false;
};

TEST_P(StepSweep, LeavesOnlyWhatIsTrueAndTheNextAttemptWorks) {
    const SweepCase c = GetParam();
    Arrange();
    const bool modal = c.point == Point::Open;
    int at = 0;
    if (!modal) {
        DryRun(c.step);
        at = RequestOf(c.step, c.point);
        ASSERT_GT(at, 0) << "the step has no such point";
        // The dry run has changed the pages; the step starts again from a fresh search.
        Search();
        EXPECT_EQ(Workbooks().size(), c.step == Step::ExportLoad ? 1U : 0U);
        for (const QString& name : Workbooks()) {
            QFile::remove(QDir(m_target).filePath(name));
        }
    }

    auto acted = std::make_shared<std::atomic<bool>>(false);
    auto failing = std::make_shared<std::atomic<bool>>(false);
    auto count = std::make_shared<std::atomic<int>>(0);
    const auto act = [this, c, acted] {
        Act(c.action);
        *acted = true;
    };
    Prepare(c.step);
    if (!modal) {
        m_device->SetHook([=, this](int, const DeviceRequest& request) -> std::optional<DeviceReply> {
            const DeviceReply offline{
                false, {}, {Glassmoor::ErrorModule::kCommunication, linkwright::CommError::kDeviceOffline}};
            if (*failing) {
                return offline;
            }
            if (QThread::currentThread() == qApp->thread() || ++*count != at) {
                return std::nullopt;
            }
            if (c.action == Action::FailDevice) {
                *failing = true;
                *acted = true;
                return offline;
            }
            if (c.point == Point::Last) {
                const DeviceReply reply = m_device->Forward(request);
                QMetaObject::invokeMethod(qApp, act, Qt::BlockingQueuedConnection);
                return reply;
            }
            QMetaObject::invokeMethod(qApp, act, Qt::BlockingQueuedConnection);
            return std::nullopt;
        });
    }
    Run(c.step, modal ? std::function<void()>(act) : std::function<void()>());
    // The action came, at its point.
    QTRY_VERIFY_WITH_TIMEOUT(*acted, kStepWaitMs);
    m_device->SetHook({});

    if (c.action == Action::Quit) {
        // The quit is spent as the program's own loop would spend it; then the program closes its
        // windows, and whatever ran goes with them.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        delete m_host.data();
        EXPECT_TRUE(m_host.isNull());
    }
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, kStepWaitMs);
    // An export worker tells its outcome when it has ended.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->findChildren<Patrolvue::CExportThread*>().isEmpty(), kStepWaitMs);
    // Whether the client's areas came back without the device's cameras is told as the event loop turns.
    QCoreApplication::sendPostedEvents();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(qobject_cast<QDialog*>(widget) != nullptr && widget->isVisible())
            << "a dialog stays open: " << widget->metaObject()->className();
    }
    const QStringList notices = TakeNotices();
    const bool exported = std::any_of(notices.begin(), notices.end(), [](const QString& text) {
        return text.endsWith(QLatin1String(".xlsx"));
    });
    const bool pictures = notices.contains(QStringLiteral("Some event pictures could not be downloaded."));

    if (!m_host.isNull()) {
        // No card stands without its count.
        if (ResultCards() > 0) {
            EXPECT_EQ(Count(ResultPage()), QStringLiteral("Anomalies found : %1").arg(kTotal));
        }
        if (CardCount(DetailCards()) > 0) {
            EXPECT_EQ(Count(DetailPage()), QStringLiteral("Anomalies found : %1").arg(kCounts[3]));
        }
        switch (c.action) {
        case Action::RemoveDevice:
        case Action::RemoveArea:
            EXPECT_EQ(ResultCards(), 0) << "a card of the gone device";
            EXPECT_EQ(CardCount(DetailCards()), 0) << "a card of the gone device";
            EXPECT_FALSE(ExportBarShown());
            EXPECT_FALSE(Chooser()->isVisible());
            EXPECT_FALSE(exported) << "an export of a cleared page reported success";
            if (c.step == Step::Popup) {
                EXPECT_TRUE(m_popupClosedByPage) << "the event of the gone device stays open";
            }
            break;
        case Action::Cancel:
        case Action::FailDevice:
            // A device that fails under the export worker leaves the pictures' addresses in the workbook,
            // which is then complete.
            if (c.step != Step::ResultLoad && c.step != Step::DetailFilter && c.step != Step::PageChange &&
                c.step != Step::Popup && !(c.action == Action::FailDevice && c.point == Point::Between)) {
                EXPECT_FALSE(exported) << "a cancelled or failed export reported success";
                EXPECT_TRUE(Workbooks().isEmpty() || c.point == Point::Between)
                    << Workbooks().join(' ').toStdString();
            }
            if (c.step == Step::ResultLoad && !pictures) {
                EXPECT_EQ(ResultCards(), 0) << notices.join('\n').toStdString();
            }
            if (c.step == Step::DetailFilter && !pictures) {
                EXPECT_EQ(CardCount(DetailCards()), 0) << notices.join('\n').toStdString();
            }
            if (c.step == Step::PageChange && !pictures) {
                EXPECT_EQ(CardCount(DetailCards()), CSearchDetailDlg::kPageSize) << "the old page stays";
                EXPECT_EQ(Pager()->GetCurrentPage(), 1U) << "and so does its number";
            }
            if (c.action == Action::Cancel && !modal) {
                EXPECT_FALSE(pictures) << "a cancel reported as a failure of pictures";
                EXPECT_EQ(notices.size(), 1) << notices.join('\n').toStdString();
                EXPECT_TRUE(notices.contains(QStringLiteral("The search was cancelled.")) ||
                            notices.contains(QStringLiteral("The export was cancelled.")))
                    << notices.join('\n').toStdString();
            }
            break;
        case Action::Quit:
            break;
        }
    }

    // The next attempt: after a cancel or a failure as the operator makes it; with the device back and a
    // new search where it was removed; in a program started again where it quit.
    for (const QString& name : Workbooks()) {
        QFile::remove(QDir(m_target).filePath(name));
    }
    if (c.action != Action::Cancel && c.action != Action::FailDevice) {
        Arrange();
    }
    m_chooserClosed = false;
    Prepare(c.step);
    m_popupOpened = false;
    if (c.step == Step::Popup) {
        OpenAgain();
    } else {
        Run(c.step, {});
    }
    QTRY_VERIFY_WITH_TIMEOUT(!Progress()->isVisible(), kStepWaitMs);
    const QStringList after = TakeNotices();
    switch (c.step) {
    case Step::ResultLoad:
        EXPECT_EQ(ResultCards(), 3 * 3 + 4);
        break;
    case Step::DetailFilter:
        EXPECT_EQ(CardCount(DetailCards()), CSearchDetailDlg::kPageSize);
        break;
    case Step::PageChange:
        EXPECT_EQ(CardCount(DetailCards()), kCounts[3] - CSearchDetailDlg::kPageSize);
        EXPECT_EQ(Pager()->GetCurrentPage(), 2U);
        break;
    case Step::ExportLoad:
    case Step::Chooser:
    case Step::FolderDialog:
        EXPECT_EQ(Workbooks().size(), 1U) << after.join('\n').toStdString();
        break;
    case Step::Popup:
        EXPECT_TRUE(m_popupOpened);
        break;
    }
}

std::vector<SweepCase> AllCases() {
    std::vector<SweepCase> cases;
    const Action all[] = {Action::RemoveDevice, Action::RemoveArea, Action::Cancel, Action::FailDevice,
                          Action::Quit};
    for (const Step step : {Step::ResultLoad, Step::DetailFilter, Step::PageChange, Step::ExportLoad}) {
        for (const Point point : {Point::First, Point::Held, Point::Between, Point::Last}) {
            for (const Action action : all) {
                cases.push_back({step, point, action});
            }
        }
    }
    // A window that waits for the operator makes no device request to fail.
    for (const Step step : {Step::Chooser, Step::FolderDialog, Step::Popup}) {
        for (const Action action : all) {
            if (action != Action::FailDevice) {
                cases.push_back({step, Point::Open, action});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryStepPointAndAction, StepSweep, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<SweepCase>& each) {
                             return std::string(NameOf(each.param.step)) + "_" + NameOf(each.param.point) +
                                    "_" + NameOf(each.param.action);
                         });

} // namespace
