#include "gameplay/foot_steps_player.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/maths/random.h"
#include "engine/objects/application.h"
#include "engine/objects/single_instance.h"
#include "gameplay/player_move_controller.h"

namespace wendrimar {

FootStepsPlayer* FootStepsPlayer::Instance(engine::Application& app) {
    return engine::LiveInstance<FootStepsPlayer>(app);
}

void FootStepsPlayer::Awake() {
    // Unlike the other single instances, the newest footstep player always takes over.
    engine::RegisterInstance(*this, engine::InstancePolicy::kNewestWins);
}

void FootStepsPlayer::Start() {
    activeSettings = FootStepsPlayerSettings{};
    UpdateFootStepsPlayerSettings(_normalFoostepsSettings);
    if (activeSettings.SFXPlayer)
        activeSettings.SFXPlayer->SetVolume(activeSettings.footStepsAudioVolume);
}

void FootStepsPlayer::Update() {
    if (!_footStepsPlayerSystemIsON || !_playerMoveController) return;
    isWalking = _playerMoveController->IsPlayerWalking();
    isSprinting = _playerMoveController->IsPlayerSprinting();
    // A short stop keeps the partial timer, so the first step after it comes early.
    if (!isWalking) return;
    stepTimer += App().time().deltaTime;
    const float interval =
        isSprinting ? activeSettings.runningFootstepsFactor : activeSettings.normalFootstepsFactor;
    if (stepTimer < interval) return;
    stepTimer = std::fmod(stepTimer, interval);
    const std::vector<engine::AudioClip>& clips =
        isSprinting && activeSettings.useSeparateSFXOnRunning ? activeSettings.runningFootSteps
                                                              : activeSettings.normalFootSteps;
    // The first clip of a list is never picked, so a list needs two clips to play anything.
    if (clips.size() < 2 || !activeSettings.SFXPlayer) return;
    const int index = App().random().Range(1, static_cast<int>(clips.size()));
    activeSettings.SFXPlayer->PlayOneShot(clips[static_cast<std::size_t>(index)]);
}

void FootStepsPlayer::UpdateFootStepsPlayerSettings(const FootStepsPlayerSettings& settings) {
    activeSettings = settings;
    if (activeSettings.SFXPlayer)
        activeSettings.SFXPlayer->SetVolume(activeSettings.footStepsAudioVolume);
}

void FootStepsPlayer::StopFootStepsSound() {
    if (activeSettings.SFXPlayer) activeSettings.SFXPlayer->Stop();
}

}  // namespace wendrimar
