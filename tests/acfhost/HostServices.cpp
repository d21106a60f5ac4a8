/*
 * Implements the host's trace and assertion services. Each call is logged by name, its arguments
 * are stored in traces or assertions, and it answers with the matching configurable result field.
 * offerVersions decides which of the three service identifiers query-interface answers.
 */
#include "HostServices.h"

namespace acfhost
{
HostServices::HostServices()
{
    offerVersions (true, true, true);
}

void HostServices::offerVersions (bool v1, bool v2, bool v3)
{
    auto* self = static_cast<Unknown*> (this);

    // answer replaces an existing entry, so calling this again with the same flags leaves the
    // table unchanged.
    if (v1) answer (Id::HostServicesV1, self); else refuse (Id::HostServicesV1);
    if (v2) answer (Id::HostServicesV2, self); else refuse (Id::HostServicesV2);
    if (v3) answer (Id::HostServicesV3, self); else refuse (Id::HostServicesV3);
}

int32_t HostServices::Op3()
{
    log ("Op3");
    return kAaxSuccess;
}

int32_t HostServices::Trace (int32_t priority, const char* message)
{
    log ("Trace");
    // A null message is stored as the text "<null>", so a test can tell it from an empty one.
    traces.push_back ({ priority, message != nullptr ? message : "<null>" });
    return traceResult;
}

int32_t HostServices::Op5()
{
    log ("Op5");
    return op5Result;
}

int32_t HostServices::HandleAssertion (const char* file, int32_t line, const char* condition, int32_t flags)
{
    log ("HandleAssertion");
    // Null file and condition strings are likewise recorded as "<null>".
    assertions.push_back ({ file != nullptr ? file : "<null>", line, condition != nullptr ? condition : "<null>", flags });
    return assertionResult;
}
} // namespace acfhost
