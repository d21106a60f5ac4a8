/*
 * Keeps a test-host object's query-interface table and its reference count. Each entry maps an
 * interface identifier to a pointer, plus an optional other host object whose count a successful
 * query raises in place of this one. answer always removes any earlier entry for the identifier
 * first, so the table holds at most one entry per identifier. The count only moves through addRef
 * and release, and release stops at zero and counts each release beyond it.
 */
#include "HostObject.h"

namespace acfhost
{
// The empty asm statement marks the pointer as read and rewritten in a register, so the optimizer
// can no longer track where it came from; other compilers get the pointer back unchanged.
void* crossBoundary (void* pointer)
{
   #if defined (__GNUC__)
    asm volatile ("" : "+r" (pointer));
   #endif
    return pointer;
}

void HostObjectCore::answer (const Guid& iid, void* pointer)
{
    refuse (iid);
    table.push_back ({ iid, pointer, nullptr });
}

void HostObjectCore::answer (Id id, HostObjectCore& delegate)
{
    refuse (id);
    table.push_back ({ guid (id), delegate.unknownPointer(), &delegate });
}

void HostObjectCore::refuse (const Guid& iid)
{
    for (auto it = table.begin(); it != table.end(); ++it)
    {
        if (it->iid == iid)
        {
            table.erase (it);
            return;
        }
    }
}

int32_t HostObjectCore::query (const Guid& iid, void** out)
{
    // kPointer comes back before anything is written. On every other path *out is first set to
    // null, so a failed lookup leaves it null.
    if (out == nullptr)
        return kPointer;

    *out = nullptr;

    for (const auto& entry : table)
    {
        if (entry.iid == iid)
        {
            *out = entry.pointer;

            // A delegated entry raises the delegate's count, since the caller will release through
            // the delegate's pointer.
            if (entry.referenceOwner != nullptr)
                entry.referenceOwner->addRef();
            else
                addRef();

            return kOk;
        }
    }

    return kNoInterface;
}

uint32_t HostObjectCore::addRef()
{
    return ++refs;
}

uint32_t HostObjectCore::release()
{
    uint32_t current = refs.load();

    // The loop never takes the count below zero; compare_exchange_weak reloads current when it
    // fails, so a release racing another one retries with the fresh value.
    while (current != 0)
        if (refs.compare_exchange_weak (current, current - 1))
            return current - 1;

    ++excessReleases;   // a release without a matching reference: a fault of the caller
    return 0;
}
} // namespace acfhost
