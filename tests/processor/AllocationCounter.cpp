/*
 * Counts heap allocations and releases per thread, by one of two routes chosen at compile time.
 * Under a sanitizer it registers hooks with the sanitizer's allocator; otherwise it defines
 * malloc, free and their relatives itself and forwards each to glibc's __libc_ functions. Both
 * routes feed noteAllocation and noteRelease, which bump thread_local running totals only while
 * the thread's counting flag is set. ScopedAllocationCounter sets that flag, remembers the totals
 * at construction and reports differences, so nested counters each see their own span.
 */
#include "AllocationCounter.h"

#include <cerrno>
#include <cstdlib>
#include <malloc.h>

#if defined(__has_feature)
 #if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
  // Clang reports sanitizers through __has_feature.
  #define DROVANE_SANITIZER_ALLOCATOR 1
 #endif
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
 // GCC reports them as predefined macros instead; repeating the same definition is allowed.
 #define DROVANE_SANITIZER_ALLOCATOR 1
#endif

namespace
{
    // Plain thread_local integers of the executable live in static TLS: reading them never allocates.
    thread_local bool counting = false;
    // The totals are never reset; counters subtract a start value, and unsigned subtraction still
    // gives the right span if a total wraps.
    thread_local std::size_t allocations = 0;
    thread_local std::size_t releases = 0;

    inline void noteAllocation() noexcept
    {
        // Outside any counter each call costs only this test.
        if (counting)
            ++allocations;
    }

    inline void noteRelease (const volatile void* pointer) noexcept
    {
        // free(nullptr) does nothing, so it is not counted as a release.
        if (counting && pointer != nullptr)
            ++releases;
    }
}

#if DROVANE_SANITIZER_ALLOCATOR

// The sanitizer owns malloc; it reports every allocation and release (operator new included) to these hooks.
extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*) (const volatile void*, std::size_t),
                                                         void (*) (const volatile void*));

namespace
{
    void mallocHook (const volatile void*, std::size_t) { noteAllocation(); }
    void freeHook (const volatile void* pointer)        { noteRelease (pointer); }

    // Registered during static initialisation; a non-zero result is taken as installed, and
    // isAvailable reports that flag.
    const bool hooksInstalled = __sanitizer_install_malloc_and_free_hooks (mallocHook, freeHook) != 0;
}

bool drovane::test::ScopedAllocationCounter::isAvailable() noexcept { return hooksInstalled; }

#else

// glibc lets a program replace malloc and its relatives; these count and hand over to glibc's own
// allocator, so memory from either side can be released by the other. operator new and
// juce::HeapBlock end up here too.
extern "C"
{
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
    void* __libc_memalign (std::size_t, std::size_t);
    void* __libc_valloc (std::size_t);
    void* __libc_pvalloc (std::size_t);
    void  __libc_free (void*);

    // Each forwarder counts before handing over, so a call that then fails still adds one
    // allocation.
    void* malloc (std::size_t size) noexcept                      { noteAllocation(); return __libc_malloc (size); }
    void* calloc (std::size_t count, std::size_t size) noexcept   { noteAllocation(); return __libc_calloc (count, size); }
    void* memalign (std::size_t alignment, std::size_t size) noexcept { noteAllocation(); return __libc_memalign (alignment, size); }
    // No __libc_ form of aligned_alloc is declared here, so it uses the memalign one.
    void* aligned_alloc (std::size_t alignment, std::size_t size) noexcept { noteAllocation(); return __libc_memalign (alignment, size); }
    void* valloc (std::size_t size) noexcept                      { noteAllocation(); return __libc_valloc (size); }
    void* pvalloc (std::size_t size) noexcept                     { noteAllocation(); return __libc_pvalloc (size); }

    void* realloc (void* pointer, std::size_t size) noexcept
    {
        // Every realloc counts as one allocation and no release, whether it grows in place, moves,
        // or gets a null pointer.
        noteAllocation();
        return __libc_realloc (pointer, size);
    }

    int posix_memalign (void** result, std::size_t alignment, std::size_t size) noexcept
    {
        // The alignment must be a non-zero power of two and a multiple of the pointer size: with
        // 8-byte pointers 24 fails (24 & 23 is 16), 4 fails the multiple test, 16 passes; rejected
        // calls are not counted.
        if (alignment == 0 || (alignment & (alignment - 1)) != 0 || alignment % sizeof (void*) != 0)
            return EINVAL;

        noteAllocation();

        // On failure *result is left untouched.
        if (auto* pointer = __libc_memalign (alignment, size))
        {
            *result = pointer;
            return 0;
        }

        return ENOMEM;
    }

    void free (void* pointer) noexcept
    {
        noteRelease (pointer);
        __libc_free (pointer);
    }
}

bool drovane::test::ScopedAllocationCounter::isAvailable() noexcept { return true; }

#endif

namespace drovane::test
{

// Saves the thread's previous flag and current totals, so results cover only this instance's
// lifetime.
ScopedAllocationCounter::ScopedAllocationCounter()
    : wasCounting (counting), allocationsAtStart (allocations), releasesAtStart (releases)
{
    counting = true;
}

ScopedAllocationCounter::~ScopedAllocationCounter()
{
    // Restores the previous flag rather than clearing it, so an inner counter ending leaves an
    // outer one still counting.
    counting = wasCounting;
}

// Totals of 10 at construction and 13 now give 3; allocations made under a nested counter are
// included.
std::size_t ScopedAllocationCounter::getAllocations() const noexcept { return allocations - allocationsAtStart; }
std::size_t ScopedAllocationCounter::getReleases() const noexcept    { return releases - releasesAtStart; }

} // namespace drovane::test
