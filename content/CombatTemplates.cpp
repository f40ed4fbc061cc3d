#include "content/CombatTemplates.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "frame/Vocabulary.h"

namespace {
// A guard is a box in its part's own units (the part's collider is 1 by 2), a little shorter
// than the part so that it stays clear of the joints at both ends.
engine::Template guard(std::string name, engine::Vec2 size) {
    return {name, [name, size](engine::Engine& e) {
                engine::GameObject* object = e.createObject(name);
                object->addComponent<engine::BoxCollider2D>()->setSize(size);
                return object;
            }};
}

// The marker a weapon holder shows at its grip for a moment after taking a weapon: a small
// trigger that the holder tags with its hand's tag.
engine::Template triggerFixWeapon() {
    return {std::string(templatePaths::TriggerFixWeapon), [](engine::Engine& e) {
                engine::GameObject* object = e.createObject(std::string(templatePaths::TriggerFixWeapon));
                auto* circle = object->addComponent<engine::CircleCollider2D>();
                circle->setTrigger(true);
                circle->setRadius(0.35f);
                return object;
            }};
}
}  // namespace

void registerCombatTemplates(engine::Engine& engine) {
    engine::TemplateRegistry& t = engine.templates();
    t.add(std::string(templatePaths::FixlegBoxCollider), guard("BoxCollider", {1.0f, 1.6f}));
    t.add(std::string(templatePaths::FixlegBoxColliderBody), guard("BoxCollider_Body", {1.0f, 1.7f}));
    t.add(std::string(templatePaths::FixlegBoxColliderHandLeft), guard("BoxCollider_HandLeft", {1.0f, 1.6f}));
    t.add(std::string(templatePaths::FixlegBoxColliderHandRight), guard("BoxCollider_HandRight", {1.0f, 1.6f}));
    t.add(std::string(templatePaths::PosFixLeg),
          {"PosFixLeg", [](engine::Engine& e) { return e.createObject("PosFixLeg"); }});
    t.add(std::string(templatePaths::TriggerFixWeapon), triggerFixWeapon());
}
