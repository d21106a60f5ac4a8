// Core types, macros and plain records of the AAX interface.
#ifndef AAX_H
#define AAX_H

#include <cstddef>
#include <cstdint>

#include "acfbasetypes.h"

typedef int32_t      AAX_Result;          // 0 = success, library errors are negative
typedef uint32_t     AAX_CTypeID;         // four-character codes (chunk, notification, meter identifiers)
typedef const char*  AAX_CParamID;        // zero-terminated parameter identifier
typedef const char*  AAX_CEffectID;       // zero-terminated effect identifier
typedef int32_t      AAX_CFieldIndex;     // index of a field of an algorithm context
typedef uint8_t      AAX_CBoolean;        // non-zero = true
typedef float        AAX_CSampleRate;
typedef int32_t      AAX_CPropertyValue;  // value of a numbered property
typedef const void*  AAX_CPointerPropertyValue;
typedef uint32_t     AAX_CProcPtrID;      // kind of a procedure handed to an effect descriptor
typedef acfUID       AAX_Feature_UID;     // identifies a host feature

// Calling convention of algorithm and factory procedures; nothing special on this platform.
#define AAX_CALLBACK

// Untyped native process procedure: receives the instances' context pointers [begin, end).
typedef void (AAX_CALLBACK* AAX_CProcessProc) (void* const inInstancesBegin[], const void* inInstancesEnd);

// Field index of member m of an algorithm context T: every field is one pointer wide.
#define AAX_FIELD_INDEX(T, m) static_cast<AAX_CFieldIndex> (offsetof (T, m) / sizeof (void*))

// A view or editor size. Note the order: height first, then width.
struct AAX_Point
{
    float vert;
    float horz;
};

// Header of a chunk block exchanged with the host; the data area follows at fData.
// Header fields are 32-bit values in the machine's (little-endian) order.
struct AAX_SPlugInChunk
{
    int32_t       fSize;        // size of the data area in bytes
    int32_t       fVersion;
    uint32_t      fHostWords[3];// owned by the host; the library neither reads nor writes them
    AAX_CTypeID   fChunkID;
    unsigned char fName[32];    // NUL-padded chunk name
    char          fData[1];     // data area, fSize bytes
};

static_assert (offsetof (AAX_SPlugInChunk, fChunkID) == 20, "chunk header layout is shared with the host");
static_assert (offsetof (AAX_SPlugInChunk, fName) == 24,    "chunk header layout is shared with the host");
static_assert (offsetof (AAX_SPlugInChunk, fData) == 56,    "chunk header layout is shared with the host");

// Identifier of the bypass parameter, shared by the library and its clients.
static const char* const cDefaultMasterBypassID = "MasterBypassID";

#endif // AAX_H
