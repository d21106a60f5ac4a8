// AAX_CEffectParameters: parameters, chunks, packets and host wrappers of an effect. Its
// interface queries live in AAX_ObjectInterfaces.cpp.
#include "AAX_CEffectParameters.h"

#include <cmath>
#include <cstring>
#include <limits>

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
    constexpr size_t      kLongestShortName    = 255;           // bytes of a name searched for short forms

    // An entry of the loaded chunk, or null when the name is absent.
    const AAX_CChunkDataValue* FindEntry (AAX_CChunkDataParser& ioParser, AAX_CParamID iParameterID)
    {
        const int32_t index = ioParser.FindIndex (AAX_CString (iParameterID));

        if (index < 0)
            return nullptr;

        return &ioParser.GetEntries()[static_cast<size_t> (index)];
    }

    // A double entry that is not a number counts as absent: a damaged chunk must not hand the
    // parameter a value no taper can constrain.
    bool EntryDouble (const AAX_CChunkDataValue* iEntry, double* oValue)
    {
        if (iEntry == nullptr || iEntry->mDataType != AAX_CChunkDataValue::kDouble)
            return false;

        double value = 0.0;
        std::memcpy (&value, &iEntry->mValue, sizeof (double));

        if (std::isnan (value))
            return false;

        *oValue = value;
        return true;
    }

    bool EntryInt32 (const AAX_CChunkDataValue* iEntry, int32_t* oValue)
    {
        if (iEntry == nullptr || iEntry->mDataType != AAX_CChunkDataValue::kInt32)
            return false;

        *oValue = static_cast<int32_t> (static_cast<uint32_t> (iEntry->mValue & 0xFFFFFFFFu));
        return true;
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
// Parameter queries.

AAX_Result AAX_CEffectParameters::GetParameterCount (int32_t* oNumControls) const
{
    if (oNumControls == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *oNumControls = mParameterManager.NumParameters();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetBypassParameterId (AAX_IString* oIdentifier) const
{
    if (oIdentifier == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    oIdentifier->Set (mParameterManager.GetParameterByID (cDefaultMasterBypassID) != nullptr ? cDefaultMasterBypassID : "");
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::IsParameterAutomatable (AAX_CParamID iParameterID, AAX_CBoolean* oAutomatable) const
{
    if (oAutomatable == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *oAutomatable = 0;
    const AAX_IParameter* parameter = mParameterManager.GetParameterByID (iParameterID);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    *oAutomatable = parameter->IsAutomatable() ? 1 : 0;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterNumberOfSteps (AAX_CParamID iParameterID, int32_t* oNumSteps) const
{
    const AAX_IParameter* parameter = mParameterManager.GetParameterByID (iParameterID);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    if (oNumSteps == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    const uint32_t steps = parameter->GetNumberOfSteps();

    if (steps > static_cast<uint32_t> (std::numeric_limits<int32_t>::max()))
        return AAX_ERROR_SIGNED_INT_OVERFLOW;

    *oNumSteps = static_cast<int32_t> (steps);
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterName (AAX_CParamID iParameterID, AAX_IString* oName) const
{
    if (oName == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    if (const AAX_IParameter* parameter = mParameterManager.GetParameterByID (iParameterID))
        oName->AssignString (parameter->Name());
    else
        oName->AssignChars ("");

    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterNameOfLength (AAX_CParamID iParameterID, AAX_IString* oName,
                                                            int32_t iNameLength) const
{
    if (oName == nullptr)
        return AAX_ERROR_INVALID_STRING_CONVERSION;

    const AAX_IParameter* parameter = mParameterManager.GetParameterByID (iParameterID);

    if (parameter == nullptr)
    {
        oName->Set ("");
        return AAX_SUCCESS;
    }

    const AAX_CString& name = parameter->GetNameForLength (iNameLength);
    const std::string  whole (name.Get(), name.Length());
    const std::string  searched = whole.substr (0, kLongestShortName);

    // The name's lines are its alternative forms: the longest one that fits wins, the first
    // of equal length.
    size_t best = 0;
    bool   anyLine = false;
    size_t start = 0;

    while (start < searched.size())
    {
        const size_t newline = searched.find ('\n', start);
        const size_t end = newline == std::string::npos ? searched.size() : newline;
        const size_t length = end - start;
        anyLine = true;

        if (length > best && static_cast<int64_t> (length) <= static_cast<int64_t> (iNameLength))
        {
            oName->Set (searched.substr (start, length).c_str());
            best = length;
        }

        if (newline == std::string::npos)
            break;

        start = newline + 1;
    }

    if (best > 0 || ! anyLine)
        return AAX_SUCCESS;

    if (iNameLength < 1)
        oName->Set ("");
    else
        oName->Set (whole.substr (0, static_cast<size_t> (iNameLength)).c_str());

    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterDefaultNormalizedValue (AAX_CParamID iParameterID, double* oValue) const
{
    const AAX_IParameter* parameter = mParameterManager.GetParameterByID (iParameterID);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    if (oValue == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *oValue = parameter->GetNormalizedDefaultValue();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::SetParameterDefaultNormalized (AAX_CParamID iParameterID, double iValue)
{
    AAX_IParameter* parameter = mParameterManager.GetParameterByID (iParameterID);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    parameter->SetNormalizedDefaultValue (iValue);
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterControlType (AAX_CParamID iParameterID, int32_t* oControlType) const
{
    const AAX_IParameter* parameter = mParameterManager.GetParameterByID (iParameterID);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    if (oControlType == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *oControlType = static_cast<int32_t> (parameter->GetType());
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterOrientation (AAX_CParamID iParameterID, AAX_EParameterOrientation* oOrientation) const
{
    const AAX_IParameter* parameter = mParameterManager.GetParameterByID (iParameterID);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    if (oOrientation == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *oOrientation = parameter->GetOrientation();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::FindParameter (AAX_CParamID iParameterID, AAX_IParameter** oParameter) const
{
    if (oParameter == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *oParameter = mParameterManager.GetParameterByID (iParameterID);
    return *oParameter != nullptr ? AAX_SUCCESS : AAX_ERROR_INVALID_PARAMETER_ID;
}

AAX_Result AAX_CEffectParameters::GetParameterIndex (AAX_CParamID iParameterID, int32_t* oControlIndex) const
{
    if (oControlIndex == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *oControlIndex = mParameterManager.IndexOfId (iParameterID);
    return *oControlIndex < 0 ? AAX_ERROR_INVALID_PARAMETER_ID : AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterIdAtIndex (int32_t iControlIndex, AAX_IString* oParameterID) const
{
    if (oParameterID == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    if (const AAX_IParameter* parameter = mParameterManager.GetParameter (iControlIndex))
    {
        oParameterID->AssignChars (parameter->GetIdentifier());
        return AAX_SUCCESS;
    }

    oParameterID->AssignChars ("");
    return AAX_ERROR_INVALID_PARAMETER_ID;
}

AAX_Result AAX_CEffectParameters::GetParameterValueDetail (AAX_CParamID, int32_t, int32_t* oValue) const
{
    if (oValue != nullptr)
        *oValue = 0;

    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_CEffectParameters::GetParameterValueFromString (AAX_CParamID iParameterID, double* oValue,
                                                               const AAX_IString& iValueString) const
{
    const AAX_IParameter* parameter = mParameterManager.GetParameterByID (iParameterID);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    if (oValue == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    const AAX_CString text (iValueString.Get());
    double value = 0.0;

    if (! parameter->NormalizedFromText (text, &value))
        return AAX_ERROR_INVALID_STRING_CONVERSION;

    *oValue = value;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterStringFromValue (AAX_CParamID iParameterID, double iValue,
                                                               AAX_IString* oValueString, int32_t iMaxLength) const
{
    const AAX_IParameter* parameter = mParameterManager.GetParameterByID (iParameterID);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    AAX_CString text;

    if (oValueString == nullptr || ! parameter->TextFromNormalizedLimited (iValue, iMaxLength, &text))
        return AAX_ERROR_INVALID_STRING_CONVERSION;

    oValueString->AssignString (text);
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterValueText (AAX_CParamID iParameterID, AAX_IString* oValueString,
                                                         int32_t iMaxLength) const
{
    const AAX_IParameter* parameter = mParameterManager.GetParameterByID (iParameterID);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    if (oValueString == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    AAX_CString text;
    parameter->GetValueTextLimited (iMaxLength, &text);
    oValueString->AssignString (text);
    return AAX_SUCCESS;
}

//==============================================================================
// Parameter values.

AAX_Result AAX_CEffectParameters::GetParameterNormalizedValue (AAX_CParamID iParameterID, double* oValuePtr) const
{
    const AAX_IParameter* parameter = mParameterManager.GetParameterByID (iParameterID);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    if (oValuePtr == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *oValuePtr = parameter->GetNormalized();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::SetParameterNormalizedValue (AAX_CParamID iParameterID, double iValue)
{
    AAX_IParameter* parameter = mParameterManager.GetParameterByID (iParameterID);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    parameter->SetNormalized (iValue);
    return AAX_SUCCESS;
}

namespace
{
    // v + delta limited to 0..1; a NaN passes through.
    double Nudged (double iValue, double iDelta)
    {
        double x = iValue + iDelta;

        if (x > 1.0)
            x = 1.0;
        else if (x < 0.0)
            x = 0.0;

        return x;
    }
}

AAX_Result AAX_CEffectParameters::SetParameterNormalizedRelative (AAX_CParamID iParameterID, double iValue)
{
    double current = 0.0;
    const AAX_Result result = GetParameterNormalizedValue (iParameterID, &current);

    if (result != AAX_SUCCESS)
        return result;

    return SetParameterNormalizedValue (iParameterID, Nudged (current, iValue));
}

AAX_Result AAX_CEffectParameters::TouchParameter (AAX_CParamID iParameterID)
{
    AAX_IParameter* parameter = mParameterManager.GetParameterByID (iParameterID);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    parameter->BeginGesture();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::ReleaseParameter (AAX_CParamID iParameterID)
{
    AAX_IParameter* parameter = mParameterManager.GetParameterByID (iParameterID);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    parameter->EndGesture();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::InterfaceSlot28()
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::UpdateParameterNormalizedValue (AAX_CParamID iParameterID, double iValue, AAX_EUpdateSource)
{
    AAX_IParameter* parameter = mParameterManager.GetParameterByID (iParameterID);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    const double previous = parameter->GetNormalized();
    parameter->ApplyNormalized (iValue);
    const AAX_Result result = mPacketDispatcher.MarkParameterDirty (iParameterID);

    // Compared with the requested value, not with what the parameter stored.
    if (previous != iValue || std::isnan (previous) || std::isnan (iValue))
        ++mNumPlugInChanges;

    return result;
}

AAX_Result AAX_CEffectParameters::ApplyHostParameterDelta (AAX_CParamID iParameterID, double iDelta)
{
    double current = 0.0;
    const AAX_Result result = GetParameterNormalizedValue (iParameterID, &current);

    if (result != AAX_SUCCESS)
        return result;

    return UpdateParameterNormalizedValue (iParameterID, Nudged (current, iDelta), AAX_eUpdateSource_Unspecified);
}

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

    for (int32_t i = 0; i < count; ++i)
    {
        const AAX_IParameter* parameter = mParameterManager.GetParameter (i);

        if (parameter == nullptr)
        {
            ReportAssertion (__FILE__, kBuildParameterCheckLine, "NULL != parameter");
            continue;
        }

        const AAX_CParamID id = parameter->GetIdentifier();

        if (mChunkExcludedIds.count (id) != 0)
            continue;

        float   floatValue = 0.0f;
        int32_t intValue = 0;
        bool    boolValue = false;
        double  doubleValue = 0.0;
        AAX_CString text;

        if (parameter->ReadFloat (&floatValue))
            mControlsChunkParser.AddDouble (id, static_cast<double> (floatValue));
        else if (parameter->ReadInt32 (&intValue))
            mControlsChunkParser.AddInt32 (id, intValue);
        else if (parameter->ReadBool (&boolValue))
            mControlsChunkParser.AddInt32 (id, boolValue ? 1 : 0);
        else if (parameter->ReadDouble (&doubleValue))
            mControlsChunkParser.AddDouble (id, doubleValue);
        else if (parameter->ReadText (&text))
            mControlsChunkParser.AddString (id, text);
    }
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

    for (int32_t i = 0; i < count; ++i)
    {
        AAX_IParameter* parameter = mParameterManager.GetParameter (i);

        if (parameter == nullptr)
            continue;

        const AAX_CParamID id = parameter->GetIdentifier();

        if (mChunkExcludedIds.count (id) != 0)
            continue;

        float   floatValue = 0.0f;
        int32_t intValue = 0;
        bool    boolValue = false;
        double  doubleValue = 0.0;
        AAX_CString text;

        if (parameter->ReadFloat (&floatValue))
        {
            if (EntryDouble (FindEntry (mControlsChunkParser, id), &doubleValue))
                parameter->SetValueWithFloat (static_cast<float> (doubleValue));
        }
        else if (parameter->ReadInt32 (&intValue))
        {
            if (EntryInt32 (FindEntry (mControlsChunkParser, id), &intValue))
                parameter->WriteInt32 (intValue);
        }
        else if (parameter->ReadBool (&boolValue))
        {
            if (EntryInt32 (FindEntry (mControlsChunkParser, id), &intValue))
                parameter->WriteBool (intValue != 0);
        }
        else if (parameter->ReadDouble (&doubleValue))
        {
            if (EntryDouble (FindEntry (mControlsChunkParser, id), &doubleValue))
                parameter->WriteDouble (doubleValue);
        }
        else if (parameter->ReadText (&text))
        {
            if (mControlsChunkParser.FindString (id, &text))
                parameter->WriteText (text);
        }
    }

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

    if (count <= 0)
    {
        *oIsEqual = 1;
        return AAX_SUCCESS;
    }

    for (int32_t i = 0; i < count; ++i)
    {
        const AAX_IParameter* parameter = mParameterManager.GetParameter (i);

        if (parameter == nullptr)
        {
            ReportAssertion (__FILE__, kMatchParameterCheckLine, "NULL != parameter");
            continue;
        }

        const AAX_CParamID id = parameter->GetIdentifier();

        if (mChunkExcludedIds.count (id) != 0)
            continue;

        float   floatValue = 0.0f;
        int32_t intValue = 0;
        bool    boolValue = false;
        double  doubleValue = 0.0;
        AAX_CString text;

        double  savedDouble = 0.0;
        int32_t savedInt = 0;
        bool    matches = true;

        if (parameter->ReadFloat (&floatValue))
            matches = EntryDouble (FindEntry (mControlsChunkParser, id), &savedDouble)
                       && static_cast<float> (savedDouble) == floatValue;
        else if (parameter->ReadInt32 (&intValue))
            matches = EntryInt32 (FindEntry (mControlsChunkParser, id), &savedInt) && savedInt == intValue;
        else if (parameter->ReadBool (&boolValue))
            matches = EntryInt32 (FindEntry (mControlsChunkParser, id), &savedInt) && (savedInt != 0) == boolValue;
        else if (parameter->ReadDouble (&doubleValue))
            matches = EntryDouble (FindEntry (mControlsChunkParser, id), &savedDouble)
                       && static_cast<float> (savedDouble) == static_cast<float> (doubleValue);
        else if (parameter->ReadText (&text))
        {
            AAX_CString saved;
            matches = mControlsChunkParser.FindString (id, &saved)
                       && saved.Length() == text.Length()
                       && std::memcmp (saved.Get(), text.Get(), text.Length()) == 0;
        }

        if (! matches)
            return AAX_SUCCESS;
    }

    *oIsEqual = 1;
    return AAX_SUCCESS;
}

//==============================================================================
// Operations without behaviour of their own.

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
