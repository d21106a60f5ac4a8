// The host's factory: creates host objects by class identifier. A class can be made to fail
// with a chosen result; classes the host does not offer fail with kNoInterface.
#pragma once

#include <vector>

#include "HostObject.h"

namespace acfhost
{
class HostServices;

class Factory : public HostObject<FactoryInterface>
{
public:
    explicit Factory (HostServices& services);

    int32_t CreateInstance (const Guid& classId, Unknown* outer, const Guid& iid, void** out) override;

    // CreateInstance for this class returns the result without creating anything.
    void failClass (const Guid& classId, int32_t result);
    void failClass (Id classId, int32_t result) { failClass (guid (classId), result); }

    struct CreateRecord
    {
        Guid classId;
        bool hadOuter;
        Guid iid;
    };

    std::vector<CreateRecord> creations;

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
