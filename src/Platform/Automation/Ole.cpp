/*
 * Counts, for each thread separately, how often it has joined an apartment and of which kind, so
 * that nested initialise and uninitialise calls balance through the shared join and leave.
 */
#include "Automation/Ole.h"

namespace {

enum class Apartment { None, SingleThreaded, MultiThreaded };

struct ThreadApartment {
    Apartment kind = Apartment::None;
    int joins = 0;
};

thread_local ThreadApartment currentApartment;

HRESULT join(void* reserved, Apartment kind) {
    if (reserved != nullptr) {
        return Automation::ResultInvalidArgument;
    }
    // The kind is fixed while the count is above zero. A refused join leaves the count alone, so
    // it must not be matched by a leave.
    if (currentApartment.joins > 0 && currentApartment.kind != kind) {
        return Automation::ResultChangedMode;
    }
    currentApartment.kind = kind;
    // The first join returns 0 and a nested one 1; both are counted and need their own leave.
    return ++currentApartment.joins == 1 ? Automation::ResultOk : Automation::ResultAlreadyInitialised;
}

void leave() {
    if (currentApartment.joins > 0 && --currentApartment.joins == 0) {
        currentApartment.kind = Apartment::None;
    }
}

} // namespace

namespace Automation {

bool IsApartmentInitialised() {
    return currentApartment.joins > 0;
}

} // namespace Automation

HRESULT OleInitialize(void* reserved) {
    return join(reserved, Apartment::SingleThreaded);
}

void OleUninitialize() {
    leave();
}

HRESULT CoInitializeEx(void* reserved, std::uint32_t model) {
    switch (model) {
    case Automation::ApartmentMultiThreaded:
        return join(reserved, Apartment::MultiThreaded);
    case Automation::ApartmentSingleThreaded:
        return join(reserved, Apartment::SingleThreaded);
    default:
        return Automation::ResultInvalidArgument;
    }
}

void CoUninitialize() {
    leave();
}
