// AAX_IAutomationDelegate: the library's view of the host's automation delegate.
#pragma once

#include "AAX.h"

class AAX_IAutomationDelegate
{
public:
    // The destructor is virtual, so deleting a wrapper such as AAX_VAutomationDelegate through
    // this base pointer still runs the derived destructor.
    virtual ~AAX_IAutomationDelegate() {}

    // Each operation takes the parameter's identifier and returns an AAX_Result.
    virtual AAX_Result RegisterControl (AAX_CParamID iParameterID) = 0;
    virtual AAX_Result UnregisterControl (AAX_CParamID iParameterID) = 0;
    // RequestValue and ReportValue both carry a normalized value next to the identifier.
    virtual AAX_Result RequestValue (AAX_CParamID iParameterID, double iNormalizedValue) = 0;
    virtual AAX_Result ReportValue (AAX_CParamID iParameterID, double iNormalizedValue) = 0;
    virtual AAX_Result RequestTouch (AAX_CParamID iParameterID) = 0;
    virtual AAX_Result RequestRelease (AAX_CParamID iParameterID) = 0;
    virtual AAX_Result HostSlot9() = 0;
};
