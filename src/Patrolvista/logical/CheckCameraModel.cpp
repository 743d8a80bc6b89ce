/*
 * Adds check boxes to the camera tree and answers which areas and cameras are checked. The state
 * is kept in the rows' Qt::CheckStateRole data; each query walks the rows afresh through
 * isChecked, so there is no second list to keep in step. A camera is identified by the pair that
 * keyOf builds. getCheckedCameraKeys collects those pairs and restoreCheckedCameras checks the
 * same cameras again. The queries differ in depth: some look only at the direct children of the
 * given parent, others go down into the areas.
 */
#include "Patrolvista/logical/CheckCameraModel.h"

#include "Glassmoor/ModelRoles.h"
#include "Tessarine/GroupManagerDeletage.h"

#include <algorithm>

namespace Patrolvue {

// Previews are switched off in the base class. Its constructor has already set the header text by
// the time initHeader runs, so "SelectAll" replaces "All".
CCheckCameraModel::CCheckCameraModel(QObject* parent, uint limit) : CCameraModel(parent, false) {
    initHeader(limit);
}

CCheckCameraModel::~CCheckCameraModel() = default;

void CCheckCameraModel::initHeader(uint limit) {
    setColumnCount(1);
    setHeaderData(0, Qt::Horizontal, tr("SelectAll"), Qt::EditRole);
    setHeaderData(0, Qt::Horizontal, kModelHeaderAlignment, Qt::TextAlignmentRole);
    setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, Glassmoor::ModelRole::kHeaderCheckable);
    // A limit of 0 means no limit: the role is then left unset, not stored as 0.
    if (limit != 0) {
        setHeaderData(0, Qt::Horizontal, limit, Glassmoor::ModelRole::kCheckLimit);
    }
}

// A row whose check state was never set has no value in the base model; answering Unchecked gives
// it a definite state, so a view can draw an empty box for it.
QVariant CCheckCameraModel::data(const QModelIndex& index, int role) const {
    QVariant value = CCameraModel::data(index, role);
    if (role == Qt::CheckStateRole && !value.isValid()) {
        return Qt::Unchecked;
    }
    return value;
}

// Partly checked counts as checked. An area with one of its three cameras checked may be in that
// state, and the queries must still go into it to find that camera.
bool CCheckCameraModel::isChecked(const QModelIndex& index) const {
    return data(index, Qt::CheckStateRole).toInt() != Qt::Unchecked;
}

QVector<std::shared_ptr<kestrix::IElement>> CCheckCameraModel::getCheckedCameras() const {
    return askForCheckedCameras(nullptr, Glassmoor::ModelRole::kElementId);
}

// A null onlyArea means all areas. idRole names the role whose id is handed to the manager along
// with the area id. Only camera rows directly inside a checked top-level area are asked for: a
// checked camera under an unchecked area is not returned.
QVector<std::shared_ptr<kestrix::IElement>>
CCheckCameraModel::askForCheckedCameras(const std::string* onlyArea, int idRole) const {
    const tessarine::CGroupManagerDeletage manager;
    QVector<std::shared_ptr<kestrix::IElement>> cameras;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex area = index(row, 0);
        if (!isChecked(area) || !isAreaRow(area)) {
            continue;
        }
        const std::string areaId = area.data(Glassmoor::ModelRole::kAreaId).toString().toStdString();
        if (onlyArea != nullptr && areaId != *onlyArea) {
            continue;
        }
        for (int child = 0; child < rowCount(area); ++child) {
            const QModelIndex camera = index(child, 0, area);
            if (isChecked(camera) && isCameraRow(camera)) {
                // The manager's answer is kept as it is, a null one included, so that the list holds
                // one entry for each checked camera row.
                cameras.append(
                    manager.CreateElementCopy(areaId, camera.data(idRole).toString().toStdString()));
            }
        }
    }
    return cameras;
}

// Visits the camera rows directly under parent and those one level down inside its areas; an area
// nested in another area is not entered. The visitor may change a row's data but must not add or
// remove rows, since the loops go by row number.
template <class Visit>
void CCheckCameraModel::forEachCameraRow(const QModelIndex& parent, Visit visit) const {
    for (int row = 0; row < rowCount(parent); ++row) {
        const QModelIndex child = index(row, 0, parent);
        if (isAreaRow(child)) {
            for (int camera = 0; camera < rowCount(child); ++camera) {
                if (isCameraRow(index(camera, 0, child))) {
                    visit(index(camera, 0, child));
                }
            }
        } else if (isCameraRow(child)) {
            visit(child);
        }
    }
}

// Replaces the earlier selection: the top-level rows are unchecked first, then each camera row of
// the device is checked. The order matters, as clearing afterwards would undo the new checks.
bool CCheckCameraModel::checkCamerasOfDevice(const std::string& deviceId, const QModelIndex& parent) {
    setAllChecked(false);
    forEachCameraRow(parent, [this, &deviceId](const QModelIndex& camera) {
        if (camera.data(Glassmoor::ModelRole::kDeviceId).toString().toStdString() == deviceId) {
            setData(camera, Qt::Checked, Qt::CheckStateRole);
        }
    });
    return true;
}

bool CCheckCameraModel::getCheckedAreaIds(QVector<std::string>& out) const {
    out.clear();
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex area = index(row, 0);
        if (isAreaRow(area) && isChecked(area)) {
            out.append(area.data(Glassmoor::ModelRole::kAreaId).toString().toStdString());
        }
    }
    return true;
}

bool CCheckCameraModel::getCheckedAreaNumbers(QVector<uint>& out) const {
    out.clear();
    QVector<std::string> ids;
    getCheckedAreaIds(ids);
    // An id that is not a number becomes 0 here, so the output stays the same length as the list
    // of ids: "5" and "north" give 5 and 0.
    for (const std::string& id : ids) {
        out.append(QString::fromStdString(id).toUInt());
    }
    return true;
}

bool CCheckCameraModel::getCheckedAreaNames(QStringList& out) const {
    out.clear();
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex area = index(row, 0);
        if (isAreaRow(area) && isChecked(area)) {
            out.append(area.data(Qt::DisplayRole).toString());
        }
    }
    return true;
}

// Camera id first, device id second. Both are needed to tell apart cameras of two devices that
// share an id: ("1", "A") and ("1", "B") are different keys.
CCheckCameraModel::CameraKey CCheckCameraModel::keyOf(const QModelIndex& camera) {
    return {camera.data(Glassmoor::ModelRole::kCameraId).toString().toStdString(),
            camera.data(Glassmoor::ModelRole::kDeviceId).toString().toStdString()};
}

// Looks at the direct children of parent only, so cameras inside areas are found by passing the
// area's index. Repeated and empty ids are kept.
QVector<std::string> CCheckCameraModel::getCheckedCameraIds(const QModelIndex& parent) const {
    QVector<std::string> ids;
    for (int row = 0; row < rowCount(parent); ++row) {
        const QModelIndex child = index(row, 0, parent);
        if (isCameraRow(child) && isChecked(child)) {
            ids.append(keyOf(child).first);
        }
    }
    return ids;
}

// Appends without clearing, because the recursive calls all share the one list; a caller that
// wants a fresh answer passes an empty one. An unchecked row cuts off everything below it.
bool CCheckCameraModel::collectCheckedCameraIds(QVector<std::string>& out, const QModelIndex& parent) const {
    for (int row = 0; row < rowCount(parent); ++row) {
        const QModelIndex child = index(row, 0, parent);
        if (!isChecked(child)) {
            continue;
        }
        if (isCameraRow(child)) {
            out.append(keyOf(child).first);
        }
        collectCheckedCameraIds(out, child);
    }
    return true;
}

QVector<std::string> CCheckCameraModel::getCheckedCameraIdsDeep(const QModelIndex& parent) const {
    QVector<std::string> ids;
    collectCheckedCameraIds(ids, parent);
    // Camera rows without an id were collected as empty strings and are dropped here.
    ids.removeAll(std::string());
    return ids;
}

QVector<std::shared_ptr<kestrix::IElement>>
CCheckCameraModel::getCheckedCamerasOfArea(const std::string& areaId) const {
    return askForCheckedCameras(&areaId, Glassmoor::ModelRole::kCameraId);
}

// Cameras are tried before areas, so a camera wins when an area has the same id. The id may be a
// camera's id or its GUID. A null entry in the list fails the cast and is skipped, and an empty
// string is returned when nothing checked matches.
std::string CCheckCameraModel::findCheckedName(const std::string& id) const {
    for (const std::shared_ptr<kestrix::IElement>& element : getCheckedCameras()) {
        const auto camera = std::dynamic_pointer_cast<kestrix::ICamera>(element);
        if (camera && (camera->GetCameraID() == id || camera->GetCameraGUID() == id)) {
            return camera->GetDisplayName();
        }
    }
    QVector<std::string> areas;
    getCheckedAreaIds(areas);
    if (areas.contains(id) && GroupManager() != nullptr) {
        if (const auto group = GroupManager()->CreateGroupCopy(id)) {
            return group->strName;
        }
    }
    return {};
}

// Lists each key once, in the order first met: a camera checked in two areas gives one entry.
// Areas directly under parent are entered, but not areas inside those.
bool CCheckCameraModel::getCheckedCameraKeys(CameraKeys& out, const QModelIndex& parent) const {
    out.clear();
    for (int row = 0; row < rowCount(parent); ++row) {
        const QModelIndex child = index(row, 0, parent);
        if (!isChecked(child)) {
            continue;
        }
        if (isCameraRow(child) && !containsCameraKey(out, keyOf(child))) {
            out.push_back(keyOf(child));
        } else if (isAreaRow(child)) {
            for (int camera = 0; camera < rowCount(child); ++camera) {
                const QModelIndex grandchild = index(camera, 0, child);
                if (isCameraRow(grandchild) && isChecked(grandchild) &&
                    !containsCameraKey(out, keyOf(grandchild))) {
                    out.push_back(keyOf(grandchild));
                }
            }
        }
    }
    return true;
}

// Takes the camera rows directly under parent whether checked or not, again with each key once.
bool CCheckCameraModel::getCameraKeys(CameraKeys& out, const QModelIndex& parent) const {
    out.clear();
    for (int row = 0; row < rowCount(parent); ++row) {
        const QModelIndex child = index(row, 0, parent);
        if (isCameraRow(child) && !containsCameraKey(out, keyOf(child))) {
            out.push_back(keyOf(child));
        }
    }
    return false;
}

// A linear search, so collecting n different keys takes on the order of n squared comparisons.
bool CCheckCameraModel::containsCameraKey(const CameraKeys& keys, const CameraKey& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Works on the whole tree only: with a valid parent it changes nothing and still returns true.
// Keys that match no camera row are ignored. As keys is a copy, a slot that reacts to the check
// changes cannot alter the list being restored.
bool CCheckCameraModel::restoreCheckedCameras(CameraKeys keys, const QModelIndex& parent) {
    if (parent.isValid()) {
        return true;
    }
    uncheckAll();
    forEachCameraRow(parent, [this, &keys](const QModelIndex& camera) {
        if (containsCameraKey(keys, keyOf(camera))) {
            setData(camera, Qt::Checked, Qt::CheckStateRole);
        }
    });
    return true;
}

// Sets every row the walk reaches that has the same key, so a camera listed in several areas shows
// the same state in each. The key is taken before the walk starts, and its visitor compares keys,
// not indexes.
bool CCheckCameraModel::setCameraChecked(const QModelIndex& camera, bool checked) {
    const CameraKey key = keyOf(camera);
    forEachCameraRow(QModelIndex(), [this, &key, checked](const QModelIndex& row) {
        if (keyOf(row) == key) {
            setData(row, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        }
    });
    return true;
}

} // namespace Patrolvue
