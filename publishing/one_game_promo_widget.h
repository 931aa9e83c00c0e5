#pragma once

#include "engine/objects/component.h"
#include "engine/objects/ref.h"
#include "engine/time/routine.h"
#include "engine/widgets/sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace wendrimar {

// Shows the one-game promotion on a screen once its picture is on disk: the picture, the title
// and a call-to-action button that opens the promoted game's store page; optionally only for a
// while (real time, so a paused game does not keep it up). It shows the promotion at most once
// in its lifetime: its routines start the first time it becomes active.
class OneGamePromoWidget : public engine::Component {
public:
    static constexpr double kPromoOnCheckSeconds = 0.5;
    static constexpr double kPictureCheckSeconds = 1.0;

    engine::Ref<engine::GameObject> _contentObj;
    engine::Ref<engine::Image> _chapTwoPromoImg;
    engine::Ref<engine::Image> _CTAImage;
    engine::Ref<engine::Button> _realCTAButton;
    engine::SpritePtr _androidCTASprite;
    engine::SpritePtr _iOSCTASprite;
    engine::Ref<engine::Text> _tilteText;
    bool _showForALimitedTime = false;
    float _showingDuration = 30.0f;
    engine::RoutineHandle waitRoutine;
    engine::RoutineHandle hideRoutine;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForPromoOn();
    engine::Routine ShowPromoWhenReady();
    engine::Routine HideAfterDuration();
    void StopRoutines();
};

}  // namespace wendrimar
