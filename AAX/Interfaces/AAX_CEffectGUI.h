// AAX_CEffectGUI: the base class of an effect's user-interface object. It owns the controller,
// transport and view-container wrappers, holds the effect's own parameters object, and leaves
// the editor to three operations a derived class supplies.
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"
#include "AAX_Errors.h"
#include "AAX_IController.h"
#include "AAX_IEffectGUI.h"
#include "AAX_IEffectParameters.h"
#include "AAX_ITransport.h"
#include "AAX_IViewContainer.h"
#include "CACFUnknown.h"

class AAX_CEffectGUI : public AAX_IEffectGUI,
                       public CACFUnknown
{
public:
    AAX_CEffectGUI();
    ~AAX_CEffectGUI() override;

    AAX_CEffectGUI (const AAX_CEffectGUI&) = delete;
    AAX_CEffectGUI& operator= (const AAX_CEffectGUI&) = delete;

    acfResult ACFMETHODCALLTYPE QueryInterface (const acfIID& iid, void** ppOut) override;
    acfUInt32 ACFMETHODCALLTYPE AddRef() override;
    acfUInt32 ACFMETHODCALLTYPE Release() override;
    acfResult InternalQueryInterface (const acfIID& iid, void** ppOut) override;

    /*  3 */ AAX_Result Initialize (IACFUnknown* iController) override;
    /*  4 */ AAX_Result Uninitialize() override;
    /*  5 */ AAX_Result InterfaceSlot5() override;
    /*  6 */ AAX_Result AttachViewContainer (IACFUnknown* iViewContainer) override;
    /*  7 */ AAX_Result GetViewSize (AAX_Point* oEffectViewSize) const override;
    /*  8 */ AAX_Result InterfaceSlot8() override;
    /*  9 */ AAX_Result InterfaceSlot9() override;
    /* 10 */ AAX_Result ParameterUpdated (AAX_CParamID iParameterID) override;
    /* 11 */ AAX_Result ReportNoObject() override;
    /* 12 */ AAX_Result SetControlHighlightInfo (AAX_CParamID iParameterID, AAX_CBoolean iIsHighlighted, AAX_EHighlightColor iColor) override;

    /* 13 */ virtual void CreateViewContents() = 0;    // create the editor contents once
    /* 14 */ virtual void CreateViewContainer() = 0;   // put the editor into the attached container
    /* 15 */ virtual void DeleteViewContainer() = 0;   // take the editor out and delete it
    /* 16 */ virtual void RefreshAllParameters();      // ParameterUpdated for every parameter, in index order

    // The effect's own parameters object (null when the host did not offer it or it is not one
    // of this library's), the attached container and the host wrappers.
    AAX_IEffectParameters* GetEffectParameters() const noexcept { return mEffectParameters; }
    AAX_IViewContainer*    GetViewContainer() const noexcept    { return mViewContainer; }
    AAX_IController*       Controller() const noexcept          { return mController; }
    AAX_ITransport*        Transport() const noexcept           { return mTransport; }

    // The container's native parent view, or null without a container.
    void*   GetViewContainerPtr() const     { return mViewContainer != nullptr ? mViewContainer->GetNativeView() : nullptr; }
    // The container's type (AAX_EViewContainer_Type), AAX_eViewContainer_Type_NULL without a container.
    int32_t GetViewContainerType() const    { return mViewContainer != nullptr ? mViewContainer->GetType()
                                                                               : static_cast<int32_t> (AAX_eViewContainer_Type_NULL); }

private:
    void ReleaseHostObjects();

    AAX_IController*          mController = nullptr;                  // owned
    AAX_IACFEffectParameters* mEffectParametersInterface = nullptr;   // one reference held
    AAX_IEffectParameters*    mEffectParameters = nullptr;            // the same object, when it is one of ours
    AAX_IViewContainer*       mViewContainer = nullptr;               // owned while a container is attached
    AAX_ITransport*           mTransport = nullptr;                   // owned
};
