/*
 * Drives the dashboard window with random operator actions while simulated devices fail, stall or
 * disappear, and then checks that a search still gives the right answer. A chain of single-shot
 * timers calls Step, which changes a device, restarts the window or lets Take draw one weighted
 * action from a list built from what is on screen. Because the next step is scheduled before the
 * action runs, the chain also goes on inside the event loops of dialogs. When the actions are used
 * up or a dialog is stuck, WindDown answers what is open and quits the loop, and Run then returns
 * the failure or goes on to CheckSearch.
 */
#include "SoakRun.h"

#include "Dashboard/DashboardWindow.h"
#include "Dashboard/ModuleLoader.h"
#include "Linkwright/DeviceRegistry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace soak {

using namespace dashboard::walk;

namespace {

// Between two actions: from at once, which races the previous action, to a pause that lets it go on.
constexpr int kMaxGapMs = 200;
// What the operator gives a running search or an open dialog before the next action.
constexpr qint64 kWaitMs = 700;
// Shares in 100 of every action: the device changes and the program closes at random moments.
constexpr int kDeviceShare = 8;
constexpr int kRestartShare = 2;
constexpr int kPercent = 100;
constexpr int kMaxStallMs = 3000;
constexpr int kMinStallMs = 100;
// A dialog answered by then has had time to close; one still open is stuck.
constexpr qint64 kDialogLimitMs = 120000;
// The walk winds down by answering every dialog; what is still open after this never closes.
constexpr qint64 kWindDownLimitMs = 120000;
constexpr std::size_t kTrailLength = 40;
constexpr std::size_t kExportFoldersKept = 2;
constexpr int kMinWidth = 1024;
constexpr int kMinHeight = 700;
constexpr int kMaxWidth = 1920;
constexpr int kMaxHeight = 1080;
// The operator's usual screen, where the final check runs.
constexpr int kCheckWidth = 1600;
constexpr int kCheckHeight = 1000;
constexpr int kBackSteps = 3;

// Climbs from the label through its parents to the enclosing card. The result is null when no
// ancestor has that name, so callers must test it.
QWidget* CardOf(QWidget* label) {
    QWidget* card = label;
    while (card != nullptr && card->objectName() != QStringLiteral("DetailCard")) {
        card = card->parentWidget();
    }
    return card;
}

// Several pages can hold a widget of the same name, so the first visible one is taken and hidden
// ones are passed over. Returns null when none is visible; the window itself must not be null.
template <class T> T* ShownIn(QWidget* window, const QString& name) {
    for (T* widget : window->findChildren<T*>(name)) {
        if (widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

// Walks the model depth first and appends to the list it is given. Any row without children counts
// as a camera, whatever its depth.
void CameraLeaves(const QAbstractItemModel* model, const QModelIndex& parent, QList<QModelIndex>& leaves) {
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (model->rowCount(index) > 0) {
            CameraLeaves(model, index, leaves);
        } else {
            leaves << index;
        }
    }
}

} // namespace

CSoakRun::CSoakRun(const SoakOptions& options, site::SiteData site, const dashboard::CModuleLoader& loader)
    : m_options(options), m_site(std::move(site)), m_loader(loader), m_random(options.seed) {
    linkwright::CDeviceRegistry& registry = linkwright::CDeviceRegistry::Instance();
    for (const site::DeviceSpec& device : m_site.devices) {
        // Puts a chaos wrapper in place of each registered device under the same id, so later
        // lookups reach the wrapper. The run keeps its own pointer to it, which lets ChangeDevice
        // take a device out of the registry and put the same one back. Devices the registry does
        // not know are skipped and are never disturbed.
        linkwright::DevicePtr inner = registry.Find(device.id);
        if (inner == nullptr) {
            continue;
        }
        auto chaos = std::make_shared<CChaosDevice>(inner);
        registry.Register(device.id, chaos);
        m_devices.emplace_back(device.id, chaos);
    }
    m_clock.start();
}

CSoakRun::~CSoakRun() {
    // Closes the window while the run's other members still exist, whatever order they are
    // declared in.
    CloseProgram();
}

walk::Outcome CSoakRun::Run() {
    StartProgram();
    // The level that the loop below will have once it runs. Started outside any loop, level 0
    // gives 1 here, and a dialog with its own loop on top then runs at level 2.
    m_topLevel = QThread::currentThread()->loopLevel() + 1;
    ScheduleStep();
    m_loop.exec();
    // A failure from the walk is returned as it is; the search check only makes sense once the
    // walk has ended well.
    if (m_failure) {
        return m_failure;
    }
    return CheckSearch();
}

void CSoakRun::ScheduleStep() {
    // The delay is 0 to 199 ms. With m_context as the receiver, a pending step is dropped if that
    // object is destroyed first.
    QTimer::singleShot(static_cast<int>(m_random.bounded(kMaxGapMs)), &m_context, [this] { Step(); });
}

bool CSoakRun::AtTopLevel() const {
    // False inside a dialog's or a task's own loop. Destroying the window there would pull widgets
    // away from code that is still on the call stack, so restarts and the end of the run wait for
    // this.
    return QThread::currentThread()->loopLevel() <= m_topLevel;
}

void CSoakRun::Step() {
    QWidget* modal = QApplication::activeModalWidget();
    // The dialogs are watched until the first failure, which is then kept and not overwritten by
    // later ones.
    if (!m_failure) {
        m_failure = WatchDialogs();
    }
    if (m_failure || m_iTaken >= m_options.actions) {
        WindDown(modal);
        return;
    }
    // The next step is due even while this one's action runs a dialog's event loop.
    ScheduleStep();
    // During a wait the steps keep coming and the dialogs are still watched, but no action is used
    // up and no device changes.
    if (m_clock.elapsed() < m_waitUntilMs) {
        return;
    }
    ++m_iTaken;
    // Carries out a restart that was put off earlier, as soon as no dialog or inner loop is in the
    // way.
    if (m_bRestartWanted && modal == nullptr && AtTopLevel()) {
        m_bRestartWanted = false;
        Restart();
        return;
    }
    // One roll of 0 to 99 decides: 0 to 7 changes a device, 8 and 9 ask for a restart, and 10 to
    // 99 leave the step to the operator's actions.
    const int roll = static_cast<int>(m_random.bounded(kPercent));
    if (roll < kDeviceShare) {
        ChangeDevice();
    } else if (roll < kDeviceShare + kRestartShare) {
        // The program goes from its own event loop, as when the operator closes it; a dialog open
        // now is answered first.
        if (modal == nullptr && AtTopLevel()) {
            Restart();
        } else {
            m_bRestartWanted = true;
            Note(QStringLiteral("close wanted"));
        }
    } else if (modal != nullptr && m_bRestartWanted) {
        // Takes the last action without a draw, because that is the one that closes the dialog.
        // The list is never empty, and the temporary lives until the call returns, even if the
        // action runs a loop of its own.
        ModalActions(modal).back().take();
        Note(QStringLiteral("answer the dialog to close"));
    } else if (modal != nullptr) {
        Take(ModalActions(modal));
    } else if (QWidget* chooser = QApplication::activePopupWidget()) {
        Take(ChooserActions(chooser));
    } else {
        Take(OperatorActions());
    }
}

void CSoakRun::WindDown(QWidget* modal) {
    // WindDown is entered once per step until the loop ends; only the first entry sets the start
    // from which the limit is measured.
    if (!m_bWindingDown) {
        m_bWindingDown = true;
        m_windDownStartMs = m_clock.elapsed();
        Note(QStringLiteral("winding down"));
    }
    if (m_clock.elapsed() - m_windDownStartMs > kWindDownLimitMs) {
        // A dialog that never closes holds its event loop for good: the run cannot end by itself.
        std::fprintf(
            stderr, "patrolvue-soak: %s\n",
            qUtf8Printable(m_failure.value_or(QStringLiteral("a dialog did not close when answered"))));
        for (const QString& step : Trail()) {
            std::fprintf(stderr, "  %s\n", qUtf8Printable(step));
        }
        // Ends the process without returning through the nested loops and without destructors or
        // exit handlers, so the reason and the trail have to be printed before this.
        std::_Exit(EXIT_FAILURE);
    }
    if (modal != nullptr) {
        const std::vector<Action> answers = ModalActions(modal);
        // The last answer of each dialog is the one that closes it.
        answers.back().take();
        Note(QStringLiteral("wind down: %1").arg(QString::fromLatin1(answers.back().name)));
        ScheduleStep();
        return;
    }
    if (QWidget* chooser = QApplication::activePopupWidget()) {
        chooser->close();
        ScheduleStep();
        return;
    }
    if (!AtTopLevel()) {
        // A task behind a closed wait dialog is ending.
        ScheduleStep();
        return;
    }
    // Reached only with no modal dialog, no popup and no inner loop left. No further step is
    // scheduled, so the chain ends here.
    m_loop.quit();
}

// Draws one action in proportion to its weight. With weights 1 and 20 the pick is 0 to 20: 0 falls
// to the first action, and 1 to 20, less the first weight, is 0 to 19 and falls to the second.
void CSoakRun::Take(const std::vector<Action>& actions) {
    int total = 0;
    for (const Action& action : actions) {
        total += action.weight;
    }
    // An empty list, or one without weight, leaves nothing to draw from; the step is only noted.
    if (total <= 0) {
        Note(QStringLiteral("wait"));
        return;
    }
    int pick = static_cast<int>(m_random.bounded(total));
    for (const Action& action : actions) {
        if (pick < action.weight) {
            const QString name = QString::fromLatin1(action.name);
            ++m_counts[name];
            // Noted before it is carried out, so the trail names an action that never returns, and
            // steps taken inside its event loop come after it in the trail.
            Note(name);
            action.take();
            return;
        }
        pick -= action.weight;
    }
}

void CSoakRun::Note(const QString& action) {
    ++m_heartbeat;
    // A line reads like "12 (3450 ms): search": actions taken so far, time since the run was
    // created, and what was done.
    const QString line = QStringLiteral("%1 (%2 ms): %3").arg(m_iTaken).arg(m_clock.elapsed()).arg(action);
    if (m_options.verbose) {
        std::printf("%s\n", qUtf8Printable(line));
        std::fflush(stdout);
    }
    // Trail copies the lines under the same mutex, so it can be called from another thread while
    // the walk goes on. Only the newest 40 lines are kept.
    std::lock_guard lock(m_trailMutex);
    m_trail.push_back(line);
    if (m_trail.size() > kTrailLength) {
        m_trail.pop_front();
    }
}

QStringList CSoakRun::Trail() const {
    std::lock_guard lock(m_trailMutex);
    return QStringList(m_trail.begin(), m_trail.end());
}

// Offers only what can be done on the page now shown. The actions hold plain widget pointers, so a
// list must be used in the step that built it and not be kept for later.
std::vector<CSoakRun::Action> CSoakRun::OperatorActions() {
    std::vector<Action> actions;
    actions.push_back({"resize", 1, [this] { Resize(); }});
    if (m_pWindow == nullptr) {
        actions.push_back({"start", 10, [this] { StartProgram(); }});
        return actions;
    }
    // While the module card is visible the dashboard itself is in front, so the page actions are
    // left out.
    if (m_pWindow->ModuleCard()->isVisible()) {
        actions.push_back({"open the module", 20, [this] { Click(m_pWindow->ModuleCard()); }});
        return actions;
    }
    if (auto* back = FindShown<QAbstractButton>(QStringLiteral("DashboardBackButton"))) {
        actions.push_back({"back to the dashboard", 1, [this, back] { Click(back); }});
    }
    AddPageActions(actions);
    return actions;
}

// Tells the pages apart by their widgets: a visible search button means the search page, a result
// frame the detail page, and anything else is treated as the page with the event cards.
void CSoakRun::AddPageActions(std::vector<Action>& actions) {
    if (auto* search = FindShown<QAbstractButton>(QStringLiteral("m_pBtnSearch"))) {
        auto* cancel = FindShown<QAbstractButton>(QStringLiteral("m_pBtnCancel"));
        auto* devices = FindShown<QComboBox>(QStringLiteral("m_pComDevice"));
        // The disabled search button is the sign that a search is running. It decides whether the
        // cancel button counts as cancelling or as opening results, with weight 1 or 15.
        const bool running = !search->isEnabled();
        if (!running) {
            actions.push_back({"search", 6, [this, search] { Click(search); }});
        }
        if (cancel != nullptr && cancel->isEnabled()) {
            // The same button cancels a running search and opens the results of a finished one.
            actions.push_back(running ? Action{"cancel the search", 1, [this, cancel] { Click(cancel); }}
                                      : Action{"open the results", 15, [this, cancel] { Click(cancel); }});
        }
        if (running) {
            actions.push_back({"wait for the search", 6, [this] { Wait(); }});
        }
        if (devices != nullptr && devices->isEnabled()) {
            actions.push_back({"choose a device", 2, [this, devices] {
                                   QTest::keyClick(devices,
                                                   m_random.bounded(2) == 0 ? Qt::Key_Down : Qt::Key_Up);
                               }});
        }
        return;
    }
    if (FindShown<QWidget>(QStringLiteral("m_pFrameResult")) != nullptr) {
        AddDetailActions(actions);
        return;
    }
    for (const Kind& kind : kKinds) {
        QWidget* intro = FindShown<QWidget>(QString::fromLatin1(kind.intro));
        auto* more =
            intro != nullptr ? ShownIn<QAbstractButton>(intro, QStringLiteral("m_pBtnViewMore")) : nullptr;
        if (more != nullptr) {
            actions.push_back({"view more", 4, [this, more] { Click(more); }});
        }
        AddCardAction(actions, QString::fromLatin1(kind.cards));
    }
    if (auto* back = FindShown<QAbstractButton>(QStringLiteral("m_pBtnBack"))) {
        actions.push_back({"go back", 2, [this, back] { Click(back); }});
    }
}

void CSoakRun::AddDetailActions(std::vector<Action>& actions) {
    for (const Kind& kind : kKinds) {
        if (auto* box = FindShown<QAbstractButton>(QString::fromLatin1(kind.check))) {
            actions.push_back({"toggle a kind", 1, [this, box] { Click(box); }});
        }
    }
    if (auto* tree = FindShown<QAbstractItemView>(QStringLiteral("m_pTreeDevice"))) {
        actions.push_back({"toggle a camera", 4, [this, tree] {
                               // The cameras are collected when the action runs, and an empty tree
                               // makes it do nothing.
                               QList<QModelIndex> cameras;
                               CameraLeaves(tree->model(), QModelIndex(), cameras);
                               if (cameras.isEmpty()) {
                                   return;
                               }
                               const QModelIndex camera = cameras.at(
                                   static_cast<int>(m_random.bounded(static_cast<quint32>(cameras.size()))));
                               // Without scrolling, the row could lie outside the visible part and
                               // the click would miss it. The click goes to the viewport because
                               // visualRect is given in its coordinates.
                               tree->scrollTo(camera);
                               QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                                                 tree->visualRect(camera).center());
                           }});
    }
    if (auto* filter = FindShown<QAbstractButton>(QStringLiteral("m_pBtnFilter"))) {
        actions.push_back({"filter", 6, [this, filter] { Click(filter); }});
    }
    for (const char* name : {"m_pBtnNext", "m_pBtnPrevious"}) {
        auto* page = FindShown<QAbstractButton>(QString::fromLatin1(name));
        // A button that is disabled, as at the first or last page, is not offered. Both directions
        // share one name and so one count.
        if (page != nullptr && page->isEnabled()) {
            actions.push_back({"turn a page", 5, [this, page] { Click(page); }});
        }
    }
    if (auto* exportButton = FindShown<QAbstractButton>(QStringLiteral("m_pToolExport"))) {
        actions.push_back({"export", 3, [this, exportButton] { Click(exportButton); }});
    }
    AddCardAction(actions, QStringLiteral("m_pFrameResult"));
    if (auto* back = FindShown<QAbstractButton>(QStringLiteral("m_pBtnBack"))) {
        actions.push_back({"go back", 1, [this, back] { Click(back); }});
    }
}

void CSoakRun::AddCardAction(std::vector<Action>& actions, const QString& cardList) {
    QWidget* cards = FindShown<QWidget>(cardList);
    const QList<QLabel*> shown = cards != nullptr ? ShownCameraLabels(cards) : QList<QLabel*>();
    if (shown.isEmpty()) {
        return;
    }
    // The card is drawn while the list is built, so this uses up a random number even if Take then
    // chooses another action. A change here shifts all later choices made from the same seed.
    QWidget* card = CardOf(shown.at(static_cast<int>(m_random.bounded(static_cast<quint32>(shown.size())))));
    if (card != nullptr) {
        actions.push_back({"open an event", 1, [this, card] { Click(card); }});
    }
}

std::vector<CSoakRun::Action> CSoakRun::ModalActions(QWidget* modal) {
    std::vector<Action> actions;
    // Becomes null when the dialog is destroyed, so the actions holding it can test for that
    // before they touch it.
    QPointer<QWidget> guarded(modal);
    // Each list ends with the answer that closes the dialog.
    if (qobject_cast<QFileDialog*>(modal) != nullptr) {
        actions.push_back({"answer a folder", 4, [this, guarded] { AnswerFolderDialog(guarded); }});
        actions.push_back({"refuse the folder", 1, [guarded] {
                               if (auto* dialog = qobject_cast<QDialog*>(guarded.data())) {
                                   dialog->reject();
                               }
                           }});
        return actions;
    }
    actions.push_back({"wait for the dialog", 4, [this] { Wait(); }});
    for (const char* name : {"m_pBtnPause", "m_pBtnNormal", "m_pBtnFrame"}) {
        if (auto* button = ShownIn<QAbstractButton>(modal, QString::fromLatin1(name))) {
            actions.push_back({"use the player", 3, [this, button] { Click(button); }});
        }
    }
    for (const char* name : {"btnExit", "m_pBtnClose"}) {
        if (auto* close = ShownIn<QAbstractButton>(modal, QString::fromLatin1(name))) {
            actions.push_back({"close the dialog", 3, [this, close] { Click(close); }});
            // Stops here so that the close button stays last in the list. Escape is added only for
            // dialogs that show neither of these buttons.
            return actions;
        }
    }
    actions.push_back({"press escape", 3, [guarded] {
                           if (guarded != nullptr) {
                               QTest::keyClick(guarded, Qt::Key_Escape);
                           }
                       }});
    return actions;
}

std::vector<CSoakRun::Action> CSoakRun::ChooserActions(QWidget* chooser) {
    std::vector<Action> actions;
    const QList<QRadioButton*> blocks = chooser->findChildren<QRadioButton*>();
    auto* confirm = ShownIn<QAbstractButton>(chooser, QStringLiteral("m_pExport"));
    // Exporting needs a block to choose and a visible confirm button. When both are there, weights
    // 6 and 2 mean an export in three draws out of four; otherwise closing is the only action.
    if (!blocks.isEmpty() && confirm != nullptr) {
        actions.push_back({"export a block", 6, [this, blocks, confirm] {
                               QRadioButton* block = blocks.at(
                                   static_cast<int>(m_random.bounded(static_cast<quint32>(blocks.size()))));
                               Click(block);
                               Click(confirm);
                           }});
    }
    actions.push_back({"close the chooser", 2, [chooser] { QTest::keyClick(chooser, Qt::Key_Escape); }});
    return actions;
}

void CSoakRun::AnswerFolderDialog(QWidget* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    if (files == nullptr) {
        return;
    }
    // A folder of its own for each export; the one before last has long been written.
    m_exportFolders.push_back(std::make_unique<QTemporaryDir>());
    // With the third export the list holds three folders, so the oldest is dropped, and
    // QTemporaryDir deletes it from the disk as it goes.
    if (m_exportFolders.size() > kExportFoldersKept) {
        m_exportFolders.pop_front();
    }
    files->setDirectory(m_exportFolders.back()->path());
    // accept() is protected; the dialog's slot is what its own button calls.
    QMetaObject::invokeMethod(files, "accept");
}

// Of 100 rolls, 25 remove the device, 20 make it fail, 20 make it stall and 35 make it well.
// Changes are counted here because they do not pass through Take.
void CSoakRun::ChangeDevice() {
    if (m_devices.empty()) {
        return;
    }
    auto& [id, device] = m_devices[m_random.bounded(static_cast<quint32>(m_devices.size()))];
    linkwright::CDeviceRegistry& registry = linkwright::CDeviceRegistry::Instance();
    const int roll = static_cast<int>(m_random.bounded(kPercent));
    QString change;
    if (roll < 25) {
        registry.Unregister(id);
        m_gone[id] = true;
        change = QStringLiteral("disappears");
    } else {
        // Any change other than a removal first registers a missing device again, with the same
        // wrapper, so its request counts carry on.
        if (m_gone[id]) {
            registry.Register(id, device);
            m_gone[id] = false;
        }
        if (roll < 45) {
            device->SetMode(CChaosDevice::Mode::Failing);
            change = QStringLiteral("fails");
        } else if (roll < 65) {
            // The upper bound is exclusive: the draw is 0 to 2899, which makes a stall of 100 to
            // 2999 ms.
            const int stallMs = kMinStallMs + static_cast<int>(m_random.bounded(kMaxStallMs - kMinStallMs));
            device->SetMode(CChaosDevice::Mode::Stalling, stallMs);
            change = QStringLiteral("stalls %1 ms").arg(stallMs);
        } else {
            device->SetMode(CChaosDevice::Mode::Healthy);
            change = QStringLiteral("is well");
        }
    }
    ++m_counts[QStringLiteral("device change")];
    Note(QStringLiteral("device %1 %2").arg(QString::fromStdString(id), change));
}

void CSoakRun::Wait() {
    // Only sets a time and returns at once; Step does nothing until it is reached, so the event
    // loop keeps running.
    m_waitUntilMs = m_clock.elapsed() + kWaitMs;
}

void CSoakRun::Resize() {
    if (m_pWindow == nullptr) {
        return;
    }
    // The added 1 lets the largest size be drawn too: widths run from 1024 to 1920 and heights
    // from 700 to 1080.
    const int width = kMinWidth + static_cast<int>(m_random.bounded(kMaxWidth - kMinWidth + 1));
    const int height = kMinHeight + static_cast<int>(m_random.bounded(kMaxHeight - kMinHeight + 1));
    m_pWindow->resize(width, height);
}

void CSoakRun::StartProgram() {
    // Keeps a window that is already there, so CheckSearch can call this without knowing whether
    // the walk left one open.
    if (m_pWindow != nullptr) {
        return;
    }
    m_pWindow = std::make_unique<dashboard::CDashboardWindow>(m_loader.CreateInterface());
    m_pWindow->move(0, 0);
    m_pWindow->show();
}

void CSoakRun::CloseProgram() {
    m_pWindow.reset();
}

// Call this only from the run's own event loop with no dialog open, as both places in Step make
// sure.
void CSoakRun::Restart() {
    ++m_counts[QStringLiteral("close and start again")];
    Note(QStringLiteral("close and start again"));
    CloseProgram();
    StartProgram();
}

walk::Outcome CSoakRun::WatchDialogs() {
    const qint64 now = m_clock.elapsed();
    // Built afresh from the dialogs open now, so a closed one loses its start time and a later
    // dialog at the same address is not charged with it. The stored pointers serve only as keys.
    std::map<QWidget*, qint64> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->isModal()) {
            continue;
        }
        const auto seen = m_dialogsSince.find(window);
        const qint64 since = seen != m_dialogsSince.end() ? seen->second : now;
        open[window] = since;
        m_longestDialogMs = std::max(m_longestDialogMs, now - since);
        // A dialog first seen at 5000 ms is still accepted at 125000 ms and fails the run at the
        // first check after that.
        if (now - since > kDialogLimitMs) {
            return QStringLiteral("the dialog %1 (\"%2\") has stayed open for %3 s")
                .arg(window->objectName(), window->windowTitle())
                .arg((now - since) / 1000);
        }
    }
    m_dialogsSince = std::move(open);
    return std::nullopt;
}

void CSoakRun::HealDevices() {
    linkwright::CDeviceRegistry& registry = linkwright::CDeviceRegistry::Instance();
    for (auto& [id, device] : m_devices) {
        // The mode is reset before a missing device is registered again, so it comes back
        // answering and not in its last disturbed state.
        device->SetMode(CChaosDevice::Mode::Healthy);
        if (m_gone[id]) {
            registry.Register(id, device);
            m_gone[id] = false;
        }
    }
}

// Brings the devices, the window and its size to a known state, finds the way back to the search
// page and compares one search with the site data.
walk::Outcome CSoakRun::CheckSearch() {
    HealDevices();
    StartProgram();
    m_pWindow->resize(kCheckWidth, kCheckHeight);
    if (!QTest::qWaitForWindowExposed(m_pWindow.get())) {
        return QStringLiteral("the dashboard window is not shown");
    }
    if (m_pWindow->ModuleCard()->isVisible()) {
        Click(m_pWindow->ModuleCard());
    }
    // Goes back at most three times and stops as soon as the search button shows. A round without
    // a back button does nothing; WaitShown below then decides whether the page was reached.
    for (int step = 0;
         step < kBackSteps && FindShown<QAbstractButton>(QStringLiteral("m_pBtnSearch")) == nullptr; ++step) {
        if (auto* back = FindShown<QAbstractButton>(QStringLiteral("m_pBtnBack"))) {
            Click(back);
        }
    }
    Note(QStringLiteral("check a search"));
    auto* search = WaitShown<QAbstractButton>(QStringLiteral("m_pBtnSearch"));
    auto* devices = FindShown<QComboBox>(QStringLiteral("m_pComDevice"));
    if (search == nullptr || devices == nullptr) {
        return Missing(QStringLiteral("the home page after the walk"));
    }
    // A search of the walk may still run; it ends by itself.
    if (!QTest::qWaitFor([search] { return search->isEnabled(); }, kSearchWaitMs)) {
        return QStringLiteral("a search of the walk never ended");
    }
    // The walk may have left any device chosen; Home returns the box to its first entry so the
    // check does not depend on that.
    QTest::keyClick(devices, Qt::Key_Home);
    SearchSpan span;
    return SearchAndCompare(m_site, span);
}

void CSoakRun::Click(QWidget* widget) {
    // Accepts null, so callers can pass on a lookup that found nothing. Without a position, the
    // click lands in the middle of the widget.
    if (widget != nullptr) {
        QTest::mouseClick(widget, Qt::LeftButton);
    }
}

// Sums over the wrappers the run holds, so devices currently out of the registry are included.
int CSoakRun::DeviceRequests() const {
    int requests = 0;
    for (const auto& [id, device] : m_devices) {
        requests += device->Requests();
    }
    return requests;
}

// Counts requests answered with a failure by a failing device or by a stall longer than their
// limit. These are part of DeviceRequests as well, since Handle counts a request before it looks
// at the mode.
int CSoakRun::RefusedRequests() const {
    int refused = 0;
    for (const auto& [id, device] : m_devices) {
        refused += device->Refused();
    }
    return refused;
}

} // namespace soak
