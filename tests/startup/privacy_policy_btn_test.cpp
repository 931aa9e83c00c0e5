#include "startup/privacy_policy_btn.h"

#include <gtest/gtest.h>

#include "engine/objects/application_settings.h"
#include "engine/objects/context.h"
#include "engine/objects/scene_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "startup/consents_manager.h"
#include "startup/privacy_menu_world.h"

namespace wendrimar {
namespace {

using testing::PrivacyMenuWorld;

struct PlatformCase {
    const char* name;
    engine::RuntimePlatform platform;
    bool activateOnAndroid;
    bool activateOnIOS;
    bool works;
};

// Switched off, the button keeps its place but shows nothing, takes no tap and has no listener;
// its decoration goes. Each platform goes by its own switch.
TEST(PrivacyPolicyBtnTest, TheSwitchForThePlatformDecidesWhetherItWorks) {
    const PlatformCase cases[] = {
        {"android on", engine::RuntimePlatform::Android, true, false, true},
        {"android off", engine::RuntimePlatform::Android, false, true, false},
        {"iphone off", engine::RuntimePlatform::IPhonePlayer, true, false, false},
        {"iphone on", engine::RuntimePlatform::IPhonePlayer, false, true, true},
    };
    for (const PlatformCase& c : cases) {
        PrivacyMenuWorld world;
        world.app.settings().SetPlatform(c.platform);
        // The menu with the button's switches set as a build would set them.
        world.app.scenes().Register("SwitchedMenu", [c](engine::Application& a) {
            MainMenuScene::Build(a);
            auto* policy = engine::UiDriver(a)
                               .FindObject(PrivacyMenuWorld::kMenuPolicy)
                               ->GetComponent<PrivacyPolicyBtn>();
            policy->_activateOnAndroid = c.activateOnAndroid;
            policy->_activateOnIOS = c.activateOnIOS;
        });
        world.Open("SwitchedMenu");

        auto* button = world.ui.FindWidget<engine::Button>(PrivacyMenuWorld::kMenuPolicy);
        auto* image = world.ui.FindWidget<engine::Image>(PrivacyMenuWorld::kMenuPolicy);
        EXPECT_TRUE(button->gameObject().activeInHierarchy()) << c.name;
        EXPECT_EQ(image->enabled(), c.works) << c.name;
        EXPECT_EQ(button->IsClickable(), c.works) << c.name;
        EXPECT_EQ(button->onClick.ListenerCount(), c.works ? 1u : 0u) << c.name;
        EXPECT_EQ(world.ui.IsShown(std::string(PrivacyMenuWorld::kMenuPolicy) + "/PrivacyPolicyText"),
                  c.works)
            << c.name;
        button->Click();
        EXPECT_EQ(world.app.settings().openedAddresses().size(), c.works ? 1u : 0u) << c.name;
    }
}

// The address is read at the tap: one the consent settings brought after the button started is
// the one opened.
TEST(PrivacyPolicyBtnTest, OpensThePrivacyAddressInUseAtTheClick) {
    PrivacyMenuWorld world;
    world.Open();
    const std::string before = ConsentsManager::DevPrivacyPolicyLink(world.app);
    ASSERT_EQ(world.ui.Click(PrivacyMenuWorld::kMenuPolicy), engine::UiDriver::Result::Ok);
    world.app.context().Get<ConsentsManager::Statics>().currentPrivacyPolicyLink =
        "https://example.org/later-privacy";
    ASSERT_EQ(world.ui.Click(PrivacyMenuWorld::kMenuPolicy), engine::UiDriver::Result::Ok);
    const std::vector<std::string> expected{before, "https://example.org/later-privacy"};
    EXPECT_EQ(world.app.settings().openedAddresses(), expected);
}

}  // namespace
}  // namespace wendrimar
