#include "AAX_VViewContainer.h"

#include "AAX_ACFInterfaceIds.h"
#include "AAX_Errors.h"
#include "AAX_HostCall.h"

namespace
{
    using V1 = AAX_IACFViewContainer;
    using V2 = AAX_IACFViewContainer_V2;
}

AAX_VViewContainer::AAX_VViewContainer (IACFUnknown* iViewContainer)
{
    QueryHostInterface (iViewContainer, AAX_IID_ViewContainer, mIViewContainer);
    QueryHostInterface (iViewContainer, AAX_IID_ViewContainer_V2, mIViewContainerV2);
}

AAX_VViewContainer::~AAX_VViewContainer()
{
    // Lets go of both interfaces without releasing them: the host owns the container for as
    // long as it is attached and takes it back itself.
    mIViewContainer = nullptr;
    mIViewContainerV2 = nullptr;
}

// Version 1's operations that answer a value give the neutral one without a container: no
// type, no window, and success for a resize (the editor keeps its size). The others, and all of
// version 2, answer AAX_ERROR_UNIMPLEMENTED.

int32_t AAX_VViewContainer::GetType()
    { return HostCall (mIViewContainer, AAX_eViewContainer_Type_NULL, &V1::GetType); }
void* AAX_VViewContainer::GetNativeView()
    { return HostCall (mIViewContainer, nullptr, &V1::GetPtr); }
AAX_Result AAX_VViewContainer::GetModifiers (uint32_t* oModifiers)
    { return HostCall (mIViewContainer, AAX_ERROR_UNIMPLEMENTED, &V1::GetModifiers, oModifiers); }
AAX_Result AAX_VViewContainer::SetViewSize (AAX_Point& iSize)
    { return HostCall (mIViewContainer, AAX_SUCCESS, &V1::SetViewSize, iSize); }
AAX_Result AAX_VViewContainer::HandleParameterMouseDown (AAX_CParamID iParameterID, uint32_t iModifiers)
    { return HostCall (mIViewContainer, AAX_ERROR_UNIMPLEMENTED, &V1::HandleParameterMouseDown, iParameterID, iModifiers); }
AAX_Result AAX_VViewContainer::HandleParameterMouseDrag (AAX_CParamID iParameterID, uint32_t iModifiers)
    { return HostCall (mIViewContainer, AAX_ERROR_UNIMPLEMENTED, &V1::HandleParameterMouseDrag, iParameterID, iModifiers); }
AAX_Result AAX_VViewContainer::HandleParameterMouseUp (AAX_CParamID iParameterID, uint32_t iModifiers)
    { return HostCall (mIViewContainer, AAX_ERROR_UNIMPLEMENTED, &V1::HandleParameterMouseUp, iParameterID, iModifiers); }
AAX_Result AAX_VViewContainer::HostSlot10() { return HostCall (mIViewContainerV2, AAX_ERROR_UNIMPLEMENTED, &V2::HostOp10); }
AAX_Result AAX_VViewContainer::HostSlot11() { return HostCall (mIViewContainerV2, AAX_ERROR_UNIMPLEMENTED, &V2::HostOp11); }
AAX_Result AAX_VViewContainer::HostSlot12() { return HostCall (mIViewContainerV2, AAX_ERROR_UNIMPLEMENTED, &V2::HostOp12); }
