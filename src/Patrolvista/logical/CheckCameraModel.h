#pragma once

#include "Patrolvista/logical/CameraModel.h"

#include <QVector>

#include <memory>
#include <utility>
#include <vector>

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
    bool getCheckedAreaNumbers(QVector<uint>& out) const;
    bool getCheckedAreaNames(QStringList& out) const;

    // A camera as the client identifies it: its camera id (role 667) and its device id (role 706).
    using CameraKey = std::pair<std::string, std::string>;
    using CameraKeys = std::vector<CameraKey>;

    // Camera ids (role 667) of the checked camera rows directly under parent.
    QVector<std::string> getCheckedCameraIds(const QModelIndex& parent) const;
    // Appends, depth first, the camera id of each checked camera row, descending only into checked rows.
    bool collectCheckedCameraIds(QVector<std::string>& out, const QModelIndex& parent) const;
    // As collectCheckedCameraIds, without empty ids.
    QVector<std::string> getCheckedCameraIdsDeep(const QModelIndex& parent) const;
    // As getCheckedCameras, for the one checked area of that id, asking the group manager by camera id.
    QVector<std::shared_ptr<kestrix::IElement>> getCheckedCamerasOfArea(const std::string& areaId) const;
    // The name of the first checked camera, then checked area, that the id names; empty when none.
    std::string findCheckedName(const std::string& id) const;
    bool getCheckedCameraKeys(CameraKeys& out, const QModelIndex& parent) const;
    // Always false, as the client's callers expect; out holds the keys of every camera under parent.
    bool getCameraKeys(CameraKeys& out, const QModelIndex& parent) const;
    static bool containsCameraKey(const CameraKeys& keys, const CameraKey& key);
    bool restoreCheckedCameras(CameraKeys keys, const QModelIndex& parent);
    // Checks or unchecks every camera row that shows the same camera as the given row.
    bool setCameraChecked(const QModelIndex& camera, bool checked);

signals:
    void SignalCameraRemoved(uint uID);

private:
    void initHeader(uint limit);
    bool isChecked(const QModelIndex& index) const;
    static CameraKey keyOf(const QModelIndex& camera);
    // The group manager's answer for each checked camera row of the checked areas (of one area when
    // onlyArea is given), asked with the area id and the row's text under idRole.
    QVector<std::shared_ptr<kestrix::IElement>> askForCheckedCameras(const std::string* onlyArea,
                                                                     int idRole) const;
    // Calls visit for each camera row directly under parent and under the area rows directly under it.
    template <class Visit> void forEachCameraRow(const QModelIndex& parent, Visit visit) const;
};

} // namespace Patrolvue
