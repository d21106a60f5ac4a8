// AAX_VFeatureInfo wraps what the host's description service says about one of its features.
// Handed out by AAX_VDescriptionHost::AcquireFeatureProperties; owned by the caller.
#pragma once

#include "acfunknown.h"
#include "AAX_IACFHostInterfaces.h"
#include "AAX_IFeatureInfo.h"

class AAX_VFeatureInfo : public AAX_IFeatureInfo
{
public:
    // Keeps a copy of the identifier and asks the host's feature object for the feature-info
    // interface (result ignored). The feature object itself is not released.
    AAX_VFeatureInfo (const AAX_Feature_UID& iFeatureID, IACFUnknown* iFeatureObject);

    // Releases the feature-info interface.
    ~AAX_VFeatureInfo() override;

    AAX_VFeatureInfo (const AAX_VFeatureInfo&) = delete;
    AAX_VFeatureInfo& operator= (const AAX_VFeatureInfo&) = delete;

    // Feature-info op 3; -20004 without the interface.
    AAX_Result SupportLevel (AAX_ESupportLevel& oSupportLevel) const override;

    // Feature-info op 4, wrapped in a new AAX_VPropertyMap owned by the caller; null when the
    // interface is missing, the host fails or hands out nothing.
    AAX_IPropertyMap* AcquireProperties() const override;

    const AAX_Feature_UID* GetFeatureIdentifier() const override { return &mFeatureID; }

private:
    AAX_Feature_UID      mFeatureID;
    AAX_IACFFeatureInfo* mIACFFeatureInfo = nullptr;
};
