// AAX_VAutomationDelegate wraps the host's automation delegate: the parameters announce
// themselves to it and send their gestures and value requests through it.
#pragma once

#include "acfunknown.h"
#include "AAX_IACFHostInterfaces.h"
#include "AAX_IAutomationDelegate.h"

class AAX_VAutomationDelegate : public AAX_IAutomationDelegate
{
public:
    // Asks the host context for the automation delegate (result ignored); null wraps nothing.
    explicit AAX_VAutomationDelegate (IACFUnknown* iHostContext);

    // Releases the host's delegate.
    ~AAX_VAutomationDelegate() override;

    AAX_VAutomationDelegate (const AAX_VAutomationDelegate&) = delete;
    AAX_VAutomationDelegate& operator= (const AAX_VAutomationDelegate&) = delete;

    AAX_Result RegisterControl (AAX_CParamID iParameterID) override;                        // op 3, -20004
    AAX_Result UnregisterControl (AAX_CParamID iParameterID) override;                      // op 4, -20004
    AAX_Result RequestValue (AAX_CParamID iParameterID, double iNormalizedValue) override;  // op 5, -20004
    AAX_Result ReportValue (AAX_CParamID iParameterID, double iNormalizedValue) override;   // op 6, -20004
    AAX_Result RequestTouch (AAX_CParamID iParameterID) override;                           // op 7, -20004
    AAX_Result RequestRelease (AAX_CParamID iParameterID) override;                         // op 8, -20004
    AAX_Result HostSlot9() override;                                                        // op 9, -20004

private:
    AAX_IACFAutomationDelegate* mIAutomationDelegate = nullptr;
};
