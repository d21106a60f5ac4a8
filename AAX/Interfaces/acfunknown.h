// IACFUnknown, the base interface of every object that crosses the boundary between
// the host and the plug-in, and the helpers every host wrapper shares.
#pragma once

#include "acfbasetypes.h"

// Slots 0 to 2 of every host-visible table. The interface has no destructor, so entry n
// of a derived interface's table is its operation n.
struct IACFUnknown
{
    virtual acfResult ACFMETHODCALLTYPE QueryInterface (const acfIID& iid, void** ppOut) = 0;
    virtual acfUInt32 ACFMETHODCALLTYPE AddRef() = 0;
    virtual acfUInt32 ACFMETHODCALLTYPE Release() = 0;
};

// True when all four fields of the two identifiers are equal.
bool IsSameInterfaceId (const acfUID& a, const acfUID& b);

// Releases the reference a wrapper member holds and clears the member; a null member is left alone.
template <class Interface>
inline void ReleaseHostInterface (Interface*& member)
{
    if (member != nullptr)
    {
        Interface* held = member;
        member = nullptr;
        held->Release();
    }
}
