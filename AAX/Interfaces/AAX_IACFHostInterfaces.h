// Interfaces the host implements, as the library calls them.
//
// Host operation n is entry n of the interface's table; entries 0 to 2 are those of
// IACFUnknown. Operations the library never calls keep their place as HostOpN entries.
// A later version extends the table of the version it derives from.
#pragma once

#include "acfunknown.h"
#include "AAX.h"
#include "AAX_Enums.h"

//==============================================================================
// Factory: creates host objects by class identifier.
struct AAX_IACFHostFactory : public IACFUnknown
{
    /* 3 */ virtual acfResult CreateInstance (const acfCLSID& iClassID, IACFUnknown* iOuter,
                                              const acfIID& iInterfaceID, void** oInterface) = 0;
};

//==============================================================================
// Host services: trace and assertion output.
struct AAX_IACFHostServices : public IACFUnknown
{
    /* 3 */ virtual AAX_Result HostOp3() = 0;
    /* 4 */ virtual AAX_Result Trace (int32_t iPriority, const char* iMessage) = 0;
};

// Slot 5 follows the base's slots 3 and 4, and a V2 table begins with the whole base table, so a
// V2 pointer converts to AAX_IACFHostServices* and Trace stays at slot 4. HostOp5 exists only to
// put V3's HandleAssertion at slot 6.
struct AAX_IACFHostServices_V2 : public AAX_IACFHostServices
{
    /* 5 */ virtual AAX_Result HostOp5() = 0;
};

// HandleAssertion sits at slot 6 only because HostOp3 and HostOp5 fill slots 3 and 5. Calling it
// needs an object whose table reaches slot 6; an object that offers only the base or V2 has no
// such entry.
struct AAX_IACFHostServices_V3 : public AAX_IACFHostServices_V2
{
    /* 6 */ virtual AAX_Result HandleAssertion (const char* iFile, int32_t iLine,
                                                const char* iCondition, int32_t iFlags) = 0;
};

//==============================================================================
// Controller.
struct AAX_IACFController : public IACFUnknown
{
    /*  3 */ virtual AAX_Result HostOp3() = 0;
    /*  4 */ virtual AAX_Result GetSampleRate (AAX_CSampleRate* oSampleRate) = 0;
    /*  5 */ virtual AAX_Result GetInputStemFormat (AAX_EStemFormat* oFormat) = 0;
    /*  6 */ virtual AAX_Result GetOutputStemFormat (AAX_EStemFormat* oFormat) = 0;
    /*  7 */ virtual AAX_Result HostOp7() = 0;
    /*  8 */ virtual AAX_Result HostOp8() = 0;
    /*  9 */ virtual AAX_Result HostOp9() = 0;
    /* 10 */ virtual AAX_Result SetSignalLatency (int32_t iSamples) = 0;
    /* 11 */ virtual AAX_Result HostOp11() = 0;
    /* 12 */ virtual AAX_Result PostPacket (AAX_CFieldIndex iFieldIndex, const void* iData, uint32_t iSize) = 0;
    /* 13 */ virtual AAX_Result HostOp13() = 0;
    /* 14 */ virtual AAX_Result HostOp14() = 0;
    /* 15 */ virtual AAX_Result HostOp15() = 0;
    /* 16 */ virtual AAX_Result HostOp16() = 0;
    /* 17 */ virtual AAX_Result HostOp17() = 0;
    /* 18 */ virtual AAX_Result HostOp18() = 0;
    /* 19 */ virtual AAX_Result HostOp19() = 0;
};

// Slots 20 to 23 continue the base's seventeen entries at 3 to 19. Unlike the other placeholders,
// HostOp20 and HostOp22 declare parameters, three int32_t values and one void** respectively, so a
// call through them must pass exactly those.
struct AAX_IACFController_V2 : public AAX_IACFController
{
    /* 20 */ virtual AAX_Result HostOp20 (int32_t iArg1, int32_t iArg2, int32_t iArg3) = 0;
    /* 21 */ virtual AAX_Result HostOp21() = 0;
    /* 22 */ virtual AAX_Result HostOp22 (void** oValue) = 0;
    /* 23 */ virtual AAX_Result HostOp23() = 0;
};

// GetIsAudioSuite is slot 25, reachable only through a V3 pointer, and HostOp24 keeps it there.
// Counting gives base 3 to 19, V2 20 to 23 and V3 24 and 25, so a V3 table has 26 entries with
// IACFUnknown's three.
struct AAX_IACFController_V3 : public AAX_IACFController_V2
{
    /* 24 */ virtual AAX_Result HostOp24() = 0;
    /* 25 */ virtual AAX_Result GetIsAudioSuite (AAX_CBoolean* oIsAudioSuite) = 0;
};

// Versions 4 and 5 form a table of their own: page-table copies. Each receives the empty host
// page-table object to fill as its last argument.
struct AAX_IACFController_V4 : public IACFUnknown
{
    /* 3 */ virtual AAX_Result HostOp3 (uint32_t iValue1, uint32_t iValue2, uint32_t iValue3, uint32_t iValue4,
                                        uint32_t iValue5, IACFUnknown* ioPageTable) = 0;
    /* 4 */ virtual AAX_Result HostOp4 (const void* iPointer1, const void* iPointer2, uint32_t iValue1,
                                        uint32_t iValue2, IACFUnknown* ioPageTable) = 0;
};

// Slots 5 and 6 follow V4's 3 and 4, not V3's 25, because V4 starts again from IACFUnknown; a V4
// or V5 pointer therefore cannot be converted to any earlier controller version. HostOp5 takes
// eight arguments and HostOp6 six, and in HostOp6 the two const void* and three uint32_t arguments
// interleave, so argument order must be followed exactly.
struct AAX_IACFController_V5 : public AAX_IACFController_V4
{
    /* 5 */ virtual AAX_Result HostOp5 (const void* iPointer, uint32_t iValue1, uint32_t iValue2, uint32_t iValue3,
                                        uint32_t iValue4, uint32_t iValue5, uint32_t iValue6,
                                        IACFUnknown* ioPageTable) = 0;
    /* 6 */ virtual AAX_Result HostOp6 (const void* iPointer1, uint32_t iValue1, const void* iPointer2,
                                        uint32_t iValue2, uint32_t iValue3, IACFUnknown* ioPageTable) = 0;
};

//==============================================================================
// Transport. Operation 10 answers the bar/beat position of a sample position.
struct AAX_IACFTransport : public IACFUnknown
{
    /*  3 */ virtual AAX_Result GetCurrentTempo (double* oTempo) = 0;
    /*  4 */ virtual AAX_Result GetCurrentMeter (int32_t* oNumerator, int32_t* oDenominator) = 0;
    /*  5 */ virtual AAX_Result IsTransportPlaying (bool* oIsPlaying) = 0;
    /*  6 */ virtual AAX_Result GetCurrentTickPosition (int64_t* oTicks) = 0;
    /*  7 */ virtual AAX_Result GetCurrentLoopPosition (bool* oLooping, int64_t* oLoopStartTick, int64_t* oLoopEndTick) = 0;
    /*  8 */ virtual AAX_Result GetCurrentNativeSampleLocation (int64_t* oSampleLocation) = 0;
    /*  9 */ virtual AAX_Result GetCustomTickPosition (int64_t* oTicks, int64_t iSampleLocation) = 0;
    /* 10 */ virtual AAX_Result GetBarBeatPosition (int32_t* oBars, int32_t* oBeats, int64_t* oDisplayTicks,
                                                    int64_t iSampleLocation) = 0;
    /* 11 */ virtual AAX_Result HostOp11() = 0;
    /* 12 */ virtual AAX_Result HostOp12() = 0;
};

// Slots 13 to 16 continue the base's 3 to 12, and GetTimelineSelectionStartPosition and
// GetTimeCodeInfo are reachable only through a V2 pointer. GetTimeCodeInfo reports an
// AAX_EFrameRate, of which AAX_Enums.h names only AAX_eFrameRate_Undeclared (0).
struct AAX_IACFTransport_V2 : public AAX_IACFTransport
{
    /* 13 */ virtual AAX_Result GetTimelineSelectionStartPosition (int64_t* oSampleLocation) = 0;
    /* 14 */ virtual AAX_Result GetTimeCodeInfo (AAX_EFrameRate* oFrameRate, int32_t* oOffset) = 0;
    /* 15 */ virtual AAX_Result HostOp15() = 0;
    /* 16 */ virtual AAX_Result HostOp16() = 0;
};

// Adds only placeholder slot 17 after V2's 13 to 16, so a V3 pointer offers no call beyond V2's.
struct AAX_IACFTransport_V3 : public AAX_IACFTransport_V2
{
    /* 17 */ virtual AAX_Result HostOp17() = 0;
};

//==============================================================================
// Automation delegate.
struct AAX_IACFAutomationDelegate : public IACFUnknown
{
    /* 3 */ virtual AAX_Result RegisterControl (AAX_CParamID iParameterID) = 0;
    /* 4 */ virtual AAX_Result UnregisterControl (AAX_CParamID iParameterID) = 0;
    /* 5 */ virtual AAX_Result RequestValue (AAX_CParamID iParameterID, double iNormalizedValue) = 0;
    /* 6 */ virtual AAX_Result ReportValue (AAX_CParamID iParameterID, double iNormalizedValue) = 0;
    /* 7 */ virtual AAX_Result RequestTouch (AAX_CParamID iParameterID) = 0;
    /* 8 */ virtual AAX_Result RequestRelease (AAX_CParamID iParameterID) = 0;
    /* 9 */ virtual AAX_Result HostOp9() = 0;
};

//==============================================================================
// View container.
struct AAX_IACFViewContainer : public IACFUnknown
{
    /* 3 */ virtual int32_t    GetType() = 0;
    /* 4 */ virtual void*      GetPtr() = 0;
    /* 5 */ virtual AAX_Result GetModifiers (uint32_t* oModifiers) = 0;
    /* 6 */ virtual AAX_Result SetViewSize (AAX_Point& iSize) = 0;
    /* 7 */ virtual AAX_Result HandleParameterMouseDown (AAX_CParamID iParameterID, uint32_t iModifiers) = 0;
    /* 8 */ virtual AAX_Result HandleParameterMouseDrag (AAX_CParamID iParameterID, uint32_t iModifiers) = 0;
    /* 9 */ virtual AAX_Result HandleParameterMouseUp (AAX_CParamID iParameterID, uint32_t iModifiers) = 0;
};

// Slots 10 to 12 follow the base's 3 to 9 and are all placeholders, so V2 adds nothing callable.
// In the base, GetType returns a plain int32_t to be read against AAX_EViewContainer_Type, where 3
// is AAX_eViewContainer_Type_HWND. GetModifiers reports AAX_EModifiers bits, so 5 means Shift (1)
// and Alt (4) together.
struct AAX_IACFViewContainer_V2 : public AAX_IACFViewContainer
{
    /* 10 */ virtual AAX_Result HostOp10() = 0;
    /* 11 */ virtual AAX_Result HostOp11() = 0;
    /* 12 */ virtual AAX_Result HostOp12() = 0;
};

//==============================================================================
// Page table.
struct AAX_IACFPageTable : public IACFUnknown
{
    /*  3 */ virtual AAX_Result HostOp3() = 0;
    /*  4 */ virtual AAX_Result HostOp4() = 0;
    /*  5 */ virtual AAX_Result HostOp5() = 0;
    /*  6 */ virtual AAX_Result HostOp6() = 0;
    /*  7 */ virtual AAX_Result HostOp7() = 0;
    /*  8 */ virtual AAX_Result HostOp8() = 0;
    /*  9 */ virtual AAX_Result HostOp9() = 0;
    /* 10 */ virtual AAX_Result HostOp10() = 0;
    /* 11 */ virtual AAX_Result HostOp11() = 0;
};

// All seventeen page-table slots are placeholders, 3 to 11 here and 12 to 19 in V2. The
// controller's V4 and V5 operations and PreparePageTable take a page table as a plain
// IACFUnknown*, not as either of these types.
struct AAX_IACFPageTable_V2 : public AAX_IACFPageTable
{
    /* 12 */ virtual AAX_Result HostOp12() = 0;
    /* 13 */ virtual AAX_Result HostOp13() = 0;
    /* 14 */ virtual AAX_Result HostOp14() = 0;
    /* 15 */ virtual AAX_Result HostOp15() = 0;
    /* 16 */ virtual AAX_Result HostOp16() = 0;
    /* 17 */ virtual AAX_Result HostOp17() = 0;
    /* 18 */ virtual AAX_Result HostOp18() = 0;
    /* 19 */ virtual AAX_Result HostOp19() = 0;
};

//==============================================================================
// Property map.
struct AAX_IACFPropertyMap : public IACFUnknown
{
    /* 3 */ virtual AAX_CBoolean GetProperty (AAX_EProperty iProperty, AAX_CPropertyValue* oValue) = 0;
    /* 4 */ virtual AAX_Result   AddProperty (AAX_EProperty iProperty, AAX_CPropertyValue iValue) = 0;
    /* 5 */ virtual AAX_Result   RemoveProperty (AAX_EProperty iProperty) = 0;
};

// Slots 6 and 7 keep their places so that V3's pointer pair lands at 8 and 9. HostOp7 returns
// AAX_CBoolean, not AAX_Result, so a caller must read its answer as a boolean.
struct AAX_IACFPropertyMap_V2 : public AAX_IACFPropertyMap
{
    /* 6 */ virtual AAX_Result   HostOp6() = 0;
    /* 7 */ virtual AAX_CBoolean HostOp7() = 0;
};

// Pointer values get their own type, AAX_CPointerPropertyValue, and their own slots, 8 and 9,
// reachable only through a V3 pointer; AAX_Enums.h marks properties 36 to 42 as the pointer
// properties. GetPointerProperty answers with AAX_CBoolean rather than AAX_Result, as GetProperty
// does.
struct AAX_IACFPropertyMap_V3 : public AAX_IACFPropertyMap_V2
{
    /* 8 */ virtual AAX_CBoolean GetPointerProperty (AAX_EProperty iProperty, AAX_CPointerPropertyValue* oValue) = 0;
    /* 9 */ virtual AAX_Result   AddPointerProperty (AAX_EProperty iProperty, AAX_CPointerPropertyValue iValue) = 0;
};

//==============================================================================
// Description: collection, effect descriptor, component descriptor, description host, feature info.
// Descriptors and property maps are passed to the host as their host objects.
struct AAX_IACFCollection : public IACFUnknown
{
    /*  3 */ virtual AAX_Result HostOp3() = 0;
    /*  4 */ virtual AAX_Result HostOp4() = 0;
    /*  5 */ virtual AAX_Result HostOp5() = 0;
    /*  6 */ virtual AAX_Result HostOp6() = 0;
    /*  7 */ virtual AAX_Result AddEffect (const char* iEffectID, IACFUnknown* iEffectDescriptor) = 0;
    /*  8 */ virtual AAX_Result SetManufacturerName (const char* iName) = 0;
    /*  9 */ virtual AAX_Result AddPackageName (const char* iName) = 0;
    /* 10 */ virtual AAX_Result SetPackageVersion (uint32_t iVersion) = 0;
    /* 11 */ virtual AAX_Result SetProperties (IACFUnknown* iProperties) = 0;
};

// Component descriptors and property maps are both typed IACFUnknown*, so the compiler does not
// stop a property map from reaching AddComponent, or the reverse. AddProcPtr pairs an untyped
// procedure with its kind, such as kAAX_ProcPtrID_Create_EffectParameters (0) or
// kAAX_ProcPtrID_Create_EffectGUI (1). AddMeterDescription ties a name and a property map to a
// meter's AAX_CTypeID.
struct AAX_IACFEffectDescriptor : public IACFUnknown
{
    /*  3 */ virtual AAX_Result AddComponent (IACFUnknown* iComponentDescriptor) = 0;
    /*  4 */ virtual AAX_Result AddName (const char* iName) = 0;
    /*  5 */ virtual AAX_Result AddCategory (uint32_t iCategory) = 0;
    /*  6 */ virtual AAX_Result HostOp6() = 0;
    /*  7 */ virtual AAX_Result AddProcPtr (void* iProcedure, AAX_CProcPtrID iKind) = 0;
    /*  8 */ virtual AAX_Result SetProperties (IACFUnknown* iProperties) = 0;
    /*  9 */ virtual AAX_Result HostOp9() = 0;
    /* 10 */ virtual AAX_Result AddMeterDescription (AAX_CTypeID iMeterID, const char* iName, IACFUnknown* iProperties) = 0;
};

// Only reserves slot 11 after the base's 3 to 10, so a V2 pointer offers nothing the base does
// not.
struct AAX_IACFEffectDescriptor_V2 : public AAX_IACFEffectDescriptor
{
    /* 11 */ virtual AAX_Result HostOp11() = 0;
};

// Most entries attach a field by its AAX_CFieldIndex. AddProcessProc_Native takes a function
// pointer and AddTIProcessProc takes a file name and a procedure name as text; each also takes a
// property map and two auxiliary pointers and reports an AAX_CTypeID through oProcID. AddMeters
// reads iCount IDs from iMeterIDs, so that array must hold at least iCount entries.
// AddAuxOutputStem takes the stem format as a plain int32_t, so stereo is (1 << 16) | 2 = 65538.
struct AAX_IACFComponentDescriptor : public IACFUnknown
{
    /*  3 */ virtual AAX_Result HostOp3() = 0;
    /*  4 */ virtual AAX_Result HostOp4() = 0;
    /*  5 */ virtual AAX_Result AddAudioIn (AAX_CFieldIndex iFieldIndex) = 0;
    /*  6 */ virtual AAX_Result AddAudioOut (AAX_CFieldIndex iFieldIndex) = 0;
    /*  7 */ virtual AAX_Result AddAudioBufferLength (AAX_CFieldIndex iFieldIndex) = 0;
    /*  8 */ virtual AAX_Result HostOp8() = 0;
    /*  9 */ virtual AAX_Result HostOp9() = 0;
    /* 10 */ virtual AAX_Result AddSideChainIn (AAX_CFieldIndex iFieldIndex) = 0;
    /* 11 */ virtual AAX_Result AddDataInPort (AAX_CFieldIndex iFieldIndex, uint32_t iSize, int32_t iFlags) = 0;
    /* 12 */ virtual AAX_Result AddAuxOutputStem (AAX_CFieldIndex iFieldIndex, int32_t iStemFormat, const char* iName) = 0;
    /* 13 */ virtual AAX_Result AddPrivateData (AAX_CFieldIndex iFieldIndex, int32_t iSize, int32_t iOptions) = 0;
    /* 14 */ virtual AAX_Result HostOp14() = 0;
    /* 15 */ virtual AAX_Result HostOp15() = 0;
    /* 16 */ virtual AAX_Result AddProcessProc_Native (AAX_CProcessProc iProcessProc, IACFUnknown* iProperties,
                                                       const void* iAux1, const void* iAux2, AAX_CTypeID* oProcID) = 0;
    /* 17 */ virtual AAX_Result AddTIProcessProc (const char* iDLLFileName, const char* iProcessProcName,
                                                  IACFUnknown* iProperties, const void* iAux1, const void* iAux2,
                                                  AAX_CTypeID* oProcID) = 0;
    /* 18 */ virtual AAX_Result AddMeters (AAX_CFieldIndex iFieldIndex, const AAX_CTypeID* iMeterIDs, uint32_t iCount) = 0;
};

// Placeholder slot 19 keeps V3's AddProcessProcs at slot 20.
struct AAX_IACFComponentDescriptor_V2 : public AAX_IACFComponentDescriptor
{
    /* 19 */ virtual AAX_Result HostOp19() = 0;
};

// AddProcessProcs takes a property map and an array of iCapacity AAX_CTypeID entries instead of a
// single oProcID. The array must hold iCapacity elements, and because iCapacity is int32_t, a
// caller that holds a size_t count must check that it fits.
struct AAX_IACFComponentDescriptor_V3 : public AAX_IACFComponentDescriptor_V2
{
    /* 20 */ virtual AAX_Result AddProcessProcs (IACFUnknown* iProperties, AAX_CTypeID* oProcIDs, int32_t iCapacity) = 0;
};

// Its only operation, AcquireFeatureProperties, takes the feature by const reference to its
// AAX_Feature_UID and answers through oFeatureInfo with a plain IACFUnknown*.
struct AAX_IACFDescriptionHost : public IACFUnknown
{
    /* 3 */ virtual AAX_Result AcquireFeatureProperties (const AAX_Feature_UID& iFeatureID, IACFUnknown** oFeatureInfo) = 0;
};

// SupportLevel answers with an AAX_ESupportLevel, for example 2 for AAX_eSupportLevel_Supported.
// For AAX_eSupportLevel_ByProperty (4), the detail sits in the property map that AcquireProperties
// answers, one property per supported value.
struct AAX_IACFFeatureInfo : public IACFUnknown
{
    /* 3 */ virtual AAX_Result SupportLevel (AAX_ESupportLevel* oSupportLevel) = 0;
    /* 4 */ virtual AAX_Result AcquireProperties (IACFUnknown** oProperties) = 0;
};
