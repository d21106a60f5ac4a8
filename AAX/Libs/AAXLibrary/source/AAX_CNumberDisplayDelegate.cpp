// AAX_CNumberDisplayDelegate: a number in fixed notation with three decimals. Only the float
// instance <float, 3, 0> exists.
#include "AAX_CNumberDisplayDelegate.h"

#include "AAX_CString.h"

template <typename T, uint32_t Precision, uint32_t SpaceAfter>
AAX_CNumberDisplayDelegate<T, Precision, SpaceAfter>* AAX_CNumberDisplayDelegate<T, Precision, SpaceAfter>::Copy() const
{
    return new AAX_CNumberDisplayDelegate (*this);
}

template <typename T, uint32_t Precision, uint32_t SpaceAfter>
bool AAX_CNumberDisplayDelegate<T, Precision, SpaceAfter>::Format (T iValue, AAX_CString& oText) const
{
    // Set clears any earlier text, so oText ends up holding only the appended decimal.
    oText.Set ("");
    oText.AppendDecimal (static_cast<double> (iValue));
    return true;
}

template <typename T, uint32_t Precision, uint32_t SpaceAfter>
bool AAX_CNumberDisplayDelegate<T, Precision, SpaceAfter>::FormatLimited (T iValue, int32_t iMaxLength, AAX_CString& oText) const
{
    // Format always returns true, so its result needs no check.
    Format (iValue, oText);

    // A zero or negative maximum length becomes 0, and the erase below then empties any non-empty
    // text.
    const uint32_t limit = iMaxLength > 0 ? static_cast<uint32_t> (iMaxLength) : 0u;

    // Example with a limit of 3: "12.345" is cut to "12.", which the next step then turns into
    // "12".
    if (oText.Length() > limit)
        oText.Erase (limit, oText.Length() - limit);

    // A cut that ends on the decimal point drops the point as well ("12." becomes "12").
    if (limit != 0 && oText.Length() == limit && oText.Get()[limit - 1] == '.')
        oText.Erase (limit - 1, 1);

    return true;
}

template <typename T, uint32_t Precision, uint32_t SpaceAfter>
bool AAX_CNumberDisplayDelegate<T, Precision, SpaceAfter>::Parse (const AAX_CString& iText, T& oValue) const
{
    double value = 0.0;

    // When parsing fails, oValue is reset to a value-initialized T (0 for float) and the method
    // returns false.
    if (! iText.ParseDouble (&value))
    {
        oValue = T();
        return false;
    }

    oValue = static_cast<T> (value);
    return true;
}

template class AAX_CNumberDisplayDelegate<float, 3, 0>;
