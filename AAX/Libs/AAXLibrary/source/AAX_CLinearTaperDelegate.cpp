// Placeholder bodies of AAX_CLinearTaperDelegate so that the AAX edition links. The full class
// replaces this file.
#include "AAX_CLinearTaperDelegate.h"

template <typename T, int32_t RealPrecision>
AAX_CLinearTaperDelegate<T, RealPrecision>::AAX_CLinearTaperDelegate (T iMinValue, T iMaxValue)
    : mMinValue (iMinValue), mMaxValue (iMaxValue)
{
}

template <typename T, int32_t RealPrecision>
AAX_CLinearTaperDelegate<T, RealPrecision>* AAX_CLinearTaperDelegate<T, RealPrecision>::Copy() const { return nullptr; }

template <typename T, int32_t RealPrecision>
T AAX_CLinearTaperDelegate<T, RealPrecision>::GetMaximum() const { return mMaxValue; }

template <typename T, int32_t RealPrecision>
T AAX_CLinearTaperDelegate<T, RealPrecision>::GetMinimum() const { return mMinValue; }

template <typename T, int32_t RealPrecision>
T AAX_CLinearTaperDelegate<T, RealPrecision>::Clamp (T iRealValue) const { return iRealValue; }

template <typename T, int32_t RealPrecision>
T AAX_CLinearTaperDelegate<T, RealPrecision>::ToRealValue (double) const { return mMinValue; }

template <typename T, int32_t RealPrecision>
double AAX_CLinearTaperDelegate<T, RealPrecision>::ToNormalizedValue (T) const { return 0.0; }

template class AAX_CLinearTaperDelegate<float, 0>;
