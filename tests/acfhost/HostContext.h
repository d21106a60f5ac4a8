// The host context handed to the plug-in's entry points and objects: the switchboard from which
// the plug-in obtains every host interface.
#pragma once

#include "DescriptionHost.h"
#include "Factory.h"
#include "HostObject.h"
#include "HostServices.h"

namespace acfhost
{
class HostContext : public HostObject<Unknown>
{
public:
    enum class FactoryMode
    {
        offered,          // the factory query succeeds with the factory
        missing,          // the factory query fails
        nullWithSuccess   // the factory query succeeds but hands out null
    };

    HostContext();

    void setFactoryMode (FactoryMode mode);

    // Whether the context answers the description-host identifier and the second
    // description-host identifier (neither by default).
    void offerDescriptionHost (bool descriptionHost, bool secondInterface);

    // The plug-in's view of the context: the pointer it receives as its host context.
    void* asHostContext() { return asUnknown(); }

    int32_t QueryInterface (const Guid& iid, void** out) override;

    // The instance's effect-parameters object, handed out (with a reference the plug-in adds)
    // for the effect-parameters identifier; null: that identifier is refused.
    Unknown* effectParameters = nullptr;

    HostServices      services;
    Factory           factory { services };
    DescriptionHost   description;
    HostObject<Unknown> secondDescription;   // stands behind the second description-host identifier

private:
    FactoryMode factoryMode = FactoryMode::offered;
    bool        descriptionOffered = false;
    bool        secondDescriptionOffered = false;
};
} // namespace acfhost
