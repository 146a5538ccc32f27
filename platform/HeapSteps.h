// Building a model makes tens of thousands of small objects at once, and on
// a virtual machine each fresh 4 KiB page the system hands over costs
// microseconds. A program that holds a model grows its heap instead in large
// steps, backed by huge pages where the system offers them (a hint: without
// them nothing changes), and keeps it while it runs rather than giving it
// back after a model is taken apart and taking it again for the next one.
// Call once, first thing in main. Nothing is done where the C library is not
// GNU's.
#pragma once

#if defined(__GLIBC__) || defined(__linux__)
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

inline void growHeapInLargeSteps() {
#if defined(__GLIBC__)
    constexpr size_t kStep = size_t{48} << 20;
    constexpr uintptr_t kHuge = uintptr_t{2} << 20;
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kStep));
    mallopt(M_TOP_PAD, static_cast<int>(kStep));
    const auto before = reinterpret_cast<uintptr_t>(sbrk(0));
    void* volatile first = std::malloc(size_t{1} << 20);   // the heap takes the step now
    std::free(first);
    const auto after = reinterpret_cast<uintptr_t>(sbrk(0));
    const uintptr_t b = (before + kHuge - 1) & ~(kHuge - 1);
    const uintptr_t e = after & ~(kHuge - 1);
    if (e > b) madvise(reinterpret_cast<void*>(b), e - b, MADV_HUGEPAGE);
#endif
}

} // namespace platform
