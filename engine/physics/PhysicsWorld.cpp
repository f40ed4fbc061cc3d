#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {
Collider2D* colliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

std::uint64_t key(const Collider2D& c) {
    ObjectId id = c.instanceId();
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

std::pair<std::uint64_t, std::uint64_t> pairKey(const Collider2D& a, const Collider2D& b) {
    std::uint64_t ka = key(a);
    std::uint64_t kb = key(b);
    return ka < kb ? std::make_pair(ka, kb) : std::make_pair(kb, ka);
}
}  // namespace

// Box2D's hooks: the filter asks the layer matrix and the ignored pairs; the listener
// records begin and end so they can be delivered once the step is over, and lets
// pass-through colliders through.
struct PhysicsWorld::Callbacks : public b2ContactFilter, public b2ContactListener {
    explicit Callbacks(PhysicsWorld& w) : world(w) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        Collider2D* ca = colliderOf(a);
        Collider2D* cb = colliderOf(b);
        if (!ca || !cb) return true;
        return world.shouldCollide(*ca, *cb);
    }
    void BeginContact(b2Contact* contact) override {
        world.record(contact, ContactEvent::Kind::Begin);
        world.begunThisStep_.push_back(contact);
    }
    void EndContact(b2Contact* contact) override { world.record(contact, ContactEvent::Kind::End); }
    // A contact with a pass-through collider is kept (begin and end are reported) but not solved.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        Collider2D* a = colliderOf(contact->GetFixtureA());
        Collider2D* b = colliderOf(contact->GetFixtureB());
        if ((a && a->passThrough()) || (b && b->passThrough())) contact->SetEnabled(false);
    }
    PhysicsWorld& world;
};

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
    if (PhysicsWorld* world = engine.system<PhysicsWorld>()) return *world;
    return engine.addSystem(std::make_unique<PhysicsWorld>(engine));
}

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      callbacks_(std::make_unique<Callbacks>(*this)) {
    matrixMask_.fill(0xFFFFFFFFu);
    layerMask_.fill(0xFFFFFFFFu);
    world_->SetContactFilter(callbacks_.get());
    world_->SetContactListener(callbacks_.get());
    b2BodyDef def;
    def.type = b2_staticBody;
    ground_ = world_->CreateBody(&def);
    events_.reserve(256);
    delivering_.reserve(256);
    begunThisStep_.reserve(256);
}

PhysicsWorld::~PhysicsWorld() {
    // Components still holding Box2D pointers are gone by now (the engine tears the scene
    // down first); the world frees whatever remains.
    world_->SetContactListener(nullptr);
}

Vec2 PhysicsWorld::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::setGravity(Vec2 g) { world_->SetGravity({g.x, g.y}); }

namespace {
bool validLayer(int layer) { return layer >= 0 && layer < 32; }
}  // namespace

std::size_t PhysicsWorld::pairIndex(int layerA, int layerB) {
    auto low = static_cast<std::size_t>(std::min(layerA, layerB));
    auto high = static_cast<std::size_t>(std::max(layerA, layerB));
    return low * 32 + high;
}

// Writes the filtered bit of one pair from the matrix and the holds; refilters on a change.
void PhysicsWorld::applyLayerPair(int layerA, int layerB) {
    auto a = static_cast<std::size_t>(layerA);
    auto b = static_cast<std::size_t>(layerB);
    bool collides = (matrixMask_[a] & (1u << b)) != 0 && layerHolds_[pairIndex(layerA, layerB)] == 0;
    std::uint32_t before = layerMask_[a];
    if (collides) {
        layerMask_[a] |= (1u << b);
        layerMask_[b] |= (1u << a);
    } else {
        layerMask_[a] &= ~(1u << b);
        layerMask_[b] &= ~(1u << a);
    }
    if (layerMask_[a] != before) refilterAll();
}

void PhysicsWorld::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!validLayer(layerA) || !validLayer(layerB)) return;
    auto a = static_cast<std::size_t>(layerA);
    auto b = static_cast<std::size_t>(layerB);
    if (ignore) {
        matrixMask_[a] &= ~(1u << b);
        matrixMask_[b] &= ~(1u << a);
    } else {
        matrixMask_[a] |= (1u << b);
        matrixMask_[b] |= (1u << a);
    }
    applyLayerPair(layerA, layerB);
}

bool PhysicsWorld::getIgnoreLayerCollision(int layerA, int layerB) const {
    if (!validLayer(layerA) || !validLayer(layerB)) return false;
    return (layerMask_[static_cast<std::size_t>(layerA)] & (1u << layerB)) == 0;
}

void PhysicsWorld::holdLayerIgnore(int layerA, int layerB) {
    if (!validLayer(layerA) || !validLayer(layerB)) return;
    ++layerHolds_[pairIndex(layerA, layerB)];
    applyLayerPair(layerA, layerB);
}

void PhysicsWorld::releaseLayerIgnore(int layerA, int layerB) {
    if (!validLayer(layerA) || !validLayer(layerB)) return;
    std::int32_t& holds = layerHolds_[pairIndex(layerA, layerB)];
    if (holds == 0) return;
    --holds;
    applyLayerPair(layerA, layerB);
}

int PhysicsWorld::layerIgnoreHolds(int layerA, int layerB) const {
    if (!validLayer(layerA) || !validLayer(layerB)) return 0;
    return layerHolds_[pairIndex(layerA, layerB)];
}

void PhysicsWorld::ignoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    if (ignore) {
        ignoredPairs_.insert(pairKey(a, b));
        a.inIgnoredPair_ = true;
        b.inIgnoredPair_ = true;
    } else {
        ignoredPairs_.erase(pairKey(a, b));
    }
    if (a.fixture()) a.fixture()->Refilter();
    if (b.fixture()) b.fixture()->Refilter();
}

void PhysicsWorld::forgetCollider(Collider2D& collider) {
    collider.inIgnoredPair_ = false;
    std::uint64_t k = key(collider);
    std::erase_if(ignoredPairs_, [k](const auto& pair) { return pair.first == k || pair.second == k; });
}

bool PhysicsWorld::isIgnored(const Collider2D& a, const Collider2D& b) const {
    return !ignoredPairs_.empty() && ignoredPairs_.count(pairKey(a, b)) > 0;
}

bool PhysicsWorld::shouldCollide(const Collider2D& a, const Collider2D& b) const {
    if (getIgnoreLayerCollision(a.gameObject().layer(), b.gameObject().layer())) return false;
    return !isIgnored(a, b);
}

void PhysicsWorld::refilterAll() {
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    }
}

void PhysicsWorld::addBody(Rigidbody2D* body) {
    bodies_.push_back(body);
    bodiesSorted_ = false;
}
void PhysicsWorld::removeBody(Rigidbody2D* body) { std::erase(bodies_, body); }
void PhysicsWorld::addStaticCollider(Collider2D* collider) { staticColliders_.push_back(collider); }
void PhysicsWorld::removeStaticCollider(Collider2D* collider) { std::erase(staticColliders_, collider); }
void PhysicsWorld::addJoint(Joint2D* joint) { joints_.push_back(joint); }
void PhysicsWorld::removeJoint(Joint2D* joint) { std::erase(joints_, joint); }

void PhysicsWorld::destroyJointsOf(b2Body* body) {
    std::vector<Joint2D*> attached;
    for (Joint2D* joint : joints_) {
        if (joint->joint_ && (joint->joint_->GetBodyA() == body || joint->joint_->GetBodyB() == body)) {
            attached.push_back(joint);
        }
    }
    for (Joint2D* joint : attached) joint->destroyJoint();
}

void PhysicsWorld::record(b2Contact* contact, ContactEvent::Kind kind) {
    Collider2D* a = colliderOf(contact->GetFixtureA());
    Collider2D* b = colliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    ContactEvent& e = events_.emplace_back();
    e.kind = kind;
    e.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    e.a = a;
    e.b = b;
    if (!e.trigger && kind != ContactEvent::Kind::End) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        e.pointCount = std::min(contact->GetManifold()->pointCount, 2);
        for (int i = 0; i < e.pointCount; ++i) e.points[static_cast<std::size_t>(i)] = {manifold.points[i].x, manifold.points[i].y};
        e.normal = {manifold.normal.x, manifold.normal.y};
    }
}

// A collider whose object was moved under another body (or out from under its own, or from
// a static body under one) joins the body that is now nearest above it. Only colliders below
// their body's object can be moved away from it, so the others are not looked at.
void PhysicsWorld::reattachMovedColliders() {
    if (engine_.hierarchyChanges() == seenColliderParents_) return;
    seenColliderParents_ = engine_.hierarchyChanges();
    std::vector<Ref<Collider2D>> moved;
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            Collider2D* c = colliderOf(f);
            if (!c || c->joinsOwnObjectsBody()) continue;
            if (c->gameObject().getComponentInParent<Rigidbody2D>(true) != c->attachedRigidbody()) moved.emplace_back(c);
        }
    }
    for (const Ref<Collider2D>& ref : moved) {
        if (Collider2D* c = ref.get()) c->rebuild();
    }
}

void PhysicsWorld::syncBeforeStep() {
    reattachMovedColliders();
    for (Rigidbody2D* body : bodies_) body->syncFromTransform();
    for (Joint2D* joint : joints_) joint->beforeStep();
    for (Collider2D* collider : staticColliders_) {
        if (!collider->staticBody_) continue;
        Pose pose = collider->transform().worldPose();
        if (pose.position != collider->staticSyncedPosition_ || pose.rotation != collider->staticSyncedRotation_) {
            collider->staticBody_->SetTransform({pose.position.x, pose.position.y}, pose.rotation * kDegToRad);
            collider->staticSyncedPosition_ = pose.position;
            collider->staticSyncedRotation_ = pose.rotation;
        }
    }
    // A collider whose object changed layer is filtered again.
    if (engine_.layerChanges() == seenLayerChanges_) return;
    seenLayerChanges_ = engine_.layerChanges();
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            Collider2D* c = colliderOf(f);
            if (c && c->filteredLayer_ != c->gameObject().layer()) {
                c->filteredLayer_ = c->gameObject().layer();
                f->Refilter();
            }
        }
    }
}

namespace {
int depthOf(const GameObject& object) {
    int depth = 0;
    for (const GameObject* p = object.parent(); p; p = p->parent()) ++depth;
    return depth;
}
}  // namespace

// Parents are written before their children so that a child body is not dragged along by
// its parent's new pose.
void PhysicsWorld::sortBodiesByDepth() {
    // Depths change only with a new body or a new parent somewhere.
    if (bodiesSorted_ && engine_.hierarchyChanges() == seenHierarchyChanges_) return;
    bodiesSorted_ = true;
    seenHierarchyChanges_ = engine_.hierarchyChanges();
    bool sorted = true;
    int last = -1;
    for (Rigidbody2D* body : bodies_) {
        int depth = depthOf(body->gameObject());
        if (depth < last) {
            sorted = false;
            break;
        }
        last = depth;
    }
    if (sorted) return;
    std::stable_sort(bodies_.begin(), bodies_.end(), [](Rigidbody2D* a, Rigidbody2D* b) {
        return depthOf(a->gameObject()) < depthOf(b->gameObject());
    });
}

void PhysicsWorld::syncAfterStep() {
    sortBodiesByDepth();
    for (Rigidbody2D* body : bodies_) body->writeToTransform();
}

void PhysicsWorld::collectStays() {
    std::sort(begunThisStep_.begin(), begunThisStep_.end());
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        if (std::binary_search(begunThisStep_.begin(), begunThisStep_.end(), c)) continue;
        record(c, ContactEvent::Kind::Stay);
    }
    begunThisStep_.clear();
}

void PhysicsWorld::breakJoints(float dt) {
    if (dt <= 0.0f) return;
    std::vector<Joint2D*> broken;
    for (Joint2D* joint : joints_) {
        if (!joint->joint_ || !(joint->breakForce_ < std::numeric_limits<float>::infinity())) continue;
        if (joint->reactionForce(1.0f / dt).length() > joint->breakForce_) broken.push_back(joint);
    }
    for (Joint2D* joint : broken) {
        Ref<Joint2D> ref(joint);
        joint->broken_ = true;
        joint->destroyJoint();
        for (const auto& c : joint->gameObject().components()) {
            if (ref) c->onJointBreak(*joint);
        }
        if (ref) engine_.destroy(joint);
    }
}

void PhysicsWorld::step(float dt) {
    syncBeforeStep();
    stepping_ = true;
    world_->Step(dt, velocityIterations, positionIterations);
    stepping_ = false;
    syncAfterStep();
    collectStays();
    breakJoints(dt);
    deliver();
}

void PhysicsWorld::deliver() {
    // Calls may destroy objects (deferred) or make new contacts; events are taken first, and
    // what the calls cause (an object switched off ends its contacts) is recorded into the
    // other buffer for the next delivery. Both keep their capacity.
    delivering_.swap(events_);
    for (const ContactEvent& e : delivering_) deliverOne(e);
    delivering_.clear();
}

namespace {
// The objects a collider's calls go to: its own object, and its body's object if different.
struct Receivers {
    GameObject* own;
    GameObject* body;  // null when the same as `own` or when there is no body
};



bool wantsContacts(const GameObject* object) {
    return object && !object->contactReceivers().empty() && object->activeInHierarchy() && !object->destroyPending();
}

// Calls fn on each awoken receiver of an object that wants contacts (asked beforehand).
template <class Fn>
void callReceivers(GameObject& object, Fn&& fn) {
    // Index walk: a call may add components to the object.
    const auto& list = object.contactReceivers();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c->awoken()) fn(*c);
    }
}

Collision2D makeCollision(Collider2D& self, Rigidbody2D* selfBody, Collider2D& other, Rigidbody2D* otherBody,
                          const PhysicsWorld::ContactEvent& e, bool selfIsA) {
    Collision2D col;
    col.gameObject = &other.gameObject();
    col.collider = &other;
    col.otherCollider = &self;
    col.rigidbody = otherBody;
    col.otherRigidbody = selfBody;
    col.contactCount = e.pointCount;
    Vec2 normal = selfIsA ? e.normal : -e.normal;
    for (int i = 0; i < e.pointCount; ++i) col.contacts[static_cast<std::size_t>(i)] = {e.points[static_cast<std::size_t>(i)], normal};
    return col;
}
}  // namespace

Vec2 Collision2D::relativeVelocity() const {
    Vec2 other = rigidbody ? rigidbody->velocity() : Vec2{};
    Vec2 self = otherRigidbody ? otherRigidbody->velocity() : Vec2{};
    return other - self;
}

void PhysicsWorld::deliverOne(const ContactEvent& e) {
    using Kind = ContactEvent::Kind;
    // A collider that an earlier call switched off touches nothing any more: its contacts of
    // the step neither begin nor stay (their end is still delivered).
    if (e.kind != Kind::End) {
        const Collider2D* a = e.a.get();
        const Collider2D* b = e.b.get();
        if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) return;
    }
    for (int side = 0; side < 2; ++side) {
        Collider2D* self = side == 0 ? e.a.get() : e.b.get();
        Collider2D* other = side == 0 ? e.b.get() : e.a.get();
        if (!self || !other) return;  // a contact never reaches a destroyed object
        Rigidbody2D* selfBody = self->attachedRigidbody();
        Receivers receivers{&self->gameObject(), selfBody ? self->bodyObject_ : nullptr};
        bool toOwn = wantsContacts(receivers.own);
        if (!toOwn && !wantsContacts(receivers.body)) continue;
        Ref<Collider2D> otherRef(other);
        // The own object's calls may switch the body's object off: it is asked again after them.
        auto toBoth = [&](auto&& call) {
            if (toOwn) callReceivers(*receivers.own, call);
            if (wantsContacts(receivers.body)) callReceivers(*receivers.body, call);
        };
        if (e.trigger) {
            toBoth([&](Component& c) {
                Collider2D* o = otherRef.get();
                if (!o) return;
                if (e.kind == Kind::Begin) c.onTriggerEnter(*o);
                else if (e.kind == Kind::Stay) c.onTriggerStay(*o);
                else c.onTriggerExit(*o);
            });
        } else {
            Collision2D col = makeCollision(*self, selfBody, *other, other->attachedRigidbody(), e, side == 0);
            toBoth([&](Component& c) {
                if (!otherRef) return;
                if (e.kind == Kind::Begin) c.onCollisionEnter(col);
                else if (e.kind == Kind::Stay) c.onCollisionStay(col);
                else c.onCollisionExit(col);
            });
        }
    }
}

}  // namespace engine
