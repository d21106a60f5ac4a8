// Taper delegates map between a parameter's real value and the normalized value 0..1.
#pragma once

class AAX_ITaperDelegateBase
{
public:
    virtual ~AAX_ITaperDelegateBase() {}
};

template <typename T>
class AAX_ITaperDelegate : public AAX_ITaperDelegateBase
{
public:
    ~AAX_ITaperDelegate() override {}

    virtual AAX_ITaperDelegate* Copy() const = 0;
    virtual T      GetMaximum() const = 0;
    virtual T      GetMinimum() const = 0;
    virtual T      Clamp (T iRealValue) const = 0;
    virtual T      ToRealValue (double iNormalizedValue) const = 0;
    virtual double ToNormalizedValue (T iRealValue) const = 0;
};
