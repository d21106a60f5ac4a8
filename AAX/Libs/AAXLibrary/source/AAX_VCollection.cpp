/*
 * Wraps a host-side collection object. The constructor retains the host context, asks the host
 * factory for a collection instance, and each setter passes its call on to that instance through
 * HostCall. Effect descriptors and property maps built by NewDescriptor and NewPropertyMap are
 * recorded in this object's sets and deleted with the collection, so pointers handed out stay
 * valid only while the collection lives. The embedded description host is handed to callers only
 * while its Supported() is true.
 */
#include "AAX_VCollection.h"

#include <memory>

#include "AAX_Errors.h"
#include "AAX_HostCall.h"
#include "AAX_HostFactory.h"
#include "AAX_VEffectDescriptor.h"
#include "AAX_VPropertyMap.h"

namespace
{
    using Collection = AAX_IACFCollection;
}

AAX_VCollection::AAX_VCollection (IACFUnknown* iHostContext)
    : mHostContext (RetainHostInterface (iHostContext)),
      mDescriptionHost (iHostContext)
{
    // If no factory is found, the collection pointer is never created, and AddEffect then returns
    // AAX_ERROR_NULL_OBJECT.
    AAX_IACFHostFactory* factory = AcquireHostFactoryForMember (mHostContext);

    if (factory == nullptr)
        return;

    factory->CreateInstance (AAX_CLSID_Collection, nullptr, AAX_IID_Collection,
                             reinterpret_cast<void**> (&mIACFCollection));
    // The factory reference acquired above is dropped as soon as the instance request is made;
    // only the collection pointer is kept.
    ReleaseHostInterface (factory);
}

AAX_VCollection::~AAX_VCollection()
{
    // Owned wrappers are deleted first. The host references follow, with the retained context
    // released last.
    DeleteOwned (mEffectDescriptors);
    DeleteOwned (mPropertyMaps);

    mDescriptionHost.ReleaseInterfaces();
    ReleaseHostInterface (mIACFCollection);
    ReleaseHostInterface (mHostContext);
}

AAX_IEffectDescriptor* AAX_VCollection::NewDescriptor()
{
    // The unique_ptr frees the descriptor if the set insert throws. After release the set records
    // it for deletion in the destructor, so the caller must not delete it.
    auto descriptor = std::make_unique<AAX_VEffectDescriptor> (mHostContext);
    mEffectDescriptors.insert (descriptor.get());
    return descriptor.release();
}

AAX_Result AAX_VCollection::AddEffect (AAX_CEffectID iEffectID, AAX_IEffectDescriptor* iEffectDescriptor)
{
    if (mIACFCollection == nullptr || iEffectDescriptor == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    // Only this library's own descriptor type can reach the host; any other implementation is
    // passed on as a null object.
    auto* descriptor = dynamic_cast<AAX_VEffectDescriptor*> (iEffectDescriptor);
    return mIACFCollection->AddEffect (iEffectID, descriptor != nullptr ? descriptor->GetIUnknown() : nullptr);
}

AAX_Result AAX_VCollection::SetManufacturerName (const char* iName)
    { return HostCall (mIACFCollection, AAX_ERROR_NULL_OBJECT, &Collection::SetManufacturerName, iName); }

AAX_Result AAX_VCollection::AddPackageName (const char* iName)
    { return HostCall (mIACFCollection, AAX_ERROR_NULL_OBJECT, &Collection::AddPackageName, iName); }

AAX_Result AAX_VCollection::SetPackageVersion (uint32_t iVersion)
    { return HostCall (mIACFCollection, AAX_ERROR_NULL_OBJECT, &Collection::SetPackageVersion, iVersion); }

AAX_IPropertyMap* AAX_VCollection::NewPropertyMap()
{
    return NewOwnedPropertyMap (mHostContext, mPropertyMaps);
}

AAX_Result AAX_VCollection::SetProperties (AAX_IPropertyMap* iProperties)
    { return HostCall (mIACFCollection, AAX_ERROR_NULL_OBJECT, &Collection::SetProperties, HostObjectOf (iProperties)); }

const AAX_IDescriptionHost* AAX_VCollection::GetDescriptionHostAlias() const
{
    // The const and non-const accessors share one rule: null whenever Supported() is false.
    return mDescriptionHost.Supported() ? &mDescriptionHost : nullptr;
}

AAX_IDescriptionHost* AAX_VCollection::DescriptionHost()
{
    return mDescriptionHost.Supported() ? &mDescriptionHost : nullptr;
}

IACFUnknown* AAX_VCollection::GetSecondDescriptionInterface() const
{
    return mDescriptionHost.GetSecondDescriptionInterface();
}
