#pragma once

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace wendrimar {

// A sliding shelf that screams: opening it throws a full-screen scare with a scream, unless the
// magic wand protects the player. The shelf's opening-start event calls OnShelfOpenedEvent.
class InfectedShelf : public engine::Component {
public:
    static constexpr float kShowDelay = 0.05f;
    // The background leaves this long before the scream ends...
    static constexpr float kBackgroundEarlyHide = 2.5f;
    // ...and the scare this long after the background.
    static constexpr float kScareLinger = 2.75f;

    // Scene values.
    bool _shelfIsInfected = false;
    engine::Ref<engine::GameObject> _horrorScreechCanvasObj;
    engine::Ref<engine::GameObject> _bgPanelObj;
    engine::Ref<engine::AudioSource> _horrorSfxPlayer;

    void Start() override;

    // Scene binding: the shelf's opening started.
    void OnShelfOpenedEvent();

private:
    engine::Routine ScreechRoutine();
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
};

}  // namespace wendrimar
