/*
 * Checks what the trace keeps of activation changes made during one frame: what counts is the
 * difference between an object's state at the start and at the end of the frame, and sinks hear
 * the events when the frame ends. The fixture's Toggler applies queued SetActive calls in its
 * Update, so they happen inside RunFrame. Activations() then reads the show and hide events back
 * in trace order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/application.h"
#include "engine/objects/component.h"

namespace engine {
namespace {

// Runs a list of activation changes on its targets in one Update.
class Toggler : public Component {
public:
    std::vector<std::pair<GameObject*, bool>> steps;
    void Update() override {
        for (auto [target, active] : steps) target->SetActive(active);
        // Emptied after the run, or the next RunFrame would replay the same changes.
        steps.clear();
    }
};

struct TraceFrameTest : ::testing::Test {
    // Declared first: the references below are initialized from it in declaration order.
    Application app;
    GameObject& panel = app.CreateGameObject("Panel");
    GameObject& other = app.CreateGameObject("Other");
    Toggler& toggler = app.CreateGameObject("Driver").AddComponent<Toggler>();

    std::vector<std::string> Activations() {
        std::vector<std::string> out;
        for (const auto& e : app.trace().Events())
            if (e.kind == "show" || e.kind == "hide") out.push_back(e.kind + " " + e.text);
        return out;
    }
};

TEST_F(TraceFrameTest, ChangesUndoneWithinOneFrameAreNoChange) {
    struct Case {
        const char* name;
        bool startShown;
        std::vector<bool> changes;
        std::vector<std::string> traced;
    };
    const Case cases[] = {
        {"hidden and shown again", true, {false, true}, {}},
        {"shown and hidden again", false, {true, false}, {}},
        {"hidden, shown, hidden", true, {false, true, false}, {"hide Panel"}},
        {"only hidden", true, {false}, {"hide Panel"}},
    };
    for (const Case& c : cases) {
        panel.SetActive(c.startShown);
        app.RunFrame(0.02);
        // Drops what the setup line and its frame may have traced, so that the case's own changes
        // are compared alone.
        app.trace().Clear();
        for (bool change : c.changes) toggler.steps.push_back({&panel, change});
        app.RunFrame(0.02);
        EXPECT_EQ(Activations(), c.traced) << c.name;
    }
}

TEST_F(TraceFrameTest, AnUndoneChangeLeavesTheOthersInTheirOrder) {
    panel.SetActive(false);  // outside a frame: written at once
    toggler.steps = {
        {&other, false}, {&panel, true}, {&panel, false}, {&other, true}, {&other, false}};
    app.RunFrame(0.02);
    // The first entry is the direct call above; in the frame Panel's true, false cancels out and
    // Other's false, true, false leaves one hide.
    EXPECT_EQ(Activations(), (std::vector<std::string>{"hide Panel", "hide Other"}));
}

TEST_F(TraceFrameTest, AChangeInTheNextFrameIsAChange) {
    toggler.steps = {{&panel, false}};
    app.RunFrame(0.02);
    toggler.steps = {{&panel, true}};
    app.RunFrame(0.02);
    EXPECT_EQ(Activations(), (std::vector<std::string>{"hide Panel", "show Panel"}));
}

TEST_F(TraceFrameTest, SinksHearTheFrameWhenItEnds) {
    std::vector<std::string> heard;
    app.trace().AddSink([&](const Trace::Event& e) { heard.push_back(e.kind + " " + e.text); });
    app.trace().BeginFrame();
    app.trace().Record("note", "first");
    panel.SetActive(false);
    EXPECT_TRUE(heard.empty());
    app.trace().EndFrame();
    // Both events come out in recording order, the note too, though it is no activation change.
    EXPECT_EQ(heard, (std::vector<std::string>{"note first", "hide Panel"}));
}

}  // namespace
}  // namespace engine
