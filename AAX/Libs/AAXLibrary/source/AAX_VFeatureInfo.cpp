/*
 * Wraps the feature-info interface queried from a host feature object and keeps the feature id it
 * was made for. SupportLevel forwards to the host. AcquireProperties wraps the host's property
 * object in a new AAX_VPropertyMap, returning null on failure.
 */
#include "AAX_VFeatureInfo.h"

#include "AAX_ACFInterfaceIds.h"
#include "AAX_Errors.h"
#include "AAX_HostCall.h"
#include "AAX_VPropertyMap.h"

AAX_VFeatureInfo::AAX_VFeatureInfo (const AAX_Feature_UID& iFeatureID, IACFUnknown* iFeatureObject)
    : mFeatureID (iFeatureID)
{
    QueryHostInterface (iFeatureObject, AAX_IID_FeatureInfo, mIACFFeatureInfo);
}

AAX_VFeatureInfo::~AAX_VFeatureInfo()
{
    ReleaseHostInterface (mIACFFeatureInfo);
}

AAX_Result AAX_VFeatureInfo::SupportLevel (AAX_ESupportLevel& oSupportLevel) const
    { return HostCall (mIACFFeatureInfo, AAX_ERROR_NULL_OBJECT, &AAX_IACFFeatureInfo::SupportLevel, &oSupportLevel); }

AAX_IPropertyMap* AAX_VFeatureInfo::AcquireProperties() const
{
    if (mIACFFeatureInfo == nullptr)
        return nullptr;

    IACFUnknown* propertyObject = nullptr;

    if (mIACFFeatureInfo->AcquireProperties (&propertyObject) != AAX_SUCCESS || propertyObject == nullptr)
        return nullptr;

    // The caller owns this map; no set here records or deletes it.
    return new AAX_VPropertyMap (propertyObject);
}
