#pragma once

#include "Kestrix/DeviceManager.h"
#include "Quilvane/Combination_Model.h"

#include <memory>

class QWidget;

namespace Glassmoor {

// Which devices the list shows; the default shows all.
struct VideoDeviceNodeParam {
    bool bOnlineOnly = false;
};

// The client's device list: one row per device, kept in step with the device manager. Column 0 holds
// the name with the device's id and type under their roles; role kDeviceText holds the device's id as
// shown beside it.
class CIDeviceManagerModel : public Quilvane::CCombination_Model,
                             protected kestrix::IAbstractDeviceManagerObserver {
    Q_OBJECT
public:
    CIDeviceManagerModel(const VideoDeviceNodeParam& param,
                         std::shared_ptr<kestrix::IAbstractDeviceManager> manager, QWidget* parentWidget,
                         QObject* parent = nullptr);
    ~CIDeviceManagerModel() override;

protected:
    void OnDevicesChanged() override;

private:
    void Rebuild();

    VideoDeviceNodeParam m_param;
    std::shared_ptr<kestrix::IAbstractDeviceManager> m_manager;
};

} // namespace Glassmoor
