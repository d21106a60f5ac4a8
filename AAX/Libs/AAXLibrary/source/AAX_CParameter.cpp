// AAX_CParameter and AAX_CParameterValue. Only the float instances exist (see the end of the file).
#include "AAX_CParameter.h"

#include <iterator>
#include <utility>

#include "AAX_Assert.h"
#include "AAX_IAutomationDelegate.h"

namespace
{
    // Line numbers the host's assertion reports carry for this file's checks.
    constexpr int32_t kIdentifierLengthCheckLine = 194;
    constexpr int32_t kDefaultStepsCheckLine     = 699;
    constexpr int32_t kStepCountCheckLine        = 834;

    // These are the starting step counts the constructor picks by control type: 2 for discrete,
    // 128 for continuous.
    constexpr uint32_t kDiscreteDefaultSteps   = 2;
    constexpr uint32_t kContinuousDefaultSteps = 128;

    // Formats a real value with iFormat. A value outside the taper's range answers false, its
    // text written all the same.
    template <typename T, class Format>
    bool FormatInRange (const AAX_ITaperDelegate<T>& iTaper, T iRealValue, Format&& iFormat)
    {
        if (! iFormat (iRealValue))
            return false;

        // NaN compares false both ways, so it counts as in range here.
        return ! (iRealValue > iTaper.GetMaximum() || iRealValue < iTaper.GetMinimum());
    }
}

//==============================================================================
template <typename T>
AAX_CParameterValue<T>::AAX_CParameterValue (AAX_CParamID iIdentifier, T iValue)
    : mValue (iValue)
{
    // Copies the identifier into the object's own fixed buffer, so the caller's string does not
    // need to outlive it.
    SetIdentifier (iIdentifier);
}

template <typename T>
void AAX_CParameterValue<T>::SetIdentifier (AAX_CParamID iIdentifier)
{
    // A null identifier counts as length 0 and yields an empty identifier.
    size_t length = 0;

    if (iIdentifier != nullptr)
        while (iIdentifier[length] != 0)
            ++length;

    // An identifier that is too long is reported and cut to the buffer size minus one, which
    // leaves room for the terminator; one exactly as long as the buffer is cut as well.
    if (! (length < eParemeterDefaultMaxIdentifierSize))
    {
        ReportAssertion (__FILE__, kIdentifierLengthCheckLine, "len < eParemeterDefaultMaxIdentifierSize");
        length = eParemeterDefaultMaxIdentifierSize - 1;
    }

    for (size_t i = 0; i < length; ++i)
        mIdentifier[i] = iIdentifier[i];

    mIdentifier[length] = 0;
}

template <typename T>
AAX_CParameterValue<T>* AAX_CParameterValue<T>::Copy() const
{
    // Copies the identifier and value into a new object that the caller must delete.
    return new AAX_CParameterValue (mIdentifier, mValue);
}

template <typename T> AAX_CParamID AAX_CParameterValue<T>::GetIdentifier() const { return mIdentifier; }

// The value holds a float: it answers only the float question; the others answer false and
// leave their out untouched.
template <typename T> bool AAX_CParameterValue<T>::ReadBool (bool*) const { return false; }
template <typename T> bool AAX_CParameterValue<T>::ReadInt32 (int32_t*) const { return false; }

template <typename T>
bool AAX_CParameterValue<T>::ReadFloat (float* oValue) const
{
    // A null out pointer makes the method return false without writing anything.
    if (oValue == nullptr)
        return false;

    *oValue = mValue;
    return true;
}

template <typename T> bool AAX_CParameterValue<T>::ReadDouble (double*) const { return false; }
template <typename T> bool AAX_CParameterValue<T>::ReadText (AAX_IString*) const { return false; }

//==============================================================================
template <typename T>
AAX_CParameter<T>::AAX_CParameter (AAX_CParamID iIdentifier, const AAX_IString& iName, T iDefaultValue,
                                   const AAX_ITaperDelegate<T>& iTaperDelegate,
                                   const AAX_IDisplayDelegate<T>& iDisplayDelegate, bool iAutomatable)
    : mName (iName),
      mAutomatable (iAutomatable),
      mNumSteps (0),
      mControlType (AAX_eParameterType_Continuous),
      mOrientation (0),
      mTaperDelegate (iTaperDelegate.Copy()),
      mDisplayDelegate (iDisplayDelegate.Copy()),
      mAutomationDelegate (nullptr),
      mNeedNotify (true),
      mValue (iIdentifier, T()),
      mDefaultValue (iDefaultValue)
{
    // The step count follows the control type until someone sets one.
    if (mNumSteps == 0)
    {
        // mNumSteps and mControlType were just set to 0 and continuous, so this always takes the
        // continuous case and starts at 128 steps; a later SetType does not change the count.
        switch (mControlType)
        {
            case AAX_eParameterType_Discrete:   SetNumberOfSteps (kDiscreteDefaultSteps);   break;
            case AAX_eParameterType_Continuous: SetNumberOfSteps (kContinuousDefaultSteps); break;
            default:                            ReportAssertion (__FILE__, kDefaultStepsCheckLine, "0"); break;
        }
    }

    // No automation is attached yet: the default (through the taper) is stored without a report.
    SetRealValue (mDefaultValue);
}

template <typename T>
AAX_CParameter<T>::~AAX_CParameter()
{
    // Unregisters under the identifier while it is still valid; the automation delegate is not
    // owned here and is not deleted.
    if (mAutomationDelegate != nullptr)
        mAutomationDelegate->UnregisterControl (GetIdentifier());

    // Both delegates are copies made in the constructor, so the parameter owns them and deletes
    // them.
    delete mTaperDelegate;
    delete mDisplayDelegate;
}

template <typename T>
AAX_IParameterValue* AAX_CParameter<T>::CopyValue() const
{
    // Returns a new snapshot, owned by the caller, holding the identifier and the current real
    // value.
    return new AAX_CParameterValue<T> (GetIdentifier(), mValue.GetValue());
}

template <typename T> AAX_CParamID AAX_CParameter<T>::GetIdentifier() const { return mValue.GetIdentifier(); }

//==============================================================================
template <typename T> void AAX_CParameter<T>::SetName (const AAX_CString& iName) { mName = iName; }
template <typename T> const AAX_CString& AAX_CParameter<T>::Name() const { return mName; }

template <typename T>
void AAX_CParameter<T>::AddShortenedName (const char* iName)
{
    // Names are keyed by their length, so a second name of the same length replaces the first.
    AAX_CString name (iName);
    const uint32_t length = name.Length();
    mShortNames[length] = std::move (name);
}

template <typename T>
const AAX_CString& AAX_CParameter<T>::GetNameForLength (int32_t iLength) const
{
    // A request at least as long as the full name gets the full name; both sides are widened to 64
    // bits so that a negative length compares as negative instead of wrapping to a huge unsigned
    // number.
    if (static_cast<int64_t> (iLength) >= static_cast<int64_t> (mName.Length()))
        return mName;

    // A negative length, or having no short names, falls back to the full name.
    if (mShortNames.empty() || iLength < 0)
        return mName;

    // The longest short name that fits; when none fits, the shortest one.
    auto fitting = mShortNames.upper_bound (static_cast<uint32_t> (iLength));

    // Example with short names of lengths 3 and 5: a limit of 4 finds 5, and its predecessor, the
    // length-3 name, is returned; a limit of 2 finds 3 at the start, and that shortest name is
    // returned even though it is longer than the limit.
    if (fitting == mShortNames.begin())
        return fitting->second;

    return std::prev (fitting)->second;
}

template <typename T> void AAX_CParameter<T>::ClearShortNames() { mShortNames.clear(); }

//==============================================================================
template <typename T> bool AAX_CParameter<T>::IsAutomatable() const { return mAutomatable; }

template <typename T>
void AAX_CParameter<T>::AttachAutomation (AAX_IAutomationDelegate* iAutomationDelegate)
{
    // Any earlier delegate is left first, so the control is registered with only one delegate at a
    // time; passing null simply detaches.
    if (mAutomationDelegate != nullptr)
        mAutomationDelegate->UnregisterControl (GetIdentifier());

    mAutomationDelegate = iAutomationDelegate;

    if (mAutomationDelegate != nullptr)
        mAutomationDelegate->RegisterControl (GetIdentifier());
}

template <typename T>
void AAX_CParameter<T>::BeginGesture()
{
    if (mAutomationDelegate != nullptr)
        mAutomationDelegate->RequestTouch (GetIdentifier());
}

template <typename T>
void AAX_CParameter<T>::EndGesture()
{
    if (mAutomationDelegate != nullptr)
        mAutomationDelegate->RequestRelease (GetIdentifier());
}

//==============================================================================
template <typename T>
void AAX_CParameter<T>::SetNormalized (double iNormalizedValue)
{
    // With the linear taper, ToRealValue clamps, so inputs outside 0 to 1 land on one of the
    // bounds.
    SetRealValue (mTaperDelegate->ToRealValue (iNormalizedValue));
}

template <typename T>
double AAX_CParameter<T>::GetNormalized() const
{
    return mTaperDelegate->ToNormalizedValue (mValue.GetValue());
}

template <typename T>
void AAX_CParameter<T>::SetNormalizedDefaultValue (double iNormalizedDefault)
{
    // Setting the default involves no automation and no notification; it only changes what
    // ResetToDefault and GetNormalizedDefaultValue use.
    mDefaultValue = mTaperDelegate->Clamp (mTaperDelegate->ToRealValue (iNormalizedDefault));
}

template <typename T>
double AAX_CParameter<T>::GetNormalizedDefaultValue() const
{
    return mTaperDelegate->ToNormalizedValue (mDefaultValue);
}

template <typename T> void AAX_CParameter<T>::ResetToDefault() { SetRealValue (mDefaultValue); }

template <typename T>
void AAX_CParameter<T>::SetRealValue (T iRealValue)
{
    // In the linear case the taper clamps before normalizing, so an out-of-range value is sent as
    // 0 or 1.
    const double normalized = mTaperDelegate->ToNormalizedValue (iRealValue);

    // With automation attached, nothing is stored here; the request is wrapped in a touch and
    // release pair.
    if (mAutomationDelegate != nullptr)
    {
        // The host answers through the effect's parameter update, which calls ApplyNormalized.
        BeginGesture();
        mAutomationDelegate->RequestValue (GetIdentifier(), normalized);
        EndGesture();
    }
    else
    {
        // Setting mNeedNotify forces ApplyNormalized to store the value even when it equals the
        // current one.
        mNeedNotify = true;
        ApplyNormalized (normalized);
    }
}

template <typename T>
void AAX_CParameter<T>::ApplyNormalized (double iNormalizedValue)
{
    // The value goes back through the taper, so what is stored is the real value that the
    // normalized value maps to, not the caller's raw input; for example, with a linear taper from
    // 0 to 10, an input of 12 stores 10.
    const T newValue = mTaperDelegate->ToRealValue (iNormalizedValue);

    // An unchanged value is dropped unless a notification is pending, which avoids reporting it
    // again.
    if (! mNeedNotify && newValue == mValue.GetValue())
        return;

    mValue.SetValue (newValue);

    if (mAutomationDelegate != nullptr)
        mAutomationDelegate->ReportValue (GetIdentifier(), iNormalizedValue);

    // The flag is cleared only after a store, so each setting of it forces exactly one update.
    mNeedNotify = false;
}

//==============================================================================
template <typename T>
void AAX_CParameter<T>::SetNumberOfSteps (uint32_t iNumSteps)
{
    // A step count of zero is reported and ignored, and the previous count is kept.
    if (! (0 < iNumSteps))
    {
        ReportAssertion (__FILE__, kStepCountCheckLine, "0 < numSteps");
        return;
    }

    mNumSteps = iNumSteps;
}

template <typename T> uint32_t AAX_CParameter<T>::GetNumberOfSteps() const { return mNumSteps; }

template <typename T>
uint32_t AAX_CParameter<T>::GetCurrentStep() const
{
    return NormalizedToStep (GetNormalized());
}

template <typename T>
double AAX_CParameter<T>::StepToNormalized (uint32_t iStep) const
{
    // With 0 or 1 steps there is no spacing to compute, so every step maps to 0.
    if (mNumSteps < 2)
        return 0.0;

    // Steps are spaced 1/(n-1) apart: with 5 steps, step 3 gives 0.75, and steps past the last one
    // are capped at 1.
    const double normalized = (1.0 / (static_cast<double> (mNumSteps) - 1.0)) * static_cast<double> (iStep);

    if (normalized < 0.0)
        return 0.0;

    return normalized < 1.0 ? normalized : 1.0;
}

template <typename T>
uint32_t AAX_CParameter<T>::NormalizedToStep (double iNormalizedValue) const
{
    if (mNumSteps < 2)
        return 0;

    const double lastStep = static_cast<double> (mNumSteps) - 1.0;
    // Example with 5 steps: 0.6 gives 0.6 * 4 + 0.5 = 2.9, which is step 2; 0.65 gives 3.1, which
    // is step 3.
    const double step = iNormalizedValue / (1.0 / lastStep) + 0.5;   // rounds half up

    // Written so that NaN ends at step 0 instead of reaching the integer conversion.
    if (! (step > 0.0))
        return 0;

    // Anything at or past the last step, including inputs above 1, returns the last index.
    if (step >= lastStep)
        return mNumSteps - 1;

    return static_cast<uint32_t> (step);
}

template <typename T>
void AAX_CParameter<T>::SetCurrentStep (uint32_t iStep)
{
    // With fewer than 2 steps the value is left unchanged.
    if (mNumSteps < 2)
        return;

    SetNormalized (StepToNormalized (iStep));
}

//==============================================================================
template <typename T>
bool AAX_CParameter<T>::GetValueTextLimited (int32_t iMaxLength, AAX_CString* oText) const
{
    if (oText == nullptr)
        return false;

    // Formats the stored real value; iMaxLength is passed to the display delegate unchecked.
    return mDisplayDelegate->FormatLimited (mValue.GetValue(), iMaxLength, *oText);
}

template <typename T>
bool AAX_CParameter<T>::GetValueText (AAX_CString* oText) const
{
    if (oText == nullptr)
        return false;

    return mDisplayDelegate->Format (mValue.GetValue(), *oText);
}

// The parameter converts floats and texts only: the other conversions and writes answer false.
template <typename T> bool AAX_CParameter<T>::NormalizedFromBool (bool, double*) const { return false; }
template <typename T> bool AAX_CParameter<T>::NormalizedFromInt32 (int32_t, double*) const { return false; }

template <typename T>
bool AAX_CParameter<T>::NormalizedFromFloat (float iValue, double* oNormalized) const
{
    // Only the taper is used here; the parameter's own value is left untouched.
    if (oNormalized == nullptr)
        return false;

    *oNormalized = mTaperDelegate->ToNormalizedValue (static_cast<T> (iValue));
    return true;
}

template <typename T> bool AAX_CParameter<T>::NormalizedFromDouble (double, double*) const { return false; }

template <typename T>
bool AAX_CParameter<T>::NormalizedFromText (const AAX_CString& iText, double* oNormalized) const
{
    T value {};

    // Text that the display delegate cannot parse makes the method return false and leaves
    // oNormalized untouched.
    if (oNormalized == nullptr || ! mDisplayDelegate->Parse (iText, value))
        return false;

    *oNormalized = mTaperDelegate->ToNormalizedValue (value);
    return true;
}

template <typename T> bool AAX_CParameter<T>::BoolFromNormalized (double, bool*) const { return false; }
template <typename T> bool AAX_CParameter<T>::Int32FromNormalized (double, int32_t*) const { return false; }

template <typename T>
bool AAX_CParameter<T>::FloatFromNormalized (double iNormalized, float* oValue) const
{
    if (oValue == nullptr)
        return false;

    *oValue = static_cast<float> (mTaperDelegate->ToRealValue (iNormalized));
    return true;
}

template <typename T> bool AAX_CParameter<T>::DoubleFromNormalized (double, double*) const { return false; }

template <typename T>
bool AAX_CParameter<T>::TextFromNormalizedLimited (double iNormalized, int32_t iMaxLength, AAX_CString* oText) const
{
    return oText != nullptr
        && FormatInRange (*mTaperDelegate, mTaperDelegate->ToRealValue (iNormalized),
                          [&] (T iValue) { return mDisplayDelegate->FormatLimited (iValue, iMaxLength, *oText); });
}

template <typename T>
bool AAX_CParameter<T>::TextFromNormalized (double iNormalized, AAX_CString* oText) const
{
    // Follows the same route as the limited form, but with no length cap.
    return oText != nullptr
        && FormatInRange (*mTaperDelegate, mTaperDelegate->ToRealValue (iNormalized),
                          [&] (T iValue) { return mDisplayDelegate->Format (iValue, *oText); });
}

template <typename T>
bool AAX_CParameter<T>::SetValueFromText (const AAX_CString& iText)
{
    T value {};

    // A parse failure returns false and leaves the value alone; otherwise the parsed value takes
    // the normal SetRealValue path, automation included.
    if (! mDisplayDelegate->Parse (iText, value))
        return false;

    SetRealValue (value);
    return true;
}

//==============================================================================
template <typename T> bool AAX_CParameter<T>::ReadBool (bool* oValue) const { return mValue.ReadBool (oValue); }
template <typename T> bool AAX_CParameter<T>::ReadInt32 (int32_t* oValue) const { return mValue.ReadInt32 (oValue); }
template <typename T> bool AAX_CParameter<T>::ReadFloat (float* oValue) const { return mValue.ReadFloat (oValue); }
template <typename T> bool AAX_CParameter<T>::ReadDouble (double* oValue) const { return mValue.ReadDouble (oValue); }

template <typename T>
bool AAX_CParameter<T>::ReadText (AAX_IString* oValue) const
{
    if (oValue == nullptr)
        return false;

    AAX_CString text;
    const bool formatted = GetValueText (&text);

    // oValue is assigned only when formatting succeeds.
    if (formatted)
        oValue->AssignString (text);

    return formatted;
}

template <typename T> bool AAX_CParameter<T>::WriteBool (bool) { return false; }
template <typename T> bool AAX_CParameter<T>::WriteInt32 (int32_t) { return false; }

template <typename T>
bool AAX_CParameter<T>::SetValueWithFloat (float iValue)
{
    // Always returns true; the value is passed on through SetRealValue.
    SetRealValue (static_cast<T> (iValue));
    return true;
}

template <typename T> bool AAX_CParameter<T>::WriteDouble (double) { return false; }

template <typename T>
bool AAX_CParameter<T>::WriteText (const AAX_IString& iValue)
{
    return SetValueFromText (AAX_CString (iValue));
}

//==============================================================================
template <typename T>
void AAX_CParameter<T>::SetType (AAX_EParameterType iControlType)
{
    mControlType = iControlType;
}

template <typename T> AAX_EParameterType AAX_CParameter<T>::GetType() const { return mControlType; }

template <typename T>
void AAX_CParameter<T>::SetOrientation (AAX_EParameterOrientation iOrientation)
{
    mOrientation = iOrientation;
}

template <typename T> AAX_EParameterOrientation AAX_CParameter<T>::GetOrientation() const { return mOrientation; }

//==============================================================================
template <typename T>
void AAX_CParameter<T>::ReplaceTaper (const AAX_ITaperDelegateBase& iTaper, bool iKeepRealValue)
{
    // A taper for another value type cannot serve this parameter.
    const auto* taper = dynamic_cast<const AAX_ITaperDelegate<T>*> (&iTaper);

    if (taper == nullptr)
        return;

    // The normalized value is taken before the swap, because afterwards GetNormalized would use
    // the new taper.
    const double normalized = GetNormalized();

    AAX_ITaperDelegate<T>* const oldTaper = mTaperDelegate;
    // The new taper is copied in before the old one is deleted; the caller keeps ownership of
    // iTaper.
    mTaperDelegate = taper->Copy();
    delete oldTaper;

    // Forces the update that follows to store and report, even if the real value comes out
    // unchanged.
    mNeedNotify = true;

    // Keeping the real value re-normalizes it through the new taper, clamping it to the new range
    // with the linear taper; otherwise the old position is kept, so a value of 5 in an old range
    // of 0 to 10 becomes 10 under a new range of 0 to 20.
    if (iKeepRealValue)
        SetRealValue (mValue.GetValue());
    else
        ApplyNormalized (normalized);
}

template <typename T>
void AAX_CParameter<T>::ReplaceDisplay (const AAX_IDisplayDelegateBase& iDisplay)
{
    const auto* display = dynamic_cast<const AAX_IDisplayDelegate<T>*> (&iDisplay);

    if (display == nullptr)
        return;

    AAX_IDisplayDelegate<T>* const oldDisplay = mDisplayDelegate;
    mDisplayDelegate = display->Copy();
    delete oldDisplay;

    // The value itself is unchanged; it is reported again after the display delegate changes.
    if (mAutomationDelegate != nullptr)
        mAutomationDelegate->ReportValue (GetIdentifier(), GetNormalized());
}

//==============================================================================
template class AAX_CParameterValue<float>;
template class AAX_CParameter<float>;
