/*
 * Builds collider objects, advances the application by whole steps and records physics events, for
 * the physics tests to share. A test makes its objects, attaches a journal where it wants to
 * listen, runs steps and then reads what was written down.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/application.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine::testing {

inline constexpr double kStep = 0.02;  // one frame is one fixed step

// The transform is set before the collider is added, so the collider joins the world already in
// place. The application creates the object, and callers get a reference to it.
inline GameObject& MakeBox(Application& app, const std::string& name, Vector3 position,
                           Vector3 size, Quaternion rotation = Quaternion::identity()) {
    GameObject& go = app.CreateGameObject(name);
    go.transform().SetPosition(position);
    go.transform().SetRotation(rotation);
    go.AddComponent<BoxCollider>().SetSize(size);
    return go;
}

inline GameObject& MakeSphere(Application& app, const std::string& name, Vector3 position,
                              float radius) {
    GameObject& go = app.CreateGameObject(name);
    go.transform().SetPosition(position);
    go.AddComponent<SphereCollider>().SetRadius(radius);
    return go;
}

// Writes down every physics event its object hears, as "Event:other".
class PhysicsJournal : public Component {
public:
    std::vector<std::string> lines;
    std::vector<Collision> collisions;
    // Optional. Runs inside the physics callback, after the line is stored, so Count already
    // includes the event.
    std::function<void(const std::string&)> onEvent;

    void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }
    void OnCollisionEnter(const Collision& c) override {
        // Stored before Note, so onEvent can read this collision as the last entry.
        collisions.push_back(c);
        Note("Collision", *c.collider);
    }

    // Matches whole lines, such as "Enter:Door".
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line ? 1 : 0;
        return n;
    }

private:
    void Note(const std::string& what, Collider& other) {
        std::string line = what + ":" + other.gameObject().name();
        lines.push_back(line);
        if (onEvent) onEvent(line);
    }
};

inline void RunSteps(Application& app, int steps) {
    for (int i = 0; i < steps; ++i) app.RunFrame(kStep);
}

}  // namespace engine::testing
