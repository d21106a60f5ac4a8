#include "AAX_VAutomationDelegate.h"

#include "AAX_ACFInterfaceIds.h"
#include "AAX_Errors.h"

AAX_VAutomationDelegate::AAX_VAutomationDelegate (IACFUnknown* iHostContext)
{
    if (iHostContext == nullptr)
        return;

    iHostContext->QueryInterface (AAX_IID_AutomationDelegate, reinterpret_cast<void**> (&mIAutomationDelegate));
}

AAX_VAutomationDelegate::~AAX_VAutomationDelegate()
{
    ReleaseHostInterface (mIAutomationDelegate);
}

AAX_Result AAX_VAutomationDelegate::RegisterControl (AAX_CParamID iParameterID)
{
    if (mIAutomationDelegate == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIAutomationDelegate->RegisterControl (iParameterID);
}

AAX_Result AAX_VAutomationDelegate::UnregisterControl (AAX_CParamID iParameterID)
{
    if (mIAutomationDelegate == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIAutomationDelegate->UnregisterControl (iParameterID);
}

AAX_Result AAX_VAutomationDelegate::RequestValue (AAX_CParamID iParameterID, double iNormalizedValue)
{
    if (mIAutomationDelegate == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIAutomationDelegate->RequestValue (iParameterID, iNormalizedValue);
}

AAX_Result AAX_VAutomationDelegate::ReportValue (AAX_CParamID iParameterID, double iNormalizedValue)
{
    if (mIAutomationDelegate == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIAutomationDelegate->ReportValue (iParameterID, iNormalizedValue);
}

AAX_Result AAX_VAutomationDelegate::RequestTouch (AAX_CParamID iParameterID)
{
    if (mIAutomationDelegate == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIAutomationDelegate->RequestTouch (iParameterID);
}

AAX_Result AAX_VAutomationDelegate::RequestRelease (AAX_CParamID iParameterID)
{
    if (mIAutomationDelegate == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIAutomationDelegate->RequestRelease (iParameterID);
}

AAX_Result AAX_VAutomationDelegate::HostSlot9()
{
    if (mIAutomationDelegate == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mIAutomationDelegate->HostOp9();
}
