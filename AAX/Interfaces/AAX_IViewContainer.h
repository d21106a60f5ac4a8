// AAX_IViewContainer: the library's view of the window container the host gives the GUI.
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

class AAX_IViewContainer
{
public:
    virtual ~AAX_IViewContainer() {}

    virtual int32_t    GetType() = 0;                        // AAX_EViewContainer_Type
    virtual void*      GetNativeView() = 0;                  // the native parent view
    virtual AAX_Result GetModifiers (uint32_t* oModifiers) = 0;
    virtual AAX_Result SetViewSize (AAX_Point& iSize) = 0;
    virtual AAX_Result HandleParameterMouseDown (AAX_CParamID iParameterID, uint32_t iModifiers) = 0;
    virtual AAX_Result HandleParameterMouseDrag (AAX_CParamID iParameterID, uint32_t iModifiers) = 0;
    virtual AAX_Result HandleParameterMouseUp (AAX_CParamID iParameterID, uint32_t iModifiers) = 0;
    virtual AAX_Result HostSlot10() = 0;
    virtual AAX_Result HostSlot11() = 0;
    virtual AAX_Result HostSlot12() = 0;
};
