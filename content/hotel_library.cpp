/*
 * Furnishes the library room and wires its pieces to the run manager. Places are given in the
 * room's own u and v and turned into world points by RoomPlacement::At, so the furniture follows
 * the room. The file-local functions make the single pieces, and HotelLibrary::Build joins them in
 * order of need: hiding spots before the cubes placed on them, closets before the monster that
 * lists them, and both before the references given to R51RefsSetter. The challenge itself waits
 * for the entry trigger, whose listeners are added at the end.
 */
#include "content/hotel_library.h"

#include <array>
#include <string>
#include <vector>

#include "content/face_monster_template.h"
#include "content/hotel_layout.h"
#include "content/sound_table.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/animator.h"
#include "engine/scene/camera_brain.h"
#include "engine/scene/highlight_effect.h"
#include "engine/scene/particle_effect.h"
#include "engine/scene/renderer.h"
#include "engine/scene/virtual_camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameplay/big_library_set_pieces.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/progress_milestone_trigger.h"
#include "gameplay/room_manager.h"
#include "interaction/big_library_room.h"
#include "interaction/book_shelves.h"
#include "interaction/door_openerl_panel.h"
#include "interaction/hide_in_closet_controller.h"
#include "interaction/key_cube_color.h"
#include "interaction/key_cube_find_helper.h"
#include "interaction/pickable_key_cube.h"
#include "interaction/rotating_door.h"
#include "monsters/face_monster_ai_controller.h"
#include "shared/layers.h"
#include "shared/mobile_rig_btns_refs.h"
#include "ui/r51_refs_setter.h"

namespace wendrimar {

namespace {

using engine::Application;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// The room's plan, across (u) and along (v) from its entry doorway.
constexpr std::array<float, 2> kShelfColumnsU{-4.0f, 4.0f};
// With shelves 3 m wide at u -4 and 4, the middle stays clear from u -2.5 to 2.5. Between one row
// and the next there are at least 4.3 - 0.6 = 3.7 m.
constexpr std::array<float, 3> kShelfRowsV{4.2f, 8.5f, 13.0f};
constexpr Vector3 kShelfSize{3.0f, 2.2f, 0.6f};
// Measured from the shelf's centre line, so 0.6 m remain between its face and the spot. The row at
// v 4.2 gets spots at 3.3 and 5.1.
constexpr float kSpotOffsetV = 0.9f;  // hiding spots in front of and behind each shelf
constexpr float kSpotHeight = 1.25f;
// One mark before the shelves, two halfway between rows, such as (4.2 + 8.5) / 2 = 6.35, and one
// beyond the last row. Nothing computes them from kShelfRowsV, so the two lists have to be changed
// together.
constexpr std::array<float, 4> kAisleMarksV{2.3f, 6.35f, 10.75f, 15.0f};
struct ClosetPlace {
    float u, v, yaw;  // yaw relative to the room: the doors face the room's middle
};
// Each closet stands near a side wall, clear of the shelf rows. Yaw 90 turns its front towards
// growing u, which suits the left wall; -90 suits the right one.
constexpr std::array<ClosetPlace, 3> kClosets{{{-6.3f, 2.0f, 90.0f}, {6.3f, 6.4f, -90.0f}, {-6.3f, 10.8f, 90.0f}}};
// The points all lie beyond the second row of shelves at v 8.5, in the far half of the room, away
// from the entry.
constexpr std::array<std::array<float, 2>, 6> kPatrolPoints{
    {{-1.2f, 10.5f}, {1.2f, 14.8f}, {-1.2f, 14.8f}, {5.9f, 15.2f}, {-5.9f, 15.2f}, {1.2f, 10.5f}}};
constexpr std::array<float, 2> kMonsterStart{0.0f, 14.5f};
// Beside the exit at u 0: the panel is 1 m wide and spans u 1.2 to 2.2, clear of the doorway,
// which ends at u 0.6.
constexpr std::array<float, 2> kPanelAt{1.7f, 15.8f};
constexpr float kEntryTriggerFrom = 0.2f, kEntryTriggerTo = 2.8f;

// The number is used as an index without a check, so it has to be 0 to 7. KeyCube casts the same
// number to KeyCubeColor, so the labels must follow that order for the object names to be right.
const char* ColorLabel(int color) {
    static constexpr const char* kLabels[] = {"Red", "Blue", "Yellow", "Green", "Pink", "Cyan", "Orange", "Purple"};
    return kLabels[color];
}

// The point is in world space, so callers pass the result of placed.At whichever parent they
// choose.
GameObject& Child(Application& app, Transform* parent, const std::string& name, Vector3 at) {
    GameObject& go = app.CreateGameObject(name, parent);
    go.transform().SetPosition(at);
    return go;
}

// The shelf's origin is its middle, raised by half the height to 1.1 m so that the box stands on
// the floor. Turned by the room's yaw, its long side runs across the room.
BookShelves& BuildShelf(Application& app, Transform* root, const RoomPlacement& placed, int index,
                        float u, float v) {
    GameObject& shelf = Child(app, root, "Shelf " + std::to_string(index), placed.At(u, kShelfSize.y / 2, v));
    shelf.transform().SetRotation(engine::Quaternion::Euler({0, placed.yaw(), 0}));
    // The boxes block the player, the monster's sight and its paths.
    shelf.AddComponent<engine::BoxCollider>().SetSize(kShelfSize);
    auto& books = shelf.AddComponent<BookShelves>();
    for (int b = 0; b < HotelLibrary::kShelfBooks; ++b) {
        GameObject& book = app.CreateGameObject("Book " + std::to_string(b + 1), &shelf.transform());
        // Ten books to a row, 0.28 m apart: b = 12 is the third place of the lower row, at -1.35 +
        // 0.56 = -0.79. Two rows make 20 places; b = 20 would fall on the place of b = 10.
        const float across = -kShelfSize.x / 2 + 0.15f + 0.28f * static_cast<float>(b % 10);
        book.transform().SetLocalPosition({across, b < 10 ? 0.3f : -0.4f, 0.0f});
        book.AddComponent<engine::Renderer>();
        books._booksObjects.emplace_back(book);
    }
    return books;
}

PickableKeyCube& KeyCube(Application& app, Transform* parent, int color, Vector3 at) {
    GameObject& cube = Child(app, parent, std::string("KeyCube ") + ColorLabel(color), at);
    cube.SetTag(tags::kInteractable);
    cube.SetLayer(layers::kInteractable);
    // A trigger: the look ray finds it, the player walks through it.
    auto& collider = cube.AddComponent<engine::BoxCollider>();
    collider.SetSize({0.3f, 0.3f, 0.3f});
    collider.SetIsTrigger(true);
    auto& pickable = cube.AddComponent<PickableKeyCube>();
    pickable._cubeColor = static_cast<KeyCubeColor>(color);
    pickable._itemCollider = Ref<engine::Collider>(collider);
    pickable._itemRenderers.emplace_back(cube.AddComponent<engine::Renderer>());
    pickable._hightLightEffect = Ref<engine::HighlightEffect>(cube.AddComponent<engine::HighlightEffect>());
    // The sparkles have an object of their own, so they can be off while the cube itself is
    // visible.
    GameObject& sparkles = app.CreateGameObject("Sparkles", &cube.transform());
    pickable._fairiesVfxSystem = Ref<engine::ParticleEffect>(sparkles.AddComponent<engine::ParticleEffect>());
    sparkles.SetActive(false);
    return pickable;
}

engine::Animator& ClosetDoor(Application& app, Transform* parent, const char* name, float across) {
    GameObject& door = app.CreateGameObject(name, parent);
    door.transform().SetLocalPosition({across, 1.0f, 0.45f});
    auto& animator = door.AddComponent<engine::Animator>();
    // The names come from the controller's own constants, which keeps the animator and the
    // controller in agreement.
    animator.AddParameter(HideInClosetController::kOpenDoorParameter, engine::AnimatorParameterType::Bool);
    animator.AddParameter(HideInClosetController::kCloseDoorParameter, engine::AnimatorParameterType::Bool);
    return animator;
}

HideInClosetController& BuildCloset(Application& app, Transform* root, const RoomPlacement& placed, int index,
                                    const ClosetPlace& place) {
    GameObject& closet = Child(app, root, "Closet " + std::to_string(index), placed.At(place.u, 0, place.v));
    // The closet's yaw is added to the room's. Room 51 comes after twelve alternating turns, so
    // its yaw is 0 and the first closet stands at 90 degrees; in a room facing +x it would stand
    // at 180. The parts below are placed locally and turn with it.
    closet.transform().SetRotation(engine::Quaternion::Euler({0, placed.yaw() + place.yaw, 0}));
    Transform* c = &closet.transform();
    // The doors take the look ray from outside and from inside alike; a back panel closes the
    // wardrobe behind.
    GameObject& body = app.CreateGameObject("Doors", c);
    body.transform().SetLocalPosition({0, 1.1f, 0.42f});
    body.SetTag(tags::kInteractable);
    body.SetLayer(layers::kInteractable);
    body.AddComponent<engine::BoxCollider>().SetSize({1.2f, 2.2f, 0.08f});
    GameObject& back = app.CreateGameObject("Back", c);
    back.transform().SetLocalPosition({0, 1.1f, -0.45f});
    back.AddComponent<engine::BoxCollider>().SetSize({1.2f, 2.2f, 0.08f});
    auto& sfx = body.AddComponent<engine::AudioSource>();
    sfx.SetPlayOnAwake(false);
    sfx.SetClip(SoundTable::DoorOpen());
    // The controller sits on the doors and not on the closet's root, because the doors carry the
    // tag, layer and collider that the look ray meets.
    auto& controller = body.AddComponent<HideInClosetController>();
    controller._sfxPlayer = Ref<engine::AudioSource>(sfx);
    controller._leftDoorAnimator = Ref<engine::Animator>(ClosetDoor(app, c, "Left Door", -0.3f));
    controller._rightDoorAnimator = Ref<engine::Animator>(ClosetDoor(app, c, "Right Door", 0.3f));
    controller._doorsHighlightEffects.emplace_back(body.AddComponent<engine::HighlightEffect>());
    // Inside: the closet's middle, local to the closet (the body's parent), facing out.
    controller._playerInsideLocalPos = {0, 0.05f, 0};
    controller._playerInsideLocalRot = {0, 0, 0};
    GameObject& front = app.CreateGameObject("Front", c);
    // Local z is the way the doors face, so this mark is 1.3 m out in the room: for the first
    // closet, u -6.3 becomes u -5.
    front.transform().SetLocalPosition({0, 0, 1.3f});
    controller._inFrontOfClosetTR = Ref<Transform>(front.transform());
    return controller;
}

// A cube for show in the panel: it has a renderer but neither the collider nor the pickup
// component that KeyCube adds.
GameObject& SetCubeTemplate(Application& app, Transform* parent, int color) {
    GameObject& cube = app.CreateGameObject(std::string("Set Cube ") + ColorLabel(color), parent);
    cube.AddComponent<engine::Renderer>();
    return cube;
}

DoorOpenerlPanel& Panel(Application& app, Transform* root, Vector3 at, float yaw, RotatingDoor* exit) {
    GameObject& panelObj = Child(app, root, "Key Cube Panel", at);
    panelObj.transform().SetRotation(engine::Quaternion::Euler({0, yaw, 0}));
    panelObj.SetTag(tags::kInteractable);
    panelObj.SetLayer(layers::kInteractable);
    panelObj.AddComponent<engine::BoxCollider>().SetSize({1.0f, 0.8f, 0.1f});
    auto& panel = panelObj.AddComponent<DoorOpenerlPanel>();
    panel._hightLightEffects.emplace_back(panelObj.AddComponent<engine::HighlightEffect>());
    for (int color = 0; color < kKeyCubeColorCount; ++color) {
        // The colour is captured by value because the factory outlives the loop variable. The
        // colour number is also the index into this list and the positions below, so both have to
        // be filled in step.
        panel._keyCubesPrefabs.push_back([color](Application& a, Transform* parent) -> GameObject& {
            return SetCubeTemplate(a, parent, color);
        });
        // Colour 0 sits at -0.35 and colour 7 at 0.35, even about the middle. The z of -0.06 is
        // just outside the collider's face at -0.05, on the side towards the room.
        panel._keyCubesLocalPositions.push_back(
            {-0.35f + 0.1f * static_cast<float>(color), 0.0f, -0.06f});
    }
    panel._keyCubesLocalRotation = {0, 45, 0};
    panel._keyCubeLocalScale = 0.08f;
    panel._libraryExitDoor = Ref<RotatingDoor>(exit);
    return panel;
}

// Returns the object and not the camera component, because Build hides a camera by switching its
// object off.
Ref<GameObject> Camera(Application& app, Transform* parent, const RoomPlacement& placed, const char* name,
                       float u, float v) {
    GameObject& cam = Child(app, parent, name, placed.At(u, 2.5f, v));
    cam.AddComponent<engine::VirtualCamera>().SetPriority(20);
    return Ref<GameObject>(cam);
}

engine::Button& UiButton(Application& app, Transform* parent, const char* name) {
    GameObject& go = app.CreateGameObject(name, parent);
    go.AddComponent<engine::Image>();
    return go.AddComponent<engine::Button>();
}

KeyCubeFindHelper& BuildHelp(Application& app, MobileRigBtnsRefs& rig, Transform& canvas) {
    // The rig may have no help frame; the button and arrow then hang on the canvas. The help panel
    // goes on the canvas in both cases.
    GameObject* frame = rig._cadreFourKeyCubeHelpObj.Get();
    Transform* f = frame != nullptr ? &frame->transform() : &canvas;
    engine::Button& helpButton = UiButton(app, f, "HelpBtn");
    // The helper shares the help button's object, and the two buttons of the panel report to it as
    // well.
    auto& helper = helpButton.gameObject().AddComponent<KeyCubeFindHelper>();
    GameObject& arrow = app.CreateGameObject("Arrow", f);
    arrow.AddComponent<engine::Image>();
    arrow.SetActive(false);
    helper._tutoArrowImgObj = Ref<GameObject>(arrow);

    GameObject& panel = app.CreateGameObject("KeyCubeHelpPanel", &canvas);
    auto& offer = app.CreateGameObject("Offer", &panel.transform()).AddComponent<engine::Text>();
    offer.SetText("Watch a video to find a key cube");
    engine::Button& watch = UiButton(app, &panel.transform(), "WatchVideoBtn");
    engine::Button& close = UiButton(app, &panel.transform(), "CloseBtn");
    panel.SetActive(false);
    helper._getHelpPanel = Ref<GameObject>(panel);

    helpButton.onClick.AddListener(helper, &KeyCubeFindHelper::OnGetHelpBtnClicked);
    watch.onClick.AddListener(helper, &KeyCubeFindHelper::OnShowVideoAdToGetHelpBtnClick);
    close.onClick.AddListener(helper, &KeyCubeFindHelper::OnCloseHelpPanelBtnClicked);
    return helper;
}

Ref<GameObject> Tutorial(Application& app, Transform& canvas, const char* name, const char* text) {
    auto& t = app.CreateGameObject(name, &canvas).AddComponent<engine::Text>();
    t.SetText(text);
    return Ref<GameObject>(t.gameObject());
}

}  // namespace

PickableKeyCube& HotelLibrary::BuildKeyCube(Application& app, Transform* parent, int color, Vector3 at) {
    return KeyCube(app, parent, color, at);
}

// Makes the panel and its link to the door only. Locking the door and listening for its opening
// are left to the caller, as Build does for the library.
DoorOpenerlPanel& HotelLibrary::BuildExitPanel(Application& app, Transform* parent, Vector3 at, float yaw,
                                               RotatingDoor* exitDoor) {
    return Panel(app, parent, at, yaw, exitDoor);
}

void HotelLibrary::Build(Application& app, RoomManager& room, const RoomPlacement& placed,
                         GameplayManager& manager, MobileRigBtnsRefs& rig, Transform& canvas,
                         PlayerMoveController& player) {
    Transform* root = &room.transform();

    std::vector<Ref<BookShelves>> shelves;
    std::vector<Ref<Transform>> spots;
    int index = 0;
    for (float v : kShelfRowsV)
        for (float u : kShelfColumnsU) {
            shelves.emplace_back(BuildShelf(app, root, placed, ++index, u, v));
            // Two spots to a shelf, the near side first, make twelve in all. Spots 1 to 4 belong
            // to the first row of shelves and 5 to 8 to the second.
            for (float side : {-kSpotOffsetV, kSpotOffsetV}) {
                GameObject& spot = Child(app, root, "Hiding Spot " + std::to_string(spots.size() + 1),
                                         placed.At(u, kSpotHeight, v + side));
                spots.emplace_back(spot.transform());
            }
        }

    // Marks for walking: the middle aisle between the rows of shelves.
    GameObject& marks = app.CreateGameObject("Walk Marks", root);
    for (std::size_t i = 0; i < kAisleMarksV.size(); ++i)
        Child(app, &marks.transform(), "Aisle " + std::to_string(i), placed.At(0, 0, kAisleMarksV[i]));

    GameObject& libraryObj = app.CreateGameObject("Library", root);
    std::vector<Ref<GameObject>> cubes;
    // Each colour starts on the spot of the same index, so eight cubes fill the first two rows
    // until the entry event shuffles them. The index is not checked: there must be at least as
    // many spots as colours.
    for (int color = 0; color < kKeyCubeColorCount; ++color)
        cubes.emplace_back(KeyCube(app, &libraryObj.transform(), color,
                                        spots[static_cast<std::size_t>(color)]->position()).gameObject());

    std::vector<Ref<HideInClosetController>> closets;
    for (std::size_t i = 0; i < kClosets.size(); ++i)
        closets.emplace_back(BuildCloset(app, root, placed, static_cast<int>(i + 1), kClosets[i]));

    // The exit door was stored in the manager when the room was built. If it is not a rotating
    // door the pointer is null; the panel is still made, but no lock is set and no listener
    // reports the end of the challenge.
    RotatingDoor* exit = room.RoomExitDoor().As<RotatingDoor>();
    Panel(app, root, placed.At(kPanelAt[0], 1.3f, kPanelAt[1]), placed.yaw(), exit);
    Child(app, root, "Panel Approach", placed.At(kPanelAt[0], 0, kPanelAt[1] - 0.9f));
    if (exit != nullptr) {
        // Only the panel opens the way on; the first swing open ends the challenge.
        exit->_doorIsLocked = true;
        exit->_triggerStartOpenEvtOnce = true;
        exit->_startOpenCallback.AddListener(manager, &GameplayManager::OnPlayerFinishedBigLibraryChallenge);
    }

    FaceMonsterAIController& monster =
        BuildFaceMonster(app, root, placed.At(kMonsterStart[0], 0, kMonsterStart[1]));
    // Turned with the room, the monster looks at the far wall, its back to a player who comes in.
    monster.transform().SetRotation(engine::Quaternion::Euler({0, placed.yaw(), 0}));
    monster._libraryRoomManager = Ref<RoomManager>(room);
    // The list is taken as it stands, so the closets have to be complete by this line.
    monster._safeHidingClosets = closets;
    GameObject& patrol = app.CreateGameObject("Patrol Points", root);
    for (std::size_t i = 0; i < kPatrolPoints.size(); ++i) {
        GameObject& point = Child(app, &patrol.transform(), "Point " + std::to_string(i + 1),
                                  placed.At(kPatrolPoints[i][0], 0, kPatrolPoints[i][1]));
        monster._patrolingPoints.emplace_back(point.transform());
    }

    GameObject& mood = app.CreateGameObject("Library Mood", root);
    auto& moodSource = mood.AddComponent<engine::AudioSource>();
    // The source starts silent and without a clip; its clips go to R51RefsSetter below. It names
    // no mixer group either, which leaves it to the routing HotelAudio does at the end of the
    // scene.
    moodSource.SetPlayOnAwake(false);
    std::vector<engine::AudioClip> moodClips;
    for (int i = 1; i <= 3; ++i) moodClips.push_back(SoundTable::LibraryMood(i));

    GameObject& cameras = app.CreateGameObject("Cameras", root);
    Transform* c = &cameras.transform();
    Ref<GameObject> keyCubeCam = Camera(app, c, placed, "KeyCubeCam", -2.5f, 3.0f);
    Ref<GameObject> panelCam = Camera(app, c, placed, "CubesPanelCam", 0.0f, 13.5f);
    Ref<GameObject> monsterCam = Camera(app, c, placed, "FaceMonsterCam", 0.0f, 9.0f);
    Ref<GameObject> closetsCam = Camera(app, c, placed, "ClosetsCam", 2.0f, 4.0f);
    // The player may have no camera transform, and an eye that already has a brain must not get a
    // second one.
    if (Transform* eye = player.FppCameraTR().Get())
        if (eye->gameObject().GetComponent<engine::CameraBrain>() == nullptr)
            eye->gameObject().AddComponent<engine::CameraBrain>();

    Ref<GameObject> panelTuto =
        Tutorial(app, canvas, "KeyCubesPanelTuto", "Find the eight coloured key cubes and set them in the panel");
    Ref<GameObject> closetsTuto = Tutorial(app, canvas, "ClosetsTuto", "Hide in a closet when the monster sees you");

    KeyCubeFindHelper& helper = BuildHelp(app, rig, canvas);
    auto& library = libraryObj.AddComponent<BigLibraryRoom>();
    library._mobileRigBtnsRefs = Ref<MobileRigBtnsRefs>(rig);
    library._findHelperUiPanelController = Ref<KeyCubeFindHelper>(helper);
    library._allRoomKeyCubes = cubes;

    // The room hands the run manager its set pieces as the player walks in; until then the
    // monster, the tour's cameras and the panel's tutorial wait hidden.
    auto& refs = libraryObj.AddComponent<R51RefsSetter>();
    refs._cubePrefabsToRandomize = cubes;
    // Cubes and spots are separate lists and not pairs: twelve spots for eight cubes leave the
    // shuffle room to vary.
    refs._randomKeyCubesPositionsTRs = spots;
    refs._faceMonsterViewVCamObj = monsterCam;
    refs._faceMonsterAiController = Ref<FaceMonsterAIController>(monster);
    refs._keyCubeVCamObj = keyCubeCam;
    refs._cubesPanelVCamObj = panelCam;
    refs._libraryBgMusicSfxPlayer = Ref<engine::AudioSource>(moodSource);
    refs._moodSfxClips = moodClips;
    refs._keyCubesPanelTutoObj = panelTuto;
    monster.gameObject().SetActive(false);
    for (const Ref<GameObject>& hidden : {monsterCam, keyCubeCam, panelCam, panelTuto})
        if (GameObject* go = hidden.Get()) go->SetActive(false);
    // These two go straight to the run manager's set pieces and not through R51RefsSetter, so
    // manager.library has to be set before Build is called.
    manager.library->_closetsVCamObj = closetsCam;
    manager.library->_closetsTutoObj = closetsTuto;

    // Just inside the doorway, deep enough that a revive at the room's own save stands in it.
    GameObject& entry = Child(app, root, "Library Entry",
                              placed.At(0, HotelLayout::kWallHeight / 2, (kEntryTriggerFrom + kEntryTriggerTo) / 2));
    entry.transform().SetRotation(engine::Quaternion::Euler({0, placed.yaw(), 0}));
    auto& box = entry.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    // Reaches from v 0.2 to 2.8 around its centre at 1.5. The width is 13.4 m in the 14 m room,
    // which ends 0.2 m short of each side wall's inner face. The size is local, so the rotation
    // above keeps the width across the room.
    box.SetSize({placed.plan.width - 0.6f, HotelLayout::kWallHeight, kEntryTriggerTo - kEntryTriggerFrom});
    auto& start = entry.AddComponent<ProgressMilestoneTrigger>();
    // The listeners below stop the player, shuffle the cubes and introduce the monster, which
    // belongs to the first entry and not to later ones.
    start._triggerOnlyOnce = true;
    engine::Event<>& onEnter = start.CallBackFunction();
    // Added first, because the manager needs the cubes, spots and monster from it before the
    // listeners that follow make use of them. Keep this order when adding more.
    onEnter.AddListener(refs, &R51RefsSetter::SetGameplayManagerRefsForR51);
    onEnter.AddListener(manager, &GameplayManager::StopPlayerMovementAndRotation);
    onEnter.AddListener(manager, &GameplayManager::RandomizeKeyCubesInBigLibrary);
    onEnter.AddListener(manager, &GameplayManager::IntroduceFaceMonster);
    // The help button comes up when the tour gives the player back the touch controls.
    Ref<BigLibraryRoom> libraryRef(library);
    // The call is delayed by the length of the tour. The lambda holds a Ref and tests it, so
    // nothing is called on a library that no longer exists. The method is given by name, so
    // renaming it means changing this string too.
    onEnter.AddListener(library, [libraryRef] {
        if (BigLibraryRoom* l = libraryRef.Get())
            l->Invoke("OnPlayerStartedBigLibraryChallenge", BigLibrarySetPieces::kLibraryTourSeconds);
    });
    // One listener for each of the six shelves, so the books are chosen when the player walks in
    // and not when the scene is built.
    for (const Ref<BookShelves>& shelf : shelves) onEnter.AddListener(*shelf, &BookShelves::RandomlyActivateBooks);
}

}  // namespace wendrimar
