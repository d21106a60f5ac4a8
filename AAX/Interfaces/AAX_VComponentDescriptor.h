// AAX_VComponentDescriptor: one processing configuration of an effect (context fields,
// properties and process procedures), built in a host component-descriptor object. It owns
// every property map made through it.
#pragma once

#include <set>

#include "acfunknown.h"
#include "AAX_IACFHostInterfaces.h"
#include "AAX_IComponentDescriptor.h"

class AAX_VPropertyMap;

class AAX_VComponentDescriptor : public AAX_IComponentDescriptor
{
public:
    // Holds a reference to the host context and creates the host component-descriptor object
    // (version 1; versions 2 and 3 asked of it). Failures as AAX_VCollection's.
    explicit AAX_VComponentDescriptor (IACFUnknown* iHostContext);

    // Deletes the property maps, then releases versions 3, 2, 1 and the host context.
    ~AAX_VComponentDescriptor() override;

    AAX_VComponentDescriptor (const AAX_VComponentDescriptor&) = delete;
    AAX_VComponentDescriptor& operator= (const AAX_VComponentDescriptor&) = delete;

    using AAX_IComponentDescriptor::AddProcessProc_Native;

    AAX_Result HostSlot3() override;                                                                    // op 3
    AAX_Result AddAudioIn (AAX_CFieldIndex iFieldIndex) override;                                       // op 5
    AAX_Result AddAudioOut (AAX_CFieldIndex iFieldIndex) override;                                      // op 6
    AAX_Result AddAudioBufferLength (AAX_CFieldIndex iFieldIndex) override;                             // op 7
    AAX_Result HostSlot8() override;                                                                    // op 8
    AAX_Result HostSlot9() override;                                                                    // op 9
    AAX_Result AddSideChainIn (AAX_CFieldIndex iFieldIndex) override;                                   // op 10
    AAX_Result AddDataInPort (AAX_CFieldIndex iFieldIndex, uint32_t iSize, int32_t iFlags = 1) override;   // op 11
    AAX_Result AddAuxOutputStem (AAX_CFieldIndex iFieldIndex, int32_t iStemFormat, const char* iName) override; // op 12
    AAX_Result AddPrivateData (AAX_CFieldIndex iFieldIndex, int32_t iSize, int32_t iOptions = 0) override; // op 13
    AAX_Result HostSlot19() override;                                                                   // v2 op 19, -20009
    AAX_Result HostSlot14() override;                                                                   // op 14
    AAX_Result AddMeters (AAX_CFieldIndex iFieldIndex, const AAX_CTypeID* iMeterIDs, uint32_t iCount) override; // op 18
    AAX_Result HostSlot15() override;                                                                   // op 15
    AAX_Result HostSlot4() override;                                                                    // op 4
    AAX_IPropertyMap* NewPropertyMap() override;                                                        // owned here, may be null
    AAX_IPropertyMap* DuplicatePropertyMap (AAX_IPropertyMap* iPropertyMap) override;                   // owned here, may be null
    AAX_Result AddProcessProc_Native (AAX_CProcessProc iProcessProc, AAX_IPropertyMap* iProperties = nullptr,
                                      const void* iAux1 = nullptr, const void* iAux2 = nullptr,
                                      AAX_CTypeID* oProcID = nullptr) override;                         // op 16
    AAX_Result AddTIProcessProc (const char* iDLLFileName, const char* iProcessProcName,
                                 AAX_IPropertyMap* iProperties = nullptr, const void* iAux1 = nullptr,
                                 const void* iAux2 = nullptr, AAX_CTypeID* oProcID = nullptr) override;  // op 17
    AAX_Result AddProcessProcs (AAX_IPropertyMap* iProperties, AAX_CTypeID* oProcIDs = nullptr,
                                int32_t iCapacity = 0) override;                                        // v3 op 20

    // Registers the procedures a property map describes one at a time, for hosts without
    // version 3: the native procedure (properties 13 or 14, pointers 36 to 38) and the TI
    // procedure (property 15, pointers 39 to 42). Writes the identifiers, ended by 0, to
    // oProcIDs when they fit (-20046 when they do not).
    AAX_Result ManuallyAddProcessProcs (AAX_IPropertyMap* iProperties, AAX_CTypeID* oProcIDs, int32_t iCapacity);

    // The host component-descriptor object, version 1 (no reference added); may be null.
    IACFUnknown* GetIUnknown() const noexcept { return mIACFComponentDescriptor; }

private:
    IACFUnknown*                      mHostContext = nullptr;
    AAX_IACFComponentDescriptor*      mIACFComponentDescriptor = nullptr;
    AAX_IACFComponentDescriptor_V2*   mIACFComponentDescriptorV2 = nullptr;
    AAX_IACFComponentDescriptor_V3*   mIACFComponentDescriptorV3 = nullptr;
    std::set<AAX_VPropertyMap*>       mPropertyMaps;
};
