// The consent steps: the consent-information update, the custom pop-up and the network's form,
// and the start of the ads SDK once consent has been handled.
#include <string>
#include <utility>

#include "engine/files/preferences.h"
#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "sdk/simulated_direct_ads_sdk.h"
#include "startup/consents_manager.h"
#include "startup/direct_ads_manager.h"
#include "startup/main_thread_dispatcher.h"

namespace wendrimar {

sdk::SimulatedConsentSdk& DirectAdsManager::ConsentSdk() {
    return sdk::SimulatedConsentSdk::Of(App());
}

void DirectAdsManager::CheckConsentAndInitMobileAds() {
    if (consentInitInProgress || sdkInitialized) return;
    // Raised before the routine starts, so a second call made while the first still waits for the
    // network is turned away.
    consentInitInProgress = true;
    StartCoroutine(ConsentAndInitRoutine());
}

// Waits for the network, has the consent information updated if that has not succeeded yet, then
// either starts the SDK or hands the start over as the callback of a further consent request.
engine::Routine DirectAdsManager::ConsentAndInitRoutine() {
    while (!App().settings().IsReachable()) {
        co_await engine::WaitForSeconds(0.5);
    }
    if (!consentInfoUpdated) {
        // A failure left from an earlier attempt would end the wait below before this attempt was
        // answered.
        consentInfoUpdateFailed = false;
        // No callback is needed, as the routine watches the two flags itself. If privacy options
        // are required, this request already opens the form step, and the later one that carries
        // the SDK start joins it while it is under way.
        UpdateConsentInformation(nullptr, false);
        while (!consentInfoUpdated) {
            if (consentInfoUpdateFailed) {
                InitTheMobileAdsSdk();
                break;
            }
            co_await engine::NextFrame();
        }
    }
    sdk::SimulatedConsentSdk& consent = ConsentSdk();
    const bool required = consent.privacyOptionsRequirementStatus() ==
                          sdk::SimulatedConsentSdk::RequirementStatus::Required;
    // The SDK starts directly when no privacy options are required or consent is already obtained.
    // Otherwise the start waits until the further request is answered.
    if (!required || consent.consentStatus() == sdk::SimulatedConsentSdk::ConsentStatus::Obtained)
        InitTheMobileAdsSdk();
    else
        UpdateConsentInformation([this] { InitTheMobileAdsSdk(); }, false);
    consentInitInProgress = false;
}

void DirectAdsManager::UpdateConsentInformation(Callback callback, bool /*flag*/) {
    // The request is shared between the SDK's closure and formWaiters_, so its answered mark holds
    // whichever path completes it.
    auto request = std::make_shared<ConsentRequest>();
    request->callback = std::move(callback);
    // The SDK's answer finds this manager through its handle: it may come after a scene load,
    // or after the manager is gone.
    engine::Ref<DirectAdsManager> self(this);
    ConsentSdk().Update([self, request](sdk::OptionalConsentError error) {
        if (DirectAdsManager* manager = self.Get())
            manager->OnConsentInfoUpdated(request, error);
        else
            Complete(*request);
    });
}

void DirectAdsManager::OnConsentInfoUpdated(const std::shared_ptr<ConsentRequest>& request,
                                            const sdk::OptionalConsentError& error) {
    // A failed update still answers its request, so nobody waits for a form that will not come.
    // ConsentAndInitRoutine sees the failure through consentInfoUpdateFailed.
    if (error) {
        Complete(*request);
        consentInfoUpdated = false;
        consentInfoUpdateFailed = true;
        return;
    }
    consentInfoUpdated = true;
    consentInfoUpdateFailed = false;
    if (ConsentSdk().privacyOptionsRequirementStatus() !=
        sdk::SimulatedConsentSdk::RequirementStatus::Required) {
        Complete(*request);
        return;
    }
    // Queued before the test, so a late request is never lost. Example: request A opens the step,
    // request B arrives meanwhile and only joins the list; one dismissal then completes both.
    formWaiters_.push_back(request);
    if (formStepUnderWay_) return;  // the step under way answers this request too
    formStepUnderWay_ = true;
    RunOnMainThread([this] { ShowConsentFormOnMainThread(); }, true);
}

void DirectAdsManager::ShowConsentFormOnMainThread() {
    // AfterConsentFormDismissed stores this key when a form step ends without error, so from then
    // on the custom pop-up is passed over.
    if (App().prefs().HasKey(kPlayerIsInEeaPrefKey)) {
        LoadAndShowConsentForm();
        return;
    }
    ConsentsManager* consents = ConsentsManager::Instance(App());
    if (consents == nullptr) {
        // A run started past the first scene has no pop-up to show first.
        App().trace().Record("consent", "no consent manager: the consent form comes straight");
        LoadAndShowConsentForm();
        return;
    }
    // The network's form is handed over as the pop-up's continuation, which keeps the two in
    // order.
    consents->ShowCustomGdprPopUpBeforeCmp([this] { LoadAndShowConsentForm(); });
}

void DirectAdsManager::LoadAndShowConsentForm() {
    engine::Ref<DirectAdsManager> self(this);
    ConsentSdk().LoadAndShowConsentFormIfRequired([self](sdk::OptionalConsentError error) {
        if (DirectAdsManager* manager = self.Get()) manager->OnConsentFormDismissed(error);
    });
}

void DirectAdsManager::OnConsentFormDismissed(const sdk::OptionalConsentError& error) {
    // The dispatcher's switch is left alone here; it was turned on when the form step began.
    RunOnMainThread([this, error] { AfterConsentFormDismissed(error); }, false);
}

void DirectAdsManager::AfterConsentFormDismissed(const sdk::OptionalConsentError& error) {
    if (!error) App().prefs().SetInt(kPlayerIsInEeaPrefKey, 1);
    std::vector<std::shared_ptr<ConsentRequest>> waiting;
    // The list is emptied and the step marked as ended before any callback runs. A callback may
    // ask for consent again; its request then opens a step of its own, instead of joining a
    // finished one or altering the list being walked.
    waiting.swap(formWaiters_);
    formStepUnderWay_ = false;
    for (const auto& request : waiting) Complete(*request);
    // After an error the queue stays on, so the next form step is not held back.
    if (!error)
        if (MainThreadDispatcher* dispatcher = MainThreadDispatcher::Instance(App()))
            dispatcher->SetMainDispatcherIsOn(false);
}

void DirectAdsManager::InitTheMobileAdsSdk() {
    engine::Ref<DirectAdsManager> self(this);
    sdk::SimulatedDirectAdsSdk::Of(App()).Initialize([self] {
        if (DirectAdsManager* manager = self.Get()) manager->OnSdkInitialized();
    });
}

void DirectAdsManager::OnSdkInitialized() {
    // Must come before the load, since LoadAppOpenAd returns while the flag is down. A waiting
    // banner notices the flag through its own polling.
    sdkInitialized = true;
    LoadAppOpenAd();
}

void DirectAdsManager::RunOnMainThread(std::function<void()> step, bool switchOn) {
    MainThreadDispatcher* dispatcher = MainThreadDispatcher::Instance(App());
    if (dispatcher == nullptr) {
        step();
        return;
    }
    if (switchOn) dispatcher->SetMainDispatcherIsOn(true);
    engine::Ref<DirectAdsManager> self(this);
    dispatcher->Enqueue([self, step = std::move(step)] {
        // The queued steps capture a bare this, so the handle is checked just before the step
        // runs, not when it is queued.
        if (self.Get() != nullptr) step();
    });
}

void DirectAdsManager::Complete(ConsentRequest& request) {
    if (request.answered) return;
    // Marked before the call, so a callback that leads back to this request finds it answered. A
    // request with a null callback is marked all the same.
    request.answered = true;
    if (request.callback) request.callback();
}

}  // namespace wendrimar
