// The numbered values the library exchanges with a host, against the test host's own table of
// them (HostValues.h): both sides are typed independently, so a misnumbered result, property,
// channel format or flag on the library's side fails here.
#include <gtest/gtest.h>

#include <cstdint>

#include "AAX_Enums.h"
#include "AAX_Errors.h"
#include "acfbasetypes.h"

#include "HostValues.h"

namespace host = acfhost;

namespace
{
// int64_t holds every value of a 32-bit signed or unsigned type, so each pair compares as numbers
// whatever the types of the two sides.
struct ValuePair
{
    const char* name;
    int64_t     library;
    int64_t     host;
};

// Uses EXPECT rather than ASSERT, so every mismatching pair is reported by name, not just the
// first.
void expectPairsAgree (std::initializer_list<ValuePair> pairs)
{
    for (const auto& pair : pairs)
        EXPECT_EQ (pair.library, pair.host) << pair.name;
}
} // namespace

TEST (HostValues, ResultsAgree)
{
    // Results from both families are covered: the ACF ones and the library's own negative AAX
    // codes.
    expectPairsAgree ({
        { "ACF_OK",                             ACF_OK,                             host::kOk },
        { "ACF_E_NOINTERFACE",                  ACF_E_NOINTERFACE,                  host::kNoInterface },
        { "ACF_E_POINTER",                      ACF_E_POINTER,                      host::kPointer },
        { "ACF_E_UNEXPECTED",                   ACF_E_UNEXPECTED,                   host::kUnexpected },
        { "AAX_SUCCESS",                        AAX_SUCCESS,                        host::kAaxSuccess },
        { "AAX_ERROR_INVALID_PARAMETER_ID",     AAX_ERROR_INVALID_PARAMETER_ID,     host::kAaxInvalidParameterId },
        { "AAX_ERROR_NULL_OBJECT",              AAX_ERROR_NULL_OBJECT,              host::kAaxNullObject },
        { "AAX_ERROR_INCORRECT_CHUNK_SIZE",     AAX_ERROR_INCORRECT_CHUNK_SIZE,     host::kAaxIncorrectChunkSize },
        { "AAX_ERROR_UNIMPLEMENTED",            AAX_ERROR_UNIMPLEMENTED,            host::kAaxUnimplemented },
        { "AAX_ERROR_ACF_ERROR",                AAX_ERROR_ACF_ERROR,                host::kAaxAcfError },
        { "AAX_ERROR_PROPERTY_UNDEFINED",       AAX_ERROR_PROPERTY_UNDEFINED,       host::kAaxPropertyUndefined },
        { "AAX_ERROR_UNKNOWN_EXCEPTION",        AAX_ERROR_UNKNOWN_EXCEPTION,        host::kAaxUnknownException },
        { "AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW", AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW, host::kAaxArgumentBufferOverflow },
    });
}

TEST (HostValues, PropertyNumbersAgree)
{
    namespace property = host::property;

    // MinProp and MaxProp are compared with the host's first and last numbers, so the range ends
    // agree as well as the single properties.
    expectPairsAgree ({
        { "ManufacturerID",              AAX_eProperty_ManufacturerID,              property::kManufacturerId },
        { "ProductID",                   AAX_eProperty_ProductID,                   property::kProductId },
        { "PlugInID_Native",             AAX_eProperty_PlugInID_Native,             property::kPlugInIdNative },
        { "PlugInID_AudioSuite",         AAX_eProperty_PlugInID_AudioSuite,         property::kPlugInIdAudioSuite },
        { "PlugInID_TI",                 AAX_eProperty_PlugInID_TI,                 property::kPlugInIdTI },
        { "NativeProcessProc",           AAX_eProperty_NativeProcessProc,           property::kNativeProcessProc },
        { "NativeProcessProcAux1",       AAX_eProperty_NativeProcessProcAux1,       property::kNativeProcessProcAux1 },
        { "NativeProcessProcAux2",       AAX_eProperty_NativeProcessProcAux2,       property::kNativeProcessProcAux2 },
        { "TIDLLFileName",               AAX_eProperty_TIDLLFileName,               property::kTIDllFileName },
        { "TIProcessProc",               AAX_eProperty_TIProcessProc,               property::kTIProcessProc },
        { "TIProcessProcAux1",           AAX_eProperty_TIProcessProcAux1,           property::kTIProcessProcAux1 },
        { "TIProcessProcAux2",           AAX_eProperty_TIProcessProcAux2,           property::kTIProcessProcAux2 },
        { "InputStemFormat",             AAX_eProperty_InputStemFormat,             property::kInputStemFormat },
        { "OutputStemFormat",            AAX_eProperty_OutputStemFormat,            property::kOutputStemFormat },
        { "NativeAudioBufferLength",     AAX_eProperty_NativeAudioBufferLength,     property::kNativeAudioBufferLength },
        { "CanBypass",                   AAX_eProperty_CanBypass,                   property::kCanBypass },
        { "SupportsSideChainInput",      AAX_eProperty_SupportsSideChainInput,      property::kSupportsSideChainInput },
        { "Meter_Type",                  AAX_eProperty_Meter_Type,                  property::kMeterType },
        { "Meter_Orientation",           AAX_eProperty_Meter_Orientation,           property::kMeterOrientation },
        { "Constraint_MultiMonoSupport", AAX_eProperty_Constraint_MultiMonoSupport, property::kMultiMonoSupport },
        { "MinProp",                     AAX_eProperty_MinProp,                     property::kFirst },
        { "MaxProp",                     AAX_eProperty_MaxProp,                     property::kLast },
    });
}

TEST (HostValues, ChannelFormatsAgree)
{
    namespace stem = host::stem;

    // The named formats must match in value before the split and rebuild checks below.
    expectPairsAgree ({
        { "Mono",   AAX_eStemFormat_Mono,   stem::kMono },
        { "Stereo", AAX_eStemFormat_Stereo, stem::kStereo },
        { "None",   AAX_eStemFormat_None,   stem::kNone },
        { "Any",    AAX_eStemFormat_Any,    stem::kAny },
    });

    // Both sides take formats apart the same way, the special formats included.
    const int32_t formats[] = { stem::kMono, stem::kStereo, stem::kNone, stem::kAny,
                                AAX_eStemFormat_Ambi_3_ACN, AAX_eStemFormat_INT32_MAX };

    for (const int32_t format : formats)
    {
        // The library's macros and the host's functions must split each format into the same
        // channel count and index.
        EXPECT_EQ (AAX_STEM_FORMAT_CHANNEL_COUNT (format), stem::channelCount (format)) << std::hex << format;
        EXPECT_EQ (AAX_STEM_FORMAT_INDEX (format), stem::formatIndex (format)) << std::hex << format;
        // Rebuilding from the host's split must give the format back. A difference in either the
        // split or the rebuild fails here.
        EXPECT_EQ (AAX_STEM_FORMAT (stem::formatIndex (format), stem::channelCount (format)), format) << std::hex << format;
    }
}

TEST (HostValues, FlagsAndKindsAgree)
{
    // Covers procedure kinds, support levels, the view container type, meter orientation and trace
    // priorities, each typed separately on both sides.
    expectPairsAgree ({
        { "SupportLevel_Supported",           AAX_eSupportLevel_Supported,             host::kSupportLevelSupported },
        { "SupportLevel_ByProperty",          AAX_eSupportLevel_ByProperty,            host::kSupportLevelByProperty },
        { "ProcPtrID_Create_EffectParameters", kAAX_ProcPtrID_Create_EffectParameters, host::kProcedureEffectParameters },
        { "ProcPtrID_Create_EffectGUI",       kAAX_ProcPtrID_Create_EffectGUI,         host::kProcedureEffectGUI },
        { "ViewContainer_Type_HWND",          AAX_eViewContainer_Type_HWND,            host::kViewContainerNativeWindow },
        { "MeterOrientation_TopRight",        AAX_eMeterOrientation_TopRight,          host::kMeterOrientationTopRight },
        { "TracePriority_Normal",             AAX_eTracePriority_Normal,               host::kTracePriorityNormal },
        { "TracePriority_High",               AAX_eTracePriority_High,                 host::kTracePriorityHigh },
    });
}
