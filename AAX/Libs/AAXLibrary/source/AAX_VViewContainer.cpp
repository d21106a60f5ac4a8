#include "AAX_VViewContainer.h"

#include "AAX_ACFInterfaceIds.h"
#include "AAX_Errors.h"

AAX_VViewContainer::AAX_VViewContainer (IACFUnknown* iViewContainer)
{
    if (iViewContainer == nullptr)
        return;

    iViewContainer->QueryInterface (AAX_IID_ViewContainer,    reinterpret_cast<void**> (&mIViewContainer));
    iViewContainer->QueryInterface (AAX_IID_ViewContainer_V2, reinterpret_cast<void**> (&mIViewContainerV2));
}

AAX_VViewContainer::~AAX_VViewContainer()
{
    // Lets go of both interfaces without releasing them: the host owns the container for as
    // long as it is attached and takes it back itself.
    mIViewContainer = nullptr;
    mIViewContainerV2 = nullptr;
}

int32_t AAX_VViewContainer::GetType()
{
    if (mIViewContainer == nullptr)
        return AAX_eViewContainer_Type_NULL;

    return mIViewContainer->GetType();
}

void* AAX_VViewContainer::GetNativeView()
{
    if (mIViewContainer == nullptr)
        return nullptr;

    return mIViewContainer->GetPtr();
}

AAX_Result AAX_VViewContainer::GetModifiers (uint32_t* oModifiers)
{
    if (mIViewContainer == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIViewContainer->GetModifiers (oModifiers);
}

AAX_Result AAX_VViewContainer::SetViewSize (AAX_Point& iSize)
{
    // Without a container there is nothing to resize; the editor keeps its size.
    if (mIViewContainer == nullptr)
        return AAX_SUCCESS;

    return mIViewContainer->SetViewSize (iSize);
}

AAX_Result AAX_VViewContainer::HandleParameterMouseDown (AAX_CParamID iParameterID, uint32_t iModifiers)
{
    if (mIViewContainer == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIViewContainer->HandleParameterMouseDown (iParameterID, iModifiers);
}

AAX_Result AAX_VViewContainer::HandleParameterMouseDrag (AAX_CParamID iParameterID, uint32_t iModifiers)
{
    if (mIViewContainer == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIViewContainer->HandleParameterMouseDrag (iParameterID, iModifiers);
}

AAX_Result AAX_VViewContainer::HandleParameterMouseUp (AAX_CParamID iParameterID, uint32_t iModifiers)
{
    if (mIViewContainer == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIViewContainer->HandleParameterMouseUp (iParameterID, iModifiers);
}

AAX_Result AAX_VViewContainer::HostSlot10()
{
    if (mIViewContainerV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIViewContainerV2->HostOp10();
}

AAX_Result AAX_VViewContainer::HostSlot11()
{
    if (mIViewContainerV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIViewContainerV2->HostOp11();
}

AAX_Result AAX_VViewContainer::HostSlot12()
{
    if (mIViewContainerV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mIViewContainerV2->HostOp12();
}
