/*
 * Fills the pool with inactive copies at awake and lends out the first one that is not active.
 * Deactivating a lent copy is enough to make it available again.
 */
#include "frame/CreateObjectPooling.h"

#include "engine/core/Engine.h"

void CreateObjectPooling::awake() {
    // A negative size becomes 0 here, before the cast to an unsigned type could make it huge.
    int count = maxnumOb > 0 ? maxnumOb : 0;
    objectsPool.assign(static_cast<std::size_t>(count), {});
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = engine().instantiate(pref);
        if (!copy) continue;
        copy->setName(pref.name + std::to_string(i));
        copy->setActive(false);
        copy->setParent(&gameObject());
        objectsPool[static_cast<std::size_t>(i)] = copy;
    }
}

engine::GameObject* CreateObjectPooling::_ChooseEffect(engine::Vec3 pos) {
    for (auto& entry : objectsPool) {
        engine::GameObject* copy = entry.get();
        if (!copy || copy->activeInHierarchy()) continue;
        // Placed and detached before activation, so it never shows at its old position.
        copy->transform().setPosition(pos);
        copy->setParent(nullptr);
        copy->setActive(true);
        return copy;
    }
    return nullptr;
}
