/*
 * Gives the process a private runtime folder through XDG_RUNTIME_DIR when the environment names
 * none, and removes the variable again on destruction.
 */
#include "Dashboard/RuntimeFolder.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace dashboard {

namespace {
constexpr const char* kRuntimeVariable = "XDG_RUNTIME_DIR";
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
} // namespace

CRuntimeFolder::CRuntimeFolder() {
    const char* given = std::getenv(kRuntimeVariable);
    // A variable that is set but empty counts as missing.
    if (given != nullptr && given[0] != '\0') {
        return;
    }
    auto folder =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/patrolvue-runtime-XXXXXX"));
    if (!folder->isValid() || !QFile::setPermissions(folder->path(), kOwnerOnly)) {
        // Qt then falls back on a folder of its own and says so itself.
        return;
    }
    // Kept only once both checks have passed, so the destructor leaves a variable alone that came
    // with the session.
    m_pFolder = std::move(folder);
    ::setenv(kRuntimeVariable, QFile::encodeName(m_pFolder->path()).constData(), 1);
}

CRuntimeFolder::~CRuntimeFolder() {
    if (m_pFolder) {
        ::unsetenv(kRuntimeVariable);
    }
}

QString CRuntimeFolder::Path() const {
    return m_pFolder ? m_pFolder->path() : QString();
}

} // namespace dashboard
