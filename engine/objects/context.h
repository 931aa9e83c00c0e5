#pragma once

#include <memory>
#include <unordered_map>

namespace engine {

// What the game calls static state (single instances, the revive point, flags that outlive
// scene loads) lives here, one value per type, owned by the running application. A fresh
// application starts with none of it.
class Context {
public:
    template <class T>
    T& Get() {
        auto it = values_.find(Key<T>());
        if (it == values_.end())
            it = values_.emplace(Key<T>(), std::shared_ptr<void>(std::make_shared<T>())).first;
        return *static_cast<T*>(it->second.get());
    }
    template <class T>
    bool Has() const {
        return values_.count(Key<T>()) != 0;
    }
    void Clear() { values_.clear(); }

private:
    // One address per type. Not typeid: libstdc++ compares type names, and clang names two
    // types of the same name in anonymous namespaces of different files alike, so two files'
    // private `Holder`s would share one value. Each file's anonymous type gets its own
    // instance of this function, hence its own address.
    template <class T>
    static const void* Key() {
        static const char key = 0;
        return &key;
    }

    std::unordered_map<const void*, std::shared_ptr<void>> values_;
};

}  // namespace engine
