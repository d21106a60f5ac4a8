// The chunk data parser: the byte format it writes, what it reads back (also from damaged
// blocks, which it must never read past their data size), and its name lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "AAX_CChunkDataParser.h"
#include "AAX_Errors.h"
#include "AAX_VHostServices.h"

#include "HostContext.h"
#include "HostString.h"

namespace
{
using Bytes = std::vector<uint8_t>;

// Offset of the data area in every Block. The tests read and write only the first eight header
// bytes (data size, then version); the rest of the header keeps the fill value.
constexpr size_t kHeaderSize = 56;   // chunk block header in front of the data area

// A chunk block whose memory ends exactly where its data area ends, so that a read past the
// data size is an out-of-bounds read the address sanitizer reports.
class Block
{
public:
    // Allocates the header plus exactly dataBytes and sets every byte to fill, including the size
    // field, which holds fill bytes until setSize is called. The default fill is nonzero, so any
    // zero later found in the data area was written by the parser.
    explicit Block (size_t dataBytes, uint8_t fill = 0xEE)
        : memory (kHeaderSize + dataBytes, fill)
    {
    }

    // A block holding these data bytes, its data size set to their count.
    static Block holding (const Bytes& data, int32_t version = 0)
    {
        // Sized from the vector, so an empty vector gives a block that ends right at the header,
        // and any read of the data area goes outside it.
        Block block (data.size());
        std::copy (data.begin(), data.end(), block.memory.begin() + kHeaderSize);
        // The data size comes from the byte count. Callers that need another size, such as a
        // negative one, overwrite it afterwards with setSize.
        block.setSize (static_cast<int32_t> (data.size()));
        block.setVersion (version);
        return block;
    }

    // Points at the start of the header. The parser gets this pointer and finds the data
    // kHeaderSize bytes further on, where holding copied it.
    AAX_SPlugInChunk* chunk() { return reinterpret_cast<AAX_SPlugInChunk*> (memory.data()); }

    // Header fields are written byte-wise: the block may be shorter than the header record.
    void    setSize (int32_t size)       { std::memcpy (memory.data(), &size, 4); }
    // The version takes header bytes 4 to 7, right after the 4-byte data size. size() reads the
    // first four bytes back in host byte order.
    void    setVersion (int32_t version) { std::memcpy (memory.data() + 4, &version, 4); }
    int32_t size() const                 { int32_t v; std::memcpy (&v, memory.data(), 4); return v; }

    // Copies out everything after the header, which is exactly the data area whose length the
    // constructor fixed.
    Bytes data() const    { return Bytes (memory.begin() + kHeaderSize, memory.end()); }
    // The whole fixed header, used to check that a write changes nothing after the size field.
    Bytes header() const  { return Bytes (memory.begin(), memory.begin() + kHeaderSize); }

private:
    // Header and data in one contiguous buffer, header first.
    std::vector<uint8_t> memory;
};

// Joins byte vectors in argument order. The tests use it to build a list from the data header
// followed by name and value fields.
Bytes concat (std::initializer_list<Bytes> parts)
{
    Bytes all;

    for (const auto& part : parts)
        all.insert (all.end(), part.begin(), part.end());

    return all;
}

// The four bytes that begin every list the parser writes and accepts. A list whose first four
// bytes differ, like 1, 1, 1, 2 below, loads as empty.
const Bytes dataHeader { 1, 1, 1, 1 };

// Text, its NUL and zero bytes up to the next multiple of 4.
Bytes field (const std::string& text)
{
    // Copies the characters without a terminator, then adds one NUL and pads. For example "l_a" (3
    // bytes) becomes 4, "d_abcde" (7) becomes 8, and "abcd" (4) becomes 8, because the NUL needs a
    // new group of four.
    Bytes bytes (text.begin(), text.end());
    bytes.push_back (0);

    while (bytes.size() % 4 != 0)
        bytes.push_back (0);

    return bytes;
}

Bytes bigEndian (uint64_t value, int byteCount)
{
    Bytes bytes (static_cast<size_t> (byteCount));

    // Puts the low byte of value in the last position and shifts right by 8 for each earlier one.
    // So bigEndian(0x0102, 4) gives 00 00 01 02, and bits above byteCount bytes are dropped.
    for (int i = byteCount - 1; i >= 0; --i, value >>= 8)
        bytes[static_cast<size_t> (i)] = static_cast<uint8_t> (value);

    return bytes;
}

// Copies the raw bits of a double or a float, so expected values compare exactly with mValue,
// which holds bits rather than numbers.
uint64_t bitsOf (double value)  { uint64_t bits; std::memcpy (&bits, &value, 8); return bits; }
uint32_t bitsOf (float value)   { uint32_t bits; std::memcpy (&bits, &value, 4); return bits; }

Bytes doubleValue (double value)  { return bigEndian (bitsOf (value), 8); }
// The cast to uint32_t keeps the two's complement pattern, so int32Value(-2) gives FF FF FF FE.
Bytes int32Value (int32_t value)  { return bigEndian (static_cast<uint32_t> (value), 4); }

// A list holding one entry of every type, as a host would have stored it.
Bytes everyTypeData()
{
    // One field for each prefix letter f, l, s, d and r, each followed by its value bytes. There
    // are four for the float and the int32, four for s (whose loaded value is 7), eight for the
    // double, and a NUL-terminated, padded string for r.
    return concat ({ dataHeader,
                     field ("f_gain"), bigEndian (bitsOf (0.25f), 4),
                     field ("l_mode"), int32Value (-2),
                     field ("s_step"), Bytes { 0x00, 0x07, 0x00, 0x00 },
                     field ("d_freq"), doubleValue (1234.5),
                     field ("r_note"), field ("hello") });
}

// Type and name of one entry, compared as a pair so that a wrong type and a wrong name fail the
// same check.
struct Expected
{
    int32_t     type;
    std::string name;
};

// Reduces the parser's entries to type and name in stored order, so a whole list can be compared
// in one assertion. Values are checked separately.
std::vector<Expected> entriesOf (const AAX_CChunkDataParser& parser)
{
    std::vector<Expected> entries;

    for (const auto& entry : parser.GetEntries())
        entries.push_back ({ entry.mDataType, entry.mDataName.Get() });

    return entries;
}

// Lets EXPECT_EQ compare vectors of Expected. The operator<< below makes gtest print a mismatch as
// type:name.
bool operator== (const Expected& a, const Expected& b) { return a.type == b.type && a.name == b.name; }

std::ostream& operator<< (std::ostream& out, const Expected& e) { return out << e.type << ':' << e.name; }
} // namespace

//==============================================================================
TEST (ChunkDataParser, WritesTheExampleListAndReadsItBack)
{
    AAX_CChunkDataParser parser;
    parser.AddDouble ("level", 0.5);
    parser.AddInt32 ("mode", 2);
    parser.AddString ("note", AAX_CString ("hi"));

    // 44 is 4 header bytes, plus 8 for each of the three name fields (prefix, name, NUL, padding),
    // 8 for the double, 4 for the int32, and 4 for "hi" with its NUL and one padding byte.
    ASSERT_EQ (parser.GetChunkDataSize(), 44);

    Block block (44);
    // A size the parser would never write, so the check after the write proves that GetChunkData
    // stored 44.
    block.setSize (-1);
    // Snapshot of the header after its size field, taken before the write.
    const Bytes untouchedHeader = [&] { Bytes h = block.header(); return Bytes (h.begin() + 4, h.end()); }();

    ASSERT_EQ (parser.GetChunkData (block.chunk()), AAX_SUCCESS);
    EXPECT_EQ (block.size(), 44);
    // Each value is big-endian and follows its name field: eight bytes for the double, then 00 00
    // 00 02 for the int32.
    EXPECT_EQ (block.data(), (Bytes { 0x01, 0x01, 0x01, 0x01,
                                      0x64, 0x5F, 0x6C, 0x65, 0x76, 0x65, 0x6C, 0x00,
                                      0x3F, 0xE0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                      0x6C, 0x5F, 0x6D, 0x6F, 0x64, 0x65, 0x00, 0x00,
                                      0x00, 0x00, 0x00, 0x02,
                                      0x72, 0x5F, 0x6E, 0x6F, 0x74, 0x65, 0x00, 0x00,
                                      0x68, 0x69, 0x00, 0x00 }));

    const Bytes header = block.header();
    EXPECT_EQ (Bytes (header.begin() + 4, header.end()), untouchedHeader)
        << "version, identifier and name are the caller's to write";

    // Set by hand because GetChunkData leaves the version alone. LoadChunk must report it back.
    block.setVersion (3);
    AAX_CChunkDataParser reader;
    reader.LoadChunk (block.chunk());

    EXPECT_EQ (reader.GetChunkVersion(), 3);
    ASSERT_EQ (entriesOf (reader), (std::vector<Expected> { { AAX_CChunkDataValue::kDouble, "level" },
                                                             { AAX_CChunkDataValue::kInt32, "mode" },
                                                             { AAX_CChunkDataValue::kString, "note" } }));
    // mValue holds the double's raw bits, not the number.
    EXPECT_EQ (reader.GetEntries()[0].mValue, bitsOf (0.5));
    EXPECT_EQ (reader.GetEntries()[1].mValue, 2u);
    EXPECT_STREQ (reader.GetEntries()[2].mStringValue.Get(), "hi");
}

TEST (ChunkDataParser, EntriesArePaddedByNameAndValueLength)
{
    // Each case adds one entry and gives the exact bytes expected after the data header.
    struct Case
    {
        const char* what;
        std::function<void (AAX_CChunkDataParser&)> add;
        Bytes entry;   // the entry's bytes after the data header
    };

    // A name field is the 2-byte prefix, the name and a NUL, rounded up to 4. Names of 1, 5 and 9
    // bytes fill 4, 8 and 12 exactly; a 2-byte name gives 5, padded to 8. An empty or null name
    // leaves the prefix and NUL, padded to 4. Text works the same way: "hi" gives 3 then 4, "abc"
    // exactly 4, "abcd" 5 then 8, and empty text four zeros.
    const Case cases[] =
    {
        { "1-byte name, no padding",  [] (auto& p) { p.AddDouble ("a", 1.0); },       concat ({ Bytes { 'd', '_', 'a', 0 }, doubleValue (1.0) }) },
        { "5-byte name, no padding",  [] (auto& p) { p.AddDouble ("abcde", -2.0); },  concat ({ field ("d_abcde"), doubleValue (-2.0) }) },
        { "9-byte name, no padding",  [] (auto& p) { p.AddInt32 ("abcdefghi", -2); }, concat ({ field ("l_abcdefghi"), Bytes { 0xFF, 0xFF, 0xFF, 0xFE } }) },
        { "2-byte name, 3 zeros",     [] (auto& p) { p.AddInt32 ("ab", 7); },         Bytes { 'l', '_', 'a', 'b', 0, 0, 0, 0, 0, 0, 0, 7 } },
        { "empty name",               [] (auto& p) { p.AddInt32 ("", 1); },           Bytes { 'l', '_', 0, 0, 0, 0, 0, 1 } },
        { "null name",                [] (auto& p) { p.AddInt32 (nullptr, 1); },      Bytes { 'l', '_', 0, 0, 0, 0, 0, 1 } },
        { "2-character text",         [] (auto& p) { p.AddString ("s", AAX_CString ("hi")); },   Bytes { 'r', '_', 's', 0, 'h', 'i', 0, 0 } },
        { "3-character text",         [] (auto& p) { p.AddString ("s", AAX_CString ("abc")); },  Bytes { 'r', '_', 's', 0, 'a', 'b', 'c', 0 } },
        { "4-character text",         [] (auto& p) { p.AddString ("s", AAX_CString ("abcd")); }, Bytes { 'r', '_', 's', 0, 'a', 'b', 'c', 'd', 0, 0, 0, 0 } },
        { "empty text",               [] (auto& p) { p.AddString ("s", AAX_CString()); },        Bytes { 'r', '_', 's', 0, 0, 0, 0, 0 } },
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE (c.what);
        AAX_CChunkDataParser parser;
        // A fresh parser for each case, so each list holds only the one entry.
        c.add (parser);

        const Bytes expected = concat ({ dataHeader, c.entry });
        ASSERT_EQ (parser.GetChunkDataSize(), static_cast<int32_t> (expected.size()));

        // Sized from the expected bytes, so a successful write also shows that the entry fits the
        // size GetChunkDataSize reported.
        Block block (expected.size());
        ASSERT_EQ (parser.GetChunkData (block.chunk()), AAX_SUCCESS);
        EXPECT_EQ (block.data(), expected);
        EXPECT_EQ (block.size(), static_cast<int32_t> (expected.size()));
    }
}

TEST (ChunkDataParser, AnEmptyListIsTheHeaderAlone)
{
    AAX_CChunkDataParser parser;
    // The data header alone takes 4 bytes, even with nothing added.
    EXPECT_EQ (parser.GetChunkDataSize(), 4);

    Block block (4);
    ASSERT_EQ (parser.GetChunkData (block.chunk()), AAX_SUCCESS);
    EXPECT_EQ (block.data(), dataHeader);
    EXPECT_EQ (block.size(), 4);

    // A null chunk makes the write fail; nothing is written through it.
    EXPECT_EQ (parser.GetChunkData (nullptr), AAX_RESULT_CHUNK_WRITE_FAILED);
}

TEST (ChunkDataParser, EveryTypeRoundTripsByteForByte)
{
    const Bytes data = everyTypeData();
    // Version 12 is put in the header so that LoadChunk's reading of the version is checked
    // together with the entries.
    Block stored = Block::holding (data, 12);

    AAX_CChunkDataParser parser;
    parser.LoadChunk (stored.chunk());

    ASSERT_EQ (entriesOf (parser), (std::vector<Expected> { { AAX_CChunkDataValue::kFloat, "gain" },
                                                             { AAX_CChunkDataValue::kInt32, "mode" },
                                                             { AAX_CChunkDataValue::kInt16, "step" },
                                                             { AAX_CChunkDataValue::kDouble, "freq" },
                                                             { AAX_CChunkDataValue::kString, "note" } }));
    const auto& entries = parser.GetEntries();
    EXPECT_EQ (entries[0].mValue, bitsOf (0.25f)) << "float bits in the low half";
    EXPECT_EQ (entries[1].mValue, 0xFFFFFFFEu) << "a loaded int32 is zero-extended";
    // The s field's four value bytes load as 7.
    EXPECT_EQ (entries[2].mValue, 7u);
    EXPECT_EQ (entries[3].mValue, bitsOf (1234.5));
    EXPECT_STREQ (entries[4].mStringValue.Get(), "hello");
    EXPECT_EQ (parser.GetChunkVersion(), 12);

    // Loading and then writing must reproduce the stored size and bytes exactly, padding included.
    ASSERT_EQ (parser.GetChunkDataSize(), static_cast<int32_t> (data.size()));
    Block rewritten (data.size());
    ASSERT_EQ (parser.GetChunkData (rewritten.chunk()), AAX_SUCCESS);
    EXPECT_EQ (rewritten.data(), data);
}

TEST (ChunkDataParser, DataWithoutTheHeaderOrEntriesLoadsAsAnEmptyList)
{
    // Laid out like a valid list except for the header's last byte, so only the header causes the
    // rejection.
    const Bytes wrongHeader = concat ({ Bytes { 1, 1, 1, 2 }, field ("l_a"), int32Value (1) });

    struct Case
    {
        const char* what;
        Bytes       data;
        int32_t     size;
    };

    // "shorter than header" and "no data" give blocks whose data ends before four bytes, so
    // reading the whole header would go outside them. "negative size" keeps a valid header but
    // declares -8 bytes.
    const Case cases[] =
    {
        { "header only",         dataHeader,         4 },
        { "wrong header",        wrongHeader,        static_cast<int32_t> (wrongHeader.size()) },
        { "shorter than header", Bytes { 1, 1, 1 },  3 },
        { "no data",             Bytes {},           0 },
        { "negative size",       dataHeader,         -8 },
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE (c.what);
        // holding sets the size from the byte count, and setSize then replaces it with the case's
        // size. The two differ only in the negative case.
        Block block = Block::holding (c.data, 21);
        block.setSize (c.size);

        AAX_CChunkDataParser parser;
        // An entry added first shows that LoadChunk drops existing entries even when it rejects
        // the data.
        parser.AddInt32 ("old", 1);
        parser.LoadChunk (block.chunk());

        EXPECT_TRUE (parser.GetEntries().empty());
        EXPECT_EQ (parser.GetChunkVersion(), 21) << "the version is taken even from rejected data";
    }

    AAX_CChunkDataParser parser;
    // A null chunk leaves no entries and version -1, the same values Clear leaves.
    parser.LoadChunk (nullptr);
    EXPECT_TRUE (parser.GetEntries().empty());
    EXPECT_EQ (parser.GetChunkVersion(), -1);
}

TEST (ChunkDataParser, OnlyTheFirstLetterOfAPrefixDecidesTheType)
{
    struct Case
    {
        const char*           what;
        Bytes                 data;
        std::vector<Expected> entries;
    };

    // The type comes from a name field's first character and the name from its third character on,
    // so "dB" gives an empty name. An untyped entry takes no value bytes, so the field after it is
    // read as the next name.
    const Case cases[] =
    {
        { "a two-letter field is a double with an empty name",
          concat ({ dataHeader, field ("dB"), doubleValue (2.0) }),
          { { AAX_CChunkDataValue::kDouble, "" } } },
        { "an unknown letter gives an untyped entry; its value offset holds the next name",
          concat ({ dataHeader, field ("x_gain"), field ("d_next"), doubleValue (1.0) }),
          { { AAX_CChunkDataValue::kNone, "gain" }, { AAX_CChunkDataValue::kDouble, "next" } } },
        { "an empty name field gives an untyped entry",
          concat ({ dataHeader, Bytes { 0, 0, 0, 0 }, field ("l_a"), int32Value (5) }),
          { { AAX_CChunkDataValue::kNone, "" }, { AAX_CChunkDataValue::kInt32, "a" } } },
        { "the second character is not examined",
          concat ({ dataHeader, field ("s-short"), Bytes { 0x12, 0x34, 0, 0 } }),
          { { AAX_CChunkDataValue::kInt16, "short" } } },
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE (c.what);
        Block block = Block::holding (c.data);

        AAX_CChunkDataParser parser;
        parser.LoadChunk (block.chunk());
        EXPECT_EQ (entriesOf (parser), c.entries);

        for (const auto& entry : parser.GetEntries())
        {
            // An entry of unknown type has value 0, whatever bytes follow its name.
            if (entry.mDataType == AAX_CChunkDataValue::kNone)
            {
                EXPECT_EQ (entry.mValue, 0u);
            }
        }
    }
}

TEST (ChunkDataParser, DamagedDataIsNeverReadPastItsSize)
{
    // Every cut of a valid list loads some leading entries of it and reads nothing beyond the cut.
    const Bytes full = everyTypeData();
    // The uncut list, loaded once, gives the five entries that each cut must begin with.
    Block whole = Block::holding (full);
    AAX_CChunkDataParser reference;
    reference.LoadChunk (whole.chunk());
    const auto allEntries = entriesOf (reference);

    // cut runs through every length from 0 (no data at all) to the full list, so every field and
    // every value is cut at every byte.
    for (size_t cut = 0; cut <= full.size(); ++cut)
    {
        // holding sizes the block to the cut, so the data area ends exactly at the cut.
        Block block = Block::holding (Bytes (full.begin(), full.begin() + static_cast<std::ptrdiff_t> (cut)));

        AAX_CChunkDataParser parser;
        parser.LoadChunk (block.chunk());
        const auto loaded = entriesOf (parser);

        // Each loaded entry must also match the uncut list's entry at the same index in both type
        // and name.
        ASSERT_LE (loaded.size(), allEntries.size()) << "cut at " << cut;

        for (size_t i = 0; i < loaded.size(); ++i)
            EXPECT_EQ (loaded[i], allEntries[i]) << "cut at " << cut;
    }

    // Fields that never end inside the data.
    const Bytes unterminatedName = concat ({ dataHeader, Bytes { 'd', '_' }, Bytes (298, 'a') });
    // The text "abcd" ends the data with no NUL after it, so its string value can't be completed.
    // The int32 entry before it is valid.
    const Bytes unterminatedText = concat ({ dataHeader, field ("l_a"), int32Value (1), field ("r_s"), Bytes { 'a', 'b', 'c', 'd' } });

    for (const Bytes& data : { unterminatedName, unterminatedText })
    {
        Block block = Block::holding (data);
        AAX_CChunkDataParser parser;
        parser.LoadChunk (block.chunk());

        // A string entry from either list could only come from a value that runs past the data
        // size.
        for (const auto& entry : parser.GetEntries())
            EXPECT_NE (entry.mDataType, AAX_CChunkDataValue::kString);
    }

    // A name field of up to 255 characters is read; a longer one ends the list.
    for (const size_t nameLength : { size_t (253), size_t (254) })
    {
        AAX_CChunkDataParser writer;
        // A 253-byte name makes a field of 2 + 253 = 255 characters before the NUL, which is read.
        // A 254-byte name makes 256, which ends the list, so nothing loads.
        writer.AddInt32 (std::string (nameLength, 'n').c_str(), 9);
        // Exactly as large as the list the writer reports.
        Block block (static_cast<size_t> (writer.GetChunkDataSize()));
        ASSERT_EQ (writer.GetChunkData (block.chunk()), AAX_SUCCESS);

        AAX_CChunkDataParser reader;
        reader.LoadChunk (block.chunk());
        EXPECT_EQ (reader.GetEntries().size(), nameLength == 253 ? 1u : 0u) << "name of " << nameLength;
    }
}

TEST (ChunkDataParser, AListThatDoesNotFitFailsWithATrace)
{
    // An untyped entry (only loading makes one) takes four value bytes when written that the
    // size does not count, so the write runs out of room at the next entry.
    Block source = Block::holding (concat ({ dataHeader, field ("x_gain"), field ("d_next"), doubleValue (1.0) }));
    AAX_CChunkDataParser parser;
    parser.LoadChunk (source.chunk());
    // The x field loads as an untyped entry named gain, and d_next loads as a double.
    ASSERT_EQ (parser.GetEntries().size(), 2u);

    const int32_t size = parser.GetChunkDataSize();
    // 28 is 4 header bytes, plus 8 for the untyped name field with no value bytes counted, 8 for
    // "d_next" and 8 for the double.
    ASSERT_EQ (size, 28);

    acfhost::HostContext host;
    // Host services are installed so that the failure's trace reaches this host context. They are
    // removed again before the second attempt.
    InstallHostServices (static_cast<IACFUnknown*> (host.asHostContext()));

    Block block (static_cast<size_t> (size));
    // A marker value, checked afterwards to show that the size field was not written.
    block.setSize (0x1234);
    // The write uses 4 + 8 + 4 bytes up to the end of the untyped entry, leaving 12 of 28. That is
    // too few for the next entry's 16.
    EXPECT_EQ (parser.GetChunkData (block.chunk()), AAX_RESULT_CHUNK_WRITE_FAILED);

    InstallHostServices (nullptr);

    EXPECT_EQ (block.size(), 0x1234) << "the data size is not written on failure";
    // The untyped entry's name field has zeros in place of a prefix. The data area began as
    // nonzero fill, so each zero shown, including the 12 after the four value bytes, was written
    // by the parser.
    EXPECT_EQ (block.data(), concat ({ dataHeader, Bytes { 0, 0, 'g', 'a', 'i', 'n', 0, 0 }, Bytes (4, 0), Bytes (12, 0) }))
        << "zeros and the entries written before the one that failed";

    // Exactly one trace, from the first attempt.
    ASSERT_EQ (host.services.traces.size(), 1u);
    EXPECT_EQ (host.services.traces[0].priority, 0x08000000);
    EXPECT_EQ (host.services.traces[0].text,
               "AAX_CChunkDataParser::GetChunkData ERROR: aborting: chunk data will overflow buffer");

    // Without host services the failure is the same, only silent.
    EXPECT_EQ (parser.GetChunkData (block.chunk()), AAX_RESULT_CHUNK_WRITE_FAILED);
    // Still one trace: the second failure, with no services installed, adds none.
    EXPECT_EQ (host.services.traces.size(), 1u);
}

TEST (ChunkDataParser, FindIndexResumesAfterTheLastHit)
{
    struct Lookup
    {
        const char* name;
        int32_t     index;
    };

    struct Case
    {
        const char*                       what;
        std::vector<const char*>          names;
        std::vector<Lookup>               lookups;
    };

    // In the first case the second lookup of "a" starts after index 0 and finds 2, and the third
    // starts after 2, wraps and finds 0. A miss returns -1 and keeps the last hit, so "a" is then
    // found at 2. "a" doesn't match "ab" and "gain" doesn't match "Gain".
    const Case cases[] =
    {
        { "duplicates in turn, then from the start", { "a", "b", "a" }, { { "a", 0 }, { "a", 2 }, { "a", 0 } } },
        { "found after wrapping",                    { "a", "b", "c" }, { { "b", 1 }, { "a", 0 }, { "c", 2 } } },
        { "after the last entry, from the first",    { "a", "b", "c" }, { { "c", 2 }, { "b", 1 } } },
        { "a miss keeps the last hit",               { "a", "b", "a" }, { { "a", 0 }, { "zz", -1 }, { "a", 2 } } },
        { "exact, case-sensitive bytes",             { "Gain", "ab" },  { { "gain", -1 }, { "a", -1 }, { "", -1 }, { "ab", 1 }, { "Gain", 0 } } },
        { "an empty list",                           {},                { { "a", -1 }, { "", -1 } } },
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE (c.what);
        AAX_CChunkDataParser parser;

        // The values are the indexes, though FindIndex looks only at names.
        for (size_t i = 0; i < c.names.size(); ++i)
            parser.AddInt32 (c.names[i], static_cast<int32_t> (i));

        for (const Lookup& lookup : c.lookups)
            EXPECT_EQ (parser.FindIndex (AAX_CString (lookup.name)), lookup.index) << "looking up " << lookup.name;
    }
}

TEST (ChunkDataParser, FindStringAnswersOnlyForStringEntries)
{
    AAX_CChunkDataParser parser;
    parser.AddDouble ("level", 0.5);
    parser.AddString ("note", AAX_CString ("hi"));
    // An entry with a null name, found later by a null lookup.
    parser.AddString (nullptr, AAX_CString ("unnamed"));

    // A host string that records its text and how often it was assigned, so a failed lookup can be
    // shown to leave it alone.
    acfhost::HostString out ("keep");
    auto* outString = static_cast<AAX_IString*> (out.asPluginString());

    EXPECT_FALSE (parser.FindString ("level", outString)) << "a double entry";
    EXPECT_FALSE (parser.FindString ("absent", outString));
    EXPECT_EQ (out.text, "keep");
    // Neither failure assigned anything, not even an empty string.
    EXPECT_EQ (out.assignments, 0);

    EXPECT_TRUE (parser.FindString ("note", outString));
    EXPECT_EQ (out.text, "hi");

    EXPECT_TRUE (parser.FindString (nullptr, outString)) << "null names the empty name";
    EXPECT_EQ (out.text, "unnamed");

    // A null output string fails even though the name exists.
    EXPECT_FALSE (parser.FindString ("note", nullptr));
}

TEST (ChunkDataParser, ClearForgetsEntriesAndVersion)
{
    Block block = Block::holding (everyTypeData(), 5);
    AAX_CChunkDataParser parser;
    parser.LoadChunk (block.chunk());
    ASSERT_EQ (parser.GetChunkVersion(), 5);
    // This lookup leaves the last hit at index 4, beyond the end of the two-entry list built after
    // Clear.
    ASSERT_EQ (parser.FindIndex (AAX_CString ("note")), 4);

    parser.Clear();
    EXPECT_EQ (parser.GetChunkVersion(), -1);
    EXPECT_TRUE (parser.GetEntries().empty());
    EXPECT_EQ (parser.FindIndex (AAX_CString ("note")), -1);
    // The cleared list's size is the data header alone.
    EXPECT_EQ (parser.GetChunkDataSize(), 4);

    // A fresh list after a clear is searched from its start.
    parser.AddInt32 ("a", 1);
    parser.AddInt32 ("b", 2);
    EXPECT_EQ (parser.FindIndex (AAX_CString ("b")), 1);
}
