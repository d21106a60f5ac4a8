// CACFUnknown: reference counting and query-interface for every object the host holds
// (the effect-parameters and effect-GUI objects).
#pragma once

#include <atomic>
#include <cstdint>

#include "acfunknown.h"

// Number of living CACFUnknown objects in the process; the module may be unloaded at 0.
extern std::atomic<int32_t> LiveObjectCount;

class CACFUnknown
{
public:
    CACFUnknown();
    virtual ~CACFUnknown();

    CACFUnknown (const CACFUnknown&) = delete;
    CACFUnknown& operator= (const CACFUnknown&) = delete;

    virtual acfResult ConstructHook();
    virtual void      FinalRelease();   // once, when the count reaches zero, before deletion
    virtual void      DeleteThis();     // deletes the object through its virtual destructor
    virtual acfResult InternalQueryInterface (const acfIID& iid, void** ppOut);
    virtual acfUInt32 InternalAddRef();
    virtual acfUInt32 InternalRelease();

    // Slots 0 to 2 of the owning object's main table pass straight to the outer interface.
    acfResult ForwardQueryInterface (const acfIID& iid, void** ppOut);
    acfUInt32 ForwardAddRef();
    acfUInt32 ForwardRelease();

    IACFUnknown* GetInnerUnknown() noexcept { return &mInnerUnknown; }

private:
    // The inner interface: passes its three operations to the owner's Internal* operations.
    class PrivateUnknown : public IACFUnknown
    {
    public:
        explicit PrivateUnknown (CACFUnknown* owner) noexcept : mOwner (owner) {}
        virtual ~PrivateUnknown();

        acfResult ACFMETHODCALLTYPE QueryInterface (const acfIID& iid, void** ppOut) override;
        acfUInt32 ACFMETHODCALLTYPE AddRef() override;
        acfUInt32 ACFMETHODCALLTYPE Release() override;

    private:
        CACFUnknown* mOwner;
    };

    std::atomic<acfUInt32> mRefCount { 0 };
    IACFUnknown*           mOuterUnknown;
    PrivateUnknown         mInnerUnknown;
};
