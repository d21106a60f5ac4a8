// The chunk-data parser on its own, for fuzz_aax_chunk: the bytes are a chunk's data area. Kept in a
// translation unit of its own because it sees the AAX library's declarations, while the rest of
// the fuzzer sees only the test host's.

#include "ChunkDataParserRoute.h"

#include "AAX.h"
#include "AAX_CChunkDataParser.h"
#include "AAX_CString.h"
#include "AAX_Errors.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace
{

[[noreturn]] void failure (const char* what)
{
    fprintf (stderr, "fuzz_aax_chunk (parser): %s\n", what);
    abort();
}

constexpr size_t kHeaderSize = offsetof (AAX_SPlugInChunk, fData);
constexpr int32_t kVersion = 0x5a5a;

// A chunk block of exactly the header and size data bytes, so that any access beyond the data is
// caught.
struct Block
{
    explicit Block (size_t dataSize) : bytes (kHeaderSize + dataSize, 0)
    {
        chunk()->fSize = (int32_t) dataSize;
        chunk()->fVersion = kVersion;
    }

    AAX_SPlugInChunk* chunk() { return reinterpret_cast<AAX_SPlugInChunk*> (bytes.data()); }
    unsigned char* data() { return bytes.data() + kHeaderSize; }

    std::vector<unsigned char> bytes;
};

bool sameText (const AAX_CString& a, const AAX_CString& b)
{
    return a.Length() == b.Length() && std::memcmp (a.Get(), b.Get(), a.Length()) == 0;
}

bool sameEntries (const std::vector<AAX_CChunkDataValue>& a, const std::vector<AAX_CChunkDataValue>& b)
{
    if (a.size() != b.size())
        return false;

    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].mDataType != b[i].mDataType || a[i].mValue != b[i].mValue
             || ! sameText (a[i].mDataName, b[i].mDataName) || ! sameText (a[i].mStringValue, b[i].mStringValue))
            return false;

    return true;
}

} // namespace

void drovane::fuzz::checkChunkDataParser (const uint8_t* bytes, size_t size)
{
    if (size > 1 << 20)
        return;

    Block input (size);

    if (size > 0)
        std::memcpy (input.data(), bytes, size);

    AAX_CChunkDataParser parser;
    parser.LoadChunk (input.chunk());

    if (parser.GetChunkVersion() != kVersion)
        failure ("the loaded list does not carry the block's version");

    const auto& entries = parser.GetEntries();
    bool untyped = false;

    for (const auto& entry : entries)
    {
        if (entry.mDataType < AAX_CChunkDataValue::kNone || entry.mDataType > AAX_CChunkDataValue::kString)
            failure ("an entry of an unknown type was read");

        // The name field (two prefix characters, then the name) is read within 255 bytes.
        if (entry.mDataName.Length() > 253)
            failure ("an entry name is longer than a name field can hold");

        const uint64_t widest = entry.mDataType == AAX_CChunkDataValue::kDouble ? ~uint64_t (0)
                              : entry.mDataType == AAX_CChunkDataValue::kInt16  ? 0xffffu
                              : entry.mDataType == AAX_CChunkDataValue::kNone
                                 || entry.mDataType == AAX_CChunkDataValue::kString ? 0u
                              : 0xffffffffu;

        if (entry.mValue > widest)
            failure ("an entry holds more value bits than its type reads");

        if (entry.mDataType != AAX_CChunkDataValue::kString && entry.mStringValue.Length() != 0)
            failure ("an entry that is no string holds a text");

        untyped = untyped || entry.mDataType == AAX_CChunkDataValue::kNone;
    }

    // Every name read is found again; the string look-up of a name held once answers with that
    // entry's text when it is a string entry, and leaves the out text alone otherwise.
    std::map<std::string, int> uses;

    for (const auto& entry : entries)
        ++uses[std::string (entry.mDataName.Get(), entry.mDataName.Length())];

    for (const auto& entry : entries)
    {
        const auto index = parser.FindIndex (entry.mDataName);

        if (index < 0 || (size_t) index >= entries.size() || ! sameText (entries[(size_t) index].mDataName, entry.mDataName))
            failure ("a name that was read is not found");

        if (uses[std::string (entry.mDataName.Get(), entry.mDataName.Length())] != 1)
            continue;

        AAX_CString text ("untouched");
        const bool found = parser.FindString (entry.mDataName.Get(), &text);
        const bool isString = entry.mDataType == AAX_CChunkDataValue::kString;

        if (found != isString || ! sameText (text, isString ? entry.mStringValue : AAX_CString ("untouched")))
            failure ("the string look-up disagrees with the entry");
    }

    // Writing the list back fills exactly the size it reports: a list holding an entry without a
    // type cannot be written; any other reads back into the same entries.
    const int32_t written = parser.GetChunkDataSize();

    if (written < 4)
        failure ("the loaded list reports a size below its header");

    Block output ((size_t) written);
    output.chunk()->fSize = -1;
    const auto result = parser.GetChunkData (output.chunk());

    if (untyped)
    {
        if (result != AAX_RESULT_CHUNK_WRITE_FAILED || output.chunk()->fSize != -1)
            failure ("a list holding an entry without a type was written");

        return;
    }

    if (result != AAX_SUCCESS || output.chunk()->fSize != written)
        failure ("a loaded list could not be written back");

    AAX_CChunkDataParser again;
    again.LoadChunk (output.chunk());

    if (! sameEntries (again.GetEntries(), entries))
        failure ("a loaded list written back reads differently");
}

std::vector<uint8_t> drovane::fuzz::everyEntryTypeData()
{
    std::vector<uint8_t> data { 1, 1, 1, 1 };

    const auto pad = [&data] { while (data.size() % 4 != 0) data.push_back (0); };
    const auto text = [&data, &pad] (const char* t) { data.insert (data.end(), t, t + std::strlen (t) + 1); pad(); };
    const auto number = [&data] (uint64_t value, int bytes, int width)
    {
        for (int i = bytes - 1; i >= 0; --i)
            data.push_back ((uint8_t) (value >> (8 * i)));

        data.insert (data.end(), (size_t) (width - bytes), 0);
    };

    text ("f_gain");   number (0x3f400000, 4, 4);             // 0.75f
    text ("l_mode");   number (0xfffffffe, 4, 4);             // -2
    text ("s_step");   number (0x1234, 2, 4);
    text ("r_note");   text ("hi");
    text ("d_level");  number (0x3fe0000000000000, 8, 8);     // 0.5
    text ("d");        number (0xbff0000000000000, 8, 8);     // empty name, -1.0
    text ("x_other");                                        // no value: the next name follows
    text ("s_ab");     number (0x5678, 2, 4);                 // once written past the end after an untyped entry
    return data;
}
