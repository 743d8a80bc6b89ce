#pragma once

#include "Corlith/ObserverableWrap.h"
#include "Kestrix/GroupManager.h"
#include "Site/Site.h"

namespace tessarine {

// The client's group manager as the plug-in reaches it: the site's areas and cameras, and word of their
// changes.
class CGroupManagerDeletage : public kestrix::IGroupManager, private site::ISiteObserver {
public:
    CGroupManagerDeletage();
    ~CGroupManagerDeletage() override;
    CGroupManagerDeletage(const CGroupManagerDeletage&) = delete;
    CGroupManagerDeletage& operator=(const CGroupManagerDeletage&) = delete;

    std::vector<kestrix::GroupInfo> GetGroups() const override;
    std::vector<kestrix::ElementPtr> GetElements(const std::string& groupId) const override;
    kestrix::ElementPtr CreateElementCopy(const std::string& groupId,
                                          const std::string& elementId) const override;
    std::shared_ptr<kestrix::GroupInfo> CreateGroupCopy(const std::string& groupId) const override;
    void RegisterObserver(kestrix::IGroupManagerObserver* observer) override;
    void UnregisterObserver(kestrix::IGroupManagerObserver* observer) override;

private:
    void OnSiteChanged(const site::SiteChange& change) override;

    Corlith::CObserverableWrap<kestrix::IGroupManagerObserver> m_observers;
};

} // namespace tessarine
