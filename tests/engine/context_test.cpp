/*
 * Checks that Context keeps one value per type, not per type name, using two Holder structs hidden
 * in the unnamed namespaces of different files.
 */
#include "engine/objects/context.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::testing {

int& OtherFilesHolderValue(Context& context);

namespace {
struct Holder {
    std::string text = "this file's";
};

TEST(ContextTest, SameNamedPrivateTypesOfTwoFilesKeepTheirOwnValues) {
    Context context;
    context.Get<Holder>().text = "kept";
    OtherFilesHolderValue(context) = 7;
    EXPECT_EQ(context.Get<Holder>().text, "kept");
    EXPECT_EQ(OtherFilesHolderValue(context), 7);
}

}  // namespace
}  // namespace engine::testing
