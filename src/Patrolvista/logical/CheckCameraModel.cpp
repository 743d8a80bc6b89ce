#include "Patrolvista/logical/CheckCameraModel.h"

#include "Glassmoor/ModelRoles.h"
#include "Tessarine/GroupManagerDeletage.h"

namespace Patrolvue {

namespace {
constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;
}

CCheckCameraModel::CCheckCameraModel(QObject* parent, uint limit) : CCameraModel(parent, false) {
    initHeader(limit);
}

CCheckCameraModel::~CCheckCameraModel() = default;

void CCheckCameraModel::initHeader(uint limit) {
    setColumnCount(1);
    setHeaderData(0, Qt::Horizontal, tr("SelectAll"), Qt::EditRole);
    setHeaderData(0, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
    setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, Glassmoor::ModelRole::kHeaderCheckable);
    if (limit != 0) {
        setHeaderData(0, Qt::Horizontal, limit, Glassmoor::ModelRole::kCheckLimit);
    }
}

QVariant CCheckCameraModel::data(const QModelIndex& index, int role) const {
    QVariant value = CCameraModel::data(index, role);
    if (role == Qt::CheckStateRole && !value.isValid()) {
        return Qt::Unchecked;
    }
    return value;
}

bool CCheckCameraModel::isChecked(const QModelIndex& index) const {
    return data(index, Qt::CheckStateRole).toInt() != Qt::Unchecked;
}

QVector<std::shared_ptr<kestrix::IElement>> CCheckCameraModel::getCheckedCameras() const {
    const tessarine::CGroupManagerDeletage manager;
    QVector<std::shared_ptr<kestrix::IElement>> cameras;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex area = index(row, 0);
        if (!isChecked(area) || !isAreaRow(area)) {
            continue;
        }
        const std::string areaId = area.data(Glassmoor::ModelRole::kAreaId).toString().toStdString();
        for (int child = 0; child < rowCount(area); ++child) {
            const QModelIndex camera = index(child, 0, area);
            if (isChecked(camera) && isCameraRow(camera)) {
                cameras.append(manager.CreateElementCopy(
                    areaId, camera.data(Glassmoor::ModelRole::kElementId).toString().toStdString()));
            }
        }
    }
    return cameras;
}

bool CCheckCameraModel::checkCamerasOfDevice(const std::string& deviceId, const QModelIndex& parent) {
    setAllChecked(false);
    const auto checkIfOfDevice = [this, &deviceId](const QModelIndex& camera) {
        if (isCameraRow(camera) &&
            camera.data(Glassmoor::ModelRole::kDeviceId).toString().toStdString() == deviceId) {
            setData(camera, Qt::Checked, Qt::CheckStateRole);
        }
    };
    for (int row = 0; row < rowCount(parent); ++row) {
        const QModelIndex child = index(row, 0, parent);
        if (isAreaRow(child)) {
            for (int camera = 0; camera < rowCount(child); ++camera) {
                checkIfOfDevice(index(camera, 0, child));
            }
        } else {
            checkIfOfDevice(child);
        }
    }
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

} // namespace Patrolvue
