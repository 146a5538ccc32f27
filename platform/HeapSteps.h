// Building a model makes tens of thousands of small objects at once, and on
// a virtual machine each fresh 4 KiB page the system hands over costs
// microseconds. A program that holds a model grows its heap instead in large
// steps, backed by huge pages where the system offers them (a hint: without
// them nothing changes), and keeps it while it runs rather than giving it
// back after a model is taken apart and taking it again for the next one.
// The first step is the one backed by huge pages, and it is large: a model
// of many slips grows into it (the address space is only reserved; pages
// are taken as they are touched), and the copies of a return replaced are
// freed into it for the next one. Call once, first
// thing in main. Nothing is done where the C library is not GNU's.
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
    constexpr size_t kStep = size_t{512} << 20;
    static_assert(2 * kStep <= static_cast<size_t>(INT32_MAX));   // mallopt takes an int
    constexpr uintptr_t kHuge = uintptr_t{2} << 20;
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kStep));
    mallopt(M_TOP_PAD, static_cast<int>(kStep));
    void* volatile first = std::malloc(size_t{1} << 20);   // the heap takes the step now
    const auto top = reinterpret_cast<uintptr_t>(static_cast<void*>(first));
    std::free(first);
    // From `top` on the heap is free: its only record is the header just
    // below `top`. Huge pages from the first boundary above it on, with the
    // small pages the step touched there dropped (a range a small page
    // already serves takes no huge page).
    const auto after = reinterpret_cast<uintptr_t>(sbrk(0));
    const uintptr_t boundary = (top + kHuge - 1) & ~(kHuge - 1);
    const uintptr_t e = after & ~(kHuge - 1);
    if (top == 0 || e <= boundary) return;
    madvise(reinterpret_cast<void*>(boundary), e - boundary, MADV_HUGEPAGE);
    madvise(reinterpret_cast<void*>(boundary), e - boundary, MADV_DONTNEED);
    // Below the boundary what is made would take small pages, a fault each: a
    // block that is never touched fills that part, so that what follows
    // starts on the boundary. (A block the heap did not carve from there is
    // given back.)
    if (boundary - top >= 4096) {
        static void* fill = nullptr;   // kept for the run
        fill = std::malloc(boundary - top - 8);   // a chunk of exactly boundary - top bytes
        if (reinterpret_cast<uintptr_t>(fill) != top) std::free(fill), fill = nullptr;
    }
#endif
}

} // namespace platform
