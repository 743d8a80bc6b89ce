#pragma once

#include "Quilvane/ObjectSingleton.h"

#include <QObject>

#include <set>
#include <string>
#include <tuple>

class QWidget;

namespace Glassmoor {

// How a right check tells the user of a refusal.
enum ShowNoPrivilegeWay : int {
    ShowNoPrivilegeSilently = 0,
    ShowNoPrivilegeNotice = 1, // a notice near the asking window
};

// The rights of the logged-in user on the client's resources. Every right is granted unless it was
// refused with SetRight; the client's administrator sets them, and tests do.
class CPermissionManager : public QObject, public Quilvane::CObjectSingleton<CPermissionManager> {
    Q_OBJECT
public:
    explicit CPermissionManager(QObject* parent);

    // The manager of the process, made with the application as parent on first use.
    static CPermissionManager* Get();

    // True when the user holds `right` on the resource; `way` says how a refusal reaches the user, with
    // `parent` the window that asked.
    bool verityResPermission(int resourceType, int right, const std::string& resourceId,
                             ShowNoPrivilegeWay way, QWidget* parent) const;

    void SetRight(int resourceType, int right, const std::string& resourceId, bool granted);
    void GrantAll();

private:
    std::set<std::tuple<int, int, std::string>> m_refused;
};

} // namespace Glassmoor
