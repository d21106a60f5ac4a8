// AAX_VController wraps the host's controller (versions 1 to 5) and holds the host's factory,
// through which its page-table copies create the host page tables they hand to the host.
#pragma once

#include "acfunknown.h"
#include "AAX_IACFHostInterfaces.h"
#include "AAX_IController.h"

class AAX_VController : public AAX_IController
{
public:
    // Asks the host context for versions 1 to 5 (results ignored), then for its factory.
    // A host without a factory still gives a working controller; construction never throws.
    explicit AAX_VController (IACFUnknown* iHostContext);

    // Releases the factory, then versions 5, 4, 3, 2 and 1.
    ~AAX_VController() override;

    AAX_VController (const AAX_VController&) = delete;
    AAX_VController& operator= (const AAX_VController&) = delete;

    AAX_Result HostSlot3() override;                                                             // v1 op 3,  -20004
    AAX_Result GetSampleRate (AAX_CSampleRate* oSampleRate) const override;                      // v1 op 4,  -20004
    AAX_Result GetInputStemFormat (AAX_EStemFormat* oFormat) const override;                     // v1 op 5,  -20004
    AAX_Result GetOutputStemFormat (AAX_EStemFormat* oFormat) const override;                    // v1 op 6,  -20004
    AAX_Result HostSlot7() override;                                                             // v1 op 7,  -20004
    AAX_Result HostSlot8() override;                                                             // v1 op 8,  -20004
    AAX_Result HostSlot9() override;                                                             // v1 op 9,  -20004
    AAX_Result SetSignalLatency (int32_t iSamples) override;                                     // v1 op 10, -20004
    AAX_Result HostSlot11() override;                                                            // v1 op 11, -20004
    AAX_Result PostPacket (AAX_CFieldIndex iFieldIndex, const void* iData, uint32_t iSize) override; // v1 op 12, -20004
    AAX_Result HostSlot20First (int32_t iArg1) override;                                         // v2 op 20 (iArg1, 0, 0), -20009
    AAX_Result HostSlot20 (int32_t iArg1, int32_t iArg2, int32_t iArg3) override;                // v2 op 20, -20009
    AAX_Result HostSlot13() override;                                                            // v1 op 13, -20004
    AAX_Result HostSlot14() override;                                                            // v1 op 14, -20004
    AAX_Result HostSlot15() override;                                                            // v1 op 15, -20004
    AAX_Result HostSlot18() override;                                                            // v1 op 18, -20004
    AAX_Result HostSlot16() override;                                                            // v1 op 16, -20004
    AAX_Result HostSlot17() override;                                                            // v1 op 17, -20004
    AAX_Result HostSlot19() override;                                                            // v1 op 19, -20004
    AAX_Result HostSlot21() override;                                                            // v2 op 21, -20009
    AAX_Result HostSlot22 (void** oValue) override;                                              // v2 op 22, -20009 and *oValue = null
    AAX_Result HostSlot23() override;                                                            // v2 op 23, -20009
    AAX_Result HostSlot24() override;                                                            // v3 op 24, -20009
    // v3 op 25, -20009. The host fills a zeroed 1 KiB buffer, never the caller's variable;
    // *oIsAudioSuite receives its first byte (0 without version 3).
    AAX_Result GetIsAudioSuite (AAX_CBoolean* oIsAudioSuite) override;

    AAX_IPageTable* CreatePageTableCopy3 (uint32_t iValue1, uint32_t iValue2, uint32_t iValue3,
                                          uint32_t iValue4, uint32_t iValue5) override;          // v4 op 3, null
    AAX_IPageTable* CreatePageTableCopy4 (const void* iPointer1, const void* iPointer2,
                                          uint32_t iValue1, uint32_t iValue2) override;          // v4 op 4, null
    AAX_IPageTable* CreatePageTableCopy5 (const void* iPointer, uint32_t iValue1, uint32_t iValue2,
                                          uint32_t iValue3, uint32_t iValue4, uint32_t iValue5,
                                          uint32_t iValue6) override;                            // v5 op 5, null
    AAX_IPageTable* CreatePageTableCopy6 (const void* iPointer1, uint32_t iValue1, const void* iPointer2,
                                          uint32_t iValue2, uint32_t iValue3) override;          // v5 op 6, null

    // A new, empty host page table (asked for its version 2 interface), owned by the caller.
    // Null without a factory or when the host fails to create it.
    AAX_IACFPageTable_V2* NewHostPageTableObject() const;

private:
    AAX_IACFController*    mIController   = nullptr;
    AAX_IACFController_V2* mIControllerV2 = nullptr;
    AAX_IACFController_V3* mIControllerV3 = nullptr;
    AAX_IACFController_V4* mIControllerV4 = nullptr;
    AAX_IACFController_V5* mIControllerV5 = nullptr;
    AAX_IACFHostFactory*   mIACFHostFactory = nullptr;
};
