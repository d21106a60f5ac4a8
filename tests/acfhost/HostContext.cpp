/*
 * Routes the plug-in's interface queries on the host context to the objects it owns: the factory,
 * the two description hosts and an optional effect-parameters object. Each route is gated by a
 * switch a test sets, and anything else falls through to the context's own answers. The switches
 * are read on every query, so a test can change them between calls.
 */
#include "HostContext.h"

namespace acfhost
{
HostContext::HostContext()
{
    secondDescription.answer (Id::DescriptionHost2, secondDescription.asUnknown());
}

void HostContext::setFactoryMode (FactoryMode mode)
{
    factoryMode = mode;
}

void HostContext::offerDescriptionHost (bool descriptionHost, bool secondInterface)
{
    descriptionOffered = descriptionHost;
    secondDescriptionOffered = secondInterface;
}

int32_t HostContext::QueryInterface (const Guid& iid, void** out)
{
    log ("QueryInterface " + iid.toText());

    if (iid == guid (Id::Factory))
    {
        // Both refusal modes clear *out when it is given, but only missing returns an error;
        // nullWithSuccess reports kOk with a null factory.
        if (factoryMode == FactoryMode::missing)
        {
            if (out != nullptr)
                *out = nullptr;

            return kNoInterface;
        }

        if (factoryMode == FactoryMode::nullWithSuccess)
        {
            if (out != nullptr)
                *out = nullptr;

            return kOk;
        }

        // The reference belongs to the factory object, not to the context.
        return factory.QueryInterface (iid, out);
    }

    // Like the factory, the description objects take the references themselves.
    if (iid == guid (Id::DescriptionHost) && descriptionOffered)
        return description.QueryInterface (iid, out);

    // Off by default, so without offerDescriptionHost both description identifiers fall through to
    // query.
    if (iid == guid (Id::DescriptionHost2) && secondDescriptionOffered)
        return secondDescription.QueryInterface (iid, out);

    // A null effectParameters refuses the identifier by falling through to query.
    if (iid == guid (Id::EffectParameters) && effectParameters != nullptr)
        return effectParameters->QueryInterface (iid, out);

    return query (iid, out);
}
} // namespace acfhost
