/*
 * Adds tutorial, scare and refill objects to a hotel whose rooms already stand, and connects them
 * to what those rooms hold. Build goes ahead only with enough room managers, then runs one helper
 * per job, several of which look rooms up by number through Room. The screech canvas has to come
 * before the shelves, which copy its references. Later steps search the rooms for tips, closets
 * and ambush monsters, so these must be in place before Build runs. The refill panels come last
 * and need the run manager and its button rig.
 */
#include "content/hotel_wiring.h"

#include <string>

#include "content/world_item_templates.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/room_manager.h"
#include "interaction/hide_in_closet_controller.h"
#include "interaction/infected_shelf.h"
#include "interaction/make_player_slide.h"
#include "interaction/rotating_door.h"
#include "interaction/sprite_shaker.h"
#include "interaction/translating_door.h"
#include "monsters/ambush_monster_controller.h"
#include "shared/mobile_rig_btns_refs.h"
#include "ui/refill_flashlight_panel.h"
#include "ui/refill_lighter_panel.h"
#include "ui/sprites_randomizer.h"
#include "ui/tuto_hint_controller.h"
#include "ui/tuto_tips_ui_manager.h"

namespace wendrimar {

namespace {

using engine::Application;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

constexpr float kH = HotelLayout::kWallHeight;

// The tips, one of which shows each time a tip door is used.
const std::vector<std::string> kTips = {
    "Hide in a closet as soon as the lights start to flicker.",
    "Coins from the shelves buy a new charge for your lights.",
    "A locked door opens with a key hidden somewhere in its room.",
    "The magic wand keeps the monsters away for a few seconds.",
};

// A sign's text goes to the room with this number; Build's room count check has to cover it, as
// Room turns it straight into an index.
struct SignText {
    int room;
    const char* text;
};
constexpr SignText kSignTexts[] = {
    {1, "Walk up to the door and tap USE to open it"},
    {5, "Checkpoints: a run starts over here after a game over"},
};

// Both members refer to objects owned elsewhere, so a RoomAt is for use during the build and must
// not outlive the hotel's placements or managers.
struct RoomAt {
    const RoomPlacement& place;
    RoomManager& manager;
    Transform* root() const { return &manager.transform(); }
};

// Numbers start at 1, so room 7 is index 6. The caller guarantees that the number lies within both
// vectors and that the manager there is not null, since the result holds plain references.
RoomAt Room(const HotelWiring::Hotel& hotel, int number) {
    const auto i = static_cast<std::size_t>(number - 1);
    return {hotel.rooms[i], *hotel.managers[i].Get()};
}

// A null parent makes a top-level object, as for the screech canvas. An object created hidden can
// still be given components and children through the returned reference.
GameObject& Child(Application& app, Transform* parent, const std::string& name, bool shown = true) {
    GameObject& go = app.CreateGameObject(name, parent);
    go.SetActive(shown);
    return go;
}

void BuildTips(Application& app, const HotelWiring::Hotel& hotel) {
    GameObject& canvasObj = app.CreateGameObject("TipsCanvas");
    auto& canvas = canvasObj.AddComponent<engine::Canvas>();
    // Only the panel is hidden. The tips manager sits on the canvas object, which stays active, so
    // it is not switched off along with the panel it shows.
    GameObject& panel = Child(app, &canvasObj.transform(), "TipPanel", false);
    auto& text = Child(app, &panel.transform(), "TipText").AddComponent<engine::Text>();
    GameObject& bar = Child(app, &panel.transform(), "FillBar");
    bar.AddComponent<engine::Image>();
    auto& animator = bar.AddComponent<engine::Animator>();
    // The parameter names come from TutoTipsUIManager, which is handed this animator below, so
    // both sides use the same strings. The speed starts at 1, which leaves the fill at its own
    // length of one second.
    animator.AddParameter(TutoTipsUIManager::kAnimSpeedParameter,
                          engine::AnimatorParameterType::Float, 1.0f);
    animator.AddParameter(TutoTipsUIManager::kStartFillingParameter,
                          engine::AnimatorParameterType::Bool);
    // A one-second fill: "AnimSpeed" stretches it over the tip's delay.
    animator.AddState({"FillingUp", 1.0f, TutoTipsUIManager::kStartFillingParameter, {}});

    GameObject& picture = Child(app, &panel.transform(), "TipPicture");
    auto& image = picture.AddComponent<engine::Image>();
    auto& randomizer = picture.AddComponent<SpritesRandomizer>();
    randomizer._imageToRandomize = Ref<engine::Image>(image);
    randomizer._spritesList = {engine::MakeSprite("Tip Closet"), engine::MakeSprite("Tip Coin"),
                               engine::MakeSprite("Tip Key"), engine::MakeSprite("Tip Wand")};

    auto& tips = canvasObj.AddComponent<TutoTipsUIManager>();
    tips._tipsUiCanvas = Ref<engine::Canvas>(canvas);
    tips._contentPanelObj = Ref<GameObject>(panel);
    tips._tipContentTextSpot = Ref<engine::Text>(text);
    tips._fillingImgAnimator = Ref<engine::Animator>(animator);
    tips._tipsList = kTips;

    // A listed room whose exit door is missing or is not a RotatingDoor is passed over, and no tip
    // is set for it.
    for (int number : HotelWiring::kTipDoorRooms)
        if (RotatingDoor* door = Room(hotel, number).manager.RoomExitDoor().As<RotatingDoor>())
            door->_showTipUiOnDoorOpen = true;
}

// A world-space hint that turns to the player, and the control that dismisses it.
TutoHintController& Hint(Application& app, GameObject& sign) {
    // The close button is bound to the hint on this same object, so each sign or tip is dismissed
    // on its own. Both the signs and the pick-up tips come through here.
    auto& hint = sign.AddComponent<TutoHintController>();
    GameObject& close = Child(app, &sign.transform(), "CloseBtn");
    close.AddComponent<engine::Image>();
    close.AddComponent<engine::Button>().onClick.AddListener(
        hint, &TutoHintController::DisableTutorialCanvas);
    return hint;
}

void BuildSigns(Application& app, const HotelWiring::Hotel& hotel) {
    for (const SignText& s : kSignTexts) {
        RoomAt room = Room(hotel, s.room);
        GameObject& sign = Child(app, room.root(), "Tutorial Sign");
        // Halfway along the room and 0.8 in from the right wall: a room 6 wide and 10 deep gives u
        // 2.2, v 5.
        sign.transform().SetPosition(
            room.place.At(room.place.plan.width / 2 - 0.8f, 1.8f, room.place.plan.depth / 2));
        sign.AddComponent<engine::Text>().SetText(s.text);
        Hint(app, sign);
    }
}

// Builds the trigger, the two points that guide the player, and the furniture that moves along.
// All of it hangs from the room's object, and the MakePlayerSlide component on the trigger ties it
// together.
void BuildSlide(Application& app, const RoomAt& room) {
    const float w = room.place.plan.width;
    const float d = room.place.plan.depth;
    GameObject& volume = Child(app, room.root(), "Slide Trigger");
    // The box is 0.6 thick and centred 0.5 before the mark, so it reaches from 0.8 to 0.2 short of
    // it. A player coming from the entry meets the trigger before the mark.
    volume.transform().SetPosition(
        room.place.At(0.0f, kH / 2, HotelWiring::kSlideMarkDepth - 0.5f));
    // Turns the box with the room. Without this, the width set below would run along the room
    // instead of across it wherever the room is turned a quarter from the world's axes.
    volume.transform().SetRotation(engine::Quaternion::LookRotation(room.place.forward));
    auto& box = volume.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    // Leaves 0.15 free at each side wall and, centred at half the wall height, fills the room from
    // floor to ceiling, so there is no way round it.
    box.SetSize({w - 0.3f, kH, 0.6f});
    auto& slide = volume.AddComponent<MakePlayerSlide>();

    GameObject& mark = Child(app, room.root(), "Slide Mark");
    mark.transform().SetPosition(room.place.At(0.0f, 0.05f, HotelWiring::kSlideMarkDepth));
    GameObject& facing = Child(app, room.root(), "Slide Facing");
    // On the room's centre line like the mark, at the far wall, so a player on the mark who turns
    // to it looks straight down the room.
    facing.transform().SetPosition(room.place.At(0.0f, 1.5f, d));
    slide._playerPosOne = Ref<Transform>(mark.transform());
    slide._playerOrientateOne = Ref<Transform>(facing.transform());

    // The chairs and the table along the left wall slide with the player.
    GameObject& furniture = Child(app, room.root(), "Sliding Furniture");
    furniture.transform().SetPosition(room.place.At(-w / 2 + 0.7f, 0.0f, d / 2));
    auto& animator = furniture.AddComponent<engine::Animator>();
    animator.AddParameter("Animate", engine::AnimatorParameterType::Bool);
    // The 1.2 seconds equal the length of the sound clip below; change both together to keep the
    // movement and the noise in step.
    animator.AddState({"Slide", 1.2f, "Animate", {}});
    auto& sfx = furniture.AddComponent<engine::AudioSource>();
    sfx.SetPlayOnAwake(false);
    sfx.SetSpatialBlend(1.0f);
    sfx.SetClip(engine::AudioClip("Furniture Slide", 1.2f));
    slide._furnituresAnimator = Ref<engine::Animator>(animator);
    slide._furnituresSlideSfxPlayer = Ref<engine::AudioSource>(sfx);
    // The component listens to its own start event, so the furniture moves with the slide and no
    // other object has to start it. The animator and the sound are set before this.
    slide._onPlayerStartSlideEvent.AddListener(slide, &MakePlayerSlide::AnimateFurnitures);
}

// The full-screen scare the infected shelves share, hidden until a shelf screams.
struct Screech {
    Ref<GameObject> canvas;
    Ref<GameObject> background;
};

// Called once by Build. The returned references go to each infected shelf, so they all share a
// single picture however many rooms have one.
Screech BuildScreechCanvas(Application& app) {
    // Only the canvas object starts inactive; its children are active in themselves, so switching
    // the canvas on is enough to bring up both.
    GameObject& canvasObj = Child(app, nullptr, "ScreechCanvas", false);
    canvasObj.AddComponent<engine::Canvas>().SetSortingOrder(HotelWiring::kScreechCanvasOrder);
    GameObject& background = Child(app, &canvasObj.transform(), "Background");
    background.AddComponent<engine::Image>().SetColor(engine::Color::black());
    GameObject& picture = Child(app, &canvasObj.transform(), "ScreechPicture");
    picture.AddComponent<engine::Image>().SetSprite(
        engine::MakeSprite("Screeching Face", 1080, 1080));
    picture.AddComponent<SpriteShaker>();
    return {Ref<GameObject>(canvasObj), Ref<GameObject>(background)};
}

// Against the left wall past the middle of the room: the infected shelf, and a clean one beside
// it, further in, that only slides. Each has a spot in front of it where a player stands.
void BuildShelves(Application& app, const RoomAt& room, const Screech& screech) {
    const RoomPlacement& p = room.place;
    // A room 6 wide gives u -2.75, and the spot, 1.275 further in, is at u -1.475. The two shelves
    // stand 1.0 apart along the wall.
    const float wallU = -p.plan.width / 2 + 0.25f;
    const Vector3 facing = p.right();                // away from the left wall
    constexpr float kReach = 0.225f + 0.35f + 0.7f;  // cabinet, open drawer, standing room
    struct ShelfAt {
        const char* name;
        float v;
    };
    for (const ShelfAt s : {ShelfAt{"Infected Shelf", 4.2f}, ShelfAt{"Clean Shelf", 5.2f}}) {
        const Vector3 at = p.At(wallU, 0.0f, s.v);
        TranslatingDoor& drawer =
            WorldItemTemplates::Shelf(app, room.root(), s.name, at, facing, false);
        Child(app, room.root(), std::string(s.name) + " Spot")
            .transform()
            .SetPosition(at + facing * kReach);
        // Shelf returns the drawer, and its parent is the cabinet. The component and the scream go
        // on the cabinet, which stays put while the drawer slides.
        GameObject& cabinet = drawer.transform().parent()->gameObject();
        auto& shelf = cabinet.AddComponent<InfectedShelf>();
        // The first letter of the name decides: "Infected Shelf" screams, "Clean Shelf" does not.
        // Renaming a shelf in the list above can therefore change which one is infected.
        shelf._shelfIsInfected = s.name[0] == 'I';
        // The clean shelf keeps the component with its flag off, but gets no sound, no canvas and
        // no listener.
        if (!shelf._shelfIsInfected) continue;
        auto& scream = cabinet.AddComponent<engine::AudioSource>();
        scream.SetPlayOnAwake(false);
        scream.SetClip(engine::AudioClip("Shelf Scream", HotelWiring::kScreamSeconds));
        shelf._horrorScreechCanvasObj = screech.canvas;
        shelf._bgPanelObj = screech.background;
        shelf._horrorSfxPlayer = Ref<engine::AudioSource>(scream);
        // It screams every time it is opened.
        drawer._triggerOpenEventOnlyOne = false;
        // Added last, once the canvas, background and sound that belong to the scare are set on
        // the shelf.
        drawer._onOpenStartedEventCallback.AddListener(shelf, &InfectedShelf::OnShelfOpenedEvent);
    }
}

// Leaves the click unconnected; callers add their own listener to the returned button.
engine::Button& PanelButton(Application& app, Transform* panel, const char* name) {
    GameObject& go = Child(app, panel, name);
    go.AddComponent<engine::Image>();
    return go.AddComponent<engine::Button>();
}

// The refill panels' offers, on the panel objects the light buttons open.
template <class Panel>
void BuildRefillPanel(Application& app, const Ref<GameObject>& panelObj, const char* title) {
    // Does nothing without a panel object, or when a refill panel is already on it, so a repeated
    // call does not add a second set of buttons. The lookup is by the base class that both panel
    // kinds share.
    GameObject* go = panelObj.Get();
    if (go == nullptr || go->GetComponent<RefillLightPanel>() != nullptr) return;
    Transform* t = &go->transform();
    Child(app, t, "Title").AddComponent<engine::Text>().SetText(title);
    auto& panel = go->AddComponent<Panel>();
    // The click handlers belong to RefillLightPanel, so the listeners are bound through the base.
    // A type used for Panel must derive from it and have the three reference members set below.
    RefillLightPanel& base = panel;
    PanelButton(app, t, "WatchVideoBtn")
        .onClick.AddListener(base, &RefillLightPanel::OnRefillWithRewardedVideoBtnClick);
    engine::Button& coins = PanelButton(app, t, "RefillWithCoinsBtn");
    coins.onClick.AddListener(base, &RefillLightPanel::OnRefillWithCoinsBtnClick);
    // The price is fixed text and is not read from the panel, so it has to be kept equal to what
    // the coin refill takes.
    Child(app, &coins.transform(), "Price").AddComponent<engine::Text>().SetText("10");
    GameObject& mask = Child(app, t, "CoinsMask");
    mask.AddComponent<engine::Image>();
    engine::Button& noThanks = PanelButton(app, t, "NoThanksBtn");
    noThanks.onClick.AddListener(base, &RefillLightPanel::OnNoThanksBtnClicked);
    // Hidden from the start; the panel gets a reference to it below, through which it can be
    // shown.
    noThanks.gameObject().SetActive(false);
    panel._noThanksBtn = Ref<engine::Button>(noThanks);
    panel._refillWithCoinsBtn = Ref<engine::Button>(coins);
    panel._refillWithCoinsMask = Ref<GameObject>(mask);
}

// The pick-ups' hints turn to the player too, with their own dismiss control.
void HintThePickUps(Application& app, const HotelWiring::Hotel& hotel) {
    for (const auto& managerRef : hotel.managers) {
        RoomManager* room = managerRef.Get();
        if (room == nullptr) continue;
        // Goes through a copy of the child list, so the loop does not depend on the live one while
        // Hint creates objects. Only direct children of the room are looked at.
        for (Transform* child : std::vector<Transform*>(room->transform().children())) {
            const std::string& name = child->gameObject().name();
            // The length test comes first because size() - 4 would wrap round for shorter names.
            // "Flashlight Tip" matches; "Tutorial Sign" does not, and BuildSigns has already given
            // that one its hint.
            const bool isTip = name.size() > 4 && name.compare(name.size() - 4, 4, " Tip") == 0;
            if (isTip && child->gameObject().GetComponent<TutoHintController>() == nullptr)
                Hint(app, child->gameObject());
        }
    }
}

// The closets of a room hide the player from the ambush monsters of that room, and in room 7
// hiding is what lets the lesson's monster go.
void WireHidingSpots(const HotelWiring::Hotel& hotel) {
    for (const auto& managerRef : hotel.managers) {
        RoomManager* room = managerRef.Get();
        if (room == nullptr) continue;
        // Collected once per room and used twice, for the monsters and for the lesson. A room
        // without closets has nothing to connect and is skipped.
        const auto closets = room->gameObject().GetComponentsInChildren<HideInClosetController>(true);
        if (closets.empty()) continue;
        // Each monster in the room gets each of its closets. The lists are filled only now, so a
        // closet or monster added to the room later is not connected.
        for (AmbushMonsterController* monster : room->gameObject().GetComponentsInChildren<AmbushMonsterController>(true))
            for (HideInClosetController* closet : closets) monster->_potentialHideClosets.emplace_back(*closet);
        // Comes after the monsters are wired, so the lesson room gets both. A null run manager
        // drops only the lesson's step, and hiding in either of that room's closets triggers it.
        if (room->RoomNumber() != HotelWiring::kHidingLessonRoom || hotel.manager == nullptr) continue;
        for (HideInClosetController* closet : closets)
            closet->_afterPlayerInCallback.AddListener(*hotel.manager, &GameplayManager::TriggerRoomSevenTutoStepTwo);
    }
}

}  // namespace

void HotelWiring::Build(Application& app, const Hotel& hotel) {
    // All or nothing: with fewer managers than the hotel has rooms, such as in a smaller scene,
    // not even the tips are built. It also keeps the room numbers used below within the managers'
    // vector.
    if (hotel.managers.size() < static_cast<std::size_t>(HotelLayout::kRoomCount)) return;
    BuildTips(app, hotel);
    BuildSigns(app, hotel);
    for (int number : kSlideRooms) BuildSlide(app, Room(hotel, number));
    const Screech screech = BuildScreechCanvas(app);
    for (int number : kInfectedShelfRooms) BuildShelves(app, Room(hotel, number), screech);
    HintThePickUps(app, hotel);
    WireHidingSpots(hotel);
    // Without a run manager or a button rig only the refill panels are left out; the steps above
    // are already done by then.
    if (hotel.manager != nullptr)
        if (MobileRigBtnsRefs* rig = hotel.manager->_mobileRigBtnsRefs.Get()) {
            BuildRefillPanel<RefillFlashlightPanel>(app, rig->_refillFlashlightPanel,
                                                    "Refill your flashlight");
            BuildRefillPanel<RefillLighterPanel>(app, rig->_refillLighterPanel,
                                                 "Refill your lighter");
        }
}

}  // namespace wendrimar
