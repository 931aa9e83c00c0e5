#include "sdk/mediation_sdk.h"

#include "engine/objects/application.h"
#include "engine/objects/single_instance.h"

namespace sdk {

MediationSdk* MediationSdk::Installed(engine::Application& app) {
    return engine::LiveInstance<MediationSdk>(app);
}

// The first SDK to come up serves the application; a stale entry (its object gone) is replaced.
void MediationSdk::Awake() {
    engine::RegisterInstance(*this, engine::InstancePolicy::kFirstStays);
}

}  // namespace sdk
