// AAX_IEffectDescriptor: an effect's names, category, factory procedures and components.
#pragma once

#include "acfunknown.h"
#include "AAX.h"
#include "AAX_Enums.h"

// Forward declarations suffice because components and maps are only passed as pointers.
class AAX_IComponentDescriptor;
class AAX_IPropertyMap;

// Every operation is pure virtual; names, categories and procedures are added one call at a time,
// each returning an AAX_Result.
class AAX_IEffectDescriptor
{
public:
    virtual ~AAX_IEffectDescriptor() {}

    // The returned component stays owned by this descriptor, so the caller must not delete it.
    virtual AAX_IComponentDescriptor* NewComponentDescriptor() = 0;   // owned by this descriptor
    virtual AAX_Result AddComponent (AAX_IComponentDescriptor* iComponentDescriptor) = 0;
    virtual AAX_Result AddName (const char* iName) = 0;
    virtual AAX_Result AddCategory (uint32_t iCategory) = 0;
    virtual AAX_Result HostSlot6() = 0;
    // The procedure is passed untyped; iKind tells which kind of procedure it is.
    virtual AAX_Result AddProcPtr (void* iProcedure, AAX_CProcPtrID iKind) = 0;
    virtual AAX_IPropertyMap* NewPropertyMap() = 0;                    // owned by this descriptor
    virtual AAX_Result SetProperties (AAX_IPropertyMap* iProperties) = 0;
    virtual AAX_Result HostSlot9() = 0;
    // A meter is described by the same AAX_CTypeID kind of identifier that
    // AAX_IComponentDescriptor::AddMeters takes, together with a display name and a property map.
    virtual AAX_Result AddMeterDescription (AAX_CTypeID iMeterID, const char* iName, AAX_IPropertyMap* iProperties) = 0;
    virtual AAX_Result HostSlot11() = 0;
};
