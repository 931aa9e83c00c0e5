#include <gtest/gtest.h>

#include "engine_test_support.h"

namespace engine {
namespace {

using testing::kFrame;
using testing::Recorder;

enum class Pass { Fixed, Update, Late };
enum class Act { DestroyObject, DestroyComponent, Disable, Enable, Add };

// Does one thing to the recorder "t" from inside one pass, once armed: the passes must cope with
// what changes under them.
class PassActor : public Component {
public:
    Pass pass = Pass::Update;
    Act act = Act::Disable;
    bool armed = false;
    Ref<Recorder> target;
    std::vector<std::string>* journal = nullptr;

    void FixedUpdate() override { ActIn(Pass::Fixed); }
    void Update() override { ActIn(Pass::Update); }
    void LateUpdate() override { ActIn(Pass::Late); }

private:
    void ActIn(Pass now) {
        if (!armed || now != pass) return;
        armed = false;
        Recorder* t = target.Get();
        switch (act) {
            case Act::DestroyObject: App().Destroy(t->gameObject()); break;
            case Act::DestroyComponent: App().Destroy(*t); break;
            case Act::Disable: t->SetEnabled(false); break;
            case Act::Enable: t->SetEnabled(true); break;
            case Act::Add: {
                // Enough new updaters that the pass's own list has to move while it runs.
                for (int i = 0; i < 64; ++i) App().CreateGameObject("silent").AddComponent<PassActor>();
                GameObject& made = App().CreateGameObject("n");
                made.SetActive(false);  // so that its Awake finds the journal in place
                auto& added = made.AddComponent<Recorder>();
                added.label = "n";
                added.journal = journal;
                made.SetActive(true);
                break;
            }
        }
    }
};

TEST(FramePassTest, APassRunsWhatWasListedWhenItBeganAndSkipsWhatLeftBeforeItsTurn) {
    struct Case {
        const char* name;
        Pass pass;
        Act act;
        bool targetFirst;                    // the target's turn in each pass comes before the actor's
        std::vector<std::string> actFrame;   // "t" and "n" calls in the frame of the act
        std::vector<std::string> nextFrame;
        bool offForAFrame = false;           // switched off a frame before the act
    };
    const std::vector<Case> cases{
        {"destroying a later object in Update", Pass::Update, Act::DestroyObject, false,
         {"t.FixedUpdate", "t.OnDisable", "t.OnDestroy"},
         {}},
        {"destroying a later component in Update", Pass::Update, Act::DestroyComponent, false,
         {"t.FixedUpdate", "t.OnDisable", "t.OnDestroy"},
         {}},
        {"destroying an earlier object in Update", Pass::Update, Act::DestroyObject, true,
         {"t.FixedUpdate", "t.Update", "t.OnDisable", "t.OnDestroy"},
         {}},
        {"destroying a later object in a fixed step", Pass::Fixed, Act::DestroyObject, false,
         {"t.OnDisable", "t.OnDestroy"},
         {}},
        {"destroying a later object in LateUpdate", Pass::Late, Act::DestroyObject, false,
         {"t.FixedUpdate", "t.Update", "t.OnDisable", "t.OnDestroy"},
         {}},
        {"disabling a later one in Update", Pass::Update, Act::Disable, false,
         {"t.FixedUpdate", "t.OnDisable"},
         {}},
        {"disabling an earlier one in Update", Pass::Update, Act::Disable, true,
         {"t.FixedUpdate", "t.Update", "t.OnDisable"},
         {}},
        {"enabling a later one in Update", Pass::Update, Act::Enable, false,
         {"t.OnEnable", "t.Update", "t.LateUpdate"},
         {"t.FixedUpdate", "t.Update", "t.LateUpdate"}},
        {"enabling an earlier one in Update", Pass::Update, Act::Enable, true,
         {"t.OnEnable", "t.LateUpdate"},
         {"t.FixedUpdate", "t.Update", "t.LateUpdate"}},
        {"enabling a later one in a fixed step", Pass::Fixed, Act::Enable, false,
         {"t.OnEnable", "t.FixedUpdate", "t.Update", "t.LateUpdate"},
         {"t.FixedUpdate", "t.Update", "t.LateUpdate"}},
        // Off for a whole frame first, so that the passes have let it go and take it back.
        {"enabling a later one in Update after a frame off", Pass::Update, Act::Enable, false,
         {"t.OnEnable", "t.Update", "t.LateUpdate"},
         {"t.FixedUpdate", "t.Update", "t.LateUpdate"}, true},
        {"enabling an earlier one in Update after a frame off", Pass::Update, Act::Enable, true,
         {"t.OnEnable", "t.LateUpdate"},
         {"t.FixedUpdate", "t.Update", "t.LateUpdate"}, true},
        {"enabling a later one in a fixed step after a frame off", Pass::Fixed, Act::Enable, false,
         {"t.OnEnable", "t.FixedUpdate", "t.Update", "t.LateUpdate"},
         {"t.FixedUpdate", "t.Update", "t.LateUpdate"}, true},
        {"enabling a later one in LateUpdate after a frame off", Pass::Late, Act::Enable, false,
         {"t.OnEnable", "t.LateUpdate"},
         {"t.FixedUpdate", "t.Update", "t.LateUpdate"}, true},
        {"adding in Update", Pass::Update, Act::Add, false,
         {"t.FixedUpdate", "n.Awake", "n.OnEnable", "t.Update", "t.LateUpdate"},
         {"n.Start", "t.FixedUpdate", "n.FixedUpdate", "t.Update", "n.Update", "t.LateUpdate",
          "n.LateUpdate"}},
        {"adding in LateUpdate", Pass::Late, Act::Add, false,
         {"t.FixedUpdate", "t.Update", "n.Awake", "n.OnEnable", "t.LateUpdate"},
         {"n.Start", "t.FixedUpdate", "n.FixedUpdate", "t.Update", "n.Update", "t.LateUpdate",
          "n.LateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> journal;  // outlives the app, whose teardown still reports
        Application app;
        Recorder* target = nullptr;
        auto makeTarget = [&] {
            target = &app.CreateGameObject("t").AddComponent<Recorder>();
            target->label = "t";
        };
        if (c.targetFirst) makeTarget();
        auto& actor = app.CreateGameObject("actor").AddComponent<PassActor>();
        if (!c.targetFirst) makeTarget();
        app.RunFrame(kFrame);  // both have started
        if (c.act == Act::Enable) target->SetEnabled(false);
        if (c.offForAFrame) app.RunFrame(kFrame);
        actor.target = Ref<Recorder>(*target);
        actor.journal = &journal;
        actor.pass = c.pass;
        actor.act = c.act;
        actor.armed = true;
        target->journal = &journal;
        app.RunFrame(kFrame);
        EXPECT_EQ(journal, c.actFrame);
        journal.clear();
        app.RunFrame(kFrame);
        EXPECT_EQ(journal, c.nextFrame);
    }
}

// Switches the two rooms on from its Start.
class RoomSwitch : public Component {
public:
    std::vector<Ref<GameObject>> rooms;
    void Start() override {
        for (auto& room : rooms)
            if (GameObject* r = room.Get()) r->SetActive(true);
    }
};

// Components wake when their room is first switched on and only then wait for their Start; the
// Starts still follow the order the components were added in, as one pass over everything would:
// a room added after the switch starts in the switch's own pass, one added before it in the next
// pass (the frame's second, before Update).
TEST(FramePassTest, ARoomSwitchedOnByAStartStartsInTheOrderItWasAdded) {
    std::vector<std::string> journal;  // outlives the app, whose teardown still reports
    Application app;
    auto room = [&](const char* label) -> GameObject& {
        GameObject& r = app.CreateGameObject(label);
        r.SetActive(false);
        auto& rec = r.AddComponent<Recorder>();
        rec.label = label;
        rec.journal = &journal;
        return r;
    };
    GameObject& early = room("e");
    auto& switcher = app.CreateGameObject("switch").AddComponent<RoomSwitch>();
    GameObject& late = room("l");
    switcher.rooms = {Ref<GameObject>(early), Ref<GameObject>(late)};
    app.RunFrame(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"e.Awake", "e.OnEnable", "l.Awake", "l.OnEnable",
                                                 "l.Start", "l.FixedUpdate", "e.Start", "e.Update",
                                                 "l.Update", "e.LateUpdate", "l.LateUpdate"}));
}

}  // namespace
}  // namespace engine
