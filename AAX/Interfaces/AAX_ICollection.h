// AAX_ICollection: the description the plug-in hands the host at registration.
#pragma once

#include "acfunknown.h"
#include "AAX.h"

class AAX_IDescriptionHost;
class AAX_IEffectDescriptor;
class AAX_IPropertyMap;

class AAX_ICollection
{
public:
    virtual ~AAX_ICollection() {}

    virtual AAX_IEffectDescriptor* NewDescriptor() = 0;                 // owned by the collection
    virtual AAX_Result AddEffect (AAX_CEffectID iEffectID, AAX_IEffectDescriptor* iEffectDescriptor) = 0;
    virtual AAX_Result SetManufacturerName (const char* iName) = 0;
    virtual AAX_Result AddPackageName (const char* iName) = 0;
    virtual AAX_Result SetPackageVersion (uint32_t iVersion) = 0;
    virtual AAX_IPropertyMap* NewPropertyMap() = 0;                     // owned by the collection
    virtual AAX_Result SetProperties (AAX_IPropertyMap* iProperties) = 0;
    virtual const AAX_IDescriptionHost* GetDescriptionHostAlias() const = 0;
    virtual AAX_IDescriptionHost* DescriptionHost() = 0;                // null when the host has none
    virtual IACFUnknown* GetSecondDescriptionInterface() const = 0;     // no reference added
};
