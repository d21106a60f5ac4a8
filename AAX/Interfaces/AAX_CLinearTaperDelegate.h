// AAX_CLinearTaperDelegate: a straight line between minimum and maximum. Real values are
// clamped between the two bounds (given in either order); equal bounds map every normalized
// value to the minimum and every real value to 0.5. Only <float, 0> is built.
#pragma once

#include <cstdint>

#include "AAX_ITaperDelegate.h"

template <typename T, int32_t RealPrecision = 0>
class AAX_CLinearTaperDelegate : public AAX_ITaperDelegate<T>
{
public:
    explicit AAX_CLinearTaperDelegate (T iMinValue = 0, T iMaxValue = 1);

    AAX_CLinearTaperDelegate* Copy() const override;
    T      GetMaximum() const override;
    T      GetMinimum() const override;
    T      Clamp (T iRealValue) const override;
    T      ToRealValue (double iNormalizedValue) const override;
    double ToNormalizedValue (T iRealValue) const override;

private:
    T mMinValue;
    T mMaxValue;
};
