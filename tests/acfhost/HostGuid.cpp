/*
 * Converts identifiers between the canonical braced text, the 16-byte memory layout and the Guid
 * fields. Parsing first checks the length and the positions of the braces and dashes, then reads
 * each field with hexValue, which rejects any non-hex character. The byte conversions store d1, d2
 * and d3 least significant byte first and copy d4 unchanged, so fromBytes and toBytes round-trip.
 */
#include "HostGuid.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace acfhost
{
namespace
{
    // Shifts in four bits per digit, most significant first, and accepts both letter cases; for
    // example, "1F" gives (1 << 4) | 15 = 31. Callers pass at most 8 digits, so the value fits in
    // 32 bits.
    uint32_t hexValue (const std::string& text, size_t begin, size_t digits)
    {
        uint32_t value = 0;

        for (size_t i = begin; i < begin + digits; ++i)
        {
            const char c = text[i];
            uint32_t digit;

            if (c >= '0' && c <= '9')      digit = static_cast<uint32_t> (c - '0');
            else if (c >= 'A' && c <= 'F') digit = static_cast<uint32_t> (c - 'A' + 10);
            else if (c >= 'a' && c <= 'f') digit = static_cast<uint32_t> (c - 'a' + 10);
            else throw std::invalid_argument ("not a hex digit in identifier " + text);

            value = (value << 4) | digit;
        }

        return value;
    }

    // Lowest byte first; for example, 0x12345678 with 4 bytes writes 78 56 34 12.
    void writeLittleEndian (uint8_t* out, uint32_t value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            out[i] = static_cast<uint8_t> (value >> (8 * i));
    }

    uint32_t readLittleEndian (const uint8_t* in, int bytes)
    {
        uint32_t value = 0;

        // Walks from the last byte down, so the first byte ends up lowest, the inverse of
        // writeLittleEndian.
        for (int i = bytes - 1; i >= 0; --i)
            value = (value << 8) | in[i];

        return value;
    }
}

Guid Guid::parse (const std::string& text)
{
    // {8-4-4-4-12}
    if (text.size() != 38 || text[0] != '{' || text[9] != '-' || text[14] != '-'
        || text[19] != '-' || text[24] != '-' || text[37] != '}')
        throw std::invalid_argument ("malformed identifier " + text);

    Guid guid;
    guid.d1 = hexValue (text, 1, 8);
    guid.d2 = static_cast<uint16_t> (hexValue (text, 10, 4));
    guid.d3 = static_cast<uint16_t> (hexValue (text, 15, 4));
    guid.d4[0] = static_cast<uint8_t> (hexValue (text, 20, 2));
    guid.d4[1] = static_cast<uint8_t> (hexValue (text, 22, 2));

    // The final 12-digit group starts at index 25 and is read two digits per byte.
    for (size_t i = 0; i < 6; ++i)
        guid.d4[2 + i] = static_cast<uint8_t> (hexValue (text, 25 + 2 * i, 2));

    return guid;
}

Guid Guid::fromBytes (const void* bytes)
{
    const auto* in = static_cast<const uint8_t*> (bytes);

    Guid guid;
    guid.d1 = readLittleEndian (in, 4);
    guid.d2 = static_cast<uint16_t> (readLittleEndian (in + 4, 2));
    guid.d3 = static_cast<uint16_t> (readLittleEndian (in + 6, 2));
    std::memcpy (guid.d4, in + 8, 8);
    return guid;
}

void Guid::toBytes (void* bytes) const
{
    auto* out = static_cast<uint8_t*> (bytes);
    writeLittleEndian (out, d1, 4);
    writeLittleEndian (out + 4, d2, 2);
    writeLittleEndian (out + 6, d3, 2);
    std::memcpy (out + 8, d4, 8);
}

std::string Guid::toText() const
{
    char text[40];
    // Always prints uppercase, so lowercase input comes back uppercase; the output is 38
    // characters plus the terminator, within the 40-byte buffer.
    std::snprintf (text, sizeof (text), "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                   d1, d2, d3, d4[0], d4[1], d4[2], d4[3], d4[4], d4[5], d4[6], d4[7]);
    return text;
}

bool Guid::operator== (const Guid& other) const
{
    return d1 == other.d1 && d2 == other.d2 && d3 == other.d3 && std::memcmp (d4, other.d4, 8) == 0;
}
} // namespace acfhost
