// What the module exports: the function that the dashboard finds by name, the entry object and the host
// widget that it makes (marked in their headers), and the runtime's record assignments. Everything else
// compiled into the module keeps its symbols to itself.

#include "Patrolvista/ui/PatrolvueInterface.h"
#include "Zorvik/Zorvik.h"

namespace {

// Each module of the client carries the runtime's record assignments; taking their addresses emits them
// here, where the runtime's header marks them exported.
using MutexAssignment = Zorvik_Mutex& (Zorvik_Mutex::*)(const Zorvik_Mutex&);
using SemaAssignment = Zorvik_Sema& (Zorvik_Sema::*)(const Zorvik_Sema&);
[[gnu::used]] const MutexAssignment kMutexAssignment = &Zorvik_Mutex::operator=;
[[gnu::used]] const SemaAssignment kSemaAssignment = &Zorvik_Sema::operator=;

} // namespace

// The dashboard owns what this returns.
extern "C" Q_DECL_EXPORT hearthgate::IAIInterface* CreateAIInterface() {
    return new Patrolvue::CPatrolvueInterface();
}
