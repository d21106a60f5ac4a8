/*
 * Keeps an ordered list of named, typed values and converts it to and from the data area of a
 * plug-in chunk. The Add methods append entries, GetChunkDataSize measures the written form and
 * GetChunkData writes it, while LoadChunk replaces the list with what it parses from a chunk and
 * FindIndex and FindString look entries up by name. In the data, each entry is a two-character
 * type prefix and its name, NUL-terminated and padded to four bytes, followed by its value:
 * numbers big-endian, text NUL-terminated and padded to four bytes. Clear and LoadChunk reset the
 * list, the lookup cursor and the chunk version.
 */
#include "AAX_CChunkDataParser.h"

#include <cstddef>
#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "AAX_Assert.h"
#include "AAX_Enums.h"
#include "AAX_Errors.h"

namespace
{
// Four bytes that open every data area; LoadChunk ignores any data that does not start with them.
constexpr unsigned char kDataHeader[4] = { 1, 1, 1, 1 };

// Longest name field (text without its NUL) the reader accepts.
constexpr size_t kMaxNameFieldLength = 255;

// Rounds up to the next multiple of four, so 5 becomes 8 and 8 stays 8; entries start on four-byte
// boundaries because of this padding.
constexpr int64_t roundUpTo4 (int64_t n) noexcept    { return (n + 3) & ~int64_t (3); }

// Address of the chunk's data area; the data spans fSize bytes from here.
unsigned char* dataAreaOf (AAX_SPlugInChunk* chunk) noexcept
{
    return reinterpret_cast<unsigned char*> (chunk) + offsetof (AAX_SPlugInChunk, fData);
}

const unsigned char* dataAreaOf (const AAX_SPlugInChunk* chunk) noexcept
{
    return reinterpret_cast<const unsigned char*> (chunk) + offsetof (AAX_SPlugInChunk, fData);
}

// The two characters in front of an entry's name; none for an entry without a type.
const char* typePrefix (int32_t type) noexcept
{
    // Only the writer uses the full prefix; the reader checks just its first letter.
    switch (type)
    {
        case AAX_CChunkDataValue::kFloat:  return "f_";
        case AAX_CChunkDataValue::kInt32:  return "l_";
        case AAX_CChunkDataValue::kDouble: return "d_";
        case AAX_CChunkDataValue::kInt16:  return "s_";
        case AAX_CChunkDataValue::kString: return "r_";
        default:                           return nullptr;
    }
}

// Bytes the size counts for an entry's value (an entry without a type counts none).
int64_t countedValueSize (const AAX_CChunkDataValue& entry) noexcept
{
    switch (entry.mDataType)
    {
        case AAX_CChunkDataValue::kFloat:
        case AAX_CChunkDataValue::kInt32:
        // A 16-bit value is written as two bytes but takes a four-byte slot, so it counts 4.
        case AAX_CChunkDataValue::kInt16:  return 4;
        case AAX_CChunkDataValue::kDouble: return 8;
        // Text plus its NUL, padded: "abc" counts 4 and "abcd" counts 8.
        case AAX_CChunkDataValue::kString: return roundUpTo4 (int64_t (entry.mStringValue.Length()) + 1);
        default:                           return 0;
    }
}

// The low byteCount bytes of value, most significant first.
void writeBigEndian (unsigned char* out, uint64_t value, int byteCount) noexcept
{
    // Fills from the last byte backwards, so the value 0x1234 with byteCount 2 gives out[0] = 0x12
    // and out[1] = 0x34.
    for (int i = byteCount - 1; i >= 0; --i)
    {
        out[i] = static_cast<unsigned char> (value & 0xFF);
        value >>= 8;
    }
}

uint64_t readBigEndian (const unsigned char* in, int byteCount) noexcept
{
    uint64_t value = 0;

    for (int i = 0; i < byteCount; ++i)
        value = (value << 8) | in[i];

    return value;
}

// Length of the NUL-terminated text at begin, searched within [begin, begin + limit);
// -1 when no NUL lies there.
int64_t boundedTextLength (const unsigned char* begin, int64_t limit) noexcept
{
    // A zero or negative limit would turn into a huge or empty size for memchr, so it is reported
    // as no text.
    if (limit <= 0)
        return -1;

    const void* const nul = std::memchr (begin, 0, static_cast<size_t> (limit));
    return nul != nullptr ? static_cast<const unsigned char*> (nul) - begin : -1;
}

bool sameBytes (const AAX_CString& a, const AAX_CString& b) noexcept
{
    // The lengths are compared first, so a name that is only a prefix of another name does not
    // match.
    return a.Length() == b.Length() && std::memcmp (a.Get(), b.Get(), a.Length()) == 0;
}
} // namespace

//==============================================================================
AAX_CChunkDataParser::AAX_CChunkDataParser() = default;
AAX_CChunkDataParser::~AAX_CChunkDataParser() = default;

void AAX_CChunkDataParser::Clear()
{
    // The cursor and the version go back to -1, the same values an empty list gets from LoadChunk.
    mDataValues.clear();
    mLastFoundIndex = -1;
    mChunkVersion = -1;
}

void AAX_CChunkDataParser::AddInt32 (const char* iName, int32_t iValue)
{
    AAX_CChunkDataValue entry;
    entry.mDataType = AAX_CChunkDataValue::kInt32;
    entry.mDataName = AAX_CString (iName);
    // GetChunkData writes only the low four bytes, so -1 is stored as FF FF FF FF.
    entry.mValue = static_cast<uint64_t> (static_cast<int64_t> (iValue));   // sign-extended
    mDataValues.push_back (std::move (entry));
}

void AAX_CChunkDataParser::AddDouble (const char* iName, double iValue)
{
    AAX_CChunkDataValue entry;
    entry.mDataType = AAX_CChunkDataValue::kDouble;
    entry.mDataName = AAX_CString (iName);
    // The double's bit pattern is kept unchanged in the 64-bit field and written big-endian later.
    std::memcpy (&entry.mValue, &iValue, sizeof (iValue));
    mDataValues.push_back (std::move (entry));
}

void AAX_CChunkDataParser::AddString (const char* iName, const AAX_CString& iValue)
{
    AAX_CChunkDataValue entry;
    entry.mDataType = AAX_CChunkDataValue::kString;
    entry.mDataName = AAX_CString (iName);
    entry.mStringValue = AAX_CString (iValue.Get());   // the text, up to its first NUL
    mDataValues.push_back (std::move (entry));
}

int32_t AAX_CChunkDataParser::GetChunkDataSize() const
{
    // Each entry adds its prefix, name and NUL padded to four bytes, plus its counted value; for
    // example, the float "gain" adds 8 + 4, which gives 16 with the header.
    int64_t size = sizeof (kDataHeader);

    // The sum is kept in 64 bits so that a long list cannot overflow before the check below.
    for (const auto& entry : mDataValues)
        size += roundUpTo4 (int64_t (entry.mDataName.Length()) + 3) + countedValueSize (entry);

    // A list this large cannot be described by a chunk block.
    if (size > std::numeric_limits<int32_t>::max())
        return -1;

    return static_cast<int32_t> (size);
}

AAX_Result AAX_CChunkDataParser::GetChunkData (AAX_SPlugInChunk* oChunk) const
{
    const int32_t size = GetChunkDataSize();

    // This also rejects the -1 that GetChunkDataSize returns for an oversized list. The caller
    // must supply a data area of at least size bytes.
    if (size < static_cast<int32_t> (sizeof (kDataHeader)) || oChunk == nullptr)
        return AAX_RESULT_CHUNK_WRITE_FAILED;

    try
    {
        unsigned char* const data = dataAreaOf (oChunk);
        // Zeroing first means that all padding and any prefix left unwritten read as NUL.
        std::memset (data, 0, static_cast<size_t> (size));
        std::memcpy (data, kDataHeader, sizeof (kDataHeader));
        // The position stays a multiple of four, because the header is four bytes and each entry's
        // end is rounded up.
        int64_t position = sizeof (kDataHeader);

        for (const auto& entry : mDataValues)
        {
            const int64_t nameLength = entry.mDataName.Length();

            unsigned char numberBytes[8] = {};
            const unsigned char* value = numberBytes;
            // Float, int32 and untyped entries take the default case, which writes four bytes.
            int64_t valueLength = 4;

            switch (entry.mDataType)
            {
                case AAX_CChunkDataValue::kDouble:
                    writeBigEndian (numberBytes, entry.mValue, 8);
                    valueLength = 8;
                    break;

                case AAX_CChunkDataValue::kInt16:
                    writeBigEndian (numberBytes, entry.mValue, 2);
                    valueLength = 2;
                    break;

                case AAX_CChunkDataValue::kString:
                    value = reinterpret_cast<const unsigned char*> (entry.mStringValue.Get());
                    valueLength = int64_t (entry.mStringValue.Length()) + 1;
                    break;

                default:
                    writeBigEndian (numberBytes, entry.mValue, 4);
                    break;
            }

            // The value starts after the padding that follows the name, so the padding counts:
            // a loaded list holding an entry without a type is longer than its reported size.
            if (roundUpTo4 (position + 2 + nameLength + 1) + valueLength > size)
                throw std::out_of_range ("aborting: chunk data will overflow buffer");

            if (const char* const prefix = typePrefix (entry.mDataType))
                std::memcpy (data + position, prefix, 2);

            position += 2;

            std::memcpy (data + position, entry.mDataName.Get(), static_cast<size_t> (nameLength) + 1);
            // The value starts at the next four-byte boundary after the name's NUL.
            position = roundUpTo4 (position + nameLength + 1);

            std::memcpy (data + position, value, static_cast<size_t> (valueLength));

            switch (entry.mDataType)
            {
                case AAX_CChunkDataValue::kDouble: position += 8; break;
                // Doubles and 16-bit values move the position by their slot size, while text moves
                // by its length rounded up.
                case AAX_CChunkDataValue::kString: position = roundUpTo4 (position + valueLength); break;
                default:                           position += 4; break;
            }
        }
    }
    catch (const std::out_of_range& error)
    {
        const char* const text = error.what();
        HostTrace (AAX_eTracePriority_High, "AAX_CChunkDataParser::GetChunkData ERROR: %s",
                   text != nullptr ? text : "Unknown exception");
        return AAX_RESULT_CHUNK_WRITE_FAILED;
    }
    catch (...)
    {
        return AAX_RESULT_CHUNK_WRITE_FAILED;
    }

    // The size is recorded only when the whole list was written; on any failure fSize keeps its
    // old value.
    oChunk->fSize = size;
    return AAX_SUCCESS;
}

void AAX_CChunkDataParser::LoadChunk (const AAX_SPlugInChunk* iChunk)
{
    Clear();

    if (iChunk == nullptr)
        return;

    // The version is taken before the data is checked, so a chunk with no usable data still
    // reports it.
    mChunkVersion = iChunk->fVersion;

    const int64_t size = iChunk->fSize;
    const unsigned char* const data = dataAreaOf (iChunk);

    // A negative size or data no larger than the header leaves the list empty.
    if (size <= static_cast<int64_t> (sizeof (kDataHeader))
         || std::memcmp (data, kDataHeader, sizeof (kDataHeader)) != 0)
        return;

    // Nothing is read beyond the data size: an entry whose name or value does not end inside
    // the data ends the list there.
    int64_t position = sizeof (kDataHeader);

    while (position < size)
    {
        // The name search is capped at 256 bytes, so a field of 255 characters plus its NUL is the
        // longest one accepted; a longer field ends the list.
        const int64_t nameLimit = std::min<int64_t> (size - position, kMaxNameFieldLength + 1);
        const int64_t nameFieldLength = boundedTextLength (data + position, nameLimit);

        if (nameFieldLength < 0)
            break;

        const char* const nameField = reinterpret_cast<const char*> (data + position);
        // The field's length includes its two-character prefix.
        const int64_t valueOffset = roundUpTo4 (position + nameFieldLength + 1);

        AAX_CChunkDataValue entry;
        int64_t next = valueOffset;

        // Checks that a value of byteCount bytes at the value offset ends inside the data.
        const auto fits = [&] (int64_t byteCount) { return valueOffset + byteCount <= size; };

        // An empty name field has no type letter and goes to the default case.
        switch (nameFieldLength > 0 ? nameField[0] : '\0')
        {
            case 'd':
                if (! fits (8))
                    return;

                entry.mDataType = AAX_CChunkDataValue::kDouble;
                entry.mValue = readBigEndian (data + valueOffset, 8);
                next = valueOffset + 8;
                break;

            case 'f':
            case 'l':
                if (! fits (4))
                    return;

                entry.mDataType = nameField[0] == 'f' ? AAX_CChunkDataValue::kFloat : AAX_CChunkDataValue::kInt32;
                entry.mValue = readBigEndian (data + valueOffset, 4);
                next = valueOffset + 4;
                break;

            case 's':
                if (! fits (2))
                    return;

                entry.mDataType = AAX_CChunkDataValue::kInt16;
                entry.mValue = readBigEndian (data + valueOffset, 2);
                // Reads two bytes but skips the whole four-byte slot, matching what the writer
                // leaves.
                next = valueOffset + 4;
                break;

            case 'r':
            {
                // Text without a NUL inside the data ends the list.
                const int64_t textLength = boundedTextLength (data + valueOffset, size - valueOffset);

                if (textLength < 0)
                    return;

                entry.mDataType = AAX_CChunkDataValue::kString;
                entry.mStringValue = AAX_CString (reinterpret_cast<const char*> (data + valueOffset));
                next = roundUpTo4 (valueOffset + textLength + 1);
                break;
            }

            default:
                // Unknown type letter: an entry without a type; its value offset is read as the
                // next name field.
                entry.mDataType = AAX_CChunkDataValue::kNone;
                // The loop still moves forward, because the value offset always lies at least one
                // byte past the position.
                break;
        }

        // A field of two characters or fewer gives an empty name.
        entry.mDataName = AAX_CString (nameFieldLength > 2 ? nameField + 2 : "");
        mDataValues.push_back (std::move (entry));
        position = next;
    }
}

int32_t AAX_CChunkDataParser::FindIndex (const AAX_CString& iName)
{
    const int32_t count = static_cast<int32_t> (mDataValues.size());
    int32_t last = mLastFoundIndex;

    // When the last hit was the final entry, or the list has shrunk, the search starts again from
    // the first entry.
    if (last >= count - 1)
    {
        last = -1;
        mLastFoundIndex = -1;
    }

    // The search resumes after the last hit, so lookups in list order cost one comparison each.
    for (int32_t i = last + 1; i < count; ++i)
    {
        if (sameBytes (mDataValues[static_cast<size_t> (i)].mDataName, iName))
        {
            mLastFoundIndex = i;
            return i;
        }
    }

    // With no earlier hit, the first loop has already covered every entry.
    if (last == -1)
        return -1;

    // The search wraps around to the entries up to and including the last hit, so every entry is
    // checked once.
    for (int32_t i = 0; i <= last; ++i)
    {
        if (sameBytes (mDataValues[static_cast<size_t> (i)].mDataName, iName))
        {
            mLastFoundIndex = i;
            return i;
        }
    }

    return -1;
}

bool AAX_CChunkDataParser::FindString (const char* iName, AAX_IString* oValue)
{
    // The lookup moves the cursor even when the entry found turns out not to be text.
    const int32_t index = FindIndex (AAX_CString (iName));

    if (index < 0 || oValue == nullptr)
        return false;

    const AAX_CChunkDataValue& entry = mDataValues[static_cast<size_t> (index)];

    // A missing name, a null output or a non-text entry returns false and leaves oValue untouched.
    if (entry.mDataType != AAX_CChunkDataValue::kString)
        return false;

    oValue->Set (entry.mStringValue.Get());
    return true;
}
