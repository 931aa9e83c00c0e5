/*
 * Shows the cross-promotion pop-up when two independent switches agree: the package's start-up
 * answer and the remote metadata. Start asks the package to initialise and its callback sets the
 * first; the metadata hand-out sets the second. They may arrive in either order, as each just
 * stores its flag.
 */
#include "publishing/cross_promo_manager.h"

#include "engine/objects/application.h"
#include "engine/objects/ref.h"
#include "engine/objects/single_instance.h"
#include "publishing/cross_promo_meta_data.h"
#include "sdk/simulated_cross_promo.h"

namespace wendrimar {

CrossPromoManager* CrossPromoManager::Instance(engine::Application& app) {
    return engine::LiveInstance<CrossPromoManager>(app);
}

void CrossPromoManager::Awake() {
    engine::RegisterInstance(*this, engine::InstancePolicy::kPersistentFirst);
}

void CrossPromoManager::Start() {
    // The package may answer after this manager is gone (the run ending); the answer is dropped.
    engine::Ref<CrossPromoManager> self(*this);
    sdk::SimulatedCrossPromo::Of(App()).Initialize(
        [self](bool success, const std::string& message) {
            if (CrossPromoManager* manager = self.Get())
                manager->OnCrossPromoInitialized(success, message);
        });
}

void CrossPromoManager::ShowCrossPromoPopUp(bool forceShow) {
    // A request made before both flags are true is dropped, not queued, and forceShow does not get
    // past this check.
    if (!_sucessfullyInitialized || !_crossPromoSystemIsON) return;
    sdk::SimulatedCrossPromo& promo = sdk::SimulatedCrossPromo::Of(App());
    if (forceShow)
        promo.ForceShowPopUp();
    else
        promo.ShowPopUp();
}

void CrossPromoManager::AfterMetadataGrabbing(const CrossPromoMetaData& section) {
    _crossPromoSystemIsON = section.crossPromoIsON;
}

void CrossPromoManager::OnMetaDataGrabFail() {
    // This also overrides a scene value of true, so a failed fetch turns the pop-up off.
    _crossPromoSystemIsON = false;
}

void CrossPromoManager::OnCrossPromoInitialized(bool success, const std::string& /*message*/) {
    _sucessfullyInitialized = success;
}

}  // namespace wendrimar
