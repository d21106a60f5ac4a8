// AAX_VPropertyMap wraps a host property map (versions 1 to 3). Besides forwarding it applies
// two rules of its own: hosts that cannot describe newer channel formats never see them, and
// procedure pointers are kept by the wrapper itself when the host's map cannot hold pointers.
#pragma once

#include <cstdint>
#include <map>

#include "acfunknown.h"
#include "AAX_IACFHostInterfaces.h"
#include "AAX_IPropertyMap.h"

class AAX_VPropertyMap : public AAX_IPropertyMap
{
public:
    // A wrapper without host interfaces: the forwarding operations give their missing results,
    // pointer properties still work through the local map.
    AAX_VPropertyMap();

    // Wraps a property object the host handed out: asks it for property-map versions 1 to 3
    // and for the description-host interface (results ignored).
    explicit AAX_VPropertyMap (IACFUnknown* iPropertyObject);

    // Frees the local map, then releases the description host and versions 3, 2, 1.
    ~AAX_VPropertyMap() override;

    AAX_VPropertyMap (const AAX_VPropertyMap&) = delete;
    AAX_VPropertyMap& operator= (const AAX_VPropertyMap&) = delete;

    AAX_CBoolean GetProperty (AAX_EProperty iProperty, AAX_CPropertyValue* oValue) const override;                // v1 op 3, false
    AAX_CBoolean GetPointerProperty (AAX_EProperty iProperty, AAX_CPointerPropertyValue* oValue) const override;  // v3 op 8, else local
    AAX_Result   AddProperty (AAX_EProperty iProperty, AAX_CPropertyValue iValue) override;                       // format rule, v1 op 4, -20004
    AAX_Result   AddPointerPropertyAlias (AAX_EProperty iProperty, AAX_CPointerPropertyValue iValue) override;    // as AddPointerProperty
    AAX_Result   AddPointerProperty (AAX_EProperty iProperty, AAX_CPointerPropertyValue iValue) override;         // v3 op 9, else local
    AAX_Result   RemoveProperty (AAX_EProperty iProperty) override;                                               // v1 op 5, -20004
    AAX_Result   HostSlot6() override;                                                                            // v2 op 6, -20009
    AAX_CBoolean HostSlot7() override;                                                                            // v2 op 7, false
    IACFUnknown* GetHostObject() const override;                                                                  // newest version held

    // True when the wrapper holds the description-host interface (the host can describe
    // every channel format itself).
    bool HasDescriptionHost() const noexcept { return mIACFDescriptionHost != nullptr; }

private:
    friend AAX_VPropertyMap* AcquirePropertyMap (IACFUnknown* iHostContext);

    AAX_IACFPropertyMap*     mIACFPropertyMap     = nullptr;
    AAX_IACFPropertyMap_V2*  mIACFPropertyMapV2   = nullptr;
    AAX_IACFPropertyMap_V3*  mIACFPropertyMapV3   = nullptr;
    AAX_IACFDescriptionHost* mIACFDescriptionHost = nullptr;
    std::map<int32_t, AAX_CPointerPropertyValue> mLocalPointerProperties;
};

// Creates a host property map through the host's factory and wraps it; the caller owns the
// result. Null for a null host context or when the host context has no factory. A factory
// query that succeeds with a null pointer gives a wrapper without host interfaces.
AAX_VPropertyMap* AcquirePropertyMap (IACFUnknown* iHostContext);
