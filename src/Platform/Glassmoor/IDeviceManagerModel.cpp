#include "Glassmoor/IDeviceManagerModel.h"

#include "Glassmoor/ModelRoles.h"

namespace Glassmoor {

namespace {
constexpr int kColumns = 2;
}

CIDeviceManagerModel::CIDeviceManagerModel(const VideoDeviceNodeParam& param,
                                           std::shared_ptr<kestrix::IAbstractDeviceManager> manager, QWidget*,
                                           QObject* parent)
    : Quilvane::CCombination_Model(parent), m_param(param), m_manager(std::move(manager)) {
    Rebuild();
    if (m_manager) {
        m_manager->RegisterObserver(this);
    }
}

CIDeviceManagerModel::~CIDeviceManagerModel() {
    if (m_manager) {
        m_manager->UnregisterObserver(this);
    }
}

void CIDeviceManagerModel::Rebuild() {
    removeRows(0, rowCount());
    setColumnCount(kColumns);
    if (!m_manager) {
        return;
    }
    for (const kestrix::DeviceInfo& device : m_manager->GetDevices()) {
        if (m_param.bOnlineOnly && !device.bOnline) {
            continue;
        }
        auto* row = new QStandardItem(QString::fromStdString(device.strName));
        row->setData(QString::fromStdString(device.strDeviceID), ModelRole::kDeviceId);
        row->setData(device.iDeviceType, ModelRole::kDeviceType);
        row->setData(QString::fromStdString(device.strDeviceID), ModelRole::kDeviceText);
        row->setEditable(false);
        appendRow({row, new QStandardItem});
    }
}

void CIDeviceManagerModel::OnDevicesChanged() {
    QMetaObject::invokeMethod(this, [this] { Rebuild(); });
}

} // namespace Glassmoor
