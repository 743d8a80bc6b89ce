/*
 * Presents the site's areas as groups and their cameras as elements. Nothing is cached: each query
 * takes a new copy of the areas from CSite, so two calls in a row may see different sites. The
 * site watch translates each kind of change into the matching observer call.
 */
#include "Tessarine/GroupManagerDeletage.h"

#include "Tessarine/SiteWatch.h"

namespace tessarine {

CGroupManagerDeletage::CGroupManagerDeletage()
    : m_siteWatch(WatchSite([this](const site::SiteChange& change) {
          m_observers.NotifyObservers([&change](kestrix::IGroupManagerObserver& observer) {
              switch (change.kind) {
              case site::SiteChange::CameraAdded:
                  observer.OnElementAdded(change.areaId, change.elementId);
                  break;
              case site::SiteChange::CameraRemoved:
                  observer.OnElementRemoved(change.areaId, change.elementId);
                  break;
              case site::SiteChange::Replaced:
                  observer.OnGroupsChanged();
                  break;
              }
          });
      })) {}

CGroupManagerDeletage::~CGroupManagerDeletage() = default;

std::vector<kestrix::GroupInfo> CGroupManagerDeletage::GetGroups() const {
    std::vector<kestrix::GroupInfo> groups;
    for (const site::CSite::Area& area : site::CSite::Instance().Areas()) {
        groups.push_back({area.id, area.name});
    }
    return groups;
}

// An unknown group and a group without cameras both give an empty list.
std::vector<kestrix::ElementPtr> CGroupManagerDeletage::GetElements(const std::string& groupId) const {
    for (const site::CSite::Area& area : site::CSite::Instance().Areas()) {
        if (area.id == groupId) {
            return {area.cameras.begin(), area.cameras.end()};
        }
    }
    return {};
}

// Despite the name, the result is the site's own camera object, shared and not duplicated; null
// when the group or the element is unknown.
kestrix::ElementPtr CGroupManagerDeletage::CreateElementCopy(const std::string& groupId,
                                                             const std::string& elementId) const {
    for (const kestrix::ElementPtr& element : GetElements(groupId)) {
        if (element->GetElementID() == elementId) {
            return element;
        }
    }
    return nullptr;
}

// Here the caller does get an object of its own, which later changes to the site do not reach;
// null for an unknown group.
std::shared_ptr<kestrix::GroupInfo> CGroupManagerDeletage::CreateGroupCopy(const std::string& groupId) const {
    for (const kestrix::GroupInfo& group : GetGroups()) {
        if (group.strGroupID == groupId) {
            return std::make_shared<kestrix::GroupInfo>(group);
        }
    }
    return nullptr;
}

void CGroupManagerDeletage::RegisterObserver(kestrix::IGroupManagerObserver* observer) {
    m_observers.RegisterObserver(observer);
}

void CGroupManagerDeletage::UnregisterObserver(kestrix::IGroupManagerObserver* observer) {
    m_observers.UnregisterObserver(observer);
}

} // namespace tessarine
