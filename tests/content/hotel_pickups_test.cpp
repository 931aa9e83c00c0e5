// What the hotel's rooms hold for the player, checked on the real "Gameplay" scene.
#include "content/hotel_pickups.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "content/player_template.h"
#include "content/scene_catalog.h"
#include "engine/maths/bounds.h"
#include "engine/objects/application.h"
#include "engine/objects/scene_manager.h"
#include "engine/objects/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/room_manager.h"
#include "interaction/door_lock.h"
#include "interaction/hide_in_closet_controller.h"
#include "interaction/interact_controller.h"
#include "interaction/pickable_flashlight.h"
#include "interaction/pickable_gold_coin.h"
#include "interaction/pickable_key.h"
#include "interaction/pickable_lighter.h"
#include "interaction/rotating_door.h"
#include "interaction/shelf_coin_spawner.h"
#include "interaction/translating_door.h"
#include "shared/layers.h"

namespace wendrimar {
namespace {

// Loads the gameplay scene and runs two frames before a test looks at it. The manager is fetched
// anew on each call instead of being stored.
struct Hotel {
    engine::Application app;
    Hotel() {
        SceneCatalog::RegisterAll(app);
        app.scenes().LoadScene(kGameplaySceneName);
        app.RunFrame(1.0 / 60.0);
        app.RunFrame(1.0 / 60.0);
    }
    GameplayManager& manager() { return *GameplayManager::Instance(app); }
    template <class T>
    std::vector<T*> All() {
        // Inactive objects are included, so pick-ups in rooms that are switched off are counted
        // too.
        return app.FindObjectsOfType<T>(true);
    }
    // Gives the number of the room an object lies under, however deep, or 0 when no room is above
    // it. Inactive parents count as well.
    static int RoomOf(const engine::Component& c) {
        const RoomManager* room = c.gameObject().GetComponentInParent<RoomManager>(true);
        return room != nullptr ? room->_roomNumber : 0;
    }
};

// Works in two passes: the first maps each key id to its room, the second looks up every key lock
// in that map and compares the rooms.
TEST(HotelPickupsTest, EveryLockHasItsOwnKeyInItsOwnRoom) {
    Hotel hotel;
    std::map<std::string, int> keyRooms;
    for (PickableKey* key : hotel.All<PickableKey>()) {
        const std::string& id = key->_keyItemData->itemUniqueID;
        // emplace refuses an id it already holds, so second is false for a repeated key and the
        // first key's room stays in the map.
        EXPECT_TRUE(keyRooms.emplace(id, Hotel::RoomOf(*key)).second) << "two keys " << id;
    }
    std::set<std::string> lockIds;
    int keyLocks = 0;
    for (DoorLock* lock : hotel.All<DoorLock>()) {
        const int room = Hotel::RoomOf(*lock);
        SCOPED_TRACE("room " + std::to_string(room));
        EXPECT_EQ(lock->gameObject().GetComponentInParent<RotatingDoor>(true),
                  hotel.manager()._allRoomsManagers[room - 1]->RoomExitDoor().As<RotatingDoor>())
            << "on the room's exit door";
        // Locks that only the lever opens have no key to look for, but their place on the exit
        // door has already been checked above.
        if (lock->_unlockableByLevierOnly) continue;
        ++keyLocks;
        // Two locks may not share an id, even in different rooms.
        EXPECT_TRUE(lockIds.insert(lock->_keyIDToUnlock).second) << "a kept key would open it";
        auto key = keyRooms.find(lock->_keyIDToUnlock);
        // This must stop the test, since the next line reads through the iterator.
        ASSERT_NE(key, keyRooms.end()) << lock->_keyIDToUnlock << " has no key";
        EXPECT_EQ(key->second, room) << "keys are not kept across loads";
    }
    // A lower bound keeps the loop from passing simply because the scene held few locks or none.
    EXPECT_GE(keyLocks, 10);
    EXPECT_TRUE(lockIds.count("goldKey1"));
}

TEST(HotelPickupsTest, TheLightPickUpsAreListedWithIdsOfTheirOwn) {
    Hotel hotel;
    // Flashlights and lighters share one set, so an id used once by each kind is caught as well as
    // a repeat within a kind.
    std::set<std::string> ids;
    for (PickableFlashlight* f : hotel.All<PickableFlashlight>())
        EXPECT_TRUE(ids.insert(f->_itemUniqueID).second);
    for (PickableLighter* l : hotel.All<PickableLighter>())
        EXPECT_TRUE(ids.insert(l->_itemUniqueID).second);
    EXPECT_EQ(hotel.manager()._allGameFlashlights.size(), hotel.All<PickableFlashlight>().size());
    EXPECT_EQ(hotel.manager()._allGameLighters.size(), hotel.All<PickableLighter>().size());
    // Without these two checks, an empty manager list would match a scene with no lights, 0
    // against 0, and pass.
    EXPECT_FALSE(hotel.manager()._allGameFlashlights.empty());
    EXPECT_FALSE(hotel.manager()._allGameLighters.empty());
}

TEST(HotelPickupsTest, TenCoinsOrMoreLieAboutByRoomTwentyThePriceOfARefill) {
    Hotel hotel;
    // Each comparison adds 1 or 0. A shelf spawner counts as a single coin, so six loose coins and
    // four shelves reach the ten.
    int coins = 0;
    for (PickableGoldCoin* coin : hotel.All<PickableGoldCoin>())
        coins += Hotel::RoomOf(*coin) <= 20;
    for (ShelfCoinSpawner* shelf : hotel.All<ShelfCoinSpawner>())
        coins += Hotel::RoomOf(*shelf) <= 20;
    EXPECT_GE(coins, 10);
}

TEST(HotelPickupsTest, TheDoorsOfTheScriptedSequencesCarryNoLock) {
    Hotel hotel;
    // The set holds five single rooms and two runs of eight, 36 to 43 and 86 to 93, which makes 21
    // rooms in all.
    std::set<int> scripted{7, 9, 16, 50, 51};
    for (int room = 36; room <= 43; ++room) scripted.insert(room);
    for (int room = 86; room <= 93; ++room) scripted.insert(room);
    for (DoorLock* lock : hotel.All<DoorLock>()) EXPECT_FALSE(scripted.count(Hotel::RoomOf(*lock)));
}

// Casts two rays per closet: one from the hiding player's position towards the doors, and one down
// onto the spot in front.
TEST(HotelPickupsTest, FromInsideAClosetTheLookRayFindsItsDoorsAndItsFrontIsOnTheFloor) {
    Hotel hotel;
    const auto closets = hotel.All<HideInClosetController>();
    ASSERT_FALSE(closets.empty());
    const engine::LayerMask usable = engine::LayerMask::FromLayers({layers::kInteractable});
    for (HideInClosetController* closet : closets) {
        SCOPED_TRACE(closet->gameObject().Path());
        RoomManager* room = closet->gameObject().GetComponentInParent<RoomManager>(true);
        // An inactive room offers nothing for a ray to hit, so it is switched on and given a frame
        // before the casts.
        room->gameObject().SetActive(true);
        hotel.app.RunFrame(1.0 / 60.0);

        const engine::Transform* parent = closet->transform().parent();
        // The hiding position and rotation are stored relative to the closet's parent, so both are
        // carried into world space through that parent and not through the closet.
        const engine::Vector3 inside = parent->TransformPoint(closet->_playerInsideLocalPos);
        const engine::Vector3 facing =
            parent->rotation() *
            (engine::Quaternion::Euler(closet->_playerInsideLocalRot) * engine::Vector3::forward());
        engine::RaycastHit hit;
        // The ray starts 1.5 above the hiding position. Its mask admits interactable objects only,
        // so other layers cannot block it.
        ASSERT_TRUE(hotel.app.physics().Raycast(inside + engine::Vector3{0, 1.5f, 0}, facing, hit,
                                                1.5f, usable));
        EXPECT_EQ(hit.gameObject(), &closet->gameObject());

        const engine::Vector3 front = closet->InFrontOfClosetTR()->position();
        // No mask this time: anything standing on the spot would be hit before the floor and fail
        // the layer check.
        ASSERT_TRUE(hotel.app.physics().Raycast(front + engine::Vector3{0, 0.5f, 0}, {0, -1, 0},
                                                hit, 1.0f));
        EXPECT_EQ(hit.gameObject()->layer(), layers::kGround);
        // The ray starts 0.5 above the mark, so a hit below 0.6 means the floor is less than 0.1
        // under it.
        EXPECT_LT(hit.distance, 0.6f);
    }
}

TEST(HotelPickupsTest, ALockStandsProudOfItsDoorSoTheLookRayMeetsItFirst) {
    Hotel hotel;
    const engine::LayerMask usable = engine::LayerMask::FromLayers({layers::kInteractable});
    for (DoorLock* lock : hotel.All<DoorLock>()) {
        SCOPED_TRACE(lock->gameObject().Path());
        lock->gameObject().GetComponentInParent<RoomManager>(true)->gameObject().SetActive(true);
        hotel.app.RunFrame(1.0 / 60.0);
        const engine::Transform& t = lock->transform();
        const engine::Vector3 towards = t.rotation() * engine::Vector3::forward();
        engine::RaycastHit hit;
        // The ray starts 1 unit in front of the lock and runs 1.5, ending 0.5 beyond it. If the
        // door surface stood nearer than the lock, the door would be the first hit.
        ASSERT_TRUE(
            hotel.app.physics().Raycast(t.position() - towards * 1.0f, towards, hit, 1.5f, usable));
        EXPECT_EQ(hit.gameObject(), &lock->gameObject());
    }
}

// A key waits in a drawer: while the drawer is shut no look from in front of the cabinet reaches
// the key, and once the drawer is open the key is in reach from where the player stands to use
// the drawer.
TEST(HotelPickupsTest, AKeyInADrawerIsInReachOnlyOnceItsDrawerIsOpen) {
    Hotel hotel;
    const InteractController* look = InteractController::Instance(hotel.app);
    ASSERT_NE(look, nullptr);
    // The mask comes from the player's own controller, so the test sees exactly the layers the
    // game's look ray sees.
    const engine::LayerMask usable = look->interactLayers;
    const auto keys = hotel.All<PickableKey>();
    ASSERT_GE(keys.size(), 10u);
    for (PickableKey* key : keys) {
        SCOPED_TRACE(key->gameObject().Path());
        RoomManager* room = key->gameObject().GetComponentInParent<RoomManager>(true);
        room->gameObject().SetActive(true);
        hotel.app.RunFrame(1.0 / 60.0);
        auto* drawer = key->gameObject().GetComponentInParent<TranslatingDoor>(true);
        ASSERT_NE(drawer, nullptr) << "every key lies in a drawer";
        // The drawer must start shut, or the first half of the test would prove nothing and the
        // interaction below would not be an opening.
        ASSERT_FALSE(drawer->DoorIsOpen());
        const engine::Transform* spot = room->transform().Find("Key Drawer Spot");
        ASSERT_NE(spot, nullptr);
        const engine::Vector3 eye = spot->position() + player_template::kCameraPosition;
        // True only when the key itself is the first thing hit. The direction is normalized, so
        // distance is the ray's length in world units, whatever the gap between the points.
        auto reaches = [&](engine::Vector3 from, engine::Vector3 to, float distance) {
            engine::RaycastHit hit;
            return hotel.app.physics().Raycast(from, (to - from).normalized(), hit, distance,
                                               usable) &&
                   hit.gameObject() == &key->gameObject();
        };

        // Eyes around the spot, standing and stooping, aimed at the key's middle and corners.
        const engine::Bounds box = key->_itemCollider->bounds();
        // Fractions of the half size: with an extent of 0.05, the targets lie at -0.04, 0 and
        // 0.04, just inside the box, so rays do not skim its edges.
        const float offsets[] = {-0.8f, 0.0f, 0.8f};
        int reached = 0;
        for (float dx : {-0.5f, 0.0f, 0.5f})
            for (float dy : {-0.4f, 0.0f, 0.3f})
                for (float dz : {-0.5f, 0.0f, 0.5f})
                    for (float sx : offsets)
                        for (float sy : offsets)
                            for (float sz : offsets) {
                                const engine::Vector3 corner{box.extents.x * sx,
                                                             box.extents.y * sy,
                                                             box.extents.z * sz};
                                // There are 27 eye positions and 27 targets, so 729 rays per key.
                                // At length 100 distance excuses nothing: the shut cabinet itself
                                // has to block every one.
                                reached += reaches(eye + engine::Vector3{dx, dy, dz},
                                                   box.center + corner, 100.0f);
                            }
        EXPECT_EQ(reached, 0) << "the key is in reach through its shut drawer";

        drawer->InteractWithObject();
        // Sixty frames are one second of game time, which the drawer needs to finish its movement.
        for (int i = 0; i < 60; ++i) hotel.app.RunFrame(1.0 / 60.0);
        ASSERT_TRUE(drawer->DoorIsOpen());
        // The key's position is read again because it has moved with the drawer. This time a
        // single look from the spot, at the player's real reach, must be enough.
        EXPECT_TRUE(reaches(eye, key->transform().position(), look->rayDistance));
    }
}

}  // namespace
}  // namespace wendrimar
