/*
 * Wraps the host's automation delegate interface. The constructor queries the host context for the
 * interface and the destructor releases it. Every operation passes its arguments unchanged to the
 * matching host method through HostCall and returns the host's result.
 */
#include "AAX_VAutomationDelegate.h"

#include "AAX_ACFInterfaceIds.h"
#include "AAX_Errors.h"
#include "AAX_HostCall.h"

namespace
{
    using Delegate = AAX_IACFAutomationDelegate;
}

AAX_VAutomationDelegate::AAX_VAutomationDelegate (IACFUnknown* iHostContext)
{
    // A null context or a failed query leaves mIAutomationDelegate null, and every call then
    // answers without reaching the host.
    QueryHostInterface (iHostContext, AAX_IID_AutomationDelegate, mIAutomationDelegate);
}

AAX_VAutomationDelegate::~AAX_VAutomationDelegate()
{
    ReleaseHostInterface (mIAutomationDelegate);
}

// A host without the interface answers AAX_ERROR_NULL_OBJECT.

AAX_Result AAX_VAutomationDelegate::RegisterControl (AAX_CParamID iParameterID)
    { return HostCall (mIAutomationDelegate, AAX_ERROR_NULL_OBJECT, &Delegate::RegisterControl, iParameterID); }
AAX_Result AAX_VAutomationDelegate::UnregisterControl (AAX_CParamID iParameterID)
    { return HostCall (mIAutomationDelegate, AAX_ERROR_NULL_OBJECT, &Delegate::UnregisterControl, iParameterID); }
AAX_Result AAX_VAutomationDelegate::RequestValue (AAX_CParamID iParameterID, double iNormalizedValue)
    { return HostCall (mIAutomationDelegate, AAX_ERROR_NULL_OBJECT, &Delegate::RequestValue, iParameterID, iNormalizedValue); }
AAX_Result AAX_VAutomationDelegate::ReportValue (AAX_CParamID iParameterID, double iNormalizedValue)
    { return HostCall (mIAutomationDelegate, AAX_ERROR_NULL_OBJECT, &Delegate::ReportValue, iParameterID, iNormalizedValue); }
AAX_Result AAX_VAutomationDelegate::RequestTouch (AAX_CParamID iParameterID)
    { return HostCall (mIAutomationDelegate, AAX_ERROR_NULL_OBJECT, &Delegate::RequestTouch, iParameterID); }
AAX_Result AAX_VAutomationDelegate::RequestRelease (AAX_CParamID iParameterID)
    { return HostCall (mIAutomationDelegate, AAX_ERROR_NULL_OBJECT, &Delegate::RequestRelease, iParameterID); }
// Takes no arguments and forwards to the delegate's HostOp9.
AAX_Result AAX_VAutomationDelegate::HostSlot9()
    { return HostCall (mIAutomationDelegate, AAX_ERROR_NULL_OBJECT, &Delegate::HostOp9); }
