// The numbered values of the AAX host interface as the test host knows them: framework and AAX
// results, property numbers, channel (stem) formats, support levels and the other small values
// that cross the boundary. They are typed here from the interface's own tables and never taken
// from the plug-in library's headers, so a value that one side numbers wrongly shows up as a
// disagreement (a failing call or a cross-check) instead of being shared by both sides.
#pragma once

#include <cstdint>

namespace acfhost
{
//==============================================================================
// Framework (ACF) results.
constexpr int32_t kOk          = 0;
constexpr int32_t kNoInterface = static_cast<int32_t> (0x80000004u);   // unknown interface identifier
constexpr int32_t kPointer     = static_cast<int32_t> (0x80000005u);   // a required interface pointer is null
constexpr int32_t kUnexpected  = static_cast<int32_t> (0x8000FFFFu);   // an exception left an entry point

//==============================================================================
// AAX results the host returns or expects.
constexpr int32_t kAaxSuccess              = 0;
constexpr int32_t kAaxInvalidParameterId   = -20001;
constexpr int32_t kAaxNullObject           = -20004;
constexpr int32_t kAaxIncorrectChunkSize   = -20008;
constexpr int32_t kAaxUnimplemented        = -20009;
constexpr int32_t kAaxAcfError             = -20012;
constexpr int32_t kAaxPropertyUndefined    = -20039;
constexpr int32_t kAaxUnknownException     = -20042;
constexpr int32_t kAaxArgumentBufferOverflow = -20046;

//==============================================================================
// Property numbers of property maps.
namespace property
{
constexpr int32_t kManufacturerId          = 11;
constexpr int32_t kProductId               = 12;
constexpr int32_t kPlugInIdNative          = 13;
constexpr int32_t kPlugInIdAudioSuite      = 14;
constexpr int32_t kPlugInIdTI              = 15;

constexpr int32_t kNativeProcessProc       = 36;   // pointer properties 36 to 42
constexpr int32_t kNativeProcessProcAux1   = 37;
constexpr int32_t kNativeProcessProcAux2   = 38;
constexpr int32_t kTIDllFileName           = 39;
constexpr int32_t kTIProcessProc           = 40;
constexpr int32_t kTIProcessProcAux1       = 41;
constexpr int32_t kTIProcessProcAux2       = 42;

constexpr int32_t kInputStemFormat         = 51;
constexpr int32_t kOutputStemFormat        = 52;
constexpr int32_t kNativeAudioBufferLength = 54;
constexpr int32_t kCanBypass               = 60;
constexpr int32_t kSupportsSideChainInput  = 116;
constexpr int32_t kMeterType               = 200;
constexpr int32_t kMeterOrientation        = 201;
constexpr int32_t kMultiMonoSupport        = 304;

constexpr int32_t kFirst                   = 10;   // the range a copy of a whole map walks
constexpr int32_t kLast                    = 401;
} // namespace property

//==============================================================================
// Channel (stem) formats: the channel count in the low 16 bits, a format index in the high 16
// bits. Indices 0 to 12 are the formats every host understands, mono and stereo first; every
// host also understands the two special formats none and any.
namespace stem
{
constexpr int32_t format (uint32_t index, uint32_t channels)
{
    return static_cast<int32_t> ((index << 16) | (channels & 0xFFFFu));
}

constexpr uint16_t channelCount (int32_t format) { return static_cast<uint16_t> (static_cast<uint32_t> (format) & 0xFFFFu); }
constexpr uint16_t formatIndex (int32_t format)  { return static_cast<uint16_t> (static_cast<uint32_t> (format) >> 16); }

constexpr int32_t kMono   = format (0, 1);
constexpr int32_t kStereo = format (1, 2);
constexpr int32_t kNone   = static_cast<int32_t> (0xFFFF0000u);   // no channels
constexpr int32_t kAny    = static_cast<int32_t> (0xFF9C0000u);   // any format
} // namespace stem

//==============================================================================
// How far a host supports a feature (the feature-info's support value).
constexpr int32_t kSupportLevelSupported  = 2;
constexpr int32_t kSupportLevelByProperty = 4;   // one property per value in the feature's map

// Kinds of procedure an effect descriptor receives.
constexpr uint32_t kProcedureEffectParameters = 0;
constexpr uint32_t kProcedureEffectGUI        = 1;

// Kind of native view held by a view container: a top-level window (an X11 window id here).
constexpr int32_t kViewContainerNativeWindow = 3;

// Meter orientation a plug-in gives its meters.
constexpr int32_t kMeterOrientationTopRight = 1;

// Trace priorities.
constexpr int32_t kTracePriorityNormal = 0x04000000;
constexpr int32_t kTracePriorityHigh   = 0x08000000;
} // namespace acfhost
