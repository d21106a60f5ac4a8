#pragma once

#include <cstddef>

namespace merrowtone
{

/** Vets bytes in the format of juce::ValueTree::writeToStream before juce::ValueTree::readFromStream
    reads them. readFromStream trusts every count and length it finds: a damaged or hostile chunk of a
    few bytes can make it reserve gigabytes, loop billions of times or recurse until the stack runs
    out, and a truncated chunk comes back as a partial tree that looks valid.

    Answers true only when the bytes start with one complete tree whose type is `rootType`, in which:
    - every count and length is one readFromStream can take (at most four bytes, not negative) and
      fits the bytes that are there;
    - every type and property name is non-empty, zero-terminated and well-formed UTF-8 (isWellFormedUtf8);
    - every text value is well-formed UTF-8 ending at its one terminator, and every number has the
      size of its kind;
    - trees and arrays nest at most 32 levels deep.

    Bytes after the tree are allowed, as readFromStream ignores them too. Not checked: that the tree
    writes back to the same bytes (a count may be stored in more bytes than needed), and what the
    values are. The walk builds nothing, never allocates, and reads each byte a bounded number of times.
*/
bool startsWithWellFormedValueTree (const void* data, size_t numBytes, const char* rootType) noexcept;

} // namespace merrowtone
