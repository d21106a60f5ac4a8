// Placeholder bodies of AAX_CParameter and AAX_CParameterValue so that the AAX edition links:
// a parameter keeps its identifier, name and default and does nothing else. The full classes
// replace this file.
#include "AAX_CParameter.h"

template <typename T>
AAX_CParameterValue<T>::AAX_CParameterValue (AAX_CParamID iIdentifier, T iValue)
    : mValue (iValue)
{
    SetIdentifier (iIdentifier);
}

template <typename T>
void AAX_CParameterValue<T>::SetIdentifier (AAX_CParamID iIdentifier)
{
    size_t length = 0;

    for (; iIdentifier != nullptr && iIdentifier[length] != 0 && length + 1 < sizeof (mIdentifier); ++length)
        mIdentifier[length] = iIdentifier[length];

    mIdentifier[length] = 0;
}

template <typename T> AAX_CParameterValue<T>* AAX_CParameterValue<T>::Copy() const { return nullptr; }
template <typename T> AAX_CParamID AAX_CParameterValue<T>::GetIdentifier() const { return mIdentifier; }
template <typename T> bool AAX_CParameterValue<T>::ReadBool (bool*) const { return false; }
template <typename T> bool AAX_CParameterValue<T>::ReadInt32 (int32_t*) const { return false; }
template <typename T> bool AAX_CParameterValue<T>::ReadFloat (float*) const { return false; }
template <typename T> bool AAX_CParameterValue<T>::ReadDouble (double*) const { return false; }
template <typename T> bool AAX_CParameterValue<T>::ReadText (AAX_IString*) const { return false; }

template <typename T>
AAX_CParameter<T>::AAX_CParameter (AAX_CParamID iIdentifier, const AAX_IString& iName, T iDefaultValue,
                                   const AAX_ITaperDelegate<T>&, const AAX_IDisplayDelegate<T>&, bool iAutomatable)
    : mName (iName),
      mAutomatable (iAutomatable),
      mValue (iIdentifier, iDefaultValue),
      mDefaultValue (iDefaultValue)
{
}

template <typename T>
AAX_CParameter<T>::~AAX_CParameter() = default;

template <typename T> AAX_IParameterValue* AAX_CParameter<T>::CopyValue() const { return nullptr; }
template <typename T> AAX_CParamID AAX_CParameter<T>::GetIdentifier() const { return mValue.GetIdentifier(); }
template <typename T> void AAX_CParameter<T>::SetName (const AAX_CString&) {}
template <typename T> const AAX_CString& AAX_CParameter<T>::Name() const { return mName; }
template <typename T> void AAX_CParameter<T>::AddShortenedName (const char*) {}
template <typename T> const AAX_CString& AAX_CParameter<T>::GetNameForLength (int32_t) const { return mName; }
template <typename T> void AAX_CParameter<T>::ClearShortNames() {}
template <typename T> bool AAX_CParameter<T>::IsAutomatable() const { return false; }
template <typename T> void AAX_CParameter<T>::AttachAutomation (AAX_IAutomationDelegate*) {}
template <typename T> void AAX_CParameter<T>::BeginGesture() {}
template <typename T> void AAX_CParameter<T>::EndGesture() {}
template <typename T> void AAX_CParameter<T>::SetNormalized (double) {}
template <typename T> double AAX_CParameter<T>::GetNormalized() const { return 0.0; }
template <typename T> void AAX_CParameter<T>::SetNormalizedDefaultValue (double) {}
template <typename T> double AAX_CParameter<T>::GetNormalizedDefaultValue() const { return 0.0; }
template <typename T> void AAX_CParameter<T>::ResetToDefault() {}
template <typename T> void AAX_CParameter<T>::SetNumberOfSteps (uint32_t) {}
template <typename T> uint32_t AAX_CParameter<T>::GetNumberOfSteps() const { return 0; }
template <typename T> uint32_t AAX_CParameter<T>::GetCurrentStep() const { return 0; }
template <typename T> double AAX_CParameter<T>::StepToNormalized (uint32_t) const { return 0.0; }
template <typename T> uint32_t AAX_CParameter<T>::NormalizedToStep (double) const { return 0; }
template <typename T> void AAX_CParameter<T>::SetCurrentStep (uint32_t) {}
template <typename T> bool AAX_CParameter<T>::GetValueTextLimited (int32_t, AAX_CString*) const { return false; }
template <typename T> bool AAX_CParameter<T>::GetValueText (AAX_CString*) const { return false; }
template <typename T> bool AAX_CParameter<T>::NormalizedFromBool (bool, double*) const { return false; }
template <typename T> bool AAX_CParameter<T>::NormalizedFromInt32 (int32_t, double*) const { return false; }
template <typename T> bool AAX_CParameter<T>::NormalizedFromFloat (float, double*) const { return false; }
template <typename T> bool AAX_CParameter<T>::NormalizedFromDouble (double, double*) const { return false; }
template <typename T> bool AAX_CParameter<T>::NormalizedFromText (const AAX_CString&, double*) const { return false; }
template <typename T> bool AAX_CParameter<T>::BoolFromNormalized (double, bool*) const { return false; }
template <typename T> bool AAX_CParameter<T>::Int32FromNormalized (double, int32_t*) const { return false; }
template <typename T> bool AAX_CParameter<T>::FloatFromNormalized (double, float*) const { return false; }
template <typename T> bool AAX_CParameter<T>::DoubleFromNormalized (double, double*) const { return false; }
template <typename T> bool AAX_CParameter<T>::TextFromNormalizedLimited (double, int32_t, AAX_CString*) const { return false; }
template <typename T> bool AAX_CParameter<T>::TextFromNormalized (double, AAX_CString*) const { return false; }
template <typename T> bool AAX_CParameter<T>::SetValueFromText (const AAX_CString&) { return false; }
template <typename T> bool AAX_CParameter<T>::ReadBool (bool*) const { return false; }
template <typename T> bool AAX_CParameter<T>::ReadInt32 (int32_t*) const { return false; }
template <typename T> bool AAX_CParameter<T>::ReadFloat (float*) const { return false; }
template <typename T> bool AAX_CParameter<T>::ReadDouble (double*) const { return false; }
template <typename T> bool AAX_CParameter<T>::ReadText (AAX_IString*) const { return false; }
template <typename T> bool AAX_CParameter<T>::WriteBool (bool) { return false; }
template <typename T> bool AAX_CParameter<T>::WriteInt32 (int32_t) { return false; }
template <typename T> bool AAX_CParameter<T>::SetValueWithFloat (float) { return false; }
template <typename T> bool AAX_CParameter<T>::WriteDouble (double) { return false; }
template <typename T> bool AAX_CParameter<T>::WriteText (const AAX_IString&) { return false; }
template <typename T> void AAX_CParameter<T>::SetType (AAX_EParameterType) {}
template <typename T> AAX_EParameterType AAX_CParameter<T>::GetType() const { return mControlType; }
template <typename T> void AAX_CParameter<T>::SetOrientation (AAX_EParameterOrientation) {}
template <typename T> AAX_EParameterOrientation AAX_CParameter<T>::GetOrientation() const { return mOrientation; }
template <typename T> void AAX_CParameter<T>::ReplaceTaper (const AAX_ITaperDelegateBase&, bool) {}
template <typename T> void AAX_CParameter<T>::ReplaceDisplay (const AAX_IDisplayDelegateBase&) {}
template <typename T> void AAX_CParameter<T>::ApplyNormalized (double) {}

template <typename T> void AAX_CParameter<T>::SetRealValue (T) {}

template class AAX_CParameterValue<float>;
template class AAX_CParameter<float>;
