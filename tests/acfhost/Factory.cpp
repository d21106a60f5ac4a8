/*
 * Creates host objects for the plug-in by class identifier and keeps each one in a per-class
 * vector of unique_ptrs. The objects therefore outlive the plug-in's references and can be found
 * again from a pointer the plug-in hands back. Each CreateInstance call is recorded first, then
 * checked against the failures set by failClass, then dispatched. The host-services class returns
 * the single services object instead of making one. The Offers in effect at the moment of creation
 * are applied to the new object, so changing offers later affects only objects made afterwards.
 */
#include "Factory.h"

#include "HostServices.h"

namespace acfhost
{
namespace
{
    // Matches the pointer against each object's Unknown subobject address, so only a pointer equal
    // to that address is found. A null pointer finds nothing without scanning.
    template <class Object>
    Object* findIn (const std::vector<std::unique_ptr<Object>>& objects, const void* pointer)
    {
        if (pointer == nullptr)
            return nullptr;

        for (const auto& object : objects)
            if (static_cast<const void*> (static_cast<Unknown*> (object.get())) == pointer)
                return object.get();

        return nullptr;
    }

    // Keeps the new object and hands out the asked-for interface of it.
    template <class Object>
    int32_t keepAndQuery (std::vector<std::unique_ptr<Object>>& objects, std::unique_ptr<Object> object,
                          const Guid& iid, void** out)
    {
        // The vector takes ownership before the query, so the object stays kept even when
        // QueryInterface refuses the iid and the call fails.
        objects.push_back (std::move (object));
        return objects.back()->QueryInterface (iid, out);
    }
}

Factory::Factory (HostServices& services)
    : hostServices (services)
{
    answer (Id::Factory, asUnknown());
}

Factory::~Factory() = default;

void Factory::failClass (const Guid& classId, int32_t result)
{
    failures.push_back ({ classId, result });
}

int32_t Factory::CreateInstance (const Guid& classId, Unknown* outer, const Guid& iid, void** out)
{
    log ("CreateInstance");
    // Recorded before any check, so calls with a null out-pointer or a configured failure are
    // listed too.
    creations.push_back ({ classId, outer != nullptr, iid });

    if (out == nullptr)
        return kPointer;

    *out = nullptr;

    // The first failure registered for a class wins; a later failClass for the same class does not
    // change the result.
    for (const auto& failure : failures)
        if (failure.classId == classId)
            return failure.result;

    // The host-services class hands out the one services object of this host.
    if (classId == guid (Id::HostServicesClass))
        return hostServices.QueryInterface (iid, out);

    if (classId == guid (Id::CollectionClass))
    {
        auto collection = std::make_unique<Collection> (*this);
        collection->offerPluginDefinition (offers.pluginDefinition);
        return keepAndQuery (collections, std::move (collection), iid, out);
    }

    if (classId == guid (Id::EffectDescriptorClass))
    {
        auto descriptor = std::make_unique<EffectDescriptor> (*this);
        descriptor->offerVersion2 (offers.effectDescriptorV2);
        return keepAndQuery (effectDescriptors, std::move (descriptor), iid, out);
    }

    if (classId == guid (Id::ComponentDescriptorClass))
    {
        auto component = std::make_unique<ComponentDescriptor> (*this);
        component->offerVersions (offers.componentV2, offers.componentV3);
        return keepAndQuery (componentDescriptors, std::move (component), iid, out);
    }

    if (classId == guid (Id::PropertyMapClass))
    {
        auto map = std::make_unique<PropertyMap>();
        map->offerVersions (offers.propertyMapV1, offers.propertyMapV2, offers.propertyMapV3);
        map->offerDescriptionHost (offers.propertyMapDescriptionHost);
        map->refusedProperties = offers.propertyMapRefuses;
        map->removeResult = offers.propertyMapRemoveResult;
        return keepAndQuery (propertyMaps, std::move (map), iid, out);
    }

    if (classId == guid (Id::PageTableClass))
    {
        auto table = std::make_unique<PageTable>();
        table->offerVersions (offers.pageTableV1, offers.pageTableV2);
        return keepAndQuery (pageTables, std::move (table), iid, out);
    }

    // Classes not handled above create nothing and leave *out null.
    return kNoInterface;
}

EffectDescriptor* Factory::findEffectDescriptor (const void* pointer) const
{
    return findIn (effectDescriptors, pointer);
}

ComponentDescriptor* Factory::findComponentDescriptor (const void* pointer) const
{
    return findIn (componentDescriptors, pointer);
}

PropertyMap* Factory::findPropertyMap (const void* pointer) const
{
    return findIn (propertyMaps, pointer);
}
} // namespace acfhost
