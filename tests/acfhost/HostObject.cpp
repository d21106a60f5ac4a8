#include "HostObject.h"

namespace acfhost
{
void* crossBoundary (void* pointer)
{
   #if defined (__GNUC__)
    asm volatile ("" : "+r" (pointer));
   #endif
    return pointer;
}

void HostObjectCore::answer (const Guid& iid, void* pointer)
{
    for (auto& entry : table)
    {
        if (entry.iid == iid)
        {
            entry.pointer = pointer;
            return;
        }
    }

    table.push_back ({ iid, pointer });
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
    if (out == nullptr)
        return kPointer;

    *out = nullptr;

    for (const auto& entry : table)
    {
        if (entry.iid == iid)
        {
            *out = entry.pointer;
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

    while (current != 0)
        if (refs.compare_exchange_weak (current, current - 1))
            return current - 1;

    ++excessReleases;   // a release without a matching reference: a fault of the caller
    return 0;
}
} // namespace acfhost
