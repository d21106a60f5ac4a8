// AAX_CChunkDataParser: a list of named, typed values and the big-endian byte format in which
// it fills the data area of a chunk block.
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
    uint64_t    mValue = 0;     // the value's bits; see the type
    AAX_CString mStringValue;   // kString only
};

class AAX_CChunkDataParser
{
public:
    AAX_CChunkDataParser();
    virtual ~AAX_CChunkDataParser();

    void Clear();
    void AddInt32 (const char* iName, int32_t iValue);
    void AddDouble (const char* iName, double iValue);
    void AddString (const char* iName, const AAX_CString& iValue);

    int32_t    GetChunkDataSize() const;
    AAX_Result GetChunkData (AAX_SPlugInChunk* oChunk) const;
    void       LoadChunk (const AAX_SPlugInChunk* iChunk);

    int32_t FindIndex (const AAX_CString& iName);
    bool    FindString (const char* iName, AAX_IString* oValue);

    int32_t GetChunkVersion() const noexcept { return mChunkVersion; }
    const std::vector<AAX_CChunkDataValue>& GetEntries() const noexcept { return mDataValues; }

private:
    int32_t                          mLastFoundIndex = -1;
    int32_t                          mChunkVersion = -1;
    std::vector<AAX_CChunkDataValue> mDataValues;
};
