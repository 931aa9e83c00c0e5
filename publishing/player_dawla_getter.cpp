/*
 * Finds a country code with two web requests: the first reply gives the device's public address,
 * which is validated and then built into the path of the second. OnEnable starts the coroutine and
 * loads the code stored in preferences, which stands until a geolocation reply replaces it. A
 * lookup that ends before that reply leaves the loaded code alone.
 */
#include "publishing/player_dawla_getter.h"

#include <arpa/inet.h>

#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/single_instance.h"
#include "engine/web/web_client.h"
#include "startup/remote_origin.h"

namespace wendrimar {

PlayerDawlaGetter* PlayerDawlaGetter::Instance(engine::Application& app) {
    return engine::LiveInstance<PlayerDawlaGetter>(app);
}

std::optional<std::string> PlayerDawlaGetter::PublicAddressFrom(std::string_view reply) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!reply.empty() && isSpace(reply.front())) reply.remove_prefix(1);
    while (!reply.empty() && isSpace(reply.back())) reply.remove_suffix(1);
    // The literal is checked as a C string: a NUL would end it early and let the rest through.
    if (reply.find('\0') != std::string_view::npos) return std::nullopt;
    const std::string address(reply);
    // Sixteen bytes fit an IPv6 address, the larger of the two forms. The bytes are discarded;
    // only the verdict of inet_pton matters, and the trimmed text is what gets returned.
    unsigned char buffer[16];
    if (inet_pton(AF_INET, address.c_str(), buffer) == 1) return address;
    if (inet_pton(AF_INET6, address.c_str(), buffer) == 1) return address;
    return std::nullopt;
}

void PlayerDawlaGetter::Awake() {
    engine::RegisterInstance(*this, engine::InstancePolicy::kPersistentFirst);
}

void PlayerDawlaGetter::OnEnable() {
    // The flag is not cleared again, so disabling and re-enabling the component does not start a
    // second lookup.
    if (lookUpStarted_ || IsDestroying()) return;
    lookUpStarted_ = true;
    StartCoroutine(LookUpCountryRoutine());
    if (App().prefs().HasKey(kLastCodePrefKey))
        detectedDawlaCode = App().prefs().GetString(kLastCodePrefKey);
}

engine::Routine PlayerDawlaGetter::LookUpCountryRoutine() {
    // Polls once a second with no limit, so a run that starts offline still does its lookup when
    // the connection appears.
    while (!App().settings().IsReachable()) {
        co_await engine::WaitForSeconds(1.0);
    }
    std::string origin;
    try {
        origin = RemoteOrigin::Plain(App());
    } catch (const std::exception& e) {
        App().log().Error(std::string("The country lookup's origin does not decipher: ") +
                          e.what());
        co_return;
    }
    engine::WebRequestPtr addressRequest = App().web().Get(origin + kPublicAddressPath);
    co_await engine::WaitForWebRequest(addressRequest);
    if (!addressRequest->result().succeeded()) co_return;
    const std::optional<std::string> address = PublicAddressFrom(addressRequest->result().body);
    if (!address) {
        App().log().Warning("The public-address reply is not an IP address; no country lookup");
        co_return;
    }
    engine::WebRequestPtr geoRequest =
        App().web().Get(origin + kGeolocationPath + *address + "/json/");
    co_await engine::WaitForWebRequest(geoRequest);
    if (!geoRequest->result().succeeded()) co_return;
    try {
        const IpCountryRecord record = ParseIpCountryReply(geoRequest->result().body);
        // A record without a country code counts as a valid answer: the empty string replaces the
        // earlier code in memory and in preferences.
        detectedDawlaCode = record.countryCode.value_or("");
        App().prefs().SetString(kLastCodePrefKey, *detectedDawlaCode);
    } catch (const std::exception&) {
        // A reply that does not parse empties the code for this run only. The preference is not
        // written here, so the next run loads the earlier code again.
        detectedDawlaCode = std::string();
    }
}

}  // namespace wendrimar
