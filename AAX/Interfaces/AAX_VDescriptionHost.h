// AAX_VDescriptionHost: the host's description service, as a collection offers it to the
// effect while the effect describes itself. Embedded in AAX_VCollection.
#pragma once

#include "acfunknown.h"
#include "AAX_IACFHostInterfaces.h"
#include "AAX_IDescriptionHost.h"

class AAX_VDescriptionHost : public AAX_IDescriptionHost
{
public:
    // Asks the host context for the description-host interface and then for the second
    // description-host interface (results ignored). A null context gives neither.
    explicit AAX_VDescriptionHost (IACFUnknown* iHostContext);
    ~AAX_VDescriptionHost() override;

    AAX_VDescriptionHost (const AAX_VDescriptionHost&) = delete;
    AAX_VDescriptionHost& operator= (const AAX_VDescriptionHost&) = delete;

    // A new feature-info wrapper owned by the caller, or null when the host has no description
    // service, fails or knows nothing of the feature.
    AAX_IFeatureInfo* AcquireFeatureProperties (const AAX_Feature_UID& iFeatureID) const override;

    bool         Supported() const noexcept                    { return mIACFDescriptionHost != nullptr; }
    IACFUnknown* GetSecondDescriptionInterface() const noexcept { return mIACFDescriptionHost2; }

    // Releases the second, then the first interface; safe to call more than once.
    void ReleaseInterfaces();

private:
    AAX_IACFDescriptionHost* mIACFDescriptionHost  = nullptr;
    IACFUnknown*             mIACFDescriptionHost2 = nullptr;
};
