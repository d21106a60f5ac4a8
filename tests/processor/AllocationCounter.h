#pragma once

#include <cstddef>

namespace drovane::test
{

/** Counts heap allocations and releases made by the calling thread while an instance lives.

    The test binary replaces malloc and its relatives (or, under AddressSanitizer, installs the
    sanitizer's allocation hooks), so operator new, juce::HeapBlock and C library calls are all seen.
    Other threads (message thread, convolution loaders) are not counted.
*/
class ScopedAllocationCounter
{
public:
    ScopedAllocationCounter();
    ~ScopedAllocationCounter();

    std::size_t getAllocations() const noexcept;
    std::size_t getReleases() const noexcept;

    /** False when this build cannot see allocations (then tests using it skip). */
    static bool isAvailable() noexcept;

    ScopedAllocationCounter (const ScopedAllocationCounter&) = delete;
    ScopedAllocationCounter& operator= (const ScopedAllocationCounter&) = delete;

private:
    bool wasCounting;
    std::size_t allocationsAtStart, releasesAtStart;
};

} // namespace drovane::test
