#pragma once

#include <QTemporaryDir>

#include <memory>

namespace dashboard {

// Qt keeps a user's runtime files in the folder that XDG_RUNTIME_DIR names, and warns when the session
// names none (a service, a container, a remote shell). Such a start gets a folder of its own for as long
// as the program runs, private to the user (mode 0700) as the base-directory rules ask, so that no other
// user can read or replace what is kept there. Make it before the application object; it must outlive
// that object.
class CRuntimeFolder {
public:
    CRuntimeFolder();
    ~CRuntimeFolder();
    CRuntimeFolder(const CRuntimeFolder&) = delete;
    CRuntimeFolder& operator=(const CRuntimeFolder&) = delete;

    // The folder made here; empty when the session had one.
    QString Path() const;

private:
    std::unique_ptr<QTemporaryDir> m_pFolder;
};

} // namespace dashboard
