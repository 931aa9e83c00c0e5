/*
 * Compares the application's trace with what particle effects and renderers were told to do. The
 * trace must hold real changes of state only, so repeated calls and changes caused by the
 * hierarchy leave no entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/application.h"
#include "engine/scene/particle_effect.h"
#include "engine/scene/renderer.h"

namespace engine {
namespace {

// Keeps only the texts of one kind, in trace order, so the tests can compare whole lists and catch
// extra entries as well as absent ones.
std::vector<std::string> TracedOfKind(Application& app, const char* kind) {
    std::vector<std::string> out;
    for (const auto& e : app.trace().EventsOfKind(kind)) out.push_back(e.text);
    return out;
}

TEST(ParticleEffectTest, PlaysUntilStoppedOrSwitchedOff) {
    Application app;
    GameObject& cube = app.CreateGameObject("Cube");
    GameObject& sparkles = app.CreateGameObject("Sparkles", &cube.transform());
    auto& effect = sparkles.AddComponent<ParticleEffect>();

    effect.Play();
    effect.Play();  // already playing
    EXPECT_TRUE(effect.isPlaying());
    effect.Stop();
    effect.Stop();  // already stopped
    EXPECT_FALSE(effect.isPlaying());

    effect.Play();
    // Switching the parent off ends playback without a "stop" entry, which is why the expected
    // list ends with the second "play".
    cube.SetActive(false);
    EXPECT_FALSE(effect.isPlaying());
    effect.Play();  // a switched-off effect does not start
    EXPECT_FALSE(effect.isPlaying());

    EXPECT_EQ(TracedOfKind(app, "particles"),
              (std::vector<std::string>{"play Cube/Sparkles", "stop Cube/Sparkles",
                                        "play Cube/Sparkles"}));
}

TEST(RendererTest, TracesTheSwitchNotTheObjectGoingAway) {
    Application app;
    GameObject& room = app.CreateGameObject("Room");
    GameObject& body = app.CreateGameObject("Body", &room.transform());
    auto& renderer = body.AddComponent<Renderer>();

    renderer.SetEnabled(false);
    renderer.SetEnabled(true);
    room.SetActive(false);  // the room's own hide says it
    room.SetActive(true);
    // This produces the last "off" entry. The renderer is already disabled when its object is
    // destroyed, and the destruction adds nothing more.
    renderer.SetEnabled(false);
    app.Destroy(body);
    app.RunFrame(0.02);

    EXPECT_EQ(TracedOfKind(app, "renderer"),
              (std::vector<std::string>{"off Room/Body", "on Room/Body", "off Room/Body"}));
}

}  // namespace
}  // namespace engine
