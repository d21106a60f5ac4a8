// Display delegates turn a parameter's real value into text and back.
#pragma once

#include <cstdint>

// Only references to AAX_CString are used, so a forward declaration suffices.
class AAX_CString;

// The base has only a virtual destructor, so AAX_IParameter::ReplaceDisplay can accept a delegate
// of any value type through one reference type.
class AAX_IDisplayDelegateBase
{
public:
    virtual ~AAX_IDisplayDelegateBase() {}
};

template <typename T>
class AAX_IDisplayDelegate : public AAX_IDisplayDelegateBase
{
public:
    ~AAX_IDisplayDelegate() override {}

    // Copy returns a new delegate of the same interface.
    virtual AAX_IDisplayDelegate* Copy() const = 0;
    // The formatting and parsing methods report success as bool, writing their result into the
    // out-argument.
    virtual bool FormatLimited (T iValue, int32_t iMaxLength, AAX_CString& oText) const = 0;
    virtual bool Format (T iValue, AAX_CString& oText) const = 0;
    virtual bool Parse (const AAX_CString& iText, T& oValue) const = 0;
};
