#pragma once

#include "Corlith/ObserverableWrap.h"
#include "Kestrix/GroupManager.h"

#include <memory>

namespace tessarine {

// The client's group manager as the plug-in reaches it: the site's areas and cameras, and word of their
// changes.
class CGroupManagerDeletage : public kestrix::IGroupManager {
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
    Corlith::CObserverableWrap<kestrix::IGroupManagerObserver> m_observers;
    std::shared_ptr<void> m_siteWatch; // released first, so no change reaches a half-destroyed delegate
};

} // namespace tessarine
