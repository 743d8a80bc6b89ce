#pragma once

#include "Patrolvista/logical/CameraModel.h"

#include <QVector>

#include <memory>

namespace Patrolvue {

// The camera tree of the detail page's filter: check boxes, a check-all header and a check limit.
class CCheckCameraModel : public CCameraModel {
    Q_OBJECT
public:
    CCheckCameraModel(QObject* parent, uint limit);
    ~CCheckCameraModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The checked cameras of the checked areas, in tree order; top-level camera rows never count.
    QVector<std::shared_ptr<kestrix::IElement>> getCheckedCameras() const;
    // Checks exactly the cameras of the device among the rows under parent; always true.
    bool checkCamerasOfDevice(const std::string& deviceId, const QModelIndex& parent);
    bool getCheckedAreaIds(QVector<std::string>& out) const;
    bool getCheckedAreaNames(QStringList& out) const;

signals:
    void SignalCameraRemoved(uint uID);

private:
    void initHeader(uint limit);
    bool isChecked(const QModelIndex& index) const;
};

} // namespace Patrolvue
