// AAX_IPropertyMap: numbered properties with 32-bit or pointer values describing an effect.
#pragma once

#include "acfunknown.h"
#include "AAX.h"
#include "AAX_Enums.h"

class AAX_IPropertyMap
{
public:
    virtual ~AAX_IPropertyMap() {}

    virtual AAX_CBoolean GetProperty (AAX_EProperty iProperty, AAX_CPropertyValue* oValue) const = 0;  // non-zero: found
    virtual AAX_CBoolean GetPointerProperty (AAX_EProperty iProperty, AAX_CPointerPropertyValue* oValue) const = 0;
    virtual AAX_Result   AddProperty (AAX_EProperty iProperty, AAX_CPropertyValue iValue) = 0;
    virtual AAX_Result   AddPointerPropertyAlias (AAX_EProperty iProperty, AAX_CPointerPropertyValue iValue) = 0;
    virtual AAX_Result   AddPointerProperty (AAX_EProperty iProperty, AAX_CPointerPropertyValue iValue) = 0;
    virtual AAX_Result   RemoveProperty (AAX_EProperty iProperty) = 0;
    virtual AAX_Result   HostSlot6() = 0;
    virtual AAX_CBoolean HostSlot7() = 0;
    virtual IACFUnknown* GetHostObject() const = 0;  // newest host interface held, no reference added
};
