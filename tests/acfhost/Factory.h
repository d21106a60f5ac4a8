// The host's factory: creates host objects by class identifier and keeps every object it made,
// so that a test can inspect them after the plug-in let go. A class can be made to fail with a
// chosen result; classes the host does not offer fail with kNoInterface.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "Description.h"
#include "HostObject.h"
#include "PageTable.h"
#include "PropertyMap.h"

namespace acfhost
{
class HostServices;

class Factory : public HostObject<FactoryInterface>
{
public:
    explicit Factory (HostServices& services);
    ~Factory() override;

    int32_t CreateInstance (const Guid& classId, Unknown* outer, const Guid& iid, void** out) override;

    // CreateInstance for this class returns the result without creating anything.
    void failClass (const Guid& classId, int32_t result);
    void failClass (Id classId, int32_t result) { failClass (guid (classId), result); }

    // Interface versions the objects made from now on answer.
    struct Offers
    {
        bool pluginDefinition     = true;   // collection
        bool effectDescriptorV2   = true;
        bool componentV2          = true;
        bool componentV3          = true;
        bool propertyMapV1        = true;
        bool propertyMapV2        = true;
        bool propertyMapV3        = true;
        HostObjectCore* propertyMapDescriptionHost = nullptr;   // answered by property maps when set
        std::set<int32_t> propertyMapRefuses;                   // properties the maps refuse to store
        int32_t propertyMapRemoveResult = kAaxSuccess;
        bool pageTableV1          = true;
        bool pageTableV2          = true;
    };

    Offers offers;

    struct CreateRecord
    {
        Guid classId;
        bool hadOuter;
        Guid iid;
    };

    std::vector<CreateRecord> creations;

    std::vector<std::unique_ptr<Collection>>          collections;
    std::vector<std::unique_ptr<EffectDescriptor>>    effectDescriptors;
    std::vector<std::unique_ptr<ComponentDescriptor>> componentDescriptors;
    std::vector<std::unique_ptr<PropertyMap>>         propertyMaps;
    std::vector<std::unique_ptr<PageTable>>           pageTables;

    // The host's object behind a pointer the plug-in handed back, or null when it is none of them.
    EffectDescriptor*    findEffectDescriptor (const void* pointer) const;
    ComponentDescriptor* findComponentDescriptor (const void* pointer) const;
    PropertyMap*         findPropertyMap (const void* pointer) const;

private:
    struct Failure
    {
        Guid    classId;
        int32_t result;
    };

    HostServices&        hostServices;
    std::vector<Failure> failures;
};
} // namespace acfhost
