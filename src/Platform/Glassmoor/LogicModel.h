#pragma once

#include "Kestrix/GroupManager.h"
#include "Quilvane/Combination_Model.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Glassmoor {

class CAreaModel;

// What the tree shows; the defaults show every area with its cameras.
struct LogicNodeParam {
    bool bShowEmptyArea = true;
};
struct StruResouceOfElementParam {
    int iElementType = kestrix::ElementTypeCamera;
};

// The client's camera tree: one row per area with its cameras below, kept in step with the group
// manager as areas and cameras come and go. An area's check state follows its cameras (checked, partly
// checked or not), and checking an area checks all its cameras.
class CLogicModel : public Quilvane::CCombination_Model, protected kestrix::IGroupManagerObserver {
    Q_OBJECT
public:
    CLogicModel(const LogicNodeParam& param, std::shared_ptr<kestrix::IGroupManager> manager, QObject* parent,
                const StruResouceOfElementParam& elementParam);
    ~CLogicModel() override;

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    kestrix::ElementPtr FindElementByElementID(const std::string& elementId) const;
    QModelIndex GetElementIndexByElementID(const std::string& elementId) const;
    std::vector<CAreaModel*> GetAllAreaModels() const;
    CAreaModel* FindAreaModelByAreaID(const std::string& areaId) const;
    std::vector<kestrix::ElementPtr> GetAllElementsByAreaID(const std::string& areaId) const;

public slots:
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);

protected:
    void OnGroupsChanged() override;
    void OnElementAdded(const std::string& groupId, const std::string& elementId) override;
    void OnElementRemoved(const std::string& groupId, const std::string& elementId) override;

    kestrix::IGroupManager* GroupManager() const { return m_manager.get(); }

private:
    void Rebuild();
    QStandardItem* AreaItem(const std::string& areaId) const;
    void AppendElement(QStandardItem* area, const kestrix::ElementPtr& element);
    void UpdateAreaCheckState(QStandardItem* area);

    LogicNodeParam m_param;
    StruResouceOfElementParam m_elementParam;
    std::shared_ptr<kestrix::IGroupManager> m_manager;
    std::map<std::string, kestrix::ElementPtr> m_elements; // by element id
    std::map<std::string, std::unique_ptr<CAreaModel>> m_areaModels;
    bool m_bPropagating = false;
};

} // namespace Glassmoor
