/*
 * Turns the group manager's areas and elements into a two-level item tree and keeps it current.
 * Rebuild makes the whole tree, and the manager's callbacks later rebuild it or change single
 * rows. Rows hold only ids and texts; m_elements maps an element id to the element itself, so both
 * must change together. Check changes come in through setData, which spreads them from an area to
 * its cameras and from a camera up to its area.
 */
#include "Glassmoor/LogicModel.h"

#include "Glassmoor/AreaModel.h"
#include "Glassmoor/ModelRoles.h"

#include <QPointer>

namespace Glassmoor {

namespace {
QString text(const std::string& value) {
    return QString::fromStdString(value);
}
} // namespace

CLogicModel::CLogicModel(const LogicNodeParam& param, std::shared_ptr<kestrix::IGroupManager> manager,
                         QObject* parent, const StruResouceOfElementParam& elementParam)
    : Quilvane::CCombination_Model(parent), m_param(param), m_elementParam(elementParam),
      m_manager(std::move(manager)) {
    setColumnCount(1);
    Rebuild();
    if (m_manager) {
        m_manager->RegisterObserver(this);
    }
}

// The manager was given a plain pointer to this model, so the registration must end before the
// model goes.
CLogicModel::~CLogicModel() {
    if (m_manager) {
        m_manager->UnregisterObserver(this);
    }
}

void CLogicModel::Rebuild() {
    // The old rows go first, then the maps that describe them. Clearing m_areaModels destroys the
    // area models, so pointers handed out earlier do not outlive a rebuild. Without a manager the
    // tree stays empty.
    removeRows(0, rowCount());
    m_elements.clear();
    m_areaModels.clear();
    if (!m_manager) {
        return;
    }
    for (const kestrix::GroupInfo& group : m_manager->GetGroups()) {
        const std::vector<kestrix::ElementPtr> elements = m_manager->GetElements(group.strGroupID);
        if (elements.empty() && !m_param.bShowEmptyArea) {
            continue;
        }
        auto* area = new QStandardItem(text(group.strName));
        area->setData(NodeTypeArea, ModelRole::kNodeType);
        area->setData(text(group.strGroupID), ModelRole::kAreaId);
        area->setEditable(false);
        appendRow(area);
        m_areaModels[group.strGroupID] = std::make_unique<CAreaModel>(this, group.strGroupID);
        for (const kestrix::ElementPtr& element : elements) {
            AppendElement(area, element);
        }
    }
}

void CLogicModel::AppendElement(QStandardItem* area, const kestrix::ElementPtr& element) {
    // A null element or one of another type gets no row. OnElementAdded relies on this, as it
    // passes on the manager's answer unchecked.
    if (!element || element->GetElementType() != m_elementParam.iElementType) {
        return;
    }
    auto* row = new QStandardItem(text(element->GetName()));
    row->setData(NodeTypeCamera, ModelRole::kNodeType);
    row->setData(text(element->GetElementID()), ModelRole::kElementId);
    row->setData(text(element->GetDeviceID()), ModelRole::kDeviceId);
    if (const auto camera = std::dynamic_pointer_cast<kestrix::ICamera>(element)) {
        row->setData(text(camera->GetCameraID()), ModelRole::kCameraId);
        row->setText(text(camera->GetDisplayName()));
    }
    // No check state until something checks the row: a tree that only lists its cameras then draws no
    // check boxes, and a check-box tree reads a missing state as unchecked.
    row->setEditable(false);
    m_elements[element->GetElementID()] = element;
    area->appendRow(row);
    // A new row has no check state and counts as unchecked: an area with 3 of 3 cameras checked
    // becomes 3 of 4, so it turns partly checked.
    UpdateAreaCheckState(area);
}

// Scans the top-level rows, since area ids are stored only as row data. The result is null when
// the area has no row, which callers must expect.
QStandardItem* CLogicModel::AreaItem(const std::string& areaId) const {
    for (int row = 0; row < rowCount(); ++row) {
        QStandardItem* area = item(row);
        if (area->data(ModelRole::kAreaId).toString().toStdString() == areaId) {
            return area;
        }
    }
    return nullptr;
}

bool CLogicModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!Quilvane::CCombination_Model::setData(index, value, role)) {
        return false;
    }
    // The nested writes below call the base class directly and do not come back here. The flag is
    // for listeners that call setData in answer to those writes: their value is stored but spreads
    // no further.
    if (role != Qt::CheckStateRole || m_bPropagating) {
        return true;
    }
    m_bPropagating = true;
    QStandardItem* changed = itemFromIndex(index);
    if (changed->data(ModelRole::kNodeType).toUInt() == NodeTypeArea) {
        const int state = value.toInt();
        // Partly checked says nothing about which cameras to check, so it is not passed down. The
        // update that follows works the state out again: set on an area whose 3 cameras are all
        // checked, it returns to checked.
        if (state != Qt::PartiallyChecked) {
            for (int row = 0; row < changed->rowCount(); ++row) {
                Quilvane::CCombination_Model::setData(changed->child(row)->index(), state,
                                                      Qt::CheckStateRole);
            }
        }
        UpdateAreaCheckState(changed);
    } else if (changed->parent() != nullptr) {
        UpdateAreaCheckState(changed->parent());
    }
    m_bPropagating = false;
    return true;
}

void CLogicModel::UpdateAreaCheckState(QStandardItem* area) {
    // An area without rows keeps the state it has, which is why OnElementRemoved resets an emptied
    // area itself.
    if (area->rowCount() == 0) {
        return;
    }
    int checked = 0;
    for (int row = 0; row < area->rowCount(); ++row) {
        checked += area->child(row)->data(Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0;
    }
    // With 5 cameras, 0 checked gives unchecked, 2 give partly checked and 5 give checked.
    const int state =
        checked == 0 ? Qt::Unchecked : (checked == area->rowCount() ? Qt::Checked : Qt::PartiallyChecked);
    // A missing state reads as 0, the same as unchecked, so an area with nothing checked is not
    // given a state. The write goes to the base class because this class's setData would push the
    // derived state back down to the cameras.
    if (area->data(Qt::CheckStateRole).toInt() != state) {
        Quilvane::CCombination_Model::setData(area->index(), state, Qt::CheckStateRole);
    }
}

kestrix::ElementPtr CLogicModel::FindElementByElementID(const std::string& elementId) const {
    const auto found = m_elements.find(elementId);
    return found != m_elements.end() ? found->second : nullptr;
}

// Returns the first match in row order, or an invalid index when no row has the id.
QModelIndex CLogicModel::GetElementIndexByElementID(const std::string& elementId) const {
    for (int row = 0; row < rowCount(); ++row) {
        QStandardItem* area = item(row);
        for (int child = 0; child < area->rowCount(); ++child) {
            if (area->child(child)->data(ModelRole::kElementId).toString().toStdString() == elementId) {
                return area->child(child)->index();
            }
        }
    }
    return {};
}

// The pointers stay owned by the model and last until the next Rebuild. They come in order of area
// id, not in row order.
std::vector<CAreaModel*> CLogicModel::GetAllAreaModels() const {
    std::vector<CAreaModel*> areas;
    for (const auto& [id, area] : m_areaModels) {
        areas.push_back(area.get());
    }
    return areas;
}

CAreaModel* CLogicModel::FindAreaModelByAreaID(const std::string& areaId) const {
    const auto found = m_areaModels.find(areaId);
    return found != m_areaModels.end() ? found->second.get() : nullptr;
}

// Follows the row order of the tree and leaves out rows whose id is not in m_elements. An unknown
// area gives an empty list.
std::vector<kestrix::ElementPtr> CLogicModel::GetAllElementsByAreaID(const std::string& areaId) const {
    std::vector<kestrix::ElementPtr> elements;
    if (QStandardItem* area = AreaItem(areaId)) {
        for (int row = 0; row < area->rowCount(); ++row) {
            if (auto element = FindElementByElementID(
                    area->child(row)->data(ModelRole::kElementId).toString().toStdString())) {
                elements.push_back(element);
            }
        }
    }
    return elements;
}

// Must run while the rows still exist, because the ids to forget are read from them. Removing an
// area also takes its cameras away, so their ids are erased too.
void CLogicModel::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) {
    for (int row = first; row <= last; ++row) {
        const QModelIndex removed = index(row, 0, parent);
        m_elements.erase(removed.data(ModelRole::kElementId).toString().toStdString());
        if (removed.data(ModelRole::kNodeType).toUInt() == NodeTypeArea) {
            for (int child = 0; child < rowCount(removed); ++child) {
                m_elements.erase(
                    index(child, 0, removed).data(ModelRole::kElementId).toString().toStdString());
            }
        }
    }
}

// The manager tells from whichever thread changed the site; the rows change on the model's thread.
void CLogicModel::OnGroupsChanged() {
    // Runs at once when called on the model's thread and is queued otherwise. With the model as
    // context, Qt drops a queued call if the model is destroyed first.
    QMetaObject::invokeMethod(this, [this] { Rebuild(); });
}

void CLogicModel::OnElementAdded(const std::string& groupId, const std::string& elementId) {
    // The ids are captured by value because the caller's strings may be gone when a queued call
    // runs. The area is looked up inside the call, since a rebuild may have replaced its item
    // meanwhile; an area without a row ignores the element.
    QMetaObject::invokeMethod(this, [this, groupId, elementId] {
        QStandardItem* area = AreaItem(groupId);
        if (area != nullptr && m_manager) {
            AppendElement(area, m_manager->CreateElementCopy(groupId, elementId));
        }
    });
}

void CLogicModel::OnElementRemoved(const std::string& groupId, const std::string& elementId) {
    QMetaObject::invokeMethod(this, [this, groupId, elementId] {
        QStandardItem* area = AreaItem(groupId);
        if (area == nullptr) {
            return;
        }
        for (int row = 0; row < area->rowCount(); ++row) {
            if (area->child(row)->data(ModelRole::kElementId).toString().toStdString() == elementId) {
                m_elements.erase(elementId);
                area->removeRow(row);
                if (area->rowCount() == 0) {
                    // UpdateAreaCheckState does nothing for an empty area, so the last camera's
                    // check mark would otherwise stay on it.
                    Quilvane::CCombination_Model::setData(area->index(), Qt::Unchecked, Qt::CheckStateRole);
                }
                // Removal can change the result: with 2 of 3 checked, losing the unchecked camera
                // leaves 2 of 2, so the area becomes checked.
                UpdateAreaCheckState(area);
                return;
            }
        }
    });
}

} // namespace Glassmoor
