#include "xl/core/LargePages.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace xl {

#if defined(__GLIBC__) && defined(__linux__)

namespace {

// Address space only: pages are touched as the heap uses them. The largest event peaks at about
// 200 MiB; beyond the reserve the heap grows in ordinary pages.
constexpr int kReserve = 1 << 30;
// The largest allocation the heap serves itself (the C library's maximum); larger ones are
// mapped apart. Parts read whole and the tables of a large sheet stay in the large pages.
constexpr int kLargestInHeap = 32 << 20;
constexpr int kDefaultTopPad = 128 << 10;
constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;

std::uintptr_t heapTop() {
    return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

} // namespace

void useLargePagesForHeap() {
    if (mallopt(M_MMAP_THRESHOLD, kLargestInHeap) == 0)
        return;
    // A heap given back to the system would grow again in ordinary pages.
    mallopt(M_TRIM_THRESHOLD, kReserve);
    // The next growth of the heap reserves the whole padding at once, in one mapping.
    mallopt(M_TOP_PAD, kReserve);
    const std::uintptr_t before = heapTop();
    void* volatile grow = std::malloc(std::size_t(1) << 20);
    std::free(grow);
    const std::uintptr_t after = heapTop();
    mallopt(M_TOP_PAD, kDefaultTopPad);
    const std::uintptr_t from = (before + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t to = after & ~(kLargePage - 1);
    if (to > from) // advice only: where the kernel declines, the heap keeps ordinary pages
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

#else

void useLargePagesForHeap() {}

#endif

} // namespace xl
