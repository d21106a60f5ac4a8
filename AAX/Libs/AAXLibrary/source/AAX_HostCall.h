// What every host wrapper does with the host's interfaces. Internal to the library.
#pragma once

#include <utility>

#include "acfunknown.h"

// Asks a host object for an interface into a wrapper member, when there is an object; the
// result is not examined: a failed query leaves the member as it was (null).
template <class Interface>
inline void QueryHostInterface (IACFUnknown* iObject, const acfIID& iInterfaceID, Interface*& oMember)
{
    if (iObject != nullptr)
        iObject->QueryInterface (iInterfaceID, reinterpret_cast<void**> (&oMember));
}

// Calls one operation of one host interface version with the caller's arguments, in order and
// unchanged, and returns its result unchanged. When the host did not provide that version,
// returns iMissing instead, without calling anything: AAX_ERROR_NULL_OBJECT for the first
// version of most interfaces, AAX_ERROR_UNIMPLEMENTED for later ones, or the neutral answer
// (0, false, null) of an operation whose callers read its result as a value.
template <class Interface, class Missing, class Operation, class... Args>
inline auto HostCall (Interface* iVersion, Missing iMissing, Operation iOperation, Args&&... iArgs)
    -> decltype ((iVersion->*iOperation) (std::forward<Args> (iArgs)...))
{
    if (iVersion == nullptr)
        return iMissing;

    return (iVersion->*iOperation) (std::forward<Args> (iArgs)...);
}
