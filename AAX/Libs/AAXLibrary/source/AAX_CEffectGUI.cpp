// AAX_CEffectGUI: host wrappers, the effect's parameters object and the view container of an
// effect's user interface. Its interface queries live in AAX_ObjectInterfaces.cpp.
#include "AAX_CEffectGUI.h"

#include "AAX_ACFInterfaceIds.h"
#include "AAX_CString.h"
#include "AAX_VController.h"
#include "AAX_VTransport.h"
#include "AAX_VViewContainer.h"

AAX_CEffectGUI::AAX_CEffectGUI() = default;

AAX_CEffectGUI::~AAX_CEffectGUI()
{
    // A derived class's DeleteViewContainer can no longer be reached here: a derived class
    // that may be released with a container attached takes its editor down in its own
    // destructor (JUCE's does). The wrapper goes without touching the host's container.
    delete mViewContainer;
    mViewContainer = nullptr;

    ReleaseHostObjects();
}

void AAX_CEffectGUI::ReleaseHostObjects()
{
    if (mEffectParametersInterface != nullptr)
        mEffectParametersInterface->Release();

    mEffectParametersInterface = nullptr;
    mEffectParameters = nullptr;

    delete mController;
    mController = nullptr;

    delete mTransport;
    mTransport = nullptr;
}

//==============================================================================
AAX_Result AAX_CEffectGUI::Initialize (IACFUnknown* iController)
{
    // A second Initialize starts afresh instead of losing what the first one took.
    ReleaseHostObjects();

    mController = new AAX_VController (iController);

    if (iController == nullptr)
        return AAX_ERROR_NOT_INITIALIZED;

    void* parameters = nullptr;

    if (iController->QueryInterface (AAX_IID_EffectParameters, &parameters) >= 0 && parameters != nullptr)
    {
        mEffectParametersInterface = static_cast<AAX_IACFEffectParameters*> (parameters);

        // The editor needs the library's own object; a foreign one is only asked for parameters.
        mEffectParameters = dynamic_cast<AAX_IEffectParameters*> (mEffectParametersInterface);
    }

    mTransport = new AAX_VTransport (iController);

    CreateViewContents();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::Uninitialize()
{
    if (mViewContainer != nullptr)
        AttachViewContainer (nullptr);

    ReleaseHostObjects();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::AttachViewContainer (IACFUnknown* iViewContainer)
{
    if (iViewContainer == nullptr)
    {
        DeleteViewContainer();

        delete mViewContainer;
        mViewContainer = nullptr;
        return AAX_SUCCESS;
    }

    AAX_IViewContainer* previous = mViewContainer;
    mViewContainer = new AAX_VViewContainer (iViewContainer);
    delete previous;

    CreateViewContainer();
    RefreshAllParameters();
    return AAX_SUCCESS;
}

void AAX_CEffectGUI::RefreshAllParameters()
{
    if (mEffectParametersInterface == nullptr)
        return;

    int32_t count = 0;

    if (mEffectParametersInterface->GetParameterCount (&count) != AAX_SUCCESS || count < 0)
        return;

    for (int32_t i = 0; i < count; ++i)
    {
        AAX_CString identifier;

        if (mEffectParametersInterface->GetParameterIdAtIndex (i, &identifier) == AAX_SUCCESS)
            ParameterUpdated (identifier.Get());
    }
}

//==============================================================================
AAX_Result AAX_CEffectGUI::GetViewSize (AAX_Point*) const
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::ParameterUpdated (AAX_CParamID)
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::SetControlHighlightInfo (AAX_CParamID, AAX_CBoolean, AAX_EHighlightColor)
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::ReportNoObject()  { return AAX_ERROR_NULL_OBJECT; }
AAX_Result AAX_CEffectGUI::InterfaceSlot5()  { return AAX_SUCCESS; }
AAX_Result AAX_CEffectGUI::InterfaceSlot8()  { return AAX_SUCCESS; }
AAX_Result AAX_CEffectGUI::InterfaceSlot9()  { return AAX_SUCCESS; }
