#pragma once

#include "Kestrix/Element.h"

#include <QModelIndex>
#include <QVariant>

#include <string>
#include <vector>

namespace Glassmoor {

class CLogicModel;

// One area of the camera tree: its elements and their rows, in the tree that holds them.
class CAreaModel {
public:
    CAreaModel(CLogicModel* tree, std::string areaId);

    const std::string& GetAreaID() const { return m_areaId; }
    std::vector<kestrix::ElementPtr> GetAllElements() const;
    QModelIndex GetElementIndexByElementID(const std::string& elementId) const;
    bool setData(const QModelIndex& index, const QVariant& value, int role);

private:
    CLogicModel* m_pTree;
    std::string m_areaId;
};

} // namespace Glassmoor
