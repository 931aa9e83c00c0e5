/*
 * Counts each Play before recording it in the trace, so the first record carries a count of 1.
 */
#include "engine/scene/feedback_player.h"

#include "engine/objects/application.h"
#include "engine/objects/game_object.h"

namespace engine {

void FeedbackPlayer::Play() {
    ++playCount_;
    const std::string path = gameObject().Path();
    App().trace().Record("feedback", "played " + path,
                         {{"path", path}, {"count", std::to_string(playCount_)}});
}

}  // namespace engine
