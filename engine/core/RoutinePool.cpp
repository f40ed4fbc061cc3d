/*
 * Rounds each request up to a multiple of 64 bytes and reuses freed blocks last in, first out;
 * release() finds the list from the size alone, so it must be given the size passed to allocate().
 */
#include "engine/core/RoutinePool.h"

#include "engine/core/OwnerThread.h"

namespace engine {
namespace {
// Size class of a block: 0 for 1..64 bytes, 1 for 65..128 and so on.
std::size_t classOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / RoutinePool::kGranule; }
}  // namespace

void* RoutinePool::allocate(std::size_t size) {
    checkOwnerThread("The routine pool");
    std::size_t c = classOf(size);
    if (c >= kClasses) return ::operator new(size);
    if (FreeBlock* block = free_[c]) {
        free_[c] = block->next;
        return block;
    }
    ++blocksMade_;
    // 65 bytes fall in class 1 and get 128, so a later request of up to 128 bytes in that class
    // fits too.
    return ::operator new((c + 1) * kGranule);
}

void RoutinePool::release(void* block, std::size_t size) {
    if (!block) return;
    std::size_t c = classOf(size);
    if (c >= kClasses) {
        ::operator delete(block);
        return;
    }
    auto* node = static_cast<FreeBlock*>(block);
    node->next = free_[c];
    free_[c] = node;
}

}  // namespace engine
