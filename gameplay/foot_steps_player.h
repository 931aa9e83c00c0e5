#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/objects/component.h"
#include "engine/objects/ref.h"

namespace engine {
class Application;
class AudioSource;
}  // namespace engine

namespace wendrimar {

class PlayerMoveController;
class FootStepsPlayer;

// How the footsteps sound: the source, the clip lists and the seconds between steps.
// Each list needs at least two clips: the first one is never picked.
struct FootStepsPlayerSettings {
    engine::Ref<engine::AudioSource> SFXPlayer;
    bool useSeparateSFXOnRunning = false;
    std::vector<engine::AudioClip> normalFootSteps;
    float normalFootstepsFactor = 0.75f;
    std::vector<engine::AudioClip> runningFootSteps;
    float runningFootstepsFactor = 0.25f;
    float footStepsAudioVolume = 0.175f;
};

// Plays a step clip every so often while the player walks on the ground, faster while sprinting.
class FootStepsPlayer : public engine::Component {
public:
    // Scene values.
    bool _footStepsPlayerSystemIsON = true;
    engine::Ref<PlayerMoveController> _playerMoveController;
    FootStepsPlayerSettings _normalFoostepsSettings;

    // The registered footstep player, or null when none is alive.
    static FootStepsPlayer* Instance(engine::Application& app);

    const FootStepsPlayerSettings& NormalFootstepsSettings() const {
        return _normalFoostepsSettings;
    }
    const FootStepsPlayerSettings& ActiveSettings() const { return activeSettings; }

    void Awake() override;
    void Start() override;
    void Update() override;

    // Takes a copy of every value of `settings` and gives the source its volume.
    void UpdateFootStepsPlayerSettings(const FootStepsPlayerSettings& settings);
    // Cuts the step that is sounding; the player calls it while it is in the air.
    void StopFootStepsSound();

private:
    FootStepsPlayerSettings activeSettings;
    bool isWalking = false;
    bool isSprinting = false;
    float stepTimer = 0.0f;
};

}  // namespace wendrimar
