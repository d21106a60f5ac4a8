/*
 * Keeps one process-wide host services object behind an atomic pointer and routes trace and
 * assertion reports to it. InstallHostServices creates the object from a host context when none is
 * installed, and deletes it when called with null. HostTrace and ReportAssertion load the pointer
 * on every call; without an installed object, tracing returns success and assertions are dropped.
 * The object asks the host factory for up to three interface versions of one class, and each call
 * uses the version it needs.
 */
#include "AAX_VHostServices.h"

#include <cstdarg>
#include <cstdio>

#include "AAX_ACFInterfaceIds.h"
#include "AAX_Assert.h"
#include "AAX_Errors.h"
#include "AAX_HostCall.h"

std::atomic<AAX_VHostServices*> HostServicesInstance { nullptr };

AAX_VHostServices::AAX_VHostServices (IACFUnknown* iHostContext)
{
    if (iHostContext == nullptr)
        return;

    AAX_IACFHostFactory* factory = nullptr;

    if (iHostContext->QueryInterface (AAX_IID_HostFactory, reinterpret_cast<void**> (&factory)) != ACF_OK)
        return;

    // A successful query that still yields no factory throws ACF_E_POINTER, so InstallHostServices
    // installs nothing.
    if (factory == nullptr)
        throw ACF_E_POINTER;

    // All three versions are requested from the same class id, each by its own interface id.
    factory->CreateInstance (AAX_CLSID_HostServices, nullptr, AAX_IID_HostServices,    reinterpret_cast<void**> (&mIACFHostServices));
    factory->CreateInstance (AAX_CLSID_HostServices, nullptr, AAX_IID_HostServices_V2, reinterpret_cast<void**> (&mIACFHostServicesV2));
    factory->CreateInstance (AAX_CLSID_HostServices, nullptr, AAX_IID_HostServices_V3, reinterpret_cast<void**> (&mIACFHostServicesV3));

    ReleaseHostInterface (factory);
}

AAX_VHostServices::~AAX_VHostServices()
{
    ReleaseHostInterface (mIACFHostServicesV3);
    ReleaseHostInterface (mIACFHostServicesV2);
    ReleaseHostInterface (mIACFHostServices);
}

// Assertions need version 3, while Trace needs only the first version.
AAX_Result AAX_VHostServices::HandleAssertion (const char* iFile, int32_t iLine, const char* iCondition, int32_t iFlags)
    { return HostCall (mIACFHostServicesV3, AAX_ERROR_NULL_OBJECT, &AAX_IACFHostServices_V3::HandleAssertion,
                       iFile, iLine, iCondition, iFlags); }

AAX_Result AAX_VHostServices::Trace (int32_t iPriority, const char* iMessage)
    { return HostCall (mIACFHostServices, AAX_ERROR_NULL_OBJECT, &AAX_IACFHostServices::Trace, iPriority, iMessage); }

AAX_Result AAX_VHostServices::HostSlot5()
    { return HostCall (mIACFHostServicesV2, AAX_ERROR_UNIMPLEMENTED, &AAX_IACFHostServices_V2::HostOp5); }

//==============================================================================
void InstallHostServices (IACFUnknown* iHostContext)
{
    AAX_VHostServices* const current = HostServicesInstance.load (std::memory_order_acquire);

    // A second install while one exists, or a null context when none exists, changes nothing.
    if (current == nullptr && iHostContext != nullptr)
    {
        // If construction throws, the new expression frees the memory and nothing is installed.
        HostServicesInstance.store (new AAX_VHostServices (iHostContext), std::memory_order_release);
    }
    else if (current != nullptr && iHostContext == nullptr)
    {
        // The pointer is cleared before deletion, so later loads see null rather than the object
        // being destroyed.
        HostServicesInstance.store (nullptr, std::memory_order_release);
        delete current;
    }
}

AAX_Result HostTrace (int32_t iPriority, const char* iFormat, ...)
{
    AAX_VHostServices* const services = HostServicesInstance.load (std::memory_order_acquire);

    // With no services installed, tracing succeeds without formatting anything.
    if (services == nullptr)
        return AAX_SUCCESS;

    // vsnprintf cuts longer messages to 511 characters plus the terminator; only a format error
    // gives a negative count.
    char message[512];

    va_list args;
    va_start (args, iFormat);
    const int written = std::vsnprintf (message, sizeof (message), iFormat, args);
    va_end (args);

    if (written < 0)
        return AAX_RESULT_TRACE_FORMAT_FAILED;

    return services->Trace (iPriority, message);
}

void ReportAssertion (const char* iFile, int32_t iLine, const char* iCondition)
{
    // Every report passes flag 1, and the host's result is dropped.
    if (AAX_VHostServices* const services = HostServicesInstance.load (std::memory_order_acquire))
        services->HandleAssertion (iFile, iLine, iCondition, 1);
}
