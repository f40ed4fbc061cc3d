/*
 * Hands out table slots to objects for exactly their lifetime: the constructor allocates and the
 * destructor releases. Freed slots are reused, last freed first.
 */
#include "engine/core/Object.h"

#include "engine/core/OwnerThread.h"

namespace engine {

ObjectId ObjectTable::allocate(Object* object) {
    checkOwnerThread("The object table");
    std::uint32_t index;
    if (!freeList_.empty()) {
        index = freeList_.back();
        freeList_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(ObjectSlot{});
    }
    slots_[index].object = object;
    ++live_;
    return {index, slots_[index].generation};
}

void ObjectTable::release(ObjectId id) {
    if (id.index == 0 || id.index >= slots_.size()) return;
    ObjectSlot& slot = slots_[id.index];
    if (slot.generation != id.generation) return;
    slot.object = nullptr;
    // Ids handed out earlier stop matching here, so the next object in this slot gets a different
    // id: generation 1 becomes 2.
    ++slot.generation;
    freeList_.push_back(id.index);
    --live_;
}

Object::Object() : id_(ObjectTable::allocate(this)) {}
Object::~Object() { ObjectTable::release(id_); }

}  // namespace engine
