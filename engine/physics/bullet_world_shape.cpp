#include "engine/physics/bullet_world_shape.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/objects/transform.h"

namespace engine::detail {

namespace {

using Kind = Collider::Shape::Kind;

// Casts are solved in double precision: a floor a hundred metres away should still be hit at
// the right height to well under a millimetre.
struct D3 {
    double x = 0, y = 0, z = 0;
    D3() = default;
    D3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    explicit D3(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    D3 operator+(D3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    D3 operator-(D3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    D3 operator*(double s) const { return {x * s, y * s, z * s}; }
    double operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
    double& at(int i) { return i == 0 ? x : i == 1 ? y : z; }
    Vector3 f() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
};
double Dot(D3 a, D3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double Length(D3 a) {
    return std::sqrt(Dot(a, a));
}
D3 Normalized(D3 a) {
    double l = Length(a);
    return l > 0 ? a * (1.0 / l) : D3{};
}
D3 Rotate(Quaternion q, D3 v) {
    // v' = v + 2w(u x v) + 2u x (u x v), with u the vector part.
    D3 u{q.x, q.y, q.z};
    auto cross = [](D3 a, D3 b) {
        return D3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    D3 t = cross(u, v) * 2.0;
    return v + t * static_cast<double>(q.w) + cross(u, t);
}
D3 Unrotate(Quaternion q, D3 v) {
    return Rotate(Quaternion::Inverse(q), v);
}

D3 ClosestOnSegment(D3 p, D3 a, D3 b) {
    D3 ab = b - a;
    double len2 = Dot(ab, ab);
    if (len2 <= 0) return a;
    double t = std::clamp(Dot(p - a, ab) / len2, 0.0, 1.0);
    return a + ab * t;
}

struct Candidate {
    double t;
    D3 center;  // where the moving sphere's centre is at contact
    D3 normal;
};

// Entry of a ray into a sphere, the ray starting outside it.
std::optional<double> EnterSphere(D3 o, D3 d, D3 c, double r) {
    D3 oc = o - c;
    double b = Dot(oc, d);
    double cc = Dot(oc, oc) - r * r;
    double disc = b * b - cc;
    if (disc < 0) return std::nullopt;
    double t = -b - std::sqrt(disc);
    if (t < 0) return std::nullopt;
    return t;
}

// Entry of a ray into a capsule (segment a-b, radius r), the ray starting outside it. The union of
// the side and the two end spheres is entered where the first of them is.
std::optional<Candidate> EnterCapsule(D3 o, D3 d, D3 a, D3 b, double r) {
    std::optional<double> best;
    D3 ba = b - a, oa = o - a;
    double baba = Dot(ba, ba), bard = Dot(ba, d), baoa = Dot(ba, oa);
    double qa = baba - bard * bard;
    if (baba > 0 && qa > 1e-12 * baba) {
        double qb = baba * Dot(d, oa) - baoa * bard;
        double qc = baba * Dot(oa, oa) - baoa * baoa - r * r * baba;
        double h = qb * qb - qa * qc;
        if (h >= 0) {
            double t = (-qb - std::sqrt(h)) / qa;
            double y = baoa + t * bard;
            if (t >= 0 && y > 0 && y < baba) best = t;
        }
    }
    for (D3 end : {a, b})
        if (auto t = EnterSphere(o, d, end, r); t && (!best || *t < *best)) best = t;
    if (!best) return std::nullopt;
    D3 p = o + d * *best;
    D3 q = ClosestOnSegment(p, a, b);
    return Candidate{*best, p, Normalized(p - q)};
}

// Slab test of a ray against an axis-aligned box centred at the origin, the ray starting outside.
// Gives the entry distance and the axis of the face entered.
std::optional<std::pair<double, int>> EnterBox(D3 o, D3 d, D3 he) {
    double tMin = -std::numeric_limits<double>::infinity();
    double tMax = std::numeric_limits<double>::infinity();
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-15) {
            if (std::fabs(o[i]) > he[i]) return std::nullopt;
            continue;
        }
        double t1 = (-he[i] - o[i]) / d[i];
        double t2 = (he[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tMin) {
            tMin = t1;
            axis = i;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    if (axis < 0 || tMin < 0) return std::nullopt;
    return std::make_pair(tMin, axis);
}

std::optional<Candidate> CastBoxLocal(D3 o, D3 d, D3 he, double r) {
    D3 grown{he.x + r, he.y + r, he.z + r};
    auto entry = EnterBox(o, d, grown);
    if (!entry) return std::nullopt;
    auto [t, axis] = *entry;
    D3 p = o + d * t;
    bool onFlat = true;
    for (int j = 0; j < 3; ++j)
        if (j != axis && std::fabs(p[j]) > he[j]) onFlat = false;
    if (onFlat || r == 0) {
        D3 n;
        n.at(axis) = p[axis] > 0 ? 1.0 : -1.0;
        return Candidate{t, p, n};
    }
    // The grown box was entered at one of its rounded edges or corners: the sphere meets the box
    // on an edge, whose swept shape is a capsule of the sphere's radius.
    std::optional<Candidate> best;
    for (int axisAlong = 0; axisAlong < 3; ++axisAlong) {
        int u = (axisAlong + 1) % 3, v = (axisAlong + 2) % 3;
        for (double su : {-1.0, 1.0})
            for (double sv : {-1.0, 1.0}) {
                D3 a, b;
                a.at(u) = b.at(u) = su * he[u];
                a.at(v) = b.at(v) = sv * he[v];
                a.at(axisAlong) = -he[axisAlong];
                b.at(axisAlong) = he[axisAlong];
                if (auto c = EnterCapsule(o, d, a, b, r); c && (!best || c->t < best->t)) best = c;
            }
    }
    return best;
}

double BoxDistanceLocal(D3 p, D3 he) {
    D3 q{std::clamp(p.x, -he.x, he.x), std::clamp(p.y, -he.y, he.y), std::clamp(p.z, -he.z, he.z)};
    return Length(p - q);
}

// A sphere is a capsule whose core is a single point: both overlap tests work on the core.
struct Core {
    D3 a, b;
    double radius = 0;
};

Core CoreOf(const WorldShape& s) {
    if (s.kind == Kind::Sphere) return {D3(s.center), D3(s.center), s.radius};
    return {D3(s.SegmentA()), D3(s.SegmentB()), s.radius};
}

// Squared distance between segments p0-p1 and q0-q1 (the closest pair, parallel ones included).
double SegmentSegmentDistance2(D3 p0, D3 p1, D3 q0, D3 q1) {
    constexpr double kTiny = 1e-18;
    D3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    double a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    double s = 0, t = 0;
    if (a <= kTiny && e <= kTiny) {
        // both points
    } else if (a <= kTiny) {
        t = std::clamp(f / e, 0.0, 1.0);
    } else {
        double c = Dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0, 1.0);
        } else {
            double b = Dot(d1, d2), denom = a * e - b * b;
            s = denom > kTiny * a * e ? std::clamp((b * f - c * e) / denom, 0.0, 1.0) : 0.0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0, 1.0);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0, 1.0);
            }
        }
    }
    D3 gap = (p0 + d1 * s) - (q0 + d2 * t);
    return Dot(gap, gap);
}

double BoxDistance2Local(D3 p, D3 he) {
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        double out = std::fabs(p[i]) - he[i];
        if (out > 0) sum += out * out;
    }
    return sum;
}

// Squared distance from the segment a-b to the box of half extents `he` at the origin. Along
// the segment the distance squared is a quadratic between the points where it crosses a face
// plane, so the minimum is at one of those points or at a quadratic's vertex in between.
double SegmentBoxDistance2Local(D3 a, D3 b, D3 he) {
    D3 d = b - a;
    std::array<double, 8> cuts{0.0, 1.0};
    std::size_t n = 2;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) continue;
        for (double plane : {-he[i], he[i]}) {
            double t = (plane - a[i]) / d[i];
            if (t > 0 && t < 1) cuts[n++] = t;
        }
    }
    std::sort(cuts.begin(), cuts.begin() + static_cast<std::ptrdiff_t>(n));
    double best = BoxDistance2Local(a, he);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        double t0 = cuts[k], t1 = cuts[k + 1];
        best = std::min(best, BoxDistance2Local(a + d * t1, he));
        // Inside one piece every axis stays on one side of the box (or within it).
        D3 mid = a + d * (0.5 * (t0 + t1));
        double qa = 0, qb = 0;
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(mid[i]) <= he[i]) continue;
            double face = mid[i] > 0 ? he[i] : -he[i];
            qa += d[i] * d[i];
            qb += (a[i] - face) * d[i];
        }
        if (qa > 0) {
            double t = std::clamp(-qb / qa, t0, t1);
            best = std::min(best, BoxDistance2Local(a + d * t, he));
        }
    }
    return best;
}

// Two boxes overlap unless one of the fifteen candidate axes (three faces of each, nine edge
// pairs) separates them. Near-parallel edges give near-zero axes, which the slack keeps from
// inventing a separation.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
    constexpr double kSlack = 1e-9;
    const D3 axesA[3] = {Rotate(a.rotation, {1, 0, 0}), Rotate(a.rotation, {0, 1, 0}),
                         Rotate(a.rotation, {0, 0, 1})};
    const D3 axesB[3] = {Rotate(b.rotation, {1, 0, 0}), Rotate(b.rotation, {0, 1, 0}),
                         Rotate(b.rotation, {0, 0, 1})};
    const D3 ha(a.halfExtents), hb(b.halfExtents);
    double r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Dot(axesA[i], axesB[j]);
            absR[i][j] = std::fabs(r[i][j]) + kSlack;
        }
    D3 gap = D3(b.center) - D3(a.center);
    const double t[3] = {Dot(gap, axesA[0]), Dot(gap, axesA[1]), Dot(gap, axesA[2])};
    for (int i = 0; i < 3; ++i) {
        double rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        if (std::fabs(t[i]) > ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        double ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            double ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            double rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

float MaxAbs(Vector3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

}  // namespace

Vector3 WorldShape::SegmentA() const {
    Vector3 axisDir;
    (axis == 0 ? axisDir.x : axis == 1 ? axisDir.y : axisDir.z) = 1.0f;
    return center - rotation * axisDir * halfSegment;
}

Vector3 WorldShape::SegmentB() const {
    Vector3 axisDir;
    (axis == 0 ? axisDir.x : axis == 1 ? axisDir.y : axisDir.z) = 1.0f;
    return center + rotation * axisDir * halfSegment;
}

Bounds WorldShape::Aabb() const {
    switch (kind) {
        case Kind::Sphere:
            return {center, {radius, radius, radius}};
        case Kind::Capsule: {
            Vector3 half = SegmentB() - center;
            return {center,
                    {std::fabs(half.x) + radius, std::fabs(half.y) + radius,
                     std::fabs(half.z) + radius}};
        }
        case Kind::Box:
            break;
    }
    Vector3 ex = rotation * Vector3{halfExtents.x, 0, 0};
    Vector3 ey = rotation * Vector3{0, halfExtents.y, 0};
    Vector3 ez = rotation * Vector3{0, 0, halfExtents.z};
    return {center,
            {std::fabs(ex.x) + std::fabs(ey.x) + std::fabs(ez.x),
             std::fabs(ex.y) + std::fabs(ey.y) + std::fabs(ez.y),
             std::fabs(ex.z) + std::fabs(ey.z) + std::fabs(ez.z)}};
}

WorldShape MakeWorldShape(const Collider::Shape& shape, Vector3 position, Quaternion rotation,
                          Vector3 lossyScale) {
    Vector3 s{std::fabs(lossyScale.x), std::fabs(lossyScale.y), std::fabs(lossyScale.z)};
    WorldShape w;
    w.kind = shape.kind;
    w.rotation = rotation;
    w.center = position + rotation * Vector3::Scale(shape.center, lossyScale);
    switch (shape.kind) {
        case Kind::Box:
            w.halfExtents = Vector3::Scale(
                {std::fabs(shape.size.x), std::fabs(shape.size.y), std::fabs(shape.size.z)},
                s * 0.5f);
            break;
        case Kind::Sphere:
            w.radius = std::fabs(shape.radius) * MaxAbs(s);
            break;
        case Kind::Capsule: {
            int a = std::clamp(shape.direction, 0, 2);
            float along = a == 0 ? s.x : a == 1 ? s.y : s.z;
            float across = a == 0   ? std::max(s.y, s.z)
                           : a == 1 ? std::max(s.x, s.z)
                                    : std::max(s.x, s.y);
            w.axis = a;
            w.radius = std::fabs(shape.radius) * across;
            w.halfSegment = std::max(0.0f, std::fabs(shape.height) * along * 0.5f - w.radius);
            break;
        }
    }
    return w;
}

WorldShape MakeWorldShape(const Collider& collider) {
    const Transform& t = collider.transform();
    return MakeWorldShape(collider.shape(), t.position(), t.rotation(), t.lossyScale());
}

std::optional<ShapeHit> CastAgainst(const WorldShape& shape, Vector3 originF, Vector3 directionF,
                                    float maxDistance, float radiusF) {
    D3 o(originF), d = Normalized(D3(directionF));
    double r = std::max(0.0f, radiusF);
    std::optional<Candidate> hit;
    double surfaceRadius = 0;  // how far the touched surface lies from `center` along the normal
    switch (shape.kind) {
        case Kind::Sphere: {
            D3 c(shape.center);
            double grown = shape.radius + r;
            if (Length(o - c) <= grown) return std::nullopt;
            if (auto t = EnterSphere(o, d, c, grown)) {
                D3 p = o + d * *t;
                hit = Candidate{*t, p, Normalized(p - c)};
                surfaceRadius = shape.radius;
                // The touched point lies on the sphere's surface, measured from its centre.
                hit->center = c;
            }
            break;
        }
        case Kind::Capsule: {
            D3 a(shape.SegmentA()), b(shape.SegmentB());
            double grown = shape.radius + r;
            if (Length(o - ClosestOnSegment(o, a, b)) <= grown) return std::nullopt;
            if (auto c = EnterCapsule(o, d, a, b, grown)) {
                hit = c;
                hit->center = ClosestOnSegment(c->center, a, b);
                surfaceRadius = shape.radius;
            }
            break;
        }
        case Kind::Box: {
            D3 lo = Unrotate(shape.rotation, o - D3(shape.center));
            D3 ld = Unrotate(shape.rotation, d);
            D3 he(shape.halfExtents);
            if (BoxDistanceLocal(lo, he) <= r) return std::nullopt;
            if (auto c = CastBoxLocal(lo, ld, he, r)) {
                // Back to world space; the surface point is the sphere's centre less its radius.
                D3 n = Rotate(shape.rotation, c->normal);
                D3 p = D3(shape.center) + Rotate(shape.rotation, c->center);
                hit = Candidate{c->t, p - n * r, n};
                surfaceRadius = -1;  // the point is final already
            }
            break;
        }
    }
    if (!hit || hit->t > static_cast<double>(maxDistance)) return std::nullopt;
    ShapeHit out;
    out.distance = static_cast<float>(hit->t);
    out.normal = hit->normal.f();
    out.point =
        surfaceRadius < 0 ? hit->center.f() : (hit->center + hit->normal * surfaceRadius).f();
    return out;
}

bool OverlapsSphere(const WorldShape& shape, Vector3 centerF, float radius) {
    D3 c(centerF);
    double r = std::max(0.0f, radius);
    switch (shape.kind) {
        case Kind::Sphere:
            return Length(c - D3(shape.center)) <= shape.radius + r;
        case Kind::Capsule: {
            D3 a(shape.SegmentA()), b(shape.SegmentB());
            return Length(c - ClosestOnSegment(c, a, b)) <= shape.radius + r;
        }
        case Kind::Box:
            break;
    }
    D3 local = Unrotate(shape.rotation, c - D3(shape.center));
    return BoxDistanceLocal(local, D3(shape.halfExtents)) <= r;
}

bool Overlaps(const WorldShape& a, const WorldShape& b) {
    if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxesOverlap(a, b);
    if (a.kind == Kind::Box || b.kind == Kind::Box) {
        const WorldShape& box = a.kind == Kind::Box ? a : b;
        Core core = CoreOf(a.kind == Kind::Box ? b : a);
        D3 c(box.center);
        double d2 = SegmentBoxDistance2Local(Unrotate(box.rotation, core.a - c),
                                             Unrotate(box.rotation, core.b - c),
                                             D3(box.halfExtents));
        return d2 <= core.radius * core.radius;
    }
    Core p = CoreOf(a), q = CoreOf(b);
    double reach = p.radius + q.radius;
    return SegmentSegmentDistance2(p.a, p.b, q.a, q.b) <= reach * reach;
}

}  // namespace engine::detail
