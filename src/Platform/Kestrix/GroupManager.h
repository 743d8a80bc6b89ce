#pragma once

#include "Kestrix/Element.h"

#include <memory>
#include <string>
#include <vector>

namespace kestrix {

// An area (camera group) of the client.
struct GroupInfo {
    std::string strGroupID; // a decimal number
    std::string strName;
};

// Told when the client's areas or their elements change, on the thread that changed them.
class IGroupManagerObserver {
public:
    virtual ~IGroupManagerObserver() = default;
    virtual void OnGroupsChanged() = 0; // anything may have changed: read everything again
    virtual void OnElementAdded(const std::string& groupId, const std::string& elementId) = 0;
    virtual void OnElementRemoved(const std::string& groupId, const std::string& elementId) = 0;
};

// The client's areas and the elements in them.
class IGroupManager {
public:
    virtual ~IGroupManager() = default;
    virtual std::vector<GroupInfo> GetGroups() const = 0;
    virtual std::vector<ElementPtr> GetElements(const std::string& groupId) const = 0;
    // Null when the area holds no such element.
    virtual ElementPtr CreateElementCopy(const std::string& groupId, const std::string& elementId) const = 0;
    virtual std::shared_ptr<GroupInfo> CreateGroupCopy(const std::string& groupId) const = 0;
    virtual void RegisterObserver(IGroupManagerObserver* observer) = 0;
    virtual void UnregisterObserver(IGroupManagerObserver* observer) = 0;
};

} // namespace kestrix
