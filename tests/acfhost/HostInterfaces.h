// The interfaces the test host implements or calls, declared by the host itself from the
// interface tables (operation n = entry n of the table), not taken from the library's headers:
// a wrong slot on the library's side then shows up as a failing call instead of being
// reproduced on both sides.
#pragma once

#include <cstdint>

#include "HostGuid.h"
#include "HostValues.h"

namespace acfhost
{
// Entries 0 to 2 of every table.
struct Unknown
{
    /* 0 */ virtual int32_t  QueryInterface (const Guid& iid, void** out) = 0;
    /* 1 */ virtual uint32_t AddRef() = 0;
    /* 2 */ virtual uint32_t Release() = 0;
};

// The host's factory.
struct FactoryInterface : Unknown
{
    /* 3 */ virtual int32_t CreateInstance (const Guid& classId, Unknown* outer, const Guid& iid, void** out) = 0;
};

// Host services, versions 1 to 3 (each version extends the previous table).
struct HostServicesInterfaceV1 : Unknown
{
    /* 3 */ virtual int32_t Op3() = 0;
    /* 4 */ virtual int32_t Trace (int32_t priority, const char* message) = 0;
};

struct HostServicesInterfaceV2 : HostServicesInterfaceV1
{
    /* 5 */ virtual int32_t Op5() = 0;
};

struct HostServicesInterfaceV3 : HostServicesInterfaceV2
{
    /* 6 */ virtual int32_t HandleAssertion (const char* file, int32_t line, const char* condition, int32_t flags) = 0;
};

// Property map, versions 1 to 3.
struct PropertyMapInterfaceV1 : Unknown
{
    /* 3 */ virtual uint8_t GetProperty (int32_t property, int32_t* value) = 0;
    /* 4 */ virtual int32_t AddProperty (int32_t property, int32_t value) = 0;
    /* 5 */ virtual int32_t RemoveProperty (int32_t property) = 0;
};

struct PropertyMapInterfaceV2 : PropertyMapInterfaceV1
{
    /* 6 */ virtual int32_t Op6() = 0;
    /* 7 */ virtual uint8_t Op7() = 0;
};

struct PropertyMapInterfaceV3 : PropertyMapInterfaceV2
{
    /* 8 */ virtual uint8_t GetPointerProperty (int32_t property, const void** value) = 0;
    /* 9 */ virtual int32_t AddPointerProperty (int32_t property, const void* value) = 0;
};

// Collection: the plug-in's description. Property maps and descriptors arrive as host objects.
struct CollectionInterface : Unknown
{
    /*  3 */ virtual int32_t Op3() = 0;
    /*  4 */ virtual int32_t Op4() = 0;
    /*  5 */ virtual int32_t Op5() = 0;
    /*  6 */ virtual int32_t Op6() = 0;
    /*  7 */ virtual int32_t AddEffect (const char* effectId, Unknown* effectDescriptor) = 0;
    /*  8 */ virtual int32_t SetManufacturerName (const char* name) = 0;
    /*  9 */ virtual int32_t AddPackageName (const char* name) = 0;
    /* 10 */ virtual int32_t SetPackageVersion (uint32_t version) = 0;
    /* 11 */ virtual int32_t SetProperties (Unknown* properties) = 0;
};

// Effect descriptor, versions 1 and 2.
struct EffectDescriptorInterfaceV1 : Unknown
{
    /*  3 */ virtual int32_t AddComponent (Unknown* componentDescriptor) = 0;
    /*  4 */ virtual int32_t AddName (const char* name) = 0;
    /*  5 */ virtual int32_t AddCategory (uint32_t category) = 0;
    /*  6 */ virtual int32_t Op6() = 0;
    /*  7 */ virtual int32_t AddProcPointer (void* procedure, uint32_t kind) = 0;
    /*  8 */ virtual int32_t SetProperties (Unknown* properties) = 0;
    /*  9 */ virtual int32_t Op9() = 0;
    /* 10 */ virtual int32_t AddMeterDescription (uint32_t meterId, const char* name, Unknown* properties) = 0;
};

struct EffectDescriptorInterfaceV2 : EffectDescriptorInterfaceV1
{
    /* 11 */ virtual int32_t Op11() = 0;
};

// Component descriptor, versions 1 to 3.
struct ComponentDescriptorInterfaceV1 : Unknown
{
    /*  3 */ virtual int32_t Op3() = 0;
    /*  4 */ virtual int32_t Op4() = 0;
    /*  5 */ virtual int32_t AddAudioInField (int32_t field) = 0;
    /*  6 */ virtual int32_t AddAudioOutField (int32_t field) = 0;
    /*  7 */ virtual int32_t AddBufferLengthField (int32_t field) = 0;
    /*  8 */ virtual int32_t Op8() = 0;
    /*  9 */ virtual int32_t Op9() = 0;
    /* 10 */ virtual int32_t AddSideChainField (int32_t field) = 0;
    /* 11 */ virtual int32_t AddDataPort (int32_t field, uint32_t size, int32_t flag) = 0;
    /* 12 */ virtual int32_t AddAuxOutputStem (int32_t field, int32_t stemFormat, const char* name) = 0;
    /* 13 */ virtual int32_t AddPrivateField (int32_t field, int32_t size, int32_t flag) = 0;
    /* 14 */ virtual int32_t Op14() = 0;
    /* 15 */ virtual int32_t Op15() = 0;
    /* 16 */ virtual int32_t AddNativeProcessProc (void* procedure, Unknown* properties, const void* aux1,
                                                   const void* aux2, uint32_t* procId) = 0;
    /* 17 */ virtual int32_t AddTIProcessProc (const char* dllFileName, const char* procName, Unknown* properties,
                                               const void* aux1, const void* aux2, uint32_t* procId) = 0;
    /* 18 */ virtual int32_t AddMeterField (int32_t field, const uint32_t* meterIds, uint32_t count) = 0;
};

struct ComponentDescriptorInterfaceV2 : ComponentDescriptorInterfaceV1
{
    /* 19 */ virtual int32_t Op19() = 0;
};

struct ComponentDescriptorInterfaceV3 : ComponentDescriptorInterfaceV2
{
    /* 20 */ virtual int32_t AddProcessProcs (Unknown* properties, uint32_t* procIds, int32_t capacity) = 0;
};

// Description service and what it says about one feature.
struct DescriptionHostInterface : Unknown
{
    /* 3 */ virtual int32_t AcquireFeatureProperties (const Guid& feature, Unknown** featureObject) = 0;
};

struct FeatureInfoInterface : Unknown
{
    /* 3 */ virtual int32_t SupportLevel (int32_t* level) = 0;
    /* 4 */ virtual int32_t AcquireProperties (Unknown** properties) = 0;
};

// View container, versions 1 and 2. A size is height, then width.
struct ViewSize
{
    float vert;
    float horz;
};

struct ViewContainerInterfaceV1 : Unknown
{
    /* 3 */ virtual int32_t GetType() = 0;
    /* 4 */ virtual void*   GetNativeView() = 0;
    /* 5 */ virtual int32_t GetModifiers (uint32_t* modifiers) = 0;
    /* 6 */ virtual int32_t SetViewSize (ViewSize& size) = 0;
    /* 7 */ virtual int32_t ParameterMouseDown (const char* parameterId, uint32_t modifiers) = 0;
    /* 8 */ virtual int32_t ParameterMouseDrag (const char* parameterId, uint32_t modifiers) = 0;
    /* 9 */ virtual int32_t ParameterMouseUp (const char* parameterId, uint32_t modifiers) = 0;
};

struct ViewContainerInterfaceV2 : ViewContainerInterfaceV1
{
    /* 10 */ virtual int32_t Op10() = 0;
    /* 11 */ virtual int32_t Op11() = 0;
    /* 12 */ virtual int32_t Op12() = 0;
};

// Page table, versions 1 and 2; the plug-in interprets none of its operations.
struct PageTableInterfaceV1 : Unknown
{
    /*  3 */ virtual int32_t Op3() = 0;
    /*  4 */ virtual int32_t Op4() = 0;
    /*  5 */ virtual int32_t Op5() = 0;
    /*  6 */ virtual int32_t Op6() = 0;
    /*  7 */ virtual int32_t Op7() = 0;
    /*  8 */ virtual int32_t Op8() = 0;
    /*  9 */ virtual int32_t Op9() = 0;
    /* 10 */ virtual int32_t Op10() = 0;
    /* 11 */ virtual int32_t Op11() = 0;
};

struct PageTableInterfaceV2 : PageTableInterfaceV1
{
    /* 12 */ virtual int32_t Op12() = 0;
    /* 13 */ virtual int32_t Op13() = 0;
    /* 14 */ virtual int32_t Op14() = 0;
    /* 15 */ virtual int32_t Op15() = 0;
    /* 16 */ virtual int32_t Op16() = 0;
    /* 17 */ virtual int32_t Op17() = 0;
    /* 18 */ virtual int32_t Op18() = 0;
    /* 19 */ virtual int32_t Op19() = 0;
};

// The string interface shared with the plug-in. Its destructor comes first; on this ABI it
// takes two table entries (complete and deleting destructor), so Length is entry 2.
struct StringInterface
{
    /* 0 */ virtual ~StringInterface() {}
    /* 1 */ virtual uint32_t         Length() const = 0;
    /* 2 */ virtual uint32_t         MaxLength() const = 0;
    /* 3 */ virtual const char*      Chars() const = 0;
    /* 4 */ virtual void             Assign (const char* text) = 0;
    /* 5 */ virtual StringInterface& AssignChars (const char* text) = 0;
    /* 6 */ virtual StringInterface& AssignString (const StringInterface& other) = 0;
};
} // namespace acfhost
