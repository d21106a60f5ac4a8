// The seven entry points the host loads the plug-in through.
//
// This file is compiled inside the plug-in client's translation unit (which also defines
// GetEffectDescriptions); it must not be compiled on its own as well.
#include "acfunknown.h"
#include "AAX.h"
#include "AAX_Errors.h"
#include "AAX_Init.h"
#include "AAX_VHostServices.h"
#include "CACFUnknown.h"

#if defined (__GNUC__)
 #define AAX_ACF_EXPORT extern "C" __attribute__ ((visibility ("default")))
#else
 #define AAX_ACF_EXPORT extern "C"
#endif

AAX_ACF_EXPORT acfResult ACFRegisterPlugin (IACFUnknown* pUnkHost, IACFUnknown** ppPluginDefinition);
AAX_ACF_EXPORT acfResult ACFRegisterComponent (IACFUnknown* pUnkHost, const acfCLSID* clsid, IACFUnknown** ppComponent);
AAX_ACF_EXPORT acfResult ACFGetClassFactory (IACFUnknown* pUnkHost, const acfCLSID* clsid, const acfIID* iid, void** ppOut);
AAX_ACF_EXPORT acfResult ACFCanUnloadNow (void);
AAX_ACF_EXPORT acfResult ACFStartup (IACFUnknown* pUnkHost);
AAX_ACF_EXPORT acfResult ACFShutdown (IACFUnknown* pUnkHost);
AAX_ACF_EXPORT acfResult ACFGetSDKVersion (acfUInt64* oSDKVersion);

// Version of the framework interface this plug-in was built against.
static constexpr acfUInt64 kAAXACFSDKVersion = 0x00000204013449E0ull;

AAX_ACF_EXPORT acfResult ACFRegisterPlugin (IACFUnknown* pUnkHost, IACFUnknown** ppPluginDefinition)
{
    try
    {
        return AAXRegisterPlugin (pUnkHost, ppPluginDefinition);
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}

AAX_ACF_EXPORT acfResult ACFRegisterComponent (IACFUnknown* /*pUnkHost*/, const acfCLSID* /*clsid*/, IACFUnknown** ppComponent)
{
    try
    {
        if (ppComponent == nullptr)
            return ACF_E_POINTER;

        *ppComponent = nullptr;
        return ACF_OK;
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}

AAX_ACF_EXPORT acfResult ACFGetClassFactory (IACFUnknown* /*pUnkHost*/, const acfCLSID* /*clsid*/, const acfIID* /*iid*/, void** ppOut)
{
    try
    {
        if (ppOut == nullptr)
            return ACF_E_POINTER;

        *ppOut = nullptr;
        return AAX_ERROR_UNIMPLEMENTED; // no class factory is offered
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}

AAX_ACF_EXPORT acfResult ACFCanUnloadNow (void)
{
    try
    {
        return LiveObjectCount.load (std::memory_order_relaxed);
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}

AAX_ACF_EXPORT acfResult ACFStartup (IACFUnknown* pUnkHost)
{
    try
    {
        InstallHostServices (pUnkHost);
        return ACF_OK;
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}

AAX_ACF_EXPORT acfResult ACFShutdown (IACFUnknown* /*pUnkHost*/)
{
    try
    {
        InstallHostServices (nullptr);
        return ACF_OK;
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}

AAX_ACF_EXPORT acfResult ACFGetSDKVersion (acfUInt64* oSDKVersion)
{
    try
    {
        if (oSDKVersion == nullptr)
            return ACF_E_POINTER;

        *oSDKVersion = kAAXACFSDKVersion;
        return ACF_OK;
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}
