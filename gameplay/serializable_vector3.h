#pragma once

#include "engine/files/json.h"
#include "engine/maths/vector3.h"

namespace wendrimar {

// A position as the progress file keeps it: three floats written as {"x", "y", "z"}, in that
// order.
struct SerializableVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    SerializableVector3() = default;
    SerializableVector3(float xValue, float yValue, float zValue)
        : x(xValue), y(yValue), z(zValue) {}
    explicit SerializableVector3(engine::Vector3 v) : x(v.x), y(v.y), z(v.z) {}

    engine::Vector3 ToVector3() const { return engine::Vector3{x, y, z}; }

    engine::Json ToJson() const {
        engine::Json json = engine::Json::object();
        json["x"] = x;
        json["y"] = y;
        json["z"] = z;
        return json;
    }

    // Missing or mistyped members keep 0; false when `json` is no object at all.
    static bool FromJson(const engine::Json& json, SerializableVector3& out) {
        if (!json.is_object()) return false;
        SerializableVector3 v;
        engine::ReadMember(json, "x", v.x);
        engine::ReadMember(json, "y", v.y);
        engine::ReadMember(json, "z", v.z);
        out = v;
        return true;
    }

    bool operator==(const SerializableVector3&) const = default;
};

}  // namespace wendrimar
