/*
 * Checks the remotely set flags that belong to one application: they start at their defaults, a
 * received document replaces them, and a failed fetch changes nothing, whether it comes before or
 * after a document.
 */
#include "publishing/remote_special_game_flags.h"

#include <gtest/gtest.h>

#include "engine/objects/application.h"

namespace wendrimar {
namespace {

TEST(RemoteSpecialGameFlagsTest, TheIntroPlaysUntilADocumentSaysOtherwise) {
    engine::Application app;
    EXPECT_TRUE(RemoteSpecialGameFlags::Of(app).showIntroVideoAtStart);
    EXPECT_FALSE(RemoteSpecialGameFlags::Of(app).remoteDataReceived);

    RemoteSpecialGameFlags::OnRemoteDataFailed(app);
    EXPECT_TRUE(RemoteSpecialGameFlags::Of(app).showIntroVideoAtStart);
    EXPECT_FALSE(RemoteSpecialGameFlags::Of(app).remoteDataReceived);

    // False is the opposite of the default, so the change is visible.
    RemoteSpecialGameFlags::ApplyRemoteData(app, false);
    EXPECT_FALSE(RemoteSpecialGameFlags::Of(app).showIntroVideoAtStart);
    EXPECT_TRUE(RemoteSpecialGameFlags::Of(app).remoteDataReceived);
    // A failure after a document keeps what the document said.
    RemoteSpecialGameFlags::OnRemoteDataFailed(app);
    EXPECT_FALSE(RemoteSpecialGameFlags::Of(app).showIntroVideoAtStart);
}

TEST(RemoteSpecialGameFlagsTest, EachApplicationStartsWithTheDefaults) {
    {
        engine::Application first;
        RemoteSpecialGameFlags::ApplyRemoteData(first, false);
    }
    // Made after the first application is gone, so a flag kept anywhere outside the application
    // would still read false here.
    engine::Application second;
    EXPECT_TRUE(RemoteSpecialGameFlags::Of(second).showIntroVideoAtStart);
}

}  // namespace
}  // namespace wendrimar
