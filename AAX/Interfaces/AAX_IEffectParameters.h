// AAX_IEffectParameters: the effect-parameters interface with its reference-counted object
// base. Slots 0 to 2 of the main table forward to the object's outer interface.
#pragma once

#include "AAX_IACFEffectParameters.h"
#include "CACFUnknown.h"

class AAX_IEffectParameters : public AAX_IACFEffectParameters_V4,
                              public CACFUnknown
{
public:
    ~AAX_IEffectParameters() override;

    acfResult ACFMETHODCALLTYPE QueryInterface (const acfIID& iid, void** ppOut) override;
    acfUInt32 ACFMETHODCALLTYPE AddRef() override;
    acfUInt32 ACFMETHODCALLTYPE Release() override;
};
