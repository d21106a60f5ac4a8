// Enumerations and numbered values shared by the library, its clients and the host.
#ifndef AAX_ENUMS_H
#define AAX_ENUMS_H

#include <cstdint>

#include "AAX.h"

//==============================================================================
// Channel (stem) formats: the low 16 bits hold the channel count, the high 16 bits a format
// index. Indices 0..12 are the formats every host understands.
#define AAX_STEM_FORMAT(index, channels) \
    static_cast<int32_t> ((static_cast<uint32_t> (index) << 16) | (static_cast<uint32_t> (channels) & 0xFFFFu))
#define AAX_STEM_FORMAT_CHANNEL_COUNT(format) static_cast<uint16_t> (static_cast<uint32_t> (format) & 0xFFFFu)
#define AAX_STEM_FORMAT_INDEX(format)         static_cast<uint16_t> ((static_cast<uint32_t> (format) >> 16) & 0xFFFFu)

enum AAX_EStemFormat : int32_t
{
    AAX_eStemFormat_Mono        = AAX_STEM_FORMAT (0, 1),
    AAX_eStemFormat_Stereo      = AAX_STEM_FORMAT (1, 2),
    AAX_eStemFormat_LCR         = AAX_STEM_FORMAT (2, 3),
    AAX_eStemFormat_LCRS        = AAX_STEM_FORMAT (3, 4),
    AAX_eStemFormat_Quad        = AAX_STEM_FORMAT (4, 4),
    AAX_eStemFormat_5_0         = AAX_STEM_FORMAT (5, 5),
    AAX_eStemFormat_5_1         = AAX_STEM_FORMAT (6, 6),
    AAX_eStemFormat_6_0         = AAX_STEM_FORMAT (7, 6),
    AAX_eStemFormat_6_1         = AAX_STEM_FORMAT (8, 7),
    AAX_eStemFormat_7_0_SDDS    = AAX_STEM_FORMAT (9, 7),
    AAX_eStemFormat_7_1_SDDS    = AAX_STEM_FORMAT (10, 8),
    AAX_eStemFormat_7_0_DTS     = AAX_STEM_FORMAT (11, 7),
    AAX_eStemFormat_7_1_DTS     = AAX_STEM_FORMAT (12, 8),
    AAX_eStemFormat_7_0_2       = AAX_STEM_FORMAT (13, 9),
    AAX_eStemFormat_7_1_2       = AAX_STEM_FORMAT (14, 10),
    AAX_eStemFormat_Ambi_1_ACN  = AAX_STEM_FORMAT (15, 4),
    AAX_eStemFormat_Ambi_2_ACN  = AAX_STEM_FORMAT (16, 9),
    AAX_eStemFormat_Ambi_3_ACN  = AAX_STEM_FORMAT (17, 16),
    AAX_eStemFormat_Reserved_1  = AAX_STEM_FORMAT (18, 0),
    AAX_eStemFormat_Reserved_2  = AAX_STEM_FORMAT (19, 0),
    AAX_eStemFormat_Reserved_3  = AAX_STEM_FORMAT (20, 0),

    AAX_eStemFormatNum          = 21,                                   // number of format indices

    AAX_eStemFormat_None        = static_cast<int32_t> (0xFFFF0000u),   // no channels; always accepted
    AAX_eStemFormat_Any         = static_cast<int32_t> (0xFF9C0000u),   // any format; always accepted
    AAX_eStemFormat_INT32_MAX   = 0x7FFFFFFF                            // no format
};

//==============================================================================
// Numbered properties of property maps.
enum AAX_EProperty : int32_t
{
    AAX_eProperty_ManufacturerID               = 11,
    AAX_eProperty_ProductID                    = 12,
    AAX_eProperty_PlugInID_Native              = 13,
    AAX_eProperty_PlugInID_AudioSuite          = 14,
    AAX_eProperty_PlugInID_TI                  = 15,

    AAX_eProperty_NativeProcessProc            = 36,  // pointer properties 36 to 42
    AAX_eProperty_NativeProcessProcAux1        = 37,
    AAX_eProperty_NativeProcessProcAux2        = 38,
    AAX_eProperty_TIDLLFileName                = 39,
    AAX_eProperty_TIProcessProc                = 40,
    AAX_eProperty_TIProcessProcAux1            = 41,
    AAX_eProperty_TIProcessProcAux2            = 42,

    AAX_eProperty_InputStemFormat              = 51,
    AAX_eProperty_OutputStemFormat             = 52,
    AAX_eProperty_NativeAudioBufferLength      = 54,
    AAX_eProperty_CanBypass                    = 60,
    AAX_eProperty_SupportsSideChainInput       = 116,
    AAX_eProperty_Meter_Type                   = 200,
    AAX_eProperty_Meter_Orientation            = 201,
    AAX_eProperty_Constraint_MultiMonoSupport  = 304,

    AAX_eProperty_MinProp                      = 10,  // the range a property-map copy walks
    AAX_eProperty_MaxProp                      = 401
};

// How far a host supports a feature.
enum AAX_ESupportLevel : int32_t
{
    AAX_eSupportLevel_Supported  = 2,
    AAX_eSupportLevel_ByProperty = 4  // ask the feature's property map, one property per value
};

//==============================================================================
// Parameters.
enum AAX_EParameterType : int32_t
{
    AAX_eParameterType_Discrete   = 0,
    AAX_eParameterType_Continuous = 1
};

// Orientation flags are combined with '|', so the orientation itself is a plain integer.
typedef int32_t AAX_EParameterOrientation;

enum AAX_EParameterOrientationBits : int32_t
{
    AAX_eParameterOrientation_LeftMinRightMax       = 0,
    AAX_eParameterOrientation_BottomMinTopMax       = 0,
    AAX_eParameterOrientation_RotarySingleDotMode   = 0,
    AAX_eParameterOrientation_RotaryLeftMinRightMax = 0,
    AAX_eParameterOrientation_RightMinLeftMax       = 1,
    AAX_eParameterOrientation_TopMinBottomMax       = 2,
    AAX_eParameterOrientation_RotaryRightMinLeftMax = 16
};

// Who asked for a parameter update.
enum AAX_EUpdateSource : int32_t
{
    AAX_eUpdateSource_Unspecified = 0
};

//==============================================================================
// Meters.
enum AAX_EMeterType : int32_t
{
    AAX_eMeterType_Input    = 0,
    AAX_eMeterType_Output   = 1,
    AAX_eMeterType_CLGain   = 2,
    AAX_eMeterType_EGGain   = 3,
    AAX_eMeterType_Analysis = 4,
    AAX_eMeterType_Other    = 5
};

enum AAX_EMeterOrientation : int32_t
{
    AAX_eMeterOrientation_TopRight = 1
};

//==============================================================================
// Notifications sent to the effect-parameters object (four-character codes).
enum AAX_ENotificationEvent : AAX_CTypeID
{
    AAX_eNotificationEvent_EnteringOfflineMode        = 0x6E454F4Du, // 'nEOM'
    AAX_eNotificationEvent_ExitingOfflineMode         = 0x6E584F4Du, // 'nXOM'
    AAX_eNotificationEvent_ASProcessingState          = 0x6E415053u, // 'nAPS'
    AAX_eNotificationEvent_TrackNameChanged           = 0x6E544E43u, // 'nTNC'
    AAX_eNotificationEvent_SideChainBeingConnected    = 0x6E534343u, // 'nSCC'
    AAX_eNotificationEvent_SideChainBeingDisconnected = 0x6E534344u, // 'nSCD'
    AAX_eNotificationEvent_ASPreviewState             = 0x41535076u  // 'ASPv'
};

// Payload of the AudioSuite processing-state notification.
enum AAX_EProcessingState : int32_t
{
    AAX_eProcessingState_StartPass      = 0,
    AAX_eProcessingState_StopPass       = 1,
    AAX_eProcessingState_BeginPassGroup = 2,
    AAX_eProcessingState_EndPassGroup   = 3
};

// Curve types a host may ask an effect to draw (four-character codes).
enum AAX_ECurveType : AAX_CTypeID
{
    AAX_eCurveType_EQ        = 0x63455120u, // 'cEQ '
    AAX_eCurveType_Dynamics  = 0x6344796Eu, // 'cDyn'
    AAX_eCurveType_Reduction = 0x63526564u  // 'cRed'
};

// Largest audio block a host sends: 1 << AAX_eAudioBufferLength_Max samples.
enum AAX_EAudioBufferLength : int32_t
{
    AAX_eAudioBufferLength_Max = 10
};

//==============================================================================
// User interface.
enum AAX_EHighlightColor : int32_t
{
    AAX_eHighlightColor_Red    = 0,
    AAX_eHighlightColor_Blue   = 1,
    AAX_eHighlightColor_Green  = 2,
    AAX_eHighlightColor_Yellow = 3,
    AAX_eHighlightColor_Num    = 4
};

// Kind of native view a host's view container holds.
enum AAX_EViewContainer_Type : int32_t
{
    AAX_eViewContainer_Type_NULL = 0,
    AAX_eViewContainer_Type_HWND = 3   // a native top-level window handle (an X11 window id here)
};

// Bits of the modifier-key state a view container reports.
enum AAX_EModifiers : uint32_t
{
    AAX_eModifiers_Shift = 1u << 0,
    AAX_eModifiers_Alt   = 1u << 2
};

// Time-code frame rate reported by the transport.
enum AAX_EFrameRate : int32_t
{
    AAX_eFrameRate_Undeclared = 0
};

//==============================================================================
// Kinds of procedure an effect descriptor receives.
enum AAX_EProcPtrID : AAX_CProcPtrID
{
    kAAX_ProcPtrID_Create_EffectParameters = 0,
    kAAX_ProcPtrID_Create_EffectGUI        = 1
};

// Trace priorities used by the library.
enum AAX_ETracePriority : int32_t
{
    AAX_eTracePriority_Normal = 0x04000000,
    AAX_eTracePriority_High   = 0x08000000
};

#endif // AAX_ENUMS_H
