// AAX_CEffectParameters: the base class of an effect's parameters object. It keeps the
// parameters in a registry, sends their packets through a dispatcher, wraps the host's
// controller, transport and automation while initialised, and offers one chunk of its own,
// the "Complete Controls State" ('elck') with every parameter except the bypass.
#pragma once

#include <set>
#include <string>

#include "AAX.h"
#include "AAX_CChunkDataParser.h"
#include "AAX_CPacketDispatcher.h"
#include "AAX_CParameter.h"
#include "AAX_CParameterRegistry.h"
#include "AAX_CString.h"
#include "AAX_Errors.h"
#include "AAX_IController.h"
#include "AAX_IEffectParameters.h"
#include "AAX_ITransport.h"

// Only pointers to this type appear here, so a declaration is enough; code that calls its members
// needs the full definition.
class AAX_IAutomationDelegate;
// OnPageTable takes the page table by reference, while PreparePageTable receives the host's page
// table only as an IACFUnknown pointer.
class AAX_IPageTable;

// Identifier of the preview parameter and of the chunk this class offers.
static const char* const cPreviewID = "PreviewID";
// It has the same type as the fChunkID field of a chunk header, and it is the identifier that
// GetChunkSize, GetChunk and SetChunk take as their first argument for this class's own chunk.
static const AAX_CTypeID cControlsChunkID = 0x656C636Bu;  // 'elck'
// At 23 characters the text fits the 32-byte, NUL-padded fName field of a chunk header with room
// for a terminator.
static const char* const cControlsChunkDescription = "Complete Controls State";

// The host wrappers exist only between Initialize and Uninitialize. Parameters live in
// mParameterManager, and their packets go through mPacketDispatcher. The controls chunk is built
// in mControlsChunkParser from every registered parameter whose identifier is not in
// mChunkExcludedIds.
class AAX_CEffectParameters : public AAX_IEffectParameters
{
public:
    AAX_CEffectParameters();
    ~AAX_CEffectParameters() override;

    // Copying is deleted because the registry and the dispatcher members cannot be copied. The
    // host wrappers are owned through raw pointers, so a copy would delete them twice.
    AAX_CEffectParameters (const AAX_CEffectParameters&) = delete;
    AAX_CEffectParameters& operator= (const AAX_CEffectParameters&) = delete;

    acfResult InternalQueryInterface (const acfIID& iid, void** ppOut) override;

    /*  3 */ AAX_Result Initialize (IACFUnknown* iController) override;
    /*  4 */ AAX_Result Uninitialize() override;
    /*  5 */ AAX_Result NotificationReceived (AAX_CTypeID iNotificationType, const void* iNotificationData, uint32_t iNotificationDataSize) override;
    /*  6 */ AAX_Result GetParameterCount (int32_t* oNumControls) const override;
    /*  7 */ AAX_Result GetBypassParameterId (AAX_IString* oIdentifier) const override;
    /*  8 */ AAX_Result IsParameterAutomatable (AAX_CParamID iParameterID, AAX_CBoolean* oAutomatable) const override;
    /*  9 */ AAX_Result GetParameterNumberOfSteps (AAX_CParamID iParameterID, int32_t* oNumSteps) const override;
    /* 10 */ AAX_Result GetParameterName (AAX_CParamID iParameterID, AAX_IString* oName) const override;
    /* 11 */ AAX_Result GetParameterNameOfLength (AAX_CParamID iParameterID, AAX_IString* oName, int32_t iNameLength) const override;
    /* 12 */ AAX_Result GetParameterDefaultNormalizedValue (AAX_CParamID iParameterID, double* oValue) const override;
    /* 13 */ AAX_Result SetParameterDefaultNormalized (AAX_CParamID iParameterID, double iValue) override;
    /* 14 */ AAX_Result GetParameterControlType (AAX_CParamID iParameterID, int32_t* oControlType) const override;
    /* 15 */ AAX_Result GetParameterOrientation (AAX_CParamID iParameterID, AAX_EParameterOrientation* oOrientation) const override;
    /* 16 */ AAX_Result FindParameter (AAX_CParamID iParameterID, AAX_IParameter** oParameter) const override;
    /* 17 */ AAX_Result GetParameterIndex (AAX_CParamID iParameterID, int32_t* oControlIndex) const override;
    /* 18 */ AAX_Result GetParameterIdAtIndex (int32_t iControlIndex, AAX_IString* oParameterID) const override;
    /* 19 */ AAX_Result GetParameterValueDetail (AAX_CParamID iParameterID, int32_t iDetail, int32_t* oValue) const override;
    /* 20 */ AAX_Result GetParameterValueFromString (AAX_CParamID iParameterID, double* oValue, const AAX_IString& iValueString) const override;
    /* 21 */ AAX_Result GetParameterStringFromValue (AAX_CParamID iParameterID, double iValue, AAX_IString* oValueString, int32_t iMaxLength) const override;
    /* 22 */ AAX_Result GetParameterValueText (AAX_CParamID iParameterID, AAX_IString* oValueString, int32_t iMaxLength) const override;
    /* 23 */ AAX_Result GetParameterNormalizedValue (AAX_CParamID iParameterID, double* oValuePtr) const override;
    /* 24 */ AAX_Result SetParameterNormalizedValue (AAX_CParamID iParameterID, double iValue) override;
    /* 25 */ AAX_Result SetParameterNormalizedRelative (AAX_CParamID iParameterID, double iValue) override;
    /* 26 */ AAX_Result TouchParameter (AAX_CParamID iParameterID) override;
    /* 27 */ AAX_Result ReleaseParameter (AAX_CParamID iParameterID) override;
    /* 28 */ AAX_Result InterfaceSlot28() override;
    /* 29 */ AAX_Result UpdateParameterNormalizedValue (AAX_CParamID iParameterID, double iValue, AAX_EUpdateSource iSource) override;
    /* 30 */ AAX_Result ApplyHostParameterDelta (AAX_CParamID iParameterID, double iDelta) override;
    /* 31 */ AAX_Result DispatchPackets() override;
    /* 32 */ AAX_Result ResetFieldData (AAX_CFieldIndex iFieldIndex, void* oData, uint32_t iDataSize) const override;
    /* 33 */ AAX_Result GetNumberOfChunks (int32_t* oNumChunks) const override;
    /* 34 */ AAX_Result GetChunkIDFromIndex (int32_t iIndex, AAX_CTypeID* oChunkID) const override;
    /* 35 */ AAX_Result GetChunkSize (AAX_CTypeID iChunkID, uint32_t* oSize) const override;
    /* 36 */ AAX_Result GetChunk (AAX_CTypeID iChunkID, AAX_SPlugInChunk* oChunk) const override;
    /* 37 */ AAX_Result SetChunk (AAX_CTypeID iChunkID, const AAX_SPlugInChunk* iChunk) override;
    /* 38 */ AAX_Result ChunkMatchesState (const AAX_SPlugInChunk* iChunk, AAX_CBoolean* oIsEqual) const override;
    /* 39 */ AAX_Result GetNumberOfChanges (int32_t* oNumChanges) const override;
    /* 40 */ AAX_Result InterfaceSlot40() override;
    /* 41 */ AAX_Result GetCurveData (AAX_CTypeID iCurveType, const float* iValues, uint32_t iNumValues, float* oValues) const override;
    /* 42 */ AAX_Result ReportZero42 (int32_t iArg1, int32_t iArg2, int32_t iArg3, int32_t* oValue) const override;
    /* 43 */ AAX_Result InterfaceSlot43() override;
    /* 44 */ AAX_Result InterfaceSlot44() override;
    /* 45 */ AAX_Result InterfaceSlot45() override;
    /* 46 */ AAX_Result InterfaceSlot46() override;
    /* 47 */ AAX_Result InterfaceSlot47() override;
    /* 48 */ AAX_Result GetCurveDataMeterIds (AAX_CTypeID iCurveType, uint32_t* oXMeterID, uint32_t* oYMeterID) const override;
    /* 49 */ AAX_Result GetCurveDataDisplayRange (AAX_CTypeID iCurveType, float* oXMin, float* oXMax, float* oYMin, float* oYMax) const override;
    /* 50 */ AAX_Result PreparePageTable (int32_t iValue1, int32_t iValue2, const void* iUnused, IACFUnknown* iPageTable) override;

    // Hooks for derived classes.
    virtual AAX_Result OnPageTable (int32_t iValue1, int32_t iValue2, AAX_IPageTable& iPageTable);
    // Parameters added here are attached to automation only if the registry's delegate was set
    // first, because SetAutomationDelegate affects only parameters added after it.
    virtual AAX_Result EffectInit();   // called by Initialize once the host wrappers are set

    // Refills the controls chunk parser with the current parameter values.
    void BuildControlsChunk() const;

    // Leaves the parameter out of the controls chunk; null does nothing.
    void ExcludeParameterFromChunk (AAX_CParamID iParameterID);

    // These accessors return null before Initialize and after Uninitialize, so code that may run
    // outside that span has to check the result.
    AAX_IController*               Controller()               { return mHostController; }
    const AAX_IController*         Controller() const         { return mHostController; }
    AAX_ITransport*                Transport()                { return mHostTransport; }
    const AAX_ITransport*          Transport() const          { return mHostTransport; }
    // The same delegate is handed to parameters through the registry, so it has to outlive every
    // registered parameter.
    AAX_IAutomationDelegate*       AutomationDelegate()       { return mHostAutomation; }
    const AAX_IAutomationDelegate* AutomationDelegate() const { return mHostAutomation; }

protected:
    int32_t                        mNumPlugInChanges = 0;      // parameter changes applied by the host
    // It is mutable so that the const GetChunkSize can record the size it reported.
    mutable int32_t                mControlsChunkSize = 0;     // data size of the last GetChunkSize answer
    // It is mutable so that the const BuildControlsChunk can refill it. Its serialised form takes
    // GetChunkDataSize() bytes, which is always at least the 4-byte header.
    mutable AAX_CChunkDataParser   mControlsChunkParser;
    int32_t                        mNumChunkedParameters = 0;
    // Packets are posted only while the dispatcher has a controller; with a null controller, dirty
    // packets stay dirty until one is set.
    AAX_CPacketDispatcher          mPacketDispatcher;
    // It is declared after mPacketDispatcher, so it is destroyed before it. Deleting its
    // parameters detaches each one from the automation delegate, so that delegate must still exist
    // when the registry empties.
    AAX_CParameterRegistry         mParameterManager;
    // A std::set keeps each identifier once and compares by text rather than by pointer. Because
    // entries are std::string copies, they do not depend on how long the caller's identifier
    // buffer lives.
    std::set<std::string>          mChunkExcludedIds;
    // These are raw pointers, so nothing deletes them automatically. The owning code has to delete
    // and null them when uninitialising, and that null state is what the accessors report outside
    // the initialised span.
    AAX_IController*               mHostController = nullptr;  // owned between Initialize and Uninitialize
    AAX_ITransport*                mHostTransport = nullptr;   // owned between Initialize and Uninitialize
    AAX_IAutomationDelegate*       mHostAutomation = nullptr;  // owned between Initialize and Uninitialize
};
