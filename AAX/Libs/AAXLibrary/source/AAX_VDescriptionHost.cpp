/*
 * Queries the host's two description-host interfaces from a context and turns a feature query into
 * an AAX_VFeatureInfo wrapper. ReleaseInterfaces drops both, and the destructor runs it too.
 * AcquireFeatureProperties needs only the first interface and returns null on any failure;
 * otherwise it returns a new wrapper that the caller owns.
 */
#include "AAX_VDescriptionHost.h"

#include "AAX_ACFInterfaceIds.h"
#include "AAX_Errors.h"
#include "AAX_HostCall.h"
#include "AAX_VFeatureInfo.h"

AAX_VDescriptionHost::AAX_VDescriptionHost (IACFUnknown* iHostContext)
{
    QueryHostInterface (iHostContext, AAX_IID_DescriptionHost, mIACFDescriptionHost);
    QueryHostInterface (iHostContext, AAX_IID_DescriptionHost2, mIACFDescriptionHost2);
}

AAX_VDescriptionHost::~AAX_VDescriptionHost()
{
    ReleaseInterfaces();
}

void AAX_VDescriptionHost::ReleaseInterfaces()
{
    ReleaseHostInterface (mIACFDescriptionHost2);
    ReleaseHostInterface (mIACFDescriptionHost);
}

AAX_IFeatureInfo* AAX_VDescriptionHost::AcquireFeatureProperties (const AAX_Feature_UID& iFeatureID) const
{
    if (mIACFDescriptionHost == nullptr)
        return nullptr;

    IACFUnknown* featureObject = nullptr;

    // Both a failed call and a success without an object yield null, so a non-null result always
    // wraps a host object.
    if (mIACFDescriptionHost->AcquireFeatureProperties (iFeatureID, &featureObject) != AAX_SUCCESS || featureObject == nullptr)
        return nullptr;

    return new AAX_VFeatureInfo (iFeatureID, featureObject);
}
