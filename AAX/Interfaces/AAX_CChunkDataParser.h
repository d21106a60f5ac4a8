// AAX_CChunkDataParser: a list of named, typed values and the big-endian byte format in which
// it fills the data area of a chunk block.
//
// Data area: the header bytes 01 01 01 01, then the entries in list order, each starting at a
// multiple of 4: a two-character type prefix ("f_" float, "l_" int32, "d_" double, "s_" int16,
// "r_" string), the name and a NUL, zero bytes up to the next multiple of 4, then the value
// (4 bytes; 8 for a double; 2 value bytes and 2 zero bytes for an int16; the text, a NUL and
// zero bytes up to the next multiple of 4 for a string).
#pragma once

#include <cstdint>
#include <vector>

#include "AAX.h"
#include "AAX_CString.h"

class AAX_CChunkDataValue
{
public:
    enum Type : int32_t { kNone = 0, kFloat = 1, kInt32 = 2, kDouble = 3, kInt16 = 4, kString = 5 };

    int32_t     mDataType = kNone;
    AAX_CString mDataName;
    uint64_t    mValue = 0;     // double: all 64 bits; float, int32, int16: the bit pattern in the low bits
    AAX_CString mStringValue;   // kString only
};

class AAX_CChunkDataParser
{
public:
    AAX_CChunkDataParser();
    virtual ~AAX_CChunkDataParser();

    // Removes every entry; the last found index and the version become -1.
    void Clear();

    void AddInt32 (const char* iName, int32_t iValue);
    void AddDouble (const char* iName, double iValue);
    void AddString (const char* iName, const AAX_CString& iValue);

    // Bytes the list fills in a data area (at least 4, the header).
    int32_t GetChunkDataSize() const;

    // Writes the data area and the data size of the block, whose data area must hold at least
    // GetChunkDataSize() bytes. AAX_RESULT_CHUNK_WRITE_FAILED when the list does not fit.
    AAX_Result GetChunkData (AAX_SPlugInChunk* oChunk) const;

    // Replaces the list by the block's entries and takes the block's version. A block without
    // the header leaves the list empty; nothing beyond the block's data size is read.
    void LoadChunk (const AAX_SPlugInChunk* iChunk);

    // Index of an entry with exactly this name, or -1. The search resumes after the last hit,
    // so equal names are returned in turn.
    int32_t FindIndex (const AAX_CString& iName);

    // The text of the string entry of that name (null for the empty name); false for an absent
    // name or an entry of another type, and oValue is then left alone.
    bool FindString (const char* iName, AAX_IString* oValue);

    int32_t GetChunkVersion() const noexcept { return mChunkVersion; }
    const std::vector<AAX_CChunkDataValue>& GetEntries() const noexcept { return mDataValues; }

private:
    int32_t                          mLastFoundIndex = -1;
    int32_t                          mChunkVersion = -1;
    std::vector<AAX_CChunkDataValue> mDataValues;
};
