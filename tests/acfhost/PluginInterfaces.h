// The two interfaces the host calls on the plug-in's objects, declared by the host from the
// interface tables (operation n = entry n of the table): the effect parameters (one table
// serves all four versions) and the effect GUI.
#pragma once

#include <cstddef>
#include <cstdint>

#include "HostInterfaces.h"

namespace acfhost
{
// A chunk block: a header the host fills and reads, then the data area.
struct ChunkHeader
{
    // Offsets follow declaration order: size at 0, version at 4, hostWords at 8 to 19, chunkId at
    // 20 and name at 24 to 55. Every member is either 4-byte aligned or a byte array, so no
    // padding falls between them.
    int32_t  size;            // bytes of the data area
    int32_t  version;
    uint32_t hostWords[3];
    uint32_t chunkId;
    uint8_t  name[32];
    // the data area follows at offset 56
};

// A block is this header plus its data area, so one whose size field reads 100 spans 156 bytes in
// all.
constexpr size_t kChunkHeaderSize = 56;
// Stops the build if a compiler lays the header out differently, since the data area is expected
// to start at offset 56.
static_assert (sizeof (ChunkHeader) == kChunkHeaderSize, "chunk header layout");

// The chunk identifiers Drovane's effect offers.
constexpr uint32_t kControlsChunk = 0x656C636Bu;   // 'elck', the complete controls state
constexpr uint32_t kJuceChunk     = 0x6A756365u;   // 'juce', the processor's state

// Numbering starts at 3 because the first three entries belong to Unknown. Each method's place in
// the declaration is its slot, so adding, removing or reordering one shifts every later slot and
// sends the host's calls to the wrong entry. Unnamed entries such as Op28 and Op43 to Op47 still
// hold their places. Parameters are named by C-string ids, values come back through out-pointers
// and the return is a status code, as Instance::normalized and setParam rely on for slots 23 and
// 24.
struct EffectParametersInterface : Unknown
{
    /*  3 */ virtual int32_t Initialize (Unknown* hostContext) = 0;
    /*  4 */ virtual int32_t Uninitialize() = 0;
    /*  5 */ virtual int32_t HandleNotification (uint32_t type, const void* data, uint32_t size) = 0;
    /*  6 */ virtual int32_t GetParameterCount (int32_t* count) = 0;
    /*  7 */ virtual int32_t GetBypassParameterId (StringInterface* id) = 0;
    /*  8 */ virtual int32_t IsParameterAutomatable (const char* id, uint8_t* automatable) = 0;
    /*  9 */ virtual int32_t GetParameterStepCount (const char* id, int32_t* steps) = 0;
    /* 10 */ virtual int32_t GetParameterFullName (const char* id, StringInterface* name) = 0;
    /* 11 */ virtual int32_t GetAbbreviatedParameterName (const char* id, StringInterface* name, int32_t length) = 0;
    /* 12 */ virtual int32_t GetParameterDefaultNormalized (const char* id, double* value) = 0;
    /* 13 */ virtual int32_t SetParameterDefaultNormalized (const char* id, double value) = 0;
    /* 14 */ virtual int32_t GetParameterControlType (const char* id, int32_t* type) = 0;
    /* 15 */ virtual int32_t GetParameterOrientation (const char* id, int32_t* orientation) = 0;
    /* 16 */ virtual int32_t FindParameter (const char* id, void** parameter) = 0;
    /* 17 */ virtual int32_t GetParameterIndex (const char* id, int32_t* index) = 0;
    /* 18 */ virtual int32_t GetParameterIdAtIndex (int32_t index, StringInterface* id) = 0;
    /* 19 */ virtual int32_t GetParameterValueDetail (const char* id, int32_t detail, int32_t* value) = 0;
    /* 20 */ virtual int32_t ParseParameterValueText (const char* id, double* value, const StringInterface& text) = 0;
    /* 21 */ virtual int32_t FormatParameterValue (const char* id, double normalized, StringInterface* text, int32_t maxLength) = 0;
    /* 22 */ virtual int32_t GetParameterValueText (const char* id, StringInterface* text, int32_t maxLength) = 0;
    /* 23 */ virtual int32_t GetParameterNormalized (const char* id, double* value) = 0;
    /* 24 */ virtual int32_t SetParameterNormalized (const char* id, double value) = 0;
    /* 25 */ virtual int32_t NudgeParameterNormalized (const char* id, double delta) = 0;
    /* 26 */ virtual int32_t BeginParameterGesture (const char* id) = 0;
    /* 27 */ virtual int32_t EndParameterGesture (const char* id) = 0;
    /* 28 */ virtual int32_t Op28() = 0;
    /* 29 */ virtual int32_t ApplyHostParameterValue (const char* id, double normalized, int32_t source) = 0;
    /* 30 */ virtual int32_t ApplyHostParameterDelta (const char* id, double delta) = 0;
    /* 31 */ virtual int32_t DispatchPackets() = 0;
    /* 32 */ virtual int32_t ClearFieldData (int32_t field, void* data, uint32_t size) = 0;
    /* 33 */ virtual int32_t GetChunkCount (int32_t* count) = 0;
    /* 34 */ virtual int32_t GetChunkIdAtIndex (int32_t index, uint32_t* chunkId) = 0;
    /* 35 */ virtual int32_t GetChunkSize (uint32_t chunkId, uint32_t* size) = 0;
    /* 36 */ virtual int32_t GetChunk (uint32_t chunkId, ChunkHeader* chunk) = 0;
    /* 37 */ virtual int32_t SetChunk (uint32_t chunkId, const ChunkHeader* chunk) = 0;
    /* 38 */ virtual int32_t ChunkMatchesState (const ChunkHeader* chunk, uint8_t* matches) = 0;
    /* 39 */ virtual int32_t GetChangeCount (int32_t* count) = 0;
    /* 40 */ virtual int32_t Op40() = 0;
    /* 41 */ virtual int32_t GetCurveValues (uint32_t curveType, const float* in, uint32_t count, float* out) = 0;
    /* 42 */ virtual int32_t Op42 (int32_t a, int32_t b, int32_t c, int32_t* out) = 0;
    /* 43 */ virtual int32_t Op43() = 0;
    /* 44 */ virtual int32_t Op44() = 0;
    /* 45 */ virtual int32_t Op45() = 0;
    /* 46 */ virtual int32_t Op46() = 0;
    /* 47 */ virtual int32_t Op47() = 0;
    /* 48 */ virtual int32_t GetCurveIds (uint32_t curveType, uint32_t* xMeter, uint32_t* yMeter) = 0;
    /* 49 */ virtual int32_t GetCurveRanges (uint32_t curveType, float* xMin, float* xMax, float* yMin, float* yMax) = 0;
    /* 50 */ virtual int32_t PreparePageTable (int32_t a, int32_t b, const void* unused, Unknown* pageTable) = 0;
};

// Its slots are counted separately from the parameters table, so slot 6 here is
// AttachViewContainer, not GetParameterCount. Gui calls that slot with the container to attach the
// view and with null to detach it, and uses slot 7 to fill a ViewSize for Gui::viewSize.
struct EffectGUIInterface : Unknown
{
    /*  3 */ virtual int32_t Initialize (Unknown* hostContext) = 0;
    /*  4 */ virtual int32_t Uninitialize() = 0;
    /*  5 */ virtual int32_t Op5() = 0;
    /*  6 */ virtual int32_t AttachViewContainer (Unknown* viewContainer) = 0;
    /*  7 */ virtual int32_t QueryViewSize (ViewSize* size) = 0;
    /*  8 */ virtual int32_t Op8() = 0;
    /*  9 */ virtual int32_t Op9() = 0;
    /* 10 */ virtual int32_t ParameterChanged (const char* id) = 0;
    /* 11 */ virtual int32_t Op11() = 0;
    /* 12 */ virtual int32_t ShowControlHighlight (const char* id, uint8_t highlighted, int32_t colour) = 0;
};
} // namespace acfhost
