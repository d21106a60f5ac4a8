// AAX_ITransport: the library's view of the host's transport (versions 1 to 3).
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

// Every query is const and reports through out-pointers with an AAX_Result. The HostSlot methods
// keep their places in the interface.
class AAX_ITransport
{
public:
    // The virtual destructor lets a derived transport be destroyed through this base.
    virtual ~AAX_ITransport() {}

    // Tempo, meter, play state and tick position describe the current transport state.
    virtual AAX_Result GetCurrentTempo (double* oTempo) const = 0;
    virtual AAX_Result GetCurrentMeter (int32_t* oNumerator, int32_t* oDenominator) const = 0;
    virtual AAX_Result IsTransportPlaying (bool* oIsPlaying) const = 0;
    virtual AAX_Result GetCurrentTickPosition (int64_t* oTicks) const = 0;
    // One call returns three values: whether the transport is looping, plus the loop's start and
    // end ticks.
    virtual AAX_Result GetCurrentLoopPosition (bool* oLooping, int64_t* oLoopStartTick, int64_t* oLoopEndTick) const = 0;
    virtual AAX_Result GetCurrentNativeSampleLocation (int64_t* oSampleLocation) const = 0;
    // Unlike the current-position queries, these two convert a caller-supplied sample location:
    // GetCustomTickPosition into ticks, GetBarBeatPosition into bars, beats and display ticks.
    virtual AAX_Result GetCustomTickPosition (int64_t* oTicks, int64_t iSampleLocation) const = 0;
    virtual AAX_Result GetBarBeatPosition (int32_t* oBars, int32_t* oBeats, int64_t* oDisplayTicks, int64_t iSampleLocation) const = 0;
    virtual AAX_Result HostSlot11() const = 0;
    virtual AAX_Result HostSlot12() const = 0;
    virtual AAX_Result GetTimelineSelectionStartPosition (int64_t* oSampleLocation) const = 0;
    // The frame rate comes back as an AAX_EFrameRate, together with a signed offset.
    virtual AAX_Result GetTimeCodeInfo (AAX_EFrameRate* oFrameRate, int32_t* oOffset) const = 0;
    virtual AAX_Result HostSlot15() const = 0;
    virtual AAX_Result HostSlot16() const = 0;
    virtual AAX_Result HostSlot17() const = 0;
};
