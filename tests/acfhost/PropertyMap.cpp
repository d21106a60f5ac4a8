/*
 * Implements a host property map that a test configures through public fields. offerVersions and
 * offerDescriptionHost decide which identifiers query-interface answers. Each interface method
 * logs its call before it reads or writes the values and pointers maps, and it answers the
 * matching result field.
 */
#include "PropertyMap.h"

namespace acfhost
{
PropertyMap::PropertyMap()
{
    offerVersions (true, true, true);
}

void PropertyMap::offerVersions (bool v1, bool v2, bool v3)
{
    auto* self = static_cast<Unknown*> (this);

    // Every call decides all three versions again, answering each one with this object or refusing
    // it.
    if (v1) answer (Id::PropertyMapV1, self); else refuse (Id::PropertyMapV1);
    if (v2) answer (Id::PropertyMapV2, self); else refuse (Id::PropertyMapV2);
    if (v3) answer (Id::PropertyMapV3, self); else refuse (Id::PropertyMapV3);
}

void PropertyMap::offerDescriptionHost (HostObjectCore* descriptionHost)
{
    if (descriptionHost != nullptr)
        answer (Id::DescriptionHost, *descriptionHost);
    else
        refuse (Id::DescriptionHost);
}

uint8_t PropertyMap::GetProperty (int32_t property, int32_t* value)
{
    log ("GetProperty " + std::to_string (property));
    const auto found = values.find (property);

    // A missing property answers 0 and leaves *value untouched. A found one answers 1 and writes
    // the value only through a non-null pointer.
    if (found == values.end())
        return 0;

    if (value != nullptr)
        *value = found->second;

    return 1;
}

int32_t PropertyMap::AddProperty (int32_t property, int32_t value)
{
    log ("AddProperty " + std::to_string (property));

    // A refused property is neither stored nor overwritten, so any value already placed in values
    // survives.
    if (refusedProperties.count (property) != 0)
        return refusedResult;

    values[property] = value;
    return addResult;
}

int32_t PropertyMap::RemoveProperty (int32_t property)
{
    log ("RemoveProperty " + std::to_string (property));

    if (removeResult == kAaxSuccess)
        values.erase (property);

    return removeResult;
}

int32_t PropertyMap::Op6()
{
    log ("Op6");
    return op6Result;
}

uint8_t PropertyMap::Op7()
{
    log ("Op7");
    return op7Result;
}

uint8_t PropertyMap::GetPointerProperty (int32_t property, const void** value)
{
    log ("GetPointerProperty " + std::to_string (property));
    const auto found = pointers.find (property);

    if (found == pointers.end())
        return 0;

    if (value != nullptr)
        *value = found->second;

    return 1;
}

int32_t PropertyMap::AddPointerProperty (int32_t property, const void* value)
{
    log ("AddPointerProperty " + std::to_string (property));
    pointers[property] = value;
    return addResult;
}
} // namespace acfhost
