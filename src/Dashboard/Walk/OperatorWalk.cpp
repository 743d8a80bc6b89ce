/*
 * Drives the dashboard through nine scripted steps with mouse clicks, as an operator would, and
 * checks what the screen shows against the site data it was given. Run shows the window and calls
 * the steps in a fixed order, each working on the screen that the one before left open. A step
 * returns an empty Outcome on success or a sentence about what went wrong, and Run stops at the
 * first such sentence. Expected numbers are counted from m_site with the help of m_span. Widgets
 * are found by object name, so renaming one breaks the step that looks for it.
 */
#include "Dashboard/Walk/OperatorWalk.h"

#include "Dashboard/DashboardWindow.h"
#include "Dashboard/Walk/WalkScreen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <utility>

namespace dashboard {

using namespace walk;

namespace {

constexpr int kExportWaitMs = 60000;
// Long enough for a shown screen to paint before it is grabbed.
constexpr int kPaintMs = 300;
// Shared by the two timers that wait for a dialog to come up: the event pop-up and the folder
// dialog.
constexpr int kDialogPollMs = 50;
constexpr int kClipWaitMs = 10000;
// Between two grabs of a clip: long enough for a playing clip to show its next frame.
constexpr int kFrameGapMs = 400;
// Presses of the step button that are tried before the clip counts as stuck.
constexpr int kStepsToMove = 10;
// A whole export block: the page that the export is taken from holds more events than that.
constexpr const char* kFirstBlock = "1-500";

// Reads the pixels from the screen rather than rendering the widget, so it captures what is really
// displayed in that area. The widget must therefore be visible and not covered by another window.
QImage GrabOf(const QWidget* widget) {
    const QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

// Each try takes two pictures kFrameGapMs apart and succeeds when they differ. A try lasts at
// least 400 ms, so the 10000 ms limit leaves room for about 25 of them, which lets a clip start
// late.
bool ClipMoves(const QWidget* player) {
    return QTest::qWaitFor(
        [player] {
            const QImage before = GrabOf(player);
            QTest::qWait(kFrameGapMs);
            return GrabOf(player) != before;
        },
        kClipWaitMs);
}

// The texts of the cards shown, one line per card.
QStringList CardTexts(QWidget* cardList) {
    QStringList texts;
    for (QLabel* camera : ShownCameraLabels(cardList)) {
        // The time label is looked up next to the camera label, under the same parent. The line
        // reads "camera yyyy-MM-dd hh:mm:ss" when the label uses that format; EventsLike builds
        // the same form, so the two have to change together.
        const auto* time = camera->parentWidget()->findChild<QLabel*>(QStringLiteral("m_pLabelTime"));
        texts << camera->text() + QLatin1Char(' ') + (time != nullptr ? time->text() : QString());
    }
    return texts;
}

// The checked rows under `parent` that have no rows of their own: the cameras.
void CheckedLeaves(const QAbstractItemModel* model, const QModelIndex& parent, QStringList& names) {
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        // A row with children is only descended into; its own check state is ignored, so a checked
        // area does not end up among the camera names.
        if (model->rowCount(index) > 0) {
            CheckedLeaves(model, index, names);
        } else if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked) {
            names << index.data().toString();
        }
    }
}

// Searches depth first, testing a row before its children, and returns the first match. An invalid
// index means that no row has the text.
QModelIndex FindRow(const QAbstractItemModel* model, const QModelIndex& parent, const QString& text) {
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data().toString() == text) {
            return index;
        }
        const QModelIndex found = FindRow(model, index, text);
        if (found.isValid()) {
            return found;
        }
    }
    return {};
}

// Climbs from the label through its parents to the widget named DetailCard, and returns null when
// there is none above it.
QWidget* CardOf(QWidget* label) {
    QWidget* card = label;
    while (card != nullptr && card->objectName() != QStringLiteral("DetailCard")) {
        card = card->parentWidget();
    }
    return card;
}

// Answers the next folder dialog with `folder` from inside the dialog's own event loop, once the dialog
// holds the focus: a dialog closed while the display still gives it the focus draws an X error. The
// display may drop the request for a window that it mapped a moment ago, so it is asked again.
void AnswerFolderDialog(const QString& folder) {
    // Has to be started before the click that opens the dialog, because that click may not return
    // until the dialog has closed. The timer ticks in whatever event loop is running, the dialog's
    // included.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, folder] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            if (dialog != nullptr && dialog->isVisible() && !dialog->isActiveWindow()) {
                dialog->activateWindow();
            } else if (dialog != nullptr && dialog->isVisible()) {
                // Stopped before the dialog is accepted, so that no further tick can answer a
                // second time.
                timer->deleteLater();
                timer->stop();
                dialog->setDirectory(folder);
                // accept() is protected; the dialog's slot is what its own button calls.
                QMetaObject::invokeMethod(dialog, "accept");
                return;
            }
        }
    });
    timer->start(kDialogPollMs);
}

} // namespace

COperatorWalk::COperatorWalk(const QString& output, site::SiteData site,
                             std::unique_ptr<hearthgate::IAIInterface> module)
    : m_site(std::move(site)), m_output(output),
      m_pWindow(std::make_unique<CDashboardWindow>(std::move(module))) {
    // These are the folders that Grab and ExportFirstBlock use. mkpath makes the output folder as
    // well when it is missing, and accepts folders that exist.
    m_output.mkpath(QStringLiteral("screens"));
    m_output.mkpath(QStringLiteral("export"));
}

COperatorWalk::~COperatorWalk() = default;

std::optional<COperatorWalk::Failure> COperatorWalk::Run() {
    using Step = Outcome (COperatorWalk::*)();
    // The order matters: the results can be opened only after a search, and the clip, filter,
    // paging and export steps all work on the detail page that ViewMore opens. The names also
    // label the pictures and the failures.
    const std::array<std::pair<const char*, Step>, 9> steps{{
        {"open-card", &COperatorWalk::OpenCard},
        {"search-and-cancel", &COperatorWalk::StartAndCancelSearch},
        {"search-again", &COperatorWalk::SearchAgain},
        {"open-results", &COperatorWalk::OpenResults},
        {"view-more", &COperatorWalk::ViewMore},
        {"play-clip", &COperatorWalk::PlayClip},
        {"filter-camera-and-kind", &COperatorWalk::FilterByCameraAndKind},
        {"turn-page", &COperatorWalk::TurnPage},
        {"export-first-block", &COperatorWalk::ExportFirstBlock},
    }};
    // Placed at the screen's corner so that the window's place is known for the grabs, which read
    // from the screen.
    m_pWindow->move(0, 0);
    m_pWindow->show();
    if (!QTest::qWaitForWindowExposed(m_pWindow.get())) {
        return Failure{QStringLiteral("start"), QStringLiteral("the dashboard window is not shown")};
    }
    for (const auto& [name, step] : steps) {
        if (m_stepObserver) {
            m_stepObserver(QString::fromLatin1(name));
        }
        // The result is held back until the screen has painted and been grabbed, so a failed step
        // leaves a picture of the state it failed in.
        const Outcome failure = (this->*step)();
        QTest::qWait(kPaintMs);
        Grab(QString::fromLatin1(name));
        if (failure) {
            return Failure{QString::fromLatin1(name), *failure};
        }
    }
    return std::nullopt;
}

COperatorWalk::Outcome COperatorWalk::OpenCard() {
    QTest::mouseClick(m_pWindow->ModuleCard(), Qt::LeftButton);
    if (WaitShown<QAbstractButton>(QStringLiteral("m_pBtnSearch")) == nullptr) {
        return Missing(QStringLiteral("the search button"));
    }
    return std::nullopt;
}

// Uses the buttons' enabled states as the sign of progress: the cancel button becoming enabled
// means the search has started, the search button becoming enabled again means it has stopped.
COperatorWalk::Outcome COperatorWalk::StartAndCancelSearch() {
    auto* search = FindShown<QAbstractButton>(QStringLiteral("m_pBtnSearch"));
    auto* cancel = FindShown<QAbstractButton>(QStringLiteral("m_pBtnCancel"));
    auto* devices = FindShown<QComboBox>(QStringLiteral("m_pComDevice"));
    if (search == nullptr || cancel == nullptr || devices == nullptr) {
        return Missing(QStringLiteral("the search bar"));
    }
    // Without a device there is nothing to search, so this is reported before the click instead of
    // as a search that did not start.
    if (devices->count() == 0) {
        return QStringLiteral("the device list is empty");
    }
    QTest::mouseClick(search, Qt::LeftButton);
    if (!QTest::qWaitFor([cancel] { return cancel->isEnabled(); }, kScreenWaitMs)) {
        return QStringLiteral("the search did not start");
    }
    QTest::mouseClick(cancel, Qt::LeftButton);
    if (!QTest::qWaitFor([search] { return search->isEnabled(); }, kScreenWaitMs)) {
        return QStringLiteral("the search did not stop when cancelled");
    }
    return std::nullopt;
}

COperatorWalk::Outcome COperatorWalk::SearchAgain() {
    // m_span is the device and the time range that the later steps count events against, which is
    // why this step has to come before them.
    return SearchAndCompare(m_site, m_span);
}

COperatorWalk::Outcome COperatorWalk::OpenResults() {
    // The same button that cancelled a running search opens the results once the search is done,
    // hence the object name m_pBtnCancel.
    auto* results = FindShown<QAbstractButton>(QStringLiteral("m_pBtnCancel"));
    if (results == nullptr || !results->isEnabled()) {
        return QStringLiteral("the button to view the results is not available");
    }
    QTest::mouseClick(results, Qt::LeftButton);
    for (const Kind& kind : kKinds) {
        auto* cards = WaitShown<QWidget>(QString::fromLatin1(kind.cards));
        if (cards == nullptr) {
            return Missing(QString::fromLatin1(kind.cards));
        }
        // A kind without events must show no card, and one with events at least one; the wait ends
        // as soon as that holds. Its result is dropped because the test after it looks at the last
        // labels found.
        const int expected = ExpectedCount(kind.eventType);
        // The cards come in as the page loads the first results.
        QList<QLabel*> shown;
        (void)QTest::qWaitFor(
            [&] {
                shown = ShownCameraLabels(cards);
                return shown.isEmpty() == (expected == 0);
            },
            kScreenWaitMs);
        // The page may show only some of the events, so fewer cards are fine. With 7 expected, 1
        // to 7 cards pass while 0 or 8 fail; with 0 expected, a single card fails.
        if ((expected > 0) != !shown.isEmpty() || shown.size() > expected) {
            return QStringLiteral("%1 shows %2 cards where the site holds %3 events")
                .arg(QString::fromLatin1(kind.eventType))
                .arg(shown.size())
                .arg(expected);
        }
        for (const QLabel* camera : shown) {
            if (!IsSiteCamera(camera->text())) {
                return QStringLiteral("a card names the camera \"%1\", which the site does not have")
                    .arg(camera->text());
            }
        }
    }
    return std::nullopt;
}

COperatorWalk::Outcome COperatorWalk::ViewMore() {
    // The street kind: the only one with more than an export block of events on one device.
    auto* intro = FindShown<QWidget>(QString::fromLatin1(kKinds[kStreetKind].intro));
    // Searched for inside the street kind's own block, so that a button of the same name elsewhere
    // on the page is not taken.
    auto* more =
        intro != nullptr ? intro->findChild<QAbstractButton*>(QStringLiteral("m_pBtnViewMore")) : nullptr;
    if (more == nullptr || !more->isVisible()) {
        return Missing(QStringLiteral("the button to view more street events"));
    }
    // The click opens the detail page, whose cards arrive after its frame; the frame is awaited
    // first and then the first card in it.
    QTest::mouseClick(more, Qt::LeftButton);
    auto* cards = WaitShown<QWidget>(QStringLiteral("m_pFrameResult"));
    if (cards == nullptr) {
        return Missing(QStringLiteral("the detail page's cards"));
    }
    if (!QTest::qWaitFor([cards] { return !ShownCameraLabels(cards).isEmpty(); }, kScreenWaitMs)) {
        return QStringLiteral("the detail page shows no card");
    }
    return std::nullopt;
}

COperatorWalk::Outcome COperatorWalk::PlayClip() {
    auto* cards = FindShown<QWidget>(QStringLiteral("m_pFrameResult"));
    const QList<QLabel*> shown = cards != nullptr ? ShownCameraLabels(cards) : QList<QLabel*>();
    QWidget* card = shown.isEmpty() ? nullptr : CardOf(shown.front());
    if (card == nullptr) {
        return Missing(QStringLiteral("a card on the detail page"));
    }
    // The pop-up runs its own event loop; the clip is checked from inside it, once it is on screen.
    Outcome outcome = QStringLiteral("the event pop-up did not open");
    // Tells a pop-up that never appeared from one that was checked and found wrong, as outcome
    // holds a sentence in both cases.
    bool checked = false;
    // The timer has to run before the card is clicked, since the click does not return while the
    // pop-up's event loop is running.
    auto* poll = new QTimer(m_pWindow.get());
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll, &outcome, &checked] {
        auto* exit = FindShown<QAbstractButton>(QStringLiteral("btnExit"));
        if (exit == nullptr) {
            return;
        }
        // CheckClip waits in event loops of its own, in which this timer would fire again and
        // start a second check, so it is stopped first.
        poll->stop();
        poll->deleteLater();
        outcome = CheckClip();
        checked = true;
        // The pop-up is closed whether the check passed or not; otherwise its event loop would go
        // on and hold up the walk.
        QTest::mouseClick(exit, Qt::LeftButton);
    });
    poll->start(kDialogPollMs);
    QTest::mouseClick(card, Qt::LeftButton);
    const bool closed = QTest::qWaitFor(
        [&checked] { return checked && FindShown<QAbstractButton>(QStringLiteral("btnExit")) == nullptr; },
        kClipWaitMs * 3);
    if (!checked) {
        // The timer's function holds references to outcome and checked, which end with this
        // method, so a timer that has not finished its work must not survive it.
        delete poll;
        return outcome;
    }
    if (!closed) {
        return QStringLiteral("the event pop-up did not close");
    }
    return outcome;
}

// Runs while the pop-up is open and takes the clip through playing, paused, playing, stepped and
// playing again. Each stage starts from the state the one before left, so the order of the clicks
// cannot be changed freely.
COperatorWalk::Outcome COperatorWalk::CheckClip() {
    auto* player = FindShown<QWidget>(QStringLiteral("m_pWidgetPlayWnd"));
    auto* pause = FindShown<QAbstractButton>(QStringLiteral("m_pBtnPause"));
    auto* step = FindShown<QAbstractButton>(QStringLiteral("m_pBtnFrame"));
    if (player == nullptr || pause == nullptr || step == nullptr) {
        return Missing(QStringLiteral("the clip player"));
    }
    if (!ClipMoves(player)) {
        return QStringLiteral("the event's clip does not move");
    }
    Grab(QStringLiteral("clip-playing"));
    QTest::mouseClick(pause, Qt::LeftButton);
    // The first wait lets the pause take effect, the second gives a clip that is still running
    // time to show another frame. Comparing straight after the click could take a last frame for
    // movement.
    QTest::qWait(kFrameGapMs);
    const QImage paused = GrabOf(player);
    QTest::qWait(kFrameGapMs);
    if (GrabOf(player) != paused) {
        return QStringLiteral("the clip still moves after a pause");
    }
    if (step->isEnabled()) {
        return QStringLiteral("a paused clip offers a step before it is resumed");
    }
    Grab(QStringLiteral("clip-paused"));
    // Pausing puts the button to play on in the pause button's place.
    auto* play = FindShown<QAbstractButton>(QStringLiteral("m_pBtnNormal"));
    if (play == nullptr) {
        return Missing(QStringLiteral("the button to play on"));
    }
    QTest::mouseClick(play, Qt::LeftButton);
    if (!ClipMoves(player)) {
        return QStringLiteral("the clip does not play on after a pause");
    }
    // Stepping starts from a playing clip: the first step holds it at a frame, the next shows the frame
    // after it.
    QTest::mouseClick(step, Qt::LeftButton);
    QTest::qWait(kFrameGapMs);
    // The reference picture is taken after the first step, which only holds the clip; the presses
    // that follow are compared with it.
    const QImage stepped = GrabOf(player);
    // Neighbouring frames of a recording may look alike; a few steps must show another picture.
    bool moved = false;
    // Every press gets up to 800 ms to change the picture, so a clip that never moves is given up
    // after about 8 seconds.
    for (int press = 0; press < kStepsToMove && !moved; ++press) {
        QTest::mouseClick(step, Qt::LeftButton);
        moved = QTest::qWaitFor([&] { return GrabOf(player) != stepped; }, kFrameGapMs * 2);
    }
    if (!moved) {
        return QStringLiteral("a step shows no next frame of the held clip");
    }
    Grab(QStringLiteral("clip-stepped"));
    // Stepping has left the clip held, so the button to play on is needed again and looked up
    // afresh.
    play = FindShown<QAbstractButton>(QStringLiteral("m_pBtnNormal"));
    if (play == nullptr) {
        return Missing(QStringLiteral("the button to play on after the steps"));
    }
    QTest::mouseClick(play, Qt::LeftButton);
    if (!ClipMoves(player)) {
        return QStringLiteral("the clip does not play on after the steps");
    }
    Grab(QStringLiteral("clip-resumed"));
    return std::nullopt;
}

COperatorWalk::Outcome COperatorWalk::FilterByCameraAndKind() {
    auto* position = FindShown<QAbstractButton>(QStringLiteral("m_pCheckPosition"));
    auto* tree = FindShown<QAbstractItemView>(QStringLiteral("m_pTreeDevice"));
    auto* filter = FindShown<QAbstractButton>(QStringLiteral("m_pBtnFilter"));
    auto* total = FindShown<QLabel>(QStringLiteral("m_pLabelTotal"));
    if (position == nullptr || tree == nullptr || filter == nullptr || total == nullptr) {
        return Missing(QStringLiteral("the detail page's filter"));
    }
    // Only the change is tested, not a fixed state, so the step works whether the box starts
    // checked or not.
    const bool wasChecked = position->isChecked();
    QTest::mouseClick(position, Qt::LeftButton);
    if (position->isChecked() == wasChecked) {
        return QStringLiteral("the box of leaving one's post did not take the click");
    }
    // A camera with events of the chosen kinds leaves the search, so that the filter has to drop them;
    // of those, the one that leaves the most, so that the page still holds more than an export block.
    QStringList cameras;
    CheckedLeaves(tree->model(), QModelIndex(), cameras);
    // Counted after the box was clicked, because FilteredCount reads the boxes as they stand now.
    const int before = FilteredCount();
    QString camera;
    int left = -1;
    for (const QString& name : cameras) {
        const int without = FilteredCount(name);
        // If 900 events match and leaving out one of three cameras gives 900, 640 or 710, the
        // first is skipped because it has no such events, and the third is chosen because 710 is
        // the most that remains. On a tie the earlier camera in the tree stays.
        if (without < before && without > left) {
            camera = name;
            left = without;
        }
    }
    if (camera.isEmpty()) {
        return QStringLiteral("no checked camera has events of the chosen kinds");
    }
    const QModelIndex dropped = FindRow(tree->model(), QModelIndex(), camera);
    // The row must be scrolled into view first, as the click goes to its rectangle inside the
    // viewport. The viewport is the target because it is what receives an item view's mouse
    // events.
    tree->scrollTo(dropped);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(dropped).center());
    if (dropped.data(Qt::CheckStateRole).toInt() == Qt::Checked) {
        return QStringLiteral("the camera %1 did not take the click").arg(camera);
    }
    QTest::mouseClick(filter, Qt::LeftButton);
    // Recounted from the tree after the click, so the expected number follows the check marks that
    // the filter itself is given.
    const int expected = FilteredCount();
    if (!QTest::qWaitFor([&] { return NumberIn(total->text()) == expected; }, kSearchWaitMs)) {
        return QStringLiteral("the filter gives %1 events where the site holds %2")
            .arg(NumberIn(total->text()))
            .arg(expected);
    }
    return std::nullopt;
}

COperatorWalk::Outcome COperatorWalk::TurnPage() {
    auto* cards = FindShown<QWidget>(QStringLiteral("m_pFrameResult"));
    auto* next = FindShown<QAbstractButton>(QStringLiteral("m_pBtnNext"));
    if (cards == nullptr || next == nullptr) {
        return Missing(QStringLiteral("the page controls"));
    }
    // Read before the click, since the next page uses the same frame and its cards replace these.
    const QStringList first = CardTexts(cards);
    if (!next->isEnabled()) {
        return QStringLiteral("the results fill one page only (%1 cards)").arg(first.size());
    }
    QTest::mouseClick(next, Qt::LeftButton);
    QStringList second;
    if (!QTest::qWaitFor(
            [&] {
                // An empty list is not accepted as a new page: the frame may be without cards for
                // a moment while the page changes.
                second = CardTexts(cards);
                return !second.isEmpty() && second != first;
            },
            kScreenWaitMs)) {
        return QStringLiteral("the next page shows the same cards");
    }
    // Two events of one camera in one second give the same card, and just after midnight the day's
    // events crowd into a few minutes: a card may be on both pages as often as the site has such events.
    for (const QString& card : second) {
        // A card seen once on each page gives 1 + 1 = 2. That fails when the site has one such
        // event and passes when it has two.
        if (first.contains(card) && first.count(card) + second.count(card) > EventsLike(card)) {
            return QStringLiteral("the card \"%1\" is on both pages").arg(card);
        }
    }
    return std::nullopt;
}

COperatorWalk::Outcome COperatorWalk::ExportFirstBlock() {
    auto* exportButton = FindShown<QAbstractButton>(QStringLiteral("m_pToolExport"));
    if (exportButton == nullptr) {
        return Missing(QStringLiteral("the export button"));
    }
    QTest::mouseClick(exportButton, Qt::LeftButton);
    auto* confirm = WaitShown<QAbstractButton>(QStringLiteral("m_pExport"));
    if (confirm == nullptr) {
        return Missing(QStringLiteral("the export range chooser"));
    }
    QRadioButton* first = nullptr;
    QStringList offered;
    // The blocks are collected from the chooser's whole window, and their texts are kept so that a
    // failure can say what was offered.
    for (QRadioButton* block : confirm->window()->findChildren<QRadioButton*>()) {
        offered << block->text();
        if (block->text() == QLatin1String(kFirstBlock)) {
            first = block;
        }
    }
    if (first == nullptr) {
        return QStringLiteral("the chooser offers %1, not the block %2")
            .arg(offered.join(QStringLiteral(", ")), QLatin1String(kFirstBlock));
    }
    QTest::mouseClick(first, Qt::LeftButton);
    if (!first->isChecked()) {
        return QStringLiteral("the block %1 did not take the click").arg(first->text());
    }
    const QString folder = m_output.filePath(QStringLiteral("export"));
    // Set up before the confirming click, because the folder dialog that follows runs an event
    // loop of its own and has to be answered from inside it.
    AnswerFolderDialog(folder);
    QTest::mouseClick(confirm, Qt::LeftButton);
    const QDir exported(folder);
    // The export counts as done when a workbook turns up in the folder; its contents are not
    // looked at here.
    if (!QTest::qWaitFor(
            [&exported] { return !exported.entryList({QStringLiteral("*.xlsx")}, QDir::Files).isEmpty(); },
            kExportWaitMs)) {
        return QStringLiteral("no workbook appeared in %1").arg(folder);
    }
    // Recorded only after the workbook has appeared, so a failed export leaves the member as it
    // was.
    m_exportedBlock = first->text();
    return std::nullopt;
}

int COperatorWalk::ExpectedCount(const std::string& eventType) const {
    return EventsInSpan(m_site, m_span, eventType);
}

// Counts the events that the filter should leave, taking kinds and cameras from the check marks on
// screen and the events from m_site. The camera named by without is treated as unchecked, which
// lets the caller try out a choice before clicking it.
int COperatorWalk::FilteredCount(const QString& without) const {
    std::vector<std::string> types;
    for (const Kind& kind : kKinds) {
        const auto* box = FindShown<QAbstractButton>(QString::fromLatin1(kind.check));
        if (box != nullptr && box->isChecked()) {
            types.emplace_back(kind.eventType);
        }
    }
    // The tree is used without a test for null, so the detail page has to be on screen;
    // FilterByCameraAndKind checks that before its first call.
    const auto* tree = FindShown<QAbstractItemView>(QStringLiteral("m_pTreeDevice"));
    QStringList cameras;
    CheckedLeaves(tree->model(), QModelIndex(), cameras);
    std::vector<std::pair<std::string, int>> channels;
    for (const auto& area : m_site.areas) {
        for (const auto& camera : area.cameras) {
            const QString name = QString::fromStdString(camera.name);
            if (cameras.contains(name) && name != without) {
                // Events carry a device and a channel but are picked on screen by camera name, so
                // the names are turned into such pairs first.
                channels.emplace_back(camera.device, camera.channel);
            }
        }
    }
    return static_cast<int>(std::count_if(m_site.events.begin(), m_site.events.end(), [&](const auto& event) {
        // Both ends of the span count as inside it.
        return event.device == m_span.deviceId && event.time >= m_span.start && event.time <= m_span.end &&
               std::find(types.begin(), types.end(), event.type) != types.end() &&
               std::find(channels.begin(), channels.end(), std::make_pair(event.device, event.channel)) !=
                   channels.end();
    }));
}

// Counts the site's events that would give exactly this card text. Times are written to the
// second, so events of one camera within the same second count together, as do those of cameras
// that share a name on the searched device.
int COperatorWalk::EventsLike(const QString& card) const {
    int count = 0;
    for (const auto& area : m_site.areas) {
        for (const auto& camera : area.cameras) {
            if (camera.device != m_span.deviceId) {
                continue;
            }
            const QString name = QString::fromStdString(camera.name) + QLatin1Char(' ');
            count += static_cast<int>(
                std::count_if(m_site.events.begin(), m_site.events.end(), [&](const auto& event) {
                    return event.device == camera.device && event.channel == camera.channel &&
                           name + event.time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) == card;
                }));
        }
    }
    return count;
}

// Compares whole names, case included, over the cameras of all areas.
bool COperatorWalk::IsSiteCamera(const QString& name) const {
    return std::any_of(m_site.areas.begin(), m_site.areas.end(), [&](const auto& area) {
        return std::any_of(area.cameras.begin(), area.cameras.end(),
                           [&](const auto& camera) { return QString::fromStdString(camera.name) == name; });
    });
}

// The counter rises with each picture saved, including those CheckClip takes in mid-step, so the
// files sort in the order taken: a count of 6 and the step clip-playing give
// screens/06-clip-playing.png. The whole screen is grabbed, so open dialogs are in the picture
// too.
void COperatorWalk::Grab(const QString& step) {
    if (!m_bScreenshots) {
        return;
    }
    const QString file =
        QStringLiteral("screens/%1-%2.png").arg(++m_iScreens, 2, 10, QLatin1Char('0')).arg(step);
    QGuiApplication::primaryScreen()->grabWindow(0).save(m_output.filePath(file));
}

} // namespace dashboard
