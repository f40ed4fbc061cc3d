#pragma once
// Every scene object and component has a slot in one process-wide table: an index and a
// generation. A Ref keeps both, so a reference to something destroyed reads as absent
// instead of dangling, even across engines (static manager fields outlive a test's engine).
// Main thread only: allocating from another thread stops the process (OwnerThread.h).
#include <cstdint>
#include <vector>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;  // 0 is never a live slot
    std::uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

class Object;

struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

class ObjectTable {
public:
    static ObjectId allocate(Object* object);
    static void release(ObjectId id);
    // Hot: every checked reference goes through here, so it is inline.
    static Object* resolve(ObjectId id) {
        if (id.index == 0 || id.index >= slots_.size()) return nullptr;
        const ObjectSlot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static std::size_t liveCount() { return live_; }

private:
    static inline std::vector<ObjectSlot> slots_{ObjectSlot{}};  // slot 0 stays empty
    static inline std::vector<std::uint32_t> freeList_;
    static inline std::size_t live_ = 0;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId instanceId() const { return id_; }

private:
    ObjectId id_;
};

// A checked reference to an Object subtype: reads as null once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) id_ = target->instanceId();
    }

    T* get() const {
        if (!target_) return nullptr;
        return ObjectTable::resolve(id_) == static_cast<const Object*>(target_) ? target_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = Ref(); }

private:
    T* target_ = nullptr;
    ObjectId id_;
};

}  // namespace engine
