// The test host's own 16-byte identifier and its canonical text form
// {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.
#pragma once

#include <cstdint>
#include <string>

namespace acfhost
{
struct Guid
{
    uint32_t d1 = 0;
    uint16_t d2 = 0;
    uint16_t d3 = 0;
    uint8_t  d4[8] = {};

    // Parses the canonical text; throws std::invalid_argument on malformed text.
    static Guid parse (const std::string& text);

    // Reads 16 raw bytes as stored in memory (first three fields little-endian).
    static Guid fromBytes (const void* bytes);

    // Writes the 16 raw bytes (first three fields little-endian).
    void toBytes (void* bytes) const;

    std::string toText() const;

    bool operator== (const Guid& other) const;
    bool operator!= (const Guid& other) const { return ! (*this == other); }
};

static_assert (sizeof (Guid) == 16, "identifiers are exchanged as 16 raw bytes");
} // namespace acfhost
