// Looking for things the way a player does, rather than by a list written for one run: the nearest
// of the objects a pattern names, and what the monster is up to before the player leaves cover.
#include <limits>

#include "app/monster_watch.h"
#include "app/object_pattern.h"
#include "app/script_runner.h"
#include "app/script_runner_support.h"
#include "engine/files/number_format.h"
#include "engine/objects/game_object.h"
#include "gameplay/player_move_controller.h"
#include "sdk/simulated_mediation_sdk.h"

namespace wendrimar {

using script_support::Number;

namespace {

constexpr std::string_view kNearest = "nearest";
// How close the way must end to an object for the player to reach it: his use ray is longer.
constexpr float kWithinReach = 1.0f;

float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
    engine::Vector3 d = b - a;
    d.y = 0.0f;
    return d.magnitude();
}

std::string FitsSeconds(const std::string& word) {
    auto seconds = Number(word);
    if (!seconds || *seconds <= 0) return "\"" + word + "\" is not a number of seconds";
    return {};
}

}  // namespace

bool ScriptRunner::NamesNearest(const Args& args) { return args.size() > 1 && args[0] == kNearest; }

std::string ScriptRunner::FitsWalkTo(const Args& args) {
    if (args[0] == kNearest && args.size() == 1) return "expected \"walk-to nearest PATTERN [TIMEOUT]\"";
    if (!NamesNearest(args) && args.size() > 2) return "expected \"walk-to OBJECT [TIMEOUT]\"";
    const std::size_t timeoutAt = NamesNearest(args) ? 2 : 1;
    return args.size() > timeoutAt ? FitsSeconds(args[timeoutAt]) : std::string();
}

std::string ScriptRunner::FitsLookAt(const Args& args) {
    if (args[0] == kNearest && args.size() != 2) return "expected \"look-at nearest PATTERN\"";
    if (args[0] != kNearest && args.size() != 1) return "expected \"look-at OBJECT\"";
    return {};
}

// The object picked stays the target while it is there; when it goes (picked up, a scene load)
// the nearest one left is picked afresh.
std::optional<engine::Vector3> ScriptRunner::NearestTarget(const std::string& pattern, engine::Vector3 from,
                                                           bool alongTheWay) {
    if (engine::GameObject* go = picked_.Get(); go != nullptr && go->activeInHierarchy() && !go->IsDestroying())
        return go->transform().position();
    picked_ = {};
    route_.clear();
    float best = std::numeric_limits<float>::infinity();
    engine::GameObject* nearest = nullptr;
    for (engine::GameObject* go : ObjectPattern(pattern).FindAll(app_)) {
        const engine::Vector3 at = go->transform().position();
        float length = engine::Vector3::Distance(from, at);
        if (alongTheWay && pathFinder) {
            std::vector<engine::Vector3> way = pathFinder(from, at);
            if (way.empty() || FlatDistance(way.back(), at) > kWithinReach) continue;
            length = 0.0f;
            engine::Vector3 corner = from;
            for (const engine::Vector3& next : way) {
                length += FlatDistance(corner, next);
                corner = next;
            }
        }
        if (length < best) {
            best = length;
            nearest = go;
        }
    }
    if (nearest == nullptr) return std::nullopt;
    picked_ = engine::Ref<engine::GameObject>(nearest);
    return nearest->transform().position();
}

// -----------------------------------------------------------------------------------------------
// The monster, watched from cover

std::string ScriptRunner::FitsFar(const Args& args) {
    if (args.size() == 3 || (args.size() == 4 && args[2] != "from"))
        return "expected \"expect far OBJECT METRES [from PLACE]\"";
    auto metres = Number(args[1]);
    if (!metres || *metres < 0) return "\"" + args[1] + "\" is not a distance in metres";
    return {};
}

// A place: the object a path names, or of the objects a pattern names the one nearest along the
// player's way, the one `walk-to nearest` would pick now (without picking it for the command under
// way); none when there is no such object. `named` says which.
std::optional<engine::Vector3> ScriptRunner::Place(const std::string& place, engine::Vector3 from,
                                                   std::string& named) {
    if (place.find_first_of("*?") == std::string::npos) {
        named = "\"" + place + "\"";
        return TargetPosition(place);
    }
    engine::Ref<engine::GameObject> kept = picked_;
    std::vector<engine::Vector3> keptRoute = route_;
    picked_ = {};
    auto at = NearestTarget(place, from, true);
    named = picked_ ? "\"" + picked_->Path() + "\"" : "\"" + place + "\"";
    picked_ = kept;
    route_ = keptRoute;
    return at;
}

// `expect far OBJECT METRES [from PLACE]`: the object stands at least that far across the floor
// from the player, or from the place.
ScriptRunner::Finding ScriptRunner::ExpectFar(std::string_view, const Args& a) {
    PlayerMoveController* player = PlayerMoveController::Instance(app_);
    if (player == nullptr) return "there is no player in this scene";
    auto at = TargetPosition(a[0]);
    if (!at) return "no active object \"" + a[0] + "\"";
    engine::Vector3 from = player->transform().position();
    std::string place = "the player";
    if (a.size() > 3) {
        auto nearest = Place(a[3], from, place);
        if (!nearest) return "no active object within reach matches \"" + a[3] + "\"";
        from = *nearest;
    }
    const float metres = static_cast<float>(Number(a[1]).value_or(0.0));
    const float distance = FlatDistance(from, *at);
    if (distance >= metres) return {};
    return "\"" + a[0] + "\" is " + engine::FormatFloat(distance) + " m from " + place;
}

// `expect no-ad`: no full-screen ad of the ad network stands over the game, so a use goes through.
// The network shows one before a use when it is due, a while after the last, so that which use
// it comes before depends on how long the run took: a player waits it out.
ScriptRunner::Finding ScriptRunner::ExpectNoAd(std::string_view, const Args&) {
    if (!AdOnScreen()) return {};
    return "a full-screen ad is on screen";
}

bool ScriptRunner::AdOnScreen() const {
    const auto* network = dynamic_cast<const sdk::SimulatedMediationSdk*>(sdk::MediationSdk::Installed(app_));
    return network != nullptr && network->IsShowing();
}

// `expect calm MONSTER`: the monster is not after the player.
ScriptRunner::Finding ScriptRunner::ExpectCalm(std::string_view, const Args& a) {
    auto monster = MonsterWatch::At(app_, a[0]);
    if (!monster) return "no active monster \"" + a[0] + "\"";
    if (monster->IsCalm()) return {};
    return "\"" + a[0] + "\" is " + monster->Doing();
}

// `expect unseen MONSTER PLACE`: the monster could not see the place (as for `expect far ... from`).
ScriptRunner::Finding ScriptRunner::ExpectUnseen(std::string_view, const Args& a) {
    auto monster = MonsterWatch::At(app_, a[0]);
    if (!monster) return "no active monster \"" + a[0] + "\"";
    PlayerMoveController* player = PlayerMoveController::Instance(app_);
    if (player == nullptr) return "there is no player in this scene";
    std::string place;
    auto at = Place(a[1], player->transform().position(), place);
    if (!at) return "no active object within reach matches \"" + a[1] + "\"";
    if (!monster->CouldSee(*at)) return {};
    return "\"" + a[0] + "\" could see " + place;
}

}  // namespace wendrimar
