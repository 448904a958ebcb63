/*
 * For each name in kAttributesUnitOrder that IsPanelBlockName accepts and no class is registered
 * under yet, registers an empty TView subclass under that name. IsPanelShell recognises such a
 * class by building one object and testing its type against the shared base.
 */
#include "attributes/PanelShells.h"

#include <iterator>
#include <memory>
#include <utility>

#include "framework/foundation/ClassRegistration_AC.h"
#include "framework/views/View.h"
#include "resources/UnitOrders.h"

namespace {

// This common base lets IsPanelShell recognise a shell of any Index with a single dynamic_cast.
class TPanelShellBase : public TView {};

// One type per name of the unit's order, so that each class name has a class of its own.
template <std::size_t Index>
class TPanelShell : public TPanelShellBase {};

template <std::size_t Index>
void RegisterShell() {
    const char* className = kAttributesUnitOrder[Index];
    // The lookup skips any name a real panel has already registered, so a shell never takes its
    // place.
    if (IsPanelBlockName(className) && !CClassRegistration_AC::GetClassDescFromClassName(className))
        CClassRegistration_AC::RegisterClass_AC<TPanelShell<Index>>(className);
}

template <std::size_t... Index>
void RegisterShells(std::index_sequence<Index...>) {
    (RegisterShell<Index>(), ...);
}

}  // namespace

// std::size yields one index per entry of the list, and the fold calls RegisterShell for each in
// order.
void RegisterPanelShells() { RegisterShells(std::make_index_sequence<std::size(kAttributesUnitOrder)>()); }

bool IsPanelShell(std::string_view className) {
    // Checking the registration first keeps NewByClassName from being asked for an unknown name.
    if (!CClassRegistration_AC::GetClassDescFromClassName(className)) return false;
    // The object is built only so its type can be tested, and unique_ptr destroys it on return.
    std::unique_ptr<MStreamable_AC> object(CClassRegistration_AC::NewByClassName(className));
    return dynamic_cast<TPanelShellBase*>(object.get()) != nullptr;
}
