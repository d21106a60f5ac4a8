// AAX_CParameter: a parameter with its names, value, default, steps and its own copies of a
// taper and a display delegate; AAX_CParameterValue: an identifier with a value.
//
// Only the float instances exist: AAX_CParameter<float> and AAX_CParameterValue<float>.
#pragma once

#include <cstdint>
#include <map>

#include "AAX_CString.h"
#include "AAX_IDisplayDelegate.h"
#include "AAX_IParameter.h"
#include "AAX_ITaperDelegate.h"

enum { eParemeterDefaultMaxIdentifierSize = 32 };  // identifier field, terminator included

template <typename T>
class AAX_CParameterValue : public AAX_IParameterValue
{
public:
    AAX_CParameterValue (AAX_CParamID iIdentifier, T iValue);

    AAX_CParameterValue* Copy() const override;   // a new value object owned by the caller
    AAX_CParamID GetIdentifier() const override;
    bool ReadBool (bool* oValue) const override;      // false for a float value; out untouched
    bool ReadInt32 (int32_t* oValue) const override;  // false for a float value; out untouched
    bool ReadFloat (float* oValue) const override;
    bool ReadDouble (double* oValue) const override;  // false for a float value; out untouched
    bool ReadText (AAX_IString* oValue) const override; // false; out untouched

    // Keeps at most eParemeterDefaultMaxIdentifierSize - 1 characters; a longer identifier is
    // cut and reported as a failed check. Null gives the empty identifier.
    void SetIdentifier (AAX_CParamID iIdentifier);

    const T& GetValue() const noexcept     { return mValue; }
    void     SetValue (T iValue) noexcept  { mValue = iValue; }

private:
    char mIdentifier[eParemeterDefaultMaxIdentifierSize];
    T    mValue;
};

template <typename T>
class AAX_CParameter : public AAX_IParameter
{
public:
    AAX_CParameter (AAX_CParamID iIdentifier, const AAX_IString& iName, T iDefaultValue,
                    const AAX_ITaperDelegate<T>& iTaperDelegate, const AAX_IDisplayDelegate<T>& iDisplayDelegate,
                    bool iAutomatable = false);
    ~AAX_CParameter() override;

    AAX_CParameter (const AAX_CParameter&) = delete;
    AAX_CParameter& operator= (const AAX_CParameter&) = delete;

    AAX_IParameterValue* CopyValue() const override;
    AAX_CParamID GetIdentifier() const override;
    void SetName (const AAX_CString& iName) override;
    const AAX_CString& Name() const override;
    void AddShortenedName (const char* iName) override;
    const AAX_CString& GetNameForLength (int32_t iLength) const override;
    void ClearShortNames() override;
    bool IsAutomatable() const override;
    void AttachAutomation (AAX_IAutomationDelegate* iAutomationDelegate) override;
    void BeginGesture() override;
    void EndGesture() override;
    void SetNormalized (double iNormalizedValue) override;
    double GetNormalized() const override;
    void SetNormalizedDefaultValue (double iNormalizedDefault) override;
    double GetNormalizedDefaultValue() const override;
    void ResetToDefault() override;
    void SetNumberOfSteps (uint32_t iNumSteps) override;
    uint32_t GetNumberOfSteps() const override;
    uint32_t GetCurrentStep() const override;
    double StepToNormalized (uint32_t iStep) const override;
    uint32_t NormalizedToStep (double iNormalizedValue) const override;
    void SetCurrentStep (uint32_t iStep) override;
    bool GetValueTextLimited (int32_t iMaxLength, AAX_CString* oText) const override;
    bool GetValueText (AAX_CString* oText) const override;
    bool NormalizedFromBool (bool iValue, double* oNormalized) const override;
    bool NormalizedFromInt32 (int32_t iValue, double* oNormalized) const override;
    bool NormalizedFromFloat (float iValue, double* oNormalized) const override;
    bool NormalizedFromDouble (double iValue, double* oNormalized) const override;
    bool NormalizedFromText (const AAX_CString& iText, double* oNormalized) const override;
    bool BoolFromNormalized (double iNormalized, bool* oValue) const override;
    bool Int32FromNormalized (double iNormalized, int32_t* oValue) const override;
    bool FloatFromNormalized (double iNormalized, float* oValue) const override;
    bool DoubleFromNormalized (double iNormalized, double* oValue) const override;
    bool TextFromNormalizedLimited (double iNormalized, int32_t iMaxLength, AAX_CString* oText) const override;
    bool TextFromNormalized (double iNormalized, AAX_CString* oText) const override;
    bool SetValueFromText (const AAX_CString& iText) override;
    bool ReadBool (bool* oValue) const override;
    bool ReadInt32 (int32_t* oValue) const override;
    bool ReadFloat (float* oValue) const override;
    bool ReadDouble (double* oValue) const override;
    bool ReadText (AAX_IString* oValue) const override;
    bool WriteBool (bool iValue) override;
    bool WriteInt32 (int32_t iValue) override;
    bool SetValueWithFloat (float iValue) override;
    bool WriteDouble (double iValue) override;
    bool WriteText (const AAX_IString& iValue) override;
    void SetType (AAX_EParameterType iControlType) override;
    AAX_EParameterType GetType() const override;
    void SetOrientation (AAX_EParameterOrientation iOrientation) override;
    AAX_EParameterOrientation GetOrientation() const override;
    void ReplaceTaper (const AAX_ITaperDelegateBase& iTaper, bool iKeepRealValue) override;
    void ReplaceDisplay (const AAX_IDisplayDelegateBase& iDisplay) override;
    void ApplyNormalized (double iNormalizedValue) override;

    // Sets the value in real units. With automation attached the value goes to the host as a
    // touch, a value request and a release, and is stored when the host applies it
    // (ApplyNormalized); without automation it is stored at once.
    void SetRealValue (T iRealValue);

private:
    AAX_CString                        mName;
    std::map<uint32_t, AAX_CString>    mShortNames;
    bool                               mAutomatable;
    uint32_t                           mNumSteps = 0;
    AAX_EParameterType                 mControlType = AAX_eParameterType_Continuous;
    AAX_EParameterOrientation          mOrientation = 0;
    AAX_ITaperDelegate<T>*             mTaperDelegate = nullptr;
    AAX_IDisplayDelegate<T>*           mDisplayDelegate = nullptr;
    AAX_IAutomationDelegate*           mAutomationDelegate = nullptr;
    bool                               mNeedNotify = true;   // the next ApplyNormalized stores and reports even an unchanged value
    AAX_CParameterValue<T>             mValue;
    T                                  mDefaultValue;
};
