// Base types of the host's component framework (ACF): integer types, the 16-byte
// interface identifier and the framework's own result codes.
#ifndef ACFBASETYPES_H
#define ACFBASETYPES_H

#include <cstdint>

typedef int32_t  acfSInt32;
typedef uint32_t acfUInt32;
typedef int64_t  acfSInt64;
typedef uint64_t acfUInt64;
typedef int32_t  acfResult;

// 16-byte identifier: a 32-bit field, two 16-bit fields and eight single bytes.
// The multi-byte fields are stored in the machine's (little-endian) order.
struct acfUID
{
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t  Data4[8];
};

static_assert (sizeof (acfUID) == 16, "identifiers are exchanged as 16 raw bytes");

typedef acfUID acfIID;    // identifies an interface
typedef acfUID acfCLSID;  // identifies a class of host object

// Framework results (not AAX result codes).
constexpr acfResult ACF_OK            = 0;
constexpr acfResult ACF_E_NOINTERFACE = static_cast<acfResult> (0x80000004u); // object does not know the identifier
constexpr acfResult ACF_E_POINTER     = static_cast<acfResult> (0x80000005u); // a required interface pointer is null
constexpr acfResult ACF_E_UNEXPECTED  = static_cast<acfResult> (0x8000FFFFu); // an exception left an entry point

// Calling convention of framework methods; nothing special on this platform.
#define ACFMETHODCALLTYPE

#endif // ACFBASETYPES_H
