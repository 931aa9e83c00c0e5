#include "sdk/mediation_sdk.h"

#include "engine/application.h"

namespace sdk {

MediationSdk* MediationSdk::Installed(engine::Application& app) {
    return app.context().Get<InstalledMediationSdk>().sdk.Get();
}

// The first SDK to come up serves the application; a stale entry (its object gone) is replaced.
void MediationSdk::Awake() {
    auto& installed = App().context().Get<InstalledMediationSdk>();
    if (!installed.sdk) installed.sdk = engine::Ref<MediationSdk>(this);
}

}  // namespace sdk
