#pragma once
// The Box2D world of one engine: steps it, keeps bodies and objects in step with each other,
// filters contacts by layer pair and collider pair, breaks joints, and delivers collision and
// trigger calls after each step. The engine owns it as a fixed-step system; `of` makes it on
// first use.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/FixedStepSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

class b2World;
class b2Body;
class b2Contact;

namespace engine {

class Engine;
class Collider2D;
class Rigidbody2D;
class Joint2D;

class PhysicsWorld : public FixedStepSystem {
public:
    // The engine's world, made and registered with the engine the first time it is asked for.
    static PhysicsWorld& of(Engine& engine);

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Engine& engine() { return engine_; }
    b2World& world() { return *world_; }
    // A static body for joints with no connected body.
    b2Body* groundBody() { return ground_; }

    Vec2 gravity() const;
    void setGravity(Vec2 g);
    int velocityIterations = 8;
    int positionIterations = 3;

    // Layer-pair collision matrix (symmetric; all pairs collide at first).
    void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    // True when the matrix or a hold keeps the pair apart.
    bool getIgnoreLayerCollision(int layerA, int layerB) const;
    // Counted layer-pair ignoring on top of the matrix: each holder takes a hold and gives it
    // back; the pair stays apart while any hold is left, so one holder letting go leaves the
    // others' pairs alone, and the matrix is never changed.
    void holdLayerIgnore(int layerA, int layerB);
    void releaseLayerIgnore(int layerA, int layerB);
    int layerIgnoreHolds(int layerA, int layerB) const;
    // Per-collider-pair ignoring; a destroyed collider's pairs are forgotten.
    void ignoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    bool isIgnored(const Collider2D& a, const Collider2D& b) const;
    std::size_t ignoredPairCount() const { return ignoredPairs_.size(); }
    // Drops every pair that names `collider` (called as it is destroyed).
    void forgetCollider(Collider2D& collider);
    bool shouldCollide(const Collider2D& a, const Collider2D& b) const;

    // One step of `dt` game seconds, with the calls it causes.
    void step(float dt) override;

    void addBody(Rigidbody2D* body);
    void removeBody(Rigidbody2D* body);
    void addStaticCollider(Collider2D* collider);
    void removeStaticCollider(Collider2D* collider);
    void addJoint(Joint2D* joint);
    void removeJoint(Joint2D* joint);
    // Removes every joint on `body` (before Box2D frees them with the body).
    void destroyJointsOf(b2Body* body);
    // Re-runs the filter on every fixture (after the layer matrix changed).
    void refilterAll();

    std::size_t bodyCount() const { return bodies_.size(); }

    // Contact events recorded during a Box2D step, delivered after it.
    struct ContactEvent {
        enum class Kind : std::uint8_t { Begin, Stay, End };
        Kind kind = Kind::Begin;
        bool trigger = false;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        int pointCount = 0;
        std::array<Vec2, 2> points{};
        Vec2 normal;  // from a to b
    };
    void record(b2Contact* contact, ContactEvent::Kind kind);

private:
    void syncBeforeStep();
    void reattachMovedColliders();
    static std::size_t pairIndex(int layerA, int layerB);
    void applyLayerPair(int layerA, int layerB);
    void syncAfterStep();
    void collectStays();
    void breakJoints(float dt);
    void deliver();
    void deliverOne(const ContactEvent& e);

    Engine& engine_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    struct Callbacks;
    std::unique_ptr<Callbacks> callbacks_;
    // The matrix as set, and what filtering reads: the matrix less the held pairs.
    std::array<std::uint32_t, 32> matrixMask_{};
    std::array<std::uint32_t, 32> layerMask_{};
    std::array<std::int32_t, 32 * 32> layerHolds_{};  // by pairIndex
    struct PairHash {
        std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& p) const {
            return std::hash<std::uint64_t>()(p.first * 1000003u ^ p.second);
        }
    };
    std::unordered_set<std::pair<std::uint64_t, std::uint64_t>, PairHash> ignoredPairs_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> staticColliders_;
    std::vector<Joint2D*> joints_;
    std::vector<ContactEvent> events_;
    std::vector<ContactEvent> delivering_;
    std::vector<b2Contact*> begunThisStep_;
    bool stepping_ = false;
    std::uint64_t seenLayerChanges_ = 0;
    std::uint64_t seenHierarchyChanges_ = 0;
    std::uint64_t seenColliderParents_ = 0;
    bool bodiesSorted_ = true;
    void sortBodiesByDepth();
};

}  // namespace engine
