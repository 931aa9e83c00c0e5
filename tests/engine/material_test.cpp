/*
 * Checks that a material has a fixed set of named texture slots and that a MaterialPtr is a shared
 * handle. Setting a slot that exists succeeds silently; setting an unknown one returns false, logs
 * a line and adds nothing.
 */
#include "engine/scene/material.h"

#include <gtest/gtest.h>

#include "engine/diagnostics/log.h"

namespace engine {
namespace {

TEST(MaterialTest, SetsOnlyTheSlotsItWasMadeWith) {
    Log log;
    MaterialPtr face = MakeMaterial("Ambush Face", {"_BaseMap", "_EmissionMap"});
    TexturePtr skin = MakeTexture("Ambush Face 2", 256, 256);

    EXPECT_TRUE(face->SetTexture("_EmissionMap", skin, log));
    EXPECT_EQ(face->GetTexture("_EmissionMap"), skin);
    EXPECT_EQ(face->GetTexture("_BaseMap"), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    // A mistyped slot changes nothing and says so.
    EXPECT_FALSE(face->SetTexture("_BaseColorMap", skin, log));
    EXPECT_FALSE(face->HasTexture("_BaseColorMap"));
    // Null here as for the empty _BaseMap slot above, so a null alone does not tell an empty slot
    // from a missing one.
    EXPECT_EQ(face->GetTexture("_BaseColorMap"), nullptr);
    EXPECT_TRUE(log.Contains("no texture slot \"_BaseColorMap\""));
    EXPECT_EQ(face->TextureSlots(), (std::vector<std::string>{"_BaseMap", "_EmissionMap"}));
}

TEST(MaterialTest, IsSharedBetweenItsHolders) {
    Log log;
    MaterialPtr face = MakeMaterial("Ambush Face", {"_BaseMap"});
    MaterialPtr heldByRenderer = face;
    face->SetTexture("_BaseMap", MakeTexture("Ambush Face 1"), log);
    ASSERT_NE(heldByRenderer->GetTexture("_BaseMap"), nullptr);
    EXPECT_EQ(heldByRenderer->GetTexture("_BaseMap")->name, "Ambush Face 1");
}

}  // namespace
}  // namespace engine
