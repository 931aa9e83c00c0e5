/*
 * Sets an Animator's named parameters and checks both the values read back and the "animator"
 * trace events. SetUp declares a bool, a float with default 1.5 and a trigger, because a setter
 * works only on a declared name of its own type. Trace texts begin with the name of the object
 * that holds the animator.
 */
#include "engine/scene/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/application.h"

namespace engine {
namespace {

struct AnimatorTest : ::testing::Test {
    Application app;
    // Members initialise in declaration order, so app must stay above door, and door above
    // animator.
    GameObject& door = app.CreateGameObject("LeftDoor");
    Animator& animator = door.AddComponent<Animator>();

    void SetUp() override {
        animator.AddParameter("OpenDoor", AnimatorParameterType::Bool);
        animator.AddParameter("Speed", AnimatorParameterType::Float, 1.5f);
        animator.AddParameter("Attack", AnimatorParameterType::Trigger);
    }
    std::vector<std::string> Traced() {
        std::vector<std::string> out;
        for (const auto& e : app.trace().EventsOfKind("animator")) out.push_back(e.text);
        return out;
    }
};

// Six calls leave four events, since writing the value a parameter already has is not a change.
TEST_F(AnimatorTest, TracesEachChangeOfAValue) {
    animator.SetBool("OpenDoor", true);
    animator.SetBool("OpenDoor", true);  // unchanged
    animator.SetFloat("Speed", 1.5f);    // the default: unchanged
    animator.SetFloat("Speed", 3.25f);
    animator.SetTrigger("Attack");
    animator.SetBool("OpenDoor", false);
    EXPECT_EQ(Traced(),
              (std::vector<std::string>{"LeftDoor OpenDoor = true", "LeftDoor Speed = 3.25",
                                        "LeftDoor Attack triggered", "LeftDoor OpenDoor = false"}));
    EXPECT_FALSE(animator.GetBool("OpenDoor"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 3.25f);
}

TEST_F(AnimatorTest, ATriggerStaysSetUntilConsumedOrReset) {
    animator.SetTrigger("Attack");
    EXPECT_TRUE(animator.GetTrigger("Attack"));
    // ConsumeTrigger returns whether the trigger was set and clears it, so the second call returns
    // false. GetTrigger only looks.
    EXPECT_TRUE(animator.ConsumeTrigger("Attack"));
    EXPECT_FALSE(animator.ConsumeTrigger("Attack"));
    animator.SetTrigger("Attack");
    animator.ResetTrigger("Attack");
    EXPECT_FALSE(animator.GetTrigger("Attack"));
}

TEST_F(AnimatorTest, UndeclaredOrMistypedNamesAreLoggedOnceAndIgnored) {
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"unknown bool", [&] { animator.SetBool("CloseDoor", true); }},
        {"bool set as float", [&] { animator.SetFloat("OpenDoor", 1.0f); }},
        {"float set as trigger", [&] { animator.SetTrigger("Speed"); }},
    };
    for (const Case& c : cases) {
        // Clearing the log gives each case its own count; the call is then made twice to show that
        // the repeat adds no line.
        app.log().Clear();
        c.call();
        c.call();
        EXPECT_EQ(app.log().Lines().size(), 1u) << c.what;
    }
    // Refused calls leave no trace and no changed value: the bool stays false, the float keeps
    // 1.5, and an undeclared bool reads as false.
    EXPECT_TRUE(Traced().empty());
    EXPECT_FALSE(animator.GetBool("OpenDoor"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.5f);
    EXPECT_FALSE(animator.GetBool("CloseDoor"));
}

}  // namespace
}  // namespace engine
