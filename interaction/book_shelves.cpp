/*
 * Brings back all of a shelf's books and then hides a random number of them, so repeated draws do
 * not add up.
 */
#include "interaction/book_shelves.h"

#include "engine/maths/random.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/time/invoke_table.h"

namespace wendrimar {

std::function<void()> BookShelves::FindInvokable(std::string_view methodName) {
    static const engine::InvokeTable<BookShelves> table{
        {"RandomlyActivateBooks", &BookShelves::RandomlyActivateBooks},
    };
    return table.Bind(*this, methodName);
}

void BookShelves::RandomlyActivateBooks() {
    std::vector<engine::GameObject*> shown;
    for (const auto& book : _booksObjects)
        if (engine::GameObject* go = book.Get()) {
            go->SetActive(true);
            shown.push_back(go);
        }
    const int books = static_cast<int>(_booksObjects.size());
    const int upper = books - kBooksKeptAndTakenAtLeast;
    // A shelf of 14 books or fewer has no count to draw from: it keeps every book rather than
    // losing seven it cannot spare.
    if (upper <= kBooksKeptAndTakenAtLeast) {
        _reducedBooksCount = 0;
        return;
    }
    engine::Random& random = App().random();
    // The upper bound is exclusive: 20 books give a bound of 13, so 7 to 12 go and 8 to 13 stay.
    _reducedBooksCount = random.Range(kBooksKeptAndTakenAtLeast, upper);
    // The count comes from all listed books, but only live ones can be hidden, so the loop also
    // stops when those run out.
    for (int i = 0; i < _reducedBooksCount && !shown.empty(); ++i) {
        const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(shown.size())));
        shown[pick]->SetActive(false);
        // Taking the book off the list keeps it from being picked twice.
        shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

}  // namespace wendrimar
