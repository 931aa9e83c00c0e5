// The hotel's sound as the scene builds it: every source on the mixer, the switches and the
// mute reaching what they should, the run's music and scares and the audio manager in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/audio_manager_template.h"
#include "content/game_mixer.h"
#include "content/hotel_music.h"
#include "content/scene_catalog.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/widgets/image.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/music_and_horror_effects.h"
#include "gameplay/progress_milestone_trigger.h"
#include "gameplay/room_manager.h"
#include "monsters/ambush_monster_controller.h"
#include "shared/audio_manager.h"
#include "shared/audio_sfx_player.h"

namespace wendrimar {
namespace {

// One hotel for the whole suite: building it is the slow part.
class HotelAudioTest : public ::testing::Test {
protected:
    // The application and its scene are shared by all the tests here, so a test that changes
    // something lasting must put it back or the next one inherits it.
    static void SetUpTestSuite() {
        app = new engine::Application();
        SceneCatalog::RegisterAll(*app);
        app->scenes().LoadScene(kGameplaySceneName);
        for (int i = 0; i < 3; ++i) app->RunFrame(0.02);
    }
    static void TearDownTestSuite() {
        delete app;
        app = nullptr;
    }
    // Takes back the mixer levels that the muting tests set. Without this the hotel would stay
    // silent for later tests, and the check that music is still audible could fail depending on
    // the order.
    void TearDown() override {
        for (const char* parameter : {GameMixer::kMasterVolume, GameMixer::kSfxVolume})
            app->audioMixer().ClearFloat(parameter);
    }

    // Collects the sources under the root objects of the active scene, including those on inactive
    // objects, so rooms that are switched off are covered too. Roots with another scene handle are
    // left out.
    static std::vector<engine::AudioSource*> HotelSources() {
        std::vector<engine::AudioSource*> sources;
        const int scene = app->scenes().GetActiveScene().handle;
        for (engine::GameObject* root : app->RootObjects())
            if (root->sceneHandle() == scene)
                for (auto* s : root->GetComponentsInChildren<engine::AudioSource>(true))
                    sources.push_back(s);
        return sources;
    }
    // Climbs from the source to its root and puts each parent's name in front, giving for example
    // "GameplayManager/Tension Riser".
    static std::string PathOf(const engine::AudioSource& source) {
        std::string path = source.gameObject().name();
        for (engine::Transform* t = source.transform().parent(); t != nullptr; t = t->parent())
            path = t->gameObject().name() + "/" + path;
        return path;
    }
    static GameplayManager& Manager() { return *GameplayManager::Instance(*app); }
    // The path must lead to an existing object, as the lookup is dereferenced unchecked; a wrong
    // path crashes instead of failing an expectation.
    static engine::AudioSource& Source(const char* path) {
        return *app->Find(path)->GetComponent<engine::AudioSource>();
    }

    static engine::Application* app;
};

// A static member that is not inline needs this one definition outside the class; it stays null
// until the suite's set-up.
engine::Application* HotelAudioTest::app = nullptr;

TEST_F(HotelAudioTest, EverySourceSendsToAGroupOfTheMixerAndTheMuteSilencesThemAll) {
    std::vector<engine::AudioSource*> sources = HotelSources();
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_GT(sources.size(), 100u);  // a door and a light per room, at least
    app->audioMixer().SetFloat(GameMixer::kMasterVolume, -80.0f);
    for (engine::AudioSource* source : sources) {
        EXPECT_TRUE(app->audioMixer().HasGroup(source->outputGroup()))
            << PathOf(*source) << " sends to \"" << source->outputGroup() << "\"";
        const float volume = source->volume();
        // At full volume, silence can only come from the mixer; a source that was already at 0
        // would otherwise pass unnoticed. The old volume goes back afterwards because the scene is
        // shared.
        source->SetVolume(1.0f);
        EXPECT_FLOAT_EQ(source->audibleVolume(), 0.0f) << PathOf(*source);
        source->SetVolume(volume);
    }
}

TEST_F(HotelAudioTest, TheEffectsSwitchSilencesStepsAndDoorsButNotTheMusic) {
    app->audioMixer().SetFloat(GameMixer::kSfxVolume, -80.0f);
    std::vector<std::string> effects{"Player/Footsteps SFX", "GameplayManager/Horror Sound",
                                     "GameplayManager/Tension Riser"};
    // Exit doors share one object name, so their full paths are collected to tell the rooms apart.
    for (engine::AudioSource* source : HotelSources())
        if (source->gameObject().name() == "ExitDoor") effects.push_back(PathOf(*source));
    for (const std::string& path : effects) {
        engine::GameObject* go = nullptr;
        // Paths are compared by substring, so "Player/Footsteps SFX" is found even if the player
        // sits deeper in the tree. If several sources match, the last one is checked.
        for (engine::AudioSource* source : HotelSources())
            if (PathOf(*source).find(path) != std::string::npos) go = &source->gameObject();
        ASSERT_NE(go, nullptr) << path;
        EXPECT_FLOAT_EQ(go->GetComponent<engine::AudioSource>()->audibleVolume(), 0.0f) << path;
    }
    // The counterpart to the silence above: a switch that muted the whole mixer would pass the
    // loop but fail here.
    for (const char* music : {"GameplayManager/Background Music", "GameplayManager/Escape Music"})
        EXPECT_GT(Source(music).audibleVolume(), 0.0f) << music;
}

TEST_F(HotelAudioTest, TheRunsSourcesSitOnTheirOwnObjects) {
    GameplayManager& manager = Manager();
    engine::AudioSource& bg = Source("GameplayManager/Background Music");
    // Comparing addresses shows that the manager holds this very source, not another one with the
    // same settings.
    EXPECT_EQ(manager._bgMusicSfxPlayer.Get(), &bg);
    EXPECT_FALSE(bg.loop());  // the loop routine hears its end
    EXPECT_TRUE(bg.isPlaying());
    EXPECT_EQ(bg.outputGroup(), GameMixer::kMusicGroup);
    engine::AudioSource& escape = Source("GameplayManager/Escape Music");
    EXPECT_EQ(manager.music->_escapeSfxPlayer.Get(), &escape);
    EXPECT_TRUE(escape.loop());
    EXPECT_FALSE(escape.isPlaying());
    EXPECT_EQ(manager.music->_tensionRiserSfxPlayer.Get(), &Source("GameplayManager/Tension Riser"));
    engine::AudioSource& scare = Source("GameplayManager/Horror Sound");
    EXPECT_EQ(manager.music->_horrorEvtSfxPlayer.Get(), &scare);
    // The scare's sound must outlast the moment at which the early hide is due, so the picture
    // does not stay up in silence.
    EXPECT_GT(scare.clip().length(), MusicAndHorrorEffects::kDepthMonsterEarlyHide);
}

TEST_F(HotelAudioTest, TheHorrorCanvasStartsHiddenWithAKillPicturePerAmbushLook) {
    GameplayManager& manager = Manager();
    ASSERT_TRUE(manager.music->_horrorUICanvasObj);
    EXPECT_FALSE(manager.music->_horrorUICanvasObj->activeSelf());
    EXPECT_FALSE(manager.music->_depthMonsterUIPanel->activeSelf());
    EXPECT_FALSE(manager.music->_KillMonstersUIPanel->activeSelf());
    EXPECT_EQ(&manager.music->_depthMonsterUIPanel->transform().parent()->gameObject(),
              manager.music->_horrorUICanvasObj.Get());
    EXPECT_EQ(&manager.music->_ambushMonsterKillImage->transform().parent()->gameObject(),
              manager.music->_KillMonstersUIPanel.Get());
    // The sprite count is tied to the number of ambush looks, so adding a look without a picture
    // fails here.
    EXPECT_EQ(manager.music->_ambushSprites.size(), static_cast<std::size_t>(HotelMusic::kAmbushLooks));
    for (const auto& sprite : manager.music->_ambushSprites) EXPECT_NE(sprite, nullptr);
    // Each look of each ambush monster of the hotel has its kill picture.
    const int scene = app->scenes().GetActiveScene().handle;
    int monsters = 0;
    for (engine::GameObject* root : app->RootObjects()) {
        if (root->sceneHandle() != scene) continue;
        for (auto* monster : root->GetComponentsInChildren<AmbushMonsterController>(true)) {
            ++monsters;
            // A monster may use fewer looks than there are pictures but not more, or an index into
            // its variations could run past the sprites.
            EXPECT_LE(monster->_texturesVariations.size(), manager.music->_ambushSprites.size());
        }
    }
    // Without a single monster the loop above would have proved nothing.
    EXPECT_GT(monsters, 0);
}

TEST_F(HotelAudioTest, TheHotelHasARegisteredAudioManagerWithClicksAndAPlayerTemplate) {
    AudioManager* manager = AudioManager::Instance(*app);
    ASSERT_NE(manager, nullptr);
    EXPECT_GE(manager->_btnClickClipPacks.size(), 2u);
    for (const AudioClipPack& pack : manager->_btnClickClipPacks) EXPECT_TRUE(pack.PackAudioClip);
    ASSERT_TRUE(manager->_bgMusicPlayer);
    EXPECT_EQ(manager->_bgMusicPlayer->outputGroup(), GameMixer::kMusicGroup);
    ASSERT_TRUE(manager->_uiOnly2dSFXsPlayer);
    ASSERT_TRUE(manager->_sfxPlayerPrefab);
    // Plays a clip of 0.3 s; no frame runs before the checks below, so it cannot have finished by
    // then.
    manager->Play2dSfxClipPack({engine::AudioClip("Thud", 0.3f), 1.0f, 1.0f});
    AudioSfxPlayer* player = nullptr;
    // Playing must leave an `AudioSfxPlayer` among the manager's children. The loop keeps the last
    // one it meets.
    for (engine::Transform* child : manager->transform().children())
        if (auto* p = child->gameObject().GetComponent<AudioSfxPlayer>()) player = p;
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->_sfxPlayer->isPlaying());
    EXPECT_EQ(player->_sfxPlayer->outputGroup(), GameMixer::kSfxGroup);
}

TEST_F(HotelAudioTest, TheDepthMonsterScareIsAOnceOnlyTriggerInItsRoom) {
    GameplayManager& manager = Manager();
    // Rooms are numbered from 1 while the list starts at 0, hence the subtraction.
    RoomManager& room = *manager._allRoomsManagers[HotelMusic::kDepthMonsterRoom - 1];
    engine::Transform* scareObj = room.transform().Find(HotelMusic::kDepthMonsterScareName);
    ASSERT_NE(scareObj, nullptr);
    auto* scare = scareObj->gameObject().GetComponent<ProgressMilestoneTrigger>();
    ASSERT_NE(scare, nullptr);
    EXPECT_TRUE(scare->_triggerOnlyOnce);
    // Exactly one listener: none would make the trigger do nothing, and a second would run another
    // action on the same entry.
    EXPECT_EQ(scare->CallBackFunction().ListenerCount(), 1u);
    auto* volume = scareObj->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(volume, nullptr);
    // The volume has to be a trigger, so that it notices the player without standing in the way
    // like a solid box.
    EXPECT_TRUE(volume->isTrigger());
}

}  // namespace
}  // namespace wendrimar
