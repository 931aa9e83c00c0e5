/*
 * Decides whether a rate-us button shows and passes its press to the rating manager. Start fills
 * in missing widget references and calls RefreshBtnState, which keeps the button hidden and
 * reschedules itself until the manager's state is detected. ControlBtnState then applies the
 * decision to the image, the button and the extra objects together.
 */
#include "publishing/rate_us_btn_manager.h"

#include "engine/objects/game_object.h"
#include "engine/time/invoke_table.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "publishing/new_rating_manager.h"

namespace wendrimar {

void RateUsBtnManager::Start() {
    if (!_imgCmp)
        if (auto* image = gameObject().GetComponent<engine::Image>()) _imgCmp = engine::Ref(*image);
    if (!_btnCmp)
        if (auto* button = gameObject().GetComponent<engine::Button>()) _btnCmp = engine::Ref(*button);
    RefreshBtnState();
}

std::function<void()> RateUsBtnManager::FindInvokable(std::string_view methodName) {
    // Invoke finds the method by this name, so it must match the string that RefreshBtnState
    // passes.
    static const engine::InvokeTable<RateUsBtnManager> table{
        {"RefreshBtnState", &RateUsBtnManager::RefreshBtnState}};
    return table.Bind(*this, methodName);
}

void RateUsBtnManager::RefreshBtnState() {
    NewRatingManager* rating = NewRatingManager::Instance(App());
    // This branch schedules no recheck, so the button stays hidden unless something calls
    // RefreshBtnState again.
    if (rating == nullptr || !_activateAutoCheck) {
        ControlBtnState(false);
        return;
    }
    if (!rating->StateHasBeenDetected()) {
        ControlBtnState(false);
        Invoke("RefreshBtnState", kRecheckSeconds);
        return;
    }
    ControlBtnState(rating->RatingSystemIsON() &&
                    rating->ForcedRateUsBtnActionType() != RateUsBtnAction::Disable_Button);
}

void RateUsBtnManager::ControlBtnState(bool show) {
    engine::Image* image = _imgCmp.Get();
    engine::Button* button = _btnCmp.Get();
    if (image != nullptr) image->SetEnabled(show);
    if (button != nullptr) button->SetEnabled(show);
    for (const auto& other : _otherStuff)
        if (engine::GameObject* object = other.Get()) object->SetActive(show);
    if (!show || button == nullptr) return;
    // A forced action overwrites the button's own setting, so the press, which hands over this
    // same struct, carries the forced one.
    if (NewRatingManager* rating = NewRatingManager::Instance(App()); rating && rating->RateUsBtnActionIsForced())
        _btnActionSettings.actionType = rating->ForcedRateUsBtnActionType();
    // Clearing first keeps repeated calls from stacking listeners, so one press makes one request.
    // It also drops listeners added elsewhere.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(*this, &RateUsBtnManager::OnRateUsBtnClicked);
}

void RateUsBtnManager::OnRateUsBtnClicked() {
    if (NewRatingManager* rating = NewRatingManager::Instance(App()))
        rating->RequestGameRating(nullptr, _resetTimeScaleToOneOnClosed, &_btnActionSettings);
}

}  // namespace wendrimar
