// AAX_CEffectParameters: initialisation, host wrappers, chunks and packets of an effect. Its
// parameter operations live in AAX_ParameterOperations.cpp, its interface queries in
// AAX_ObjectInterfaces.cpp.
#include "AAX_CEffectParameters.h"

#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "AAX_Assert.h"
#include "AAX_IAutomationDelegate.h"
#include "AAX_VAutomationDelegate.h"
#include "AAX_VController.h"
#include "AAX_VPageTable.h"
#include "AAX_VTransport.h"

namespace
{
    // Line numbers the host's assertion reports carry for this file's checks.
    constexpr int32_t kChunkedCountCheckLine      = 128;
    constexpr int32_t kMatchParameterCheckLine    = 667;
    constexpr int32_t kBuildParameterCheckLine    = 815;

    constexpr AAX_CTypeID kPreviewNotification = 0x41535076u;   // 'ASPv'

    // A parameter's value as the controls chunk treats it: the first value question the
    // parameter answers, asked in the order float, int32, bool, double, text.
    struct ChunkValue
    {
        enum Kind { kNone, kFloat, kInt32, kBool, kDouble, kText };

        Kind        kind = kNone;
        float       asFloat = 0.0f;
        int32_t     asInt32 = 0;
        bool        asBool = false;
        double      asDouble = 0.0;
        AAX_CString asText;
    };

    ChunkValue ReadChunkValue (const AAX_IParameter& iParameter)
    {
        ChunkValue value;

        if (iParameter.ReadFloat (&value.asFloat))          value.kind = ChunkValue::kFloat;
        else if (iParameter.ReadInt32 (&value.asInt32))     value.kind = ChunkValue::kInt32;
        else if (iParameter.ReadBool (&value.asBool))       value.kind = ChunkValue::kBool;
        else if (iParameter.ReadDouble (&value.asDouble))   value.kind = ChunkValue::kDouble;
        else if (iParameter.ReadText (&value.asText))       value.kind = ChunkValue::kText;

        return value;
    }

    // The loaded chunk's entry for a parameter, as the value of the kind the parameter reads:
    // floats and doubles from a double entry, int32 values and flags from an int32 entry, texts
    // from a string entry. kNone when there is no such entry.
    ChunkValue FindSavedValue (AAX_CChunkDataParser& ioParser, AAX_CParamID iParameterID, ChunkValue::Kind iKind)
    {
        ChunkValue saved;

        if (iKind == ChunkValue::kNone)
            return saved;

        if (iKind == ChunkValue::kText)
        {
            if (ioParser.FindString (iParameterID, &saved.asText))
                saved.kind = iKind;

            return saved;
        }

        const int32_t index = ioParser.FindIndex (AAX_CString (iParameterID));

        if (index < 0)
            return saved;

        const AAX_CChunkDataValue& entry = ioParser.GetEntries()[static_cast<size_t> (index)];
        const bool wantsDouble = iKind == ChunkValue::kFloat || iKind == ChunkValue::kDouble;

        if (entry.mDataType != (wantsDouble ? AAX_CChunkDataValue::kDouble : AAX_CChunkDataValue::kInt32))
            return saved;

        saved.kind = iKind;

        if (wantsDouble)
        {
            std::memcpy (&saved.asDouble, &entry.mValue, sizeof (double));

            // A value that is not a number counts as absent: a damaged chunk must not hand the
            // parameter a value no taper can constrain.
            if (std::isnan (saved.asDouble))
                return ChunkValue {};

            saved.asFloat = static_cast<float> (saved.asDouble);
        }
        else
        {
            saved.asInt32 = static_cast<int32_t> (static_cast<uint32_t> (entry.mValue & 0xFFFFFFFFu));
            saved.asBool  = saved.asInt32 != 0;
        }

        return saved;
    }

    constexpr int32_t kSkipSilently = 0;

    // Calls iVisit (parameter, identifier) for the first iCount positions of the registry, in
    // order, leaving out excluded identifiers, until iVisit returns false. An empty position is
    // reported as a failed check at iEmptyCheckLine, or skipped silently with kSkipSilently.
    template <class Visit>
    void ForEachChunkedParameter (const AAX_CParameterRegistry& iRegistry, const std::set<std::string>& iExcluded,
                                  int32_t iCount, int32_t iEmptyCheckLine, Visit&& iVisit)
    {
        for (int32_t i = 0; i < iCount; ++i)
        {
            AAX_IParameter* const parameter = iRegistry.GetParameter (i);

            if (parameter == nullptr)
            {
                if (iEmptyCheckLine != kSkipSilently)
                    ReportAssertion (__FILE__, iEmptyCheckLine, "NULL != parameter");

                continue;
            }

            const AAX_CParamID id = parameter->GetIdentifier();

            if (iExcluded.count (id) == 0 && ! iVisit (*parameter, id))
                return;
        }
    }
}

//==============================================================================
AAX_CEffectParameters::AAX_CEffectParameters() = default;

AAX_CEffectParameters::~AAX_CEffectParameters()
{
    // Normally Uninitialize has taken the host wrappers down. A host that releases the object
    // without it would otherwise keep references the plug-in can never give back: the
    // parameters go first (they unregister through the delegate), then the wrappers. The
    // members follow in reverse order of declaration: exclusion set, registry, dispatcher,
    // chunk parser.
    if (mHostController != nullptr || mHostAutomation != nullptr || mHostTransport != nullptr)
        AAX_CEffectParameters::Uninitialize();
}

//==============================================================================
// Initialisation.

AAX_Result AAX_CEffectParameters::Initialize (IACFUnknown* iController)
{
    mHostController = new AAX_VController (iController);
    mHostAutomation = new AAX_VAutomationDelegate (iController);
    mHostTransport  = new AAX_VTransport (iController);

    mParameterManager.SetAutomationDelegate (mHostAutomation);
    mPacketDispatcher.Initialize (mHostController, this);

    const AAX_Result result = EffectInit();

    if (result != AAX_SUCCESS)
        return result;

    AAX_CString bypassId;
    GetBypassParameterId (&bypassId);
    ExcludeParameterFromChunk (bypassId.Get());

    int32_t count = 0;
    GetParameterCount (&count);

    if (count > 0)
    {
        mNumChunkedParameters = count - static_cast<int32_t> (mChunkExcludedIds.size());

        if (! (mNumChunkedParameters >= 0))
            ReportAssertion (__FILE__, kChunkedCountCheckLine, "mNumChunkedParameters >= 0");
    }

    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::Uninitialize()
{
    // The parameters unregister from the automation delegate while it still exists.
    mParameterManager.RemoveAll();

    delete mHostController;
    mHostController = nullptr;

    delete mHostAutomation;
    mHostAutomation = nullptr;

    delete mHostTransport;
    mHostTransport = nullptr;

    // Nothing may reach the deleted wrappers through the dispatcher or the registry.
    mPacketDispatcher.Initialize (nullptr, this);
    mParameterManager.SetAutomationDelegate (nullptr);

    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::EffectInit()
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::NotificationReceived (AAX_CTypeID iNotificationType, const void* iNotificationData,
                                                        uint32_t iNotificationDataSize)
{
    if (iNotificationType != kPreviewNotification)
        return AAX_SUCCESS;

    // A payload shorter than its 32-bit flag is not read.
    if (iNotificationData == nullptr || iNotificationDataSize < sizeof (int32_t))
        return AAX_SUCCESS;

    if (AAX_IParameter* preview = mParameterManager.GetParameterByID (cPreviewID))
    {
        int32_t flag = 0;
        std::memcpy (&flag, iNotificationData, sizeof (flag));
        preview->WriteBool (flag != 0);
    }

    return AAX_SUCCESS;
}

//==============================================================================
// Packets and changes.

AAX_Result AAX_CEffectParameters::DispatchPackets()
{
    return mPacketDispatcher.DispatchDirtyPackets();
}

AAX_Result AAX_CEffectParameters::ResetFieldData (AAX_CFieldIndex, void* oData, uint32_t iDataSize) const
{
    if (oData == nullptr)
        return iDataSize == 0 ? AAX_SUCCESS : AAX_ERROR_NULL_ARGUMENT;

    std::memset (oData, 0, iDataSize);
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetNumberOfChanges (int32_t* oNumChanges) const
{
    if (oNumChanges == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    if (mNumPlugInChanges >= 0)
        *oNumChanges = mNumPlugInChanges;

    return AAX_SUCCESS;
}

//==============================================================================
// The controls chunk.

void AAX_CEffectParameters::ExcludeParameterFromChunk (AAX_CParamID iParameterID)
{
    if (iParameterID != nullptr)
        mChunkExcludedIds.insert (iParameterID);
}

void AAX_CEffectParameters::BuildControlsChunk() const
{
    mControlsChunkParser.Clear();

    int32_t count = 0;
    GetParameterCount (&count);

    // Floats are stored as doubles and flags as int32 values.
    ForEachChunkedParameter (mParameterManager, mChunkExcludedIds, count, kBuildParameterCheckLine,
                             [this] (const AAX_IParameter& parameter, AAX_CParamID id)
    {
        const ChunkValue value = ReadChunkValue (parameter);

        switch (value.kind)
        {
            case ChunkValue::kFloat:  mControlsChunkParser.AddDouble (id, static_cast<double> (value.asFloat)); break;
            case ChunkValue::kInt32:  mControlsChunkParser.AddInt32 (id, value.asInt32); break;
            case ChunkValue::kBool:   mControlsChunkParser.AddInt32 (id, value.asBool ? 1 : 0); break;
            case ChunkValue::kDouble: mControlsChunkParser.AddDouble (id, value.asDouble); break;
            case ChunkValue::kText:   mControlsChunkParser.AddString (id, value.asText); break;
            case ChunkValue::kNone:   break;
        }

        return true;
    });
}

AAX_Result AAX_CEffectParameters::GetNumberOfChunks (int32_t* oNumChunks) const
{
    if (oNumChunks == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *oNumChunks = 1;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetChunkIDFromIndex (int32_t iIndex, AAX_CTypeID* oChunkID) const
{
    if (oChunkID == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    if (iIndex != 0)
    {
        *oChunkID = 0;
        return AAX_ERROR_INVALID_CHUNK_INDEX;
    }

    *oChunkID = cControlsChunkID;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetChunkSize (AAX_CTypeID iChunkID, uint32_t* oSize) const
{
    if (oSize == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    if (iChunkID != cControlsChunkID)
    {
        *oSize = 0;
        return AAX_ERROR_INVALID_CHUNK_ID;
    }

    BuildControlsChunk();
    const int32_t size = mControlsChunkParser.GetChunkDataSize();
    mControlsChunkSize = size;

    if (size < 0)
        return AAX_ERROR_INCORRECT_CHUNK_SIZE;

    *oSize = static_cast<uint32_t> (size);
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetChunk (AAX_CTypeID iChunkID, AAX_SPlugInChunk* oChunk) const
{
    if (iChunkID != cControlsChunkID)
        return AAX_ERROR_INVALID_CHUNK_ID;

    if (oChunk == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    // The host sized the block by GetChunkSize: data of another size would not fit it.
    BuildControlsChunk();
    const int32_t size = mControlsChunkParser.GetChunkDataSize();

    if (size != mControlsChunkSize || mControlsChunkSize == 0)
        return AAX_ERROR_INCORRECT_CHUNK_SIZE;

    oChunk->fVersion = mControlsChunkParser.GetChunkVersion();

    std::memset (oChunk->fName, 0, sizeof (oChunk->fName));
    std::strncpy (reinterpret_cast<char*> (oChunk->fName), cControlsChunkDescription, sizeof (oChunk->fName) - 1);

    return mControlsChunkParser.GetChunkData (oChunk);
}

AAX_Result AAX_CEffectParameters::SetChunk (AAX_CTypeID iChunkID, const AAX_SPlugInChunk* iChunk)
{
    if (iChunkID != cControlsChunkID)
        return AAX_ERROR_INVALID_CHUNK_ID;

    if (iChunk == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    mControlsChunkParser.LoadChunk (iChunk);

    int32_t count = 0;
    GetParameterCount (&count);

    // A parameter whose entry is missing or of another type keeps its value.
    ForEachChunkedParameter (mParameterManager, mChunkExcludedIds, count, kSkipSilently,
                             [this] (AAX_IParameter& parameter, AAX_CParamID id)
    {
        const ChunkValue saved = FindSavedValue (mControlsChunkParser, id, ReadChunkValue (parameter).kind);

        switch (saved.kind)
        {
            case ChunkValue::kFloat:  parameter.SetValueWithFloat (saved.asFloat); break;
            case ChunkValue::kInt32:  parameter.WriteInt32 (saved.asInt32); break;
            case ChunkValue::kBool:   parameter.WriteBool (saved.asBool); break;
            case ChunkValue::kDouble: parameter.WriteDouble (saved.asDouble); break;
            case ChunkValue::kText:   parameter.WriteText (saved.asText); break;
            case ChunkValue::kNone:   break;
        }

        return true;
    });

    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::ChunkMatchesState (const AAX_SPlugInChunk* iChunk, AAX_CBoolean* oIsEqual) const
{
    if (iChunk == nullptr || oIsEqual == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    if (iChunk->fChunkID != cControlsChunkID)
    {
        *oIsEqual = 1;
        return AAX_SUCCESS;
    }

    *oIsEqual = 0;
    mControlsChunkParser.LoadChunk (iChunk);

    int32_t count = 0;
    GetParameterCount (&count);

    // Floats and doubles compare at single precision, texts byte for byte; a parameter that
    // answers no value question matches. The first difference ends the walk.
    bool matches = true;

    ForEachChunkedParameter (mParameterManager, mChunkExcludedIds, count, kMatchParameterCheckLine,
                             [&] (const AAX_IParameter& parameter, AAX_CParamID id)
    {
        const ChunkValue current = ReadChunkValue (parameter);
        const ChunkValue saved = FindSavedValue (mControlsChunkParser, id, current.kind);

        switch (current.kind)
        {
            case ChunkValue::kFloat:  matches = saved.kind == current.kind && saved.asFloat == current.asFloat; break;
            case ChunkValue::kInt32:  matches = saved.kind == current.kind && saved.asInt32 == current.asInt32; break;
            case ChunkValue::kBool:   matches = saved.kind == current.kind && saved.asBool == current.asBool; break;
            case ChunkValue::kDouble: matches = saved.kind == current.kind
                                                 && saved.asFloat == static_cast<float> (current.asDouble); break;
            case ChunkValue::kText:   matches = saved.kind == current.kind
                                                 && saved.asText.Length() == current.asText.Length()
                                                 && std::memcmp (saved.asText.Get(), current.asText.Get(),
                                                                 current.asText.Length()) == 0; break;
            case ChunkValue::kNone:   matches = true; break;
        }

        return matches;
    });

    *oIsEqual = matches ? 1 : 0;
    return AAX_SUCCESS;
}

//==============================================================================
// Operations without behaviour of their own.

AAX_Result AAX_CEffectParameters::InterfaceSlot28()
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::InterfaceSlot40()  { return AAX_SUCCESS; }
AAX_Result AAX_CEffectParameters::InterfaceSlot43()  { return AAX_SUCCESS; }
AAX_Result AAX_CEffectParameters::InterfaceSlot44()  { return AAX_SUCCESS; }
AAX_Result AAX_CEffectParameters::InterfaceSlot45()  { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::InterfaceSlot46()  { return AAX_SUCCESS; }
AAX_Result AAX_CEffectParameters::InterfaceSlot47()  { return AAX_SUCCESS; }

AAX_Result AAX_CEffectParameters::GetCurveData (AAX_CTypeID, const float*, uint32_t, float*) const
{
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_CEffectParameters::ReportZero42 (int32_t, int32_t, int32_t, int32_t* oValue) const
{
    if (oValue != nullptr)
        *oValue = 0;

    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetCurveDataMeterIds (AAX_CTypeID, uint32_t*, uint32_t*) const
{
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_CEffectParameters::GetCurveDataDisplayRange (AAX_CTypeID, float*, float*, float*, float*) const
{
    return AAX_ERROR_UNIMPLEMENTED;
}

//==============================================================================
// Page tables.

AAX_Result AAX_CEffectParameters::PreparePageTable (int32_t iValue1, int32_t iValue2, const void*, IACFUnknown* iPageTable)
{
    // The wrapper asks the host object for both page-table interfaces and releases them.
    AAX_VPageTable pageTable (iPageTable);

    if (! pageTable.HasPageTable())
        return AAX_SUCCESS;

    return OnPageTable (iValue1, iValue2, pageTable);
}

AAX_Result AAX_CEffectParameters::OnPageTable (int32_t, int32_t, AAX_IPageTable&)
{
    return AAX_ERROR_UNIMPLEMENTED;
}
