// The host objects a plug-in describes itself into at registration: the collection, effect
// descriptors and component descriptors. Each records what it receives; descriptors and
// property maps handed over as host objects are mapped back to the host's own objects.
#pragma once

#include <string>
#include <vector>

#include "HostObject.h"

namespace acfhost
{
class Factory;
class PropertyMap;
class EffectDescriptor;
class ComponentDescriptor;

class Collection : public HostObject<CollectionInterface>
{
public:
    explicit Collection (Factory& factory);

    // Whether query-interface answers the plug-in definition identifier (with this object).
    void offerPluginDefinition (bool offered);

    int32_t Op3() override;
    int32_t Op4() override;
    int32_t Op5() override;
    int32_t Op6() override;
    int32_t AddEffect (const char* effectId, Unknown* effectDescriptor) override;
    int32_t SetManufacturerName (const char* name) override;
    int32_t AddPackageName (const char* name) override;
    int32_t SetPackageVersion (uint32_t version) override;
    int32_t SetProperties (Unknown* properties) override;

    struct Effect
    {
        std::string       id;
        EffectDescriptor* descriptor;   // null when the plug-in passed null or a foreign object
    };

    std::vector<Effect>       effects;
    std::vector<std::string>  manufacturerNames;
    std::vector<std::string>  packageNames;
    std::vector<uint32_t>     packageVersions;
    std::vector<PropertyMap*> properties;
    int32_t                   result = kAaxSuccess;   // what every recording operation answers

private:
    Factory& factory;
};

class EffectDescriptor : public HostObject<EffectDescriptorInterfaceV2>
{
public:
    explicit EffectDescriptor (Factory& factory);

    void offerVersion2 (bool offered);

    int32_t AddComponent (Unknown* componentDescriptor) override;
    int32_t AddName (const char* name) override;
    int32_t AddCategory (uint32_t category) override;
    int32_t Op6() override;
    int32_t AddProcPointer (void* procedure, uint32_t kind) override;
    int32_t SetProperties (Unknown* properties) override;
    int32_t Op9() override;
    int32_t AddMeterDescription (uint32_t meterId, const char* name, Unknown* properties) override;
    int32_t Op11() override;

    // The recorded procedure of a kind (kProcedureEffectParameters or kProcedureEffectGUI), or null.
    void* procedure (uint32_t kind) const;

    struct Procedure
    {
        void*    pointer;
        uint32_t kind;
    };

    struct Meter
    {
        uint32_t     id;
        std::string  name;
        PropertyMap* properties;
    };

    std::vector<ComponentDescriptor*> components;   // null entries: null or foreign components
    std::vector<std::string>          names;
    std::vector<uint32_t>             categories;
    std::vector<Procedure>            procedures;
    std::vector<PropertyMap*>         properties;
    std::vector<Meter>                meters;
    int32_t                           result = kAaxSuccess;

private:
    Factory& factory;
};

class ComponentDescriptor : public HostObject<ComponentDescriptorInterfaceV3>
{
public:
    explicit ComponentDescriptor (Factory& factory);

    // Version 1 is always answered; versions 2 and 3 are switchable.
    void offerVersions (bool v2, bool v3);

    int32_t Op3() override;
    int32_t Op4() override;
    int32_t AddAudioInField (int32_t field) override;
    int32_t AddAudioOutField (int32_t field) override;
    int32_t AddBufferLengthField (int32_t field) override;
    int32_t Op8() override;
    int32_t Op9() override;
    int32_t AddSideChainField (int32_t field) override;
    int32_t AddDataPort (int32_t field, uint32_t size, int32_t flag) override;
    int32_t AddAuxOutputStem (int32_t field, int32_t stemFormat, const char* name) override;
    int32_t AddPrivateField (int32_t field, int32_t size, int32_t flag) override;
    int32_t Op14() override;
    int32_t Op15() override;
    int32_t AddNativeProcessProc (void* procedure, Unknown* properties, const void* aux1,
                                  const void* aux2, uint32_t* procId) override;
    int32_t AddTIProcessProc (const char* dllFileName, const char* procName, Unknown* properties,
                              const void* aux1, const void* aux2, uint32_t* procId) override;
    int32_t AddMeterField (int32_t field, const uint32_t* meterIds, uint32_t count) override;
    int32_t Op19() override;
    int32_t AddProcessProcs (Unknown* properties, uint32_t* procIds, int32_t capacity) override;

    struct Field
    {
        int32_t field;
        int64_t size;
        int32_t flag;
    };

    struct AuxStem
    {
        int32_t     field;
        int32_t     format;
        std::string name;
    };

    struct MeterField
    {
        int32_t               field;
        std::vector<uint32_t> ids;
    };

    struct NativeProc
    {
        void*        procedure;
        PropertyMap* properties;
        const void*  aux1;
        const void*  aux2;
        uint32_t     id;
    };

    struct TIProc
    {
        std::string  dllFileName;   // "<null>" for null
        std::string  procName;
        PropertyMap* properties;
        const void*  aux1;
        const void*  aux2;
        uint32_t     id;
    };

    struct ProcessProcs
    {
        PropertyMap* properties;
        int32_t      capacity;
    };

    std::vector<int32_t>      audioInFields;
    std::vector<int32_t>      audioOutFields;
    std::vector<int32_t>      bufferLengthFields;
    std::vector<int32_t>      sideChainFields;
    std::vector<Field>        dataPorts;
    std::vector<Field>        privateFields;
    std::vector<AuxStem>      auxStems;
    std::vector<MeterField>   meterFields;
    std::vector<NativeProc>   nativeProcs;
    std::vector<TIProc>       tiProcs;
    std::vector<ProcessProcs> processProcs;

    int32_t  result = kAaxSuccess;          // every recording operation except the procedures
    int32_t  nativeResult = kAaxSuccess;    // AddNativeProcessProc (nothing is recorded otherwise)
    int32_t  tiResult = kAaxSuccess;        // AddTIProcessProc (nothing is recorded otherwise)
    uint32_t nextProcId = 101;              // identifiers handed out for registered procedures

private:
    Factory& factory;
};
} // namespace acfhost
