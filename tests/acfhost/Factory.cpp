#include "Factory.h"

#include "HostServices.h"

namespace acfhost
{
Factory::Factory (HostServices& services)
    : hostServices (services)
{
    answer (Id::Factory, asUnknown());
}

void Factory::failClass (const Guid& classId, int32_t result)
{
    failures.push_back ({ classId, result });
}

int32_t Factory::CreateInstance (const Guid& classId, Unknown* outer, const Guid& iid, void** out)
{
    log ("CreateInstance");
    creations.push_back ({ classId, outer != nullptr, iid });

    if (out == nullptr)
        return kPointer;

    *out = nullptr;

    for (const auto& failure : failures)
        if (failure.classId == classId)
            return failure.result;

    // The host-services class hands out the one services object of this host.
    if (classId == guid (Id::HostServicesClass))
        return hostServices.QueryInterface (iid, out);

    return kNoInterface;
}
} // namespace acfhost
