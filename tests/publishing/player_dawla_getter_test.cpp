#include "publishing/player_dawla_getter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/files/preferences.h"
#include "engine/objects/application_settings.h"
#include "publishing/remote_test_world.h"

namespace wendrimar {
namespace {

using namespace std::string_view_literals;

constexpr const char* kAddressPath = "/net/address.txt";

struct AddressCase {
    std::string_view reply;
    const char* geoPath;  // the geolocation GET, or null when none may be sent
};

TEST(PlayerDawlaGetterTest, OnlyAnIpLiteralReachesTheGeolocationAddress) {
    const AddressCase cases[] = {
        {"203.0.113.7\n", "/net/geo/203.0.113.7/json/"},
        {"  2001:db8::1 ", "/net/geo/2001:db8::1/json/"},
        {"<html>", nullptr},
        {"1.2.3.4/../x", nullptr},
        {"", nullptr},
    };
    for (const AddressCase& c : cases) {
        testing::RemoteTestWorld world;
        world.Serve(kAddressPath, std::string(c.reply));
        world.Boot();
        world.Run(1.0);
        const std::vector<std::string> asked = world.Asked();
        int geo = 0;
        for (const std::string& url : asked)
            if (url.find("/net/geo/") != std::string::npos) ++geo;
        EXPECT_EQ(geo, c.geoPath ? 1 : 0) << c.reply;
        if (c.geoPath) {
            EXPECT_TRUE(world.WasAsked(c.geoPath)) << c.reply;
        }
    }
}

// The address is checked as a C string: a literal followed by a NUL and more passed as a whole.
// (The web layer refuses such an address too, but the reply is not an IP literal.)
TEST(PlayerDawlaGetterTest, APublicAddressIsTheTrimmedLiteralAndNothingMore) {
    const struct {
        std::string_view reply;
        std::optional<std::string> address;
    } cases[] = {
        {" 203.0.113.7\r\n", "203.0.113.7"},
        {"2001:db8::1", "2001:db8::1"},
        {"1.2.3.4\0/../x"sv, std::nullopt},
        {"8::7f\0\0\0\0\x07\n"sv, std::nullopt},
        {"1.2.3.4\0"sv, std::nullopt},
        {"1.2.3.4 5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerDawlaGetter::PublicAddressFrom(c.reply), c.address)
            << ::testing::PrintToString(std::string(c.reply));
}

struct GeoCase {
    const char* reply;  // null: the service answers 404
    const char* codeForThisRun;
    const char* storedAfter;
};

TEST(PlayerDawlaGetterTest, TheReplyDecidesTheCodeAndWhatIsStored) {
    const GeoCase cases[] = {
        {"{\"countryCode\":\"FR\",\"country\":\"France\"}", "FR", "FR"},
        {"{\"country\":\"Nowhere\"}", "", ""},
        {nullptr, "DE", "DE"},   // an error keeps the stored code
        {"not json", "", "DE"},  // empty for this run; the store keeps the old code
        {"[\"FR\"]", "", "DE"},
    };
    for (const GeoCase& c : cases) {
        testing::RemoteTestWorld world;
        world.app.prefs().SetString(PlayerDawlaGetter::kLastCodePrefKey, "DE");
        world.Serve(kAddressPath, "203.0.113.7");
        if (c.reply) world.Serve("/net/geo/203.0.113.7/json/", c.reply);
        world.Boot();
        // The stored code is there at once, before any reply.
        ASSERT_NE(PlayerDawlaGetter::Instance(world.app), nullptr);
        EXPECT_EQ(PlayerDawlaGetter::Instance(world.app)->detectedDawlaCode.value_or("?"), "DE");
        world.Run(1.0);
        PlayerDawlaGetter* getter = PlayerDawlaGetter::Instance(world.app);
        EXPECT_EQ(getter->detectedDawlaCode.value_or("?"), c.codeForThisRun)
            << (c.reply ? c.reply : "404");
        EXPECT_EQ(world.app.prefs().GetString(PlayerDawlaGetter::kLastCodePrefKey), c.storedAfter)
            << (c.reply ? c.reply : "404");
    }
}

TEST(PlayerDawlaGetterTest, OfflineThroughoutTheCodeStaysAbsentAndNothingIsAsked) {
    testing::RemoteTestWorld world;
    world.app.settings().SetReachable(false);
    world.Boot();
    world.Run(5.0);
    EXPECT_FALSE(PlayerDawlaGetter::Instance(world.app)->detectedDawlaCode.has_value());
    EXPECT_TRUE(world.Asked().empty());
}

}  // namespace
}  // namespace wendrimar
