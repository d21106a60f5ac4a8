/*
 * Wraps a host component descriptor created through the host factory, keeping its first version
 * and, when the host offers them, versions 2 and 3. Most methods forward one call to the matching
 * version. AddProcessProcs gives the whole property map to version 3 when present. Otherwise
 * ManuallyAddProcessProcs reads the native and TI settings from the map, registers each procedure
 * separately, and writes the resulting identifiers into a 0-terminated array. Property maps made
 * here, including copies, are owned by the descriptor and deleted with it.
 */
#include "AAX_VComponentDescriptor.h"

#include <memory>
#include <vector>

#include "AAX_Assert.h"
#include "AAX_Errors.h"
#include "AAX_HostCall.h"
#include "AAX_HostFactory.h"
#include "AAX_VPropertyMap.h"

namespace
{
    using V1 = AAX_IACFComponentDescriptor;
    using V2 = AAX_IACFComponentDescriptor_V2;

    // ManuallyAddProcessProcs reports its two checks with these fixed line numbers, not with the
    // lines the checks stand on, so a report names the same line however this file is laid out.
    constexpr int32_t kGotBufferLengthCheckLine     = 89;
    constexpr int32_t kRemovedBufferLengthCheckLine = 93;

    // Reads a pointer property; null when the map does not hold it.
    AAX_CPointerPropertyValue PointerProperty (const AAX_IPropertyMap& iMap, AAX_EProperty iProperty)
    {
        // Starting from null keeps the result null even if the map leaves the out-value untouched
        // on a miss.
        AAX_CPointerPropertyValue value = nullptr;
        return iMap.GetPointerProperty (iProperty, &value) ? value : nullptr;
    }

    // As PointerProperty, tracing when the property is missing.
    AAX_CPointerPropertyValue RequiredPointerProperty (const AAX_IPropertyMap& iMap, AAX_EProperty iProperty, const char* iPropertyName)
    {
        AAX_CPointerPropertyValue value = nullptr;

        if (iMap.GetPointerProperty (iProperty, &value))
            return value;

        // The trace only marks the gap: the caller goes on and registers with the null value.
        HostTrace (AAX_eTracePriority_High,
                   "AAX_VComponentDescriptor: ManuallyAddProcessProcs() - no value found for %s", iPropertyName);
        return nullptr;
    }

    // Only presence as a value property counts; the value read is discarded.
    bool HasProperty (const AAX_IPropertyMap& iMap, AAX_EProperty iProperty)
    {
        AAX_CPropertyValue ignored = 0;
        return iMap.GetProperty (iProperty, &ignored) != 0;
    }
}

AAX_VComponentDescriptor::AAX_VComponentDescriptor (IACFUnknown* iHostContext)
    : mHostContext (RetainHostInterface (iHostContext))
{
    AAX_IACFHostFactory* factory = AcquireHostFactoryForMember (mHostContext);

    if (factory == nullptr)
        return;

    // The result of CreateInstance is not checked; the version queries below run on whatever
    // pointer it left.
    factory->CreateInstance (AAX_CLSID_ComponentDescriptor, nullptr, AAX_IID_ComponentDescriptor,
                             reinterpret_cast<void**> (&mIACFComponentDescriptor));

    // Versions 2 and 3 are looked up on the created descriptor. They select the paths in
    // HostSlot19 and AddProcessProcs.
    QueryHostInterface (mIACFComponentDescriptor, AAX_IID_ComponentDescriptor_V2, mIACFComponentDescriptorV2);
    QueryHostInterface (mIACFComponentDescriptor, AAX_IID_ComponentDescriptor_V3, mIACFComponentDescriptorV3);

    ReleaseHostInterface (factory);
}

AAX_VComponentDescriptor::~AAX_VComponentDescriptor()
{
    DeleteOwned (mPropertyMaps);

    // The references are released in reverse order of acquisition, with the context last.
    ReleaseHostInterface (mIACFComponentDescriptorV3);
    ReleaseHostInterface (mIACFComponentDescriptorV2);
    ReleaseHostInterface (mIACFComponentDescriptor);
    ReleaseHostInterface (mHostContext);
}

//==============================================================================
// Version 1: a host without it answers AAX_ERROR_NULL_OBJECT; version 2 AAX_ERROR_UNIMPLEMENTED.

AAX_Result AAX_VComponentDescriptor::HostSlot3()
    { return HostCall (mIACFComponentDescriptor, AAX_ERROR_NULL_OBJECT, &V1::HostOp3); }
AAX_Result AAX_VComponentDescriptor::AddAudioIn (AAX_CFieldIndex iFieldIndex)
    { return HostCall (mIACFComponentDescriptor, AAX_ERROR_NULL_OBJECT, &V1::AddAudioIn, iFieldIndex); }
AAX_Result AAX_VComponentDescriptor::AddAudioOut (AAX_CFieldIndex iFieldIndex)
    { return HostCall (mIACFComponentDescriptor, AAX_ERROR_NULL_OBJECT, &V1::AddAudioOut, iFieldIndex); }
AAX_Result AAX_VComponentDescriptor::AddAudioBufferLength (AAX_CFieldIndex iFieldIndex)
    { return HostCall (mIACFComponentDescriptor, AAX_ERROR_NULL_OBJECT, &V1::AddAudioBufferLength, iFieldIndex); }
AAX_Result AAX_VComponentDescriptor::HostSlot8()
    { return HostCall (mIACFComponentDescriptor, AAX_ERROR_NULL_OBJECT, &V1::HostOp8); }
AAX_Result AAX_VComponentDescriptor::HostSlot9()
    { return HostCall (mIACFComponentDescriptor, AAX_ERROR_NULL_OBJECT, &V1::HostOp9); }
AAX_Result AAX_VComponentDescriptor::AddSideChainIn (AAX_CFieldIndex iFieldIndex)
    { return HostCall (mIACFComponentDescriptor, AAX_ERROR_NULL_OBJECT, &V1::AddSideChainIn, iFieldIndex); }
AAX_Result AAX_VComponentDescriptor::AddDataInPort (AAX_CFieldIndex iFieldIndex, uint32_t iSize, int32_t iFlags)
    { return HostCall (mIACFComponentDescriptor, AAX_ERROR_NULL_OBJECT, &V1::AddDataInPort, iFieldIndex, iSize, iFlags); }
AAX_Result AAX_VComponentDescriptor::AddAuxOutputStem (AAX_CFieldIndex iFieldIndex, int32_t iStemFormat, const char* iName)
    { return HostCall (mIACFComponentDescriptor, AAX_ERROR_NULL_OBJECT, &V1::AddAuxOutputStem, iFieldIndex, iStemFormat, iName); }
AAX_Result AAX_VComponentDescriptor::AddPrivateData (AAX_CFieldIndex iFieldIndex, int32_t iSize, int32_t iOptions)
    { return HostCall (mIACFComponentDescriptor, AAX_ERROR_NULL_OBJECT, &V1::AddPrivateData, iFieldIndex, iSize, iOptions); }
// This is the only forwarding call that needs version 2, so it carries the other error code.
AAX_Result AAX_VComponentDescriptor::HostSlot19()
    { return HostCall (mIACFComponentDescriptorV2, AAX_ERROR_UNIMPLEMENTED, &V2::HostOp19); }
AAX_Result AAX_VComponentDescriptor::HostSlot14()
    { return HostCall (mIACFComponentDescriptor, AAX_ERROR_NULL_OBJECT, &V1::HostOp14); }
AAX_Result AAX_VComponentDescriptor::AddMeters (AAX_CFieldIndex iFieldIndex, const AAX_CTypeID* iMeterIDs, uint32_t iCount)
    { return HostCall (mIACFComponentDescriptor, AAX_ERROR_NULL_OBJECT, &V1::AddMeters, iFieldIndex, iMeterIDs, iCount); }
AAX_Result AAX_VComponentDescriptor::HostSlot15()
    { return HostCall (mIACFComponentDescriptor, AAX_ERROR_NULL_OBJECT, &V1::HostOp15); }
AAX_Result AAX_VComponentDescriptor::HostSlot4()
    { return HostCall (mIACFComponentDescriptor, AAX_ERROR_NULL_OBJECT, &V1::HostOp4); }

//==============================================================================
AAX_IPropertyMap* AAX_VComponentDescriptor::NewPropertyMap()
{
    return NewOwnedPropertyMap (mHostContext, mPropertyMaps);
}

AAX_IPropertyMap* AAX_VComponentDescriptor::DuplicatePropertyMap (AAX_IPropertyMap* iPropertyMap)
{
    // A null source gives a null copy rather than an empty map.
    if (iPropertyMap == nullptr)
        return nullptr;

    // The copy comes from NewPropertyMap, so this descriptor owns it and will delete it; the
    // caller must not.
    AAX_IPropertyMap* const copy = NewPropertyMap();

    if (copy == nullptr)
        return nullptr;

    // A property held both as a value and as a pointer is copied as the value. The copy's own
    // rules (channel formats, local pointers) apply as to any map; their results do not matter.
    for (int32_t id = AAX_eProperty_MinProp; id <= AAX_eProperty_MaxProp; ++id)
    {
        // Every property id in the inclusive range is probed, value first. Ids absent from the
        // source add nothing to the copy.
        const auto property = static_cast<AAX_EProperty> (id);
        AAX_CPropertyValue value = 0;
        AAX_CPointerPropertyValue pointer = nullptr;

        if (iPropertyMap->GetProperty (property, &value))
            copy->AddProperty (property, value);
        else if (iPropertyMap->GetPointerProperty (property, &pointer))
            copy->AddPointerProperty (property, pointer);
    }

    return copy;
}

AAX_Result AAX_VComponentDescriptor::AddProcessProc_Native (AAX_CProcessProc iProcessProc, AAX_IPropertyMap* iProperties,
                                                            const void* iAux1, const void* iAux2, AAX_CTypeID* oProcID)
    { return HostCall (mIACFComponentDescriptor, AAX_ERROR_NULL_OBJECT, &V1::AddProcessProc_Native,
                       iProcessProc, HostObjectOf (iProperties), iAux1, iAux2, oProcID); }

AAX_Result AAX_VComponentDescriptor::AddTIProcessProc (const char* iDLLFileName, const char* iProcessProcName,
                                                       AAX_IPropertyMap* iProperties, const void* iAux1,
                                                       const void* iAux2, AAX_CTypeID* oProcID)
    { return HostCall (mIACFComponentDescriptor, AAX_ERROR_NULL_OBJECT, &V1::AddTIProcessProc,
                       iDLLFileName, iProcessProcName, HostObjectOf (iProperties), iAux1, iAux2, oProcID); }

AAX_Result AAX_VComponentDescriptor::AddProcessProcs (AAX_IPropertyMap* iProperties, AAX_CTypeID* oProcIDs, int32_t iCapacity)
{
    // Version 3 receives the map as given, even a null one, and does the split itself.
    if (mIACFComponentDescriptorV3 != nullptr)
        return mIACFComponentDescriptorV3->AddProcessProcs (HostObjectOf (iProperties), oProcIDs, iCapacity);

    // Without version 3, a null map cannot be split locally. It falls through to
    // AAX_ERROR_NULL_OBJECT, as does a host without version 1.
    if (mIACFComponentDescriptor != nullptr && iProperties != nullptr)
        return ManuallyAddProcessProcs (iProperties, oProcIDs, iCapacity);

    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::ManuallyAddProcessProcs (AAX_IPropertyMap* iProperties, AAX_CTypeID* oProcIDs, int32_t iCapacity)
{
    // This method is reached only with a non-null map from AddProcessProcs, but it checks again
    // for direct calls.
    if (iProperties == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    // The plug-in ids decide what is registered. A native or AudioSuite id adds one native
    // procedure, and a TI id adds one TI procedure. With none of them, nothing is registered and
    // the output gets only its terminating 0.
    const bool hasNative     = HasProperty (*iProperties, AAX_eProperty_PlugInID_Native);
    const bool hasAudioSuite = HasProperty (*iProperties, AAX_eProperty_PlugInID_AudioSuite);
    const bool hasTI         = HasProperty (*iProperties, AAX_eProperty_PlugInID_TI);

    std::vector<AAX_CTypeID> procIDs;

    if (hasNative || hasAudioSuite)
    {
        const auto processProc = RequiredPointerProperty (*iProperties, AAX_eProperty_NativeProcessProc, "AAX_eProperty_NativeProcessProc");
        const auto aux1 = PointerProperty (*iProperties, AAX_eProperty_NativeProcessProcAux1);
        const auto aux2 = PointerProperty (*iProperties, AAX_eProperty_NativeProcessProcAux2);

        // A map with the native buffer length registers the native procedure through a copy
        // of itself without that property.
        AAX_IPropertyMap* registeredMap = iProperties;

        // A copy is made only when the buffer length is present; otherwise the original map goes
        // to the host unchanged.
        if (HasProperty (*iProperties, AAX_eProperty_NativeAudioBufferLength))
        {
            AAX_IPropertyMap* const copy = DuplicatePropertyMap (iProperties);

            // A copy without a host object is left unused, and the original map is registered
            // instead.
            if (copy != nullptr && copy->GetHostObject() != nullptr)
            {
                AAX_CPropertyValue bufferLength = 0;
                const AAX_CBoolean gotPropertySuccess = copy->GetProperty (AAX_eProperty_NativeAudioBufferLength, &bufferLength);

                // Neither failure below stops registration. A failed read keeps the original map,
                // while a failed removal still registers the copy.
                if (0 == gotPropertySuccess)
                {
                    ReportAssertion (__FILE__, kGotBufferLengthCheckLine, "0 != gotPropertySuccess");
                }
                else
                {
                    const AAX_Result removeNativeAudioBufferLengthResult = copy->RemoveProperty (AAX_eProperty_NativeAudioBufferLength);

                    if (AAX_SUCCESS != removeNativeAudioBufferLengthResult)
                        ReportAssertion (__FILE__, kRemovedBufferLengthCheckLine, "AAX_SUCCESS == removeNativeAudioBufferLengthResult");

                    registeredMap = copy;
                }
            }
        }

        AAX_CTypeID procID = 0;
        // The stored pointer is cast back into a process procedure; if the property was missing,
        // the host receives null.
        const AAX_Result result = AddProcessProc_Native (reinterpret_cast<AAX_CProcessProc> (const_cast<void*> (processProc)),
                                                         registeredMap, aux1, aux2, &procID);
        // An error returns at once with nothing written to oProcIDs.
        if (result != AAX_SUCCESS)
            return result;

        procIDs.push_back (procID);
    }

    if (hasTI)
    {
        const auto dllFileName  = RequiredPointerProperty (*iProperties, AAX_eProperty_TIDLLFileName, "AAX_eProperty_TIDLLFileName");
        const auto procName     = RequiredPointerProperty (*iProperties, AAX_eProperty_TIProcessProc, "AAX_eProperty_TIProcessProc");
        const auto aux1 = PointerProperty (*iProperties, AAX_eProperty_TIProcessProcAux1);
        const auto aux2 = PointerProperty (*iProperties, AAX_eProperty_TIProcessProcAux2);

        AAX_CTypeID procID = 0;
        // The TI procedure gets the original map, buffer length included.
        const AAX_Result result = AddTIProcessProc (static_cast<const char*> (dllFileName), static_cast<const char*> (procName),
                                                    iProperties, aux1, aux2, &procID);
        // A native procedure registered above stays registered when the TI step fails.
        if (result != AAX_SUCCESS)
            return result;

        procIDs.push_back (procID);
    }

    // Example: with 2 identifiers, iCapacity must be at least 3, since 2 >= 3 is false and the 0
    // fits after them. With iCapacity 2, the check 2 >= 2 returns
    // AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW even though both procedures are already registered.
    if (oProcIDs != nullptr)
    {
        // The identifiers and the 0 that ends them must fit.
        if (static_cast<int64_t> (procIDs.size()) >= static_cast<int64_t> (iCapacity))
            return AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW;

        for (size_t i = 0; i < procIDs.size(); ++i)
            oProcIDs[i] = procIDs[i];

        // The 0 after the last identifier lets callers find the end without a count.
        oProcIDs[procIDs.size()] = 0;
    }

    // A null oProcIDs skips both the output and the capacity check.
    return AAX_SUCCESS;
}
