// The exact shape overlaps trigger events are decided by, held against the simulation library's
// own contact test of the same two shapes, a hair before and a hair after they touch.

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/physics/bullet_world_shape.h"

namespace engine::detail {
namespace {

using Kind = Collider::Shape::Kind;

Collider::Shape Box(Vector3 size) {
    Collider::Shape s;
    s.kind = Kind::Box;
    s.size = size;
    return s;
}
Collider::Shape Sphere(float radius) {
    Collider::Shape s;
    s.kind = Kind::Sphere;
    s.radius = radius;
    return s;
}
Collider::Shape Capsule(float radius, float height, int direction) {
    Collider::Shape s;
    s.kind = Kind::Capsule;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
}

// The library's shape for a placed shape, made as the physics world makes it (a box keeps a
// thin margin inside its faces).
std::unique_ptr<btCollisionShape> LibraryShape(const WorldShape& w) {
    switch (w.kind) {
        case Kind::Box: {
            auto box = std::make_unique<btBoxShape>(
                btVector3(w.halfExtents.x, w.halfExtents.y, w.halfExtents.z));
            box->setMargin(0.01f);
            return box;
        }
        case Kind::Sphere:
            return std::make_unique<btSphereShape>(w.radius);
        case Kind::Capsule:
            if (w.axis == 0) return std::make_unique<btCapsuleShapeX>(w.radius, 2 * w.halfSegment);
            if (w.axis == 2) return std::make_unique<btCapsuleShapeZ>(w.radius, 2 * w.halfSegment);
            return std::make_unique<btCapsuleShape>(w.radius, 2 * w.halfSegment);
    }
    return nullptr;
}

struct Touching : btCollisionWorld::ContactResultCallback {
    bool found = false;
    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (p.getDistance() <= 0) found = true;
        return 0;
    }
};

bool LibrarySaysOverlap(const WorldShape& a, const WorldShape& b) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    auto shapeA = LibraryShape(a), shapeB = LibraryShape(b);
    btCollisionObject objectA, objectB;
    auto place = [](btCollisionObject& o, btCollisionShape* shape, const WorldShape& w) {
        o.setCollisionShape(shape);
        o.setWorldTransform(
            btTransform(btQuaternion(w.rotation.x, w.rotation.y, w.rotation.z, w.rotation.w),
                        btVector3(w.center.x, w.center.y, w.center.z)));
    };
    place(objectA, shapeA.get(), a);
    place(objectB, shapeB.get(), b);
    world.addCollisionObject(&objectA);
    world.addCollisionObject(&objectB);
    Touching result;
    world.contactPairTest(&objectA, &objectB, result);
    world.removeCollisionObject(&objectB);
    world.removeCollisionObject(&objectA);
    return result.found;
}

// A stays put; B comes along `along` until their centres are `touchAt` apart, where they
// touch, and is tried `hair` short of that and `hair` beyond.
struct Case {
    const char* name;
    Collider::Shape a;
    Quaternion rotationA;
    Collider::Shape b;
    Quaternion rotationB;
    Vector3 along;
    float touchAt;
    float hair = 0.002f;
};

// The library rounds a box's edges by its 1 cm margin, so where an edge touches it reads the
// shapes apart until they overlap by 4 mm (1 cm times the square root of 2, less 1 cm); the
// exact test reads them touching from the first contact. Edge cases are tried past that (twice
// past it where two edges meet).
constexpr float kPastRoundedEdge = 0.006f;

const float kRoot2 = std::sqrt(2.0f);
const Quaternion kNone = Quaternion::identity();

const Case kCases[] = {
    {"sphere and sphere", Sphere(0.5f), kNone, Sphere(0.3f), kNone, {1, 0, 0}, 0.8f},
    {"sphere at a capsule's side", Capsule(0.3f, 2, 1), kNone, Sphere(0.3f), kNone, {1, 0, 0},
     0.6f},
    {"sphere at a capsule's cap", Capsule(0.3f, 2, 1), kNone, Sphere(0.3f), kNone, {0, 1, 0},
     1.3f},
    {"parallel capsules", Capsule(0.3f, 2, 1), kNone, Capsule(0.3f, 2, 1), kNone, {1, 0, 0}, 0.6f},
    {"crossing capsules", Capsule(0.3f, 2, 1), kNone, Capsule(0.2f, 2, 0), kNone, {0, 0, 1},
     0.5f},
    {"capsule and capsule cap to cap", Capsule(0.3f, 2, 1), kNone, Capsule(0.2f, 1, 1), kNone,
     {0, 1, 0}, 1.0f + 0.5f},
    {"sphere at a box's face", Box({2, 2, 2}), kNone, Sphere(0.3f), kNone, {1, 0, 0}, 1.3f},
    {"sphere at a turned box's edge", Box({2, 2, 2}), Quaternion::AngleAxis(45, {0, 1, 0}),
     Sphere(0.3f), kNone, {1, 0, 0}, kRoot2 + 0.3f, kPastRoundedEdge},
    {"standing capsule at a box's face", Box({2, 2, 2}), kNone, Capsule(0.3f, 2, 1), kNone,
     {1, 0, 0}, 1.3f},
    {"lying capsule on a box's top", Box({2, 1, 2}), kNone, Capsule(0.25f, 3, 0), kNone,
     {0, 1, 0}, 0.75f},
    {"tilted capsule's end on a box's top", Box({3, 1, 3}), kNone, Capsule(0.3f, 2, 1),
     Quaternion::AngleAxis(30, {0, 0, 1}), {0, 1, 0},
     0.5f + 0.3f + 0.7f * std::cos(3.14159265f / 6)},
    {"boxes face to face", Box({1, 1, 1}), kNone, Box({1, 1, 1}), kNone, {1, 0, 0}, 1.0f},
    {"turned box's edge on a face", Box({1, 1, 1}), kNone, Box({1, 1, 1}),
     Quaternion::AngleAxis(45, {0, 1, 0}), {1, 0, 0}, 0.5f + 0.5f * kRoot2, kPastRoundedEdge},
    {"boxes edge across edge", Box({1, 1, 1}), Quaternion::AngleAxis(45, {0, 0, 1}),
     Box({1, 1, 1}), Quaternion::AngleAxis(45, {1, 0, 0}), {0, 1, 0}, kRoot2, 2 * kPastRoundedEdge},
};

TEST(PhysicsShapeOverlapTest, TouchingAndSeparatedByAHairAgreeWithTheLibrary) {
    for (const Case& c : kCases) {
        for (float gap : {-c.hair, c.hair}) {
            SCOPED_TRACE(std::string(c.name) + (gap < 0 ? ", overlapping" : ", apart"));
            const Vector3 at{0.3f, 1.2f, -0.7f};
            WorldShape a = MakeWorldShape(c.a, at, c.rotationA, Vector3::one());
            WorldShape b = MakeWorldShape(c.b, at + c.along * (c.touchAt + gap), c.rotationB,
                                          Vector3::one());
            const bool expected = gap < 0;
            EXPECT_EQ(LibrarySaysOverlap(a, b), expected);
            EXPECT_EQ(Overlaps(a, b), expected);
            EXPECT_EQ(Overlaps(b, a), expected);
        }
    }
}

// Within the library's rounding of an edge the shapes do share points: the exact test says so.
TEST(PhysicsShapeOverlapTest, AnEdgeTouchesBeforeTheLibrarysRoundedEdgeWould) {
    WorldShape box = MakeWorldShape(Box({2, 2, 2}), Vector3::zero(),
                                    Quaternion::AngleAxis(45, {0, 1, 0}), Vector3::one());
    WorldShape sphere =
        MakeWorldShape(Sphere(0.3f), {kRoot2 + 0.3f - 0.002f, 0, 0}, kNone, Vector3::one());
    EXPECT_TRUE(Overlaps(box, sphere));
    EXPECT_FALSE(LibrarySaysOverlap(box, sphere));
}

}  // namespace
}  // namespace engine::detail
