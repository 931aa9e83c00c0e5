/*
 * Checks which addresses may be handed on for opening, first as a table over the bare rule and
 * then through the application's OpenURL. The second test shows that the rule is enforced there:
 * an allowed address is recorded, a refused one returns false and leaves a warning in the log.
 */
#include "engine/web/openable_address.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"

namespace engine {
namespace {

struct AddressCase {
    std::string address;
    bool openable;
};

// Empty, but needed to tie the parameter type to the TEST_P below.
class OpenableAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(OpenableAddressTest, FollowsTheRule) {
    EXPECT_EQ(IsOpenableAddress(GetParam().address), GetParam().openable) << GetParam().address;
}

// Web schemes match in upper or lower case, while the market scheme must be lower case. Store
// addresses are matched to their end: an extra parameter, a slash in the id or a letter after the
// digits is refused.
INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenableAddressTest,
    ::testing::Values(
        AddressCase{"https://example.org/privacy", true}, AddressCase{"http://example.org", true},
        AddressCase{"HTTPS://Example.org/a?b=c#d", true}, AddressCase{"https://example.org:8080/x", true},
        AddressCase{"https://", false}, AddressCase{"https:///etc/passwd", false},
        AddressCase{"https://exa mple.org", false}, AddressCase{"https://example.org/\n", false},
        AddressCase{"https://example.org/\x7f", false}, AddressCase{std::string("https://a\0b", 11), false},
        AddressCase{"", false}, AddressCase{"example.org", false}, AddressCase{"//example.org", false},
        AddressCase{"file:///data/preferences.sqlite", false}, AddressCase{"javascript:alert(1)", false},
        AddressCase{"intent://scan/#Intent;scheme=zxing;end", false}, AddressCase{"ftp://example.org", false},
        AddressCase{"httpx://example.org", false},
        AddressCase{"market://details?id=com.maker.game_2", true},
        AddressCase{"market://details?id=", false}, AddressCase{"market://details?id=com.maker&x=1", false},
        AddressCase{"market://details?id=com/maker", false}, AddressCase{"market://search?q=game", false},
        AddressCase{"MARKET://details?id=com.maker", false},
        AddressCase{"itms-apps://itunes.apple.com/app/id123456789", true},
        AddressCase{"itms-apps://itunes.apple.com/app/id", false},
        AddressCase{"itms-apps://itunes.apple.com/app/id12a", false},
        AddressCase{"itms-apps://itunes.apple.com/app/id123/../x", false},
        AddressCase{"itms-apps://elsewhere.example/app/id123", false}));

TEST(OpenUrlTest, OpensWhatTheRuleAllowsAndLogsWhatItRefuses) {
    Application app;
    EXPECT_TRUE(app.settings().OpenURL("market://details?id=com.maker.game"));
    EXPECT_FALSE(app.settings().OpenURL("file:///etc/passwd\n\"x\""));
    // Only the accepted address is recorded, so the refused call left no entry.
    EXPECT_EQ(app.settings().openedAddresses(), std::vector<std::string>{"market://details?id=com.maker.game"});
    // back() on an empty list would be undefined, so this stops the test first.
    ASSERT_FALSE(app.log().Lines().empty());
    const Log::Line& line = app.log().Lines().back();
    EXPECT_EQ(line.level, LogLevel::Warning);
    // The refused text is shown escaped, on one line.
    EXPECT_NE(line.text.find("file:///etc/passwd\\x0a\\x22x\\x22"), std::string::npos) << line.text;
}

}  // namespace
}  // namespace engine
