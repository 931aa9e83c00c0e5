/*
 * Runs a single rush: a warning of flickering lights, a move along waypoints, then removal of the
 * object. The delayed trigger starts two things side by side, the flicker routine and a named call
 * that launches the attack routine. That routine moves the object leg by leg with one tween at a
 * time, while Update watches the distance for the shake and the trigger handler watches for a
 * touch. A kill during the run stops the routine where it is, so the steps after the last
 * waypoint, including the removal, do not follow.
 */
#include "monsters/ambush_monster_controller.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/maths/random.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/physics/collider.h"
#include "engine/scene/feedback_player.h"
#include "engine/scene/light.h"
#include "engine/time/invoke_table.h"
#include "engine/time/tween_manager.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/room_manager.h"
#include "interaction/hide_in_closet_controller.h"

namespace wendrimar {

// ---------------------------------------------------------------------------------------------
// Lifecycle

void AmbushMonsterController::Start() {
    if (PlayerMoveController* player = PlayerMoveController::Instance(App()))
        playerHeadTarget = player->PlayerHeadTargetForEnemies();
    ApplyRandomVariation();
    ShowAmbushModel(false);
}

void AmbushMonsterController::Update() {
    if (!isRushing || shakePlayed) return;
    PlayerMoveController* player = PlayerMoveController::Instance(App());
    if (player == nullptr) return;
    const float distance = engine::Vector3::Distance(transform().position(), player->transform().position());
    if (distance > kShakeDistance) return;
    shakePlayed = true;
    // Only the flag drops here; the attack routine goes on moving the monster. From now on Update
    // returns at its first line.
    isRushing = false;
    PlayShake();
}

void AmbushMonsterController::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(_playerTag)) return;
    // Nothing is remembered when a closet or the wand saves the player, so a later entry is tested
    // afresh.
    if (PlayerIsProtected() || PlayerIsInsideAnyCloset()) return;
    if (playerKilled) return;
    playerKilled = true;

    // Stopped before the tween is killed, so that the tween's end cannot send the routine on to
    // the next waypoint.
    StopCoroutine(attackRoutineHandle);
    attackRoutineHandle = {};
    // Frozen where it caught the player: the kill picture shows what is in front of the camera.
    moveTween.Kill(false);
    PlayDeathEffect();
    if (engine::AudioSource* sfx = _horroSfxPlayer.Get())
        App().tweens().DOFade(*sfx, 0.0f, kSoundFadeOnKill).SetEase(engine::Ease::Linear);
}

std::function<void()> AmbushMonsterController::FindInvokable(std::string_view methodName) {
    // The name must match the string that TriggerAmbushWithDelay passes to Invoke. The table is
    // static and shared by all monsters of this class; Bind ties the entry to this one.
    static const engine::InvokeTable<AmbushMonsterController> table{
        {"AttackAndCheckForPlayer", &AmbushMonsterController::AttackAndCheckForPlayer},
    };
    return table.Bind(*this, methodName);
}

// ---------------------------------------------------------------------------------------------
// Handlers

void AmbushMonsterController::TriggerAmbushWithDelay(float delay) {
    StartCoroutine(AmbushFlickerRoutine(delay));
    Invoke("AttackAndCheckForPlayer", delay);
}

void AmbushMonsterController::AttackAndCheckForPlayer() {
    attackRoutineHandle = StartCoroutine(AmbushAttackRoutine());
}

void AmbushMonsterController::ApplyRandomVariation() {
    // The texture list alone sets the range of the draw. Without a draw, the index set beforehand
    // stands.
    if (_randomizeVariation && !_texturesVariations.empty())
        variationIndex = App().random().Range(0, static_cast<int>(_texturesVariations.size()));
    // The three arrays are meant to match; a shorter one simply has nothing for this look.
    const auto index = static_cast<std::size_t>(variationIndex);
    if (variationIndex >= 0 && index < _texturesVariations.size() && _monsterFaceMat) {
        _monsterFaceMat->SetTexture("_BaseMap", _texturesVariations[index], App().log());
        _monsterFaceMat->SetTexture("_EmissionMap", _texturesVariations[index], App().log());
    }
    // The whole list goes off before the chosen effect goes on, so one left active in the scene
    // does not show beside it.
    for (const auto& vfx : _VfxVariations)
        if (engine::GameObject* go = vfx.Get()) go->SetActive(false);
    if (variationIndex >= 0 && index < _VfxVariations.size())
        if (engine::GameObject* go = _VfxVariations[index].Get()) go->SetActive(true);
    if (variationIndex >= 0 && index < _lightColorsVariations.size())
        if (engine::Light* light = _faceRtLight.Get()) light->SetColor(_lightColorsVariations[index]);
}

void AmbushMonsterController::ShowAmbushModel(bool visible) {
    engine::Transform& self = transform();
    // Only children are switched. This object is left as it is, so hiding the model does not
    // switch off the component that runs the rush.
    for (int i = 0; i < 2 && i < self.childCount(); ++i)
        self.GetChild(i)->gameObject().SetActive(visible);
}

void AmbushMonsterController::FaceModelTowardsPlayer() {
    if (!playerWasHiding) return;
    engine::Transform* model = _ambushModelTR.Get();
    engine::Transform* head = playerHeadTarget.Get();
    if (model == nullptr || head == nullptr) return;
    // LookAt sets the rotation afresh, so the half turn below does not add up over repeated calls.
    model->LookAt(head->position());
    // The model is authored facing backwards.
    model->Rotate({0.0f, 180.0f, 0.0f});
}

// ---------------------------------------------------------------------------------------------
// Routines

engine::Routine AmbushMonsterController::AmbushFlickerRoutine(float delay) {
    // A delay of 6 s gives 4 flickers, at about 0, 1.25, 2.5 and 3.75 s, and the routine ends near
    // 5 s, before the rush. A delay under 1.5 s gives none.
    const int count = static_cast<int>(delay / kFlickerEvery);
    for (int i = 0; i < count; ++i) {
        for (const auto& room : _roomsToLightsOff)
            if (RoomManager* manager = room.Get()) manager->FlickerCorridorLightsTwice();
        co_await engine::WaitForSeconds(kFlickerPause);
    }
}

engine::Routine AmbushMonsterController::AmbushAttackRoutine() {
    ShowAmbushModel(true);
    isRushing = true;
    // Sampled once, as the rush starts: a player who hides later does not make the model turn,
    // though the touch test asks the closets again.
    if (PlayerIsInsideAnyCloset()) playerWasHiding = true;
    if (engine::AudioSource* sfx = _horroSfxPlayer.Get()) sfx->Play();
    FadeBgMusic(true, 1.0f);
    for (const auto& room : _roomsToLightsOff)
        if (RoomManager* manager = room.Get()) manager->StopFlickeringAndTurnOffRoomLights();

    // Positions are copied up front, so a waypoint that moves or disappears during the rush
    // changes nothing. Empty references are dropped. Three points make two legs; a single point
    // only places the monster.
    std::vector<engine::Vector3> points;
    for (const auto& waypoint : _ambushWaypoints)
        if (engine::Transform* t = waypoint.Get()) points.push_back(t->position());
    if (!points.empty()) transform().SetPosition(points.front());

    engine::Ref<AmbushMonsterController> self(*this);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const engine::Vector3 to = points[i + 1];
        transform().LookAt(to);
        // A speed that is not above zero would never arrive: the leg is then crossed at once.
        const float length = engine::Vector3::Distance(points[i], to);
        // At the default speed of 1.5, a leg of 9 units takes 6 s.
        const float duration = _ambushMovingSpeed > 0.0f ? length / _ambushMovingSpeed : 0.0f;
        moveTween = App().tweens()
                        .DOMove(transform(), to, duration)
                        .SetEase(engine::Ease::Linear)
                        .OnUpdate([self] {
                            if (AmbushMonsterController* monster = self.Get())
                                monster->FaceModelTowardsPlayer();
                        });
        co_await moveTween.WaitForCompletion();
    }

    FadeBgMusic(false, 1.0f);
    _afterMovingEndCallback.Invoke();
    ShowAmbushModel(false);

    while (true) {
        // The source is fetched again each frame because it may vanish during the wait; without
        // one the object goes at once. The clip must not loop, or this wait would not end.
        engine::AudioSource* sfx = _horroSfxPlayer.Get();
        if (sfx == nullptr || !sfx->isPlaying()) {
            App().Destroy(gameObject());
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// ---------------------------------------------------------------------------------------------
// Private steps

bool AmbushMonsterController::PlayerIsInsideAnyCloset() const {
    for (const auto& closet : _potentialHideClosets)
        if (HideInClosetController* c = closet.Get(); c != nullptr && c->IsPlayerInsideCloset())
            return true;
    return false;
}

bool AmbushMonsterController::PlayerIsProtected() const {
    GameplayManager* manager = GameplayManager::Instance(App());
    return manager != nullptr && manager->PlayerIsProtectedByMagicWand();
}

void AmbushMonsterController::FadeBgMusic(bool fadeOut, float seconds) {
    if (GameplayManager* manager = GameplayManager::Instance(App()))
        manager->PlayOrFadeOutBgMusic(fadeOut, seconds);
}

void AmbushMonsterController::PlayShake() {
    if (engine::FeedbackPlayer* shake = _shakeFeedback.Get()) shake->Play();
}

void AmbushMonsterController::PlayDeathEffect() {
    App().trace().Record("monster", "ambush kill, look " + std::to_string(variationIndex),
                         {{"by", gameObject().name()}});
    // The same index chose the face, effect and light, so the picture matches the monster that was
    // seen.
    if (GameplayManager* manager = GameplayManager::Instance(App()))
        manager->PlayAmbushDeathUIEffect(variationIndex);
}

}  // namespace wendrimar
