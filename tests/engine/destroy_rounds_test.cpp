#include <gtest/gtest.h>

#include "engine_test_support.h"

namespace engine {
namespace {

using testing::kFrame;

// From its OnDestroy, makes and destroys the next link of a chain until `remaining` runs out.
class ChainLink : public Component {
public:
    int* destroyed = nullptr;
    int remaining = 0;

    void OnDestroy() override {
        ++*destroyed;
        if (remaining == 0) return;
        ChainLink& next = App().CreateGameObject("Link").AddComponent<ChainLink>();
        next.destroyed = destroyed;
        next.remaining = remaining - 1;
        App().Destroy(next.gameObject());
    }
};

struct ChainCase {
    const char* name;
    int links;
    int destroyedInFirstFrame;
};

class DestroyRoundsTest : public ::testing::TestWithParam<ChainCase> {};

// Destroys started inside OnDestroy run in the same frame for up to 64 rounds; a longer chain
// goes on in the next frame instead of holding the frame up.
TEST_P(DestroyRoundsTest, DestroysStartedInOnDestroyRunInRoundsOfAtMost64AFrame) {
    const ChainCase& c = GetParam();
    Application app;
    int destroyed = 0;
    ChainLink& first = app.CreateGameObject("Link").AddComponent<ChainLink>();
    first.destroyed = &destroyed;
    first.remaining = c.links - 1;
    app.Destroy(first.gameObject());
    app.RunFrame(kFrame);
    EXPECT_EQ(destroyed, c.destroyedInFirstFrame);
    app.RunFrame(kFrame);
    EXPECT_EQ(destroyed, c.links);
    EXPECT_EQ(app.ObjectCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Chains, DestroyRoundsTest,
                         ::testing::Values(ChainCase{"Short", 10, 10},
                                           ChainCase{"Exactly64", 64, 64},
                                           ChainCase{"Longer", 100, 64}),
                         [](const ::testing::TestParamInfo<ChainCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace engine
