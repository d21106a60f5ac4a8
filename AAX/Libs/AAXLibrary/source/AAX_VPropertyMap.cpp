/*
 * Presents a host's property map to plug-in description code and adapts to which of three map
 * versions, and whether a description service, the host offers. A map comes either from an
 * existing host object, by querying each interface, or from AcquirePropertyMap, which asks the
 * host factory for a new map and then searches for the description service. Plain properties pass
 * through to version 1. Pointer properties go to version 3 when it exists, and otherwise to a
 * local table limited to a fixed set of procedure-pointer properties. Stem-format properties are
 * screened before they reach the host when there is no description service.
 */
#include "AAX_VPropertyMap.h"

#include <set>

#include "AAX_ACFInterfaceIds.h"
#include "AAX_Errors.h"
#include "AAX_HostCall.h"

namespace
{
    using V1 = AAX_IACFPropertyMap;
    using V2 = AAX_IACFPropertyMap_V2;

    // Channel formats with an index above this are unknown to hosts without a description service.
    constexpr uint16_t kHighestClassicStemFormatIndex = 12;

    bool IsStemFormatProperty (AAX_EProperty iProperty) noexcept
    {
        return iProperty == AAX_eProperty_InputStemFormat || iProperty == AAX_eProperty_OutputStemFormat;
    }

    bool HostWithoutDescriptionKnowsFormat (AAX_CPropertyValue iFormat) noexcept
    {
        // For example, a format whose index is 12 passes, while one whose index is 13 is refused
        // unless it equals the None or Any format.
        return AAX_STEM_FORMAT_INDEX (iFormat) <= kHighestClassicStemFormatIndex
            || iFormat == AAX_eStemFormat_None
            || iFormat == AAX_eStemFormat_Any;
    }

    // The procedure pointers (36 to 42) the wrapper keeps itself when the host's map cannot.
    // Built once per process, on first use.
    const std::set<int32_t>& AcceptedLocalPointerProperties()
    {
        // A function-local static is built on the first call, and since C++11 that initialisation
        // is thread-safe.
        static const std::set<int32_t> accepted
        {
            AAX_eProperty_NativeProcessProc,
            AAX_eProperty_NativeProcessProcAux1,
            AAX_eProperty_NativeProcessProcAux2,
            AAX_eProperty_TIDLLFileName,
            AAX_eProperty_TIProcessProc,
            AAX_eProperty_TIProcessProcAux1,
            AAX_eProperty_TIProcessProcAux2
        };

        return accepted;
    }
}

//==============================================================================
AAX_VPropertyMap::AAX_VPropertyMap() = default;

AAX_VPropertyMap::AAX_VPropertyMap (IACFUnknown* iPropertyObject)
{
    QueryHostInterface (iPropertyObject, AAX_IID_PropertyMap,     mIACFPropertyMap);
    QueryHostInterface (iPropertyObject, AAX_IID_PropertyMap_V2,  mIACFPropertyMapV2);
    QueryHostInterface (iPropertyObject, AAX_IID_PropertyMap_V3,  mIACFPropertyMapV3);
    QueryHostInterface (iPropertyObject, AAX_IID_DescriptionHost, mIACFDescriptionHost);
}

AAX_VPropertyMap::~AAX_VPropertyMap()
{
    mLocalPointerProperties.clear();

    ReleaseHostInterface (mIACFDescriptionHost);
    ReleaseHostInterface (mIACFPropertyMapV3);
    ReleaseHostInterface (mIACFPropertyMapV2);
    ReleaseHostInterface (mIACFPropertyMap);
}

AAX_VPropertyMap* AcquirePropertyMap (IACFUnknown* iHostContext)
{
    if (iHostContext == nullptr)
        return nullptr;

    AAX_IACFHostFactory* factory = nullptr;

    // When the query fails, nothing is allocated and the caller gets null, as it does for a null
    // context.
    if (iHostContext->QueryInterface (AAX_IID_HostFactory, reinterpret_cast<void**> (&factory)) != ACF_OK)
        return nullptr;

    auto* map = new AAX_VPropertyMap();

    // If the query succeeds but gives a null factory, a map is still returned, with every
    // interface empty.
    if (factory == nullptr)
        return map;

    factory->CreateInstance (AAX_CLSID_PropertyMap, nullptr, AAX_IID_PropertyMap,
                             reinterpret_cast<void**> (&map->mIACFPropertyMap));

    // Versions 2 and 3 are asked of the newly created map, not of the host context.
    QueryHostInterface (map->mIACFPropertyMap, AAX_IID_PropertyMap_V2, map->mIACFPropertyMapV2);
    QueryHostInterface (map->mIACFPropertyMap, AAX_IID_PropertyMap_V3, map->mIACFPropertyMapV3);

    // The description service may sit on any of these; the first that answers wins.
    IACFUnknown* const candidates[] =
    {
        iHostContext,
        factory,
        map->mIACFPropertyMapV2,
        map->mIACFPropertyMapV3,
        map->mIACFPropertyMap
    };

    for (IACFUnknown* candidate : candidates)
        if (map->mIACFDescriptionHost == nullptr)
            QueryHostInterface (candidate, AAX_IID_DescriptionHost, map->mIACFDescriptionHost);

    // The factory is released only after the search because it is itself one of the candidates.
    ReleaseHostInterface (factory);
    return map;
}

AAX_CBoolean AAX_VPropertyMap::GetProperty (AAX_EProperty iProperty, AAX_CPropertyValue* oValue) const
    { return HostCall (mIACFPropertyMap, false, &V1::GetProperty, iProperty, oValue); }

AAX_CBoolean AAX_VPropertyMap::GetPointerProperty (AAX_EProperty iProperty, AAX_CPointerPropertyValue* oValue) const
{
    // When version 3 is present, both reading and adding go to the host, so the local table stays
    // empty.
    if (mIACFPropertyMapV3 != nullptr)
        return mIACFPropertyMapV3->GetPointerProperty (iProperty, oValue);

    if (oValue == nullptr)
        return false;

    // Only properties that AddPointerProperty accepted earlier can be found here, and anything
    // else yields false.
    const auto found = mLocalPointerProperties.find (iProperty);

    if (found == mLocalPointerProperties.end())
        return false;

    *oValue = found->second;
    return true;
}

AAX_Result AAX_VPropertyMap::AddProperty (AAX_EProperty iProperty, AAX_CPropertyValue iValue)
{
    // For example, an output stem format with index 13 on a host without a description service is
    // refused here and never reaches the host map.
    if (IsStemFormatProperty (iProperty) && ! HasDescriptionHost() && ! HostWithoutDescriptionKnowsFormat (iValue))
        return AAX_ERROR_PROPERTY_UNDEFINED;

    return HostCall (mIACFPropertyMap, AAX_ERROR_NULL_OBJECT, &V1::AddProperty, iProperty, iValue);
}

AAX_Result AAX_VPropertyMap::AddPointerPropertyAlias (AAX_EProperty iProperty, AAX_CPointerPropertyValue iValue)
{
    return AddPointerProperty (iProperty, iValue);
}

AAX_Result AAX_VPropertyMap::AddPointerProperty (AAX_EProperty iProperty, AAX_CPointerPropertyValue iValue)
{
    if (mIACFPropertyMapV3 != nullptr)
        return mIACFPropertyMapV3->AddPointerProperty (iProperty, iValue);

    const auto& accepted = AcceptedLocalPointerProperties();

    // A property outside the accepted set is refused without being stored, and an accepted
    // property added twice keeps only the later value.
    if (accepted.find (iProperty) == accepted.end())
        return AAX_ERROR_UNIMPLEMENTED;

    mLocalPointerProperties[iProperty] = iValue;
    return AAX_SUCCESS;
}

AAX_Result AAX_VPropertyMap::RemoveProperty (AAX_EProperty iProperty)
    { return HostCall (mIACFPropertyMap, AAX_ERROR_NULL_OBJECT, &V1::RemoveProperty, iProperty); }

AAX_Result   AAX_VPropertyMap::HostSlot6() { return HostCall (mIACFPropertyMapV2, AAX_ERROR_UNIMPLEMENTED, &V2::HostOp6); }

AAX_CBoolean AAX_VPropertyMap::HostSlot7() { return HostCall (mIACFPropertyMapV2, false, &V2::HostOp7); }

// Returns the newest map version the host supplied, or null when none was obtained.
IACFUnknown* AAX_VPropertyMap::GetHostObject() const
{
    if (mIACFPropertyMapV3 != nullptr)
        return mIACFPropertyMapV3;

    if (mIACFPropertyMapV2 != nullptr)
        return mIACFPropertyMapV2;

    return mIACFPropertyMap;
}
