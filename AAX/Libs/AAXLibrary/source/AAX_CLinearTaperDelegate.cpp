// AAX_CLinearTaperDelegate: a straight line between minimum and maximum. The bounds take part in
// the arithmetic as doubles; only the float instance without rounding (<float, 0>) exists.
#include "AAX_CLinearTaperDelegate.h"

template <typename T, int32_t RealPrecision>
AAX_CLinearTaperDelegate<T, RealPrecision>::AAX_CLinearTaperDelegate (T iMinValue, T iMaxValue)
    : mMinValue (iMinValue), mMaxValue (iMaxValue)
{
}

// Returns a heap copy that the caller must delete; the copy carries both bounds.
template <typename T, int32_t RealPrecision>
AAX_CLinearTaperDelegate<T, RealPrecision>* AAX_CLinearTaperDelegate<T, RealPrecision>::Copy() const
{
    return new AAX_CLinearTaperDelegate (*this);
}

template <typename T, int32_t RealPrecision>
T AAX_CLinearTaperDelegate<T, RealPrecision>::GetMaximum() const
{
    return mMaxValue;
}

template <typename T, int32_t RealPrecision>
T AAX_CLinearTaperDelegate<T, RealPrecision>::GetMinimum() const
{
    return mMinValue;
}

template <typename T, int32_t RealPrecision>
T AAX_CLinearTaperDelegate<T, RealPrecision>::Clamp (T iRealValue) const
{
    // Equal bounds leave a range of one point, so every input, NaN included, maps to that point.
    if (mMinValue == mMaxValue)
        return mMinValue;

    // The bounds may come in either order. NaN passes through.
    const T upper = mMaxValue > mMinValue ? mMaxValue : mMinValue;
    const T lower = mMaxValue > mMinValue ? mMinValue : mMaxValue;

    if (iRealValue > upper)
        return upper;

    if (iRealValue < lower)
        return lower;

    return iRealValue;
}

template <typename T, int32_t RealPrecision>
T AAX_CLinearTaperDelegate<T, RealPrecision>::ToRealValue (double iNormalizedValue) const
{
    const double minimum = static_cast<double> (mMinValue);
    const double maximum = static_cast<double> (mMaxValue);

    // Works in double: with bounds -10 and 10, an input of 0.25 gives 20 * 0.25 - 10 = -5, while
    // 1.5 gives 20, which the clamp returns as 10.
    return Clamp (static_cast<T> ((maximum - minimum) * iNormalizedValue + minimum));
}

template <typename T, int32_t RealPrecision>
double AAX_CLinearTaperDelegate<T, RealPrecision>::ToNormalizedValue (T iRealValue) const
{
    // Clamping first keeps the result between 0 and 1 for inputs of any size; with reversed bounds
    // 10 and -10, the value 5 gives (5 - 10) / (-20) = 0.25.
    const T clamped = Clamp (iRealValue);

    // Equal bounds would make the division below divide by zero, so 0.5 is returned instead.
    if (mMaxValue == mMinValue)
        return 0.5;

    const double minimum = static_cast<double> (mMinValue);
    const double maximum = static_cast<double> (mMaxValue);

    return (static_cast<double> (clamped) - minimum) / (maximum - minimum);
}

template class AAX_CLinearTaperDelegate<float, 0>;
