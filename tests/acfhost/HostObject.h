// Base of every test-host object: a reference count that never deletes (the test owns the
// object and checks the count), a query-interface table and a log of the calls it received.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "HostGuid.h"
#include "HostIds.h"
#include "HostInterfaces.h"

namespace acfhost
{
// Hands a pointer across the boundary between the host and the plug-in. In a real host the
// two sides are separate binaries; in one test program the compiler would otherwise see that
// the object behind an interface pointer of one side is of a type the other side never
// derives from, and may treat the call as impossible. The pointer's origin is hidden here.
void* crossBoundary (void* pointer);

class HostObjectCore
{
public:
    virtual ~HostObjectCore() = default;

    // Makes query-interface answer iid with the pointer; a later entry for the same id replaces it.
    void answer (const Guid& iid, void* pointer);
    void answer (Id id, void* pointer) { answer (guid (id), pointer); }

    // Makes query-interface answer iid with another host object, which takes the reference.
    void answer (Id id, HostObjectCore& delegate);

    // The pointer the plug-in side receives for this object.
    virtual void* unknownPointer() = 0;

    // Stops answering iid (query-interface then fails with kNoInterface).
    void refuse (const Guid& iid);
    void refuse (Id id) { refuse (guid (id)); }

    int32_t  query (const Guid& iid, void** out);
    uint32_t addRef();
    uint32_t release();

    uint32_t refCount() const noexcept       { return refs.load(); }
    uint32_t overReleases() const noexcept   { return excessReleases.load(); }

    void log (const std::string& call)       { calls.push_back (call); }
    std::vector<std::string> calls;

private:
    struct Entry
    {
        Guid            iid;
        void*           pointer;
        HostObjectCore* referenceOwner;   // null: this object
    };

    std::vector<Entry>    table;
    std::atomic<uint32_t> refs { 0 };
    std::atomic<uint32_t> excessReleases { 0 };
};

// A host object implementing Interface (a table that starts with Unknown).
template <class Interface>
class HostObject : public Interface, public HostObjectCore
{
public:
    HostObject()
    {
        answer (Id::Unknown, static_cast<Unknown*> (this));
    }

    int32_t  QueryInterface (const Guid& iid, void** out) override { return query (iid, out); }
    uint32_t AddRef() override                                     { return addRef(); }
    uint32_t Release() override                                    { return release(); }

    // The pointer the plug-in side receives for this object.
    void* asUnknown() { return crossBoundary (static_cast<Unknown*> (this)); }
    void* unknownPointer() override { return asUnknown(); }
};
} // namespace acfhost
