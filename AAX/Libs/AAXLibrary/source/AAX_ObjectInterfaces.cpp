// How the two objects the host holds, the effect parameters and the effect GUI, answer the
// host's interface queries and pass their reference counting to their CACFUnknown part.
#include "AAX_CEffectGUI.h"
#include "AAX_CEffectParameters.h"
#include "AAX_ACFInterfaceIds.h"

namespace
{
    // Hands out the object's main interface with a reference added through its own table.
    template <class MainInterface>
    acfResult AnswerWithMainInterface (MainInterface* iMainInterface, void** ppOut)
    {
        *ppOut = iMainInterface;
        iMainInterface->AddRef();
        return ACF_OK;
    }
}

//==============================================================================
AAX_IEffectParameters::~AAX_IEffectParameters() = default;

acfResult AAX_IEffectParameters::QueryInterface (const acfIID& iid, void** ppOut) { return ForwardQueryInterface (iid, ppOut); }
acfUInt32 AAX_IEffectParameters::AddRef()                                        { return ForwardAddRef(); }
acfUInt32 AAX_IEffectParameters::Release()                                       { return ForwardRelease(); }

acfResult AAX_CEffectParameters::InternalQueryInterface (const acfIID& iid, void** ppOut)
{
    if (ppOut == nullptr)
        return ACF_E_POINTER;

    // Each version extends the one before, so one table serves all four.
    const acfIID* const versions[] =
    {
        &AAX_IID_EffectParameters,
        &AAX_IID_EffectParameters_V2,
        &AAX_IID_EffectParameters_V3,
        &AAX_IID_EffectParameters_V4
    };

    for (const acfIID* version : versions)
        if (IsSameInterfaceId (iid, *version))
            return AnswerWithMainInterface (static_cast<AAX_IACFEffectParameters_V4*> (this), ppOut);

    return CACFUnknown::InternalQueryInterface (iid, ppOut);
}

//==============================================================================
acfResult AAX_CEffectGUI::QueryInterface (const acfIID& iid, void** ppOut) { return ForwardQueryInterface (iid, ppOut); }
acfUInt32 AAX_CEffectGUI::AddRef()                                        { return ForwardAddRef(); }
acfUInt32 AAX_CEffectGUI::Release()                                       { return ForwardRelease(); }

acfResult AAX_CEffectGUI::InternalQueryInterface (const acfIID& iid, void** ppOut)
{
    if (ppOut == nullptr)
        return ACF_E_POINTER;

    if (IsSameInterfaceId (iid, AAX_IID_EffectGUI))
        return AnswerWithMainInterface (static_cast<AAX_IEffectGUI*> (this), ppOut);

    return CACFUnknown::InternalQueryInterface (iid, ppOut);
}
