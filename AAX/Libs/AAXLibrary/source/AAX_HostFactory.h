// Helpers the description wrappers share for reaching the host's factory, holding the host
// context and owning what they hand out. Internal to the library.
#pragma once

#include <memory>
#include <set>

#include "acfunknown.h"
#include "AAX_ACFInterfaceIds.h"
#include "AAX_IACFHostInterfaces.h"
#include "AAX_IPropertyMap.h"
#include "AAX_VPropertyMap.h"

// Adds a reference for a wrapper member that keeps the pointer; null stays null.
template <class Interface>
inline Interface* RetainHostInterface (Interface* iInterface)
{
    if (iInterface != nullptr)
        iInterface->AddRef();

    return iInterface;
}

// Asks the host context for its factory: null when there is no context or the query fails.
// A query that succeeds with a null pointer throws ACF_E_POINTER (a 32-bit integer).
// The caller releases the factory it receives.
inline AAX_IACFHostFactory* AcquireHostFactory (IACFUnknown* iHostContext)
{
    if (iHostContext == nullptr)
        return nullptr;

    AAX_IACFHostFactory* factory = nullptr;

    if (iHostContext->QueryInterface (AAX_IID_HostFactory, reinterpret_cast<void**> (&factory)) != ACF_OK)
        return nullptr;

    if (factory == nullptr)
        throw ACF_E_POINTER;

    return factory;
}

// AcquireHostFactory for a constructor that has already retained the host context in a member:
// when the query throws, that reference is given back first, as no destructor will run for the
// half-built wrapper.
inline AAX_IACFHostFactory* AcquireHostFactoryForMember (IACFUnknown*& ioRetainedContext)
{
    try
    {
        return AcquireHostFactory (ioRetainedContext);
    }
    catch (...)
    {
        ReleaseHostInterface (ioRetainedContext);
        throw;
    }
}

// The host object a property map hands the host; null for a null map.
inline IACFUnknown* HostObjectOf (const AAX_IPropertyMap* iPropertyMap)
{
    return iPropertyMap != nullptr ? iPropertyMap->GetHostObject() : nullptr;
}

// A new property map on the host context (AcquirePropertyMap), kept in the owner's set, null
// included, until the owner deletes the set's members.
inline AAX_IPropertyMap* NewOwnedPropertyMap (IACFUnknown* iHostContext, std::set<AAX_VPropertyMap*>& ioOwned)
{
    std::unique_ptr<AAX_VPropertyMap> map (AcquirePropertyMap (iHostContext));
    ioOwned.insert (map.get());
    return map.release();
}

// Deletes every member of an owned set (a null member is skipped) and empties the set.
template <class Object>
inline void DeleteOwned (std::set<Object*>& ioOwned)
{
    for (Object* object : ioOwned)
        delete object;

    ioOwned.clear();
}
