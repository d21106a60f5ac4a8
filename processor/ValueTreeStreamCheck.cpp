/*
 * Walks bytes in juce::ValueTree's stream layout without building anything. A tree is a count of
 * properties, each a name and a var, then a count of children, each a type name and a nested tree.
 * ValueTreeScanner keeps a read position and a fixed end, checks what remains before every
 * advance, and returns false at the first failure. startsWithWellFormedValueTree is the entry
 * point: it compares the root type and then scans the body.
 */
#include "ValueTreeStreamCheck.h"
#include "Utf8Check.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace merrowtone
{

namespace
{

class ValueTreeScanner
{
public:
    ValueTreeScanner (const void* data, size_t size) noexcept
        : position (static_cast<const std::uint8_t*> (data)), end (position + size) {}

    bool startsWithTreeOfType (const char* rootType) noexcept
    {
        const auto* typeStart = position;

        if (! skipString())
            return false;

        // The string read stopped one past the terminator, so subtracting one gives the name's
        // length.
        const auto typeLength = (size_t) (position - typeStart) - 1;

        if (typeLength != std::strlen (rootType) || std::memcmp (typeStart, rootType, typeLength) != 0)
            return false;

        // The root counts as depth 1.
        return scanTreeBody (1);
    }

private:
    // A parameter state is two levels deep; anything far deeper is not ours.
    static constexpr int maxDepth = 32;

    // Marker bytes of juce::var's stream format.
    enum Marker : std::uint8_t { intMarker = 1, trueMarker = 2, falseMarker = 3, doubleMarker = 4,
                                 stringMarker = 5, int64Marker = 6, arrayMarker = 7, binaryMarker = 8 };

    size_t remaining() const noexcept { return (size_t) (end - position); }

    bool skip (size_t numBytes) noexcept
    {
        if (numBytes > remaining())
            return false;

        position += numBytes;
        return true;
    }

    bool readByte (std::uint8_t& result) noexcept
    {
        if (position == end)
            return false;

        result = *position++;
        return true;
    }

    /** The format of OutputStream::writeCompressedInt; only values it can write are accepted. */
    bool readCount (int& result) noexcept
    {
        std::uint8_t sizeByte = 0;

        if (! readByte (sizeByte))
            return false;

        // The low seven bits give the byte count and the top bit the sign. The bytes follow least
        // significant first, e.g. 02 2C 01 reads as 300.
        const auto numBytes = (size_t) (sizeByte & 0x7f);

        if (numBytes > 4 || numBytes > remaining())
            return false;

        std::uint32_t magnitude = 0;

        for (size_t i = 0; i < numBytes; ++i)
            magnitude |= (std::uint32_t) position[i] << (8 * i);

        position += numBytes;

        // Counts and lengths are never negative, and the sign bit must not overflow on negation.
        if ((sizeByte & 0x80) != 0 || magnitude > (std::uint32_t) std::numeric_limits<int>::max())
            return false;

        result = (int) magnitude;
        return true;
    }

    /** A non-empty zero-terminated string; the terminator must be there. */
    bool skipString() noexcept
    {
        // The search is limited to the bytes left, so a missing terminator fails instead of
        // running past end.
        const auto* terminator = static_cast<const std::uint8_t*> (std::memchr (position, 0, remaining()));

        if (terminator == nullptr || terminator == position || ! isWellFormedUtf8 (position, (size_t) (terminator - position)))
            return false;

        position = terminator + 1;
        return true;
    }

    bool scanTreeBody (int depth) noexcept
    {
        int numProperties = 0;

        if (! readCount (numProperties))
            return false;

        for (int i = 0; i < numProperties; ++i)
            if (! skipString() || ! scanValue (depth))
                return false;

        int numChildren = 0;

        if (! readCount (numChildren))
            return false;

        // With the root at depth 1, trees may nest 32 levels. A tree at depth 32 may still have
        // properties but no children.
        if (numChildren > 0 && depth >= maxDepth)
            return false;

        for (int i = 0; i < numChildren; ++i)
            if (! skipString() || ! scanTreeBody (depth + 1))
                return false;

        return true;
    }

    bool scanValue (int depth) noexcept
    {
        int numBytes = 0;

        if (! readCount (numBytes))
            return false;

        if (numBytes == 0)
            return true; // a void value

        std::uint8_t marker = 0;

        if (! readByte (marker))
            return false;

        // The count covers the marker byte too, so the payload is one less.
        const auto payload = (size_t) numBytes - 1;

        switch (marker)
        {
            case intMarker:                    return payload == 4 && skip (payload);
            case trueMarker: case falseMarker: return payload == 0;
            case doubleMarker:
            case int64Marker:                  return payload == 8 && skip (payload);

            case arrayMarker:
            {
                // The whole array must fit in what remains, and no element may start past the
                // array's end.
                if (payload > remaining() || depth >= maxDepth)
                    return false;

                const auto* arrayEnd = position + payload;
                int numElements = 0;

                if (! readCount (numElements))
                    return false;

                for (int i = 0; i < numElements; ++i)
                    if (position >= arrayEnd || ! scanValue (depth + 1))
                        return false;

                // The elements must fill the declared size exactly; leftover or overrun bytes
                // fail.
                return position == arrayEnd;
            }

            case stringMarker:
            {
                // The text and its terminator, nothing after it.
                if (payload == 0 || payload > remaining() || position[payload - 1] != 0
                     || std::memchr (position, 0, payload - 1) != nullptr || ! isWellFormedUtf8 (position, payload - 1))
                    return false;

                position += payload;
                return true;
            }

            case binaryMarker:
            default:                           return skip (payload); // unknown kinds are skipped, as the reader does
        }
    }

    const std::uint8_t* position;
    const std::uint8_t* const end;
};

} // namespace

bool startsWithWellFormedValueTree (const void* data, size_t numBytes, const char* rootType) noexcept
{
    // Null input answers false. A zero size reaches the scanner and fails, because no type name
    // can be read.
    if (data == nullptr || rootType == nullptr)
        return false;

    return ValueTreeScanner (data, numBytes).startsWithTreeOfType (rootType);
}

} // namespace merrowtone
