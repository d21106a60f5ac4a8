// A host property map (versions 1 to 3, each switchable): numbered 32-bit values and pointer
// values, with configurable results.
#pragma once

#include <map>
#include <set>

#include "HostObject.h"

namespace acfhost
{
class PropertyMap : public HostObject<PropertyMapInterfaceV3>
{
public:
    PropertyMap();

    // Which versions query-interface answers (all three by default).
    void offerVersions (bool v1, bool v2, bool v3);

    // Makes the map answer the description-host identifier with this object (null: refuse).
    void offerDescriptionHost (HostObjectCore* descriptionHost);

    uint8_t GetProperty (int32_t property, int32_t* value) override;
    int32_t AddProperty (int32_t property, int32_t value) override;
    int32_t RemoveProperty (int32_t property) override;
    int32_t Op6() override;
    uint8_t Op7() override;
    uint8_t GetPointerProperty (int32_t property, const void** value) override;
    int32_t AddPointerProperty (int32_t property, const void* value) override;

    std::map<int32_t, int32_t>     values;
    std::map<int32_t, const void*> pointers;

    std::set<int32_t> refusedProperties;        // AddProperty stores none of these and answers refusedResult
    int32_t refusedResult = kAaxAcfError;
    int32_t addResult     = kAaxSuccess;   // AddProperty and AddPointerProperty (the value is stored anyway)
    int32_t removeResult  = kAaxSuccess;   // RemoveProperty (nothing is removed unless it is kAaxSuccess)
    int32_t op6Result     = kAaxSuccess;
    uint8_t op7Result     = 1;
};
} // namespace acfhost
