#pragma once

#include "engine/objects/object_registry.h"

namespace engine {

class Application;

// The base of everything the engine hands out handles to: game objects and components.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    ObjectId Id() const { return id_; }
    Application& App() const { return *app_; }
    const ObjectRegistry& Registry() const;

protected:
    Object() = default;

private:
    friend class Application;
    Application* app_ = nullptr;
    ObjectId id_;
};

}  // namespace engine
