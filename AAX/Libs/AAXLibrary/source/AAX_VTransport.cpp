#include "AAX_VTransport.h"

#include "AAX_ACFInterfaceIds.h"
#include "AAX_Errors.h"

AAX_VTransport::AAX_VTransport (IACFUnknown* iHostContext)
{
    if (iHostContext == nullptr)
        return;

    iHostContext->QueryInterface (AAX_IID_Transport,    reinterpret_cast<void**> (&mITransport));
    iHostContext->QueryInterface (AAX_IID_Transport_V2, reinterpret_cast<void**> (&mITransportV2));
    iHostContext->QueryInterface (AAX_IID_Transport_V3, reinterpret_cast<void**> (&mITransportV3));
}

AAX_VTransport::~AAX_VTransport()
{
    ReleaseHostInterface (mITransportV3);
    ReleaseHostInterface (mITransportV2);
    ReleaseHostInterface (mITransport);
}

// Version 1: a host without it answers AAX_ERROR_NULL_OBJECT.

AAX_Result AAX_VTransport::GetCurrentTempo (double* oTempo) const
{
    if (mITransport == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mITransport->GetCurrentTempo (oTempo);
}

AAX_Result AAX_VTransport::GetCurrentMeter (int32_t* oNumerator, int32_t* oDenominator) const
{
    if (mITransport == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mITransport->GetCurrentMeter (oNumerator, oDenominator);
}

AAX_Result AAX_VTransport::IsTransportPlaying (bool* oIsPlaying) const
{
    if (mITransport == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mITransport->IsTransportPlaying (oIsPlaying);
}

AAX_Result AAX_VTransport::GetCurrentTickPosition (int64_t* oTicks) const
{
    if (mITransport == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mITransport->GetCurrentTickPosition (oTicks);
}

AAX_Result AAX_VTransport::GetCurrentLoopPosition (bool* oLooping, int64_t* oLoopStartTick, int64_t* oLoopEndTick) const
{
    if (mITransport == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mITransport->GetCurrentLoopPosition (oLooping, oLoopStartTick, oLoopEndTick);
}

AAX_Result AAX_VTransport::GetCurrentNativeSampleLocation (int64_t* oSampleLocation) const
{
    if (mITransport == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mITransport->GetCurrentNativeSampleLocation (oSampleLocation);
}

AAX_Result AAX_VTransport::GetCustomTickPosition (int64_t* oTicks, int64_t iSampleLocation) const
{
    if (mITransport == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mITransport->GetCustomTickPosition (oTicks, iSampleLocation);
}

AAX_Result AAX_VTransport::GetBarBeatPosition (int32_t* oBars, int32_t* oBeats, int64_t* oDisplayTicks,
                                               int64_t iSampleLocation) const
{
    if (mITransport == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mITransport->GetBarBeatPosition (oBars, oBeats, oDisplayTicks, iSampleLocation);
}

AAX_Result AAX_VTransport::HostSlot11() const
{
    if (mITransport == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mITransport->HostOp11();
}

AAX_Result AAX_VTransport::HostSlot12() const
{
    if (mITransport == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mITransport->HostOp12();
}

// Versions 2 and 3: a host without them answers AAX_ERROR_UNIMPLEMENTED.

AAX_Result AAX_VTransport::GetTimelineSelectionStartPosition (int64_t* oSampleLocation) const
{
    if (mITransportV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mITransportV2->GetTimelineSelectionStartPosition (oSampleLocation);
}

AAX_Result AAX_VTransport::GetTimeCodeInfo (AAX_EFrameRate* oFrameRate, int32_t* oOffset) const
{
    if (mITransportV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mITransportV2->GetTimeCodeInfo (oFrameRate, oOffset);
}

AAX_Result AAX_VTransport::HostSlot15() const
{
    if (mITransportV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mITransportV2->HostOp15();
}

AAX_Result AAX_VTransport::HostSlot16() const
{
    if (mITransportV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mITransportV2->HostOp16();
}

AAX_Result AAX_VTransport::HostSlot17() const
{
    if (mITransportV3 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mITransportV3->HostOp17();
}
