/*
 * Holds the steps shared by the search pages, as free functions without state of their own. Before
 * a search, a page tests the device with checkSearchCapability and builds one condition per kind
 * from device time texts; after the wait, waitGaveRecords decides whether there is something to
 * show. The coordinator singleton is the only shared object touched here, and the functions that
 * use it accept that it may be null.
 */
#include "Patrolvista/ui/SearchSteps.h"

#include "Gauntry/EventSearchAsync.h"
#include "Nimbrel/AITreeViewDelegate.h"
#include "Patrolvista/logical/SearchLogical/EventSearchAsyncByKorvex.h"
#include "Patrolvista/logical/SearchLogical/SearchManager.h"

#include <QDateTime>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>

namespace Patrolvue {

namespace {
constexpr const char* kReturnIcon = ":/Image/Images/Patrolvista/Image/return.svg";
constexpr int kReturnIconSize = 21;
} // namespace

CapabilityCheck checkSearchCapability(const std::string& deviceId) {
    Gauntry::EventSearchAsyncCapability capability;
    // A failed request is kept apart from a device that answered but lacks a kind, so the caller
    // can give the right notice.
    if (!getEventSearchCapability(capability, deviceId)) {
        return CapabilityCheck::RequestFailed;
    }
    const std::vector<std::string>& types = capability.eventTypes;
    for (int kind = kFirstSearchKind; kind <= kLastSearchKind; ++kind) {
        // One absent kind is enough to refuse: a device offering three of the four is
        // NotSupported.
        if (std::find(types.begin(), types.end(), kindToEventType(kind)) == types.end()) {
            return CapabilityCheck::NotSupported;
        }
    }
    return CapabilityCheck::Supported;
}

std::string shareTimeToDeviceTime(const QString& shareTime) {
    const QDateTime time = QDateTime::fromString(shareTime, QString::fromLatin1(kShareTimeFormat));
    if (!time.isValid()) {
        return {};
    }
    return time.toString(QString::fromLatin1(kDeviceTimeFormat)).toStdString();
}

tagSearchCondition makeSearchCondition(const std::string& deviceId, const std::string& start,
                                       const std::string& end, const std::vector<int>& channels, int kind) {
    tagSearchCondition condition;
    condition.strDeviceId = deviceId;
    condition.strStartTime = start;
    condition.strEndTime = end;
    condition.vecChannels = channels;
    condition.iSearchKind = kind;
    condition.bSearchPhase = true;
    // Only these two kinds carry a subtype field of their own, set here to cover all subtypes; for
    // the other kinds both fields keep their defaults.
    if (kind == SearchKindPosition) {
        condition.strLeavePositionSubType = kAllSubTypes;
    }
    if (kind == SearchKindStreet) {
        condition.strCityManagementSubType = kAllSubTypes;
    }
    return condition;
}

bool waitGaveRecords(bool waitSucceeded) {
    if (waitSucceeded) {
        return true;
    }
    const CSearchManager* coordinator = CSearchManager::Instance();
    return coordinator != nullptr && coordinator->isPictureFailure();
}

void stopHomeFollowingSearches() {
    CSearchManager* coordinator = CSearchManager::Instance();
    if (coordinator == nullptr) {
        return;
    }
    // A null receiver and slot match every connection of the signal, not just the home page's.
    // Whoever else wants these two signals has to connect after this call.
    QObject::disconnect(coordinator, &CSearchManager::signalProgressChange, nullptr, nullptr);
    QObject::disconnect(coordinator, &CSearchManager::signalSearchFinished, nullptr, nullptr);
}

void setUpCameraTree(QTreeView* view, QStandardItemModel* model) {
    auto* delegate = new nimbrel::CAITreeViewWithRightPixmapDelegate(view, true);
    view->setItemDelegate(delegate);
    view->setModel(model);
    model->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    view->header()->hide();
    // The tree is for reading and checking; a row lit under the mouse would suggest it opens something.
    delegate->m_bHoverHighlight = false;
}

void setUpBackButton(QAbstractButton* button, const QString& toolTip) {
    button->setIcon(QIcon(QString::fromLatin1(kReturnIcon)));
    button->setIconSize(QSize(kReturnIconSize, kReturnIconSize));
    button->setText(QString());
    // Only a QToolButton has a button style; other buttons show the icon alone because their text
    // was emptied above.
    if (auto* tool = qobject_cast<QToolButton*>(button)) {
        tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    button->setToolTip(toolTip);
}

} // namespace Patrolvue
