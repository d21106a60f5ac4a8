/*
 * Serves as a base for reference-counted ACF objects. Public calls go through mOuterUnknown, which
 * here always points at the embedded PrivateUnknown, and its methods call the owner's Internal
 * methods. When the count drops to zero, the object runs FinalRelease and then deletes itself.
 * LiveObjectCount tracks constructed minus destroyed objects and is updated atomically across
 * threads.
 */
#include "CACFUnknown.h"

#include "AAX_ACFInterfaceIds.h"

std::atomic<int32_t> LiveObjectCount { 0 };

CACFUnknown::CACFUnknown()
    : mOuterUnknown (nullptr),
      mInnerUnknown (this)
{
    // Objects of this library are never aggregated: the outer interface is always the inner one.
    mOuterUnknown = &mInnerUnknown;
    LiveObjectCount.fetch_add (1);
}

CACFUnknown::~CACFUnknown()
{
    LiveObjectCount.fetch_sub (1);
}

acfResult CACFUnknown::ConstructHook()
{
    return ACF_OK;
}

void CACFUnknown::FinalRelease()
{
}

void CACFUnknown::DeleteThis()
{
    delete this;
}

acfResult CACFUnknown::InternalQueryInterface (const acfIID& iid, void** ppOut)
{
    if (ppOut == nullptr)
        return ACF_E_POINTER;

    *ppOut = nullptr;

    // Only the base unknown interface is answered here, and any other ID gets ACF_E_NOINTERFACE
    // with *ppOut left null.
    if (IsSameInterfaceId (iid, IID_IACFUnknown))
    {
        *ppOut = &mInnerUnknown;
        // The caller receives its own reference and must release it.
        mInnerUnknown.AddRef();
        return ACF_OK;
    }

    return ACF_E_NOINTERFACE;
}

acfUInt32 CACFUnknown::InternalAddRef()
{
    return ++mRefCount;
}

acfUInt32 CACFUnknown::InternalRelease()
{
    // The new count is kept in a local because after DeleteThis the member no longer exists and
    // must not be read.
    const acfUInt32 count = --mRefCount;

    if (count == 0)
    {
        // FinalRelease runs first, while the object is still whole.
        FinalRelease();
        DeleteThis();
    }

    return count;
}

acfResult CACFUnknown::ForwardQueryInterface (const acfIID& iid, void** ppOut)
{
    return mOuterUnknown->QueryInterface (iid, ppOut);
}

acfUInt32 CACFUnknown::ForwardAddRef()
{
    return mOuterUnknown->AddRef();
}

acfUInt32 CACFUnknown::ForwardRelease()
{
    return mOuterUnknown->Release();
}

//==============================================================================
CACFUnknown::PrivateUnknown::~PrivateUnknown() = default;

acfResult CACFUnknown::PrivateUnknown::QueryInterface (const acfIID& iid, void** ppOut)
{
    return mOwner->InternalQueryInterface (iid, ppOut);
}

acfUInt32 CACFUnknown::PrivateUnknown::AddRef()
{
    return mOwner->InternalAddRef();
}

acfUInt32 CACFUnknown::PrivateUnknown::Release()
{
    return mOwner->InternalRelease();
}
