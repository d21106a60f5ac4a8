// The effect-GUI interface as the host calls it: entry n of the table is slot n.
#pragma once

#include "acfunknown.h"
#include "AAX.h"
#include "AAX_Enums.h"

// Entries count from 3 because the three before them come from IACFUnknown. Declaration order
// alone fixes each slot, whether const or not. Adding, removing or reordering any entry, the
// InterfaceSlotN placeholders included, shifts every later slot, and the host would then reach the
// wrong function.
struct AAX_IACFEffectGUI : public IACFUnknown
{
    /*  3 */ virtual AAX_Result Initialize (IACFUnknown* iController) = 0;
    /*  4 */ virtual AAX_Result Uninitialize() = 0;
    /*  5 */ virtual AAX_Result InterfaceSlot5() = 0;
    /*  6 */ virtual AAX_Result AttachViewContainer (IACFUnknown* iViewContainer) = 0;
    /*  7 */ virtual AAX_Result GetViewSize (AAX_Point* oEffectViewSize) const = 0;
    /*  8 */ virtual AAX_Result InterfaceSlot8() = 0;
    /*  9 */ virtual AAX_Result InterfaceSlot9() = 0;
    /* 10 */ virtual AAX_Result ParameterUpdated (AAX_CParamID iParameterID) = 0;
    /* 11 */ virtual AAX_Result ReportNoObject() = 0;
    /* 12 */ virtual AAX_Result SetControlHighlightInfo (AAX_CParamID iParameterID, AAX_CBoolean iIsHighlighted, AAX_EHighlightColor iColor) = 0;
};
