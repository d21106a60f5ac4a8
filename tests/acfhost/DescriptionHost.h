// The host's description service: what it says about its features while a plug-in describes
// itself. It knows one feature, the channel-format support, whose property map holds one
// support value per channel format.
#pragma once

#include <vector>

#include "HostObject.h"
#include "PropertyMap.h"

namespace acfhost
{
class FeatureInfo : public HostObject<FeatureInfoInterface>
{
public:
    FeatureInfo();

    int32_t SupportLevel (int32_t* level) override;
    int32_t AcquireProperties (Unknown** out) override;

    int32_t     supportLevel = kSupportLevelByProperty;   // ask the properties, one per channel format
    int32_t     supportResult = kAaxSuccess;
    bool        handOutProperties = true;      // false: AcquireProperties succeeds with null
    int32_t     propertiesResult = kAaxSuccess;
    PropertyMap properties;                    // channel format -> support value (kSupportLevelSupported)
};

class DescriptionHost : public HostObject<DescriptionHostInterface>
{
public:
    DescriptionHost();

    // The channel-format feature's object is handed out with a reference added.
    int32_t AcquireFeatureProperties (const Guid& feature, Unknown** out) override;

    // The identifier of the channel-format feature.
    static const Guid& stemFormatFeature();

    FeatureInfo       stemFormats;
    bool              featureAnswers = true;   // false: the service fails for every feature
    std::vector<Guid> askedFeatures;
};
} // namespace acfhost
