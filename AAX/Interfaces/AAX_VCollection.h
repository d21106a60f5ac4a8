// AAX_VCollection: the description of the plug-in, built in a host collection object during
// registration. It owns every effect descriptor and property map made through it.
#pragma once

#include <set>

#include "acfunknown.h"
#include "AAX_IACFHostInterfaces.h"
#include "AAX_ICollection.h"
#include "AAX_VDescriptionHost.h"

class AAX_VEffectDescriptor;
class AAX_VPropertyMap;

class AAX_VCollection : public AAX_ICollection
{
public:
    // Holds a reference to the host context, asks it for the description services and creates
    // the host collection object through the host's factory. A host context without a factory
    // leaves the collection without its host object; a factory query that succeeds with a null
    // pointer throws ACF_E_POINTER (a 32-bit integer), with every reference given back.
    explicit AAX_VCollection (IACFUnknown* iHostContext);

    // Deletes the effect descriptors, then the property maps, then releases the description
    // services, the collection object and the host context.
    ~AAX_VCollection() override;

    AAX_VCollection (const AAX_VCollection&) = delete;
    AAX_VCollection& operator= (const AAX_VCollection&) = delete;

    AAX_IEffectDescriptor* NewDescriptor() override;                                          // owned here
    AAX_Result AddEffect (AAX_CEffectID iEffectID, AAX_IEffectDescriptor* iEffectDescriptor) override; // op 7
    AAX_Result SetManufacturerName (const char* iName) override;                               // op 8
    AAX_Result AddPackageName (const char* iName) override;                                    // op 9
    AAX_Result SetPackageVersion (uint32_t iVersion) override;                                 // op 10
    AAX_IPropertyMap* NewPropertyMap() override;                                               // owned here, may be null
    AAX_Result SetProperties (AAX_IPropertyMap* iProperties) override;                         // op 11
    const AAX_IDescriptionHost* GetDescriptionHostAlias() const override;
    AAX_IDescriptionHost* DescriptionHost() override;
    IACFUnknown* GetSecondDescriptionInterface() const override;

    // The host collection object (no reference added); null when it could not be created.
    IACFUnknown* GetIUnknown() const noexcept { return mIACFCollection; }

private:
    IACFUnknown*                     mHostContext = nullptr;
    AAX_IACFCollection*              mIACFCollection = nullptr;
    AAX_VDescriptionHost             mDescriptionHost;
    std::set<AAX_VEffectDescriptor*> mEffectDescriptors;
    std::set<AAX_VPropertyMap*>      mPropertyMaps;
};
