/*
 * Fits the player from BuildPlayer into a real run by giving it the game's sounds, the touch
 * interface's stamina slider and the tools on its camera. Build comes first, and AddCameraTools
 * then works on the controller it returns. Both need the rig, so the touch interface must already
 * be built.
 */
#include "content/run_player_template.h"

#include "content/player_template.h"
#include "content/sound_table.h"
#include "content/touch_interface_template.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/scene/camera.h"
#include "engine/widgets/slider.h"
#include "gameplay/player_move_controller.h"
#include "gameplay/player_stats_controller.h"
#include "interaction/interact_controller.h"
#include "shared/mobile_rig_btns_refs.h"

namespace wendrimar {

using engine::Ref;
using engine::Transform;

PlayerMoveController& RunPlayerTemplate::Build(engine::Application& app, MobileRigBtnsRefs& rig) {
    PlayerSounds sounds;
    // Clips are numbered from 1. Filling the running list also makes BuildPlayer turn on the
    // separate running sounds.
    for (int i = 1; i <= 4; ++i) {
        sounds.footSteps.push_back(SoundTable::FootStep(i));
        sounds.runningFootSteps.push_back(SoundTable::RunningFootStep(i));
    }
    sounds.breathIsFinished = SoundTable::Breath();
    engine::GameObject& player = BuildPlayer(app, nullptr, sounds);
    auto* controller = player.GetComponent<PlayerMoveController>();
    // The slider is optional: if the rig has no child of that name, the field stays unset and the
    // player is still built.
    if (auto* stats = player.GetComponent<PlayerStatsController>())
        if (Transform* slider = rig.transform().Find(TouchInterfaceTemplate::kRunPowerSliderName))
            stats->_runPowerSlider = Ref<engine::Slider>(slider->gameObject().GetComponent<engine::Slider>());
    // Dereferenced unchecked because BuildPlayer adds this component to every root it returns.
    return *controller;
}

void RunPlayerTemplate::AddCameraTools(PlayerMoveController& player, MobileRigBtnsRefs& rig) {
    // Does nothing when the controller has no camera transform. Call it once per player, as each
    // call adds its components anew.
    if (Transform* cam = player.FppCameraTR().Get()) {
        cam->gameObject().SetTag(kMainCameraTag);
        cam->gameObject().AddComponent<engine::Camera>().SetNearClipPlane(kFirstPersonNearPlane);
        auto& interact = cam->gameObject().AddComponent<InteractController>();
        interact._mobileRigBtnsRefs = Ref<MobileRigBtnsRefs>(rig);
        auto& click = cam->gameObject().AddComponent<engine::AudioSource>();
        click.SetPlayOnAwake(false);
        click.SetClip(SoundTable::Click());
    }
}

}  // namespace wendrimar
