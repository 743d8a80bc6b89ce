// The one function that the module exports: the dashboard finds it by name and owns what it returns.

#include "Patrolvista/ui/PatrolvueInterface.h"

extern "C" __attribute__((visibility("default"))) hearthgate::IAIInterface* CreateAIInterface() {
    return new Patrolvue::CPatrolvueInterface();
}
