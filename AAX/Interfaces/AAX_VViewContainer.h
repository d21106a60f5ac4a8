// AAX_VViewContainer wraps the window container the host gives the plug-in's user interface
// (versions 1 and 2). The host keeps the container's lifetime: the wrapper never releases it.
#pragma once

#include "acfunknown.h"
#include "AAX_IACFHostInterfaces.h"
#include "AAX_IViewContainer.h"

class AAX_VViewContainer : public AAX_IViewContainer
{
public:
    // Asks the container for versions 1 and 2 (results ignored); null wraps nothing.
    explicit AAX_VViewContainer (IACFUnknown* iViewContainer);

    // Lets go of both versions without releasing them. Never throws.
    ~AAX_VViewContainer() override;

    AAX_VViewContainer (const AAX_VViewContainer&) = delete;
    AAX_VViewContainer& operator= (const AAX_VViewContainer&) = delete;

    int32_t    GetType() override;                                                               // v1 op 3, 0
    void*      GetNativeView() override;                                                         // v1 op 4, null
    AAX_Result GetModifiers (uint32_t* oModifiers) override;                                     // v1 op 5, -20009
    AAX_Result SetViewSize (AAX_Point& iSize) override;                                          // v1 op 6, 0
    AAX_Result HandleParameterMouseDown (AAX_CParamID iParameterID, uint32_t iModifiers) override; // v1 op 7, -20009
    AAX_Result HandleParameterMouseDrag (AAX_CParamID iParameterID, uint32_t iModifiers) override; // v1 op 8, -20009
    AAX_Result HandleParameterMouseUp (AAX_CParamID iParameterID, uint32_t iModifiers) override;   // v1 op 9, -20009
    AAX_Result HostSlot10() override;                                                            // v2 op 10, -20009
    AAX_Result HostSlot11() override;                                                            // v2 op 11, -20009
    AAX_Result HostSlot12() override;                                                            // v2 op 12, -20009

private:
    AAX_IACFViewContainer*    mIViewContainer   = nullptr;
    AAX_IACFViewContainer_V2* mIViewContainerV2 = nullptr;
};
