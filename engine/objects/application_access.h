#pragma once

#include <string_view>

namespace engine {

class Object;

// Small bridges for header-only templates that must reach the application without including it.
void LogListenerFailure(Object& target, std::string_view what);

}  // namespace engine
