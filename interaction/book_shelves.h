#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/ref.h"

namespace engine {
class GameObject;
}

namespace wendrimar {

// A library shelf that shows a random selection of its books, drawn again by a scene event.
class BookShelves : public engine::Component {
public:
    // At least this many books stay, and at least this many go, when the shelf has room for both.
    static constexpr int kBooksKeptAndTakenAtLeast = 7;

    // Scene values.
    std::vector<engine::Ref<engine::GameObject>> _booksObjects;
    // How many books the last draw took away.
    int _reducedBooksCount = 0;

    std::function<void()> FindInvokable(std::string_view methodName) override;

    // Scene event: every book comes back, then a random 7 to (books - 8) of them go.
    void RandomlyActivateBooks();
};

}  // namespace wendrimar
