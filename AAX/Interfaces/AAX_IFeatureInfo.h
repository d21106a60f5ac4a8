// AAX_IFeatureInfo: what a host says about one of its features.
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

class AAX_IPropertyMap;

class AAX_IFeatureInfo
{
public:
    virtual ~AAX_IFeatureInfo() {}

    virtual AAX_Result             SupportLevel (AAX_ESupportLevel& oSupportLevel) const = 0;
    virtual AAX_IPropertyMap*      AcquireProperties() const = 0;    // owned by the caller, or null
    virtual const AAX_Feature_UID* GetFeatureIdentifier() const = 0;
};
