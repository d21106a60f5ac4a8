// Placeholder bodies of AAX_CEffectGUI so that the AAX edition links and its objects can be
// created and released. The operations answer AAX_ERROR_UNIMPLEMENTED; the full class replaces
// this file. Its interface queries live in AAX_ObjectInterfaces.cpp.
#include "AAX_CEffectGUI.h"

AAX_CEffectGUI::AAX_CEffectGUI() = default;
AAX_CEffectGUI::~AAX_CEffectGUI() = default;

AAX_Result AAX_CEffectGUI::Initialize (IACFUnknown*)                       { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectGUI::Uninitialize()                                  { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectGUI::InterfaceSlot5()                                { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectGUI::AttachViewContainer (IACFUnknown*)              { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectGUI::GetViewSize (AAX_Point*) const                  { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectGUI::InterfaceSlot8()                                { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectGUI::InterfaceSlot9()                                { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectGUI::ParameterUpdated (AAX_CParamID)                 { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectGUI::ReportNoObject()                                { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectGUI::SetControlHighlightInfo (AAX_CParamID, AAX_CBoolean, AAX_EHighlightColor) { return AAX_ERROR_UNIMPLEMENTED; }
void AAX_CEffectGUI::RefreshAllParameters()                                {}
