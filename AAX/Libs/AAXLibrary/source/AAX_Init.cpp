/*
 * The entry point the host calls to register the plug-in. It wraps the host context in an
 * AAX_VCollection, lets GetEffectDescriptions fill it, and hands back the collection's host object
 * as the plug-in definition interface. Every failure, whether thrown or returned, becomes a result
 * code with a host trace, so no exception leaves the function.
 */
#include "AAX_Init.h"

#include <exception>

#include "AAX_ACFInterfaceIds.h"
#include "AAX_Assert.h"
#include "AAX_CheckedResult.h"
#include "AAX_Errors.h"
#include "AAX_Exception.h"
#include "AAX_VCollection.h"

AAX_Result AAXRegisterPlugin (IACFUnknown* iHostContext, IACFUnknown** oPluginDefinition)
{
    // Nowhere to put the answer: describing the effect would be wasted.
    if (oPluginDefinition == nullptr)
        return ACF_E_POINTER;

    try
    {
        AAX_VCollection collection (iHostContext);
        // A failing description result throws ResultError here; the first handler below catches it
        // and returns its code.
        AAX_CheckedResult result (GetEffectDescriptions (&collection));

        *oPluginDefinition = nullptr;

        // Without a host collection object there is nothing to hand the host.
        IACFUnknown* const hostCollection = collection.GetIUnknown();

        // Assigning a failure to the checked result throws. A missing object or a failed query
        // therefore reaches the first handler, which returns AAX_ERROR_NULL_OBJECT.
        if (hostCollection == nullptr
             || hostCollection->QueryInterface (AAX_IID_PlugInDefinition, reinterpret_cast<void**> (oPluginDefinition)) != ACF_OK)
            result = AAX_ERROR_NULL_OBJECT;

        // The reference the query added belongs to the host.
        return AAX_SUCCESS;
    }
    catch (const AAX::Exception::ResultError& error)
    {
        HostTrace (AAX_eTracePriority_High, "AAXRegisterPlugin exception caught: %s", error.What().c_str());
        return error.Code();
    }
    catch (const AAX::Exception::Any& error)
    {
        HostTrace (AAX_eTracePriority_High, "AAXRegisterPlugin exception caught: %s", error.What().c_str());
        return AAX_ERROR_UNKNOWN_EXCEPTION;
    }
    catch (const std::exception& error)
    {
        HostTrace (AAX_eTracePriority_High, "AAXRegisterPlugin exception caught: %s", error.what());
        return AAX_ERROR_UNKNOWN_EXCEPTION;
    }
    catch (...)
    {
        HostTrace (AAX_eTracePriority_High, "AAXRegisterPlugin exception caught: unknown");
        return AAX_ERROR_UNKNOWN_EXCEPTION;
    }
}
