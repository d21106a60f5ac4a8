// The operations of AAX_CEffectParameters that the host calls on one parameter, by identifier
// or by index: queries, values and gestures.
#include "AAX_CEffectParameters.h"

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

namespace
{
    // Only the first 255 bytes of a name are split into short forms; a line cut by this limit
    // competes with its shortened length.
    constexpr size_t kLongestShortName = 255;   // bytes of a name searched for short forms

    // v + delta limited to 0..1; a NaN passes through.
    double Nudged (double iValue, double iDelta)
    {
        // Example: 0.9 + 0.2 gives 1.0 and 0.1 - 0.3 gives 0.0. A NaN sum fails both comparisons
        // and is returned unchanged.
        double x = iValue + iDelta;

        if (x > 1.0)
            x = 1.0;
        else if (x < 0.0)
            x = 0.0;

        return x;
    }

    // Looks up the registered parameter the host names and hands it to iUse; an unregistered
    // identifier answers AAX_ERROR_INVALID_PARAMETER_ID without calling iUse. iUse returns the
    // result, or nothing for AAX_SUCCESS.
    template <class Use>
    AAX_Result WithParameter (const AAX_CParameterRegistry& iRegistry, AAX_CParamID iParameterID, Use&& iUse)
    {
        // Every identifier-based operation below goes through this look-up, so an unknown
        // identifier never reaches a parameter.
        AAX_IParameter* const parameter = iRegistry.GetParameterByID (iParameterID);

        if (parameter == nullptr)
            return AAX_ERROR_INVALID_PARAMETER_ID;

        // A lambda that returns void counts as success; a lambda that returns AAX_Result decides
        // the answer itself.
        if constexpr (std::is_void_v<decltype (iUse (*parameter))>)
        {
            iUse (*parameter);
            return AAX_SUCCESS;
        }
        else
        {
            return iUse (*parameter);
        }
    }

    // As above for an operation that answers through an out-pointer, checked after the look-up:
    // a null one answers iNullOut. iUse receives the parameter and the out value.
    template <class Out, class Use>
    AAX_Result WithParameter (const AAX_CParameterRegistry& iRegistry, AAX_CParamID iParameterID, Out* oOut, Use&& iUse,
                              AAX_Result iNullOut = AAX_ERROR_NULL_ARGUMENT)
    {
        // The out-pointer is checked inside the look-up, so an unknown identifier with a null
        // out-pointer answers AAX_ERROR_INVALID_PARAMETER_ID, not iNullOut.
        return WithParameter (iRegistry, iParameterID, [&] (AAX_IParameter& parameter) -> AAX_Result
        {
            if (oOut == nullptr)
                return iNullOut;

            if constexpr (std::is_void_v<decltype (iUse (parameter, *oOut))>)
            {
                iUse (parameter, *oOut);
                return AAX_SUCCESS;
            }
            else
            {
                return iUse (parameter, *oOut);
            }
        });
    }
}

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

    // Answers the default bypass identifier only when a parameter is registered under it, and
    // empty text otherwise; the call succeeds either way.
    oIdentifier->Set (mParameterManager.GetParameterByID (cDefaultMasterBypassID) != nullptr ? cDefaultMasterBypassID : "");
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::IsParameterAutomatable (AAX_CParamID iParameterID, AAX_CBoolean* oAutomatable) const
{
    if (oAutomatable == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *oAutomatable = 0;
    // *oAutomatable was zeroed first, so an unknown identifier leaves it at 0 along with the
    // error.
    return WithParameter (mParameterManager, iParameterID,
                          [&] (const AAX_IParameter& parameter) { *oAutomatable = parameter.IsAutomatable() ? 1 : 0; });
}

AAX_Result AAX_CEffectParameters::GetParameterNumberOfSteps (AAX_CParamID iParameterID, int32_t* oNumSteps) const
{
    return WithParameter (mParameterManager, iParameterID, oNumSteps,
                          [] (const AAX_IParameter& parameter, int32_t& oSteps) -> AAX_Result
    {
        const uint32_t steps = parameter.GetNumberOfSteps();

        // A count above 2147483647 cannot be reported as int32_t; in that case *oNumSteps is left
        // untouched.
        if (steps > static_cast<uint32_t> (std::numeric_limits<int32_t>::max()))
            return AAX_ERROR_SIGNED_INT_OVERFLOW;

        oSteps = static_cast<int32_t> (steps);
        return AAX_SUCCESS;
    });
}

AAX_Result AAX_CEffectParameters::GetParameterName (AAX_CParamID iParameterID, AAX_IString* oName) const
{
    if (oName == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    // An unknown identifier still succeeds, with an empty name.
    if (const AAX_IParameter* parameter = mParameterManager.GetParameterByID (iParameterID))
        oName->AssignString (parameter->Name());
    else
        oName->AssignChars ("");

    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterNameOfLength (AAX_CParamID iParameterID, AAX_IString* oName,
                                                            int32_t iNameLength) const
{
    // A null output answers a string-conversion error here, unlike the null-argument answer of the
    // neighbouring getters.
    if (oName == nullptr)
        return AAX_ERROR_INVALID_STRING_CONVERSION;

    const AAX_IParameter* parameter = mParameterManager.GetParameterByID (iParameterID);

    if (parameter == nullptr)
    {
        // As in GetParameterName, an unknown identifier gives an empty name and success.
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

        // The strict > keeps the first of several equal-length lines, and comparing in int64_t
        // makes a negative limit reject every line. Example: "Frequency\nFreq\nF" with a limit of
        // 5 picks "Freq", since 9 exceeds 5 and 1 is not longer than 4.
        if (length > best && static_cast<int64_t> (length) <= static_cast<int64_t> (iNameLength))
        {
            oName->Set (searched.substr (start, length).c_str());
            best = length;
        }

        if (newline == std::string::npos)
            break;

        start = newline + 1;
    }

    // An empty name never enters the loop, so oName is left as it was. A zero-length line never
    // wins, because best starts at 0.
    if (best > 0 || ! anyLine)
        return AAX_SUCCESS;

    // When no line fits, the whole name, not the 255-byte prefix, is cut to the limit: "Frequency"
    // with a limit of 3 gives "Fre", and a limit below 1 gives empty text.
    if (iNameLength < 1)
        oName->Set ("");
    else
        oName->Set (whole.substr (0, static_cast<size_t> (iNameLength)).c_str());

    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterDefaultNormalizedValue (AAX_CParamID iParameterID, double* oValue) const
{
    return WithParameter (mParameterManager, iParameterID, oValue,
                          [] (const AAX_IParameter& parameter, double& oDefault) { oDefault = parameter.GetNormalizedDefaultValue(); });
}

AAX_Result AAX_CEffectParameters::SetParameterDefaultNormalized (AAX_CParamID iParameterID, double iValue)
{
    return WithParameter (mParameterManager, iParameterID,
                          [=] (AAX_IParameter& parameter) { parameter.SetNormalizedDefaultValue (iValue); });
}

AAX_Result AAX_CEffectParameters::GetParameterControlType (AAX_CParamID iParameterID, int32_t* oControlType) const
{
    return WithParameter (mParameterManager, iParameterID, oControlType,
                          [] (const AAX_IParameter& parameter, int32_t& oType) { oType = static_cast<int32_t> (parameter.GetType()); });
}

AAX_Result AAX_CEffectParameters::GetParameterOrientation (AAX_CParamID iParameterID,
                                                           AAX_EParameterOrientation* oOrientation) const
{
    return WithParameter (mParameterManager, iParameterID, oOrientation,
                          [] (const AAX_IParameter& parameter, AAX_EParameterOrientation& oValue) { oValue = parameter.GetOrientation(); });
}

AAX_Result AAX_CEffectParameters::FindParameter (AAX_CParamID iParameterID, AAX_IParameter** oParameter) const
{
    if (oParameter == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *oParameter = mParameterManager.GetParameterByID (iParameterID);
    // *oParameter is written either way, so an unknown identifier leaves it null.
    return *oParameter != nullptr ? AAX_SUCCESS : AAX_ERROR_INVALID_PARAMETER_ID;
}

AAX_Result AAX_CEffectParameters::GetParameterIndex (AAX_CParamID iParameterID, int32_t* oControlIndex) const
{
    if (oControlIndex == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *oControlIndex = mParameterManager.IndexOfId (iParameterID);
    // The index is stored even when negative; any negative value from IndexOfId means the
    // identifier was not found.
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

    // An out-of-range index clears the output before answering the error.
    oParameterID->AssignChars ("");
    return AAX_ERROR_INVALID_PARAMETER_ID;
}

AAX_Result AAX_CEffectParameters::GetParameterValueDetail (AAX_CParamID, int32_t, int32_t* oValue) const
{
    if (oValue != nullptr)
        *oValue = 0;

    // Not supported: *oValue is zeroed when given, and the answer is always
    // AAX_ERROR_UNIMPLEMENTED.
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_CEffectParameters::GetParameterValueFromString (AAX_CParamID iParameterID, double* oValue,
                                                               const AAX_IString& iValueString) const
{
    return WithParameter (mParameterManager, iParameterID, oValue,
                          [&] (const AAX_IParameter& parameter, double& oNormalized) -> AAX_Result
    {
        // The host's text is copied into an AAX_CString, with a null Get() becoming empty, before
        // the parameter converts it.
        const AAX_CString text (iValueString.Get());
        double value = 0.0;

        // When the conversion fails, *oValue keeps whatever it held.
        if (! parameter.NormalizedFromText (text, &value))
            return AAX_ERROR_INVALID_STRING_CONVERSION;

        oNormalized = value;
        return AAX_SUCCESS;
    });
}

AAX_Result AAX_CEffectParameters::GetParameterStringFromValue (AAX_CParamID iParameterID, double iValue,
                                                               AAX_IString* oValueString, int32_t iMaxLength) const
{
    // A null oValueString answers AAX_ERROR_INVALID_STRING_CONVERSION, which is passed as the last
    // argument.
    return WithParameter (mParameterManager, iParameterID, oValueString,
                          [=] (const AAX_IParameter& parameter, AAX_IString& oText) -> AAX_Result
    {
        AAX_CString text;

        // The parameter formats the value within iMaxLength into a local string, which is copied
        // out only on success, so a failure leaves oText unchanged.
        if (! parameter.TextFromNormalizedLimited (iValue, iMaxLength, &text))
            return AAX_ERROR_INVALID_STRING_CONVERSION;

        oText.AssignString (text);
        return AAX_SUCCESS;
    }, AAX_ERROR_INVALID_STRING_CONVERSION);
}

AAX_Result AAX_CEffectParameters::GetParameterValueText (AAX_CParamID iParameterID, AAX_IString* oValueString,
                                                         int32_t iMaxLength) const
{
    return WithParameter (mParameterManager, iParameterID, oValueString,
                          [=] (const AAX_IParameter& parameter, AAX_IString& oText)
    {
        AAX_CString text;
        // The formatting result is not examined, so any registered parameter answers success with
        // whatever text it produced.
        parameter.GetValueTextLimited (iMaxLength, &text);
        oText.AssignString (text);
    });
}

//==============================================================================
// Parameter values.

AAX_Result AAX_CEffectParameters::GetParameterNormalizedValue (AAX_CParamID iParameterID, double* oValuePtr) const
{
    return WithParameter (mParameterManager, iParameterID, oValuePtr,
                          [] (const AAX_IParameter& parameter, double& oValue) { oValue = parameter.GetNormalized(); });
}

AAX_Result AAX_CEffectParameters::SetParameterNormalizedValue (AAX_CParamID iParameterID, double iValue)
{
    // This path calls SetNormalized only: unlike UpdateParameterNormalizedValue, it neither marks
    // the parameter dirty nor counts a plug-in change.
    return WithParameter (mParameterManager, iParameterID, [=] (AAX_IParameter& parameter) { parameter.SetNormalized (iValue); });
}

AAX_Result AAX_CEffectParameters::SetParameterNormalizedRelative (AAX_CParamID iParameterID, double iValue)
{
    // Reads, nudges and sets: 0.8 with a delta of 0.5 is set to 1.0. A failed read, such as one
    // for an unknown identifier, is returned before anything changes.
    double current = 0.0;
    const AAX_Result result = GetParameterNormalizedValue (iParameterID, &current);

    if (result != AAX_SUCCESS)
        return result;

    return SetParameterNormalizedValue (iParameterID, Nudged (current, iValue));
}

AAX_Result AAX_CEffectParameters::TouchParameter (AAX_CParamID iParameterID)
{
    // Host touch and release map to the parameter's gesture begin and end; nothing here checks
    // that the two are paired.
    return WithParameter (mParameterManager, iParameterID, [] (AAX_IParameter& parameter) { parameter.BeginGesture(); });
}

AAX_Result AAX_CEffectParameters::ReleaseParameter (AAX_CParamID iParameterID)
{
    return WithParameter (mParameterManager, iParameterID, [] (AAX_IParameter& parameter) { parameter.EndGesture(); });
}

AAX_Result AAX_CEffectParameters::UpdateParameterNormalizedValue (AAX_CParamID iParameterID, double iValue, AAX_EUpdateSource)
{
    return WithParameter (mParameterManager, iParameterID, [&] (AAX_IParameter& parameter)
    {
        // The old value is read before ApplyNormalized, so the change test below can compare
        // against it.
        const double previous = parameter.GetNormalized();
        parameter.ApplyNormalized (iValue);
        // The dirty mark's answer becomes the call's result, but by then the value is already
        // applied and the change count still moves.
        const AAX_Result result = mPacketDispatcher.MarkParameterDirty (iParameterID);

        // Compared with the requested value, not with what the parameter stored.
        if (previous != iValue || std::isnan (previous) || std::isnan (iValue))
            ++mNumPlugInChanges;

        return result;
    });
}

AAX_Result AAX_CEffectParameters::ApplyHostParameterDelta (AAX_CParamID iParameterID, double iDelta)
{
    // Works like SetParameterNormalizedRelative, but goes through UpdateParameterNormalizedValue,
    // so the parameter is marked dirty and the step may count as a plug-in change: 0.3 with -0.5
    // becomes 0.0.
    double current = 0.0;
    const AAX_Result result = GetParameterNormalizedValue (iParameterID, &current);

    if (result != AAX_SUCCESS)
        return result;

    return UpdateParameterNormalizedValue (iParameterID, Nudged (current, iDelta), AAX_eUpdateSource_Unspecified);
}

