#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The per-class table from a method name to a member function, for delayed calls by name.
// Define it once as a function-local static const in the class's FindInvokable:
//
//   std::function<void()> Door::FindInvokable(std::string_view name) {
//       static const engine::InvokeTable<Door> table{{"CloseNow", &Door::CloseNow}};
//       return table.Bind(*this, name);
//   }
template <class T>
class InvokeTable {
public:
    using Method = void (T::*)();
    InvokeTable(std::initializer_list<std::pair<std::string_view, Method>> entries)
        : entries_(entries) {}

    std::function<void()> Bind(T& self, std::string_view name) const {
        // A plain loop variable, not a structured binding: clang 14 cannot capture a binding.
        for (const auto& entry : entries_) {
            Method method = entry.second;
            if (entry.first == name) return [&self, method] { (self.*method)(); };
        }
        return {};
    }

private:
    std::vector<std::pair<std::string_view, Method>> entries_;
};

}  // namespace engine
