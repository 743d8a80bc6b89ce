#pragma once

// The steps that the search pages take alike: the capability test of a device, the conditions of a
// search, reading the outcome of a wait for records, and setting up their camera tree and back button.

#include "Patrolvista/logical/SearchLogical/SearchDefine.h"

#include <QString>

#include <string>
#include <vector>

class QAbstractButton;
class QStandardItemModel;
class QTreeView;

namespace Patrolvue {

enum class CapabilityCheck {
    Supported,
    RequestFailed, // the client's last error says why
    NotSupported,  // the device lacks one of the four kinds
};

// Asks the device (on the calling thread, waiting for it) whether it searches all four kinds.
CapabilityCheck checkSearchCapability(const std::string& deviceId);

// A shared-context time text ("yyyy/MM/dd hh:mm:ss") as the device takes it; empty when it does not
// parse.
std::string shareTimeToDeviceTime(const QString& shareTime);

// The condition that searches one kind on the channels (all of them when empty) of a device between two
// device time texts.
tagSearchCondition makeSearchCondition(const std::string& deviceId, const std::string& start,
                                       const std::string& end, const std::vector<int>& channels, int kind);

// Whether the coordinator holds records to show after a wait that returned `waitSucceeded`. A wait
// that failed only on pictures has them, without those pictures; the coordinator has already said so.
bool waitGaveRecords(bool waitSucceeded);

// Entering a page of results: the home page no longer follows the coordinator's searches, which this
// page starts from now on. The home page connects again when it is shown.
void stopHomeFollowingSearches();

// The camera tree of a page: the toolkit's delegate, the model, names aligned left, no header.
void setUpCameraTree(QTreeView* view, QStandardItemModel* model);
// The back button of a page: the return icon alone, with the tool tip.
void setUpBackButton(QAbstractButton* button, const QString& toolTip);

} // namespace Patrolvue
