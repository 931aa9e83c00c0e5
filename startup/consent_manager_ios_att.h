#pragma once

#include <functional>

#include "engine/objects/component.h"
#include "engine/objects/game_object.h"
#include "engine/objects/ref.h"

namespace wendrimar {

// The tracking-authorisation step of the first scene. On Android there is nothing to ask and the
// callback runs at once; on iOS the platform's prompt asks the player, and the callback runs when
// the player answers.
class ConsentManagerIosATT : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Scene value: the context screen shown before the iOS prompt (unused on Android).
    engine::Ref<engine::GameObject> _contextScreenTemplate;

    void GetPlayerConsentForIosAtt(Callback callback);
};

}  // namespace wendrimar
