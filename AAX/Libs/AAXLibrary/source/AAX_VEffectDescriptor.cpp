#include "AAX_VEffectDescriptor.h"

#include <memory>

#include "AAX_Errors.h"
#include "AAX_HostFactory.h"
#include "AAX_VComponentDescriptor.h"
#include "AAX_VPropertyMap.h"

AAX_VEffectDescriptor::AAX_VEffectDescriptor (IACFUnknown* iHostContext)
    : mHostContext (RetainHostInterface (iHostContext))
{
    AAX_IACFHostFactory* factory = AcquireHostFactoryForMember (mHostContext);

    if (factory == nullptr)
        return;

    factory->CreateInstance (AAX_CLSID_EffectDescriptor, nullptr, AAX_IID_EffectDescriptor,
                             reinterpret_cast<void**> (&mIACFEffectDescriptor));

    if (mIACFEffectDescriptor != nullptr)
        mIACFEffectDescriptor->QueryInterface (AAX_IID_EffectDescriptor_V2, reinterpret_cast<void**> (&mIACFEffectDescriptorV2));

    ReleaseHostInterface (factory);
}

AAX_VEffectDescriptor::~AAX_VEffectDescriptor()
{
    for (AAX_VComponentDescriptor* component : mComponentDescriptors)
        delete component;

    for (AAX_VPropertyMap* map : mPropertyMaps)
        delete map;

    mComponentDescriptors.clear();
    mPropertyMaps.clear();

    ReleaseHostInterface (mIACFEffectDescriptorV2);
    ReleaseHostInterface (mIACFEffectDescriptor);
    ReleaseHostInterface (mHostContext);
}

AAX_IComponentDescriptor* AAX_VEffectDescriptor::NewComponentDescriptor()
{
    auto component = std::make_unique<AAX_VComponentDescriptor> (mHostContext);
    mComponentDescriptors.insert (component.get());
    return component.release();
}

AAX_Result AAX_VEffectDescriptor::AddComponent (AAX_IComponentDescriptor* iComponentDescriptor)
{
    if (mIACFEffectDescriptor == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    auto* component = dynamic_cast<AAX_VComponentDescriptor*> (iComponentDescriptor);
    return mIACFEffectDescriptor->AddComponent (component != nullptr ? component->GetIUnknown() : nullptr);
}

AAX_Result AAX_VEffectDescriptor::AddName (const char* iName)
{
    if (mIACFEffectDescriptor == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIACFEffectDescriptor->AddName (iName);
}

AAX_Result AAX_VEffectDescriptor::AddCategory (uint32_t iCategory)
{
    if (mIACFEffectDescriptor == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIACFEffectDescriptor->AddCategory (iCategory);
}

AAX_Result AAX_VEffectDescriptor::HostSlot6()
{
    if (mIACFEffectDescriptor == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIACFEffectDescriptor->HostOp6();
}

AAX_Result AAX_VEffectDescriptor::AddProcPtr (void* iProcedure, AAX_CProcPtrID iKind)
{
    if (mIACFEffectDescriptor == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIACFEffectDescriptor->AddProcPtr (iProcedure, iKind);
}

AAX_IPropertyMap* AAX_VEffectDescriptor::NewPropertyMap()
{
    std::unique_ptr<AAX_VPropertyMap> map (AcquirePropertyMap (mHostContext));
    mPropertyMaps.insert (map.get());
    return map.release();
}

AAX_Result AAX_VEffectDescriptor::SetProperties (AAX_IPropertyMap* iProperties)
{
    if (mIACFEffectDescriptor == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIACFEffectDescriptor->SetProperties (HostObjectOf (iProperties));
}

AAX_Result AAX_VEffectDescriptor::HostSlot9()
{
    if (mIACFEffectDescriptor == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIACFEffectDescriptor->HostOp9();
}

AAX_Result AAX_VEffectDescriptor::AddMeterDescription (AAX_CTypeID iMeterID, const char* iName, AAX_IPropertyMap* iProperties)
{
    if (mIACFEffectDescriptor == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIACFEffectDescriptor->AddMeterDescription (iMeterID, iName, HostObjectOf (iProperties));
}

AAX_Result AAX_VEffectDescriptor::HostSlot11()
{
    if (mIACFEffectDescriptorV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIACFEffectDescriptorV2->HostOp11();
}
