#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

// What the game calls static state (single instances, the revive point, flags that outlive
// scene loads) lives here, one value per type, owned by the running application. A fresh
// application starts with none of it.
class Context {
public:
    template <class T>
    T& Get() {
        auto it = values_.find(typeid(T));
        if (it == values_.end())
            it = values_.emplace(typeid(T), std::shared_ptr<void>(std::make_shared<T>())).first;
        return *static_cast<T*>(it->second.get());
    }
    template <class T>
    bool Has() const {
        return values_.count(typeid(T)) != 0;
    }
    void Clear() { values_.clear(); }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> values_;
};

}  // namespace engine
