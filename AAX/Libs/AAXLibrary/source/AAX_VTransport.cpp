/*
 * Gives plug-ins the host's transport state through one object that spans three interface
 * versions: tempo, meter, play state, tick, loop, sample and bar/beat positions, timeline
 * selection and time code. The constructor queries all three versions from the host context and
 * the destructor releases them. Each method forwards to exactly one version and passes its output
 * pointers straight through for the host to fill. The answer a missing version gives depends on
 * which version it is.
 */
#include "AAX_VTransport.h"

#include "AAX_ACFInterfaceIds.h"
#include "AAX_Errors.h"
#include "AAX_HostCall.h"

namespace
{
    using V1 = AAX_IACFTransport;
    using V2 = AAX_IACFTransport_V2;
    using V3 = AAX_IACFTransport_V3;
}

AAX_VTransport::AAX_VTransport (IACFUnknown* iHostContext)
{
    // Each version is queried separately from the same context. A host offering version 2 but not
    // version 1 therefore leaves the version 1 methods answering their fallback while the version
    // 2 methods still reach the host.
    QueryHostInterface (iHostContext, AAX_IID_Transport, mITransport);
    QueryHostInterface (iHostContext, AAX_IID_Transport_V2, mITransportV2);
    QueryHostInterface (iHostContext, AAX_IID_Transport_V3, mITransportV3);
}

AAX_VTransport::~AAX_VTransport()
{
    // The interfaces are released in the reverse of the order they were acquired.
    ReleaseHostInterface (mITransportV3);
    ReleaseHostInterface (mITransportV2);
    ReleaseHostInterface (mITransport);
}

// Version 1: a host without it answers AAX_ERROR_NULL_OBJECT; versions 2 and 3 answer
// AAX_ERROR_UNIMPLEMENTED.

AAX_Result AAX_VTransport::GetCurrentTempo (double* oTempo) const
    { return HostCall (mITransport, AAX_ERROR_NULL_OBJECT, &V1::GetCurrentTempo, oTempo); }
AAX_Result AAX_VTransport::GetCurrentMeter (int32_t* oNumerator, int32_t* oDenominator) const
    { return HostCall (mITransport, AAX_ERROR_NULL_OBJECT, &V1::GetCurrentMeter, oNumerator, oDenominator); }
AAX_Result AAX_VTransport::IsTransportPlaying (bool* oIsPlaying) const
    { return HostCall (mITransport, AAX_ERROR_NULL_OBJECT, &V1::IsTransportPlaying, oIsPlaying); }
AAX_Result AAX_VTransport::GetCurrentTickPosition (int64_t* oTicks) const
    { return HostCall (mITransport, AAX_ERROR_NULL_OBJECT, &V1::GetCurrentTickPosition, oTicks); }
AAX_Result AAX_VTransport::GetCurrentLoopPosition (bool* oLooping, int64_t* oLoopStartTick, int64_t* oLoopEndTick) const
    { return HostCall (mITransport, AAX_ERROR_NULL_OBJECT, &V1::GetCurrentLoopPosition, oLooping, oLoopStartTick, oLoopEndTick); }
AAX_Result AAX_VTransport::GetCurrentNativeSampleLocation (int64_t* oSampleLocation) const
    { return HostCall (mITransport, AAX_ERROR_NULL_OBJECT, &V1::GetCurrentNativeSampleLocation, oSampleLocation); }
// iSampleLocation is an input that picks the position to convert, and only oTicks is written.
AAX_Result AAX_VTransport::GetCustomTickPosition (int64_t* oTicks, int64_t iSampleLocation) const
    { return HostCall (mITransport, AAX_ERROR_NULL_OBJECT, &V1::GetCustomTickPosition, oTicks, iSampleLocation); }
// The three outputs describe the sample location passed last.
AAX_Result AAX_VTransport::GetBarBeatPosition (int32_t* oBars, int32_t* oBeats, int64_t* oDisplayTicks,
                                               int64_t iSampleLocation) const
    { return HostCall (mITransport, AAX_ERROR_NULL_OBJECT, &V1::GetBarBeatPosition, oBars, oBeats, oDisplayTicks,
                       iSampleLocation); }
AAX_Result AAX_VTransport::HostSlot11() const { return HostCall (mITransport, AAX_ERROR_NULL_OBJECT, &V1::HostOp11); }
AAX_Result AAX_VTransport::HostSlot12() const { return HostCall (mITransport, AAX_ERROR_NULL_OBJECT, &V1::HostOp12); }

// From here on, calls need version 2 and do not fall back to version 1.
AAX_Result AAX_VTransport::GetTimelineSelectionStartPosition (int64_t* oSampleLocation) const
    { return HostCall (mITransportV2, AAX_ERROR_UNIMPLEMENTED, &V2::GetTimelineSelectionStartPosition, oSampleLocation); }
AAX_Result AAX_VTransport::GetTimeCodeInfo (AAX_EFrameRate* oFrameRate, int32_t* oOffset) const
    { return HostCall (mITransportV2, AAX_ERROR_UNIMPLEMENTED, &V2::GetTimeCodeInfo, oFrameRate, oOffset); }
AAX_Result AAX_VTransport::HostSlot15() const { return HostCall (mITransportV2, AAX_ERROR_UNIMPLEMENTED, &V2::HostOp15); }
AAX_Result AAX_VTransport::HostSlot16() const { return HostCall (mITransportV2, AAX_ERROR_UNIMPLEMENTED, &V2::HostOp16); }
// This is the only method that uses version 3.
AAX_Result AAX_VTransport::HostSlot17() const { return HostCall (mITransportV3, AAX_ERROR_UNIMPLEMENTED, &V3::HostOp17); }
