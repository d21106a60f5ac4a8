// AAX_VTransport wraps the host's transport (versions 1 to 3). Every operation is a null test
// and one call, so the transport can be read on the audio thread.
#pragma once

#include "acfunknown.h"
#include "AAX_IACFHostInterfaces.h"
#include "AAX_ITransport.h"

class AAX_VTransport : public AAX_ITransport
{
public:
    // Asks the host context for versions 1, 2 and 3 (results ignored); null wraps nothing.
    explicit AAX_VTransport (IACFUnknown* iHostContext);

    // Releases version 3, 2, then 1.
    ~AAX_VTransport() override;

    AAX_VTransport (const AAX_VTransport&) = delete;
    AAX_VTransport& operator= (const AAX_VTransport&) = delete;

    AAX_Result GetCurrentTempo (double* oTempo) const override;                                                   // v1 op 3, -20004
    AAX_Result GetCurrentMeter (int32_t* oNumerator, int32_t* oDenominator) const override;                      // v1 op 4, -20004
    AAX_Result IsTransportPlaying (bool* oIsPlaying) const override;                                             // v1 op 5, -20004
    AAX_Result GetCurrentTickPosition (int64_t* oTicks) const override;                                          // v1 op 6, -20004
    AAX_Result GetCurrentLoopPosition (bool* oLooping, int64_t* oLoopStartTick, int64_t* oLoopEndTick) const override; // v1 op 7, -20004
    AAX_Result GetCurrentNativeSampleLocation (int64_t* oSampleLocation) const override;                         // v1 op 8, -20004
    AAX_Result GetCustomTickPosition (int64_t* oTicks, int64_t iSampleLocation) const override;                  // v1 op 9, -20004
    AAX_Result GetBarBeatPosition (int32_t* oBars, int32_t* oBeats, int64_t* oDisplayTicks,
                                   int64_t iSampleLocation) const override;                                      // v1 op 10, -20004
    AAX_Result HostSlot11() const override;                                                                      // v1 op 11, -20004
    AAX_Result HostSlot12() const override;                                                                      // v1 op 12, -20004
    AAX_Result GetTimelineSelectionStartPosition (int64_t* oSampleLocation) const override;                      // v2 op 13, -20009
    AAX_Result GetTimeCodeInfo (AAX_EFrameRate* oFrameRate, int32_t* oOffset) const override;                    // v2 op 14, -20009
    AAX_Result HostSlot15() const override;                                                                      // v2 op 15, -20009
    AAX_Result HostSlot16() const override;                                                                      // v2 op 16, -20009
    AAX_Result HostSlot17() const override;                                                                      // v3 op 17, -20009

private:
    AAX_IACFTransport*    mITransport   = nullptr;
    AAX_IACFTransport_V2* mITransportV2 = nullptr;
    AAX_IACFTransport_V3* mITransportV3 = nullptr;
};
