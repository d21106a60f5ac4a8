// AAX_VHostServices wraps the host's services objects (versions 1 to 3). One instance per
// process is installed by the start-up entry point and removed by the shutdown entry point.
#pragma once

#include <atomic>

#include "acfunknown.h"
#include "AAX_IACFHostInterfaces.h"
#include "AAX_IHostServices.h"

class AAX_VHostServices : public AAX_IHostServices
{
public:
    // Creates the three host-services objects through the host's factory. A host context
    // without a factory leaves every version missing. A factory query that succeeds with a
    // null pointer throws the framework result ACF_E_POINTER (a 32-bit integer).
    explicit AAX_VHostServices (IACFUnknown* iHostContext);
    ~AAX_VHostServices() override;

    AAX_VHostServices (const AAX_VHostServices&) = delete;
    AAX_VHostServices& operator= (const AAX_VHostServices&) = delete;

    AAX_Result HandleAssertion (const char* iFile, int32_t iLine, const char* iCondition, int32_t iFlags) override; // version 3, op 6
    AAX_Result Trace (int32_t iPriority, const char* iMessage) override;                                          // version 1, op 4
    AAX_Result HostSlot5() override;                                                                              // version 2, op 5

private:
    AAX_IACFHostServices*    mIACFHostServices   = nullptr;
    AAX_IACFHostServices_V2* mIACFHostServicesV2 = nullptr;
    AAX_IACFHostServices_V3* mIACFHostServicesV3 = nullptr;
};

// The process-wide host services; null before start-up and after shutdown.
extern std::atomic<AAX_VHostServices*> HostServicesInstance;

// With a host context and no instance yet: creates the instance (construction errors leave
// the instance null and propagate). With null and an instance: deletes the instance.
// Every other combination changes nothing, so a second start-up keeps the first host's services.
void InstallHostServices (IACFUnknown* iHostContext);
