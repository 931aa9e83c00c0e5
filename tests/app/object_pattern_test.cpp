/*
 * Checks the patterns that pick out game objects by name and by place in the hierarchy. The first
 * test covers wildcards within a single name; the second builds two small rooms and checks which
 * objects a path of such names finds, in what order, and that hidden or inactive ones are left
 * out.
 */
#include "app/object_pattern.h"

#include <gtest/gtest.h>

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/scene/renderer.h"

namespace wendrimar {
namespace {

TEST(ObjectPatternTest, WildcardsStandForCharactersWithinOneName) {
    // The glob has to cover the whole name: '*' takes zero or more characters, '?' exactly one. So
    // \"KeyCube *\" accepts a name that ends at the space but not one without it, and \"Closet ?\"
    // fails on the two digits of 12.
    const struct {
        const char* glob;
        const char* name;
        bool matches;
    } cases[] = {
        {"KeyCube *", "KeyCube Red", true},   {"KeyCube *", "KeyCube ", true},
        {"KeyCube *", "KeyCube", false},      {"*Cube*", "KeyCube Red", true},
        {"Closet ?", "Closet 3", true},       {"Closet ?", "Closet 12", false},
        {"*", "", true},                      {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},           {"Front", "Front", true},
        {"Front", "Fronts", false},           {"**x", "yyx", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ObjectPattern::NameMatches(c.glob, c.name), c.matches) << c.glob << " / " << c.name;
}

TEST(ObjectPatternTest, FindsShownActiveObjectsOnceInHierarchyOrder) {
    engine::Application app;
    engine::GameObject& room = app.CreateGameObject("Room 51");
    engine::GameObject& library = app.CreateGameObject("Library", &room.transform());
    engine::GameObject& red = app.CreateGameObject("KeyCube Red", &library.transform());
    red.AddComponent<engine::Renderer>();
    engine::GameObject& blue = app.CreateGameObject("KeyCube Blue", &library.transform());
    blue.AddComponent<engine::Renderer>().SetEnabled(false);  // picked up, not yet gone
    app.CreateGameObject("KeyCube Green", &library.transform()).SetActive(false);
    // Has no Renderer at all and is still expected below: a disabled one hides an object, a
    // missing one does not.
    engine::GameObject& mark = app.CreateGameObject("KeyCube Mark", &library.transform());
    engine::GameObject& other = app.CreateGameObject("Room 52");
    app.CreateGameObject("KeyCube Pink", &other.transform());

    using Found = std::vector<engine::GameObject*>;
    EXPECT_EQ(ObjectPattern("Room 51/Library/KeyCube *").FindAll(app), (Found{&red, &mark}));
    // Without a leading slash the first name may match at any depth, so starting at Library finds
    // the same two cubes.
    EXPECT_EQ(ObjectPattern("Library/KeyCube *").FindAll(app), (Found{&red, &mark}));
    // "*" matches every object as a first name; each object still comes once.
    EXPECT_EQ(ObjectPattern("*/KeyCube R*").FindAll(app), (Found{&red}));
    // A leading slash ties the first name to a root object, and Library is a child of Room 51.
    EXPECT_EQ(ObjectPattern("/Library/KeyCube *").FindAll(app), Found{});
    EXPECT_EQ(ObjectPattern("/Room 5?").FindAll(app), (Found{&room, &other}));
    // Each slash steps down exactly one level, so the cubes are not found when Library is left
    // out.
    EXPECT_EQ(ObjectPattern("Room 51/KeyCube *").FindAll(app), Found{});
}

}  // namespace
}  // namespace wendrimar
