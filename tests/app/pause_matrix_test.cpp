// Every pop-up and panel that holds the game at time scale 0 or mutes it, each with every way out
// a player has: a button, a video watched, failed or closed early, no ad to show, the panel
// switched off from outside. Each way ends with the game running at time scale 1, the master
// volume at 0 dB and the player able to walk on, at once or through the way out the panel still
// offers. The rows are played by the script driver in the game's own scenes, as `wendrimar play`
// plays them.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/cli.h"
#include "engine/temp_folder.h"

namespace wendrimar {
namespace {

// Where a row starts: a fresh run in the hotel's room 1, a run continued at the checkpoint of
// room 15 (a locked door, the wand known) or 50 (before the library), or the menu on the sample
// documents (the internet monitor and the notice box live there), or the menu on the begging
// variant of them, on an Android phone or an iPhone.
enum class Start { Hotel, Room15, Room50, Menu, MenuBegging, MenuBeggingIos };

struct Way {
    std::string name;
    Start start;
    std::string script;  // opens the panel and takes the way out
    std::string then;    // shows the game playable again
};

std::string Q(const std::string& path) { return "\"" + path + "\""; }

const std::string kRig = "GameplayCanvas/MobileRig/";
const std::string kGameOver = "GameplayCanvas/GameOverPanel";
const std::string kWalkInRoom1 = "walk-to \"Room 1/Exit Approach\" 10\n";
const std::string kWalkInRoom15 = "walk-to \"Room 15/Key Drawer Spot\" 10\n";
const std::string kWalkInRoom51 = "walk-to \"Room 51/Walk Marks/Aisle 0\" 10\n";
const std::string kMenuPlayable =
    "click \"MainMenuCanvas/MenuPanel/NewGameBtn\"\nwait-shown \"MainMenuCanvas/VideoHolder/SkipBtn\" 5\n";
const std::string kMenuUp = "wait-scene MainMenu\nwait-hidden \"MainMenuCanvas/LoadingPanel\" 20\n";

// The three answers the simulated viewer can give a rewarded video, and no ad at all.
const char* const kVideoAnswers[] = {"completed", "closed-early", "show-failed"};

std::string Paused() { return "expect time-scale 0\nexpect mixer MasterVolume -80\n"; }

void AddRefillPanel(std::vector<Way>& ways, const std::string& light) {
    const std::string panel = "GameplayCanvas/" + light + "CadreRefillPanel";
    // The light has no charge at a fresh start: its button offers the refill. The ads have
    // started after a second or two.
    const std::string open = "wait-room 1\nwait 2\nclick " + Q(kRig + light + "Cadre/InteractBtn") +
                             "\nwait-shown " + Q(panel) + " 1\n" + Paused();
    const std::string decline = "wait-shown " + Q(panel + "/NoThanksBtn") + " 10\nclick " +
                                Q(panel + "/NoThanksBtn") + "\nwait-hidden " + Q(panel) + " 10\n";
    const std::string watch = "click " + Q(panel + "/WatchVideoBtn") + "\n";
    const std::string tag = light == "Flashlight" ? "flashlight-refill/" : "lighter-refill/";
    ways.push_back({tag + "video-watched", Start::Hotel,
                    open + "ads next completed\n" + watch + "wait-hidden " + Q(panel) + " 10\nexpect text " +
                        Q(kRig + light + "Cadre/Count") + " x1\n",
                    kWalkInRoom1});
    ways.push_back({tag + "video-failed", Start::Hotel,
                    open + "ads next show-failed\n" + watch + "wait-hidden " + Q(panel) + " 10\n", kWalkInRoom1});
    // Left before its reward, the video gives nothing: the panel stays, paused, with its decline.
    ways.push_back({tag + "video-closed-early", Start::Hotel,
                    open + "ads next closed-early\n" + watch + "wait-shown " + Q(panel + "/NoThanksBtn") +
                        " 10\nexpect shown " + Q(panel) + "\nexpect time-scale 0\n" + decline,
                    kWalkInRoom1});
    ways.push_back({tag + "no-ad", Start::Hotel, "ads fill off\n" + open + decline, kWalkInRoom1});
    ways.push_back({tag + "no-thanks", Start::Hotel, open + decline, kWalkInRoom1});
    // A game over and a revive load the scene again behind the open panel.
    ways.push_back({tag + "closed-by-a-scene-load", Start::Hotel,
                    open + "mark caught\ncatch\nwait-shown " + Q(kGameOver) +
                        " 2\nads next completed\nclick " + Q(kGameOver + "/ReviveBtn") +
                        "\nexpect within 30 count scene \"loaded\" 1 since caught\nwait-room 1 20\nexpect hidden " +
                        Q(panel) + "\n",
                    kWalkInRoom1});
}

void AddDoorOffer(std::vector<Way>& ways) {
    const std::string panel = "GameplayCanvas/DoorLockedPanel";
    // Room 15's lock, its key still in the drawer.
    const std::string open =
        "wait-room 15\nwait 2\nwalk-to \"Room 15/Exit Approach\"\nlook-at \"Room 15/ExitDoorHinge/ExitDoor/Lock\"\n"
        "wait-frames 2\nexpect shown " + Q(panel) + "\n";
    const std::string take = "click " + Q(panel + "/OpenDoorNowBtn") + "\nexpect within 15 time-scale 1\n";
    for (const char* answer : kVideoAnswers)
        ways.push_back({std::string("door-offer/video-") + answer, Start::Room15,
                        open + "ads next " + answer + "\n" + take, kWalkInRoom15});
    ways.push_back({"door-offer/no-ad", Start::Room15, "ads fill off\n" + open + take, kWalkInRoom15});
    // Looking away takes the offer down from outside.
    ways.push_back({"door-offer/walked-away", Start::Room15,
                    open + "walk-to \"Room 15/Key Drawer Spot\"\nexpect hidden " + Q(panel) + "\n",
                    "walk-to \"Room 15/Exit Approach\" 10\n"});
}

void AddWandPanel(std::vector<Way>& ways) {
    const std::string panel = "GameplayCanvas/GetAMagicWandPanel";
    const std::string open = "wait-room 15\nwait 2\nclick " + Q(kRig + "MagicWandCadre/RealCTABtn") +
                             "\nwait-shown " + Q(panel) + " 1\nexpect time-scale 0\n";
    const std::string gone = "expect within 15 hidden " + Q(panel) + "\n";
    const std::string watch = "click " + Q(panel + "/WatchVideoBtn") + "\n";
    ways.push_back({"wand/video-completed", Start::Room15, open + "ads next completed\n" + watch + gone, kWalkInRoom15});
    ways.push_back({"wand/video-failed", Start::Room15, open + "ads next show-failed\n" + watch + gone, kWalkInRoom15});
    // The offer stays up, paused, after a video left early; its close button is the way out.
    ways.push_back({"wand/video-closed-early", Start::Room15,
                    open + "ads next closed-early\n" + watch + "wait 5\nexpect shown " + Q(panel) +
                        "\nexpect time-scale 0\nclick " + Q(panel + "/CloseBtn") + "\n" + gone,
                    kWalkInRoom15});
    ways.push_back({"wand/no-ad", Start::Room15, "ads fill off\n" + open + watch + gone, kWalkInRoom15});
    ways.push_back({"wand/close", Start::Room15, open + "click " + Q(panel + "/CloseBtn") + "\n" + gone, kWalkInRoom15});
}

void AddKeyCubeHelp(std::vector<Way>& ways) {
    const std::string panel = "GameplayCanvas/KeyCubeHelpPanel";
    // Into the library; its help shows once the tour has let the player go.
    const std::string open =
        "wait-room 50\nwalk-to \"Room 50/Exit Approach\"\nlook-at \"Room 50/ExitDoorHinge/ExitDoor\"\nuse\nwait 1.5\n"
        "axis Vertical 1\nwait-room 51\nwait-shown \"Hotel/Room 51/Cameras/KeyCubeCam\" 10\naxis Vertical 0\n"
        "wait-shown " + Q(kRig + "KeyCubeHelpCadre") + " 40\nwait-frames 2\nclick " +
        Q(kRig + "KeyCubeHelpCadre/HelpBtn") + "\nexpect time-scale 0\nexpect shown " + Q(panel) + "\n";
    const std::string gone = "expect within 20 hidden " + Q(panel) + "\nexpect within 20 time-scale 1\n";
    const std::string watch = "click " + Q(panel + "/WatchVideoBtn") + "\n";
    ways.push_back({"key-cube-help/video-completed", Start::Room50, open + "ads next completed\n" + watch + gone, kWalkInRoom51});
    ways.push_back({"key-cube-help/video-failed", Start::Room50, open + "ads next show-failed\n" + watch + gone, kWalkInRoom51});
    ways.push_back({"key-cube-help/video-closed-early", Start::Room50,
                    open + "ads next closed-early\n" + watch + "wait 5\nexpect shown " + Q(panel) +
                        "\nexpect time-scale 0\nclick " + Q(panel + "/CloseBtn") + "\n" + gone,
                    kWalkInRoom51});
    ways.push_back({"key-cube-help/no-ad", Start::Room50, "ads fill off\n" + open + watch + gone, kWalkInRoom51});
    ways.push_back({"key-cube-help/close", Start::Room50, open + "click " + Q(panel + "/CloseBtn") + "\n" + gone, kWalkInRoom51});
    // A tap in the very frame the help button appears: the offer it opens is the offer shown.
    std::string atOnce = open;
    atOnce.replace(atOnce.find("wait-frames 2\n"), 14, "");
    ways.push_back({"key-cube-help/tapped-as-it-shows", Start::Room50,
                    atOnce + "wait-frames 1\nexpect shown " + Q(panel) + "\nclick " + Q(panel + "/CloseBtn") + "\n" + gone, kWalkInRoom51});
}

void AddGameOver(std::vector<Way>& ways) {
    const std::string open = "wait-room 1\nwait 2\ncatch\nwait-shown " + Q(kGameOver) + " 2\n";
    const std::string gone = "expect within 30 hidden " + Q(kGameOver) + "\n";
    const std::string revive = "click " + Q(kGameOver + "/ReviveBtn") + "\n";
    const std::string decline = "wait-shown " + Q(kGameOver + "/NoThanksBtn") + " 10\nclick " +
                                Q(kGameOver + "/NoThanksBtn") + "\n";
    const std::string after = "wait-room 1 20\n" + kWalkInRoom1;
    for (const char* answer : kVideoAnswers) {
        // A video left early leaves the panel up; its No-thanks button is the way out.
        const std::string then = std::string(answer) == "closed-early"
                                     ? "wait 4\nexpect shown " + Q(kGameOver) + "\n" + decline
                                     : "";
        ways.push_back({std::string("game-over/revive-video-") + answer, Start::Hotel,
                        open + "ads next " + answer + "\n" + revive + then + gone, after});
    }
    ways.push_back({"game-over/revive-no-ad", Start::Hotel, "ads fill off\n" + open + revive + gone, after});
    ways.push_back({"game-over/no-thanks", Start::Hotel, open + decline + gone, after});
    ways.push_back({"game-over/no-thanks-no-ad", Start::Hotel, "ads fill off\n" + open + decline + gone, after});
}

std::vector<Way> Ways() {
    std::vector<Way> ways;
    const std::string settings = "GameplayCanvas/SettingsPanel";
    const std::string openSettings = "wait-room 1\nclick " + Q(kRig + "SettingsBtn") + "\n" + Paused();
    const std::string closeSettings = "click " + Q(settings + "/SettingsPopUp/CloseBtn") + "\nexpect hidden " + Q(settings) + "\n";
    ways.push_back({"settings/close", Start::Hotel, openSettings + closeSettings, kWalkInRoom1});
    // The platform's pause and resume under the pop-up leave it in charge of the pause.
    ways.push_back({"settings/platform-pause", Start::Hotel,
                    openSettings + "app pause on\nwait 1\napp pause off\n" + Paused() + closeSettings, kWalkInRoom1});
    ways.push_back({"menu-settings/close", Start::Menu,
                    kMenuUp + "click \"MainMenuCanvas/MenuPanel/SettingsBtn\"\nwait-shown \"MainMenuCanvas/SettingsPanel\" 1\n"
                              "expect time-scale 0\nclick \"MainMenuCanvas/SettingsPanel/SettingsPopUp/CloseBtn\"\n",
                    kMenuPlayable});
    // The door's tip closes by itself once its bar has filled.
    ways.push_back({"tip/timer", Start::Hotel,
                    "wait-room 1\nwalk-to \"Room 1/Exit Approach\"\nlook-at \"Room 1/ExitDoorHinge/ExitDoor\"\nuse\n"
                    "wait-shown \"TipsCanvas/TipPanel\" 1\nexpect time-scale 0\nwait-hidden \"TipsCanvas/TipPanel\" 6\n",
                    "walk-to \"Room 2/Entry Point\" 10\n"});
    AddRefillPanel(ways, "Flashlight");
    AddRefillPanel(ways, "Lighter");
    AddDoorOffer(ways);
    AddWandPanel(ways);
    AddKeyCubeHelp(ways);
    AddGameOver(ways);
    // The no-internet pop-up has no button: the connection coming back is its way out.
    ways.push_back({"no-internet/connection-back", Start::Menu,
                    kMenuUp + "wait 61\nnet off\nexpect within 11 shown \"ServersSync/NoInternetPopUp\"\n"
                              "expect time-scale 0\nnet on\nexpect within 11 hidden \"ServersSync/NoInternetPopUp\"\n",
                    kMenuPlayable});
    // The same pop-up over the hotel, a minute into a new game.
    ways.push_back({"no-internet/connection-back-in-the-hotel", Start::Menu,
                    kMenuUp + kMenuPlayable + "click \"MainMenuCanvas/VideoHolder/SkipBtn\"\nwait-room 1 10\nwait 61\n"
                              "net off\nexpect within 11 shown \"ServersSync/NoInternetPopUp\"\nexpect time-scale 0\n"
                              "net on\nexpect within 11 hidden \"ServersSync/NoInternetPopUp\"\n",
                    kWalkInRoom1});
    // The star pop-up, from the menu's rate-us button: enough stars for the store, too few, not now
    // (after the interstitial it asks for).
    const std::string stars = "Rating/RatingPopUp";
    const std::string openStars = kMenuUp + "click \"MainMenuCanvas/MenuPanel/RateUsBtn\"\nexpect shown " + Q(stars) +
                                  "\nexpect time-scale 0\nwait 1\n";
    for (const char* star : {"Star3", "Star2"})
        ways.push_back({std::string("rating-stars/submit-") + star, Start::Menu,
                        openStars + "click " + Q(stars + "/" + star) + "\nclick " + Q(stars + "/SubmitBtn") +
                            "\nexpect hidden " + Q(stars) + "\n",
                        kMenuPlayable});
    ways.push_back({"rating-stars/not-now", Start::Menu,
                    openStars + "click " + Q(stars + "/NotNowBtn") + "\nexpect within 10 hidden " + Q(stars) + "\n",
                    kMenuPlayable});
    // Over a game over, once the play time asks for it (the rating lives with the menu's kept objects).
    ways.push_back({"rating-stars/not-now-over-a-game-over", Start::Menu,
                    kMenuUp + kMenuPlayable + "click \"MainMenuCanvas/VideoHolder/SkipBtn\"\nwait-room 1 10\nwait 600\ncatch\nwait-shown " + Q(kGameOver) + "\nexpect shown " + Q(stars) +
                        "\nexpect time-scale 0\nwait 1\nclick " + Q(stars + "/NotNowBtn") +
                        "\nexpect within 10 hidden " + Q(stars) + "\nexpect time-scale 1\n" +
                        "wait-shown " + Q(kGameOver + "/NoThanksBtn") + " 7\nclick " + Q(kGameOver + "/NoThanksBtn") +
                        "\nexpect within 30 hidden " + Q(kGameOver) + "\n",
                    "wait-room 1 20\n" + kWalkInRoom1});
    // The begging pop-ups, from the menu's rate-us button forced to them: Android's and the
    // iPhone's, each left by its store link or by no (after the interstitial it asks for).
    for (const auto& [tag, start, up, begging, store] :
         {std::tuple{"rating-begging", Start::MenuBegging, kMenuUp, std::string("Rating/GpBeggingPopUp"),
                     "market://details?id=com.tolvessa.wendrimar"},
          std::tuple{"rating-begging-ios", Start::MenuBeggingIos, "wait 1\ntracking allow\n" + kMenuUp,
                     std::string("Rating/BeggingPopUp"), "itms-apps://itunes.apple.com/app/id6450000000"}}) {
        const std::string openBegging = up + "click \"MainMenuCanvas/MenuPanel/RateUsBtn\"\nexpect shown " +
                                        Q(begging) + "\nexpect time-scale 0\nwait 1\n";
        ways.push_back({std::string(tag) + "/rate", start,
                        openBegging + "click " + Q(begging + "/RateBtn") + "\nexpect hidden " + Q(begging) +
                            "\nexpect opened " + Q(store) + "\n",
                        kMenuPlayable});
        ways.push_back({std::string(tag) + "/no", start,
                        openBegging + "click " + Q(begging + "/NoBtn") + "\nexpect within 10 hidden " + Q(begging) + "\n",
                        kMenuPlayable});
    }
    for (const char* answer : {"AgreeBtn", "DisagreeBtn"})
        ways.push_back({std::string("notice-box/") + answer, Start::Menu,
                        kMenuUp + "notice show\nexpect shown \"MainMenuCanvas/PpNoticeBox\"\nclick \"MainMenuCanvas/PpNoticeBox/" +
                            answer + "\"\nexpect hidden \"MainMenuCanvas/PpNoticeBox\"\n",
                        kMenuPlayable});
    return ways;
}

std::vector<std::string> StartOptions(Start start) {
    switch (start) {
        case Start::Hotel: return {"--scene", "Gameplay"};
        case Start::Room15: return {"--scene", "Gameplay", "--from-checkpoint", "15"};
        case Start::Room50: return {"--scene", "Gameplay", "--from-checkpoint", "50"};
        case Start::Menu: return {"--scene", "MainMenu", "--serve", std::string(WENDRIMAR_SOURCE_DIR) + "/content/remote"};
        case Start::MenuBegging:
            return {"--scene", "MainMenu", "--serve", std::string(WENDRIMAR_SOURCE_DIR) + "/content/remote/variants/begging",
                    "--serve", std::string(WENDRIMAR_SOURCE_DIR) + "/content/remote"};
        case Start::MenuBeggingIos:
            return {"--scene", "MainMenu", "--platform", "ios", "--serve",
                    std::string(WENDRIMAR_SOURCE_DIR) + "/content/remote/variants/begging", "--serve",
                    std::string(WENDRIMAR_SOURCE_DIR) + "/content/remote"};
    }
    return {};
}

class PauseMatrixTest : public ::testing::TestWithParam<Way> {};

TEST_P(PauseMatrixTest, EveryWayOutLeavesTheGameRunningAndHeard) {
    const Way& way = GetParam();
    engine::testing::TempFolder folder;
    const std::string script = (folder / "way.play").string();
    std::ofstream(script) << way.script << "expect time-scale 1\nexpect mixer MasterVolume 0\n" << way.then << "quit\n";
    std::vector<std::string> args = {"wendrimar", "play", "--script", script, "--fresh", "--quiet",
                                     "--data-dir", (folder / "data").string()};
    for (const std::string& option : StartOptions(way.start)) args.push_back(option);
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err), 0) << err.str();
}

std::string RowName(const ::testing::TestParamInfo<Way>& info) {
    std::string name;
    for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryPanel, PauseMatrixTest, ::testing::ValuesIn(Ways()), RowName);

}  // namespace
}  // namespace wendrimar
