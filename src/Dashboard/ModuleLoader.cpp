/*
 * Builds the path of the module library, loads it and keeps the pointer to the factory function
 * that it exports. Load has to succeed before CreateInterface can return an object, since Load is
 * what fills in that pointer.
 */
#include "Dashboard/ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace dashboard {

QString CModuleLoader::DefaultModulePath() {
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/" PATROLVUE_MODULE_FOLDER))
        .absoluteFilePath(QStringLiteral("libpatrolvue.so"));
}

bool CModuleLoader::Load(const QString& path, QString& error) {
    if (!QFileInfo::exists(path)) {
        error = QStringLiteral("the module %1 does not exist").arg(QDir::toNativeSeparators(path));
        return false;
    }
    m_library.setFileName(path);
    if (!m_library.load()) {
        error = QStringLiteral("the module %1 does not load: %2")
                    .arg(QDir::toNativeSeparators(path), m_library.errorString());
        return false;
    }
    m_create = reinterpret_cast<hearthgate::CreateAIInterfaceFunction>(
        m_library.resolve(hearthgate::kCreateAIInterfaceSymbol));
    // A library can load and still lack the entry symbol, for instance when it is some other
    // library, so this failure gets a message of its own.
    if (m_create == nullptr) {
        error = QStringLiteral("the module %1 exports no %2")
                    .arg(QDir::toNativeSeparators(path),
                         QString::fromLatin1(hearthgate::kCreateAIInterfaceSymbol));
        return false;
    }
    return true;
}

// Without a resolved factory the result is an empty pointer, which the caller has to test.
std::unique_ptr<hearthgate::IAIInterface> CModuleLoader::CreateInterface() const {
    return std::unique_ptr<hearthgate::IAIInterface>(m_create != nullptr ? m_create() : nullptr);
}

} // namespace dashboard
