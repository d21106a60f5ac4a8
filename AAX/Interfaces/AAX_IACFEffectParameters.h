// The effect-parameters interface as the host calls it: entry n of the table is slot n.
// One object answers all four versions; the later versions add nothing to this table.
// Slot 9 is spelled GetParameterNumberOfSteps on purpose: a client declaring its own
// GetParameterNumberofSteps (lower-case "of") must not silently replace it.
#pragma once

#include "acfunknown.h"
#include "AAX.h"
#include "AAX_Enums.h"

// Forward declarations are enough here because both types appear below only behind pointers or
// references, so this header needs neither definition.
class AAX_IString;
// AAX_IParameter is reached only as the AAX_IParameter** output of FindParameter at slot 16.
class AAX_IParameter;

// The seven InterfaceSlotN entries (28, 40, and 43 to 47) hold places so that the named entries
// after them keep their slots; removing InterfaceSlot40, for example, would move GetCurveData from
// 41 to 40. Parameters are addressed by AAX_CParamID, except GetParameterIdAtIndex, which takes an
// index. String results go out through AAX_IString, so any implementation of that interface can
// receive them, AAX_CString among them. The chunk entries 35 to 37 take an AAX_CTypeID, while 34
// takes an index instead.
struct AAX_IACFEffectParameters : public IACFUnknown
{
    /*  3 */ virtual AAX_Result Initialize (IACFUnknown* iController) = 0;
    /*  4 */ virtual AAX_Result Uninitialize() = 0;
    /*  5 */ virtual AAX_Result NotificationReceived (AAX_CTypeID iNotificationType, const void* iNotificationData, uint32_t iNotificationDataSize) = 0;
    /*  6 */ virtual AAX_Result GetParameterCount (int32_t* oNumControls) const = 0;
    /*  7 */ virtual AAX_Result GetBypassParameterId (AAX_IString* oIdentifier) const = 0;
    /*  8 */ virtual AAX_Result IsParameterAutomatable (AAX_CParamID iParameterID, AAX_CBoolean* oAutomatable) const = 0;
    /*  9 */ virtual AAX_Result GetParameterNumberOfSteps (AAX_CParamID iParameterID, int32_t* oNumSteps) const = 0;
    /* 10 */ virtual AAX_Result GetParameterName (AAX_CParamID iParameterID, AAX_IString* oName) const = 0;
    /* 11 */ virtual AAX_Result GetParameterNameOfLength (AAX_CParamID iParameterID, AAX_IString* oName, int32_t iNameLength) const = 0;
    /* 12 */ virtual AAX_Result GetParameterDefaultNormalizedValue (AAX_CParamID iParameterID, double* oValue) const = 0;
    /* 13 */ virtual AAX_Result SetParameterDefaultNormalized (AAX_CParamID iParameterID, double iValue) = 0;
    /* 14 */ virtual AAX_Result GetParameterControlType (AAX_CParamID iParameterID, int32_t* oControlType) const = 0;
    /* 15 */ virtual AAX_Result GetParameterOrientation (AAX_CParamID iParameterID, AAX_EParameterOrientation* oOrientation) const = 0;
    /* 16 */ virtual AAX_Result FindParameter (AAX_CParamID iParameterID, AAX_IParameter** oParameter) const = 0;
    /* 17 */ virtual AAX_Result GetParameterIndex (AAX_CParamID iParameterID, int32_t* oControlIndex) const = 0;
    /* 18 */ virtual AAX_Result GetParameterIdAtIndex (int32_t iControlIndex, AAX_IString* oParameterID) const = 0;
    /* 19 */ virtual AAX_Result GetParameterValueDetail (AAX_CParamID iParameterID, int32_t iDetail, int32_t* oValue) const = 0;
    /* 20 */ virtual AAX_Result GetParameterValueFromString (AAX_CParamID iParameterID, double* oValue, const AAX_IString& iValueString) const = 0;
    /* 21 */ virtual AAX_Result GetParameterStringFromValue (AAX_CParamID iParameterID, double iValue, AAX_IString* oValueString, int32_t iMaxLength) const = 0;
    /* 22 */ virtual AAX_Result GetParameterValueText (AAX_CParamID iParameterID, AAX_IString* oValueString, int32_t iMaxLength) const = 0;
    /* 23 */ virtual AAX_Result GetParameterNormalizedValue (AAX_CParamID iParameterID, double* oValuePtr) const = 0;
    /* 24 */ virtual AAX_Result SetParameterNormalizedValue (AAX_CParamID iParameterID, double iValue) = 0;
    /* 25 */ virtual AAX_Result SetParameterNormalizedRelative (AAX_CParamID iParameterID, double iValue) = 0;
    /* 26 */ virtual AAX_Result TouchParameter (AAX_CParamID iParameterID) = 0;
    /* 27 */ virtual AAX_Result ReleaseParameter (AAX_CParamID iParameterID) = 0;
    /* 28 */ virtual AAX_Result InterfaceSlot28() = 0;
    /* 29 */ virtual AAX_Result UpdateParameterNormalizedValue (AAX_CParamID iParameterID, double iValue, AAX_EUpdateSource iSource) = 0;
    /* 30 */ virtual AAX_Result ApplyHostParameterDelta (AAX_CParamID iParameterID, double iDelta) = 0;
    /* 31 */ virtual AAX_Result DispatchPackets() = 0;
    /* 32 */ virtual AAX_Result ResetFieldData (AAX_CFieldIndex iFieldIndex, void* oData, uint32_t iDataSize) const = 0;
    /* 33 */ virtual AAX_Result GetNumberOfChunks (int32_t* oNumChunks) const = 0;
    /* 34 */ virtual AAX_Result GetChunkIDFromIndex (int32_t iIndex, AAX_CTypeID* oChunkID) const = 0;
    /* 35 */ virtual AAX_Result GetChunkSize (AAX_CTypeID iChunkID, uint32_t* oSize) const = 0;
    /* 36 */ virtual AAX_Result GetChunk (AAX_CTypeID iChunkID, AAX_SPlugInChunk* oChunk) const = 0;
    /* 37 */ virtual AAX_Result SetChunk (AAX_CTypeID iChunkID, const AAX_SPlugInChunk* iChunk) = 0;
    /* 38 */ virtual AAX_Result ChunkMatchesState (const AAX_SPlugInChunk* iChunk, AAX_CBoolean* oIsEqual) const = 0;
    /* 39 */ virtual AAX_Result GetNumberOfChanges (int32_t* oNumChanges) const = 0;
    /* 40 */ virtual AAX_Result InterfaceSlot40() = 0;
    /* 41 */ virtual AAX_Result GetCurveData (AAX_CTypeID iCurveType, const float* iValues, uint32_t iNumValues, float* oValues) const = 0;
    /* 42 */ virtual AAX_Result ReportZero42 (int32_t iArg1, int32_t iArg2, int32_t iArg3, int32_t* oValue) const = 0;
    /* 43 */ virtual AAX_Result InterfaceSlot43() = 0;
    /* 44 */ virtual AAX_Result InterfaceSlot44() = 0;
    /* 45 */ virtual AAX_Result InterfaceSlot45() = 0;
    /* 46 */ virtual AAX_Result InterfaceSlot46() = 0;
    /* 47 */ virtual AAX_Result InterfaceSlot47() = 0;
    /* 48 */ virtual AAX_Result GetCurveDataMeterIds (AAX_CTypeID iCurveType, uint32_t* oXMeterID, uint32_t* oYMeterID) const = 0;
    /* 49 */ virtual AAX_Result GetCurveDataDisplayRange (AAX_CTypeID iCurveType, float* oXMin, float* oXMax, float* oYMin, float* oYMax) const = 0;
    /* 50 */ virtual AAX_Result PreparePageTable (int32_t iValue1, int32_t iValue2, const void* iUnused, IACFUnknown* iPageTable) = 0;
};

// Adds no entries, so V2 has exactly the base's 48 entries at slots 3 to 50, or 51 in all with
// IACFUnknown's three. A class that implements V4 therefore supplies all 48 and can be passed
// wherever any of the four is expected. A new entry declared here would take slot 51.
struct AAX_IACFEffectParameters_V2 : public AAX_IACFEffectParameters {};
// Derives from V2 rather than from the base, which keeps one single-inheritance chain so that all
// four versions share one table at the same place in the object.
struct AAX_IACFEffectParameters_V3 : public AAX_IACFEffectParameters_V2 {};
// The most derived version: a class implementing it converts to each of the other three without
// adjustment, since none of them adds an entry.
struct AAX_IACFEffectParameters_V4 : public AAX_IACFEffectParameters_V3 {};
