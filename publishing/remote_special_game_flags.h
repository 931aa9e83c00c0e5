#pragma once

namespace engine {
class Application;
}

namespace wendrimar {

// The special-game flags the remote metadata may switch, one set per application (what the game
// treats as static). The metadata fetcher hands its last section here; the main menu reads the
// intro flag when it loads a run. Until a document arrives, and when none can be had, the
// defaults below hold.
struct RemoteSpecialGameFlags {
    bool remoteDataReceived = false;
    bool showIntroVideoAtStart = true;

    // The flags of `app`.
    static RemoteSpecialGameFlags& Of(engine::Application& app);

    // The special-game section of a parsed metadata document arrived.
    static void ApplyRemoteData(engine::Application& app, bool showIntroVideoAtStart);
    // No document could be had: the defaults stay.
    static void OnRemoteDataFailed(engine::Application& app);
};

}  // namespace wendrimar
