#include "program/Heap.h"

#include <cstdlib>
#include <limits>
#include <malloc.h>
#include <sys/mman.h>

void host::PrepareHeap()
{
    // Only addresses are reserved: memory is taken as it is used.
    constexpr std::size_t kReserve = std::size_t{1} << 30;
    constexpr std::size_t kHugePage = std::size_t{2} << 20;

    // Another allocator, such as a sanitizer's, refuses these.
    if (!mallopt(M_MMAP_MAX, 0) || !mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max())) return;
    void* const reserve = std::aligned_alloc(kHugePage, kReserve);
    if (reserve) madvise(reserve, kReserve, MADV_HUGEPAGE);
    std::free(reserve);
}
