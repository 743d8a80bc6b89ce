/*
 * Builds the one-column camera tree on top of the shared logic model and gives its rows their
 * preview picture, check states and icons. Rows are told apart by their node type role, through
 * isCameraRow and isAreaRow, and the id getters rest on those tests. With previews on, initModel
 * marks the cameras already present and OnGroupRowsAdd takes over for rows inserted later; with
 * previews off, neither happens.
 */
#include "Patrolvista/logical/CameraModel.h"

#include "Glassmoor/AreaModel.h"
#include "Glassmoor/ModelRoles.h"
#include "Tessarine/GroupManagerDeletage.h"

#include <QPixmap>

namespace Patrolvue {

namespace {
constexpr uint kNoArea = 0xFFFFFFFF;
constexpr const char* kPreviewPixmap = ":/public/btn/Public/PlaywithBg.svg";
} // namespace

// The base class is fully built before initModel runs, so the areas it already holds can be
// visited there. The preview flag must be set by then, as initModel branches on it.
CCameraModel::CCameraModel(QObject* parent, bool withPreview)
    : Glassmoor::CLogicModel(Glassmoor::LogicNodeParam{},
                             std::make_shared<tessarine::CGroupManagerDeletage>(), parent,
                             Glassmoor::StruResouceOfElementParam{}),
      m_bWithPreview(withPreview) {
    initModel();
}

CCameraModel::~CCameraModel() = default;

void CCameraModel::initModel() {
    setColumnCount(1);
    setHeaderData(0, Qt::Horizontal, tr("All"), Qt::EditRole);
    setHeaderData(0, Qt::Horizontal, kModelHeaderAlignment, Qt::TextAlignmentRole);
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &Glassmoor::CLogicModel::OnRowsAboutToBeRemoved);
    // Leaving here also skips the rowsInserted connection below, so a model without previews gets
    // none for later rows either.
    if (!m_bWithPreview) {
        return;
    }
    for (Glassmoor::CAreaModel* area : GetAllAreaModels()) {
        for (const kestrix::ElementPtr& element : area->GetAllElements()) {
            const QModelIndex index = GetElementIndexByElementID(element->GetElementID());
            // An element without a row in this model gives an invalid index and is passed over.
            if (index.isValid()) {
                setPreview(index, tr("Preview"));
            }
        }
    }
    connect(this, &QAbstractItemModel::rowsInserted, this, &CCameraModel::OnGroupRowsAdd);
}

void CCameraModel::setPreview(const QModelIndex& index, const QString& text) {
    setData(index, QPixmap(kPreviewPixmap), Glassmoor::ModelRole::kPreviewPixmap);
    setData(index, text, Glassmoor::ModelRole::kPreviewText);
}

QVariant CCameraModel::data(const QModelIndex& index, int role) const {
    return Glassmoor::CLogicModel::data(index, role);
}

bool CCameraModel::isCameraRow(const QModelIndex& index) const {
    return index.isValid() &&
           index.data(Glassmoor::ModelRole::kNodeType).toUInt() == Glassmoor::NodeTypeCamera;
}

bool CCameraModel::isAreaRow(const QModelIndex& index) const {
    return index.isValid() && index.data(Glassmoor::ModelRole::kNodeType).toUInt() == Glassmoor::NodeTypeArea;
}

// The first inserted row decides what happens: a camera row gets its own preview, an area row has
// the cameras of that area marked, and a row of another type is left alone.
void CCameraModel::OnGroupRowsAdd(QModelIndex miParent, int iStart, int) {
    const QModelIndex first = index(iStart, 0, miParent);
    if (isCameraRow(first)) {
        setPreview(first, tr("ViewAllCamerasInGroup"));
        return;
    }
    if (!isAreaRow(first)) {
        return;
    }
    const std::string areaId = getAreaId(first);
    Glassmoor::CAreaModel* area = FindAreaModelByAreaID(areaId);
    if (area == nullptr) {
        return;
    }
    for (const kestrix::ElementPtr& element : GetAllElementsByAreaID(areaId)) {
        // Both tests must hold: the element says it is a camera and the object really implements
        // ICamera.
        if (element->GetElementType() != kestrix::ElementTypeCamera ||
            !std::dynamic_pointer_cast<kestrix::ICamera>(element)) {
            continue;
        }
        const QModelIndex row = area->GetElementIndexByElementID(element->GetElementID());
        if (row.isValid()) {
            // The index came from the area's own model, so the data is written through that model
            // and not through this one.
            area->setData(row, QPixmap(kPreviewPixmap), Glassmoor::ModelRole::kPreviewPixmap);
            area->setData(row, tr("ViewAllCamerasInGroup"), Glassmoor::ModelRole::kPreviewText);
        }
    }
}

std::string CCameraModel::getAreaId(const QModelIndex& index) const {
    if (!isAreaRow(index) || !index.data(Glassmoor::ModelRole::kAreaId).isValid()) {
        return {};
    }
    return index.data(Glassmoor::ModelRole::kAreaId).toString().toStdString();
}

std::string CCameraModel::getCameraElementId(const QModelIndex& index) const {
    if (!isCameraRow(index) || !index.data(Glassmoor::ModelRole::kElementId).isValid()) {
        return {};
    }
    return index.data(Glassmoor::ModelRole::kElementId).toString().toStdString();
}

// A failed conversion is told from a real 0 by the flag: the id "17" gives 17, "0" gives 0, and a
// missing or non-numeric id gives kNoArea.
uint CCameraModel::getAreaNumber(const QModelIndex& index) const {
    bool number = false;
    const uint area = index.data(Glassmoor::ModelRole::kAreaId).toUInt(&number);
    return isAreaRow(index) && number ? area : kNoArea;
}

// Writes the top-level rows only. Whether the cameras below follow their area is up to the base
// class's setData.
void CCameraModel::setAllChecked(bool checked) {
    for (int row = 0; row < rowCount(); ++row) {
        setData(index(row, 0), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
}

void CCameraModel::uncheckAll() {
    setAllChecked(false);
}

// Only stores the limit in the header's data; no check is counted or refused here.
void CCameraModel::setCheckLimit(const int& limit) {
    setHeaderData(0, Qt::Horizontal, limit, Glassmoor::ModelRole::kCheckLimit);
}

// Being offline or disabled outranks playing: a camera with playing set but bOnline false still
// gets the offline icon.
QIcon CCameraModel::getCameraIcon(const kestrix::ICamera& camera, bool playing) {
    const PlaybackCameraInfo info = camera.GetPlaybackCameraInfo();
    if (!info.bOnline || !info.bEnable) {
        return QIcon(QStringLiteral(":/publicIcon/Images/public/PublicIcon/CameraOffline.svg"));
    }
    return QIcon(playing ? QStringLiteral(":/publicIcon/Images/public/PublicIcon/CameraPlaying.svg")
                         : QStringLiteral(":/publicIcon/Images/public/PublicIcon/Camera.svg"));
}

void CCameraModel::updateCameraIcon(const QModelIndex& index, bool playing) {
    if (!index.isValid()) {
        return;
    }
    const kestrix::ElementPtr element = FindElementByElementID(getCameraElementId(index));
    const auto camera = std::dynamic_pointer_cast<kestrix::ICamera>(element);
    // The cast result is tested first, so element is not dereferenced when the lookup found
    // nothing.
    if (camera && element->GetElementType() == kestrix::ElementTypeCamera) {
        setData(index, getCameraIcon(*camera, playing), Qt::DecorationRole);
    }
}

} // namespace Patrolvue
