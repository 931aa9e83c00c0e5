#pragma once

#include <functional>

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/ref.h"
#include "startup/custom_gdpr_pop_up_settings.h"

namespace engine {
class Application;
}

namespace wendrimar {

// A one-time privacy notice for a screen that wants the player to have seen it before going on:
// the box with a link to the maker's privacy page and an answer button. Once answered it never
// shows again on this installation, and a later request goes on at once.
//
// The first box of a scene is the one callers reach; it goes with its scene.
class AndroidPPBoxManager : public engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kPlayerSawBoxBeforeKey = "PlayerSawBoxBefore";
    // The maker's privacy page: the consent flow's main privacy address.
    static constexpr const char* PrivacyPolicyLink =
        CustomGdprPopUpSettings::kMakerPrivacyPolicyLink;

    // --- Scene values ----------------------------------------------------------------------------
    engine::Ref<engine::GameObject> _ppNoticeCanvas;

private:
    Callback afterNoticeCallback;

public:
    // The box callers reach, or null when none is alive.
    static AndroidPPBoxManager* Instance(engine::Application& app);

    // --- Lifecycle -------------------------------------------------------------------------------
    void Awake() override;
    void Start() override;

    // --- What callers ask ------------------------------------------------------------------------
    // Shows the notice, or, when it was answered before, runs `callback` (if any) at once.
    void ShowPpNoticeMessage(Callback callback);

    // --- Handlers bound in the scene -------------------------------------------------------------
    void OnPpLinkBtnClick();
    // Every answer button is bound here: whatever the player taps counts as having seen it.
    void OnAgreeOrNotBtnClick();

private:
    void SetNoticeShown(bool shown);
};

}  // namespace wendrimar
