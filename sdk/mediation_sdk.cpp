#include "sdk/mediation_sdk.h"

#include "engine/application.h"
#include "engine/single_instance.h"

namespace sdk {

MediationSdk* MediationSdk::Installed(engine::Application& app) {
    return engine::LiveInstance<MediationSdk>(app);
}

// The first SDK to come up serves the application; a stale entry (its object gone) is replaced.
void MediationSdk::Awake() {
    engine::RegisterInstance(*this, engine::InstancePolicy::kFirstStays);
}

}  // namespace sdk
