// The interface's sound service: the saved switches against the mixer, the clicks, the one-shot
// players and who is the registered manager.
#include "shared/audio_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "content/audio_manager_template.h"
#include "content/game_mixer.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "shared/audio_sfx_player.h"
#include "support/frames.h"

namespace wendrimar {
namespace {

// Waits advance in steps of 20 ms, so checks around a clip's end leave a margin of a frame or more
// on either side.
constexpr double kFrame = 0.02;

// Each test gets a fresh fixture, and with it an application with no saved switches or mixer
// levels from another test. The helpers that read the manager work only after Build has set it.
class AudioManagerTest : public ::testing::Test {
protected:
    // The manager as the scenes build it, started.
    AudioManager& Build() {
        // The bracket delays waking until the whole manager is wired.
        app.BeginBuild();
        AudioManager& built = AudioManagerTemplate::Build(app);
        app.EndBuild();
        manager = engine::Ref<AudioManager>(built);
        // One frame lets the manager's start run, which is where the saved switches reach the
        // mixer.
        Frames(1);
        return built;
    }
    void Frames(int count) {
        wendrimar::testing::RunFrames(app, count, kFrame);
    }
    // Counts real time, so it also returns when the time scale is 0; game time then stands still.
    void RunFor(double seconds) {
        wendrimar::testing::RunForRealTime(app, seconds, kFrame);
    }
    float Db(const char* parameter) {
        // A level no test expects: if the mixer does not fill in the value, the comparison fails
        // instead of passing on a plausible 0.
        float value = 1234.0f;
        app.audioMixer().GetFloat(parameter, value);
        return value;
    }
    // Counts by name among the manager's direct children, so other children do not disturb the
    // number.
    int SpawnedPlayers() {
        int count = 0;
        for (engine::Transform* child : manager->transform().children())
            count += child->gameObject().name() == AudioManagerTemplate::kSfxPlayerName;
        return count;
    }
    // Null when no player has been spawned or the last one is gone.
    engine::GameObject* FirstSpawned() {
        for (engine::Transform* child : manager->transform().children())
            if (child->gameObject().name() == AudioManagerTemplate::kSfxPlayerName)
                return &child->gameObject();
        return nullptr;
    }
    engine::AudioSource& Clicks() { return *manager->_uiOnly2dSFXsPlayer; }
    engine::AudioSource& Music() { return *manager->_bgMusicPlayer; }

    engine::Application app;
    engine::Ref<AudioManager> manager;
};

struct SwitchCase {
    const char* name;
    // An empty state leaves the key out of the preferences altogether, which is a different case
    // from a stored 0.
    std::optional<int> musicState;
    std::optional<int> sfxState;
    float musicDb;
    float sfxDb, sfx20Db, sfx5Db;
};

class AudioManagerSwitchTest : public AudioManagerTest,
                               public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(AudioManagerSwitchTest, TheSavedStatesSetTheGroupsAtStartWithoutWritingThem) {
    const SwitchCase& c = GetParam();
    // The mixer comes first, then the stale levels and the saved states; Build is last because the
    // manager applies the states when it starts.
    GameMixer::Setup(app);
    // A volume left from an earlier scene must not survive the start.
    app.audioMixer().SetFloat(GameMixer::kMusicVolume, -12.0f);
    app.audioMixer().SetFloat(GameMixer::kSfx5dBVolume, -12.0f);
    if (c.musicState) app.prefs().SetInt(AudioManager::kMusicStateKey, *c.musicState);
    if (c.sfxState) app.prefs().SetInt(AudioManager::kSfxStateKey, *c.sfxState);

    Build();

    EXPECT_FLOAT_EQ(Db(GameMixer::kMusicVolume), c.musicDb);
    EXPECT_FLOAT_EQ(Db(GameMixer::kSfxVolume), c.sfxDb);
    EXPECT_FLOAT_EQ(Db(GameMixer::kSfx20dBVolume), c.sfx20Db);
    EXPECT_FLOAT_EQ(Db(GameMixer::kSfx5dBVolume), c.sfx5Db);
    // A missing key is read as "on" but must stay missing: starting the manager may not store the
    // default.
    EXPECT_EQ(app.prefs().HasKey(AudioManager::kMusicStateKey), c.musicState.has_value());
    EXPECT_EQ(app.prefs().HasKey(AudioManager::kSfxStateKey), c.sfxState.has_value());
}

// Only a stored 1 or a missing key means on; a stored 2 silences like 0. On gives the three
// effects groups 0, 20 and 5 dB, off gives all of them -80 dB, and the music switch moves the
// music alone.
INSTANTIATE_TEST_SUITE_P(
    Keys, AudioManagerSwitchTest,
    ::testing::Values(SwitchCase{"Missing", std::nullopt, std::nullopt, 0, 0, 20, 5},
                      SwitchCase{"On", 1, 1, 0, 0, 20, 5},
                      SwitchCase{"Off", 0, 0, -80, -80, -80, -80},
                      SwitchCase{"OtherThanOne", 2, 2, -80, -80, -80, -80},
                      SwitchCase{"MusicOffOnly", 0, std::nullopt, -80, 0, 20, 5},
                      SwitchCase{"SfxOffOnly", std::nullopt, 0, 0, -80, -80, -80}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioManagerTest, SwitchingTheEffectsOffSilencesTheBoostedGroupsAndOnBringsTheBoostsBack) {
    Build();
    manager->OnSfxStateChanged(false);
    // Reads the gain of the group itself, not the exposed parameter, so the check covers what the
    // sounds routed there would get.
    EXPECT_FLOAT_EQ(app.audioMixer().GroupGainDb(GameMixer::kSfx20dBGroup), -80.0f);
    manager->OnSfxStateChanged(true);
    EXPECT_FLOAT_EQ(app.audioMixer().GroupGainDb(GameMixer::kSfx20dBGroup), 20.0f);
    EXPECT_FLOAT_EQ(app.audioMixer().GroupGainDb(GameMixer::kSfx5dBGroup), 5.0f);
    // The music has its own switch and must not move with the effects.
    EXPECT_FLOAT_EQ(app.audioMixer().GroupGainDb(GameMixer::kMusicGroup), 0.0f);
}

TEST_F(AudioManagerTest, AClickWhileTheLastStillSoundsIsDropped) {
    Build();
    // Without this the trace would have no stored events to count below.
    app.trace().SetKeepEvents(true);
    manager->PlayBtnClickSfx();
    ASSERT_TRUE(Clicks().isPlaying());
    const std::string first = Clicks().clip().name();
    manager->PlayBtnClickSfx();
    // The third request comes a frame later, so the drop is shown to depend on the sounding clip
    // and not on both calls sharing a frame.
    Frames(1);
    manager->PlayBtnClickSfx();
    EXPECT_EQ(app.trace().EventsOfKind("sound").size(), 1u);
    EXPECT_EQ(Clicks().clip().name(), first);

    RunFor(0.2);  // every click clip is over by now
    manager->PlayBtnClickSfx();
    EXPECT_EQ(app.trace().EventsOfKind("sound").size(), 2u);
}

TEST_F(AudioManagerTest, EveryPackIncludingTheLastIsDrawnAtItsVolumeAndTheSourcesOwnPitch) {
    Build();
    // An unusual pitch on the source: if a pack's own pitch were applied, the last check would no
    // longer find 0.8.
    Clicks().SetPitch(0.8f);
    std::set<std::string> heard;
    // The draw is random, so it is repeated until a missed pack is very unlikely: with five
    // equally likely packs, one given pack would be missed 60 times with a chance of about
    // 0.0000015.
    for (int i = 0; i < 60; ++i) {
        manager->PlayBtnClickSfx();
        for (const AudioClipPack& pack : manager->_btnClickClipPacks)
            if (pack.PackAudioClip == Clicks().clip()) {
                EXPECT_FLOAT_EQ(Clicks().volume(), pack.ClipVolume);
            }
        heard.insert(Clicks().clip().name());
        // At pitch 0.8 a clip lasts 1.25 times as long, so one of 0.2 s needs 0.25 s; a shorter
        // wait could drop the next click.
        RunFor(0.3);
    }
    // The last pack is checked by name because a draw whose upper bound is one too low would miss
    // just that one.
    EXPECT_EQ(heard.count(manager->_btnClickClipPacks.back().PackAudioClip.name()), 1u);
    // Clips are told apart by name, so this equality also needs the packs to have distinct clip
    // names.
    EXPECT_EQ(heard.size(), manager->_btnClickClipPacks.size());
    EXPECT_FLOAT_EQ(Clicks().pitch(), 0.8f);
}

TEST_F(AudioManagerTest, WithoutPacksAClickPlaysNothing) {
    Build();
    manager->_btnClickClipPacks.clear();
    manager->PlayBtnClickSfx();
    EXPECT_FALSE(Clicks().isPlaying());
}

TEST_F(AudioManagerTest, APackWithoutClipChangesNothingAndSpawnsNothing) {
    Build();
    // Gives the music source a known state that an empty pack could disturb.
    manager->LoopBgMusic({engine::AudioClip("Menu Theme", 30.0f), 0.4f, 1.0f});
    // Volume and pitch differ from the playing music's, so applying even part of the clipless pack
    // would show.
    const AudioClipPack empty{{}, 1.0f, 2.0f};
    manager->Play2dSfxClipPack(empty);
    manager->Play3dSfxClipPack(empty, {1.0f, 2.0f, 3.0f});
    manager->LoopBgMusic(empty);
    Frames(1);
    EXPECT_EQ(SpawnedPlayers(), 0);
    EXPECT_EQ(Music().clip().name(), "Menu Theme");
    EXPECT_FLOAT_EQ(Music().volume(), 0.4f);
    EXPECT_TRUE(Music().isPlaying());
}

TEST_F(AudioManagerTest, LoopedMusicTakesTheClipAndVolumeButNotThePitch) {
    Build();
    // The pack asks for pitch 1.7, which the source must ignore.
    manager->LoopBgMusic({engine::AudioClip("Menu Theme", 2.0f), 0.4f, 1.7f});
    EXPECT_TRUE(Music().loop());
    EXPECT_FLOAT_EQ(Music().pitch(), 1.0f);
    // Five seconds pass the end of the 2 s clip twice, so it can still be playing only by looping.
    RunFor(5.0);
    EXPECT_TRUE(Music().isPlaying());
    manager->PauseBgMusic();
    EXPECT_TRUE(Music().isPaused());
    manager->ResumeBgMusic();
    EXPECT_TRUE(Music().isPlaying());
}

TEST_F(AudioManagerTest, AOneShotPlaysThePackAndIsGoneWhenItsClipEndsInGameTime) {
    Build();
    manager->Play3dSfxClipPack({engine::AudioClip("Thud", 1.5f), 0.5f, 1.0f}, {4.0f, 1.0f, -2.0f});
    engine::GameObject* spawned = FirstSpawned();
    ASSERT_NE(spawned, nullptr);
    // The reference turns false once the object is destroyed, so it can be tested after the end,
    // when the raw pointer may no longer be used.
    engine::Ref<engine::GameObject> player(*spawned);
    auto* source = spawned->GetComponent<engine::AudioSource>();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->spatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_EQ(spawned->transform().position(), (engine::Vector3{4.0f, 1.0f, -2.0f}));
    EXPECT_EQ(SpawnedPlayers(), 1);

    // The clip lasts 1.5 s: the player must still be there after 1.46 s and gone by 1.52 s, three
    // frames later.
    RunFor(1.46);
    EXPECT_TRUE(player);
    RunFor(0.06);
    EXPECT_FALSE(player);
}

TEST_F(AudioManagerTest, AOneShotSpawnedDuringAPauseStaysUntilTimeRunsAgain) {
    Build();
    app.SetTimeScale(0.0f);
    manager->Play2dSfxClipPack({engine::AudioClip("Thud", 1.5f), 0.5f, 1.3f});
    engine::Ref<engine::GameObject> player(*FirstSpawned());
    auto* source = player->GetComponent<engine::AudioSource>();
    EXPECT_FLOAT_EQ(source->spatialBlend(), 0.0f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.3f);
    // Five real seconds are well over the clip's length, but no game time passes, so the player
    // must remain.
    RunFor(5.0);
    EXPECT_TRUE(player);
    app.SetTimeScale(1.0f);
    // Counted from the moment time runs again, this covers the full 1.5 s of the clip.
    RunFor(1.56);
    EXPECT_FALSE(player);
}

TEST_F(AudioManagerTest, ATemplateWithoutAPlayerIsSpawnedAndLeftSilent) {
    Build();
    // Swaps in a template with a sound source but no component to play a pack on it. Play on awake
    // is off, so the source cannot start by itself.
    manager->_sfxPlayerPrefab = [](engine::Application& a, engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& go = a.CreateGameObject(AudioManagerTemplate::kSfxPlayerName, parent);
        go.AddComponent<engine::AudioSource>().SetPlayOnAwake(false);
        return go;
    };
    manager->Play2dSfxClipPack({engine::AudioClip("Thud", 0.5f), 1.0f, 1.0f});
    // Well past the 0.5 s clip: the object is still there, since nothing in this template removes
    // it.
    RunFor(2.0);
    ASSERT_EQ(SpawnedPlayers(), 1);
    EXPECT_FALSE(FirstSpawned()->GetComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(AudioManagerTest, ASecondManagerLeavesTheFirstRegisteredUntilTheFirstIsGone) {
    AudioManager& first = Build();
    EXPECT_EQ(AudioManager::Instance(app), &first);

    // Built by hand, because the Build helper would point the fixture's manager at the second one.
    app.BeginBuild();
    AudioManager& second = AudioManagerTemplate::Build(app);
    app.EndBuild();
    Frames(1);
    EXPECT_EQ(AudioManager::Instance(app), &first);

    app.Destroy(first.gameObject());
    // The destruction is given a frame to take effect before the registration is read.
    Frames(1);
    EXPECT_EQ(AudioManager::Instance(app), nullptr);  // the second is not promoted
    app.BeginBuild();
    AudioManager& third = AudioManagerTemplate::Build(app);
    app.EndBuild();
    // No frame has run since the build ended, so a new manager registers as it wakes, not at its
    // start.
    EXPECT_EQ(AudioManager::Instance(app), &third);
    (void)second;
}

}  // namespace
}  // namespace wendrimar
