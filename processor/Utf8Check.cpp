/*
 * Walks the bytes one sequence at a time. An ASCII byte advances by one; a lead byte gives the
 * number of continuation bytes, which are checked and folded into a code point. The code point is
 * then checked for overlong form, range and surrogates, and the first failure returns false.
 */
#include "Utf8Check.h"

#include <cstdint>

namespace merrowtone
{

bool isWellFormedUtf8 (const void* data, size_t numBytes) noexcept
{
    const auto* text = static_cast<const std::uint8_t*> (data);

    for (size_t i = 0; i < numBytes;)
    {
        const auto lead = text[i];

        if (lead < 0x80)
        {
            ++i;
            continue;
        }

        const size_t extra = (lead & 0xe0) == 0xc0 ? 1 : (lead & 0xf0) == 0xe0 ? 2 : (lead & 0xf8) == 0xf0 ? 3 : 0;

        // Also rejects a sequence cut off by the end: with two bytes left and extra 2, 2 >= 2
        // fails.
        if (extra == 0 || extra >= numBytes - i)
            return false;

        auto codePoint = (std::uint32_t) (lead & (0x3f >> extra));

        for (size_t k = 1; k <= extra; ++k)
        {
            if ((text[i + k] & 0xc0) != 0x80)
                return false;

            codePoint = (codePoint << 6) | (std::uint32_t) (text[i + k] & 0x3f);
        }

        // The smallest code point that needs each length: anything below it is an overlong form.
        constexpr std::uint32_t smallest[] = { 0, 0x80, 0x800, 0x10000 };

        if (codePoint < smallest[extra] || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
            return false;

        i += extra + 1;
    }

    return true;
}

} // namespace merrowtone
