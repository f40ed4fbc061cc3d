#pragma once
// Memory for routines: coroutine frames and routine states come from free lists by size that
// keep every block given back, so a game that starts routines on every hit allocates only
// while the lists are still growing. Main thread only, like the routines themselves: an
// allocation from another thread stops the process (OwnerThread.h).
#include <cstddef>
#include <new>

namespace engine {

class RoutinePool {
public:
    static void* allocate(std::size_t size);
    static void release(void* block, std::size_t size);
    // Blocks handed out by the system so far (the lists' growth; for tests and benchmarks).
    static std::size_t blocksMade() { return blocksMade_; }

    static constexpr std::size_t kGranule = 64;
    static constexpr std::size_t kClasses = 32;  // blocks up to 2 KiB; larger ones go to the system

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static inline FreeBlock* free_[kClasses] = {};
    static inline std::size_t blocksMade_ = 0;
};

// A standard allocator over the pool, for routine states held by shared pointers.
template <class T>
struct RoutinePoolAllocator {
    using value_type = T;
    RoutinePoolAllocator() = default;
    template <class U>
    RoutinePoolAllocator(const RoutinePoolAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(RoutinePool::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { RoutinePool::release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const RoutinePoolAllocator<U>&) const { return true; }
};

}  // namespace engine
