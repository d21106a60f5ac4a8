// AAX_IDescriptionHost: asks the host about its features while the effect describes itself.
#pragma once

#include "AAX.h"

class AAX_IFeatureInfo;

class AAX_IDescriptionHost
{
public:
    virtual ~AAX_IDescriptionHost() {}

    // A new feature-info object owned by the caller, or null.
    virtual AAX_IFeatureInfo* AcquireFeatureProperties (const AAX_Feature_UID& iFeatureID) const = 0;
};
