#pragma once

#include <string>

#include "engine/objects/component.h"

namespace engine {
class Application;
}

namespace wendrimar {

// The place of a third analytics service beside the two the start-up initialiser starts. This
// build sends nothing through it: every call is accepted and dropped, and the service never
// reports itself initialised, so a caller waiting for it never sends here.
//
// A persistent single instance: the first one is kept for the whole run.
class AppAnalyticsManager : public engine::Component {
private:
    bool _analyticsSdkInitialized = false;

public:
    static AppAnalyticsManager* Instance(engine::Application& app);

    bool AnalyticsSdkInitialized() const { return _analyticsSdkInitialized; }

    // --- Lifecycle -------------------------------------------------------------------------------
    void Awake() override;

    // --- What callers send -----------------------------------------------------------------------
    void InitializeAnalyticsSDK() {}
    void LogLevelUpEvent(const std::string& /*level*/, int /*value*/) {}
    void LogCustomEvent(const std::string& /*eventName*/, const std::string& /*parameterName*/,
                        const std::string& /*parameterValue*/) {}
    void LogOneParameterCustomEvent(const std::string& /*eventName*/) {}
};

}  // namespace wendrimar
