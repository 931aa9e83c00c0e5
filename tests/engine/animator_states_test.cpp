#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/application.h"
#include "engine/scene/animator.h"
#include "engine/time/invoke_table.h"

namespace engine {
namespace {

constexpr double kFrame = 0.1;

// Answers the footfall events of the clips, writing each into a journal with the game time.
class Feet : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    void Left() { Note("left"); }
    void Right() { Note("right"); }
    std::function<void()> FindInvokable(std::string_view name) override {
        static const InvokeTable<Feet> table{{"OnLeft", &Feet::Left}, {"OnRight", &Feet::Right}};
        return table.Bind(*this, name);
    }

private:
    void Note(const char* foot) {
        journal->push_back(std::string(foot) + "@" + std::to_string(std::lround(App().time().time * 10)));
    }
};

struct AnimatorStatesTest : ::testing::Test {
    Application app;
    GameObject& model = app.CreateGameObject("Model");
    Animator& animator = model.AddComponent<Animator>();
    std::vector<std::string> journal;

    void SetUp() override {
        model.AddComponent<Feet>().journal = &journal;
        for (const char* name : {"IDLE", "WALK", "RUN"})
            animator.AddParameter(name, AnimatorParameterType::Bool);
        animator.AddState({"Idle", 2.0f, "IDLE", {}});
        // Times in tenths of a second keep the frames of 0.1 s exact enough to read.
        animator.AddState({"Walk", 1.0f, "WALK", {{0.55f, "OnRight"}, {0.05f, "OnLeft"}}});
        animator.AddState({"Run", 0.4f, "RUN", {{0.15f, "OnLeft"}, {0.35f, "OnRight"}, {0.25f, "Nobody"}}});
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) app.RunFrame(kFrame);
    }
    std::string Playing() const {
        const Animator::State* s = animator.currentState();
        return s ? s->name : "none";
    }
};

TEST_F(AnimatorStatesTest, TheStateOfTheTrueBoolPlaysLoopingAndFiresItsEventsInOrder) {
    Run(1);
    EXPECT_EQ(Playing(), "none");
    animator.SetBool("WALK", true);
    Run(25);  // 2.5 s of walking: two and a half loops
    EXPECT_EQ(Playing(), "Walk");
    EXPECT_EQ(journal, (std::vector<std::string>{"left@2", "right@7", "left@12", "right@17",
                                                 "left@22"}));
    EXPECT_NEAR(animator.stateTime(), 0.5f, 1e-4f);
}

TEST_F(AnimatorStatesTest, SwitchingStatesStartsTheNewClipFromItsBeginning) {
    animator.SetBool("WALK", true);
    Run(4);  // 0.4 s into the walk
    journal.clear();
    animator.SetBool("WALK", false);
    animator.SetBool("RUN", true);
    Run(4);
    EXPECT_EQ(Playing(), "Run");
    // The run clip from 0: its left foot at 0.15 s, its right at 0.35 s; no walk events.
    EXPECT_EQ(journal, (std::vector<std::string>{"left@6", "right@8"}));
    animator.SetBool("RUN", false);
    Run(2);
    EXPECT_EQ(Playing(), "none");
}

TEST_F(AnimatorStatesTest, APausedGameHoldsTheClip) {
    animator.SetBool("WALK", true);
    Run(3);
    app.SetTimeScale(0.0f);
    Run(20);
    EXPECT_NEAR(animator.stateTime(), 0.3f, 1e-4f);
    EXPECT_EQ(journal, (std::vector<std::string>{"left@1"}));
}

TEST_F(AnimatorStatesTest, AFrameLongerThanTheClipFiresEachEventOncePerLoop) {
    animator.SetBool("RUN", true);
    app.RunFrame(1.0);  // two and a half loops of the 0.4 s clip
    EXPECT_EQ(journal.size(), 5u);
}

TEST_F(AnimatorStatesTest, AnEventNoComponentAnswersIsLoggedOnce) {
    animator.SetBool("RUN", true);
    Run(20);
    int lines = 0;
    for (const auto& line : app.log().Lines())
        if (line.text.find("'Nobody'") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace engine
