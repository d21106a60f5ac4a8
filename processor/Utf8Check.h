#pragma once

#include <cstddef>

namespace merrowtone
{

/** True when the bytes are well-formed UTF-8 as RFC 3629 defines it: every sequence complete, in
    its shortest form, and encoding a code point up to U+10FFFF that is not a UTF-16 surrogate
    (U+D800 to U+DFFF). Zero bytes count as characters; callers that stop at a terminator pass the
    length before it.

    JUCE's own check (CharPointer_UTF8::isValidString) lets overlong forms and surrogates through,
    and its decoder turns them into characters that do not write back as they were read.
*/
bool isWellFormedUtf8 (const void* data, size_t numBytes) noexcept;

} // namespace merrowtone
