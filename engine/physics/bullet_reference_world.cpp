/*
 * Builds a second Bullet world from copies of a PhysicsWorld's collision objects and bodies, then
 * steps it and casts rays in it apart from the original. The constructor copies the collision
 * objects first and the rigid bodies after them, each with its own copied shape, and records the
 * original Rigidbody pointers in the order of the copied bodies. IndexOf turns such a pointer into
 * the index that SetBodyVelocity and BodyPosition take.
 */
#include "engine/physics/bullet_reference_world.h"

#include <algorithm>

#include "engine/physics/bullet_world_impl.h"

namespace engine {

// Member order matters: destruction runs from the bottom up, so bodies go before the motion states
// and shapes they point to, and the world goes before the solver, broadphase and dispatcher it
// uses.
struct BulletReferenceWorld::State {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    ~State() {
        // The bodies and statics are freed before the world, so they must leave it first or it
        // would hold dangling pointers.
        for (auto& b : bodies) world.removeRigidBody(b.get());
        for (auto& s : statics) world.removeCollisionObject(s.get());
    }

    // The library's shapes copy themselves through their own class, so the copy keeps every
    // size and margin the original chose.
    btCollisionShape* Copy(const btCollisionShape* shape) {
        std::unique_ptr<btCollisionShape> copy;
        switch (shape->getShapeType()) {
            case BOX_SHAPE_PROXYTYPE: {
                auto* box = static_cast<const btBoxShape*>(shape);
                // The constructor takes half extents that include the margin, and setMargin then
                // moves only the inner core, so the outer size stays the same.
                auto made = std::make_unique<btBoxShape>(box->getHalfExtentsWithMargin());
                made->setMargin(box->getMargin());
                copy = std::move(made);
                break;
            }
            case SPHERE_SHAPE_PROXYTYPE:
                copy = std::make_unique<btSphereShape>(
                    static_cast<const btSphereShape*>(shape)->getRadius());
                break;
            case CAPSULE_SHAPE_PROXYTYPE: {
                auto* capsule = static_cast<const btCapsuleShape*>(shape);
                // Bullet's capsule height is the distance between the cap centres, without the
                // caps: radius 0.5 and half height 0.5 give h = 1 and a total length of 2.
                float r = capsule->getRadius(), h = 2 * capsule->getHalfHeight();
                int axis = capsule->getUpAxis();
                if (axis == 0)
                    copy = std::make_unique<btCapsuleShapeX>(r, h);
                else if (axis == 2)
                    copy = std::make_unique<btCapsuleShapeZ>(r, h);
                else
                    copy = std::make_unique<btCapsuleShape>(r, h);
                break;
            }
            case COMPOUND_SHAPE_PROXYTYPE: {
                auto* compound = static_cast<const btCompoundShape*>(shape);
                auto made = std::make_unique<btCompoundShape>(false, compound->getNumChildShapes());
                // The compound keeps plain pointers to its children; the recursive Copy has
                // already put each child in shapes, which owns it.
                for (int i = 0; i < compound->getNumChildShapes(); ++i)
                    made->addChildShape(compound->getChildTransform(i),
                                        Copy(compound->getChildShape(i)));
                copy = std::move(made);
                break;
            }
            default:
                // Any other shape type becomes an empty shape, which collides with nothing.
                copy = std::make_unique<btEmptyShape>();
                break;
        }
        // The returned pointer stays valid as the vector grows, since only the unique_ptr moves.
        shapes.push_back(std::move(copy));
        return shapes.back().get();
    }
};

BulletReferenceWorld::BulletReferenceWorld(PhysicsWorld& original)
    : state_(std::make_unique<State>()) {
    State& s = *state_;
    PhysicsWorld::Impl& impl = *original.impl_;
    s.world.setGravity(impl.world.getGravity());
    s.world.setForceUpdateAllAabbs(impl.world.getForceUpdateAllAabbs());
    for (auto& c : impl.colliders) {
        // A collider without a collision object of its own has nothing to copy here.
        if (!c->object) continue;
        const btCollisionObject& from = *c->object;
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(s.Copy(from.getCollisionShape()));
        object->setWorldTransform(from.getWorldTransform());
        object->setCollisionFlags(from.getCollisionFlags());
        object->setFriction(from.getFriction());
        const btBroadphaseProxy* proxy = from.getBroadphaseHandle();
        // Mask 0 lets a trigger pair with nothing, so it neither blocks bodies nor stops rays; the
        // others keep the filter of the original's proxy.
        if (c->trigger)
            s.world.addCollisionObject(object.get(), detail::kTriggerGroup, 0);
        else
            s.world.addCollisionObject(object.get(), proxy->m_collisionFilterGroup,
                                       proxy->m_collisionFilterMask);
        object->setActivationState(from.getActivationState());
        s.statics.push_back(std::move(object));
    }
    for (auto& b : impl.bodies) {
        const btRigidBody& from = *b->body;
        auto motion = std::make_unique<btDefaultMotionState>(from.getWorldTransform());
        btVector3 inertia(from.getInvInertiaDiagLocal());
        // Bullet stores inverses but is constructed from plain values: an inverse mass of 0.5
        // gives mass 2. An inverse of 0 means immovable, and Bullet writes that as 0 too.
        for (int i = 0; i < 3; ++i) inertia[i] = inertia[i] != 0 ? 1 / inertia[i] : 0;
        float mass = from.getInvMass() != 0 ? 1 / from.getInvMass() : 0;
        btRigidBody::btRigidBodyConstructionInfo info(mass, motion.get(),
                                                      s.Copy(from.getCollisionShape()), inertia);
        info.m_friction = from.getFriction();
        auto body = std::make_unique<btRigidBody>(info);
        body->setLinearFactor(from.getLinearFactor());
        body->setAngularFactor(from.getAngularFactor());
        body->setGravity(from.getGravity());
        body->setDamping(from.getLinearDamping(), from.getAngularDamping());
        s.world.addRigidBody(body.get());
        // Keeps the copy from falling asleep, so a resting body still takes part in each Step.
        body->setActivationState(DISABLE_DEACTIVATION);
        // Pushed together with the body below, so position i in originals_ and in bodies is the
        // same body.
        originals_.push_back(b->rb);
        s.motions.push_back(std::move(motion));
        s.bodies.push_back(std::move(body));
    }
}

BulletReferenceWorld::~BulletReferenceWorld() = default;

void BulletReferenceWorld::SetBodyVelocity(int body, Vector3 velocity) {
    // at() throws std::out_of_range for a bad index, including the -1 IndexOf returns for an
    // unknown body.
    state_->bodies.at(static_cast<std::size_t>(body))->setLinearVelocity(ToBt(velocity));
}

int BulletReferenceWorld::IndexOf(const Rigidbody& body) const {
    auto it = std::find(originals_.begin(), originals_.end(), &body);
    return it == originals_.end() ? -1 : static_cast<int>(it - originals_.begin());
}

Vector3 BulletReferenceWorld::BodyPosition(int body) const {
    return FromBt(
        state_->bodies.at(static_cast<std::size_t>(body))->getWorldTransform().getOrigin());
}

bool BulletReferenceWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance) {
    btVector3 from = ToBt(origin);
    // The direction is normalised so that maxDistance is in world units: (0,0,2) with 10 ends 10
    // units away, not 20.
    btVector3 to = ToBt(origin + direction.normalized() * maxDistance);
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    state_->world.rayTest(from, to, result);
    return result.hasHit();
}

void BulletReferenceWorld::Step(float dt) {
    // With zero substeps Bullet advances by exactly dt in one step, instead of splitting time into
    // fixed steps and carrying a remainder over.
    state_->world.stepSimulation(dt, 0, dt);
}

}  // namespace engine
