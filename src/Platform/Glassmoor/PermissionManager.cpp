/*
 * Stores only refusals, each as a resource type, a right and a resource id, so a combination that
 * was never set counts as granted. SetRight adds or removes one refusal, and GrantAll drops them
 * all.
 */
#include "Glassmoor/PermissionManager.h"

#include "Glassmoor/InformationMgr.h"

#include <QCoreApplication>

namespace Glassmoor {

CPermissionManager::CPermissionManager(QObject* parent)
    : QObject(parent), Quilvane::CObjectSingleton<CPermissionManager>(parent) {}

CPermissionManager* CPermissionManager::Get() {
    // The application object should exist before the first call, or the parent passed here is
    // null.
    return Instance(QCoreApplication::instance());
}

bool CPermissionManager::verityResPermission(int resourceType, int right, const std::string& resourceId,
                                             ShowNoPrivilegeWay way, QWidget* parent) const {
    // All three parts must match, so a refusal for one resource id does not reach another.
    if (m_refused.count({resourceType, right, resourceId}) == 0) {
        return true;
    }
    if (way == ShowNoPrivilegeNotice) {
        CInformationMgr::GetInstance()->ShowInformationAtScreenRightBottom(
            tr("You do not have the right to do this."), parent);
    }
    return false;
}

void CPermissionManager::SetRight(int resourceType, int right, const std::string& resourceId, bool granted) {
    if (granted) {
        m_refused.erase({resourceType, right, resourceId});
    } else {
        m_refused.insert({resourceType, right, resourceId});
    }
}

void CPermissionManager::GrantAll() {
    m_refused.clear();
}

} // namespace Glassmoor
