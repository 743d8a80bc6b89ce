#include "Patrolvista/logical/DeviceModel.h"

#include "Glassmoor/ModelRoles.h"
#include "Patrolvista/logical/CameraModel.h"

namespace Patrolvue {

namespace {
constexpr int kTextColumn = 1;
} // namespace

CDeviceModel::CDeviceModel(const Glassmoor::VideoDeviceNodeParam& param,
                           std::shared_ptr<kestrix::IAbstractDeviceManager> manager, QObject* parent)
    : Glassmoor::CIDeviceManagerModel(param, std::move(manager), nullptr, parent) {
    setHeaderData(0, Qt::Horizontal, kModelHeaderAlignment, Qt::TextAlignmentRole);
    setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, Glassmoor::ModelRole::kHeaderCheckable);
}

CDeviceModel::~CDeviceModel() = default;

QVariant CDeviceModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::DisplayRole && index.column() == kTextColumn) {
        return Glassmoor::CIDeviceManagerModel::data(index.siblingAtColumn(0),
                                                     Glassmoor::ModelRole::kDeviceText);
    }
    return Glassmoor::CIDeviceManagerModel::data(index, role);
}

} // namespace Patrolvue
