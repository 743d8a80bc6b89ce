#pragma once

#include "Glassmoor/LogicModel.h"

#include <QIcon>
#include <QVector>

#include <string>

namespace Patrolvue {

// Where the header text of the engine's tree and list models sits: left, and centred in height.
inline constexpr int kModelHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// The camera tree of the result page: the client's areas with their cameras, in one column.
class CCameraModel : public Glassmoor::CLogicModel {
    Q_OBJECT
public:
    CCameraModel(QObject* parent, bool withPreview);
    ~CCameraModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The area id (role 659) of an area row; empty for anything else.
    std::string getAreaId(const QModelIndex& index) const;
    // The element id (role 662) of a camera row; empty for anything else.
    std::string getCameraElementId(const QModelIndex& index) const;
    // The area id as a number; 0xFFFFFFFF for anything but an area row with an id.
    uint getAreaNumber(const QModelIndex& index) const;
    void setAllChecked(bool checked);
    void uncheckAll();
    void setCheckLimit(const int& limit);
    void updateCameraIcon(const QModelIndex& index, bool playing);
    static QIcon getCameraIcon(const kestrix::ICamera& camera, bool playing);

protected:
    bool isCameraRow(const QModelIndex& index) const;
    bool isAreaRow(const QModelIndex& index) const;

private slots:
    void OnGroupRowsAdd(QModelIndex miParent, int iStart, int iEnd);

private:
    void initModel();
    void setPreview(const QModelIndex& index, const QString& text);

    bool m_bWithPreview = false;
};

} // namespace Patrolvue
