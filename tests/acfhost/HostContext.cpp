#include "HostContext.h"

namespace acfhost
{
HostContext::HostContext() = default;

void HostContext::setFactoryMode (FactoryMode mode)
{
    factoryMode = mode;
}

int32_t HostContext::QueryInterface (const Guid& iid, void** out)
{
    log ("QueryInterface " + iid.toText());

    if (iid == guid (Id::Factory))
    {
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

    return query (iid, out);
}
} // namespace acfhost
