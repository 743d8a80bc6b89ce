#include "Glassmoor/AreaModel.h"

#include "Glassmoor/LogicModel.h"
#include "Glassmoor/ModelRoles.h"

namespace Glassmoor {

CAreaModel::CAreaModel(CLogicModel* tree, std::string areaId) : m_pTree(tree), m_areaId(std::move(areaId)) {}

std::vector<kestrix::ElementPtr> CAreaModel::GetAllElements() const {
    return m_pTree->GetAllElementsByAreaID(m_areaId);
}

QModelIndex CAreaModel::GetElementIndexByElementID(const std::string& elementId) const {
    const QModelIndex index = m_pTree->GetElementIndexByElementID(elementId);
    const bool mine = index.parent().data(ModelRole::kAreaId).toString().toStdString() == m_areaId;
    return mine ? index : QModelIndex();
}

bool CAreaModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    return m_pTree->setData(index, value, role);
}

} // namespace Glassmoor
