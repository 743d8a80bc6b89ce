#pragma once

#include "Hearthgate/AIInterface.h"

#include <QLibrary>
#include <QString>

#include <memory>

namespace dashboard {

// Loads an analysis module and makes its entry object. The library stays loaded until the program ends
// (QLibrary never unloads by itself), since the module's widgets live until the last window goes.
class CModuleLoader {
public:
    CModuleLoader() = default;
    CModuleLoader(const CModuleLoader&) = delete;
    CModuleLoader& operator=(const CModuleLoader&) = delete;

    // The module of the installed tree: lib/ beside the program's bin/.
    static QString DefaultModulePath();

    // False with a one-line reason when the file does not load or exports no entry function.
    bool Load(const QString& path, QString& error);
    std::unique_ptr<hearthgate::IAIInterface> CreateInterface() const;

private:
    QLibrary m_library;
    hearthgate::CreateAIInterfaceFunction m_create = nullptr;
};

} // namespace dashboard
