/*
 * Builds the rating prompts and binds their buttons to a single NewRatingManager. AddTo makes the
 * manager first, because each pop-up needs it as the target of its clicks, then hands it the
 * pop-ups, the star pictures and a click sound callback. AddRateUsButton is separate and takes
 * nothing from AddTo.
 */
#include "content/rating_systems.h"

#include <string>

#include "content/widgets.h"
#include "engine/objects/application.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "publishing/new_rating_manager.h"
#include "publishing/rate_us_btn_manager.h"
#include "shared/audio_manager.h"

namespace wendrimar {

namespace {

using engine::GameObject;
using engine::Ref;

// Fits handlers without arguments only; the stars need to pass an index, so they use a lambda
// instead.
void BindClick(engine::Button& button, NewRatingManager& rating, void (NewRatingManager::*handler)()) {
    button.onClick.AddListener(rating, handler);
}

// A begging pop-up: a plea, a button to the store page and one to say no for now.
GameObject& BeggingPopUp(engine::Application& app, GameObject& owner, const char* name,
                         NewRatingManager& rating) {
    // Both begging pop-ups are made here with the same child names, so a search for RateBtn or
    // NoBtn has to start from the pop-up meant.
    GameObject& popUp = widgets::Panel(app, &owner.transform(), name, false);
    widgets::Text(app, &popUp.transform(), "PleaText", "Enjoying the hotel? Please rate us!");
    BindClick(widgets::Button(app, &popUp.transform(), "RateBtn"), rating, &NewRatingManager::OnBegRateUsBtnClicked);
    BindClick(widgets::Button(app, &popUp.transform(), "NoBtn"), rating, &NewRatingManager::OnNoBegNowBtnClicked);
    return popUp;
}

}  // namespace

void RatingSystems::AddTo(engine::Application& app) {
    GameObject& owner = app.CreateGameObject(kManagerName);
    auto& rating = owner.AddComponent<NewRatingManager>();

    GameObject& stars = widgets::Panel(app, &owner.transform(), kStarsPopUpName, false);
    rating._ratingUICanvasObj = Ref<GameObject>(stars);
    // The sprites must exist before the loop below, which gives each star the empty one to start
    // with.
    rating._emptyStarSprite = engine::MakeSprite("StarEmpty", 64, 64);
    rating._filledStarSprite = engine::MakeSprite("StarFilled", 64, 64);
    widgets::Text(app, &stars.transform(), "TitleText", "How do you like the game?");
    // The third star, for example, has i = 2: it is named Star3, its picture is _starsImages[2]
    // and its click calls OnStarBtnClicked(2).
    for (int i = 0; i < kStarCount; ++i) {
        engine::Button& star = widgets::Button(app, &stars.transform(), "Star" + std::to_string(i + 1));
        auto* image = star.gameObject().GetComponent<engine::Image>();
        image->SetSprite(rating._emptyStarSprite);
        rating._starsImages.emplace_back(*image);
        // The index is captured by value because the loop variable is gone by the time of a click.
        // The manager is held through a Ref and looked up on each click, so the click does nothing
        // once the manager no longer exists.
        star.onClick.AddListener(rating, [self = Ref<NewRatingManager>(rating), i] {
            if (NewRatingManager* manager = self.Get()) manager->OnStarBtnClicked(i);
        });
    }
    BindClick(widgets::Button(app, &stars.transform(), "SubmitBtn"), rating, &NewRatingManager::OnSubmitRatingBtnClicked);
    BindClick(widgets::Button(app, &stars.transform(), "NotNowBtn"), rating, &NewRatingManager::OnNotNowBtnClicked);

    rating._beggingUICanvasObj = Ref<GameObject>(BeggingPopUp(app, owner, kBeggingPopUpName, rating));
    rating._gpBeggingUICanvasObj = Ref<GameObject>(BeggingPopUp(app, owner, kGpBeggingPopUpName, rating));

    // The click comes from the interface's sound service of whichever scene is up.
    rating._btnClickSFXuiCallback.AddListener(rating, [&app] {
        // Looked up on each click, since the manager outlives the scene it was made in. Without an
        // audio manager the click is simply silent. `app` is captured by reference and must
        // outlive this listener.
        if (AudioManager* audio = AudioManager::Instance(app)) audio->PlayBtnClickSfx();
    });
}

void RatingSystems::AddRateUsButton(engine::Application& app, engine::Transform* parent) {
    engine::Button& button = widgets::Button(app, parent, kRateUsButtonName);
    auto& rateUs = button.gameObject().AddComponent<RateUsBtnManager>();
    engine::Text& label = widgets::Text(app, &button.transform(), "RateUsText", "Rate us");
    rateUs._otherStuff.emplace_back(label.gameObject());
}

}  // namespace wendrimar
