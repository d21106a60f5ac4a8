// AAX_VEffectDescriptor: one effect of the description (names, category, factory procedures,
// meters and components), built in a host effect-descriptor object. It owns every component
// descriptor and property map made through it.
#pragma once

#include <set>

#include "acfunknown.h"
#include "AAX_IACFHostInterfaces.h"
#include "AAX_IEffectDescriptor.h"

class AAX_VComponentDescriptor;
class AAX_VPropertyMap;

class AAX_VEffectDescriptor : public AAX_IEffectDescriptor
{
public:
    // Holds a reference to the host context and creates the host effect-descriptor object
    // (version 1, then version 2 asked of it). Failures as AAX_VCollection's.
    explicit AAX_VEffectDescriptor (IACFUnknown* iHostContext);

    // Deletes the component descriptors, then the property maps, then releases versions 2
    // and 1 and the host context.
    ~AAX_VEffectDescriptor() override;

    AAX_VEffectDescriptor (const AAX_VEffectDescriptor&) = delete;
    AAX_VEffectDescriptor& operator= (const AAX_VEffectDescriptor&) = delete;

    AAX_IComponentDescriptor* NewComponentDescriptor() override;                            // owned here
    AAX_Result AddComponent (AAX_IComponentDescriptor* iComponentDescriptor) override;       // op 3
    AAX_Result AddName (const char* iName) override;                                         // op 4
    AAX_Result AddCategory (uint32_t iCategory) override;                                    // op 5
    AAX_Result HostSlot6() override;                                                         // op 6
    AAX_Result AddProcPtr (void* iProcedure, AAX_CProcPtrID iKind) override;                 // op 7
    AAX_IPropertyMap* NewPropertyMap() override;                                             // owned here, may be null
    AAX_Result SetProperties (AAX_IPropertyMap* iProperties) override;                       // op 8
    AAX_Result HostSlot9() override;                                                         // op 9
    AAX_Result AddMeterDescription (AAX_CTypeID iMeterID, const char* iName, AAX_IPropertyMap* iProperties) override; // op 10
    AAX_Result HostSlot11() override;                                                        // v2 op 11, -20009

    // The host effect-descriptor object, version 1 (no reference added); may be null.
    IACFUnknown* GetIUnknown() const noexcept { return mIACFEffectDescriptor; }

private:
    IACFUnknown*                        mHostContext = nullptr;
    AAX_IACFEffectDescriptor*           mIACFEffectDescriptor = nullptr;
    AAX_IACFEffectDescriptor_V2*        mIACFEffectDescriptorV2 = nullptr;
    std::set<AAX_VComponentDescriptor*> mComponentDescriptors;
    std::set<AAX_VPropertyMap*>         mPropertyMaps;
};
