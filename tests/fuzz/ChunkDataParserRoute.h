#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace drovane::fuzz
{

/** Loads the bytes as the data area of a chunk block into the AAX chunk-data parser, looks every
    entry up again and writes the list back; aborts when the parser reads or writes outside the
    block, or when the list it read does not survive the round trip. */
void checkChunkDataParser (const uint8_t* bytes, size_t size);

/** The data area of a list holding one entry of every type the format knows, and one of a type
    it does not know followed by a short-named int16 (a list that cannot be written back). */
std::vector<uint8_t> everyEntryTypeData();

} // namespace drovane::fuzz
