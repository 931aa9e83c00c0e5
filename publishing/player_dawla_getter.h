#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/objects/component.h"
#include "engine/time/routine.h"
#include "publishing/ip_country_record.h"

namespace engine {
class Application;
}

namespace wendrimar {

// Finds the player's country from the device's public address once per run and remembers the
// last code, so the metadata fetcher can pick a country's own document. Until a reply arrives the
// code stored by an earlier run stands.
//
// The public address comes from a service whose whole reply is the address; it must be an IPv4
// or IPv6 literal before it becomes part of the geolocation address, or the lookup ends.
//
// A persistent single instance, started in the first scene.
class PlayerDawlaGetter : public engine::Component {
public:
    static constexpr const char* kLastCodePrefKey = "PlayerPrefLastDawiilaCode";
    // After the run's remote origin.
    static constexpr const char* kPublicAddressPath = "/net/address.txt";
    static constexpr const char* kGeolocationPath = "/net/geo/";

    std::optional<std::string> detectedDawlaCode;

    static PlayerDawlaGetter* Instance(engine::Application& app);
    static IpCountryRecord ParseIpCountryReply(std::string_view text) {
        return wendrimar::ParseIpCountryReply(text);
    }
    // The reply of the public-address service, trimmed, when it is an IP literal.
    static std::optional<std::string> PublicAddressFrom(std::string_view reply);

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine LookUpCountryRoutine();

    bool lookUpStarted_ = false;
};

}  // namespace wendrimar
