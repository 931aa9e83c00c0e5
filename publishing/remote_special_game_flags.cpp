/*
 * Keeps the flags in the application's context, where ApplyRemoteData overwrites them. A failure
 * changes nothing, so remoteDataReceived stays false until a section has been applied.
 */
#include "publishing/remote_special_game_flags.h"

#include "engine/objects/application.h"
#include "engine/objects/context.h"

namespace wendrimar {

RemoteSpecialGameFlags& RemoteSpecialGameFlags::Of(engine::Application& app) {
    return app.context().Get<RemoteSpecialGameFlags>();
}

void RemoteSpecialGameFlags::ApplyRemoteData(engine::Application& app, bool showIntroVideoAtStart) {
    RemoteSpecialGameFlags& flags = Of(app);
    flags.remoteDataReceived = true;
    flags.showIntroVideoAtStart = showIntroVideoAtStart;
}

void RemoteSpecialGameFlags::OnRemoteDataFailed(engine::Application&) {}

}  // namespace wendrimar
