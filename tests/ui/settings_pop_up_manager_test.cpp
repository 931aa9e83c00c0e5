/*
 * Runs the settings pop-up against real preferences, sliders, screen, mixer and game clock, and
 * checks what each of them holds afterwards. PopUp builds it from the scenes' template;
 * MakeTheDefaultChecks then reads or seeds the stored texts and sets the sliders, so a test that
 * wants a stored value writes it before that call. Moving a slider stores its text, updates the
 * label and reaches the player or the screen. The names cross over: the horizontal slider is
 * stored under kYRotKey and the vertical one under kXRotKey. The later tests open and close the
 * panel, alone or in a loaded hotel, and follow the pause and the mute.
 */
#include "ui/settings_pop_up_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/settings_pop_up_template.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/temp_folder.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_driver.h"
#include "gameplay/gameplay_manager_test_support.h"
#include "gameplay/player_move_controller.h"

namespace wendrimar {
namespace {

using testing::RunWorld;
// The click test appends /CloseBtn to this path, so it has to match the object names in the
// template.
constexpr const char* kPopUp = "SettingsPanel/SettingsPopUp";

// The pop-up from the scenes' template, in an application of its own (the menu's situation: no
// run manager, no player), or added to a running hotel.
struct PopUp {
    // Both members are references, so a PopUp must not outlive the application it was built in.
    engine::Application& app;
    SettingsPopUpManager& popUp;

    explicit PopUp(engine::Application& application)
        : app(application), popUp(SettingsPopUpTemplate::Build(application, nullptr)) {}

    engine::GameObject& panel() { return SettingsPopUpTemplate::PanelOf(popUp); }
    engine::Slider& horizontal() { return *popUp.horizontalSensitivitySlider; }
    engine::Slider& vertical() { return *popUp.verticalSensitivitySlider; }
    engine::Slider& quality() { return *popUp.graphicsQualitySlider; }
    std::string Text(const engine::Ref<engine::Text>& text) { return text->text(); }
    // The fallback keeps a key that was never stored apart from one stored as an empty text.
    std::string Pref(const char* key) { return app.prefs().GetString(key, "<none>"); }
    engine::ScreenSize Resolution() {
        // A Screen is a short-lived view: the sizes belong to the application, so one made here
        // sees what another one set.
        engine::Screen screen(app);
        return {screen.width(), screen.height()};
    }
    float MasterVolume() {
        // Starts at a level no test expects (they look for 0 and -80), so a failed read cannot
        // pass for a real one.
        float dB = 1.0f;
        EXPECT_TRUE(app.audioMixer().GetFloat("MasterVolume", dB));
        return dB;
    }
};

// Two applications given the same folder share their stored preferences, which is how a second run
// of the game is played out.
engine::ApplicationOptions InFolder(const engine::testing::TempFolder& folder) {
    engine::ApplicationOptions options;
    options.dataFolder = folder.path();
    return options;
}

// -----------------------------------------------------------------------------------------------
// Stored values

TEST(SettingsPopUpManagerTest, FirstRunSeedsTheDefaultsAndRecordsTheDeviceSizeOnce) {
    // Declared outside the inner block so that it outlives both applications. The block ends the
    // first one before the second opens the same folder.
    engine::testing::TempFolder folder;
    {
        engine::Application app(InFolder(folder));
        // Set before the checks run, because they record this size as the original one.
        engine::Screen(app).SetNativeSize({1080, 2400});
        PopUp w(app);
        w.popUp.MakeTheDefaultChecks();
        EXPECT_EQ(w.Pref(SettingsPopUpManager::kXRotKey), "75");
        EXPECT_EQ(w.Pref(SettingsPopUpManager::kYRotKey), "85");
        EXPECT_EQ(w.Pref(SettingsPopUpManager::kQualityKey), "70");
        EXPECT_EQ(app.prefs().GetInt(SettingsPopUpManager::kOriginalWidthKey), 1080);
        EXPECT_EQ(app.prefs().GetInt(SettingsPopUpManager::kOriginalHeightKey), 2400);
        EXPECT_EQ(w.horizontal().value(), 85.0f);
        EXPECT_EQ(w.vertical().value(), 75.0f);
        EXPECT_EQ(w.Text(w.popUp.horizontalSensiTextSpot), "85");
        EXPECT_EQ(w.Text(w.popUp.verticalSensiTextSpot), "75");
        EXPECT_EQ(w.Text(w.popUp.graphicsQualityTextSpot), "70");
        // The default quality of 70 gives 70 % of 1080 and of 2400, that is 756 by 1680.
        EXPECT_EQ(w.Resolution(), (engine::ScreenSize{756, 1680}));
    }
    // The next run is on another screen (the phone turned, an external display): the render
    // scale stays a share of the first size.
    engine::Application app(InFolder(folder));
    engine::Screen(app).SetNativeSize({2400, 1080});
    PopUp w(app);
    w.popUp.MakeTheDefaultChecks();
    EXPECT_EQ(app.prefs().GetInt(SettingsPopUpManager::kOriginalWidthKey), 1080);
    EXPECT_EQ(app.prefs().GetInt(SettingsPopUpManager::kOriginalHeightKey), 2400);
    // Had the turned screen been recorded anew, this would be 1680 by 756.
    EXPECT_EQ(w.Resolution(), (engine::ScreenSize{756, 1680}));
}

TEST(SettingsPopUpManagerTest, OneSensitivityWithoutTheOtherResetsBoth) {
    for (const char* present : {SettingsPopUpManager::kXRotKey, SettingsPopUpManager::kYRotKey}) {
        engine::Application app;
        // 200 lies inside the slider's range, so it is the missing partner and not the value
        // itself that causes the reset.
        app.prefs().SetString(present, "200");
        PopUp w(app);
        w.popUp.MakeTheDefaultChecks();
        EXPECT_EQ(w.Pref(SettingsPopUpManager::kXRotKey), "75") << present;
        EXPECT_EQ(w.Pref(SettingsPopUpManager::kYRotKey), "85") << present;
        EXPECT_EQ(w.horizontal().value(), 85.0f) << present;
        EXPECT_EQ(w.vertical().value(), 75.0f) << present;
    }
}

TEST(SettingsPopUpManagerTest, StoredTextsComeBackOnTheSlidersWithinTheirRanges) {
    struct Case {
        const char* stored;
        float slider;       // the scene's whole-number slider (halves to even, as sliders round)
        const char* shown;  // the text beside it
        const char* kept;   // the stored text afterwards
    };
    // 500 comes back as 300 and -4 as 10, the two ends of the slider. A text that is no number,
    // such as abc or 1,5, gives the default 85, while blanks around a number do no harm.
    const Case cases[] = {
        {"62.4", 62.0f, "62", "62"},   {"62.5", 62.0f, "62", "62"}, {"62.6", 63.0f, "63", "63"},
        {"500", 300.0f, "300", "300"}, {"-4", 10.0f, "10", "10"},   {"abc", 85.0f, "85", "85"},
        {"", 85.0f, "85", "85"},       {"1,5", 85.0f, "85", "85"},  {" 120 ", 120.0f, "120", "120"},
    };
    for (const Case& c : cases) {
        engine::Application app;
        // The other sensitivity must be stored too. Alone, the value under test would be replaced
        // by the default before it was ever read.
        app.prefs().SetString(SettingsPopUpManager::kXRotKey, "75");
        app.prefs().SetString(SettingsPopUpManager::kYRotKey, c.stored);
        PopUp w(app);
        w.popUp.MakeTheDefaultChecks();
        EXPECT_EQ(w.horizontal().value(), c.slider) << c.stored;
        EXPECT_EQ(w.Text(w.popUp.horizontalSensiTextSpot), c.shown) << c.stored;
        // The stored text is rewritten from the slider, so 62.4 is kept as 62 from then on.
        EXPECT_EQ(w.Pref(SettingsPopUpManager::kYRotKey), c.kept) << c.stored;
    }
}

TEST(SettingsPopUpManagerTest, AQualityThatDoesNotReadAsANumberFallsBackToItsDefault) {
    engine::Application app;
    app.prefs().SetString(SettingsPopUpManager::kQualityKey, "high");
    PopUp w(app);
    w.popUp.MakeTheDefaultChecks();
    EXPECT_EQ(w.quality().value(), 70.0f);
    EXPECT_EQ(w.Pref(SettingsPopUpManager::kQualityKey), "70");
}

TEST(SettingsPopUpManagerTest, StoredTextsRoundHalvesAwayFromZero) {
    engine::Application app;
    PopUp w(app);
    w.popUp.MakeTheDefaultChecks();
    // With whole numbers on, the slider itself would turn 62.5 into 62 before it was stored.
    // Switched off, the fraction reaches the rounding of the text, which gives 63.
    w.vertical().SetWholeNumbers(false);  // a slider that keeps fractions, unlike the scenes'
    const std::pair<float, const char*> cases[] = {{62.4f, "62"}, {62.5f, "63"}, {62.6f, "63"}};
    for (const auto& [value, text] : cases) {
        w.vertical().SetValue(value);
        EXPECT_EQ(w.Pref(SettingsPopUpManager::kXRotKey), text) << value;
        EXPECT_EQ(w.Text(w.popUp.verticalSensiTextSpot), text) << value;
    }
}

TEST(SettingsPopUpManagerTest, TheRenderScaleIsAShareOfTheFirstRunSize) {
    struct Case {
        float quality;
        engine::ScreenSize size;
    };
    // Single precision gives these, 70 % of 1080 included (756, where a double sum gives 755).
    const Case cases[] = {{35, {378, 840}},  {45, {486, 1080}}, {65, {702, 1560}},
                          {70, {756, 1680}}, {90, {972, 2160}}, {95, {1026, 2280}}};
    engine::Application app;
    engine::Screen(app).SetNativeSize({1080, 2400});
    PopUp w(app);
    w.popUp.MakeTheDefaultChecks();
    for (const Case& c : cases) {
        // Each share is taken from the recorded size and not from the current one: 45 after 35
        // gives a width of 486, where 45 % of 378 would be about 170.
        w.quality().SetValue(c.quality);
        EXPECT_EQ(w.Resolution(), c.size) << c.quality;
        EXPECT_EQ(engine::Screen(app).fullScreenMode(), engine::FullScreenMode::FullScreenWindow);
    }
}

TEST(SettingsPopUpManagerTest, ATinyRecordedSizeStillLeavesAPixel) {
    engine::Application app;
    // Stored ahead of the checks, so they are used in place of the screen's own size. 70 % of 1
    // and of 0 are both below one pixel, and both sides come out as 1.
    app.prefs().SetInt(SettingsPopUpManager::kOriginalWidthKey, 1);
    app.prefs().SetInt(SettingsPopUpManager::kOriginalHeightKey, 0);
    PopUp w(app);
    w.popUp.MakeTheDefaultChecks();
    EXPECT_EQ(w.Resolution(), (engine::ScreenSize{1, 1}));
}

// -----------------------------------------------------------------------------------------------
// The look sensitivities reach the player

TEST(SettingsPopUpManagerTest, LookHandlersRefreshALivePlayerEachInItsPlace) {
    RunWorld world;
    world.LoadGameplay();
    PopUp w(world.app);
    w.popUp.MakeTheDefaultChecks();
    // Instance is dereferenced at once, so the gameplay must be loaded before this line.
    PlayerMoveController& player = *PlayerMoveController::Instance(world.app);

    w.horizontal().SetValue(140.0f);
    EXPECT_EQ(player.HorizontalRotationSensitivity(), 140.0f);
    // Still the default 75: moving one slider must not pass its value to the other axis.
    EXPECT_EQ(player.VerticalRotationSensitivity(), 75.0f);
    w.vertical().SetValue(30.0f);
    EXPECT_EQ(player.HorizontalRotationSensitivity(), 140.0f);
    EXPECT_EQ(player.VerticalRotationSensitivity(), 30.0f);
}

TEST(SettingsPopUpManagerTest, WithoutAPlayerTheLookHandlersOnlyStore) {
    engine::Application app;
    PopUp w(app);
    w.popUp.MakeTheDefaultChecks();
    w.horizontal().SetValue(140.0f);
    w.vertical().SetValue(30.0f);
    // The horizontal value sits under the Y key, as turning sideways is a rotation about the Y
    // axis.
    EXPECT_EQ(w.Pref(SettingsPopUpManager::kYRotKey), "140");
    EXPECT_EQ(w.Pref(SettingsPopUpManager::kXRotKey), "30");
}

// -----------------------------------------------------------------------------------------------
// Pause, mute and close

TEST(SettingsPopUpManagerTest, InTheMenuOpeningPausesAndClosingResumesWithoutTouchingTheSound) {
    engine::Application app;
    // Exposed so that a pop-up that tried to mute would find the parameter and leave an event in
    // the trace, which the last line expects to be empty.
    app.audioMixer().ExposeParameter("MasterVolume", 0.0f);
    PopUp w(app);
    w.panel().SetActive(true);
    EXPECT_EQ(app.timeScale(), 0.0f);
    EXPECT_EQ(w.Pref(SettingsPopUpManager::kQualityKey), "70");  // the checks ran on opening
    engine::UiDriver ui(app);
    // Clicks through the interface instead of calling the handler, so the button's wiring is
    // covered as well.
    ASSERT_EQ(ui.Click(std::string(kPopUp) + "/CloseBtn"), engine::UiDriver::Result::Ok);
    EXPECT_FALSE(w.panel().activeSelf());
    EXPECT_EQ(app.timeScale(), 1.0f);
    EXPECT_TRUE(app.trace().EventsOfKind("mixer").empty());
}

// The hotel, with the pop-up opened the way its settings button does.
struct InGame {
    // Declared before the pop-up, so it is destroyed after it; the pop-up refers to the
    // application inside.
    RunWorld world;
    std::unique_ptr<PopUp> w;

    InGame() {
        world.LoadGameplay();
        // The music has to be playing first, or its silence after opening would prove nothing.
        world.manager()._bgMusicSfxPlayer->Play();
        // Built here and not in the initializer list, because the gameplay must be loaded first.
        w = std::make_unique<PopUp>(world.app);
    }
    void Open() {
        // Showing the panel pauses the game; the call after it mutes the sound. The last test of
        // the file shows the panel without that call and finds the sound unchanged.
        w->panel().SetActive(true);
        w->popUp.OnPlayerClickedSettingsBtnInGame();
    }
    bool MusicPlaying() { return world.manager()._bgMusicSfxPlayer->isPlaying(); }
};

TEST(SettingsPopUpManagerTest, InTheHotelOpeningPausesAndMutesUntilTheCloseButton) {
    InGame g;
    g.Open();
    EXPECT_EQ(g.world.app.timeScale(), 0.0f);
    EXPECT_EQ(g.w->MasterVolume(), -80.0f);
    EXPECT_FALSE(g.MusicPlaying());

    g.w->popUp.OnPlayerCloseSettingsPopBtnClick();  // no ads manager: closes at once
    EXPECT_FALSE(g.w->panel().activeSelf());
    EXPECT_EQ(g.world.app.timeScale(), 1.0f);
    EXPECT_EQ(g.w->MasterVolume(), 0.0f);
    EXPECT_TRUE(g.MusicPlaying());
}

TEST(SettingsPopUpManagerTest, AnInterstitialOnCloseKeepsThePauseUntilItEnds) {
    InGame g;
    // Must exist before the close button is pressed, since without ads the pop-up closes at once.
    testing::Ads ads(g.world);
    g.Open();
    g.w->popUp.OnPlayerCloseSettingsPopBtnClick();
    g.world.Frames(1);
    ASSERT_EQ(ads.sdk.CountCalls("ShowInterstitial"), 1u);
    // The ad plays on real time while the game stands still and silent.
    g.world.RunFor(1.0);
    EXPECT_TRUE(g.w->panel().activeSelf());
    EXPECT_EQ(g.world.app.timeScale(), 0.0f);
    EXPECT_EQ(g.w->MasterVolume(), -80.0f);
    // One second in, the pause still held; after these two more the ad must be over and the game
    // given back.
    g.world.RunFor(2.0);
    EXPECT_FALSE(g.w->panel().activeSelf());
    EXPECT_EQ(g.world.app.timeScale(), 1.0f);
    EXPECT_EQ(g.w->MasterVolume(), 0.0f);
}

TEST(SettingsPopUpManagerTest, ClosingAnyOtherWayGivesTheSoundBackOnce) {
    InGame g;
    g.Open();
    g.w->popUp.CloseSettingsPanel();
    EXPECT_FALSE(g.w->panel().activeSelf());
    EXPECT_EQ(g.world.app.timeScale(), 1.0f);
    EXPECT_EQ(g.w->MasterVolume(), 0.0f);
    EXPECT_TRUE(g.MusicPlaying());
    // The flag has to be down again, or a later close could restore the sound a second time.
    EXPECT_FALSE(g.w->popUp.MutedTheGame());

    // Opened again and closed the usual way, the sound is given back by the close only.
    g.world.app.trace().Clear();
    g.Open();
    g.w->popUp.CloseAndResume();
    std::vector<std::string> mixer;
    for (const auto& e : g.world.app.trace().EventsOfKind("mixer")) mixer.push_back(e.text);
    // One event for the mute and one for giving the sound back; a third would mean it was restored
    // twice.
    ASSERT_EQ(mixer.size(), 2u);
    EXPECT_NE(mixer[0].find("-80"), std::string::npos) << mixer[0];
    EXPECT_EQ(g.w->MasterVolume(), 0.0f);
}

TEST(SettingsPopUpManagerTest, APanelShownWithoutTheInGameButtonLeavesTheSoundAlone) {
    InGame g;
    g.w->panel().SetActive(true);
    EXPECT_EQ(g.world.app.timeScale(), 0.0f);
    EXPECT_EQ(g.w->MasterVolume(), 0.0f);
    // Hiding the panel directly, with no close handler called, is enough to start the clock again.
    g.w->panel().SetActive(false);
    EXPECT_EQ(g.world.app.timeScale(), 1.0f);
    EXPECT_TRUE(g.MusicPlaying());
}

}  // namespace
}  // namespace wendrimar
