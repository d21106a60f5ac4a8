// The interfaces the test host implements or calls, declared by the host itself from the
// interface tables (operation n = entry n of the table), not taken from the library's headers:
// a wrong slot on the library's side then shows up as a failing call instead of being
// reproduced on both sides.
#pragma once

#include <cstdint>

#include "HostGuid.h"

namespace acfhost
{
// Framework results the host returns.
constexpr int32_t kOk          = 0;
constexpr int32_t kNoInterface = static_cast<int32_t> (0x80000004u);
constexpr int32_t kPointer     = static_cast<int32_t> (0x80000005u);

// AAX results the host returns.
constexpr int32_t kAaxSuccess  = 0;

// Entries 0 to 2 of every table.
struct Unknown
{
    /* 0 */ virtual int32_t  QueryInterface (const Guid& iid, void** out) = 0;
    /* 1 */ virtual uint32_t AddRef() = 0;
    /* 2 */ virtual uint32_t Release() = 0;
};

// The host's factory.
struct FactoryInterface : Unknown
{
    /* 3 */ virtual int32_t CreateInstance (const Guid& classId, Unknown* outer, const Guid& iid, void** out) = 0;
};

// Host services, versions 1 to 3 (each version extends the previous table).
struct HostServicesInterfaceV1 : Unknown
{
    /* 3 */ virtual int32_t Op3() = 0;
    /* 4 */ virtual int32_t Trace (int32_t priority, const char* message) = 0;
};

struct HostServicesInterfaceV2 : HostServicesInterfaceV1
{
    /* 5 */ virtual int32_t Op5() = 0;
};

struct HostServicesInterfaceV3 : HostServicesInterfaceV2
{
    /* 6 */ virtual int32_t HandleAssertion (const char* file, int32_t line, const char* condition, int32_t flags) = 0;
};

// The string interface shared with the plug-in. Its destructor comes first; on this ABI it
// takes two table entries (complete and deleting destructor), so Length is entry 2.
struct StringInterface
{
    /* 0 */ virtual ~StringInterface() {}
    /* 1 */ virtual uint32_t         Length() const = 0;
    /* 2 */ virtual uint32_t         MaxLength() const = 0;
    /* 3 */ virtual const char*      Chars() const = 0;
    /* 4 */ virtual void             Assign (const char* text) = 0;
    /* 5 */ virtual StringInterface& AssignChars (const char* text) = 0;
    /* 6 */ virtual StringInterface& AssignString (const StringInterface& other) = 0;
};
} // namespace acfhost
