/*
 * Starts an inspection of a whole device and follows it on four tiles, one for each kind, and in a
 * headline. A click on the search button passes the checks, stores device and time span in
 * CShareDataMgr, where the detail page reads them, adds one condition per kind and starts the
 * threads of CSearchManager. Progress comes back by kind until onSearchComplete asks the manager
 * for the outcome. m_bSearchDone decides what the second button does: it cancels during a search
 * and leads to the results after one.
 */
#include "Patrolvista/ui/SearchHomeDlg.h"

#include "Glassmoor/ErrorInfoMgr.h"
#include "Glassmoor/IDeviceManagerModel.h"
#include "Glassmoor/ModelRoles.h"
#include "Patrolvista/logical/SearchLogical/SearchManager.h"
#include "Patrolvista/logical/SearchLogical/ShareDataMgr.h"
#include "Patrolvista/ui/Notice.h"
#include "Patrolvista/ui/PageType.h"
#include "Patrolvista/ui/SearchSteps.h"
#include "Quilvane/SortFilterModel.h"
#include "Quilvane/WidgetUtil.h"
#include "Tessarine/DeviceManagerDelegate.h"
#include "ui_SearchHomeDlg.h"

#include <QDateTime>

namespace Patrolvue {

namespace {

// The device types that can run the inspection.
constexpr const char* kSearchableDeviceTypes = "^0$|^2$|^101$|^104$";

// Has its figure written in, so setHeadline uses it as it is; the two fragments below take theirs
// through %1.
const QString kBlueZero = QStringLiteral(
    "<font style='font-family: \"Microsoft YaHei\"; font-size:30px; color:#00B2FF; letter-spacing: 1.67px; "
    "font: bold;'> 0 </font>");
const QString kBlueNumber = QStringLiteral(
    "<font style='font-family: \"Microsoft YaHei\"; font-size:30px; color:#00B2FF; letter-spacing: 1.67px; "
    "font: bold;'> %1 </font>");
const QString kRedNumber = QStringLiteral(
    "<font style='font-family: \"Microsoft YaHei\"; font-size:30px; color:#FF441F; letter-spacing: 1.67px; "
    "font: bold;'> %1 </font>");

} // namespace

CSearchHomeDlg::CSearchHomeDlg(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::SearchHomeDlg>()) {
    m_pUi->setupUi(this);
    initUi();
    connect(m_pUi->m_pBtnSearch, &QPushButton::clicked, this, &CSearchHomeDlg::onBtnSearchClicked);
    connect(m_pUi->m_pBtnCancel, &QPushButton::clicked, this, &CSearchHomeDlg::onBtnCancelClicked);
}

CSearchHomeDlg::~CSearchHomeDlg() = default;

void CSearchHomeDlg::initUi() {
    m_pUi->m_pWidgetPosition->setSearchKind(SearchKindPosition);
    m_pUi->m_pWidgetStreet->setSearchKind(SearchKindStreet);
    m_pUi->m_pWidgetLift->setSearchKind(SearchKindLift);
    m_pUi->m_pWidgetAccess->setSearchKind(SearchKindAccess);
    initDeviceList();
    // The default start is today's midnight. The end is not chosen on the page but taken at the
    // click on search.
    m_pUi->m_pDateTime->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    // The headline's figures are markup of our own; every sentence around them is escaped.
    m_pUi->m_pLabelDefult->setTextFormat(Qt::RichText);
    m_pUi->m_pLabelDefult->setAlignment(Qt::AlignCenter);
    m_pUi->m_pLabelDefult->setWordWrap(true);
    setPlainHeadline(tr("HelloTheIntelligentRDqIfKcNF"));
    m_pUi->m_pBtnCancel->setFocusPolicy(Qt::NoFocus);
    showIdleButtons();
    m_pUi->m_pBtnCancel->setEnabled(false);
}

void CSearchHomeDlg::initDeviceList() {
    // A second call keeps the model and the filter already attached to the list.
    if (m_pDeviceModel != nullptr) {
        return;
    }
    Glassmoor::VideoDeviceNodeParam param;
    param.bOnlineOnly = true;
    m_pDeviceModel = new Glassmoor::CIDeviceManagerModel(
        param, std::make_shared<tessarine::CDeviceManagerDelegate>(), nullptr, this);
    auto* filter = new Quilvane::CSortFilterModel(this);
    filter->setFilterMode(Quilvane::CSortFilterModel::FilterModeRow);
    filter->setFilterRole(Glassmoor::ModelRole::kDeviceType);
    filter->setDynamicSortFilter(true);
    // Each type is anchored at both ends, so 2 passes while 12 and 20 do not.
    filter->setFilterRegularExpression(QRegularExpression(QString::fromLatin1(kSearchableDeviceTypes)));
    filter->setSourceModel(m_pDeviceModel);
    m_pUi->m_pComDevice->setModel(filter);
}

// Takes the two signals over for this page. The null receiver drops the connections of other
// objects too, and calling this again does not lead to double delivery.
void CSearchHomeDlg::connectSearchManager(int /*iFromPage*/) {
    CSearchManager* coordinator = CSearchManager::Instance();
    disconnect(coordinator, &CSearchManager::signalProgressChange, nullptr, nullptr);
    disconnect(coordinator, &CSearchManager::signalSearchFinished, nullptr, nullptr);
    connect(coordinator, &CSearchManager::signalProgressChange, this, &CSearchHomeDlg::onProgressChange);
    connect(coordinator, &CSearchManager::signalSearchFinished, this, &CSearchHomeDlg::onSearchComplete);
}

void CSearchHomeDlg::disableDetailButton() {
    // During a search the button is the cancel button, which must stay usable.
    if (!m_bSearchDone && !m_mapProgressWidgets.empty()) {
        // Kept for onSearchComplete, which then leaves the details button disabled.
        m_bResultsGone = true;
        return;
    }
    m_pUi->m_pBtnCancel->setEnabled(false);
}

void CSearchHomeDlg::onBtnSearchClicked() {
    const std::string deviceId =
        m_pUi->m_pComDevice->currentData(Glassmoor::ModelRole::kDeviceId).toString().toStdString();
    const QDateTime start = m_pUi->m_pDateTime->dateTime();
    QDateTime now;
    // `now` comes back from the check and becomes the end of the span, so the start is compared
    // with the same instant that the search uses.
    if (!checkSearchStart(deviceId, start, now)) {
        return;
    }
    startSearch(deviceId, start, now);
}

// The empty id is refused before the device is asked for its capability. `now` is filled only
// after that request, so it holds nothing useful when an earlier test fails.
bool CSearchHomeDlg::checkSearchStart(const std::string& deviceId, const QDateTime& start, QDateTime& now) {
    QWidget* parent = parentWidget();
    if (deviceId.empty()) {
        showNotice(tr("NoDeviceSelected"), parent);
        return false;
    }
    switch (checkSearchCapability(deviceId)) {
    case CapabilityCheck::Supported:
        break;
    case CapabilityCheck::RequestFailed:
        showNotice(tr("FailedToObtainCapacitySet") +
                       Quilvane::CUiSingleton<Glassmoor::CErrorInfoMgr>::GetInstance()->GetErrorInfo(),
                   parent);
        return false;
    case CapabilityCheck::NotSupported:
        showNotice(tr("DeviceNotSupported"), parent);
        return false;
    }
    now = QDateTime::currentDateTime();
    // An equal start is refused too, since the span would be empty.
    if (start >= now) {
        showNotice(tr("TheStartTimeCantBeLaterThanCurrentTime"), parent);
        return false;
    }
    return true;
}

void CSearchHomeDlg::startSearch(const std::string& deviceId, const QDateTime& start, const QDateTime& now) {
    emit signalReSearch();
    CSearchManager* coordinator = CSearchManager::Instance();
    coordinator->reset();
    m_mapProgressWidgets.clear();
    m_mapProgress.clear();
    m_bSearchDone = false;
    // Cleared after signalReSearch, so what that signal sets off does not count against the
    // results of the new search.
    m_bResultsGone = false;

    CShareDataMgr* shared = CShareDataMgr::Instance();
    // The same two instants are written in two formats: this one for the pages, and the device
    // format below for the conditions. The detail page converts from the first to the second.
    shared->setSearchTime(start.toString(kShareTimeFormat), now.toString(kShareTimeFormat));
    shared->setDeviceId(deviceId);

    const std::map<int, CProgressWidget*> tiles = {{SearchKindPosition, m_pUi->m_pWidgetPosition},
                                                   {SearchKindStreet, m_pUi->m_pWidgetStreet},
                                                   {SearchKindLift, m_pUi->m_pWidgetLift},
                                                   {SearchKindAccess, m_pUi->m_pWidgetAccess}};
    const std::string deviceStart = start.toString(kDeviceTimeFormat).toStdString();
    const std::string deviceEnd = now.toString(kDeviceTimeFormat).toStdString();
    for (const auto& [kind, tile] : tiles) {
        // No channels: the whole device.
        coordinator->addSearchCondition(makeSearchCondition(deviceId, deviceStart, deviceEnd, {}, kind));
        // The kind serves as key here and is what onProgressChange looks up as iThreadID.
        m_mapProgressWidgets[kind] = tile;
    }

    setHeadline(tr("InTheProcessOfInspecjBxkNHn"), kBlueZero, 0);
    m_pUi->m_pBtnSearch->setText(tr("InTheInspectionYUgWUCTBbR") + QStringLiteral("..."));
    m_pUi->m_pBtnSearch->setEnabled(false);
    m_pUi->m_pBtnCancel->setText(tr("UndoMerge"));
    m_pUi->m_pBtnCancel->setEnabled(true);
    m_pUi->m_pComDevice->setEnabled(false);
    m_pUi->m_pDateTime->setEnabled(false);

    m_pUi->m_pWidgetXiaoren->start();
    for (const auto& [kind, tile] : m_mapProgressWidgets) {
        tile->start();
    }
    // Comes last, so that the first progress report finds the tiles, the cleared counts and the
    // flags ready.
    coordinator->startAllThreads();
}

// An id without a tile changes no count, but the headline is still written again.
void CSearchHomeDlg::onProgressChange(int iThreadID, int iProgress, int iAbnormal) {
    const auto tile = m_mapProgressWidgets.find(iThreadID);
    if (tile != m_mapProgressWidgets.end()) {
        const tagProgressInfo info{iProgress, iAbnormal};
        tile->second->setProgress(info);
        // The latest report replaces the earlier one: a kind that reports 3 and then 5 counts as
        // 5, not 8. The headline is therefore worked out anew from the map each time.
        m_mapProgress[iThreadID] = info;
    }
    CCountTotal total;
    for (const auto& [kind, info] : m_mapProgress) {
        total.add(info.iAbnormal);
    }
    const int abnormal = total.value();
    setHeadline(tr("InTheProcessOfInspecjBxkNHn"), abnormal > 0 ? kRedNumber : kBlueNumber, abnormal);
}

void CSearchHomeDlg::onSearchComplete() {
    m_bSearchDone = true;
    for (const auto& [kind, tile] : m_mapProgressWidgets) {
        tile->setFinished();
    }
    m_pUi->m_pWidgetXiaoren->stop();
    // This disables the details button. Of the outcomes below, only a search that neither failed
    // nor was cancelled can enable it again.
    showIdleButtons();

    CSearchManager* coordinator = CSearchManager::Instance();
    bool failed = false;
    bool cancelled = false;
    int module = 0;
    int code = 0;
    coordinator->getSearchState(failed, cancelled, module, code);
    QWidget* window = Quilvane::GetParentWindow(this);
    if (failed) {
        const QString text =
            module != 0 && code != 0
                ? Quilvane::CUiSingleton<Glassmoor::CErrorInfoMgr>::GetInstance()->GetErrorInfoByCode(module,
                                                                                                      code)
                : tr("SearchFailedMLAFU78B");
        showNotice(text, window);
        // A failed inspection was not completed; its partial total would read as the result.
        setPlainHeadline(tr("SearchFailedMLAFU78B"));
        return;
    }
    if (cancelled) {
        showNotice(tr("CancelTheSuccess"), window);
    } else {
        // Stays disabled if disableDetailButton was called while the search was running.
        m_pUi->m_pBtnCancel->setEnabled(!m_bResultsGone);
    }
    setHeadline(tr("TheInspectionWasCompUArOnQhA"), kBlueNumber, coordinator->getTotalCount());
}

void CSearchHomeDlg::onBtnCancelClicked() {
    // Done and still clickable means a completed search, because showIdleButtons leaves the button
    // disabled after a failure or a cancellation.
    if (m_bSearchDone) {
        emit signalChangePage(ResultPage);
        return;
    }
    m_bSearchDone = true;
    CSearchManager::Instance()->cancelSearch();
    for (const auto& [kind, tile] : m_mapProgressWidgets) {
        tile->setCancelled();
    }
    m_pUi->m_pWidgetXiaoren->stop();
    showIdleButtons();
    showNotice(tr("CancelledSuccess"), parentWidget());
}

// Puts the page back to where a search can be started. The details button gets its text but stays
// disabled; onSearchComplete enables it when there is a result to open.
void CSearchHomeDlg::showIdleButtons() {
    m_pUi->m_pBtnSearch->setText(tr("StartCheckingVBWTEFQ"));
    m_pUi->m_pBtnSearch->setEnabled(true);
    m_pUi->m_pBtnCancel->setText(tr("CheckTheDetailsggJBcsrn"));
    m_pUi->m_pBtnCancel->setEnabled(false);
    m_pUi->m_pComDevice->setEnabled(true);
    m_pUi->m_pDateTime->setEnabled(true);
}

// Builds the label in two steps: the sentence is escaped, which leaves its %1 in place, and the
// coloured figure is then put there as markup. "A < B: %1" with 7 becomes "A &lt; B: " followed by
// a coloured 7. The tooltip gets the sentence with the bare number.
void CSearchHomeDlg::setHeadline(const QString& sentence, const QString& fragment, int number) {
    const QString count = QString::number(number);
    // A fragment without a placeholder is used unchanged, as QString::arg would have nothing to
    // replace and would log a warning.
    const QString figure = fragment.contains(QLatin1String("%1")) ? fragment.arg(count) : fragment;
    m_pUi->m_pLabelDefult->setText(sentence.toHtmlEscaped().arg(figure));
    m_pUi->m_pLabelDefult->setToolTip(sentence.arg(count));
}

// For sentences without a figure. The label reads its text as rich text, so the sentence is
// escaped for it, while the tooltip takes it as it is.
void CSearchHomeDlg::setPlainHeadline(const QString& sentence) {
    m_pUi->m_pLabelDefult->setText(sentence.toHtmlEscaped());
    m_pUi->m_pLabelDefult->setToolTip(sentence);
}

} // namespace Patrolvue
