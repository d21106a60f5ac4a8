// The host's trace and assertion services (versions 1 to 3, each switchable). Records what it
// receives; its results are configurable.
#pragma once

#include <string>
#include <vector>

#include "HostObject.h"

namespace acfhost
{
class HostServices : public HostObject<HostServicesInterfaceV3>
{
public:
    struct TraceRecord
    {
        int32_t     priority;
        std::string text;
    };

    struct AssertionRecord
    {
        std::string file;
        int32_t     line;
        std::string condition;
        int32_t     flags;
    };

    HostServices();

    // Which versions query-interface answers (all three by default).
    void offerVersions (bool v1, bool v2, bool v3);

    int32_t Op3() override;
    int32_t Trace (int32_t priority, const char* message) override;
    int32_t Op5() override;
    int32_t HandleAssertion (const char* file, int32_t line, const char* condition, int32_t flags) override;

    std::vector<TraceRecord>     traces;
    std::vector<AssertionRecord> assertions;
    int32_t                      traceResult = kAaxSuccess;
    int32_t                      assertionResult = kAaxSuccess;
    int32_t                      op5Result = kAaxSuccess;
};
} // namespace acfhost
