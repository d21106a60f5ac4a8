// AAX_CNumberDisplayDelegate: a number in fixed notation with three decimals ("0.500"); a
// limited text is cut to its length, and a cut ending on the decimal point loses the point.
// Parsing reads a number from the start of the text and ignores what follows ("0.25 dB").
// Only <float, 3, 0> is built.
#pragma once

#include <cstdint>

#include "AAX_IDisplayDelegate.h"

template <typename T, uint32_t Precision = 2, uint32_t SpaceAfter = 0>
class AAX_CNumberDisplayDelegate : public AAX_IDisplayDelegate<T>
{
public:
    AAX_CNumberDisplayDelegate* Copy() const override;
    bool FormatLimited (T iValue, int32_t iMaxLength, AAX_CString& oText) const override;
    bool Format (T iValue, AAX_CString& oText) const override;
    bool Parse (const AAX_CString& iText, T& oValue) const override;
};
