// Placeholder bodies of AAX_CEffectParameters so that the AAX edition links and its objects can
// be created and released. Every operation answers AAX_ERROR_UNIMPLEMENTED; the full class
// replaces this file. Its interface queries live in AAX_ObjectInterfaces.cpp.
#include "AAX_CEffectParameters.h"

AAX_CEffectParameters::AAX_CEffectParameters() = default;
AAX_CEffectParameters::~AAX_CEffectParameters() = default;

AAX_Result AAX_CEffectParameters::Initialize (IACFUnknown*) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::Uninitialize() { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::NotificationReceived (AAX_CTypeID, const void*, uint32_t) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterCount (int32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetBypassParameterId (AAX_IString*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::IsParameterAutomatable (AAX_CParamID, AAX_CBoolean*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterStepCount (AAX_CParamID, int32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterName (AAX_CParamID, AAX_IString*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterNameOfLength (AAX_CParamID, AAX_IString*, int32_t) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterDefaultNormalizedValue (AAX_CParamID, double*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::SetParameterDefaultNormalized (AAX_CParamID, double) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterControlType (AAX_CParamID, int32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterOrientation (AAX_CParamID, AAX_EParameterOrientation*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::FindParameter (AAX_CParamID, AAX_IParameter**) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterIndex (AAX_CParamID, int32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterIdAtIndex (int32_t, AAX_IString*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterValueDetail (AAX_CParamID, int32_t, int32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterValueFromString (AAX_CParamID, double*, const AAX_IString&) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterStringFromValue (AAX_CParamID, double, AAX_IString*, int32_t) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterValueText (AAX_CParamID, AAX_IString*, int32_t) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetParameterNormalizedValue (AAX_CParamID, double*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::SetParameterNormalizedValue (AAX_CParamID, double) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::SetParameterNormalizedRelative (AAX_CParamID, double) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::TouchParameter (AAX_CParamID) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::ReleaseParameter (AAX_CParamID) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::InterfaceSlot28() { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::UpdateParameterNormalizedValue (AAX_CParamID, double, AAX_EUpdateSource) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::ApplyHostParameterDelta (AAX_CParamID, double) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::DispatchPackets() { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::ResetFieldData (AAX_CFieldIndex, void*, uint32_t) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetNumberOfChunks (int32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetChunkIDFromIndex (int32_t, AAX_CTypeID*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetChunkSize (AAX_CTypeID, uint32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetChunk (AAX_CTypeID, AAX_SPlugInChunk*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::SetChunk (AAX_CTypeID, const AAX_SPlugInChunk*) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::ChunkMatchesState (const AAX_SPlugInChunk*, AAX_CBoolean*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetNumberOfChanges (int32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::InterfaceSlot40() { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetCurveData (AAX_CTypeID, const float*, uint32_t, float*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::ReportZero42 (int32_t, int32_t, int32_t, int32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::InterfaceSlot43() { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::InterfaceSlot44() { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::InterfaceSlot45() { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::InterfaceSlot46() { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::InterfaceSlot47() { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetCurveDataMeterIds (AAX_CTypeID, uint32_t*, uint32_t*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::GetCurveDataDisplayRange (AAX_CTypeID, float*, float*, float*, float*) const { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::PreparePageTable (int32_t, int32_t, const void*, IACFUnknown*) { return AAX_ERROR_UNIMPLEMENTED; }

AAX_Result AAX_CEffectParameters::OnPageTable (int32_t, int32_t, AAX_IPageTable&) { return AAX_ERROR_UNIMPLEMENTED; }
AAX_Result AAX_CEffectParameters::EffectInit() { return AAX_ERROR_UNIMPLEMENTED; }
void AAX_CEffectParameters::BuildControlsChunk() const {}
void AAX_CEffectParameters::ExcludeParameterFromChunk (AAX_CParamID) {}
