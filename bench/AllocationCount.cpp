#include "bench/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

// glibc's own allocator under its internal names; the benchmark program's malloc, calloc and
// realloc below count a call and hand it on, so the allocations of the C libraries (SDL,
// FreeType, SQLite, Box2D's own) count as well as those of `new`. glibc's free, memalign and
// the rest stay: they work on the same heap.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
}

namespace {
std::atomic<std::size_t> allocations{0};

void counted() { allocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace

namespace bench {
std::size_t allocationCount() { return allocations.load(std::memory_order_relaxed); }
}  // namespace bench

extern "C" {
void* malloc(std::size_t size) noexcept {
    counted();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    counted();
    return __libc_calloc(count, size);
}
// A realloc counts as an allocation: it may move the block to a new one.
void* realloc(void* p, std::size_t size) noexcept {
    counted();
    return __libc_realloc(p, size);
}
}

// `new` allocates through the malloc above, which counts it.
// (GCC takes the malloc and free of a replaced pair for a mismatch.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
