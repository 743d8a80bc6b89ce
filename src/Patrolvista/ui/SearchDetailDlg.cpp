/*
 * Runs the filter search over checked cameras and shows its records one page of cards at a time.
 * The filter button leads through the camera and device checks, the clearing of old results and
 * the adding of one condition per chosen kind to the shared CSearchManager, which then loads
 * behind a wait dialog. Page turns ask the same manager for another slice. Each wait is guarded by
 * a ticket taken just before it, so a page cleared or gone meanwhile is left alone. Rows leaving
 * the camera tree feed into the same clearing when they take the filtered device with them.
 */
#include "Patrolvista/ui/SearchDetailDlg.h"

#include "Glassmoor/ErrorInfoMgr.h"
#include "Glassmoor/ModelRoles.h"
#include "Kestrix/Element.h"
#include "Patrolvista/logical/CheckCameraModel.h"
#include "Patrolvista/logical/SearchLogical/SearchManager.h"
#include "Patrolvista/logical/SearchLogical/ShareDataMgr.h"
#include "Patrolvista/ui/EventOpener.h"
#include "Patrolvista/ui/ExportFlow.h"
#include "Patrolvista/ui/Notice.h"
#include "Patrolvista/ui/PageType.h"
#include "Patrolvista/ui/Public/AlarmPopup/AlarmPopupDlg.h"
#include "Patrolvista/ui/SearchSteps.h"
#include "ui_SearchDetailDlg.h"

#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <set>
#include <utility>

namespace Patrolvue {

namespace {
constexpr const char* kExportIcon = ":/Image/Images/Patrolvista/Image/export.svg";
constexpr int kExportIconSize = 20;
} // namespace

CSearchDetailDlg::CSearchDetailDlg(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::SearchDetailDlg>()) {
    m_pUi->setupUi(this);
    initUi();
    initConnections();
}

CSearchDetailDlg::~CSearchDetailDlg() = default;

// The loops from kFirstSearchKind to kLastSearchKind use the result without a null test, so each
// kind in that range needs a case here.
QCheckBox* CSearchDetailDlg::kindBox(int kind) const {
    switch (kind) {
    case SearchKindPosition:
        return m_pUi->m_pCheckPosition;
    case SearchKindStreet:
        return m_pUi->m_pCheckStreet;
    case SearchKindLift:
        return m_pUi->m_pCheckLift;
    case SearchKindAccess:
        return m_pUi->m_pCheckAccess;
    default:
        return nullptr;
    }
}

void CSearchDetailDlg::initUi() {
    if (m_pExportFlow == nullptr) {
        m_pExportFlow = new CExportFlow(this);
    }
    if (m_pCameraModel == nullptr) {
        m_pCameraModel = new CCheckCameraModel(this, kCheckLimit);
    }
    setUpCameraTree(m_pUi->m_pTreeDevice, m_pCameraModel);
    if (m_pAlarmPopupDlg == nullptr) {
        m_pAlarmPopupDlg = new AlarmPopupDlg(this);
        // The opener is given both pointers, so the camera model and the pop-up have to be created
        // first.
        m_pEventOpener = new CEventOpener(this, m_pAlarmPopupDlg, m_pCameraModel);
    }
    m_pUi->m_pFrameResult->setLayoutMode(CDetaiCardList::LayoutModePlain, kPageRows, kPageColumns);
    setUpBackButton(m_pUi->m_pBtnBack, tr("Return"));
    m_pUi->m_pToolExport->setIcon(QIcon(QString::fromLatin1(kExportIcon)));
    m_pUi->m_pToolExport->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_pUi->m_pToolExport->setIconSize(QSize(kExportIconSize, kExportIconSize));
    m_pUi->m_pWidgetExport->hide();
    initPageController(0);
}

void CSearchDetailDlg::initConnections() {
    connect(m_pUi->m_pBtnBack, &QToolButton::clicked, this, &CSearchDetailDlg::onBtnBackClicked);
    connect(m_pUi->m_pFrameResult, &CDetaiCardList::signalPicClickedWithIndex, this,
            &CSearchDetailDlg::onBtnMoreClicked);
    connect(m_pUi->m_pBtnFilter, &QPushButton::clicked, this, &CSearchDetailDlg::onBtnFilterClicked);
    connect(m_pUi->m_pToolExport, &QToolButton::clicked, this, &CSearchDetailDlg::onBtnExportClicked);
    // Taken before the removal, while the rows can still be asked for their device and camera ids.
    connect(m_pCameraModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &CSearchDetailDlg::onRowsAboutToBeRemoved);
}

void CSearchDetailDlg::initPage(int /*iFromPage*/) {
    stopHomeFollowingSearches();
    CShareDataMgr* shared = CShareDataMgr::Instance();
    if (CSearchManager::Instance() == nullptr || shared == nullptr) {
        return;
    }
    // Nothing of the last visit stays: a filter refused below must not leave its results to export.
    clearResults();
    const int selected = shared->getSelectedKind();
    for (int kind = kFirstSearchKind; kind <= kLastSearchKind; ++kind) {
        kindBox(kind)->setChecked(kind == selected);
    }
    QString start;
    QString end;
    shared->getSearchTime(start, end);
    m_pUi->m_pLabelTime->setText(tr("ToGenerateTheTimelBUESQZq") + QStringLiteral(" : ") + end);
    m_pCameraModel->checkCamerasOfDevice(shared->getDeviceId(), QModelIndex());
    // Reads the kind boxes and the camera checks set above, so it has to come last.
    onBtnFilterClicked();
}

void CSearchDetailDlg::onBtnBackClicked() {
    emit signalChangePage(ResultPage);
}

void CSearchDetailDlg::onBtnFilterClicked() {
    std::string deviceId;
    std::vector<int> channels;
    // Both tests come before the clearing, so a refused filter leaves the present cards and their
    // export as they were. The device is asked for its capability once the cameras have passed.
    if (!takeCheckedCameras(deviceId, channels) || !acceptDevice(deviceId)) {
        return;
    }
    clearResults();
    // clearResults has just emptied this id and the one of the export flow, so both are set after
    // it.
    m_strFilterDeviceId = deviceId;
    m_pExportFlow->setDeviceId(deviceId);
    // Has to come before startFilterSearch, which adds the new conditions to the same manager.
    CSearchManager::Instance()->reset();
    startFilterSearch(deviceId, channels);
}

// The first camera sets the device and the others must match it. Channels 1 and 3 of one device
// give that device and {1, 3}; a further camera of a second device gives the notice and false. The
// outputs may be partly filled by then, so they count only when the result is true.
bool CSearchDetailDlg::takeCheckedCameras(std::string& deviceId, std::vector<int>& channels) {
    bool any = false;
    for (const std::shared_ptr<kestrix::IElement>& element : m_pCameraModel->getCheckedCameras()) {
        const auto* camera = dynamic_cast<const kestrix::ICamera*>(element.get());
        if (camera == nullptr) {
            // Elements that are not cameras are passed over; if nothing else is checked, the
            // result is the same as with no check at all.
            continue;
        }
        // The flag, not an empty deviceId, marks the first camera, so a camera with an empty id is
        // still compared with the next one.
        if (!any) {
            deviceId = camera->GetDeviceID();
            any = true;
        } else if (camera->GetDeviceID() != deviceId) {
            showNotice(tr("SelectSameDevice"), this);
            return false;
        }
        channels.push_back(camera->GetChannelNo());
    }
    if (!any) {
        showNotice(tr("NoDeviceSelected"), this);
        return false;
    }
    return true;
}

bool CSearchDetailDlg::acceptDevice(const std::string& deviceId) {
    switch (checkSearchCapability(deviceId)) {
    case CapabilityCheck::Supported:
        return true;
    case CapabilityCheck::RequestFailed:
        showNotice(tr("FailedToObtainCapacitySet") +
                       Quilvane::CUiSingleton<Glassmoor::CErrorInfoMgr>::GetInstance()->GetErrorInfo(),
                   parentWidget());
        return false;
    case CapabilityCheck::NotSupported:
        showNotice(tr("DeviceNotSupported"), this);
        return false;
    }
    // Reached only by a value outside the three enumerators, which counts as a refusal.
    return false;
}

void CSearchDetailDlg::startFilterSearch(const std::string& deviceId, const std::vector<int>& channels) {
    QString shareStart;
    QString shareEnd;
    CShareDataMgr::Instance()->getSearchTime(shareStart, shareEnd);
    const std::string start = shareTimeToDeviceTime(shareStart);
    const std::string end = shareTimeToDeviceTime(shareEnd);
    CSearchManager* coordinator = CSearchManager::Instance();
    bool anyKind = false;
    for (int kind = kFirstSearchKind; kind <= kLastSearchKind; ++kind) {
        if (kindBox(kind)->isChecked()) {
            // Each checked kind becomes a condition of its own with the same device, time span and
            // channels: two checked boxes give two conditions.
            coordinator->addSearchCondition(makeSearchCondition(deviceId, start, end, channels, kind));
            anyKind = true;
        }
    }
    if (!anyKind) {
        showNotice(tr("SelectEventType"), this);
        return;
    }
    // The page may go, or be cleared, while the wait dialog runs its loop.
    const CPageGeneration::CTicket ticket = m_generation.take();
    const bool loaded = coordinator->searchAndLoadWithWaitDialog();
    // The stale test stands first because after it has failed neither the widgets nor the members
    // below may be used.
    if (ticket.isStale() || !waitGaveRecords(loaded)) {
        return;
    }
    refreshCurrentPage();
    m_pUi->m_pLabelAbnormal->setText(tr("CodetectedAnomalyVDPgpzbF") + QStringLiteral(" : ") +
                                     QString::number(coordinator->getTotalCount()));
    initPageController(coordinator->getTotalCount());
}

// Sets the pager to its first page for `total` records, rounding the page count up: 40 records
// give 2 pages, 41 give 3 and 0 give 0. The signal is cut off meanwhile, so a page change
// announced by InitPageInfo starts no search. Cutting it first also keeps repeated calls from
// connecting the slot twice.
void CSearchDetailDlg::initPageController(int total) {
    nimbrel::CPageController* pager = m_pUi->m_pWidgetPage;
    disconnect(pager, &nimbrel::CPageController::SignalPageChanged, this, &CSearchDetailDlg::onChangePage);
    pager->InitPageInfo(total / kPageSize + (total % kPageSize != 0 ? 1 : 0), total);
    m_uShownPage = 1;
    connect(pager, &nimbrel::CPageController::SignalPageChanged, this, &CSearchDetailDlg::onChangePage);
}

void CSearchDetailDlg::refreshCurrentPage() {
    QList<tagSearchResultInfo> records;
    CSearchManager::Instance()->getResults(records, SearchKindAll, kPageSize);
    m_pUi->m_pFrameResult->clearAll();
    m_pUi->m_pFrameResult->addCards(records);
    // The old page holds the last copies of its twenty full-HD pictures; handing them back to the system
    // takes about as long as painting the new page, so it happens on the pool. Shared, so that whichever
    // copy of the task goes last, the list is emptied there.
    const auto old = std::make_shared<QList<tagSearchResultInfo>>(std::exchange(m_listPageRecords, records));
    QtConcurrent::run([old] { old->clear(); });
    m_pUi->m_pLabelLine->setVisible(!records.isEmpty());
    m_pUi->m_pToolExport->setVisible(!records.isEmpty());
    // clearResults hid the bar. It comes back even for an empty page, but then the line and the
    // export button are hidden.
    m_pUi->m_pWidgetExport->show();
}

void CSearchDetailDlg::onChangePage(uint uPage) {
    requestPage(uPage);
}

void CSearchDetailDlg::requestPage(uint uPage) {
    CSearchManager* coordinator = CSearchManager::Instance();
    // Pages count from 1 and the offset from 0: page 3 starts at record (3 - 1) * 20 = 40.
    coordinator->setPage((static_cast<int>(uPage) - 1) * kPageSize, kPageSize, SearchKindAll, true);
    const CPageGeneration::CTicket ticket = m_generation.take();
    const bool loaded = coordinator->searchWithWaitDialog();
    if (ticket.isStale()) {
        return;
    }
    if (!waitGaveRecords(loaded)) {
        // The old cards stay, and so must the number under them.
        m_pUi->m_pWidgetPage->SetCurrentPage(m_uShownPage);
        return;
    }
    // Changed only after a successful load, so that a failed one has the right number to go back
    // to.
    m_uShownPage = uPage;
    refreshCurrentPage();
}

void CSearchDetailDlg::onBtnExportClicked() {
    m_pExportFlow->openChooser(m_pUi->m_pToolExport);
}

void CSearchDetailDlg::onBtnMoreClicked(int iIndex) {
    // The index is the place of a card. It fits this list because refreshCurrentPage fills the
    // cards and the list from the same records.
    m_pEventOpener->open(m_listPageRecords, iIndex);
}

void CSearchDetailDlg::clearResults() {
    // Makes the tickets already handed out stale. A search that clears the page first must
    // therefore take its ticket afterwards, as startFilterSearch does.
    m_generation.advance();
    m_strFilterDeviceId.clear();
    m_pExportFlow->abandon();
    m_pExportFlow->setDeviceId({});
    m_listPageRecords.clear();
    m_pUi->m_pFrameResult->clearAll();
    m_pUi->m_pLabelAbnormal->setText(tr("CodetectedAnomalyVDPgpzbF") + QStringLiteral(" : 0"));
    m_pUi->m_pWidgetExport->hide();
    initPageController(0);
}

void CSearchDetailDlg::onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) {
    // A set that is not empty means that a check is already queued. Three areas dropped in one go
    // add their devices to one set and cause one check.
    const bool checkScheduled = !m_setDevicesOfGoneAreas.empty();
    // A set, so that a device losing several cameras in one removal is handled once.
    std::set<std::string> devices;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = m_pCameraModel->index(row, 0, parent);
        if (isCameraRow(index)) {
            devices.insert(index.data(Glassmoor::ModelRole::kDeviceId).toString().toStdString());
        } else {
            // The client drops its areas whenever it reads them again, mostly to put them straight back:
            // the devices of their cameras are gone only if none of their cameras is back once it has.
            collectCameraDevices(index, m_setDevicesOfGoneAreas);
        }
    }
    if (!checkScheduled && !m_setDevicesOfGoneAreas.empty()) {
        // Queued, so that it runs from the event loop, after the removal in progress has ended.
        QMetaObject::invokeMethod(this, &CSearchDetailDlg::checkDevicesOfGoneAreas, Qt::QueuedConnection);
    }
    for (const std::string& deviceId : devices) {
        onDeviceGone(deviceId);
    }
    // The area loses its last camera, and with it its check.
    if (parent.isValid() && m_pCameraModel->rowCount(parent) == 1) {
        m_pCameraModel->setData(parent, Qt::Unchecked, Qt::CheckStateRole);
    }
}

// Both are required: a row of the camera type without a camera id is treated like an area and
// searched for children.
bool CSearchDetailDlg::isCameraRow(const QModelIndex& index) {
    return index.data(Glassmoor::ModelRole::kNodeType).toUInt() == Glassmoor::NodeTypeCamera &&
           index.data(Glassmoor::ModelRole::kCameraId).isValid();
}

// Goes down the tree and stops at each camera. The root index carries no data, so it fails the
// camera test and its children are walked.
void CSearchDetailDlg::collectCameraDevices(const QModelIndex& index, std::set<std::string>& devices) const {
    if (isCameraRow(index)) {
        devices.insert(index.data(Glassmoor::ModelRole::kDeviceId).toString().toStdString());
        return;
    }
    for (int row = 0; row < m_pCameraModel->rowCount(index); ++row) {
        collectCameraDevices(m_pCameraModel->index(row, 0, index), devices);
    }
}

void CSearchDetailDlg::checkDevicesOfGoneAreas() {
    // Emptied before the work starts, because onRowsAboutToBeRemoved takes an empty set as the
    // sign that a new check must be queued.
    const std::set<std::string> candidates = std::exchange(m_setDevicesOfGoneAreas, {});
    std::set<std::string> present;
    collectCameraDevices(QModelIndex(), present);
    for (const std::string& deviceId : candidates) {
        // With A and B noted and B and C found in the tree, only A is reported as gone.
        if (present.count(deviceId) == 0) {
            onDeviceGone(deviceId);
        }
    }
}

void CSearchDetailDlg::onDeviceGone(const std::string& deviceId) {
    // m_strFilterDeviceId is empty after a clearing, so an empty id would match it below.
    if (deviceId.empty()) {
        return;
    }
    m_pEventOpener->closeForDevice(deviceId);
    if (deviceId == CShareDataMgr::Instance()->getDeviceId()) {
        emit signalDeviceRemoved();
    }
    // The filter may have been run on cameras of another device than the one searched, so the two
    // ids are compared separately.
    if (deviceId != m_strFilterDeviceId) {
        return;
    }
    clearResults();
    // clearResults has connected the pager again. It is cut off here and stays so until the next
    // initPageController, while it shows one page with no records.
    disconnect(m_pUi->m_pWidgetPage, &nimbrel::CPageController::SignalPageChanged, this,
               &CSearchDetailDlg::onChangePage);
    m_pUi->m_pWidgetPage->InitPageInfo(1, 0);
}

// Gives at most one page of records, whatever the total for the kind.
QList<tagSearchResultInfo> CSearchDetailDlg::getKindResults(int kind) const {
    QList<tagSearchResultInfo> results;
    CSearchManager::Instance()->getResults(results, kind, kPageSize);
    return results;
}

} // namespace Patrolvue
