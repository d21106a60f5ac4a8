// AAX_IParameter: one plug-in parameter as the host sees it; AAX_IParameterValue: an
// identifier with a value.
#pragma once

#include <cstdint>

#include "AAX.h"
#include "AAX_Enums.h"

// Only forward declarations are needed, since these types appear here as pointers or references.
class AAX_CString;
class AAX_IString;
class AAX_IAutomationDelegate;
// Taper and display delegates are taken through their non-template bases, so one virtual signature
// accepts a delegate of any value type.
class AAX_ITaperDelegateBase;
class AAX_IDisplayDelegateBase;

// A parameter value is an identifier plus typed reads.
class AAX_IParameterValue
{
public:
    virtual ~AAX_IParameterValue() {}

    // Copy returns a new value object of the same interface.
    virtual AAX_IParameterValue* Copy() const = 0;
    virtual AAX_CParamID GetIdentifier() const = 0;
    // Each Read... method returns bool for success and fills its out-pointer, so a read of the
    // wrong type can report failure instead of converting.
    virtual bool ReadBool (bool* oValue) const = 0;
    virtual bool ReadInt32 (int32_t* oValue) const = 0;
    virtual bool ReadFloat (float* oValue) const = 0;
    virtual bool ReadDouble (double* oValue) const = 0;
    virtual bool ReadText (AAX_IString* oValue) const = 0;
};

// Every operation is pure virtual. Value access appears in three forms: normalized doubles, step
// indices, and typed reads and writes, with conversions between them.
class AAX_IParameter
{
public:
    virtual ~AAX_IParameter() {}

    // CopyValue returns the current value as a separate AAX_IParameterValue.
    virtual AAX_IParameterValue* CopyValue() const = 0;
    virtual AAX_CParamID GetIdentifier() const = 0;
    virtual void SetName (const AAX_CString& iName) = 0;
    virtual const AAX_CString& Name() const = 0;
    virtual void AddShortenedName (const char* iName) = 0;
    // The name is returned by reference, so it stays owned by the parameter.
    virtual const AAX_CString& GetNameForLength (int32_t iLength) const = 0;
    virtual void ClearShortNames() = 0;
    virtual bool IsAutomatable() const = 0;
    // The automation delegate attached here is of the AAX_IAutomationDelegate type, whose touch
    // and release requests pair with BeginGesture and EndGesture.
    virtual void AttachAutomation (AAX_IAutomationDelegate* iAutomationDelegate) = 0;
    virtual void BeginGesture() = 0;
    virtual void EndGesture() = 0;
    // Normalized values are doubles, and the default value has its own normalized setter and
    // getter.
    virtual void SetNormalized (double iNormalizedValue) = 0;
    virtual double GetNormalized() const = 0;
    virtual void SetNormalizedDefaultValue (double iNormalizedDefault) = 0;
    virtual double GetNormalizedDefaultValue() const = 0;
    virtual void ResetToDefault() = 0;
    // The step methods convert between a step index and a normalized value; StepToNormalized and
    // NormalizedToStep are const and do not change the current value.
    virtual void SetNumberOfSteps (uint32_t iNumSteps) = 0;
    virtual uint32_t GetNumberOfSteps() const = 0;
    virtual uint32_t GetCurrentStep() const = 0;
    virtual double StepToNormalized (uint32_t iStep) const = 0;
    virtual uint32_t NormalizedToStep (double iNormalizedValue) const = 0;
    virtual void SetCurrentStep (uint32_t iStep) = 0;
    // The Limited variants take a maximum length for the produced text.
    virtual bool GetValueTextLimited (int32_t iMaxLength, AAX_CString* oText) const = 0;
    virtual bool GetValueText (AAX_CString* oText) const = 0;
    // These conversions are const: each maps a typed value or text to a normalized double, or the
    // reverse, through an out-pointer, returning false on failure without changing the parameter.
    virtual bool NormalizedFromBool (bool iValue, double* oNormalized) const = 0;
    virtual bool NormalizedFromInt32 (int32_t iValue, double* oNormalized) const = 0;
    virtual bool NormalizedFromFloat (float iValue, double* oNormalized) const = 0;
    virtual bool NormalizedFromDouble (double iValue, double* oNormalized) const = 0;
    virtual bool NormalizedFromText (const AAX_CString& iText, double* oNormalized) const = 0;
    virtual bool BoolFromNormalized (double iNormalized, bool* oValue) const = 0;
    virtual bool Int32FromNormalized (double iNormalized, int32_t* oValue) const = 0;
    virtual bool FloatFromNormalized (double iNormalized, float* oValue) const = 0;
    virtual bool DoubleFromNormalized (double iNormalized, double* oValue) const = 0;
    virtual bool TextFromNormalizedLimited (double iNormalized, int32_t iMaxLength, AAX_CString* oText) const = 0;
    virtual bool TextFromNormalized (double iNormalized, AAX_CString* oText) const = 0;
    // SetValueFromText and the Write... methods change the parameter and return bool success;
    // SetValueWithFloat is the float member of this group.
    virtual bool SetValueFromText (const AAX_CString& iText) = 0;
    virtual bool ReadBool (bool* oValue) const = 0;
    virtual bool ReadInt32 (int32_t* oValue) const = 0;
    virtual bool ReadFloat (float* oValue) const = 0;
    virtual bool ReadDouble (double* oValue) const = 0;
    virtual bool ReadText (AAX_IString* oValue) const = 0;
    virtual bool WriteBool (bool iValue) = 0;
    virtual bool WriteInt32 (int32_t iValue) = 0;
    virtual bool SetValueWithFloat (float iValue) = 0;
    virtual bool WriteDouble (double iValue) = 0;
    virtual bool WriteText (const AAX_IString& iValue) = 0;
    // The control type and orientation are plain enum setters and getters.
    virtual void SetType (AAX_EParameterType iControlType) = 0;
    virtual AAX_EParameterType GetType() const = 0;
    virtual void SetOrientation (AAX_EParameterOrientation iOrientation) = 0;
    virtual AAX_EParameterOrientation GetOrientation() const = 0;
    // A delegate for another value type than the parameter's is ignored.
    virtual void ReplaceTaper (const AAX_ITaperDelegateBase& iTaper, bool iKeepRealValue) = 0;
    // ReplaceDisplay, like ReplaceTaper, takes the type-erased base of its delegate.
    virtual void ReplaceDisplay (const AAX_IDisplayDelegateBase& iDisplay) = 0;
    virtual void ApplyNormalized (double iNormalizedValue) = 0;
};
