#pragma once

#include "Glassmoor/IDeviceManagerModel.h"

namespace Patrolvue {

// A device list with a check-box header over the client's device model; column 1 shows each device's
// second text.
class CDeviceModel : public Glassmoor::CIDeviceManagerModel {
    Q_OBJECT
public:
    CDeviceModel(const Glassmoor::VideoDeviceNodeParam& param,
                 std::shared_ptr<kestrix::IAbstractDeviceManager> manager, QObject* parent);
    ~CDeviceModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

} // namespace Patrolvue
