/*
 * Wraps a host effect descriptor created through the host factory, querying version 2 when the
 * host offers it; only HostSlot11 needs that version. Component descriptors and property maps
 * built by NewComponentDescriptor and NewPropertyMap are kept in sets and deleted when the effect
 * is destroyed, so they must not be used after it. Components and maps given to the host are
 * passed as their host objects, not as the wrappers.
 */
#include "AAX_VEffectDescriptor.h"

#include <memory>

#include "AAX_Errors.h"
#include "AAX_HostCall.h"
#include "AAX_HostFactory.h"
#include "AAX_VComponentDescriptor.h"
#include "AAX_VPropertyMap.h"

namespace
{
    using V1 = AAX_IACFEffectDescriptor;
    using V2 = AAX_IACFEffectDescriptor_V2;

    // What the host receives for a component: its first version; null for null.
    IACFUnknown* HostObjectOfComponent (AAX_IComponentDescriptor* iComponentDescriptor)
    {
        // Any component not of this library's own type reaches the host as null, the same as a
        // null pointer.
        auto* component = dynamic_cast<AAX_VComponentDescriptor*> (iComponentDescriptor);
        return component != nullptr ? component->GetIUnknown() : nullptr;
    }
}

AAX_VEffectDescriptor::AAX_VEffectDescriptor (IACFUnknown* iHostContext)
    : mHostContext (RetainHostInterface (iHostContext))
{
    AAX_IACFHostFactory* factory = AcquireHostFactoryForMember (mHostContext);

    if (factory == nullptr)
        return;

    factory->CreateInstance (AAX_CLSID_EffectDescriptor, nullptr, AAX_IID_EffectDescriptor,
                             reinterpret_cast<void**> (&mIACFEffectDescriptor));

    // Version 2 is looked up on the created descriptor; when it is absent, HostSlot11 takes its
    // AAX_ERROR_UNIMPLEMENTED path.
    QueryHostInterface (mIACFEffectDescriptor, AAX_IID_EffectDescriptor_V2, mIACFEffectDescriptorV2);

    ReleaseHostInterface (factory);
}

AAX_VEffectDescriptor::~AAX_VEffectDescriptor()
{
    // Components are deleted before maps, and both before the host references, which go in reverse
    // order of acquisition.
    DeleteOwned (mComponentDescriptors);
    DeleteOwned (mPropertyMaps);

    ReleaseHostInterface (mIACFEffectDescriptorV2);
    ReleaseHostInterface (mIACFEffectDescriptor);
    ReleaseHostInterface (mHostContext);
}

AAX_IComponentDescriptor* AAX_VEffectDescriptor::NewComponentDescriptor()
{
    // The unique_ptr frees the component if the set insert throws. After release the effect's set
    // owns it, and the caller must not delete it.
    auto component = std::make_unique<AAX_VComponentDescriptor> (mHostContext);
    mComponentDescriptors.insert (component.get());
    return component.release();
}

// To be seen by the host, the component should come from NewComponentDescriptor.
AAX_Result AAX_VEffectDescriptor::AddComponent (AAX_IComponentDescriptor* iComponentDescriptor)
    { return HostCall (mIACFEffectDescriptor, AAX_ERROR_NULL_OBJECT, &V1::AddComponent,
                       HostObjectOfComponent (iComponentDescriptor)); }

AAX_Result AAX_VEffectDescriptor::AddName (const char* iName)
    { return HostCall (mIACFEffectDescriptor, AAX_ERROR_NULL_OBJECT, &V1::AddName, iName); }

AAX_Result AAX_VEffectDescriptor::AddCategory (uint32_t iCategory)
    { return HostCall (mIACFEffectDescriptor, AAX_ERROR_NULL_OBJECT, &V1::AddCategory, iCategory); }

AAX_Result AAX_VEffectDescriptor::HostSlot6()
    { return HostCall (mIACFEffectDescriptor, AAX_ERROR_NULL_OBJECT, &V1::HostOp6); }

AAX_Result AAX_VEffectDescriptor::AddProcPtr (void* iProcedure, AAX_CProcPtrID iKind)
    { return HostCall (mIACFEffectDescriptor, AAX_ERROR_NULL_OBJECT, &V1::AddProcPtr, iProcedure, iKind); }

AAX_IPropertyMap* AAX_VEffectDescriptor::NewPropertyMap()
{
    return NewOwnedPropertyMap (mHostContext, mPropertyMaps);
}

AAX_Result AAX_VEffectDescriptor::SetProperties (AAX_IPropertyMap* iProperties)
    { return HostCall (mIACFEffectDescriptor, AAX_ERROR_NULL_OBJECT, &V1::SetProperties, HostObjectOf (iProperties)); }

AAX_Result AAX_VEffectDescriptor::HostSlot9()
    { return HostCall (mIACFEffectDescriptor, AAX_ERROR_NULL_OBJECT, &V1::HostOp9); }

AAX_Result AAX_VEffectDescriptor::AddMeterDescription (AAX_CTypeID iMeterID, const char* iName, AAX_IPropertyMap* iProperties)
    { return HostCall (mIACFEffectDescriptor, AAX_ERROR_NULL_OBJECT, &V1::AddMeterDescription,
                       iMeterID, iName, HostObjectOf (iProperties)); }

AAX_Result AAX_VEffectDescriptor::HostSlot11()
    { return HostCall (mIACFEffectDescriptorV2, AAX_ERROR_UNIMPLEMENTED, &V2::HostOp11); }
