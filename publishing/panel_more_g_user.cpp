/*
 * Fills the panel's spots with promoted games whenever it is enabled, and fills them again with a
 * new draw at the next opening. If the catalogue is not ready, the fill reschedules itself by name
 * until it is, and disabling the panel cancels that call. Each chosen spot gets its game's picture
 * from disk and a click listener holding that game's link; a spot without a usable picture is
 * hidden. Closing goes through the ads manager when there is one, and the panel is deactivated in
 * the callback.
 */
#include "publishing/panel_more_g_user.h"

#include <algorithm>

#include "engine/maths/random.h"
#include "engine/media/load_sprite_from_file.h"
#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/objects/game_object.h"
#include "engine/time/invoke_table.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "publishing/downloaded_pictures.h"
#include "publishing/more_g_manager.h"
#include "shared/audio_manager.h"
#include "startup/mediation_ads_manager.h"

namespace wendrimar {

// -----------------------------------------------------------------------------------------------
// Lifecycle

void PanelMoreGUser::OnEnable() {
    FillMoreGamesSpots();
}

// A closed panel stops looking: the next opening looks again at once.
void PanelMoreGUser::OnDisable() {
    CancelInvoke("FillMoreGamesSpots");
}

std::function<void()> PanelMoreGUser::FindInvokable(std::string_view methodName) {
    // The string must match the one given to Invoke and CancelInvoke, or the recheck would not
    // find its method.
    static const engine::InvokeTable<PanelMoreGUser> table{
        {"FillMoreGamesSpots", &PanelMoreGUser::FillMoreGamesSpots},
    };
    return table.Bind(*this, methodName);
}

// -----------------------------------------------------------------------------------------------
// Handlers

void PanelMoreGUser::OnOpenMoreGameBtnClicked(const std::string& link) {
    PlayClickSound();
    App().settings().OpenURL(link);
}

void PanelMoreGUser::OnClosePanelBtnClicked() {
    // The ad may end after the panel is gone, so the callback holds a reference it can test rather
    // than a bare pointer.
    engine::Ref<PanelMoreGUser> self(*this);
    auto close = [self] {
        if (PanelMoreGUser* panel = self.Get()) panel->ClosePanelAfterAd();
    };
    if (MediationAdsManager* ads = MediationAdsManager::Instance(App()))
        ads->ShowInterstitialsAds(close);
    else
        close();
}

void PanelMoreGUser::ClosePanelAfterAd() {
    PlayClickSound();
    // The panel stays open behind the interstitial and is deactivated only here.
    gameObject().SetActive(false);
}

std::vector<int> PanelMoreGUser::PickRandomGameIndices(int count,
                                                       const std::vector<GameData>& games,
                                                       engine::Random& random) {
    std::vector<int> indices;
    const int total = static_cast<int>(games.size());
    // With 2 games and 4 spots this returns 0 and 1, which also keeps the loop below from
    // searching forever for distinct indices that do not exist.
    if (total < count) {
        for (int i = 0; i < total; ++i) indices.push_back(i);
        return indices;
    }
    // Repeated draws are thrown away. For a count of 3 among 5 games, draws of 4, 1, 4, 0 give 4,
    // 1, 0. When the count equals the number of games, the result is all of them in random order;
    // a count of 0 gives an empty list.
    while (static_cast<int>(indices.size()) < count) {
        const int drawn = random.Range(0, total);
        if (std::find(indices.begin(), indices.end(), drawn) == indices.end())
            indices.push_back(drawn);
    }
    return indices;
}

// -----------------------------------------------------------------------------------------------
// Steps

void PanelMoreGUser::FillMoreGamesSpots() {
    MoreGManager* catalogue = MoreGManager::Instance(App());
    if (catalogue == nullptr || !catalogue->HAS_GRABBED_DATA()) {
        // The spots are left as they are until the catalogue has its data.
        Invoke("FillMoreGamesSpots", kNotReadyRecheckSeconds);
        return;
    }
    // All spots are hidden first, so when there are fewer games than spots the unused ones do not
    // keep showing an earlier choice.
    for (const auto& spot : _moreGamesSpots)
        if (engine::GameObject* go = spot.Get()) go->SetActive(false);
    const std::vector<GameData>& games = catalogue->PROMOTABLE_GAMESDATA();
    // The result is never longer than the list of spots, which keeps the indexing in both loops
    // below within range.
    const std::vector<int> indices =
        PickRandomGameIndices(static_cast<int>(_moreGamesSpots.size()), games, App().random());
    for (std::size_t i = 0; i < indices.size(); ++i)
        if (engine::GameObject* go = _moreGamesSpots[i].Get()) go->SetActive(true);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        engine::GameObject* go = _moreGamesSpots[i].Get();
        // A spot that was just activated can still be inactive through a parent; it is skipped and
        // its picture is not loaded.
        if (go == nullptr || !go->activeInHierarchy()) continue;
        FillSpot(*go, games[static_cast<std::size_t>(indices[i])]);
    }
}

void PanelMoreGUser::FillSpot(engine::GameObject& spot, const GameData& game) {
    const std::string file = DownloadedPictures::FileOf(game.textureFullName);
    std::string why;
    engine::SpritePtr picture = engine::LoadSpriteFromFile(App().files(), file, &why);
    if (!picture)
        App().log().Warning("More games: the picture " + file + " does not load (" + why +
                            "); its spot stays hidden");
    if (engine::Button* button = spot.GetComponent<engine::Button>()) {
        // The panel refills the same buttons at each opening, so without this a tap would also
        // open the page of a game shown before.
        button->onClick.RemoveAllListeners();
        engine::Ref<PanelMoreGUser> self(*this);
        // The link is copied because the listener runs long after this call, when the game
        // reference may no longer be valid.
        const std::string link = game.destinationLink;
        button->onClick.AddListener(*this, [self, link] {
            if (PanelMoreGUser* panel = self.Get()) panel->OnOpenMoreGameBtnClicked(link);
        });
    }
    engine::Image* image = spot.GetComponent<engine::Image>();
    // A missing picture and a spot without an image component end the same way: the spot is
    // hidden, although its button has been set up.
    if (picture && image != nullptr)
        image->SetSprite(picture);
    else
        spot.SetActive(false);
}

void PanelMoreGUser::PlayClickSound() {
    // Without an audio manager the click is silent and the action goes on.
    if (AudioManager* audio = AudioManager::Instance(App())) audio->PlayBtnClickSfx();
}

}  // namespace wendrimar
